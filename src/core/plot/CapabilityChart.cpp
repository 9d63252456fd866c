#include "CapabilityChart.h"

#include "ChartPrinting.h"
#include "capture/Conversions.h"
#include "capture/MethodRecord.h"
#include "platform/CheckedFloat.h"
#include "platform/PrintDevice.h"
#include "stats/CapabilityLines.h"
#include "stats/NormalModel.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::uint8_t kDotSymbol = 0;
constexpr std::uint8_t kDashed = 2;
constexpr std::uint8_t kSolid = 3;
constexpr double kCurveReach = 3.5;
constexpr Rgb kBarColor = 0xD9D9D9;
constexpr Rgb kSpecColor = 0xC00000;
const QString kFace = QStringLiteral("Arial");

void AddNormalCurve(TPlotter& plotter, int curve, const CapabilityData& data, double sigma,
                    double from, double to, double binWidth) {
    if (sigma <= 0)
        return;
    const double scale = data.figures.n * binWidth;
    for (int i = 0; i < kNormalCurvePoints; ++i) {
        const double x = from + (to - from) * i / (kNormalCurvePoints - 1);
        plotter.AddPoint(curve, x, scale * NormalDensity(x, data.figures.mean, sigma), 0, 0);
    }
}

} // namespace

HistogramBins MakeHistogram(const std::vector<double>& values) {
    HistogramBins bins;
    if (values.empty())
        return bins;
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    if (*low == *high) {
        bins.start = *low - 0.5;
        bins.width = 1;
        bins.counts = {static_cast<int>(values.size())};
        return bins;
    }
    const int count = std::clamp(
        static_cast<int>(std::ceil(std::sqrt(static_cast<double>(values.size())))), 5, 12);
    bins.start = *low;
    bins.width = (*high - *low) / count;
    bins.counts.assign(static_cast<std::size_t>(count), 0);
    for (const double v : values) {
        const int k = std::min(count - 1, static_cast<int>((v - bins.start) / bins.width));
        ++bins.counts[static_cast<std::size_t>(std::max(0, k))];
    }
    return bins;
}

ChartParameters CapabilityChartParameters() {
    return {30, 20, 50, {}, false, false};
}

void LoadCapabilityChart(TPlotter& plotter, const CapabilityData& data) {
    plotter.ClearPlot();
    plotter.SetTitle(QStringLiteral("Capacidad del método"));
    plotter.SetXLabel(QStringLiteral("Porcentaje Recuperado"));
    plotter.SetYLabel(QStringLiteral("Lotes"));
    const HistogramBins bins = MakeHistogram(data.values);
    const Capability& c = data.figures;
    double left = bins.start;
    double right = bins.End();
    for (const std::optional<double>& limit : {data.spec.lower, data.spec.upper}) {
        if (limit) {
            left = std::min(left, *limit);
            right = std::max(right, *limit);
        }
    }
    const double reach = kCurveReach * std::max(c.sigmaWithin, c.sigmaOverall);
    left = std::min(left, c.mean - reach);
    right = std::max(right, c.mean + reach);

    plotter.AddPoint(1, left, 0, 0, 0);
    for (std::size_t k = 0; k < bins.counts.size(); ++k) {
        const double from = bins.start + bins.width * static_cast<double>(k);
        const double to = bins.start + bins.width * static_cast<double>(k + 1);
        plotter.AddPoint(1, from, 0, 0, 0);
        plotter.AddPoint(1, from, bins.counts[k], 0, 0);
        plotter.AddPoint(1, to, bins.counts[k], 0, 0);
    }
    plotter.AddPoint(1, bins.End(), 0, 0, 0);
    plotter.AddPoint(1, right, 0, 0, 0);
    plotter.SetLineStyle(1, kSolid);
    plotter.SetSymbol(1, kDotSymbol);

    AddNormalCurve(plotter, 2, data, c.sigmaWithin, left, right, bins.width);
    plotter.SetLineStyle(2, kSolid);
    plotter.SetSymbol(2, kDotSymbol);
    AddNormalCurve(plotter, 3, data, c.sigmaOverall, left, right, bins.width);
    plotter.SetLineStyle(3, kDashed);
    plotter.SetSymbol(3, kDotSymbol);
    plotter.FindRanges();
}

void DrawCapabilityChart(TPlotter& plotter, Canvas& canvas, const CanvasRect& rect,
                         const MethodRecord& record, const CapabilityData& data, bool background) {
    plotter.RestoreReference();
    plotter.SetupGeometry(canvas, rect);
    const QStringList lines = CapabilityShortLines(data.figures, data.spec);
    int column = 0;
    for (const QString& line : lines)
        column = std::max(column, canvas.TextWidth(line));
    // The figures take a column at the right of the plot.
    plotter.PlotWidth -= column + plotter.FontHeight;
    if (background) {
        canvas.SetBrushColor(kWhite);
        canvas.SetBrushStyle(BrushStyle::Solid);
        canvas.Rectangle(rect.left, rect.top, rect.right, rect.bottom);
    }
    if (!plotter.DrawFrame(canvas, rect, record))
        return;
    const PlotMapping mapping = plotter.Mapping();
    const int bottom = mapping.toY(0);

    const HistogramBins bins = MakeHistogram(data.values);
    canvas.SetPenColor(kBlack);
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetBrushColor(kBarColor);
    canvas.SetBrushStyle(BrushStyle::Solid);
    for (std::size_t k = 0; k < bins.counts.size(); ++k) {
        if (bins.counts[k] == 0)
            continue;
        const double from = bins.start + bins.width * static_cast<double>(k);
        canvas.Rectangle(mapping.toX(from), mapping.toY(bins.counts[k]),
                         mapping.toX(from + bins.width) + 1, bottom + 1);
    }
    canvas.SetBrushStyle(BrushStyle::Clear);
    plotter.DrawCurves(canvas, rect);

    canvas.SetFont(kFace, plotter.FontHeight);
    const int top = plotter.PlotTop;
    // Each label inside the plot beside its line's top; the mean's a line lower, so that it
    // stays readable next to a limit.
    const auto vertical = [&](double x, const QString& label, int row) {
        const int px = mapping.toX(x);
        TPlotter::DrawLine(canvas, px, top, px, bottom);
        canvas.TextOut(px + 3, top + 2 + row * canvas.TextHeight(label), label);
    };
    canvas.SetPenColor(kSpecColor);
    canvas.SetFontColor(kSpecColor);
    canvas.SetPenStyle(PenStyle::Dash);
    if (data.spec.lower)
        vertical(*data.spec.lower, QStringLiteral("LIE"), 0);
    if (data.spec.upper)
        vertical(*data.spec.upper, QStringLiteral("LSE"), 0);
    canvas.SetPenColor(kBlack);
    canvas.SetFontColor(kBlack);
    canvas.SetPenStyle(PenStyle::Dot);
    vertical(data.figures.mean, QStringLiteral("Media"), 1);
    canvas.SetPenStyle(PenStyle::Solid);

    const int x = plotter.PlotLeft + plotter.PlotWidth + plotter.FontHeight;
    int y = top;
    for (const QString& line : lines) {
        canvas.TextOut(x, y, line);
        y += canvas.TextHeight(line);
    }
    y += canvas.TextHeight(QStringLiteral("j"));
    const int dash = 2 * plotter.FontHeight;
    const std::pair<PenStyle, QString> legend[] = {
        {PenStyle::Solid, QStringLiteral("Normal (S dentro)")},
        {PenStyle::Dash, QStringLiteral("Normal (S general)")}};
    for (const auto& [style, text] : legend) {
        const int middle = y + canvas.TextHeight(text) / 2;
        canvas.SetPenStyle(style);
        TPlotter::DrawLine(canvas, x, middle, x + dash, middle);
        canvas.SetPenStyle(PenStyle::Solid);
        canvas.TextOut(x + dash + plotter.FontHeight / 2, y, text);
        y += canvas.TextHeight(text);
    }
}

QString PrintCapabilityChart(PrintDevice& device, TPlotter& plotter, const MethodRecord& record,
                             const CapabilityData& data) {
    device.SetLandscape(true);
    const CanvasRect rect = PrintedChartRect(plotter, device.PageWidth(), LayoutHeight(device));
    QString failure;
    PrintJob(device, 1, [&](Canvas& canvas, int) {
        const int errorsBefore = plotter.ErrorCount();
        DrawCapabilityChart(plotter, canvas, rect, record, data, false);
        if (plotter.ErrorCount() != errorsBefore) {
            failure = plotter.LastError();
            canvas.SetBrushStyle(BrushStyle::Clear);
            canvas.TextOut(rect.left, rect.top, failure);
        }
    });
    return failure;
}
