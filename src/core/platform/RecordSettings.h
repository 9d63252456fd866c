#pragma once

// The settings of the records the program leaves: the trace line on printed pages and the reason
// asked at each save. Kept with the program's other settings; an administrator's defaults in
// /etc/xdg/evalhist/evalhist.ini apply where the user has chosen nothing, and a laboratory can fix
// them there (see Settings.h). A change of either is kept until the next history entry lists it.

#include <QString>

#include <vector>

// "Trazabilidad en las impresiones": on at first install.
bool TraceSetting();
void SetTraceSetting(bool on);

// "Pedir el motivo al guardar": off at first install.
bool AskReasonSetting();
void SetAskReasonSetting(bool on);

// A change of one of the two settings: its name, and "activada" / "desactivada" before and after.
struct RecordSettingChange {
    QString field;
    QString before;
    QString after;
};
// The changes not yet listed in a history entry, oldest first; cleared once a save lists them.
std::vector<RecordSettingChange> PendingRecordSettingChanges();
void ClearPendingRecordSettingChanges();
