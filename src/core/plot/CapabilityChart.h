#pragma once

// The capability picture: a histogram of the used lots with the specification limits, the mean
// and the normal curves of the within and overall spreads, drawn by the chart plotter on any
// canvas, so that the window, the printer and the image export share one drawing.

#include "Plotter.h"
#include "stats/CapabilityData.h"

#include <vector>

class MethodRecord;
class PrintDevice;

// Equal bins from the smallest value to the largest, the largest in the last bin: about the
// square root of the number of values, 5 to 12 of them. A constant set gets one bin of width 1
// centred on its value.
struct HistogramBins {
    double start = 0;
    double width = 1;
    std::vector<int> counts;
    double End() const { return start + width * static_cast<double>(counts.size()); }
};
HistogramBins MakeHistogram(const std::vector<double>& values);

// Points of each normal curve.
inline constexpr int kNormalCurvePoints = 61;

// The plotter's parameters and captions for the picture.
ChartParameters CapabilityChartParameters();

// Fills the plotter: curve 1 the histogram's outline along the axis from the left end of the
// picture to its right end, curve 2 the normal curve of the within spread (solid), curve 3 that
// of the overall spread (dashed), both scaled to lots per bin. The picture spans the bins, the
// specification limits and the curves to 3.5 standard deviations each side of the mean.
void LoadCapabilityChart(TPlotter& plotter, const CapabilityData& data);

// The whole picture: the plotter's frame and captions, the bars, the curves, the specification
// limits ("LIE", "LSE"), the mean and the figures beside the plot. A picture that cannot be
// drawn has the plotter's message in its place.
void DrawCapabilityChart(TPlotter& plotter, Canvas& canvas, const CanvasRect& rect,
                         const MethodRecord& record, const CapabilityData& data, bool background);

// The picture on a landscape page, as a chart is printed; returns the plotter's message when it
// could not be drawn, else nothing.
QString PrintCapabilityChart(PrintDevice& device, TPlotter& plotter, const MethodRecord& record,
                             const CapabilityData& data);
