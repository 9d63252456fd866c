/*
 * Draws a chart of lots or moving ranges on a canvas, from points and styles loaded beforehand. A
 * caller clears the plot, adds the points, then calls Draw, which can run repeatedly because it
 * starts from a saved copy of the points and ranges. Draw settles the statistics and the Y range
 * first, then the geometry that depends on them, then the frame, which scales the axes. What is
 * placed by data value comes after that, through Mapping. The texts of the statistics and the
 * stage labels come from the same functions for measuring and for drawing, so that the room kept
 * matches what is drawn.
 */
#include "Plotter.h"

#include "AxisScale.h"
#include "capture/Conversions.h"
#include "capture/MethodRecord.h"
#include "platform/CanvasGeometry.h"
#include "platform/TextFit.h"
#include "stats/ChartSettings.h"
#include "stats/LotSelection.h"
#include "stats/RecordLimits.h"
#include "stats/SignalLines.h"
#include "stats/StageLines.h"
#include "stats/Stages.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// One face for measuring and for drawing, so that the widths SetupGeometry reserves hold for the
// text drawn later.
const QString kFace = QStringLiteral("Arial");

// Serves both the curves' line styles and GridLevel. Code 0 gives a clear pen, so the line does
// not show; 3 and any other code outside 0 to 2 give a solid one.
PenStyle StyleOf(int code) {
    switch (code) {
    case 0:
        return PenStyle::Clear;
    case 1:
        return PenStyle::Dot;
    case 2:
        return PenStyle::Dash;
    default:
        return PenStyle::Solid;
    }
}

// The lines under the headings: which lots the limits come from, then the count of signals. Their
// room is kept whether they are said or not, so that an option never moves the chart.
constexpr int kInfoLines = 2;

} // namespace

// The statistics are printed in the order of this list. QT_TRANSLATE_NOOP only marks a label for
// translation; StatisticsTexts translates it each time it builds the line. The number after the
// field is the precision handed to FormatGeneral: 6 for the limits and S, 3 for CV.
ChartParameters ChartParameters::ControlChart() {
    return {30,
            20,
            50,
            {{QT_TRANSLATE_NOOP("Plotter", "LSC = "), &TControlLimits::UpperLimit, 6, 8},
             {QT_TRANSLATE_NOOP("Plotter", "LC = "), &TControlLimits::Mean, 6, 9},
             {QT_TRANSLATE_NOOP("Plotter", "LIC = "), &TControlLimits::LowerLimit, 6, 10},
             {"S = ", &TControlLimits::StdDev, 6, 11},
             {"CV = ", &TControlLimits::CoefVar, 3, 12}},
            false,
            true};
}

// Reads the limits of the ranges instead of those of the lots. It has no lower limit, just as
// LoadMovingRangeChart loads no such line, while S comes from the same field as on the control
// chart.
ChartParameters ChartParameters::MovingRangeChart() {
    return {40,
            30,
            0,
            {{QT_TRANSLATE_NOOP("Plotter", "LSC = "), &TControlLimits::RangeUpperLimit, 6, 9},
             {QT_TRANSLATE_NOOP("Plotter", "LC = "), &TControlLimits::AverageRange, 6, 10},
             {"S = ", &TControlLimits::StdDev, 6, 11}},
            true,
            false};
}

// The axis letter replaces %1 after the translation, so that one translated sentence serves both
// axes.
QString AxisScaleFailure(char axis) {
    return QCoreApplication::translate("Plotter",
                                       "No es posible escalar el eje %1 con esos límites.")
        .arg(QLatin1Char(axis));
}

// Drops the points, stages and ranges but leaves the captions, the rules to mark and the
// specification as they are. RangesKnown must fall here: otherwise the next Draw would put the old
// saved points back over the newly loaded ones.
void TPlotter::ClearPlot() {
    Histogram = false;
    LogX = false;
    LogY = false;
    GridLevel = 0;
    RangesKnown = false;
    Stages.clear();
    NoLimits.clear();
    Data = TDataType();
    // The ends start inverted, so that the first point FindRanges meets sets both the minimum and
    // the maximum.
    XMin = 1e30;
    XMax = -1e30;
    YMin = 1e30;
    YMax = -1e30;
}

// Curves are numbered from 1 to kCurveCount. A point for another curve, or beyond a curve's
// capacity, is dropped with a recorded message and the points already there stay. Points have to
// be added between ClearPlot and the first Draw: later ones are lost when RestoreReference copies
// the saved data back.
void TPlotter::AddPoint(int curve, double x, double y, double dx, double dy) {
    if (curve < 1 || curve > kCurveCount) {
        ShowPlotError(QCoreApplication::translate("Plotter", "Curva fuera de intervalo."));
        return;
    }
    TCurve& target = Data[curve];
    if (target.Count >= kCurveCapacity) {
        ShowPlotError(QCoreApplication::translate("Plotter", "Limite de datos excedido"));
        return;
    }
    // Point counts from 1, so the raised count is the index of the new point.
    ++target.Count;
    target.Point(target.Count) = {x, y, dx, dy};
}

// A curve number out of range is ignored without a message, unlike in AddPoint.
void TPlotter::SetSymbol(int curve, std::uint8_t code) {
    if (curve >= 1 && curve <= kCurveCount)
        Data[curve].Symbol = code;
}

void TPlotter::SetLineStyle(int curve, std::uint8_t code) {
    if (curve >= 1 && curve <= kCurveCount)
        Data[curve].LineStyle = code;
}

// Widens the ends over the points of all the curves, limit lines included, so that a limit beyond
// the data still lies on the chart. The error bars' half-sizes do not count. The result is then
// saved with the points as the reference that each Draw starts from.
void TPlotter::FindRanges() {
    for (int curve = 1; curve <= kCurveCount; ++curve) {
        const TCurve& c = Data[curve];
        for (int i = 1; i <= c.Count; ++i) {
            const TPlotPoint& p = c.Point(i);
            if (p.X < XMin)
                XMin = p.X;
            if (p.X > XMax)
                XMax = p.X;
            if (p.Y < YMin)
                YMin = p.Y;
            if (p.Y > YMax)
                YMax = p.Y;
        }
    }
    RangesKnown = true;
    SavedData = Data;
    SavedXMin = XMin;
    SavedYMin = YMin;
    SavedXMax = XMax;
    SavedYMax = YMax;
}

// Records the message and lets the caller go on. The count grows even when the same text comes
// twice, so that a repeated failure can be told from an old one.
void TPlotter::ShowPlotError(const QString& text) {
    lastError_ = text;
    ++errorCount_;
}

// Draw widens the ranges for the specification and the axis scaling rounds them again. Starting
// each time from the saved values keeps a second drawing from growing out of the first one's ends.
// The search for the ranges runs only once after ClearPlot.
void TPlotter::RestoreReference() {
    if (!RangesKnown)
        FindRanges();
    Data = SavedData;
    XMin = SavedXMin;
    YMin = SavedYMin;
    XMax = SavedXMax;
    YMax = SavedYMax;
}

// The order matters: the specification widens the Y range before SetupGeometry measures the tick
// labels, and DrawFrame scales the axes before anything is mapped to them.
void TPlotter::Draw(Canvas& canvas, const CanvasRect& rect, const MethodRecord& record,
                    bool background) {
    RestoreReference();
    // The statistics decide the width of their column.
    RefreshStatistics(record);
    const bool specLines = SpecLines && parameters_.ShowsSpecification;
    if (specLines) {
        // Points from 95 to 103 with limits 90 and 110 give a Y range of 90 to 110, so that both
        // lines fall inside the plot. A missing limit changes nothing.
        for (const std::optional<double>& limit : {SpecLines->lower, SpecLines->upper}) {
            if (limit) {
                YMin = std::min(YMin, *limit);
                YMax = std::max(YMax, *limit);
            }
        }
    }
    SetupGeometry(canvas, rect);
    if (background) {
        canvas.SetBrushColor(kWhite);
        canvas.SetBrushStyle(BrushStyle::Solid);
        canvas.Rectangle(rect.left, rect.top, rect.right, rect.bottom);
    }
    // When an axis cannot be scaled, the headings, the method block and the statistics are already
    // drawn; the rest is left out, since it would have no valid mapping.
    if (DrawFrame(canvas, rect, record)) {
        DrawCurves(canvas, rect);
        DrawStages(canvas);
        if (specLines)
            DrawSpecLines(canvas);
        if (MarkRules)
            DrawSignals(canvas, rect, record);
        // Last, because its white circles cover the symbols. A signal's disc is wider by
        // SymbolSize / 2, so a point with both keeps a red rim where that is at least 1: with
        // SymbolSize 4 the radii are 5 and 7.
        DrawSelection(canvas, rect, record);
    }
}

// Hollows the points of the lots left out, draws dotted lines at the ends of the baseline and
// writes the line that says where the limits come from. Nothing is drawn when every lot counts and
// there are no stages, but unreadable annotations still get their line of text.
void TPlotter::DrawSelection(Canvas& canvas, const CanvasRect& rect, const MethodRecord& record) {
    const int count = CheckedLotCount(LotCount(record));
    const LotAnnotations annotations = record.annotations().Within(count);
    // While stages exist the baseline is not used: only the lots left out are marked.
    const bool staged = !annotations.stages.empty();
    LotSelection selection = SelectionOf(annotations);
    if (staged)
        selection.first = selection.last = 0;
    if (!annotations.unreadable && !staged && SelectsAllLots(selection, count))
        return;
    const PlotMapping mapping = Mapping();
    // On the moving-range chart, point k is the range between lots k and k + 1.
    const bool ranges = parameters_.MarksRanges;
    // A range needs both of its lots: with lot 5 left out, ranges 4 and 5 are marked on the
    // moving-range chart, and only point 5 on the control chart.
    const auto left = [&](int k) {
        return annotations.exclusions.count(k) != 0 ||
               (ranges && annotations.exclusions.count(k + 1) != 0);
    };
    const TCurve& data = Data[1];
    canvas.SetPenColor(kBlack);
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetBrushColor(kWhite);
    canvas.SetBrushStyle(BrushStyle::Solid);
    const int s = SymbolSize + 1;
    for (int i = 1; i <= data.Count; ++i) {
        const TPlotPoint& p = data.Point(i);
        // The X value names the lot, so it has to be a whole number within the capacity before it
        // is converted to int and looked up.
        if (p.X < 1 || p.X > kCurveCapacity || p.X != std::floor(p.X) ||
            !left(static_cast<int>(p.X)))
            continue;
        const int x = mapping.toX(p.X);
        const int y = mapping.toY(p.Y);
        canvas.Ellipse(x - s, y - s, x + s + 1, y + s + 1);
    }
    // The baseline's ends, halfway between its last point and the first one beyond it.
    const int last = selection.last == 0 ? count : selection.last;
    // With a baseline of lots 3 to 20 out of 25, the ends are 2.5 and 20.5 on the control chart.
    // On the moving-range chart they are 2.5 and 19.5, since range 20 already reaches lot 21.
    // SelectionEnds works out the same positions for the signal labels and has to change together
    // with this.
    std::vector<double> ends;
    if (selection.first > 1)
        ends.push_back(selection.first - 0.5);
    if (!staged && last < count)
        ends.push_back(ranges ? last - 0.5 : last + 0.5);
    canvas.SetPenStyle(PenStyle::Dot);
    for (const double end : ends) {
        // An end on or beyond the edge of the scaled axis would fall on the frame or outside the
        // plot.
        if (end <= XMin || end >= XMax)
            continue;
        const int x = mapping.toX(end);
        canvas.MoveTo(x, PlotTop);
        canvas.LineTo(x, PlotTop + PlotHeight);
    }
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.SetFont(kFace, FontHeight);
    // Said first, on the first line under the headings.
    const QString text = Elided(canvas, SelectionText(record), rect.right - PlotLeft);
    canvas.TextOut(PlotLeft, InfoTop, text);
}

// The first case that applies decides the text: unreadable annotations, then nothing to say, then
// stages, then the baseline and the lots left out. An empty string means that the limits come from
// all the lots, or that the number of lots is out of range.
QString TPlotter::SelectionText(const MethodRecord& record) const {
    const LotAnnotations all = record.annotations();
    if (all.unreadable)
        return UnreadableExtrasLine();
    if (all.SelectsAllLots() && !all.HasStages())
        return QString();
    const int count = LotCount(record);
    if (count < 2 || count > kCurveCapacity)
        return QString();
    if (const QString stages = StagesSummary(record); !stages.isEmpty())
        return stages;
    // Limited to the lots present, a selection may turn out to cover them all, so this is tested
    // again.
    const LotSelection selection = SelectionOf(all.Within(count));
    return SelectsAllLots(selection, count) ? QString() : SelectionSummary(selection, count);
}

// The lines DrawSelection puts at the ends of the baseline, in data units, for DrawSignals to keep
// its labels off them. Stages take the place of the baseline, so they give no ends. Positions
// outside the axis are not removed here; the caller skips them.
std::vector<double> TPlotter::SelectionEnds(const MethodRecord& record) const {
    std::vector<double> ends;
    if (SelectionText(record).isEmpty())
        return ends;
    const int count = LotCount(record);
    if (!record.annotations().Within(count).stages.empty())
        return ends;
    const LotSelection selection = SelectionOf(record.annotations().Within(count));
    const int last = selection.last == 0 ? count : selection.last;
    if (selection.first > 1)
        ends.push_back(selection.first - 0.5);
    if (last < count)
        ends.push_back(parameters_.MarksRanges ? last - 0.5 : last + 0.5);
    return ends;
}

// SpecLines must be set, which Draw checks first. The pen and font colours go back to black at the
// end, for the text drawn afterwards.
void TPlotter::DrawSpecLines(Canvas& canvas) {
    constexpr Rgb kSpecColor = 0xC00000;
    const PlotMapping mapping = Mapping();
    canvas.SetFont(kFace, FontHeight);
    canvas.SetPenColor(kSpecColor);
    canvas.SetFontColor(kSpecColor);
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.SetPenStyle(PenStyle::Dash);
    const std::pair<std::optional<double>, QString> lines[] = {
        {SpecLines->lower, QCoreApplication::translate("Plotter", "LIE")},
        {SpecLines->upper, QCoreApplication::translate("Plotter", "LSE")}};
    for (const auto& [limit, label] : lines) {
        if (!limit)
            continue;
        const int y = mapping.toY(*limit);
        DrawLine(canvas, PlotLeft, y, PlotLeft + PlotWidth, y);
        // The label stands in the strip that SetupGeometry leaves between the plot and the
        // statistics, centred on its line.
        canvas.TextOut(PlotLeft + PlotWidth + 3, y - canvas.TextHeight(label) / 2, label);
    }
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenColor(kBlack);
    canvas.SetFontColor(kBlack);
}

// Derives every size and position from the height of the rectangle and the widths of the texts.
// The steps build on each other: TickLabelGap needs SymbolSize, and StatisticsRoom needs PlotTop
// and FooterTop. It changes the canvas font as it measures.
void TPlotter::SetupGeometry(Canvas& canvas, const CanvasRect& rect) {
    const int height = rect.bottom - rect.top;
    // Whole-number division: a height of 1100 gives a font of 20, a title font of 27 and a symbol
    // size of 5.
    FontHeight = height / 55;
    TitleFontHeight = height / 40;
    TitleBand = 2 * FontHeight;
    SymbolSize = FontHeight / 4;

    // The width of the Y caption's characters, one under the other at the left edge.
    canvas.SetFont(kFace, TitleFontHeight);
    const int captionWidth = YLabel.isEmpty() ? 0 : canvas.TextWidth(QStringLiteral("W")) + 3;
    canvas.SetFont(kFace, FontHeight);
    canvas.SetFontColor(kBlack);
    // The Y tick labels as the scaling will give them, so that the widest has its room.
    int tickWidth = canvas.TextWidth(QStringLiteral("###.##"));
    // Scaled on copies, so that YMin and YMax stay as they are until DrawFrame scales them. If the
    // scaling fails, the width of the sample text remains and DrawFrame reports the failure.
    double first = YMin;
    double last = YMax;
    if (const std::optional<double> step = ScaleAxis(first, last)) {
        for (const double v : TickValues(first, last, *step))
            tickWidth = std::max(tickWidth, canvas.TextWidth(FormatTick(v)));
    }
    PlotLeft = rect.left + 2 + captionWidth + tickWidth + TickLabelGap();

    // The headings, then the lines that say what the chart marks, then the plot: a point's label
    // above it has room under them.
    const int headings = Title.isEmpty() ? 3 : 4;
    // For a height of 1100 from top 0 and no title: InfoTop = 1 + 3 × 27 + 10 = 92, and PlotTop =
    // 92 + 40 + 20 + 10 + 2 = 164.
    InfoTop = rect.top + 1 + headings * TitleFontHeight + FontHeight / 2;
    PlotTop = InfoTop + kInfoLines * FontHeight + FontHeight + 2 * SymbolSize + 2;

    // At the foot the method block, above it the X caption, above that the tick labels.
    FooterTop = rect.bottom - 5 * FontHeight - 2;
    XLabelTop = XLabel.isEmpty() ? FooterTop : FooterTop - TitleFontHeight - 1;
    // Goes on from the same example with an X caption: FooterTop is 998, XLabelTop 970, and the
    // height 970 − 20 − 20 − 164 = 766. The lower bound of 1 keeps the height positive in a
    // rectangle too small for its texts.
    PlotHeight =
        std::max(1, XLabelTop - FontHeight - std::max(FontHeight, TickLabelGap()) - PlotTop);

    // The statistics column at the right, past the room of the specification's labels.
    int statistics = 0;
    for (const QString& text : StatisticsTexts(StatisticsRoom(canvas)))
        statistics = std::max(statistics, canvas.TextWidth(text));
    StatisticsLeft = rect.right - 2 - statistics;
    const int labels =
        canvas.TextWidth(QCoreApplication::translate("Plotter", "LSE")) + 3 + FontHeight;
    PlotWidth = std::max(1, StatisticsLeft - labels - PlotLeft);
}

// The number of lines that fit beside the plot. SetupGeometry and DrawFrame both pass it to
// StatisticsTexts, so the column is measured with the very lines that are drawn.
int TPlotter::StatisticsRoom(Canvas& canvas) const {
    // From the top of the plot down to the method block at the foot, which also ends at the right.
    return (FooterTop - PlotTop) /
           std::max(1, canvas.TextHeight(QCoreApplication::translate("Plotter", "Etapa")));
}

// Keeps two lists of stages: StageStatistics, filled only when the figures are given by stages,
// for the column of text, and JudgingStages, filled in either case, for finding signals. The copy
// has to come before the move, which empties the source.
void TPlotter::RefreshStatistics(const MethodRecord& record) {
    RecordStatistics statistics = ComputeStatistics(record);
    Limits = statistics.limits;
    Ranges = statistics.ranges;
    StageStatistics = statistics.byStages ? statistics.stages : std::vector<StageLimits>{};
    JudgingStages = std::move(statistics.stages);
}

// Without stages the chart's statistics are all returned, whatever the number of lines. With
// stages on the control chart, three that have limits need 18 lines, or 12 with the limits alone;
// if only 10 fit, stage 1 goes and stages 2 and 3 take 8.
QStringList TPlotter::StatisticsTexts(int lines) const {
    const auto text = [](const StatisticsLine& line, const TControlLimits& limits) {
        return QCoreApplication::translate("Plotter", line.label) +
               FormatGeneral(limits.*line.field, line.precision);
    };
    QStringList texts;
    if (StageStatistics.empty()) {
        for (const StatisticsLine& line : parameters_.Statistics)
            texts.append(text(line, Limits));
        return texts;
    }
    // Each stage's figures under its number; where they do not all fit, its limits alone, and
    // where those do not either, the latest stages that fit.
    const auto blocks = [&](bool limitsOnly) {
        std::vector<QStringList> all;
        for (std::size_t i = 0; i < StageStatistics.size(); ++i) {
            const StageLimits& stage = StageStatistics[i];
            // The number is fixed before any block is removed, so the stages left keep their own
            // numbers.
            QStringList block{QCoreApplication::translate("Plotter", "Etapa %1").arg(i + 1)};
            if (!stage.HasLimits())
                block.append(QCoreApplication::translate("Plotter", "no deja límites"));
            for (const StatisticsLine& line : parameters_.Statistics) {
                const bool precision =
                    line.field == &TControlLimits::StdDev || line.field == &TControlLimits::CoefVar;
                if (stage.HasLimits() && !(limitsOnly && precision))
                    block.append(text(line, stage.limits));
            }
            all.push_back(block);
        }
        return all;
    };
    const auto size = [](const std::vector<QStringList>& all) {
        qsizetype count = 0;
        for (const QStringList& block : all)
            count += block.size();
        return count;
    };
    std::vector<QStringList> chosen = blocks(false);
    if (size(chosen) > lines)
        chosen = blocks(true);
    // One block always stays, even if it is longer than the room.
    while (chosen.size() > 1 && size(chosen) > lines)
        chosen.erase(chosen.begin());
    for (const QStringList& block : chosen)
        texts += block;
    return texts;
}

// Draws all that does not depend on the data's position, then scales the axes and draws their
// ticks and grid. ScaleAxis changes the ranges themselves, so Mapping is right only once both
// calls have succeeded. Returns false, with the message recorded, when either axis fails.
bool TPlotter::DrawFrame(Canvas& canvas, const CanvasRect& rect, const MethodRecord& record) {
    canvas.SetPenColor(kBlack);
    canvas.SetPenStyle(PenStyle::Solid);

    const int width = rect.right - rect.left - 4;
    // The headings centred over the whole chart, every caption cut to its room.
    const auto centred = [&](const QString& text, int y) {
        const QString shown = Elided(canvas, text, width);
        canvas.TextOut(rect.left + (rect.right - rect.left - canvas.TextWidth(shown)) / 2, y,
                       shown);
    };

    canvas.SetFont(kFace, TitleFontHeight);
    const QString demo = QStringLiteral("DEMO");
    centred(demo, rect.top + 1);
    const QString quality = QCoreApplication::translate("Plotter", "Control de Calidad");
    centred(quality, rect.top + 1 + canvas.TextHeight(quality));
    const QString heading = QCoreApplication::translate(
        "Plotter", "Evaluación Histórica de Métodos Analíticos por Cartas de Control");
    centred(heading, rect.top + 1 + 2 * canvas.TextHeight(heading));
    if (!Title.isEmpty())
        centred(Title, rect.top + 1 + 3 * canvas.TextHeight(Title));

    canvas.SetFont(kFace, FontHeight);
    // Five lines, the number SetupGeometry keeps room for at the foot. An empty signature leaves a
    // rule to sign on by hand.
    const QString footer[] = {
        QCoreApplication::translate("Plotter", "Nombre del Método = ") + record.methodName(),
        QCoreApplication::translate("Plotter", "Nombre del Analista = ") + record.analyst(),
        QCoreApplication::translate("Plotter", "Fecha = ") + record.date(),
        QCoreApplication::translate("Plotter", "Realizó = ") +
            (PerformedBy.isEmpty() ? QStringLiteral("_____________________") : PerformedBy),
        QCoreApplication::translate("Plotter", "Revisó = ") +
            (ReviewedBy.isEmpty() ? QStringLiteral("_____________________") : ReviewedBy),
    };
    int y = FooterTop;
    for (const QString& text : footer) {
        const QString shown = Elided(canvas, text, width);
        canvas.TextOut(rect.right - 2 - canvas.TextWidth(shown), y, shown);
        y += canvas.TextHeight(shown);
    }

    canvas.SetFont(kFace, TitleFontHeight);
    if (!XLabel.isEmpty()) {
        const QString shown = Elided(canvas, XLabel, PlotWidth);
        canvas.TextOut(PlotLeft + (PlotWidth - canvas.TextWidth(shown)) / 2, XLabelTop, shown);
    }
    if (!YLabel.isEmpty()) {
        // In the caption's font where the plot is high enough for it, else in the small one,
        // else cut.
        int t = canvas.TextHeight(QStringLiteral("j"));
        QString caption = YLabel;
        const int room = XLabelTop - PlotTop;
        if (t * static_cast<int>(caption.size()) > room) {
            canvas.SetFont(kFace, FontHeight);
            t = std::max(1, canvas.TextHeight(QStringLiteral("j")));
        }
        // With room for 300 and a small font 20 high, 15 characters fit: a caption of 21 is cut to
        // 14 and an ellipsis. With no room at all only the ellipsis remains.
        const int fits = room / t;
        if (caption.size() > fits)
            caption = caption.left(std::max(0, fits - 1)) + QChar(0x2026);
        const int n = static_cast<int>(caption.size());
        const int top = PlotTop + std::max(0, (PlotHeight - t * n) / 2);
        for (int i = 0; i < n; ++i) {
            const QString character = caption.mid(i, 1);
            canvas.TextOut(rect.left + 2, top + i * t, character);
        }
    }

    canvas.SetFont(kFace, FontHeight);
    y = PlotTop;
    for (const QString& text : StatisticsTexts(StatisticsRoom(canvas))) {
        canvas.TextOut(StatisticsLeft, y, text);
        y += canvas.TextHeight(text);
    }

    const int bottom = PlotTop + PlotHeight;
    DrawLine(canvas, PlotLeft, bottom, PlotLeft + PlotWidth, bottom);
    DrawLine(canvas, PlotLeft, PlotTop, PlotLeft, bottom);

    // These calls replace the ends of the ranges by those of the scaled axis, which everything
    // drawn later uses.
    const std::optional<double> stepY = ScaleAxis(YMin, YMax);
    if (!stepY) {
        ShowPlotError(AxisScaleFailure('Y'));
        return false;
    }
    const std::optional<double> stepX = ScaleAxis(XMin, XMax);
    if (!stepX) {
        ShowPlotError(AxisScaleFailure('X'));
        return false;
    }
    const PlotMapping mapping = Mapping();
    const PenStyle gridStyle = StyleOf(GridLevel);

    // The tick mark is solid and the grid line has its own style, so the pen goes back to solid
    // after each one. A GridLevel of 0 gives a clear pen, hence no visible grid.
    for (double v : TickValues(XMin, XMax, *stepX)) {
        const int px = mapping.toX(v);
        DrawLine(canvas, px, bottom, px, bottom + 5);
        canvas.SetPenStyle(gridStyle);
        DrawLine(canvas, px, PlotTop, px, bottom);
        canvas.SetPenStyle(PenStyle::Solid);
        const QString label = FormatTick(v);
        canvas.TextOut(px - canvas.TextWidth(label) / 2,
                       bottom + std::max(canvas.TextHeight(label) / 2, TickLabelGap()), label);
    }
    for (double v : TickValues(YMin, YMax, *stepY)) {
        const int py = mapping.toY(v);
        DrawLine(canvas, PlotLeft - 5, py, PlotLeft, py);
        canvas.SetPenStyle(gridStyle);
        DrawLine(canvas, PlotLeft, py, PlotLeft + PlotWidth, py);
        canvas.SetPenStyle(PenStyle::Solid);
        const QString label = FormatTick(v);
        canvas.TextOut(PlotLeft - TickLabelGap() - canvas.TextWidth(label),
                       py - canvas.TextHeight(label) / 2, label);
    }
    return true;
}

// Draws each curve point by point, the line to a point first and then its symbol on top. The next
// segment starts from wherever the pen is, so DrawSymbol must leave it at the point.
void TPlotter::DrawCurves(Canvas& canvas, const CanvasRect&) {
    canvas.SetBrushColor(kBlack);
    canvas.SetFont(kFace, FontHeight);
    const PlotMapping mapping = Mapping();
    for (int curve = 1; curve <= kCurveCount; ++curve) {
        const TCurve& c = Data[curve];
        if (c.Count == 0)
            continue;
        canvas.MoveTo(mapping.toX(c.Point(1).X), mapping.toY(c.Point(1).Y));
        for (int i = 1; i <= c.Count; ++i) {
            const TPlotPoint& p = c.Point(i);
            const int x = mapping.toX(p.X);
            const int y = mapping.toY(p.Y);
            const int ex = mapping.toXLength(p.DX);
            const int ey = mapping.toYLength(p.DY);
            if (c.LineStyle <= 3)
                canvas.SetPenStyle(StyleOf(c.LineStyle));
            canvas.SetPenColor(kBlack);
            // Moving instead of drawing leaves a gap. The data curve breaks at each stage's start;
            // the limit lines step there without a gap and break only over a stage that has no
            // limits.
            if (i > 1 && (curve == 1 ? CrossesStage(c.Point(i - 1).X, p.X)
                                     : CrossesNoLimits(c.Point(i - 1).X, p.X)))
                canvas.MoveTo(x, y);
            else
                canvas.LineTo(x, y);
            // Symbols are outlined solid, whatever the style of their curve's line.
            canvas.SetPenStyle(PenStyle::Solid);
            DrawSymbol(canvas, x, y, c.Symbol, ex, ey);
            canvas.SetPenColor(kBlack);
        }
    }
}

// A start at 10.5 parts lots 10 and 11. On the moving-range chart the mark stands at 10, where the
// range was left out, and the segment from 9 to 11 crosses it.
bool TPlotter::CrossesStage(double from, double to) const {
    return std::any_of(Stages.begin(), Stages.end(), [&](const StageMark& mark) {
        return std::min(from, to) < mark.x && mark.x < std::max(from, to);
    });
}

// The comparisons are strict, so that segments which only touch the stretch are kept. For a
// stretch from 10.5 to 15.5, the line from 1 to 10.5 is drawn and the one from 10.5 to 15.5 is
// not.
bool TPlotter::CrossesNoLimits(double from, double to) const {
    return std::any_of(NoLimits.begin(), NoLimits.end(), [&](const auto& stretch) {
        return std::max(from, to) > stretch.first && std::min(from, to) < stretch.second;
    });
}

// The first stage has no mark, so a chart with a single stage returns at once. The labels are
// written after all the lines, with a clear brush.
void TPlotter::DrawStages(Canvas& canvas) {
    if (Stages.empty())
        return;
    const PlotMapping mapping = Mapping();
    canvas.SetPenColor(kBlack);
    canvas.SetPenStyle(PenStyle::Dot);
    for (const StageMark& mark : Stages) {
        if (mark.x <= XMin || mark.x >= XMax)
            continue;
        const int x = mapping.toX(mark.x);
        DrawLine(canvas, x, PlotTop, x, PlotTop + PlotHeight);
    }
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.SetFontColor(kBlack);
    for (const auto& [box, text] : StageLabels(canvas))
        canvas.TextOut(box.left, box.top, text);
}

// Places each label just right of its stage's line, in the room before the next one. DrawStages
// writes these boxes and DrawSignals avoids them. It needs the scaled axes and leaves the canvas
// in the small font.
std::vector<std::pair<CanvasRect, QString>> TPlotter::StageLabels(Canvas& canvas) const {
    std::vector<std::pair<CanvasRect, QString>> labels;
    if (Stages.empty())
        return labels;
    const PlotMapping mapping = Mapping();
    canvas.SetFont(kFace, FontHeight);
    const int gap = std::max(2, FontHeight / 2);
    // In the band between the lines under the headings and the plot, where no line runs.
    const int top = InfoTop + kInfoLines * FontHeight;
    for (std::size_t i = 0; i < Stages.size(); ++i) {
        if (Stages[i].x <= XMin || Stages[i].x >= XMax)
            continue;
        const int left = mapping.toX(Stages[i].x) + 2;
        // With a font of 20, lines at 200 and 260 leave a label from 202 to 250, so 48 wide. The
        // last visible stage has the room up to the plot's right edge.
        const int right = i + 1 < Stages.size() && Stages[i + 1].x < XMax
                              ? mapping.toX(Stages[i + 1].x) - gap
                              : PlotLeft + PlotWidth;
        const int room = right - left;
        QString text = Elided(canvas, Stages[i].label, room);
        // A label cut down to nothing but dots says less than the stage's number, which takes its
        // place; if even that is too wide, the stage goes unlabelled.
        if (text == QStringLiteral("...") || canvas.TextWidth(text) > room)
            text = QString::number(Stages[i].number);
        if (canvas.TextWidth(text) > room)
            continue;
        labels.emplace_back(
            CanvasRect{left, top, left + canvas.TextWidth(text), top + canvas.TextHeight(text)},
            text);
    }
    return labels;
}

// For a symbol size of 5 the gap is 14, against a signal disc of radius 5 + 1 + 2 = 8. Up to a
// size of 3 the lower bound of 10 holds.
int TPlotter::TickLabelGap() const {
    // Clear of the tick marks and of the largest mark on a point at the axis.
    return std::max(10, 2 * SymbolSize + 4);
}

// Built anew at each call, because the ranges change when the frame scales them. Use it only after
// DrawFrame has succeeded.
PlotMapping TPlotter::Mapping() const {
    return {PlotLeft, PlotTop, PlotWidth, PlotHeight, {XMin, XMax}, {YMin, YMax}};
}

// Finds the flagged points, covers them with red discs, then looks for a free place for each one's
// rule numbers, and last writes the count of signals. MarkRules must be set.
void TPlotter::DrawSignals(Canvas& canvas, const CanvasRect& rect, const MethodRecord& record) {
    constexpr Rgb kRed = 0xFF0000;
    // The flagged points in ascending order, each with the numbers of the rules it breaks.
    std::vector<std::pair<int, QString>> flagged;
    QString count;
    QString rules;
    // Ranges are judged only against their limits, whatever rules were chosen for the lots.
    if (parameters_.MarksRanges) {
        const std::vector<int> found = FindStageRangeSignals(Ranges, JudgingStages);
        for (const int k : found)
            flagged.emplace_back(k, QString::number(static_cast<int>(SignalRule::BeyondLimits)));
        count = RangeSignalCountText(found.size());
        rules = RulesSummary({SignalRule::BeyondLimits});
    } else {
        const std::vector<Signal> found = FindStageSignals(record, JudgingStages, *MarkRules);
        for (const Signal& s : found) {
            const QString number = QString::number(static_cast<int>(s.rule));
            // Signals of one lot that follow each other are joined: rules 1 and 3 at lot 7 give
            // the label "1,3".
            if (!flagged.empty() && flagged.back().first == s.lot)
                flagged.back().second += QLatin1Char(',') + number;
            else
                flagged.emplace_back(s.lot, number);
        }
        count = SignalCountText(found);
        rules = RulesSummary(*MarkRules);
    }

    canvas.SetPenColor(kRed);
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetBrushColor(kRed);
    canvas.SetBrushStyle(BrushStyle::Solid);
    const int s = SymbolSize + 1 + SymbolSize / 2;
    const TCurve& data = Data[1];
    const PlotMapping mapping = Mapping();
    std::vector<std::pair<CanvasPoint, QString>> labels;
    for (int i = 1; i <= data.Count; ++i) {
        const TPlotPoint& p = data.Point(i);
        if (p.X < 1 || p.X > kCurveCapacity || p.X != std::floor(p.X))
            continue;
        // Looked up by the X value and not by the point's index, since the moving-range chart
        // leaves out the ranges across a stage's start. The binary search relies on the ascending
        // order of the list.
        const auto mark = std::lower_bound(
            flagged.begin(), flagged.end(), static_cast<int>(p.X),
            [](const std::pair<int, QString>& f, int lot) { return f.first < lot; });
        if (mark == flagged.end() || mark->first != static_cast<int>(p.X))
            continue;
        const int x = mapping.toX(p.X);
        const int y = mapping.toY(p.Y);
        canvas.Ellipse(x - s, y - s, x + s + 1, y + s + 1);
        labels.emplace_back(CanvasPoint{x, y}, mark->second);
    }
    canvas.SetPenColor(kBlack);

    canvas.SetFont(kFace, FontHeight);
    // The rules beside each mark where they cross no line, cover no point and touch no other
    // label: above and to the right as comparable charts label a flagged point, else at the
    // first free place around it.
    std::vector<std::pair<CanvasPoint, CanvasPoint>> lines;
    // From here on everything a label must keep clear of is gathered: the curves, both axes, the
    // specification, the baseline's ends and the stages' starts. A curve of line style 0 shows no
    // line and blocks nothing.
    for (int curve = 1; curve <= kCurveCount; ++curve) {
        const TCurve& c = Data[curve];
        if (c.LineStyle == 0)
            continue;
        for (int i = 2; i <= c.Count; ++i)
            lines.push_back({{mapping.toX(c.Point(i - 1).X), mapping.toY(c.Point(i - 1).Y)},
                             {mapping.toX(c.Point(i).X), mapping.toY(c.Point(i).Y)}});
    }
    const int bottom = PlotTop + PlotHeight;
    lines.push_back({{PlotLeft, PlotTop}, {PlotLeft, bottom}});
    lines.push_back({{PlotLeft, bottom}, {PlotLeft + PlotWidth, bottom}});
    if (SpecLines && parameters_.ShowsSpecification) {
        for (const std::optional<double>& limit : {SpecLines->lower, SpecLines->upper}) {
            if (limit)
                lines.push_back(
                    {{PlotLeft, mapping.toY(*limit)}, {PlotLeft + PlotWidth, mapping.toY(*limit)}});
        }
    }
    for (const double end : SelectionEnds(record)) {
        if (end > XMin && end < XMax)
            lines.push_back({{mapping.toX(end), PlotTop}, {mapping.toX(end), bottom}});
    }
    for (const StageMark& mark : Stages) {
        if (mark.x > XMin && mark.x < XMax)
            lines.push_back({{mapping.toX(mark.x), PlotTop}, {mapping.toX(mark.x), bottom}});
    }
    std::vector<CanvasRect> taken;
    for (const auto& [box, text] : StageLabels(canvas))
        taken.push_back(box);
    // Every data point takes up the size of a signal's disc, flagged or not, so that no label
    // covers a neighbour.
    for (int i = 1; i <= data.Count; ++i) {
        const int x = mapping.toX(data.Point(i).X);
        const int y = mapping.toY(data.Point(i).Y);
        taken.push_back({x - s, y - s, x + s + 1, y + s + 1});
    }
    // Reaches above the plot into the band of the stage labels, so that a point near the top can
    // still have its label over it. The left edge starts one unit inside, off the Y axis.
    const CanvasRect area{PlotLeft + 1, InfoTop + kInfoLines * FontHeight, PlotLeft + PlotWidth,
                          bottom};
    const auto isFree = [&](const CanvasRect& box) {
        if (box.left < area.left || box.top < area.top || box.right > area.right ||
            box.bottom > area.bottom)
            return false;
        for (const CanvasRect& other : taken) {
            if (BoxesOverlap(box, other))
                return false;
        }
        for (const auto& [from, to] : lines) {
            if (SegmentCrosses(from, to, box))
                return false;
        }
        return true;
    };
    // Labels are placed in the order of the points; an earlier one takes its place first and later
    // ones go around it.
    for (auto& [at, text] : labels) {
        const int w = canvas.TextWidth(text);
        const int h = FontHeight;
        const int x = at.x;
        const int y = at.y;
        // In order of preference: the four corners, above and below centred, the two sides, then
        // the corners again one text line further out. All begin just outside the disc.
        const CanvasPoint places[] = {{x + s + 1, y - s - h},     {x - s - 1 - w, y - s - h},
                                      {x + s + 1, y + s + 1},     {x - s - 1 - w, y + s + 1},
                                      {x - w / 2, y - s - 1 - h}, {x - w / 2, y + s + 2},
                                      {x + s + 1, y - h / 2},     {x - s - 1 - w, y - h / 2},
                                      {x + s + 1, y - s - 2 * h}, {x - s - 1 - w, y - s - 2 * h},
                                      {x + s + 1, y + s + 1 + h}, {x - s - 1 - w, y + s + 1 + h}};
        // Where no place is free, the first one is used all the same: a label that overlaps
        // something is preferred to none.
        at = places[0];
        for (const CanvasPoint& place : places) {
            if (isFree({place.x, place.y, place.x + w, place.y + h})) {
                at = place;
                break;
            }
        }
        taken.push_back({at.x, at.y, at.x + w, at.y + h});
    }
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.SetFontColor(kRed);
    for (const auto& [at, text] : labels)
        canvas.TextOut(at.x, at.y, text);
    canvas.SetFontColor(kBlack);
    // Under the line that says which lots the limits come from, where there is one.
    const QString text = Elided(canvas, count + QStringLiteral(" (") + rules + QLatin1Char(')'),
                                rect.right - PlotLeft);
    canvas.TextOut(PlotLeft, InfoTop + FontHeight, text);
}

// Codes 1 to 4 are outlines of a circle, a square, a diamond and a triangle; 6 to 9 are the same
// shapes filled, so that 7 is a filled square. Code 0 is a single pixel and 5 a pair of error
// bars; other codes draw nothing. Only code 5 uses ex and ey.
void TPlotter::DrawSymbol(Canvas& canvas, int x, int y, int code, int ex, int ey) const {
    canvas.SetBrushColor(kBlack);
    const int s = SymbolSize;
    const bool filled = code >= 6 && code <= 9;
    const int shape = filled ? code - 5 : code;
    if (code == 0) {
        canvas.SetPixel(x, y, kBlack);
        return;
    }
    // Both bars run the half-size to each side and end in short caps. Their lines move the pen, so
    // it is put back at the point for the curve's next segment.
    if (code == 5) {
        DrawLine(canvas, x - ex, y, x + ex, y);
        DrawLine(canvas, x, y - ey, x, y + ey);
        DrawLine(canvas, x - ex, y - 1, x - ex, y + 1);
        DrawLine(canvas, x + ex, y - 1, x + ex, y + 1);
        DrawLine(canvas, x - 1, y - ey, x + 1, y - ey);
        DrawLine(canvas, x - 1, y + ey, x + 1, y + ey);
        canvas.MoveTo(x, y);
        return;
    }
    if (shape < 1 || shape > 4)
        return;
    canvas.SetBrushStyle(filled ? BrushStyle::Solid : BrushStyle::Clear);
    switch (shape) {
    case 1:
        canvas.Ellipse(x - s, y - s, x + s, y + s);
        break;
    case 2:
        canvas.Rectangle(x - s, y - s, x + s, y + s);
        break;
    case 3:
        canvas.Polygon({{x, y - s}, {x + s, y}, {x, y + s}, {x - s, y}, {x, y - s}});
        canvas.MoveTo(x, y);
        break;
    case 4:
        // With s = 6 the tip is 6 above the point and the base 4 below it. The first corner is
        // repeated to close the outline.
        canvas.Polygon(
            {{x, y - s}, {x - s, y + (2 * s) / 3}, {x + s, y + (2 * s) / 3}, {x, y - s}});
        canvas.MoveTo(x, y);
        break;
    default:
        break;
    }
}

// Leaves the pen at the second point, which matters to a caller that goes on with LineTo.
void TPlotter::DrawLine(Canvas& canvas, int x1, int y1, int x2, int y2) {
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
}
