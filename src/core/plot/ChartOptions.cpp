/*
 * Copies the marking rules as they are, and the specification only when requested and some limit
 * exists.
 */
#include "ChartOptions.h"

#include "Plotter.h"

void ApplyChartOptions(TPlotter& plotter, const ChartOptions& options, const SpecLimits& spec) {
    plotter.MarkRules = options.marks;
    plotter.SpecLines.reset();
    if (options.specLines && (spec.lower || spec.upper))
        plotter.SpecLines = spec;
}
