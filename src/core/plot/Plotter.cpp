#include "Plotter.h"

#include "AxisScale.h"
#include "capture/Conversions.h"
#include "capture/MethodRecord.h"
#include "stats/ChartSettings.h"
#include "stats/LotSelection.h"
#include "stats/SignalLines.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QString kFace = QStringLiteral("Arial");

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

} // namespace

ChartParameters ChartParameters::ControlChart() {
    return {30,
            20,
            50,
            {{"LSC = ", &TControlLimits::UpperLimit, 6, 8},
             {"LC = ", &TControlLimits::Mean, 6, 9},
             {"LIC = ", &TControlLimits::LowerLimit, 6, 10},
             {"S = ", &TControlLimits::StdDev, 6, 11},
             {"CV = ", &TControlLimits::CoefVar, 3, 12}},
            false,
            true};
}

ChartParameters ChartParameters::MovingRangeChart() {
    return {40,
            30,
            0,
            {{"LSC = ", &TControlLimits::RangeUpperLimit, 6, 9},
             {"LC = ", &TControlLimits::AverageRange, 6, 10},
             {"S = ", &TControlLimits::StdDev, 6, 11}},
            true,
            false};
}

QString AxisScaleFailure(char axis) {
    return QStringLiteral("No es posible escalar el eje %1 con esos límites.")
        .arg(QLatin1Char(axis));
}

void TPlotter::ClearPlot() {
    Histogram = false;
    LogX = false;
    LogY = false;
    GridLevel = 0;
    RangesKnown = false;
    Data = TDataType();
    XMin = 1e30;
    XMax = -1e30;
    YMin = 1e30;
    YMax = -1e30;
}

void TPlotter::AddPoint(int curve, double x, double y, double dx, double dy) {
    if (curve < 1 || curve > kCurveCount) {
        ShowPlotError(QStringLiteral("Curva fuera de intervalo."));
        return;
    }
    TCurve& target = Data[curve];
    if (target.Count >= kCurveCapacity) {
        ShowPlotError(QStringLiteral("Limite de datos excedido"));
        return;
    }
    ++target.Count;
    target.Point(target.Count) = {x, y, dx, dy};
}

void TPlotter::SetSymbol(int curve, std::uint8_t code) {
    if (curve >= 1 && curve <= kCurveCount)
        Data[curve].Symbol = code;
}

void TPlotter::SetLineStyle(int curve, std::uint8_t code) {
    if (curve >= 1 && curve <= kCurveCount)
        Data[curve].LineStyle = code;
}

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

void TPlotter::ShowPlotError(const QString& text) {
    lastError_ = text;
    ++errorCount_;
}

void TPlotter::RestoreReference() {
    if (!RangesKnown)
        FindRanges();
    Data = SavedData;
    XMin = SavedXMin;
    YMin = SavedYMin;
    XMax = SavedXMax;
    YMax = SavedYMax;
}

void TPlotter::Draw(Canvas& canvas, const CanvasRect& rect, const MethodRecord& record,
                    bool background) {
    RestoreReference();
    const bool specLines = SpecLines && parameters_.ShowsSpecification;
    if (specLines) {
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
    if (DrawFrame(canvas, rect, record)) {
        DrawCurves(canvas, rect);
        if (specLines)
            DrawSpecLines(canvas);
        if (MarkRules)
            DrawSignals(canvas, rect, record);
        DrawSelection(canvas, rect, record);
    }
}

void TPlotter::DrawSelection(Canvas& canvas, const CanvasRect& rect, const MethodRecord& record) {
    const int count = CheckedLotCount(LotCount(record));
    const LotAnnotations annotations = record.annotations().Within(count);
    const LotSelection selection = SelectionOf(annotations);
    if (!annotations.unreadable && SelectsAllLots(selection, count))
        return;
    const PlotMapping mapping = Mapping();
    // On the moving-range chart, point k is the range between lots k and k + 1.
    const bool ranges = parameters_.MarksRanges;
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
        if (p.X < 1 || p.X > kCurveCapacity || p.X != std::floor(p.X) ||
            !left(static_cast<int>(p.X)))
            continue;
        const int x = mapping.toX(p.X);
        const int y = mapping.toY(p.Y);
        canvas.Ellipse(x - s, y - s, x + s + 1, y + s + 1);
    }
    // The baseline's ends, halfway between its last point and the first one beyond it.
    const int last = selection.last == 0 ? count : selection.last;
    std::vector<double> ends;
    if (selection.first > 1)
        ends.push_back(selection.first - 0.5);
    if (last < count)
        ends.push_back(ranges ? last - 0.5 : last + 0.5);
    canvas.SetPenStyle(PenStyle::Dot);
    for (const double end : ends) {
        if (end <= XMin || end >= XMax)
            continue;
        const int x = mapping.toX(end);
        canvas.MoveTo(x, PlotTop);
        canvas.LineTo(x, PlotTop + PlotHeight);
    }
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.SetFont(kFace, FontHeight);
    const QString text =
        annotations.unreadable ? UnreadableExtrasLine() : SelectionSummary(selection, count);
    const int position =
        (parameters_.Statistics.empty() ? 1 : parameters_.Statistics.back().position + 1) + 1;
    canvas.TextOut(PlotLeft + (PlotWidth - canvas.TextWidth(text)) / 9,
                   rect.top + position * canvas.TextHeight(text), text);
}

void TPlotter::DrawSpecLines(Canvas& canvas) {
    constexpr Rgb kSpecColor = 0xC00000;
    const PlotMapping mapping = Mapping();
    canvas.SetFont(kFace, FontHeight);
    canvas.SetPenColor(kSpecColor);
    canvas.SetFontColor(kSpecColor);
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.SetPenStyle(PenStyle::Dash);
    const std::pair<std::optional<double>, QString> lines[] = {
        {SpecLines->lower, QStringLiteral("LIE")}, {SpecLines->upper, QStringLiteral("LSE")}};
    for (const auto& [limit, label] : lines) {
        if (!limit)
            continue;
        const int y = mapping.toY(*limit);
        DrawLine(canvas, PlotLeft, y, PlotLeft + PlotWidth, y);
        canvas.TextOut(PlotLeft + PlotWidth + 3, y - canvas.TextHeight(label) / 2, label);
    }
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenColor(kBlack);
    canvas.SetFontColor(kBlack);
}

void TPlotter::SetupGeometry(Canvas& canvas, const CanvasRect& rect) {
    const int height = rect.bottom - rect.top;
    FontHeight = height / 55;
    TitleFontHeight = height / 40;
    TitleBand = 2 * FontHeight;
    SymbolSize = FontHeight / 4;
    canvas.SetFont(kFace, FontHeight);
    canvas.SetFontColor(kBlack);
    PlotLeft = rect.left + canvas.TextWidth(QStringLiteral(" ###.##"));
    PlotTop = rect.top + 4;
    PlotHeight = height - 2 * FontHeight - parameters_.BottomReserve;
    PlotWidth = rect.right - rect.left - canvas.TextWidth(QStringLiteral("#######")) - 50;
    if (!Title.isEmpty()) {
        PlotTop += TitleBand + parameters_.TitleGap;
        PlotHeight -= TitleBand;
    }
    if (!XLabel.isEmpty())
        PlotHeight -= FontHeight;
    if (!YLabel.isEmpty()) {
        PlotLeft += 2 * FontHeight;
        PlotWidth -= canvas.TextWidth(QStringLiteral("###.##"));
    }
}

bool TPlotter::DrawFrame(Canvas& canvas, const CanvasRect& rect, const MethodRecord& record) {
    CalcRecordLimits(record, Limits, Ranges);
    canvas.SetPenColor(kBlack);
    canvas.SetPenStyle(PenStyle::Solid);

    const auto centred = [&](const QString& text, int y) {
        canvas.TextOut(PlotLeft + (PlotWidth - canvas.TextWidth(text)) / 2, y, text);
    };
    // A caption wider than the frame is cut to it, so that it never runs over the plot.
    const auto elided = [&](const QString& text) {
        if (canvas.TextWidth(text) <= PlotWidth)
            return text;
        const QString dots = QStringLiteral("...");
        qsizetype low = 0;
        qsizetype high = text.size();
        while (low < high) {
            const qsizetype middle = (low + high + 1) / 2;
            if (canvas.TextWidth(text.left(middle) + dots) <= PlotWidth)
                low = middle;
            else
                high = middle - 1;
        }
        if (low > 0 && text.at(low - 1).isHighSurrogate())
            --low;
        return text.left(low) + dots;
    };
    const auto rightAligned = [&](const QString& text, int y) {
        canvas.TextOut(PlotLeft + PlotWidth - canvas.TextWidth(text), y, text);
    };

    canvas.SetFont(kFace, TitleFontHeight);
    const QString demo = QStringLiteral("DEMO");
    centred(demo, rect.top + 1);
    const QString quality = QStringLiteral("Control de Calidad");
    centred(quality, rect.top + canvas.TextHeight(quality));
    const QString heading =
        QStringLiteral("Evaluación Histórica de Métodos Analíticos por Cartas de Control");
    centred(heading, rect.top + 2 * canvas.TextHeight(heading));
    if (!Title.isEmpty())
        centred(elided(Title), rect.top + 3 * canvas.TextHeight(Title));

    canvas.SetFont(kFace, FontHeight);
    const std::pair<QString, int> footer[] = {
        {QStringLiteral("Nombre del Método = ") + record.methodName(), 16},
        {QStringLiteral("Nombre del Analista = ") + record.analyst(), 14},
        {QStringLiteral("Fecha = ") + record.date(), 12},
        {QStringLiteral("Realizó = _____________________"), 10},
        {QStringLiteral("Revisó = _____________________"), 8},
    };
    for (const auto& [text, k] : footer)
        rightAligned(text, rect.bottom - k * canvas.TextHeight(text));

    canvas.SetFont(kFace, TitleFontHeight);
    if (!XLabel.isEmpty())
        centred(elided(XLabel), rect.bottom - canvas.TextHeight(XLabel));
    if (!YLabel.isEmpty()) {
        const int t = canvas.TextHeight(QStringLiteral("j"));
        const int n = static_cast<int>(YLabel.size());
        for (int i = 1; i <= n; ++i) {
            const QString character = YLabel.mid(i - 1, 1);
            canvas.TextOut(rect.left + (PlotLeft - rect.left - canvas.TextWidth(character)) / 3,
                           PlotTop + (rect.bottom - rect.top - t * n) / 2 + (i - 1) * t, character);
        }
    }

    canvas.SetFont(kFace, FontHeight);
    for (const StatisticsLine& line : parameters_.Statistics) {
        const QString text =
            QLatin1String(line.label) + FormatGeneral(Limits.*line.field, line.precision);
        canvas.TextOut(PlotLeft + (PlotWidth - canvas.TextWidth(text)) / 9,
                       rect.top + line.position * canvas.TextHeight(text), text);
    }

    const int bottom = PlotTop + PlotHeight;
    DrawLine(canvas, PlotLeft, bottom, PlotLeft + PlotWidth, bottom);
    DrawLine(canvas, PlotLeft, PlotTop, PlotLeft, bottom);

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

    for (double v : TickValues(XMin, XMax, *stepX)) {
        const int px = mapping.toX(v);
        DrawLine(canvas, px, bottom, px, bottom + 5);
        canvas.SetPenStyle(gridStyle);
        DrawLine(canvas, px, PlotTop, px, bottom);
        canvas.SetPenStyle(PenStyle::Solid);
        const QString label = FormatTick(v);
        canvas.TextOut(px - canvas.TextWidth(label) / 2, bottom + canvas.TextHeight(label) / 2,
                       label);
    }
    for (double v : TickValues(YMin, YMax, *stepY)) {
        const int py = mapping.toY(v);
        DrawLine(canvas, PlotLeft - 5, py, PlotLeft, py);
        canvas.SetPenStyle(gridStyle);
        DrawLine(canvas, PlotLeft, py, PlotLeft + PlotWidth, py);
        canvas.SetPenStyle(PenStyle::Solid);
        const QString label = FormatTick(v);
        canvas.TextOut(PlotLeft - 10 - canvas.TextWidth(label), py - canvas.TextHeight(label) / 2,
                       label);
    }
    return true;
}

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
            canvas.LineTo(x, y);
            canvas.SetPenStyle(PenStyle::Solid);
            DrawSymbol(canvas, x, y, c.Symbol, ex, ey);
            canvas.SetPenColor(kBlack);
        }
    }
}

PlotMapping TPlotter::Mapping() const {
    return {PlotLeft, PlotTop, PlotWidth, PlotHeight, {XMin, XMax}, {YMin, YMax}};
}

void TPlotter::DrawSignals(Canvas& canvas, const CanvasRect& rect, const MethodRecord& record) {
    constexpr Rgb kRed = 0xFF0000;
    // The flagged points in ascending order, each with the numbers of the rules it breaks.
    std::vector<std::pair<int, QString>> flagged;
    QString count;
    QString rules;
    if (parameters_.MarksRanges) {
        const std::vector<int> found = FindRangeSignals(Ranges, CheckedLotCount(record), Limits);
        for (const int k : found)
            flagged.emplace_back(k, QString::number(static_cast<int>(SignalRule::BeyondLimits)));
        count = RangeSignalCountText(found.size());
        rules = RulesSummary({SignalRule::BeyondLimits});
    } else {
        const std::vector<Signal> found = FindSignals(record, Limits, *MarkRules);
        for (const Signal& s : found) {
            const QString number = QString::number(static_cast<int>(s.rule));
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
        const auto mark = std::lower_bound(
            flagged.begin(), flagged.end(), static_cast<int>(p.X),
            [](const std::pair<int, QString>& f, int lot) { return f.first < lot; });
        if (mark == flagged.end() || mark->first != static_cast<int>(p.X))
            continue;
        const int x = mapping.toX(p.X);
        const int y = mapping.toY(p.Y);
        canvas.Ellipse(x - s, y - s, x + s + 1, y + s + 1);
        labels.emplace_back(CanvasPoint{x + s + 1, y - s - FontHeight}, mark->second);
    }
    canvas.SetPenColor(kBlack);

    canvas.SetFont(kFace, FontHeight);
    canvas.SetBrushStyle(BrushStyle::Clear);
    // The rules beside each mark, above and to the right of it, as comparable charts label a
    // flagged point.
    canvas.SetFontColor(kRed);
    for (const auto& [at, text] : labels)
        canvas.TextOut(at.x, at.y, text);
    canvas.SetFontColor(kBlack);
    const QString text = count + QStringLiteral(" (") + rules + QLatin1Char(')');
    const int position =
        parameters_.Statistics.empty() ? 1 : parameters_.Statistics.back().position + 1;
    canvas.TextOut(PlotLeft + (PlotWidth - canvas.TextWidth(text)) / 9,
                   rect.top + position * canvas.TextHeight(text), text);
}

void TPlotter::DrawSymbol(Canvas& canvas, int x, int y, int code, int ex, int ey) const {
    canvas.SetBrushColor(kBlack);
    const int s = SymbolSize;
    const bool filled = code >= 6 && code <= 9;
    const int shape = filled ? code - 5 : code;
    if (code == 0) {
        canvas.SetPixel(x, y, kBlack);
        return;
    }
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
        canvas.Polygon(
            {{x, y - s}, {x - s, y + (2 * s) / 3}, {x + s, y + (2 * s) / 3}, {x, y - s}});
        canvas.MoveTo(x, y);
        break;
    default:
        break;
    }
}

void TPlotter::DrawLine(Canvas& canvas, int x1, int y1, int x2, int y2) {
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
}
