#include "CommandStates.h"

namespace {

// What each event does to each group: on, off or unchanged.
enum Setting : char { Off, On, Keep };

//                                                       N     A     C     G     P     K     R     W
constexpr std::array<std::array<Setting, kCommandGroupCount>, 12> kTable{{
    /* Start          */ {On, Off, Off, Off, Off, Off, Off, Off},
    /* New            */ {Off, Off, On, Off, Keep, Keep, Keep, Keep},
    /* Open           */ {Off, Off, On, Off, On, On, On, On},
    /* Accept         */ {Keep, Keep, Keep, Off, Keep, On, Off, Keep},
    /* GridEntered    */ {Keep, Keep, Keep, On, Keep, On, On, Keep},
    /* LastRowKey     */ {Keep, Keep, Keep, On, On, Keep, On, Keep},
    /* CloseOnCapture */ {On, Off, Off, Off, Off, Keep, Off, Off},
    /* LastChild      */ {On, On, Off, Off, Off, Keep, Off, Off},
    /* CaptureGone    */ {Keep, Keep, Keep, Off, Off, Keep, Off, Keep},
    /* Imported       */ {Off, Off, On, On, On, On, On, On},
    /* Saved          */ {Keep, Keep, Keep, Keep, On, On, On, Keep},
    /* OpenedChanged  */ {Keep, Keep, Keep, On, Keep, Keep, Keep, Keep},
}};

} // namespace

void CommandStates::Apply(CommandEvent event) {
    const auto& row = kTable[static_cast<std::size_t>(event)];
    for (std::size_t group = 0; group < kCommandGroupCount; ++group) {
        if (row[group] != Keep)
            enabled_[group] = row[group] == On;
    }
}
