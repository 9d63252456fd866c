/*
 * Lays out and draws the capability report of a method: headings, a histogram with normal curves
 * over a normal probability plot at the left, tables at the right, and a footer with the method
 * and the signatures. Arrange looks for the largest font at which these parts fit and returns a
 * Geometry, which the drawing functions then follow without measuring the layout again. The layout
 * and width queries run the same Arrange, so they agree with what is drawn. Spacing is counted in
 * fractions of the font height, and several sums in Arrange mirror steps of the drawing functions,
 * so the two must change together.
 */
#include "CapabilityChart.h"

#include "AxisScale.h"
#include "PlotMapping.h"
#include "capture/MethodRecord.h"
#include "platform/CanvasGeometry.h"
#include "platform/PrintDevice.h"
#include "platform/SignificantDigits.h"
#include "platform/TextFit.h"
#include "stats/CapabilityLines.h"
#include "stats/NormalModel.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace {

const QString kFace = QStringLiteral("Arial");
// In standard deviations each side of the mean. ValueRange widens the histogram's axis by the same
// reach, so the curves are not cut at its ends.
constexpr double kCurveReach = 3.5;
// Colours that stay apart when printed in grey: a light bar, a dark solid curve and a mid-grey
// dashed one.
constexpr Rgb kBarColor = 0xD0D8E4;
constexpr Rgb kSpecColor = 0xC00000;
constexpr Rgb kTargetColor = 0x207030;
constexpr Rgb kWithinColor = 0x1F3A93;
constexpr Rgb kOverallColor = 0xE07B00;
constexpr Rgb kPointColor = 0x202020;
// The share of the height a text line takes, and of the plot column the histogram takes.
constexpr int kLinesPerHeight = 50;
// The probability plot gets the remaining height of the middle area.
constexpr double kHistogramShare = 0.56;
constexpr double kLargestTableShare = 0.5;
// Enough significant digits for any tick: a double has no more.
constexpr int kAllDigits = 17;

// In percent. The plot places each at its normal quantile, so the labels stand closer together
// around 50 than towards the ends.
const double kProbabilityTicks[] = {0.1, 1, 5, 10, 25, 50, 75, 90, 95, 99, 99.9};

struct Axis {
    double first = 0;
    double last = 1;
    std::vector<double> ticks;
    double step = 0; // between the ticks; 0 when the range could not be scaled
};

// An axis over the range with round ticks; a range that cannot be scaled keeps its ends.
Axis ScaledAxis(double low, double high) {
    // Equal ends would leave no span to map, so they are moved apart by 1% of the value, or by 1
    // around zero: 50 to 50 becomes 49.5 to 50.5. Written as a negation, the test also catches a
    // NaN end.
    if (!(high > low)) {
        const double pad = low == 0 ? 1 : std::fabs(low) * 0.01;
        low -= pad;
        high += pad;
    }
    Axis axis{low, high, {}};
    if (const std::optional<double> step = ScaleAxis(axis.first, axis.last)) {
        axis.ticks = TickValues(axis.first, axis.last, *step);
        axis.step = *step;
    } else {
        // ScaleAxis works on the axis's own ends by reference, so they are put back to the
        // unrounded range here. The step stays 0, which tells ValueTick that it has no step to
        // take digits from.
        axis.first = low;
        axis.last = high;
        axis.ticks = {low, high};
    }
    return axis;
}

// Counts from 0 with whole steps, with room above the tallest bar or curve.
Axis CountAxis(double tallest) {
    // The step runs through 1, 2, 5, 10, 20 and so on until at most 8 steps reach the top. For a
    // tallest count of 20 the top is 22.4: steps of 1 and 2 give too many, 5 gives 4.48, and the
    // axis ends at 25. The floor of 1 keeps the axis from having no height.
    const double top = std::max(1.0, tallest * 1.12);
    double step = 1;
    for (double power = 1; top / step > 8; power *= 10) {
        for (const double s : {power, 2 * power, 5 * power}) {
            step = s;
            if (top / step <= 8)
                break;
        }
    }
    Axis axis{0, std::ceil(top / step) * step, {}};
    for (double v = 0; v <= axis.last + step / 2; v += step)
        axis.ticks.push_back(v);
    return axis;
}

void UseClearBrush(Canvas& canvas) {
    canvas.SetBrushStyle(BrushStyle::Clear);
}

// Text needs the brush cleared so that no filled box behind it hides bars or curves. Each call
// therefore leaves the brush clear, and code that fills a shape after writing text must set the
// brush style again.
void Text(Canvas& canvas, int x, int y, const QString& text) {
    UseClearBrush(canvas);
    canvas.TextOut(x, y, text);
}

// A thick line through the points, as filled quadrilaterals so that it has the same weight on
// every device; dashed when dash > 0 (dash on, gap off).
void ThickPath(Canvas& canvas, const std::vector<CanvasPoint>& points, int width, Rgb color,
               int dash = 0, int gap = 0) {
    canvas.SetPenStyle(PenStyle::Clear);
    canvas.SetBrushColor(color);
    canvas.SetBrushStyle(BrushStyle::Solid);
    // Each piece is widened by half the width to either side, along the unit normal of its
    // direction. A width below 1 counts as 1.
    const double half = std::max(1, width) / 2.0;
    const auto piece = [&](double x1, double y1, double x2, double y2) {
        const double length = std::hypot(x2 - x1, y2 - y1);
        // A piece without length has no direction, and the normal below would divide by zero.
        if (length <= 0)
            return;
        const double nx = -(y2 - y1) / length * half;
        const double ny = (x2 - x1) / length * half;
        const auto at = [](double x, double y) {
            return CanvasPoint{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
        };
        canvas.Polygon({at(x1 + nx, y1 + ny), at(x2 + nx, y2 + ny), at(x2 - nx, y2 - ny),
                        at(x1 - nx, y1 - ny)});
    };
    // The phase is kept across the points, not restarted at each one; otherwise a curve of many
    // short segments would never reach a gap. With dash 12 and gap 6, a segment of length 20 draws
    // 12, skips 6 and draws 2, and the next segment starts with 10 of that dash still to draw.
    double phase = 0; // distance into the current dash period
    for (std::size_t i = 1; i < points.size(); ++i) {
        double x1 = points[i - 1].x;
        double y1 = points[i - 1].y;
        const double x2 = points[i].x;
        const double y2 = points[i].y;
        double remaining = std::hypot(x2 - x1, y2 - y1);
        if (dash <= 0) {
            piece(x1, y1, x2, y2);
            continue;
        }
        const double period = dash + gap;
        while (remaining > 0) {
            const bool on = phase < dash;
            const double run = std::min(remaining, on ? dash - phase : period - phase);
            // The start point moves along with each run, so the fraction is taken of the part of
            // the segment still ahead, not of the whole segment.
            const double t = run / std::hypot(x2 - x1, y2 - y1);
            const double xm = x1 + (x2 - x1) * t;
            const double ym = y1 + (y2 - y1) * t;
            if (on)
                piece(x1, y1, xm, ym);
            x1 = xm;
            y1 = ym;
            remaining -= run;
            phase = std::fmod(phase + run, period);
        }
    }
    // Leaves a solid pen and a clear brush for the outlines and texts that follow. The brush
    // colour stays that of the path.
    canvas.SetPenStyle(PenStyle::Solid);
    UseClearBrush(canvas);
}

struct TableMetrics {
    int labelWidth = 0;            // of the single-column tables' labels
    int valueWidth = 0;            // of their values
    std::vector<int> columnWidths; // of the table with columns
    int columnLabelWidth = 0;
    int width = 0;
};

// Measures in the canvas's current font, so the caller sets it first. Tables without columns share
// one label width and one value width, which lines up their values at the same right edge from
// table to table.
TableMetrics MeasureTables(Canvas& canvas, const std::vector<FigureTable>& tables, int gap) {
    TableMetrics m;
    int titles = 0;
    for (const FigureTable& table : tables) {
        titles = std::max(titles, canvas.TextWidth(table.title));
        if (table.columns.isEmpty()) {
            for (const QStringList& row : table.rows) {
                m.labelWidth = std::max(m.labelWidth, canvas.TextWidth(row[0]));
                m.valueWidth = std::max(m.valueWidth, canvas.TextWidth(row[1]));
            }
            continue;
        }
        // There is one set of column widths, started afresh here, so the layout provides for a
        // single table with columns; with two, the widths would be those of the last.
        m.columnWidths.assign(static_cast<std::size_t>(table.columns.size()), 0);
        for (qsizetype i = 0; i < table.columns.size(); ++i)
            m.columnWidths[static_cast<std::size_t>(i)] = canvas.TextWidth(table.columns[i]);
        for (const QStringList& row : table.rows) {
            m.columnLabelWidth = std::max(m.columnLabelWidth, canvas.TextWidth(row[0]));
            // Cell 0 of a row is its label, so cell i belongs to column i - 1.
            for (qsizetype i = 1; i < row.size(); ++i) {
                int& w = m.columnWidths[static_cast<std::size_t>(i - 1)];
                w = std::max(w, canvas.TextWidth(row[i]));
            }
        }
    }
    int columns = m.columnLabelWidth;
    for (const int w : m.columnWidths)
        columns += gap + w;
    // The leading gap in both sums is the indent that DrawTables gives the rows under their title;
    // titles themselves are not indented.
    m.width = std::max({titles, gap + m.labelWidth + gap + m.valueWidth, gap + columns});
    return m;
}

// A screen's font, scaled for a high-density display above all, may draw a long line several
// percent wider than it measures: wrapped lines keep that much room.
int Slack(int width) {
    return width - width / 10;
}

// The lines at the head of the report under the title block: which lots, and why no figures.
QStringList HeadLines(Canvas& canvas, const CapabilityData& data, int width) {
    QStringList lines;
    const auto measure = [&canvas](const QString& t) { return canvas.TextWidth(t); };
    for (const QString& text : {data.lotsLine, data.fault}) {
        // WrapText returns one blank line for an empty text, which would take up height in the
        // head.
        if (!text.isEmpty())
            lines += WrapText(text, Slack(width), measure);
    }
    return lines;
}

// The name of the laboratory stays as it is in either language.
const char* const kHeadings[] = {
    "DEMO", QT_TRANSLATE_NOOP("CapabilityChart", "Control de Calidad"),
    QT_TRANSLATE_NOOP("CapabilityChart",
                      "Evaluación Histórica de Métodos Analíticos por Cartas de Control"),
    QT_TRANSLATE_NOOP("CapabilityChart", "Capacidad del método")};

// What Arrange settles and the drawing functions read: the layout given to callers plus the
// details that only drawing needs. The entries of blockBottom are the histogram's block and then
// the probability plot's. The head and normality texts are kept already wrapped, so that the lines
// drawn are the ones whose height was counted.
struct Geometry {
    CapabilityLayout layout;
    QStringList head;
    int headTop = 0;
    int histogramTop = 0;   // the block's top, where its labels start
    int probabilityTop = 0; // likewise
    int blockBottom[2] = {0, 0};
    int margin = 0;
    TableMetrics tables;
    QStringList normality;
};

int LineStep(int f) {
    return f + f / 8;
}

// Under the plot: the tick labels, low enough to clear the lowest label of the Y axis, then the
// caption.
int TickLabelTop(const CanvasRect& plot, int f) {
    // The lowest Y label is centred on the plot's bottom edge and so reaches about half a line
    // below it. With f = 9 that label ends at bottom + 5, which is where the tick labels of the X
    // axis begin.
    return plot.bottom + f / 2 + 1;
}

int CaptionTop(const CanvasRect& plot, int f) {
    return TickLabelTop(plot, f) + f + f / 4;
}

// What the line under the probability plot says: the line drawn, and the normality test.
QString ProbabilityLine(const Capability& c) {
    const QString line =
        QCoreApplication::translate("CapabilityChart", "Línea: normal con la media y S general; ");
    // Both the statistic and its P value are needed to report the test. Without them, too few lots
    // is named as the reason when it applies; otherwise the line only says that the test does not
    // apply.
    if (c.adStatistic && c.adPValue)
        return line + QStringLiteral("A² = ") + FigureText(c.adStatistic) + QStringLiteral(", ") +
               PValueClause(*c.adPValue);
    if (c.n < kMinNormalityLots)
        return line + QCoreApplication::translate("CapabilityChart",
                                                  "A²: no aplica (hacen falta al menos %1 lotes)")
                          .arg(kMinNormalityLots);
    return line + QCoreApplication::translate("CapabilityChart", "A²: no aplica");
}

const std::pair<Rgb, const char*> kLegend[] = {
    {kWithinColor, QT_TRANSLATE_NOOP("CapabilityChart", "Normal (S dentro)")},
    {kOverallColor, QT_TRANSLATE_NOOP("CapabilityChart", "Normal (S general)")}};

int LegendSample(int f) {
    return 3 * f;
}

// Whether the plots' column shows its lines whole: the captions, the legend and the line under
// the probability plot, which are cut to the column where it is narrower.
bool PlotLinesWhole(Canvas& canvas, const Geometry& g, const CapabilityData& data) {
    const CapabilityLayout& l = g.layout;
    const int f = l.fontHeight;
    const int columnRight = l.tables.left - f;
    canvas.SetFont(kFace, f);
    // The legend comes with the curves, which values all equal do not have.
    int legend = l.histogram.left;
    if (data.figures.sigmaOverall > 0) {
        // The loop adds a gap before every entry, so one is taken off for the first. The sum is
        // then the right edge of the last name, by the same steps with which DrawHistogram places
        // the legend; a change of spacing there must be made here too.
        legend -= f;
        for (const auto& [color, text] : kLegend)
            legend += f + LegendSample(f) + f / 3 +
                      canvas.TextWidth(QCoreApplication::translate("CapabilityChart", text));
    }
    const QString caption = data.valueCaption.isEmpty()
                                ? QCoreApplication::translate("CapabilityChart", "Valor")
                                : data.valueCaption;
    // The captions are centred over the plot and must fit its own width, while the legend and the
    // line below start at its left edge and may run on to the column's end.
    const int plotWidth = l.probability.right - l.probability.left;
    return legend <= columnRight &&
           l.probability.left + canvas.TextWidth(ProbabilityLine(data.figures)) <= columnRight &&
           canvas.TextWidth(caption) <= plotWidth &&
           canvas.TextWidth(QCoreApplication::translate(
               "CapabilityChart", "Gráfica de probabilidad normal")) <= plotWidth;
}

// Tries font heights from large to small and returns the first at which the tables fit, the plots
// keep a usable size and the lines of their column are whole. Everything is remeasured at each
// height, because widths and line breaks depend on the font. The canvas is left with whatever font
// was measured last, so callers set their own before drawing.
Geometry Arrange(Canvas& canvas, const CanvasRect& rect, const CapabilityData& data) {
    const int height = rect.bottom - rect.top;
    const int width = rect.right - rect.left;
    const std::vector<FigureTable> tables =
        data.fault.isEmpty() ? CapabilityTables(data) : std::vector<FigureTable>{};
    Geometry g;
    // The start is a fiftieth of the height, 20 for a height of 1000. At height 4 the arrangement
    // is returned whether it fits or not, which is what ends the loop; this is why the drawing
    // code still has to shorten texts and cope with narrow spaces.
    for (int f = std::max(4, height / kLinesPerHeight);; --f) {
        // A fresh Geometry for each height, so that nothing measured with a larger font is carried
        // over.
        g = Geometry{};
        CapabilityLayout& l = g.layout;
        l.fontHeight = f;
        l.titleFontHeight = f + f / 3;
        g.margin = std::max(2, f / 2);
        const int inner = width - 2 * g.margin;
        canvas.SetFont(kFace, f);
        // The 4 is the number of entries in kHeadings, which DrawHeadAndFoot draws one title
        // height apart.
        g.headTop = rect.top + g.margin / 2 + 4 * l.titleFontHeight + f / 3;
        g.head = HeadLines(canvas, data, inner);
        const int middleTop = g.headTop + static_cast<int>(g.head.size()) * LineStep(f) + f / 2;
        // Three lines for the footer: the method, the analyst and the date at the left, with the
        // two signatures beside them at the right.
        l.footerTop = rect.bottom - g.margin / 2 - 3 * LineStep(f);
        const int middleBottom = l.footerTop - f / 2;

        g.tables = MeasureTables(canvas, tables, f);
        const int tablesWidth = g.tables.width;
        int tablesHeight = 0;
        // Counts what DrawTables advances: the title, the row of column names if there is one, the
        // rows, and half a line after each table. With f = 16, a table of 5 rows without columns
        // takes 6 * 18 + 8 = 116.
        for (const FigureTable& table : tables)
            tablesHeight +=
                (static_cast<int>(table.rows.size()) + 1 + (table.columns.isEmpty() ? 0 : 1)) *
                    LineStep(f) +
                f / 2;
        if (!tables.empty()) {
            // The normality text is wrapped to the width the tables already have, so it adds to
            // the height of their column but never widens it.
            g.normality = WrapText(NormalityLine(data.figures), Slack(tablesWidth),
                                   [&canvas](const QString& t) { return canvas.TextWidth(t); });
            tablesHeight += static_cast<int>(g.normality.size()) * LineStep(f);
        }
        // Without tables there is nothing to shrink for, so a report with a fault keeps the first
        // font tried.
        const bool fits = tables.empty() || (tablesHeight <= middleBottom - middleTop &&
                                             tablesWidth <= kLargestTableShare * inner);
        const int right = rect.right - g.margin;
        // Without tables the rectangle is empty and lies at the right margin.
        l.tables = tables.empty() ? CanvasRect{right, middleTop, right, middleTop}
                                  : CanvasRect{right - tablesWidth, middleTop, right,
                                               middleTop + tablesHeight};
        if (!tables.empty()) {
            // Each plot block: its labels above, the plot, its tick labels, caption and one
            // more line below; the tick labels of its values at its left.
            const int plotsLeft = rect.left + g.margin;
            const int plotsRight = l.tables.left - 2 * f;
            const int split =
                middleTop + static_cast<int>((middleBottom - middleTop) * kHistogramShare);
            g.histogramTop = middleTop;
            g.blockBottom[0] = split - f / 2;
            g.probabilityTop = split;
            g.blockBottom[1] = middleBottom;
            // From the plot's bottom to the end of its last line: the offset of CaptionTop, a line
            // step and a quarter to the legend or normality line, and that line's own height. With
            // f = 16 this is 8 + 1 + 16 + 4 + 18 + 4 + 16 = 67. A change in those spacings must be
            // made here as well, or the last line leaves its block.
            const int below = f / 2 + 1 + f + f / 4 + LineStep(f) + f / 4 + f;
            // Both plots take the same room at their left, enough for the percent labels and for
            // the caption of the counts, so that their frames line up one under the other.
            const int tickWidth =
                std::max(
                    canvas.TextWidth(FormatTick(99.9)),
                    canvas.TextWidth(QCoreApplication::translate("CapabilityChart", "Lotes"))) +
                f / 2;
            const int plotLeft = plotsLeft + tickWidth;
            // Two label rows are kept above the histogram because the limits and the target may
            // need both; the probability plot has only its title above it.
            l.histogram = {plotLeft, g.histogramTop + 2 * LineStep(f) + f / 3, plotsRight,
                           g.blockBottom[0] - below};
            l.probability = {plotLeft, g.probabilityTop + LineStep(f) + f / 3, plotsRight,
                             g.blockBottom[1] - below};
        }
        const bool roomy = tables.empty() || (l.histogram.bottom - l.histogram.top > 3 * f &&
                                              l.probability.bottom - l.probability.top > 3 * f &&
                                              l.histogram.right - l.histogram.left > 6 * f);
        // The font shrinks rather than cut the lines of the plots' column.
        if ((fits && roomy && (tables.empty() || PlotLinesWhole(canvas, g, data))) || f <= 4)
            return g;
    }
}

// The histogram's ends along the values: the bins, the limits, the target and the curves.
std::pair<double, double> ValueRange(const CapabilityData& data, const HistogramBins& bins) {
    double left = bins.start;
    double right = bins.End();
    for (const std::optional<double>& v : {data.spec.lower, data.spec.upper, data.spec.target}) {
        if (v) {
            left = std::min(left, *v);
            right = std::max(right, *v);
        }
    }
    const Capability& c = data.figures;
    // The wider of the two curves sets the reach. It is 0 when neither has a spread, and the mean
    // then adds nothing to the range.
    const double reach = kCurveReach * std::max(c.sigmaWithin, c.sigmaOverall);
    if (reach > 0) {
        left = std::min(left, c.mean - reach);
        right = std::max(right, c.mean + reach);
    }
    // A margin of 3% at each end: 90 to 110 becomes 89.4 to 110.6. Where all values are equal and
    // no limit differs from them the range stays empty, and ScaledAxis opens it.
    const double pad = (right - left) * 0.03;
    return {left - pad, right + pad};
}

// The label of a value's tick in the session's decimal mark, as the tables write numbers: with
// at least the digits that tell the limits apart, and all those down to the step's, so that
// ticks near 1E6 a fraction apart read as what they are.
QString ValueTick(double v, const Axis& axis, int digits) {
    // Zero has no leading digit from which to count the digits needed below.
    if (v == 0)
        return QStringLiteral("0");
    if (axis.step > 0) {
        int first = 0;
        int last = 0;
        SignificantDigits(std::fabs(v), kAllDigits, first);
        SignificantDigits(axis.step, 1, last);
        // The difference of the two decimal positions, plus one, is the number of digits from the
        // tick's first down to the step's. A tick of 1000000.5 with a step of 0.5 needs 6 + 1 + 1
        // = 8 digits; with fewer, neighbouring ticks would read the same.
        digits = std::max(digits, first - last + 1);
    }
    return FigureText(v, digits);
}

// Tick labels along the X axis under the plot, each centred on its tick where it does not run
// into its neighbour or out of the column.
void XTicks(Canvas& canvas, const PlotMapping& map, const CanvasRect& plot, const Axis& axis, int f,
            int leftLimit, int rightLimit, int digits) {
    // Holds the right end of the last label written. Every tick gets its mark, but a label is left
    // out unless more than half a line separates it from that end: with f = 16 and a label ending
    // at 120, the next may start at 129. The ticks must come in ascending order for this to work.
    int lastRight = leftLimit - 1;
    const int y = TickLabelTop(plot, f);
    for (const double v : axis.ticks) {
        const int x = map.toX(v);
        TPlotter::DrawLine(canvas, x, plot.bottom, x, plot.bottom + f / 4);
        const QString label = ValueTick(v, axis, digits);
        const int w = canvas.TextWidth(label);
        const int left = x - w / 2;
        if (left <= lastRight + f / 2 || left < leftLimit || left + w > rightLimit)
            continue;
        Text(canvas, left, y, label);
        lastRight = left + w;
    }
}

void YTicks(Canvas& canvas, const PlotMapping& map, const CanvasRect& plot,
            const std::vector<std::pair<double, QString>>& ticks, int f) {
    // Labels are placed from the bottom up, so the ticks must ascend; one that would overlap the
    // label below it is left out, though its mark is drawn. Starting a full line below the plot
    // lets the label at the bottom edge through.
    int lastTop = plot.bottom + f;
    for (const auto& [v, label] : ticks) {
        const int y = map.toY(v);
        TPlotter::DrawLine(canvas, plot.left - f / 4, y, plot.left, y);
        const int top = y - f / 2;
        if (top + f > lastTop || top < plot.top - f / 2)
            continue;
        Text(canvas, plot.left - f / 3 - canvas.TextWidth(label), top, label);
        lastTop = top;
    }
}

void Frame(Canvas& canvas, const CanvasRect& plot) {
    canvas.SetPenColor(kBlack);
    canvas.SetPenStyle(PenStyle::Solid);
    // The frame is drawn over a finished plot, and a filled rectangle would cover it.
    UseClearBrush(canvas);
    canvas.Rectangle(plot.left, plot.top, plot.right + 1, plot.bottom + 1);
}

void Centred(Canvas& canvas, const QString& text, int left, int right, int y) {
    const QString shown = Elided(canvas, text, right - left);
    Text(canvas, left + (right - left - canvas.TextWidth(shown)) / 2, y, shown);
}

// Draws the bars, then the curves, then the limits and target with their labels, and last the
// frame, ticks and legend, each over what came before. One mapping serves them all, so its axes
// must be settled before anything is drawn.
void DrawHistogram(Canvas& canvas, const Geometry& g, const CapabilityData& data) {
    const int f = g.layout.fontHeight;
    const CanvasRect& plot = g.layout.histogram;
    const HistogramBins bins = MakeHistogram(data.values);
    const Capability& c = data.figures;
    const auto [low, high] = ValueRange(data, bins);
    const Axis xAxis = ScaledAxis(low, high);

    int tallest = 0;
    for (const int count : bins.counts)
        tallest = std::max(tallest, count);
    // The curves are scaled from density to lots per bin, by the number of lots times the bin
    // width, so that they compare with the bars. With 25 lots, bins of 2 and a sigma of 4 the top
    // is about 25 * 2 * 0.0997 = 5. The count axis must allow for these tops too, since a narrow
    // curve can rise above the tallest bar.
    double peak = tallest;
    const double binWidth = bins.width > 0 ? bins.width : 0;
    for (const double sigma : {c.sigmaWithin, c.sigmaOverall}) {
        if (sigma > 0 && binWidth > 0)
            peak = std::max(peak, c.n * binWidth * NormalDensity(c.mean, c.mean, sigma));
    }
    const Axis yAxis = CountAxis(peak);
    const PlotMapping map(plot.left, plot.top, plot.right - plot.left, plot.bottom - plot.top,
                          {xAxis.first, xAxis.last}, {yAxis.first, yAxis.last});

    // Bars first, so that everything else stands over them.
    canvas.SetPenColor(kBlack);
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetBrushColor(kBarColor);
    canvas.SetBrushStyle(BrushStyle::Solid);
    for (std::size_t k = 0; k < bins.counts.size(); ++k) {
        if (bins.counts[k] == 0)
            continue;
        const double from = bins.start + bins.width * static_cast<double>(k);
        int left = map.toX(from);
        int right = map.toX(from + bins.width);
        // Bars narrower than half a line are widened around their middle. This also makes the
        // single bin of equal values visible, as its width is 0.
        if (right - left < f / 2) {
            const int middle = (left + right) / 2;
            left = middle - f / 4;
            right = middle + f / 4;
        }
        canvas.Rectangle(left, map.toY(bins.counts[k]), right + 1, plot.bottom + 1);
    }
    UseClearBrush(canvas);

    const int thick = std::max(2, f / 6);
    // Does nothing for a sigma of 0 or for equal values, where there is no density to scale.
    // Dividing by the number of points less one puts the first and last points exactly at the two
    // ends of the reach.
    const auto curve = [&](double sigma, Rgb color, int dash) {
        if (sigma <= 0 || binWidth <= 0)
            return;
        std::vector<CanvasPoint> points;
        for (int i = 0; i < kNormalCurvePoints; ++i) {
            const double x = c.mean - kCurveReach * sigma +
                             2 * kCurveReach * sigma * i / (kNormalCurvePoints - 1);
            points.push_back(
                {map.toX(x), map.toY(c.n * binWidth * NormalDensity(x, c.mean, sigma))});
        }
        ThickPath(canvas, points, thick, color, dash, dash / 2);
    };
    curve(c.sigmaWithin, kWithinColor, 0);
    curve(c.sigmaOverall, kOverallColor, f + f / 2);

    canvas.SetFont(kFace, f);
    // The limits and the target across the plot, labelled above it in two rows where their
    // labels would meet.
    struct Mark {
        std::optional<double> value;
        QString label;
        Rgb color;
        bool target;
    };
    const Mark marks[] = {
        {data.spec.lower, QCoreApplication::translate("CapabilityChart", "LIE"), kSpecColor, false},
        {data.spec.target, QCoreApplication::translate("CapabilityChart", "Objetivo"), kTargetColor,
         true},
        {data.spec.upper, QCoreApplication::translate("CapabilityChart", "LSE"), kSpecColor,
         false}};
    std::vector<CanvasRect> placed;
    // The two rows that Arrange keeps free above the plot.
    const int rowTop[] = {g.histogramTop, g.histogramTop + LineStep(f)};
    const int columnRight = g.layout.tables.left - f;
    for (const Mark& mark : marks) {
        if (!mark.value)
            continue;
        const int x = map.toX(*mark.value);
        // As heavy as the curves, so that a laser printer shows them: long dashes for the
        // limits, short ones for the target.
        ThickPath(canvas, {{x, plot.top}, {x, plot.bottom}}, thick, mark.color,
                  mark.target ? f / 2 : f, f / 2);
        UseClearBrush(canvas);
        canvas.SetPenStyle(PenStyle::Solid);
        canvas.SetPenColor(mark.color);
        const int w = canvas.TextWidth(mark.label);
        // The label is centred on its line but kept within the column. The inner maximum holds the
        // upper bound at or above the lower, which std::clamp requires, when the label is wider
        // than the room.
        const int left = std::clamp(x - w / 2, plot.left, std::max(plot.left, columnRight - w));
        CanvasRect box{};
        // Takes the first row where the label meets none already placed. The box worked out after
        // a failure is overwritten when the next row is tried, so it only stands once both rows
        // have failed; the label then moves to the right of those it meets in the lower row.
        for (const int top : rowTop) {
            box = {left, top, left + w, top + f};
            if (std::all_of(placed.begin(), placed.end(),
                            [&](const CanvasRect& other) { return !BoxesOverlap(box, other); }))
                break;
            // Both rows taken there: after the last label of the lower row.
            box = {left, rowTop[1], left + w, rowTop[1] + f};
            for (const CanvasRect& other : placed) {
                if (BoxesOverlap(box, other))
                    box = {other.right + f / 2, rowTop[1], other.right + f / 2 + w, rowTop[1] + f};
            }
        }
        canvas.SetFontColor(mark.color);
        Text(canvas, box.left, box.top, mark.label);
        // The captions and tick labels that follow do not set a colour themselves.
        canvas.SetFontColor(kBlack);
        placed.push_back(box);
    }
    canvas.SetPenColor(kBlack);

    Frame(canvas, plot);
    const QString yCaption = QCoreApplication::translate("CapabilityChart", "Lotes");
    Text(canvas, plot.left - f / 3 - canvas.TextWidth(yCaption), g.histogramTop, yCaption);
    std::vector<std::pair<double, QString>> yTicks;
    for (const double v : yAxis.ticks)
        yTicks.emplace_back(v, QString::number(static_cast<int>(std::lround(v))));
    YTicks(canvas, map, plot, yTicks, f);
    XTicks(canvas, map, plot, xAxis, f, g.margin, columnRight, DigitsApart(data.spec));
    const int captionTop = CaptionTop(plot, f);
    Centred(canvas,
            data.valueCaption.isEmpty() ? QCoreApplication::translate("CapabilityChart", "Valor")
                                        : data.valueCaption,
            plot.left, plot.right, captionTop);

    // The legend: each curve's line before its name.
    if (binWidth <= 0 || (c.sigmaWithin <= 0 && c.sigmaOverall <= 0))
        return;
    // The legend lies in the last line that Arrange reserves under the plot, a line step and a
    // quarter below the caption.
    int x = plot.left;
    const int y = captionTop + LineStep(f) + f / 4;
    for (const auto& [color, text] : kLegend) {
        const int sample = LegendSample(f);
        ThickPath(canvas, {{x, y + f / 2}, {x + sample, y + f / 2}}, thick, color,
                  color == kOverallColor ? f : 0, f / 2);
        x += sample + f / 3;
        // At the smallest font the legend may be wider than the column, so the names are shortened
        // there and the width offered never falls below 0.
        const QString shown = Elided(canvas, QCoreApplication::translate("CapabilityChart", text),
                                     std::max(0, columnRight - x));
        Text(canvas, x, y, shown);
        x += canvas.TextWidth(shown) + f;
    }
}

// Plots the sorted values against the normal quantile of their rank, so that values from a normal
// distribution lie close to a straight line. The vertical axis runs in standard deviations,
// symmetric around 0, and only its labels are percentages.
void DrawProbabilityPlot(Canvas& canvas, const Geometry& g, const CapabilityData& data) {
    const int f = g.layout.fontHeight;
    const CanvasRect& plot = g.layout.probability;
    const std::vector<ProbabilityPoint> points = NormalProbabilityPoints(data.values);
    const Capability& c = data.figures;
    double low = data.values.empty() ? 0 : data.values.front();
    double high = low;
    for (const double v : data.values) {
        low = std::min(low, v);
        high = std::max(high, v);
    }
    const double pad = (high - low) * 0.05;
    const Axis xAxis = ScaledAxis(low - pad, high + pad);
    // Starting from the 95% quantile, about 1.645, keeps the ticks from 5 to 95 on the axis even
    // for very few lots. With 20 lots the outermost point is at about 1.87, so the axis reaches
    // 2.12 and the ticks at 1 and 99, about 2.33 from the centre, are left out.
    double reach = NormalQuantile(0.95);
    for (const ProbabilityPoint& p : points)
        reach = std::max(reach, std::fabs(p.quantile));
    reach += 0.25;
    const PlotMapping map(plot.left, plot.top, plot.right - plot.left, plot.bottom - plot.top,
                          {xAxis.first, xAxis.last}, {-reach, reach});

    const int columnRight = g.layout.tables.left - f;
    canvas.SetFont(kFace, f);
    const QString yCaption = QStringLiteral("%");
    Text(canvas, plot.left - f / 3 - canvas.TextWidth(yCaption), g.probabilityTop, yCaption);
    Centred(canvas,
            QCoreApplication::translate("CapabilityChart", "Gráfica de probabilidad normal"),
            plot.left, plot.right, g.probabilityTop);

    if (c.sigmaOverall > 0) {
        // The line a normal model with the mean and S general gives, cut at the plot's edges.
        const double x1 = std::max(xAxis.first, c.mean - reach * c.sigmaOverall);
        // The line leaves the plot either at the ends of the value axis or where it reaches the
        // top and bottom, whichever is nearer the mean. With mean 100, S 2 and a reach of 2, it is
        // drawn from 96 to 104 at most.
        const double x2 = std::min(xAxis.last, c.mean + reach * c.sigmaOverall);
        ThickPath(canvas,
                  {{map.toX(x1), map.toY((x1 - c.mean) / c.sigmaOverall)},
                   {map.toX(x2), map.toY((x2 - c.mean) / c.sigmaOverall)}},
                  std::max(2, f / 8), kOverallColor);
    }
    canvas.SetPenColor(kPointColor);
    canvas.SetBrushColor(kPointColor);
    canvas.SetBrushStyle(BrushStyle::Solid);
    // The radius follows the font, with a least size so that points stay visible in a small
    // window. They are drawn after the line and so lie over it.
    const int r = std::max(2, f / 5);
    for (const ProbabilityPoint& p : points) {
        const int x = map.toX(p.value);
        const int y = map.toY(p.quantile);
        canvas.Ellipse(x - r, y - r, x + r + 1, y + r + 1);
    }
    UseClearBrush(canvas);
    Frame(canvas, plot);

    std::vector<std::pair<double, QString>> yTicks;
    for (const double percent : kProbabilityTicks) {
        const double z = NormalQuantile(percent / 100);
        if (std::fabs(z) < reach)
            yTicks.emplace_back(z, FormatTick(percent));
    }
    YTicks(canvas, map, plot, yTicks, f);
    XTicks(canvas, map, plot, xAxis, f, g.margin, columnRight, DigitsApart(data.spec));
    const int captionTop = CaptionTop(plot, f);
    Centred(canvas,
            data.valueCaption.isEmpty() ? QCoreApplication::translate("CapabilityChart", "Valor")
                                        : data.valueCaption,
            plot.left, plot.right, captionTop);
    // At the same offset below the caption as the histogram's legend, which is the line Arrange
    // reserves in both blocks.
    Text(canvas, plot.left, captionTop + LineStep(f) + f / 4,
         Elided(canvas, ProbabilityLine(c), columnRight - plot.left));
}

// Repeats the steps Arrange used to count the height, with the widths from MeasureTables. Both
// start from CapabilityTables for the same data, so that call must give the same tables each time
// for the texts to fit their columns.
void DrawTables(Canvas& canvas, const Geometry& g, const CapabilityData& data) {
    const int f = g.layout.fontHeight;
    canvas.SetFont(kFace, f);
    canvas.SetFontColor(kBlack);
    const TableMetrics& m = g.tables;
    const int left = g.layout.tables.left;
    int y = g.layout.tables.top;
    for (const FigureTable& table : CapabilityTables(data)) {
        Text(canvas, left, y, table.title);
        y += LineStep(f);
        if (table.columns.isEmpty()) {
            const int valueRight = left + f + m.labelWidth + f + m.valueWidth;
            for (const QStringList& row : table.rows) {
                Text(canvas, left + f, y, row[0]);
                Text(canvas, valueRight - canvas.TextWidth(row[1]), y, row[1]);
                y += LineStep(f);
            }
        } else {
            // The right edge of each column, since names and values are aligned to the right, each
            // edge a gap and a column width after the one before.
            std::vector<int> rights;
            int x = left + f + m.columnLabelWidth;
            for (const int w : m.columnWidths) {
                x += f + w;
                rights.push_back(x);
            }
            for (qsizetype i = 0; i < table.columns.size(); ++i)
                Text(canvas,
                     rights[static_cast<std::size_t>(i)] - canvas.TextWidth(table.columns[i]), y,
                     table.columns[i]);
            y += LineStep(f);
            for (const QStringList& row : table.rows) {
                Text(canvas, left + f, y, row[0]);
                for (qsizetype i = 1; i < row.size(); ++i)
                    Text(canvas, rights[static_cast<std::size_t>(i - 1)] - canvas.TextWidth(row[i]),
                         y, row[i]);
                y += LineStep(f);
            }
        }
        y += f / 2;
    }
    // The normality lines follow the last table, in the height that Arrange added for them.
    for (const QString& line : g.normality) {
        Text(canvas, left, y, line);
        y += LineStep(f);
    }
}

void DrawHeadAndFoot(Canvas& canvas, const CanvasRect& rect, const Geometry& g,
                     const MethodRecord& record, const ReportSignatures& signed_) {
    const CapabilityLayout& l = g.layout;
    const int f = l.fontHeight;
    const int left = rect.left + g.margin;
    const int right = rect.right - g.margin;
    canvas.SetFontColor(kBlack);
    canvas.SetFont(kFace, l.titleFontHeight);
    int y = rect.top + g.margin / 2;
    for (const char* heading : kHeadings) {
        Centred(canvas, QCoreApplication::translate("CapabilityChart", heading), left, right, y);
        y += l.titleFontHeight;
    }
    canvas.SetFont(kFace, f);
    y = g.headTop;
    for (const QString& line : g.head) {
        Text(canvas, left, y, line);
        y += LineStep(f);
    }

    // Stands in for a missing name, leaving a line to sign on by hand.
    const QString rule = QStringLiteral("_____________________");
    const QString signatures[] = {QCoreApplication::translate("CapabilityChart", "Realizó = ") +
                                      (signed_.performed.isEmpty() ? rule : signed_.performed),
                                  QCoreApplication::translate("CapabilityChart", "Revisó = ") +
                                      (signed_.reviewed.isEmpty() ? rule : signed_.reviewed)};
    // The signatures are measured first and the method's lines get what they leave, less two line
    // heights of space. With 1000 between the margins, signatures of 300 and f = 16, a line longer
    // than 668 is shortened instead of running into them.
    int signatureWidth = 0;
    for (const QString& s : signatures)
        signatureWidth = std::max(signatureWidth, canvas.TextWidth(s));
    const QString method[] = {
        QCoreApplication::translate("CapabilityChart", "Nombre del Método = ") +
            record.methodName(),
        QCoreApplication::translate("CapabilityChart", "Nombre del Analista = ") + record.analyst(),
        QCoreApplication::translate("CapabilityChart", "Fecha = ") + record.date()};
    y = l.footerTop;
    const int methodWidth = std::max(0, right - left - signatureWidth - 2 * f);
    for (const QString& text : method) {
        Text(canvas, left, y, Elided(canvas, text, methodWidth));
        y += LineStep(f);
    }
    y = l.footerTop;
    for (const QString& s : signatures) {
        const QString shown = Elided(canvas, s, right - left);
        Text(canvas, right - canvas.TextWidth(shown), y, shown);
        y += LineStep(f);
    }
}

} // namespace

// Splits the range of the values into equal bins, as many as the square root of their number
// rounded up, kept between 5 and 12: 30 values give 6 bins and 10 values give 5. Equal values give
// one bin of width 0, which DrawHistogram takes as the sign to draw no curves, and no values give
// no counts at all.
HistogramBins MakeHistogram(const std::vector<double>& values) {
    HistogramBins bins;
    if (values.empty())
        return bins;
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    if (*low == *high) {
        bins.start = *low;
        bins.width = 0;
        bins.counts = {static_cast<int>(values.size())};
        return bins;
    }
    const int count = std::clamp(
        static_cast<int>(std::ceil(std::sqrt(static_cast<double>(values.size())))), 5, 12);
    bins.start = *low;
    bins.width = (*high - *low) / count;
    bins.counts.assign(static_cast<std::size_t>(count), 0);
    for (const double v : values) {
        // A value on a boundary counts in the bin it starts, except the largest, which would fall
        // past the end and is put in the last. From 10 to 22 in 6 bins of 2, the value 14 goes to
        // bin 2 and 22 to bin 5 instead of 6.
        const int k = std::min(count - 1, static_cast<int>((v - bins.start) / bins.width));
        ++bins.counts[static_cast<std::size_t>(std::max(0, k))];
    }
    return bins;
}

// Works on a sorted copy and gives each value its own rank, equal ones included, so that ties
// stand one above the other in the plot.
std::vector<ProbabilityPoint> NormalProbabilityPoints(const std::vector<double>& values) {
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    const double n = static_cast<double>(sorted.size());
    std::vector<ProbabilityPoint> points;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        // Blom's plotting position. It stays strictly between 0 and 1, where the quantile is
        // finite: for 10 values it runs from 0.625 / 10.25 = 0.061 to 9.625 / 10.25 = 0.939.
        const double p = (static_cast<double>(i + 1) - 0.375) / (n + 0.25);
        points.push_back({sorted[i], NormalQuantile(p)});
    }
    return points;
}

// Agrees with the drawn report only for the same rectangle and data on a canvas that measures text
// alike. It changes the canvas's font.
CapabilityLayout CapabilityReportLayout(Canvas& canvas, const CanvasRect& rect,
                                        const CapabilityData& data) {
    return Arrange(canvas, rect, data).layout;
}

void DrawCapabilityReport(Canvas& canvas, const CanvasRect& rect, const MethodRecord& record,
                          const CapabilityData& data, bool background,
                          const ReportSignatures& signatures) {
    // The pen is white as well as the brush, so the filled page has no dark border. Printing
    // passes false and leaves the paper as it is.
    if (background) {
        canvas.SetPenColor(kWhite);
        canvas.SetBrushColor(kWhite);
        canvas.SetBrushStyle(BrushStyle::Solid);
        canvas.Rectangle(rect.left, rect.top, rect.right, rect.bottom);
    }
    canvas.SetPenColor(kBlack);
    canvas.SetPenStyle(PenStyle::Solid);
    // Arranged once and handed to every part, so that they all use one font size and one set of
    // edges.
    const Geometry g = Arrange(canvas, rect, data);
    DrawHeadAndFoot(canvas, rect, g, record, signatures);
    if (!data.fault.isEmpty() || data.values.empty())
        return;
    DrawHistogram(canvas, g, data);
    DrawProbabilityPlot(canvas, g, data);
    DrawTables(canvas, g, data);
}

// Finds the narrowest width, from narrowest to widest, at which the report has the font it would
// get at the widest. Each width tried costs a complete arrangement, which the halving keeps to a
// few: a span of 400 takes at most 9 after the two at the ends.
int CapabilityReportWidth(Canvas& canvas, int height, const CapabilityData& data, int narrowest,
                          int widest) {
    const auto font = [&](int width) {
        return Arrange(canvas, CanvasRect{0, 0, width, height}, data).layout.fontHeight;
    };
    const int full = font(widest);
    if (narrowest >= widest || font(narrowest) >= full)
        return std::min(narrowest, widest);
    // The font only grows with the width, so halving finds where it reaches its full size.
    int low = narrowest; // a smaller font
    int high = widest;   // the full one
    // Throughout, low gives a smaller font and high the full one, so when they are neighbours high
    // is the least width wanted.
    while (high - low > 1) {
        const int middle = low + (high - low) / 2;
        (font(middle) >= full ? high : low) = middle;
    }
    return high;
}

ChartParameters CapabilityChartParameters() {
    return {30, 20, 50, {}, false, false};
}

CanvasRect PrintedCapabilityRect(int pageWidth, int pageHeight) {
    // Only the right and bottom edges follow the size of the page; the left and top offsets are
    // fixed.
    return CanvasRect{250, 400, pageWidth - CapabilityChartParameters().PrintRightMargin,
                      pageHeight};
}

void PrintCapabilityReport(PrintDevice& device, const MethodRecord& record,
                           const CapabilityData& data) {
    // Set before the page is measured, because the rectangle below is worked out from the width
    // and height of the turned page.
    device.SetLandscape(true);
    const CanvasRect rect = PrintedCapabilityRect(device.PageWidth(), LayoutHeight(device));
    PrintJob(device, 1, [&](Canvas& canvas, int) {
        // The signatures are the job's.
        DrawCapabilityReport(canvas, rect, record, data, false,
                             {device.Labels().performed, device.Labels().reviewed});
    });
}
