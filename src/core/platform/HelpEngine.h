#pragma once

// The help seam: the few requests the program makes of its help.

#include <QString>

// What the program asks of its help: the contents topic, the keyword index from a starting text,
// the topic of a help context number, and to quit at the end.
class HelpEngine {
public:
    virtual ~HelpEngine() = default;
    virtual void Contents() = 0;
    virtual void Search(const QString& start) = 0;
    virtual void Context(int number) = 0;
    virtual void Quit() = 0;
};

// The help the program uses; a do-nothing help until one is installed.
HelpEngine& AppHelp();
void InstallHelp(HelpEngine* help);
