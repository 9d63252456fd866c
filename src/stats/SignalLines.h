#pragma once

#include "Signals.h"

#include <QString>
#include <QStringList>

#include <vector>

class MethodRecord;

// The rule's number and short description, as the signal window and the rules dialog show it.
QString SignalRuleText(SignalRule rule);

// The lines of the signal window: the method, the rules applied, the signals of the control
// chart and those of the moving-range chart. The limits and ranges are those just computed for
// the record.
QStringList SignalLines(const MethodRecord& record, const TControlLimits& limits,
                        const MovingRanges& ranges, const std::vector<SignalRule>& rules);
