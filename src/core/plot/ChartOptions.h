#pragma once

// What a chart draws beyond the method's data, as its caller chooses: the windows from the
// account's settings, the batch from its command line alone.

#include "stats/Capability.h"
#include "stats/Signals.h"

#include <optional>
#include <vector>

class TPlotter;

struct ChartOptions {
    // The rules whose signals the charts mark; none: no marks.
    std::optional<std::vector<SignalRule>> marks;
    // The specification's lines on the control chart, when the method has a specification.
    bool specLines = false;
};

// The options on a plotter, with the method's specification.
void ApplyChartOptions(TPlotter& plotter, const ChartOptions& options, const SpecLimits& spec);
