#pragma once

// The texts of the out-of-control signals, for their window and the charts.

#include "Signals.h"

#include <QString>
#include <QStringList>

#include <vector>

class MethodRecord;

// The rule's number and short description, as the signal window and the rules dialog show it.
QString SignalRuleText(SignalRule rule);

// How many signals were found, in the same words on the charts and in the signal window: "15
// señales en 11 lotes" (a lot may break several rules), "1 señal en 1 lote", "Sin señales".
QString SignalCountText(const std::vector<Signal>& found);
// The same for the moving ranges, where each signal is one range: "2 señales".
QString RangeSignalCountText(std::size_t count);

// The lines of the signal window: the method, the rules applied, the signals of the control
// chart and those of the moving-range chart. The limits and ranges are those just computed for
// the record.
QStringList SignalLines(const MethodRecord& record, const TControlLimits& limits,
                        const MovingRanges& ranges, const std::vector<SignalRule>& rules);
