#pragma once

// The settings of the records the program leaves: the trace line on printed pages and the reason
// asked at each save. Kept with the program's other settings; the laboratory's defaults apply
// where the user has chosen nothing, and the laboratory can fix them (see Settings.h). Every
// history entry states both as they were in force, so a change shows between two entries.

#include <QString>

// "Trazabilidad en las impresiones": on at first install.
bool TraceSetting();
void SetTraceSetting(bool on);

// "Pedir el motivo al guardar": off at first install.
bool AskReasonSetting();
void SetAskReasonSetting(bool on);
