#pragma once

// The settings of the records the program leaves: the trace line on printed pages and the reason
// asked at each save. Kept with the program's other settings; an administrator's defaults in
// /etc/xdg/evalhist/evalhist.ini apply where the user has chosen nothing.

// "Trazabilidad en las impresiones": on at first install.
bool TraceSetting();
void SetTraceSetting(bool on);

// "Pedir el motivo al guardar": off at first install.
bool AskReasonSetting();
void SetAskReasonSetting(bool on);
