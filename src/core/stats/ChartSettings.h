#pragma once

// What the account chose the charts on screen to show, kept between runs: the signal rules, the
// marking of signals and the specification's lines. The batch never reads them.

#include "RuleList.h"

#include <optional>
#include <vector>

// The rules the user chose in "Reglas de señales"; ascending, once each.
std::vector<SignalRule> SignalRulesSetting();
void SetSignalRulesSetting(const std::vector<SignalRule>& rules);

// "Marcar señales en las cartas"; off at first install.
bool MarkSignalsSetting();
void SetMarkSignalsSetting(bool mark);

// "Mostrar la especificación en la carta de control"; off at first install.
bool ShowSpecSetting();
void SetShowSpecSetting(bool show);

// The rules a chart marks, read at the moment it is drawn: the chosen rules when the marking is
// on, else none.
std::optional<std::vector<SignalRule>> ChartMarkRules();
