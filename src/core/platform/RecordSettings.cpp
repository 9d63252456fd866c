/*
 * Typed access to the two record settings; reading and writing go through Settings, so a setter
 * throws when the laboratory fixes the option.
 */
#include "RecordSettings.h"

#include "Settings.h"

bool TraceSetting() {
    return ReadSetting(Setting::Trace).toBool();
}

void SetTraceSetting(bool on) {
    WriteSetting(Setting::Trace, on);
}

bool AskReasonSetting() {
    return ReadSetting(Setting::AskReason).toBool();
}

void SetAskReasonSetting(bool on) {
    WriteSetting(Setting::AskReason, on);
}
