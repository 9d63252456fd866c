#pragma once

// The signal rules chosen and whether the charts mark signals, kept between runs.

#include "Signals.h"

#include <QString>

#include <optional>
#include <vector>

// The rules once each, ascending; numbers that name no rule left out.
std::vector<SignalRule> DistinctRules(const std::vector<SignalRule>& rules);

// The file that keeps the choices below.
QString SignalSettingsFile();

// The classic set, rules 1 to 4: the choice at first install.
std::vector<SignalRule> ClassicSignalRules();

// The rules the user chose in "Reglas de señales", kept between runs; ascending, once each.
std::vector<SignalRule> SignalRulesSetting();
void SetSignalRulesSetting(const std::vector<SignalRule>& rules);

// "Marcar señales en las cartas", kept between runs; off at first install.
bool MarkSignalsSetting();
void SetMarkSignalsSetting(bool mark);

// "Mostrar la especificación en la carta de control", kept between runs; off at first install.
bool ShowSpecSetting();
void SetShowSpecSetting(bool show);

// The rules a chart marks, read at the moment it is drawn: the chosen rules when the marking is
// on, else none.
std::optional<std::vector<SignalRule>> ChartMarkRules();

// The rules of a command line: "no" for none, else numbers from 1 to 8 and ranges of them split
// by commas ("1-4", "1,5,7", "1-3,8"); nothing for a text that is neither.
std::optional<std::vector<SignalRule>> ParseRuleList(const QString& text);

// The rules in a few words, runs of three or more shortened: "reglas 1-4", "regla 1",
// "reglas 1, 3, 5-8".
QString RulesSummary(const std::vector<SignalRule>& rules);
