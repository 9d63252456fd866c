#pragma once

// The plotter each chart window carries: its curves, axes and the drawing of a chart on a canvas.

#include "ChartCaptions.h"
#include "PlotMapping.h"
#include "platform/Canvas.h"
#include "stats/Capability.h"
#include "stats/RecordLimits.h"
#include "stats/Signals.h"
#include "stats/Stages.h"
#include "stats/Ucalculo.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class MethodRecord;

// One point of a curve, in data units; DX and DY are the half-sizes of error bars.
struct TPlotPoint {
    double X = 0;
    double Y = 0;
    double DX = 0;
    double DY = 0;
};

// Room for the largest method, so that no lot value is left off its chart.
inline constexpr int kCurveCapacity = 100;
inline constexpr int kCurveCount = 4;

struct TCurve {
    std::int32_t Count = 0;
    std::uint8_t Symbol = 2;
    std::uint8_t LineStyle = 3;
    QString Name;
    std::array<TPlotPoint, kCurveCapacity> Points{};

    // Points are numbered from 1.
    TPlotPoint& Point(int i) { return Points[static_cast<std::size_t>(i - 1)]; }
    const TPlotPoint& Point(int i) const { return Points[static_cast<std::size_t>(i - 1)]; }
};

// Curves numbered 1 to 4.
class TDataType {
public:
    TCurve& operator[](int curve) { return curves_[static_cast<std::size_t>(curve - 1)]; }
    const TCurve& operator[](int curve) const {
        return curves_[static_cast<std::size_t>(curve - 1)];
    }

private:
    std::array<TCurve, kCurveCount> curves_{};
};

// Where a later stage of the method starts on a chart (in lots, between two points), its number
// and its label.
struct StageMark {
    double x = 0;
    int number = 0;
    QString label;
};

// A line of the statistics block printed on a chart.
struct StatisticsLine {
    const char* label;
    double TControlLimits::*field;
    int precision;
    int position; // the line's y is rect.top + position × text height
};

// What differs between the two charts.
struct ChartParameters {
    int BottomReserve = 30;
    int TitleGap = 20;
    int PrintRightMargin = 50;
    std::vector<StatisticsLine> Statistics;
    // What the signal marks flag: lot values, or moving ranges above their limit.
    bool MarksRanges = false;
    // Whether the specification limits can be shown on it, across the lot values.
    bool ShowsSpecification = false;

    static ChartParameters ControlChart();
    static ChartParameters MovingRangeChart();
};

// The plotter a chart window carries: up to four curves, the axis ranges, the captions, and the
// drawing of the whole chart on any canvas.
class TPlotter {
public:
    explicit TPlotter(ChartParameters parameters) : parameters_(std::move(parameters)) {}

    void ClearPlot();
    void SetTitle(const QString& text) { Title = text; }
    void SetXLabel(const QString& text) { XLabel = text; }
    void SetYLabel(const QString& text) { YLabel = text; }
    void SetCaptions(const ChartCaptions& captions) {
        Title = captions.title;
        XLabel = captions.xLabel;
        YLabel = captions.yLabel;
    }
    void AddPoint(int curve, double x, double y, double dx, double dy);
    void SetSymbol(int curve, std::uint8_t code);
    void SetLineStyle(int curve, std::uint8_t code);
    void FindRanges();
    // Plotter errors go on the chart, never into a message box.
    void ShowPlotError(const QString& text);
    const QString& LastError() const { return lastError_; }
    int ErrorCount() const { return errorCount_; }

    // The whole chart: the reference copy restored, then geometry, frame and curves. The
    // background is painted on the screen only.
    void Draw(Canvas& canvas, const CanvasRect& rect, const MethodRecord& record, bool background);
    // Finds the ranges when they are not known, then restores curves and ranges from the
    // reference copy.
    void RestoreReference();
    void SetupGeometry(Canvas& canvas, const CanvasRect& rect);
    // Returns false when an axis could not be scaled (the failure is on the chart). Draws the
    // statistics that Draw computed for this drawing.
    bool DrawFrame(Canvas& canvas, const CanvasRect& rect, const MethodRecord& record);
    void DrawCurves(Canvas& canvas, const CanvasRect& rect);
    void DrawSymbol(Canvas& canvas, int x, int y, int code, int ex, int ey) const;
    static void DrawLine(Canvas& canvas, int x1, int y1, int x2, int y2);
    // A red filled mark on each flagged point of the data curve and the count of them under the
    // statistics block.
    void DrawSignals(Canvas& canvas, const CanvasRect& rect, const MethodRecord& record);
    // The specification limits as dashed lines across the plot, labelled "LIE" and "LSE" at
    // their right ends.
    void DrawSpecLines(Canvas& canvas);
    // The lots left out of the limits as hollow marks, the ends of the lots the limits come from
    // as dotted lines, and a line that says so; nothing when the limits come from every lot.
    void DrawSelection(Canvas& canvas, const CanvasRect& rect, const MethodRecord& record);

    // Whether a stage starts between the two abscissas.
    bool CrossesStage(double from, double to) const;
    // Whether the two abscissas reach into a stage without limits.
    bool CrossesNoLimits(double from, double to) const;
    // A dotted line at each later stage's start, with its label in the band above the plot, each
    // cut to the room before the next one.
    void DrawStages(Canvas& canvas);
    // Where each stage's label stands and what it shows: the whole label cut to its room, else
    // the stage's number alone, else nothing.
    std::vector<std::pair<CanvasRect, QString>> StageLabels(Canvas& canvas) const;

    // The line that says the limits come from chosen lots; empty when they come from every lot.
    QString SelectionText(const MethodRecord& record) const;
    // Where, in lots, the dotted lines at the ends of the lots the limits come from stand.
    std::vector<double> SelectionEnds(const MethodRecord& record) const;

    const ChartParameters& Parameters() const { return parameters_; }
    // A chart command has filled the plotter since it was last emptied.
    bool IsLoaded() const { return RangesKnown || Data[1].Count > 0; }
    // The plot area and the ranges as they stand: after DrawFrame, the scaled ones.
    PlotMapping Mapping() const;
    // How far the tick labels stand from the axes.
    int TickLabelGap() const;

    bool Histogram = false;
    bool LogX = false;
    bool LogY = false;
    std::uint8_t GridLevel = 0;
    TDataType Data;
    double XMin = 1e30;
    double XMax = -1e30;
    double YMin = 1e30;
    double YMax = -1e30;
    QString XLabel;
    QString YLabel;
    QString Title;
    // What a signature puts on the footer's "Realizó" and "Revisó" lines on paper; empty: the
    // rule to sign by hand.
    QString PerformedBy;
    QString ReviewedBy;
    bool RangesKnown = false;
    // The starts of the method's later stages, as the chart was loaded; the data curve is not
    // joined across one.
    std::vector<StageMark> Stages;
    // The stretches, in lots, of the stages that leave no limits: the limit lines break there.
    std::vector<std::pair<double, double>> NoLimits;
    // The rules whose signals are marked; none while the marking is off.
    std::optional<std::vector<SignalRule>> MarkRules;
    // The specification drawn on the chart; none while the option is off. The Y axis then
    // reaches both limits.
    std::optional<SpecLimits> SpecLines;

    TDataType SavedData;
    double SavedXMin = 0;
    double SavedXMax = 0;
    double SavedYMin = 0;
    double SavedYMax = 0;

    // Drawing state, set by SetupGeometry.
    int FontHeight = 0;
    int TitleFontHeight = 0;
    int TitleBand = 0;
    int SymbolSize = 0;
    int PlotLeft = 0;
    int PlotTop = 0;
    int PlotWidth = 0;
    int PlotHeight = 0;
    // The bands around the plot area, so that no text lies in it nor on another: the lines under
    // the headings (what the chart says of its lots and signals), the statistics column at the
    // right, the caption of the X axis and the method block at the foot.
    int InfoTop = 0;
    int StatisticsLeft = 0;
    int XLabelTop = 0;
    int FooterTop = 0;

    // The statistics printed on the chart, refilled at every drawing; with stages, each stage's.
    TControlLimits Limits;
    MovingRanges Ranges;
    std::vector<StageLimits> StageStatistics;
    // The limits each lot is judged by at this drawing: its stage's, or one stage of every lot.
    std::vector<StageLimits> JudgingStages;
    // How a drawing computes the statistics above, once; a test counts the calls.
    std::function<RecordStatistics(const MethodRecord&)> ComputeStatistics = CalcRecordStatistics;
    // The lines of the statistics column as they fit the height at the right of the plot: the
    // chart's figures, or with stages each stage's under "Etapa k".
    QStringList StatisticsTexts(int lines) const;

private:
    ChartParameters parameters_;
    void RefreshStatistics(const MethodRecord& record);
    // How many lines the statistics column has room for.
    int StatisticsRoom(Canvas& canvas) const;
    QString lastError_;
    int errorCount_ = 0;
};

// The message for an axis whose ranges cannot be scaled.
QString AxisScaleFailure(char axis);
