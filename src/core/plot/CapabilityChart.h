#pragma once

// The capability report as one drawing on any canvas, so that the window, the printer, the image
// export and the batch show the same thing: the histogram of the lots with the specification and
// the two normal curves, a normal probability plot, the tables of figures, the normality line,
// the title block and the method block, none of them over another.

#include "Plotter.h"
#include "stats/CapabilityData.h"

#include <vector>

class MethodRecord;
class PrintDevice;

// Equal bins from the smallest value to the largest, the largest in the last bin: about the
// square root of the number of values, 5 to 12 of them. A constant set gets one bin of width 0
// at its value, drawn as a narrow bar.
struct HistogramBins {
    double start = 0;
    double width = 1;
    std::vector<int> counts;
    double End() const { return start + width * static_cast<double>(counts.size()); }
};
HistogramBins MakeHistogram(const std::vector<double>& values);

// Points of each normal curve.
inline constexpr int kNormalCurvePoints = 61;

// A point of the normal probability plot: a value against the normal quantile of its Blom
// position, (i − 3/8) / (n + 1/4) for the i-th smallest of n.
struct ProbabilityPoint {
    double value = 0;
    double quantile = 0;
};
std::vector<ProbabilityPoint> NormalProbabilityPoints(const std::vector<double>& values);

// Where the parts of the report stand in a rectangle, for the drawing and its tests.
struct CapabilityLayout {
    int fontHeight = 0;
    int titleFontHeight = 0;
    CanvasRect histogram;   // the plot areas, inside their axes
    CanvasRect probability; // empty when the report has no figures
    CanvasRect tables;      // the column of tables and the normality line
    int footerTop = 0;
};
CapabilityLayout CapabilityReportLayout(Canvas& canvas, const CanvasRect& rect,
                                        const CapabilityData& data);

// The report shrinks its font where its tables, or the captions, the legend and the normality
// line of its plots, would not fit whole. The narrowest width from `narrowest` to `widest` at
// which the report of that height keeps the font it has at `widest`: a window gives its drawing
// this much before its other panes.
int CapabilityReportWidth(Canvas& canvas, int height, const CapabilityData& data, int narrowest,
                          int widest);

// What fills the "Realizó" and "Revisó" lines: the signatures that cover the printed content;
// empty, the lines stay blank.
struct ReportSignatures {
    QString performed;
    QString reviewed;
};

// The whole report in the rectangle; the background is painted on the screen only.
void DrawCapabilityReport(Canvas& canvas, const CanvasRect& rect, const MethodRecord& record,
                          const CapabilityData& data, bool background,
                          const ReportSignatures& signatures = {});

// The parameters a chart's printed size is measured with, which the report shares.
ChartParameters CapabilityChartParameters();

// Where the report lies on a landscape page of the given printable size, in the page's dots.
CanvasRect PrintedCapabilityRect(int pageWidth, int pageHeight);

// The report on a landscape page, as one job with the copies the device leaves to the program.
void PrintCapabilityReport(PrintDevice& device, const MethodRecord& record,
                           const CapabilityData& data);
