#include "platform/RegionalSettings.h"
#include "plot/CapabilityChart.h"
#include "plot/ChartPrinting.h"
#include "stats/CapabilityLines.h"
#include "stats/NormalModel.h"
#include "support/FakeRecord.h"
#include "support/LayoutFaults.h"
#include "support/RecordingCanvas.h"
#include "support/RecordingPrintDevice.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>

namespace {

// Ten lots from 97.9 to 101.2, so limits of 97 and 103 lie outside all the data. The values are
// texts with a decimal point, the mark that init() sets.
FakeRecord Method() {
    FakeRecord record(QStringList{"98.5", "101.2", "99.8", "100.4", "97.9", "100.9", "99.1",
                                  "100.2", "99.6", "100.7"});
    record.name = QStringLiteral("Valoración por HPLC");
    record.analystName = QStringLiteral("Q. Pérez");
    record.dateText = QStringLiteral("14/12/2026");
    return record;
}

const CanvasRect kScreen{0, 0, 900, 560};

// Forty lots, one in eight far above the others: a normality test rejects them.
FakeRecord NotNormal() {
    // Lots 8, 16, 24, 32 and 40 get 101.7, 101.9, 102.1, 102.3 and 102.5; the rest get 99.0, 99.1
    // or 99.2 by their remainder on division by three. The gap between the two groups is what
    // spoils the fit to a normal curve.
    QStringList values;
    for (int lot = 1; lot <= 40; ++lot)
        values.append(QString::number(lot % 8 == 0 ? 101.5 + lot / 40.0 : 99 + lot % 3 / 10.0));
    return FakeRecord(values);
}

// The last argument has to reach the drawing word for word: layoutParts looks for it among the
// headings.
CapabilityData Report(const MethodRecord& record, const SpecLimits& spec) {
    return MethodCapabilityData(record, spec, CapabilityLots::All, QStringLiteral("Volumen (mL)"));
}

// The lines drawn in thick dashes from the plot's top down to its bottom, by their x, with the
// thickness of their dashes: the limits and the target.
std::map<int, int> DashedVerticals(const RecordingCanvas& canvas, const CanvasRect& plot) {
    // The extremes start inverted, top at the largest int and bottom at the smallest, so the first
    // dash sets both through min and max.
    struct Span {
        int top = std::numeric_limits<int>::max();
        int bottom = std::numeric_limits<int>::min();
        int dashes = 0;
        int width = 0;
    };
    std::map<int, Span> spans;
    for (const RecordingCanvas::Shape& shape : canvas.shapes) {
        const int width = shape.box.right - shape.box.left;
        // A dash is taken for a filled polygon at most 8 units wide and of some height. Wider
        // pieces, such as flat stretches of a curve, would otherwise add spans of their own.
        if (shape.kind != QLatin1String("polygon") || !shape.filled || width > 8 ||
            shape.box.bottom <= shape.box.top)
            continue;
        // Dashes belong to one line when their centres agree as whole numbers: boxes 100 to 102
        // and 100 to 103 both give 101.
        Span& span = spans[(shape.box.left + shape.box.right) / 2];
        span.top = std::min(span.top, shape.box.top);
        span.bottom = std::max(span.bottom, shape.box.bottom);
        span.width = std::max(span.width, width);
        ++span.dashes;
    }
    std::map<int, int> lines;
    // The pattern may end in a gap, so the last dash can stop short of the bottom by a tenth of
    // the height: in a plot 200 high, by 20 units.
    const int reach = (plot.bottom - plot.top) / 10;
    for (const auto& [x, span] : spans) {
        // Three dashes that together run from top to bottom make a line. A steep piece of a curve
        // can share an x with others, but it has to reach both ends of the plot to be counted.
        if (span.dashes >= 3 && span.top <= plot.top + 1 && span.bottom >= plot.bottom - reach)
            lines[x] = span.width;
    }
    return lines;
}

// Compares the whole text, so a shortened or broken line is not found. The pointer leads into the
// canvas's own list and is good only while that canvas lives and records nothing more.
const RecordingCanvas::Text* FindText(const RecordingCanvas& canvas, const QString& text) {
    for (const RecordingCanvas::Text& t : canvas.texts) {
        if (t.text == text)
            return &t;
    }
    return nullptr;
}

// The right and bottom edges get one unit of slack, the left and top none: in an outer box ending
// at 100, an inner one may end at 101.
bool Inside(const CanvasRect& inner, const CanvasRect& outer) {
    return inner.left >= outer.left && inner.right <= outer.right + 1 && inner.top >= outer.top &&
           inner.bottom <= outer.bottom + 1;
}

// Boxes that share an edge count as apart: one ending at x = 10 and one starting at x = 10 do not
// overlap.
bool Apart(const CanvasRect& a, const CanvasRect& b) {
    return a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
}

} // namespace

class TestCapabilityChart final : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row. Without it the
    // comma that valueTicksNearAMillion sets would stay on for the tests that follow.
    void init() { SetDecimalSeparator(QLatin1Char('.')); }

    void histogram_data() {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("width");
        QTest::addColumn<QList<int>>("counts");
        // The range 10 − 1 over five bins gives 1.8, with edges at 2.8, 4.6, 6.4 and 8.2. The
        // value 10 lies on the closing edge and has to be counted in the last bin, not in a sixth.
        QTest::newRow("ten values, five bins, the largest in the last")
            << QList<double>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << 1.0 << 1.8
            << QList<int>{2, 2, 2, 2, 2};
        // Even four values get five bins: (20 − 10) / 5 = 2. The three empty ones in the middle
        // stay in the list as zeros.
        QTest::newRow("a bin left empty")
            << QList<double>{10, 10, 10, 20} << 10.0 << 2.0 << QList<int>{3, 0, 0, 0, 1};
        // With no range a division into bins would have no width to work with, so the expected
        // result is a single bin of width 0 that holds all three values.
        QTest::newRow("one value repeated: one bin of no width at the value")
            << QList<double>{100, 100, 100} << 100.0 << 0.0 << QList<int>{3};
        QList<double> hundred;
        for (int i = 0; i < 100; ++i)
            hundred.append(i);
        // The width is 99 / 10 = 9.9, so the edges fall between whole numbers: 0 to 9 lie below
        // 9.9, 10 to 19 below 19.8, and so on up to 90 to 99.
        QTest::newRow("100 values, 10 bins")
            << hundred << 0.0 << 9.9 << QList<int>{10, 10, 10, 10, 10, 10, 10, 10, 10, 10};
        QList<double> many;
        for (int i = 0; i < 150; ++i)
            many.append(i % 13);
        // 150 values of i % 13 run from 0 to 12: 0 to 6 come twelve times, 7 to 12 eleven times.
        // Twelve bins of width 1 leave 11 and 12 together in the last one, hence its 22.
        QTest::newRow("at most 12 bins")
            << many << 0.0 << 1.0 << QList<int>{12, 12, 12, 12, 12, 12, 12, 11, 11, 11, 11, 22};
    }
    void histogram() {
        QFETCH(QList<double>, values);
        QFETCH(double, start);
        QFETCH(double, width);
        QFETCH(QList<int>, counts);
        const HistogramBins bins = MakeHistogram({values.begin(), values.end()});
        // QCOMPARE allows doubles a small relative difference, which 1.8 and 9.9 need. Against an
        // expected 0 that allowance vanishes and the result must be exactly 0.
        QCOMPARE(bins.start, start);
        QCOMPARE(bins.width, width);
        QCOMPARE(QList<int>(bins.counts.begin(), bins.counts.end()), counts);
    }

    // Blom positions, (i − 3/8) / (n + 1/4), against the standard normal quantiles; the values in
    // ascending order. Quantiles from an independent implementation.
    void probabilityPoints() {
        // The input is out of order on purpose: the points must come back sorted by value, each
        // with the quantile of its rank. For the first of five, (1 − 0.375) / 5.25 = 0.119, whose
        // quantile is about −1.18.
        const std::vector<ProbabilityPoint> points =
            NormalProbabilityPoints({101.0, 99.0, 100.0, 98.5, 102.0});
        const double z[] = {-1.1797611176118603, -0.497200570681554, 0.0, 0.497200570681554,
                            1.1797611176118603};
        const double v[] = {98.5, 99.0, 100.0, 101.0, 102.0};
        QCOMPARE(points.size(), std::size_t{5});
        for (std::size_t i = 0; i < 5; ++i) {
            QCOMPARE(points[i].value, v[i]);
            // An absolute tolerance, because the middle quantile is 0 and a relative comparison
            // would demand an exact zero there.
            QVERIFY(std::fabs(points[i].quantile - z[i]) <= 1e-12);
        }
    }

    // The parts of the report stand apart: the title block above the plots, the plots in the
    // left column one above the other, the tables at the right, the method block at the foot.
    void layoutParts() {
        const FakeRecord record = Method();
        const CapabilityData data = Report(record, {97.0, 103.0, 100.0});
        RecordingCanvas canvas;
        DrawCapabilityReport(canvas, kScreen, record, data, true);
        // The layout is taken on a second canvas, so that nothing measuring records can mix with
        // the drawing under test.
        RecordingCanvas measure;
        const CapabilityLayout layout = CapabilityReportLayout(measure, kScreen, data);
        QVERIFY(Apart(layout.histogram, layout.probability));
        QVERIFY(layout.histogram.bottom < layout.probability.top);
        QVERIFY(layout.histogram.right < layout.tables.left);
        // The tables may end right at the foot block, while the probability plot has to leave a
        // gap above it.
        QVERIFY(layout.tables.bottom <= layout.footerTop);
        QVERIFY(layout.probability.bottom < layout.footerTop);
        for (const char* heading :
             {"Capacidad del método", "Datos del proceso", "Capacidad potencial (dentro)",
              "Capacidad global", "Desempeño", "Gráfica de probabilidad normal", "Volumen (mL)",
              "Normal (S dentro)", "Normal (S general)"})
            QVERIFY2(FindText(canvas, QString::fromUtf8(heading)), heading);
        QVERIFY(FindText(canvas, QStringLiteral("Capacidad del método"))->box.bottom <=
                layout.histogram.top);
        QVERIFY(FindText(canvas, data.lotsLine)->box.bottom <= layout.histogram.top);
        // Without signatures the line is drawn with its blank rule, and this exact text is what
        // places the foot block.
        QVERIFY(FindText(canvas, QStringLiteral("Realizó = _____________________"))->box.top >=
                layout.footerTop);
        const QStringList faults = LayoutFaults(canvas, kScreen);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // The bars stand in the plot area under its top; the limit and target labels above the plot
    // beside their lines, never inside it; the curves are thick, the overall one in dashes.
    void histogramGeometry() {
        const FakeRecord record = Method();
        const CapabilityData data = Report(record, {97.0, 103.0, 100.0});
        RecordingCanvas canvas;
        DrawCapabilityReport(canvas, kScreen, record, data, true);
        RecordingCanvas measure;
        const CapabilityLayout layout = CapabilityReportLayout(measure, kScreen, data);
        const CanvasRect plot = layout.histogram;
        int bars = 0;
        for (const RecordingCanvas::Shape& shape : canvas.shapes) {
            // A filled rectangle as wide as the screen is the background and is passed over. The
            // others are taken for bars, so a filled box drawn elsewhere in the report would fail
            // the test.
            if (shape.kind != QLatin1String("rect") || !shape.filled ||
                shape.box.right - shape.box.left >= kScreen.right)
                continue;
            ++bars;
            QVERIFY(shape.box.top > plot.top);
            QVERIFY(Inside(shape.box, plot));
        }
        QVERIFY(bars >= 3);
        for (const char* label : {"LIE", "Objetivo", "LSE"}) {
            const RecordingCanvas::Text* text = FindText(canvas, QLatin1String(label));
            QVERIFY2(text, label);
            QVERIFY2(text->box.bottom <= plot.top, label);
            // The label's line runs through it or within a label's width of it, in dashes at
            // least as heavy as the curves (2 units here), never a hairline.
            bool near = false;
            for (const auto& [x, width] : DashedVerticals(canvas, plot)) {
                // A label 30 wide from x = 100 to 130 accepts a line from 70 to 160. This lets a
                // label be moved aside for its neighbours and still belong to its line.
                const bool here = x >= text->box.left - (text->box.right - text->box.left) &&
                                  x <= text->box.right + (text->box.right - text->box.left);
                near = near || (here && width >= 2);
            }
            QVERIFY2(near, label);
        }
        // Two limits and a target make three. A fourth would mean that some other part of the
        // drawing is dashed down the whole height.
        QCOMPARE(DashedVerticals(canvas, plot).size(), std::size_t{3});
        // Curves as filled pieces at least two units thick, inside the plot.
        int pieces = 0;
        for (const RecordingCanvas::Shape& shape : canvas.shapes) {
            if (shape.kind != QLatin1String("polygon") || !Inside(shape.box, plot))
                continue;
            ++pieces;
            // The longer side of the box is measured: a piece 2 units thick has one of at least 2
            // whichever way the curve runs there.
            QVERIFY(std::max(shape.box.right - shape.box.left, shape.box.bottom - shape.box.top) >=
                    2);
        }
        // 60 pieces of the solid curve, and the dashes of the other.
        QVERIFY2(pieces > 60 + 5, qPrintable(QString::number(pieces)));
    }

    // Twelve equal values under an upper limit: one narrow bar at the value, left of the limit.
    void equalValues() {
        const FakeRecord record(QStringList(12, QStringLiteral("0.05")));
        // Neither a lower limit nor a target is set, so a single dashed line is expected below.
        const CapabilityData data = Report(record, {std::nullopt, 0.1});
        RecordingCanvas canvas;
        DrawCapabilityReport(canvas, kScreen, record, data, true);
        RecordingCanvas measure;
        const CapabilityLayout layout = CapabilityReportLayout(measure, kScreen, data);
        std::vector<CanvasRect> bars;
        for (const RecordingCanvas::Shape& shape : canvas.shapes) {
            // The histogram puts these values in one bin of width 0, as its test shows, and the
            // report still has to give that bin a bar to be seen.
            if (shape.kind == QLatin1String("rect") && shape.filled &&
                Inside(shape.box, layout.histogram))
                bars.push_back(shape.box);
        }
        QCOMPARE(bars.size(), std::size_t{1});
        const int width = bars.front().right - bars.front().left;
        // The bar must not fill the plot: in one 400 units wide it has to stay under 20.
        QVERIFY(width < (layout.histogram.right - layout.histogram.left) / 20);
        const std::map<int, int> lines = DashedVerticals(canvas, layout.histogram);
        QCOMPARE(lines.size(), std::size_t{1});
        QVERIFY(lines.begin()->first > bars.front().right);
        const QStringList faults = LayoutFaults(canvas, kScreen);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // A narrow report shrinks its font rather than cut the line under the probability plot or
    // the legend, which a rejected normality test makes longest.
    void plotLinesWhole_data() {
        QTest::addColumn<int>("width");
        for (const int width : {420, 560, 700, 1000})
            QTest::addRow("%d wide", width) << width;
    }
    void plotLinesWhole() {
        QFETCH(int, width);
        const FakeRecord record = NotNormal();
        const CapabilityData data = Report(record, {98.0, 102.0, 100.0});
        // Guards the sample: if the normality test no longer rejected these lots, the legend would
        // not be at its longest and the rest would prove little.
        QVERIFY(*data.figures.adPValue < 0.05);
        const CanvasRect rect{0, 0, width, 584};
        RecordingCanvas canvas;
        DrawCapabilityReport(canvas, rect, record, data, true);
        RecordingCanvas measure;
        const CapabilityLayout layout = CapabilityReportLayout(measure, rect, data);
        const Capability& c = data.figures;
        // The first text is put together with FigureText and PValueClause, so it follows their
        // rounding. The search is for the whole text, so a line cut to fit the narrow report is
        // not found.
        for (const QString& line :
             {QStringLiteral("Línea: normal con la media y S general; A² = ") +
                  FigureText(c.adStatistic) + QStringLiteral(", ") + PValueClause(*c.adPValue),
              QStringLiteral("Normal (S dentro)"), QStringLiteral("Normal (S general)")}) {
            const RecordingCanvas::Text* text = FindText(canvas, line);
            QVERIFY2(text, qPrintable(line));
            // The texts must keep to the left column, from the histogram's left edge to where the
            // tables begin.
            QVERIFY2(text->box.left >= layout.histogram.left &&
                         text->box.right <= layout.tables.left,
                     qPrintable(line));
        }
        const QStringList faults = LayoutFaults(canvas, rect);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // The width a window gives the report: the narrowest that keeps the font it has at its
    // widest.
    void drawingWidth() {
        const FakeRecord record = NotNormal();
        const CapabilityData data = Report(record, {98.0, 102.0, 100.0});
        RecordingCanvas canvas;
        const auto font = [&](int width) {
            return CapabilityReportLayout(canvas, {0, 0, width, 584}, data).fontHeight;
        };
        const int width = CapabilityReportWidth(canvas, 584, data, 360, 1300);
        // An answer at either bound could come from clamping alone, so the width has to lie
        // strictly between them.
        QVERIFY2(width > 360 && width < 1300, qPrintable(QString::number(width)));
        QCOMPARE(font(width), font(1300));
        // One unit narrower must already cost font height; together with the line before, this
        // pins the narrowest width and not just a sufficient one.
        QVERIFY(font(width - 1) < font(1300));
        // When the font is already at its largest at the lower bound, that bound is the answer.
        QCOMPARE(CapabilityReportWidth(canvas, 584, data, 1200, 1300), 1200);
    }

    // Near 1E6 with limits a unit apart, the values' tick labels of both plots read as the
    // values at their ticks, in the session's decimal mark: each under its tick, each different,
    // along one scale.
    void valueTicksNearAMillion_data() {
        QTest::addColumn<QChar>("mark");
        QTest::newRow("comma") << QChar(',');
        QTest::newRow("point") << QChar('.');
    }
    void valueTicksNearAMillion() {
        QFETCH(QChar, mark);
        // Set before the record is read, since the values below are written with the same mark.
        SetDecimalSeparator(mark);
        QStringList values;
        for (const char* v : {"999999.9", "1000000.1", "1000000.0", "999999.8", "1000000.2",
                              "1000000.05", "999999.95", "1000000.15", "999999.85", "1000000.3"})
            values.append(QString::fromLatin1(v).replace('.', mark));
        const FakeRecord record(values);
        // The data span 0.5 around a million. With six significant digits the tick labels would
        // round to the same 1E6, so they need more digits than smaller values do.
        const CapabilityData data = Report(record, {999999.5, 1000000.5});
        RecordingCanvas canvas;
        DrawCapabilityReport(canvas, kScreen, record, data, true);
        RecordingCanvas measure;
        const CapabilityLayout layout = CapabilityReportLayout(measure, kScreen, data);
        const int f = layout.fontHeight;
        for (const CanvasRect& plot : {layout.histogram, layout.probability}) {
            std::vector<int> ticks;
            for (const RecordingCanvas::Line& line : canvas.lines) {
                // A tick is an upright line that starts on the plot's bottom edge and runs down a
                // quarter of the font height: 3 units for a font of 12.
                if (line.from.x == line.to.x && line.from.y == plot.bottom &&
                    line.to.y == plot.bottom + f / 4)
                    ticks.push_back(line.from.x);
            }
            std::vector<std::pair<int, double>> labels; // centre, value
            QStringList texts;
            for (const RecordingCanvas::Text& text : canvas.texts) {
                // The labels are known by their top edge, half a font height and one unit below
                // the plot. Texts of the tables can stand at that height too and are left out by
                // their x.
                if (text.box.top != plot.bottom + f / 2 + 1 || text.box.left >= layout.tables.left)
                    continue;
                QString plain = text.text;
                QVERIFY2(!plain.contains(mark == ',' ? '.' : ',') && !plain.contains('E'),
                         qPrintable(plain));
                bool ok = false;
                const double v = plain.replace(mark, '.').toDouble(&ok);
                QVERIFY2(ok, qPrintable(text.text));
                const int centre = (text.box.left + text.box.right) / 2;
                // One unit of slack covers the halving of the label's width in whole numbers.
                QVERIFY2(std::any_of(ticks.begin(), ticks.end(),
                                     [&](int x) { return std::abs(x - centre) <= 1; }),
                         qPrintable(text.text));
                labels.emplace_back(centre, v);
                texts.append(text.text);
            }
            // The first and last labels fix the scale, so at least one more is needed between them
            // to test it.
            QVERIFY2(labels.size() >= 3, qPrintable(texts.join(' ')));
            // Labels rounded to the same text would shrink the list here and fail the comparison
            // of sizes.
            texts.removeDuplicates();
            QCOMPARE(texts.size(), qsizetype(labels.size()));
            const auto [x0, v0] = labels.front();
            const auto [x1, v1] = labels.back();
            // Each label must lie on the straight scale through the first and last. With 999999.6
            // at x = 100 and 1000000.4 at 300, the label 1000000.0 belongs at 200, give or take 2.
            for (const auto& [x, v] : labels)
                QVERIFY2(std::abs(x0 + (v - v0) / (v1 - v0) * (x1 - x0) - x) <= 2,
                         qPrintable(texts.join(' ')));
        }
    }

    // Limits out of order, or too large for a chart to span (a method's file may hold any
    // number): the report, on the screen and on paper, says why, and draws no figures.
    void specificationRefused_data() {
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("upper");
        QTest::addColumn<QString>("why");
        QTest::newRow("out of order") << 103.0 << 97.0 << "debe ser menor";
        // The distance between these limits, 2e308, is beyond the largest double and would become
        // infinity in any scale computed from it.
        QTest::newRow("±1e308") << -1e308 << 1e308 << "van de -1E15 a 1E15";
        QTest::newRow("the largest double")
            << 97.0 << 1.7976931348623157e308 << "van de -1E15 a 1E15";
    }
    void specificationRefused() {
        QFETCH(double, lower);
        QFETCH(double, upper);
        QFETCH(QString, why);
        const FakeRecord record = Method();
        const CapabilityData data = Report(record, {lower, upper});
        RecordingCanvas canvas;
        DrawCapabilityReport(canvas, kScreen, record, data, true);
        // The reason is looked for just in the texts that hold the refusal, so both have to stand
        // in the same line of the drawing.
        const QStringList said = canvas.Calls(QStringLiteral("text "))
                                     .filter(QStringLiteral("No se calcula la capacidad"));
        QVERIFY(!said.isEmpty());
        QVERIFY2(said.join(' ').contains(why), qPrintable(said.join(' ')));
        // The heading of the process table stands for the figures: where it is missing, the report
        // stopped at its message.
        QVERIFY(FindText(canvas, QStringLiteral("Datos del proceso")) == nullptr);
        QVERIFY(LayoutFaults(canvas, kScreen).isEmpty());
        RecordingPrintDevice device;
        PrintCapabilityReport(device, record, data);
        QCOMPARE(device.pages.size(), 1);
    }

    // A signed page carries the signatures on its "Realizó" and "Revisó" lines, ending where the
    // blank lines end, inside the page and over nothing.
    void signedOnPaper() {
        const FakeRecord record = Method();
        const CapabilityData data = Report(record, {97.0, 103.0});
        // Printed without signatures, to learn where the blank rules stand on the same page.
        RecordingPrintDevice blank;
        PrintCapabilityReport(blank, record, data);
        RecordingPrintDevice device;
        JobLabels labels;
        labels.performed = QStringLiteral("Químico Q. Pérez, 2026-12-14 10:02 (Realizó)");
        labels.reviewed = QStringLiteral("Jefa J. López, 2026-12-14 12:30 (Revisó)");
        device.SetLabels(labels);
        PrintCapabilityReport(device, record, data);
        const RecordingCanvas& page = device.pages.constFirst();
        for (const QString& line : {QStringLiteral("Realizó = ") + labels.performed,
                                    QStringLiteral("Revisó = ") + labels.reviewed}) {
            const RecordingCanvas::Text* text = FindText(page, line);
            QVERIFY2(text, qPrintable(line));
            // Cuts the line two characters past its first equals sign, which leaves "Realizó = "
            // or "Revisó = ", and adds the blank rule to get the text of the unsigned page.
            const RecordingCanvas::Text* rule =
                FindText(blank.pages.constFirst(),
                         line.left(line.indexOf('=') + 2) + "_____________________");
            QVERIFY(rule);
            // Equal right edges mean that a longer signature grows to the left, away from the
            // page's margin.
            QCOMPARE(text->box.right, rule->box.right);
            QCOMPARE(text->box.top, rule->box.top);
        }
        const CanvasRect whole{0, 0, device.PageWidth(), device.PageHeight()};
        QVERIFY(LayoutFaults(page, whole).isEmpty());
    }

    // The printer gets the same drawing on a landscape page.
    void printed() {
        const FakeRecord record = Method();
        const CapabilityData data = Report(record, {97.0, 103.0});
        RecordingPrintDevice device;
        PrintCapabilityReport(device, record, data);
        QVERIFY(device.landscape);
        RecordingCanvas expected;
        // The printed drawing uses the rectangle that PrintedCapabilityRect gives for the page,
        // and passes false where the screen tests pass true.
        DrawCapabilityReport(expected,
                             PrintedCapabilityRect(device.PageWidth(), device.PageHeight()), record,
                             data, false);
        QCOMPARE(device.pages.size(), 1);
        // The recorded calls are compared in order, so even the same picture drawn in another
        // sequence fails.
        QCOMPARE(device.pages.constFirst().calls, expected.calls);
    }
};

// Starts the tests with a QCoreApplication and no window system, which is enough because the
// drawings are only recorded. The moc include that follows is needed for a Q_OBJECT class declared
// in a .cpp file.
QTEST_GUILESS_MAIN(TestCapabilityChart)
#include "tst_capabilitychart.moc"
