/*
 * Keeps one replaceable help engine, never null, so callers need no check.
 */
#include "HelpEngine.h"

namespace {

class NoHelp final : public HelpEngine {
public:
    void Contents() override {}
    void Search(const QString&) override {}
    void Context(int) override {}
    void Quit() override {}
};

NoHelp gNoHelp;
HelpEngine* gHelp = &gNoHelp;

} // namespace

HelpEngine& AppHelp() {
    return *gHelp;
}

void InstallHelp(HelpEngine* help) {
    // Null restores the do-nothing help; ownership stays with the caller.
    gHelp = help != nullptr ? help : &gNoHelp;
}
