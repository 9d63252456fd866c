#pragma once

// The signal rules as a command line and a summary write them.

#include "Signals.h"

#include <QString>

#include <optional>
#include <vector>

// The rules once each, ascending; numbers that name no rule left out.
std::vector<SignalRule> DistinctRules(const std::vector<SignalRule>& rules);

// The classic set, rules 1 to 4: the choice at first install.
std::vector<SignalRule> ClassicSignalRules();

// "no" for none, else rule numbers and ranges of them split by commas ("1-4", "1,5,7", "1-3,8");
// nothing for a text that is neither or names a rule that does not exist.
std::optional<std::vector<SignalRule>> ParseRuleList(const QString& text);

// The rules in a few words, runs of three or more shortened: "reglas 1-4", "regla 1",
// "reglas 1, 3, 5-8".
QString RulesSummary(const std::vector<SignalRule>& rules);
