// The charts of a method split into stages: the centre line and the limits step at each stage's
// start, a dotted line and a label mark it, no range joins two stages, and each lot's signals
// come from its own stage's limits.
#include "platform/RegionalSettings.h"
#include "plot/ChartLoading.h"
#include "plot/PlotMapping.h"
#include "plot/Plotter.h"
#include "stats/RecordLimits.h"
#include "stats/Stages.h"
#include "support/LayoutFaults.h"
#include "support/RecordedCharts.h"
#include "support/RecordingCanvas.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>

namespace {

FakeRecord TwoStages() {
    FakeRecord record = TwoStageRecord();
    record.name = QStringLiteral("Valoración por HPLC");
    return record;
}

bool HasLine(const RecordingCanvas& canvas, CanvasPoint from, CanvasPoint to) {
    return std::any_of(canvas.lines.begin(), canvas.lines.end(), [&](const auto& line) {
        return (line.from.x == from.x && line.from.y == from.y && line.to.x == to.x &&
                line.to.y == to.y) ||
               (line.from.x == to.x && line.from.y == to.y && line.to.x == from.x &&
                line.to.y == from.y);
    });
}

const RecordingCanvas::Text* FindText(const RecordingCanvas& canvas, const QString& start) {
    for (const RecordingCanvas::Text& text : canvas.texts) {
        if (text.text.startsWith(start))
            return &text;
    }
    return nullptr;
}

// A stage's label, in the band above the plot (the statistics column names the stages too).
const RecordingCanvas::Text* FindLabel(const RecordingCanvas& canvas, const TPlotter& plotter,
                                       const QString& start) {
    for (const RecordingCanvas::Text& text : canvas.texts) {
        if (text.text.startsWith(start) && text.box.bottom <= plotter.PlotTop)
            return &text;
    }
    return nullptr;
}

} // namespace

class TestStageChart final : public QObject {
    Q_OBJECT

private slots:
    void init() { SetDecimalSeparator(QLatin1Char('.')); }

    // Each line runs at its stage's level from the stage's first lot to its last, stepping
    // halfway between lots 12 and 13; the data curve is not joined across the step.
    void controlChartSteps() {
        const FakeRecord record = TwoStages();
        const std::vector<StageLimits> stages = CalcStageLimits(record);
        TPlotter plotter = LoadedChart(true, record);
        RecordingCanvas canvas;
        plotter.Draw(canvas, kRecordedPage, record, true);
        const PlotMapping mapping = plotter.Mapping();
        const int step = mapping.toX(12.5);
        const int first = mapping.toX(1);
        const int last = mapping.toX(22);
        for (const double TControlLimits::*level :
             {&TControlLimits::Mean, &TControlLimits::UpperLimit, &TControlLimits::LowerLimit}) {
            const int before = mapping.toY(stages[0].limits.*level);
            const int after = mapping.toY(stages[1].limits.*level);
            QVERIFY(before != after);
            QVERIFY(HasLine(canvas, {first, before}, {step, before}));
            QVERIFY(HasLine(canvas, {step, before}, {step, after}));
            QVERIFY(HasLine(canvas, {step, after}, {last, after}));
        }
        const int top = plotter.PlotTop;
        const int bottom = plotter.PlotTop + plotter.PlotHeight;
        // The stage's start, dotted from the top of the plot to its bottom.
        QVERIFY(canvas.calls.contains(
            QStringLiteral("line %1,%2-%1,%3 dot").arg(step).arg(top).arg(bottom)));
        const CanvasPoint lot12{mapping.toX(12), mapping.toY(100.1)};
        const CanvasPoint lot13{mapping.toX(13), mapping.toY(99.0)};
        QVERIFY(!HasLine(canvas, lot12, lot13));
        QVERIFY(HasLine(canvas, {mapping.toX(11), mapping.toY(100.0)}, lot12));
        QVERIFY(HasLine(canvas, lot13, {mapping.toX(14), mapping.toY(101.0)}));

        // The label stands right of the line, above the plot and inside the frame.
        const RecordingCanvas::Text* label = FindLabel(canvas, plotter, QStringLiteral("Etapa 2"));
        QVERIFY(label != nullptr);
        QCOMPARE(label->text, QStringLiteral("Etapa 2: ") + kStageReason);
        QCOMPARE(label->box.left, step + 2);
        QVERIFY(label->box.bottom <= top);
        QVERIFY(label->box.right <= plotter.PlotLeft + plotter.PlotWidth);
        const QStringList faults = LayoutFaults(canvas, kRecordedPage);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        // The chart says once that the limits come from stages.
        QCOMPARE(canvas.Calls("text").filter("por etapas").size(), 1);
        QVERIFY(canvas.Calls("text")
                    .filter("por etapas")
                    .front()
                    .endsWith(QStringLiteral("(2 etapas)")));
    }

    // The statistics column at the right labels each stage's figures under its number, in
    // stage order, within the frame and above the method block; where they do not all fit, each
    // stage keeps its limits, and a crowd of stages keeps the latest ones.
    void eachStageLabelled_data() {
        QTest::addColumn<bool>("controlChart");
        QTest::addColumn<bool>("page");
        QTest::addColumn<QList<int>>("starts");
        QTest::addColumn<bool>("precision"); // S (and CV) expected under each stage
        QTest::newRow("control chart, page") << true << true << QList<int>{13} << true;
        QTest::newRow("moving-range chart, page") << false << true << QList<int>{13} << true;
        QTest::newRow("control chart, screen") << true << false << QList<int>{13} << true;
        QTest::newRow("four stages, screen") << true << false << QList<int>{8, 13, 18} << false;
        QTest::newRow("ten stages, screen")
            << false << false << QList<int>{3, 5, 7, 9, 11, 13, 15, 17, 19} << false;
    }
    void eachStageLabelled() {
        QFETCH(bool, controlChart);
        QFETCH(bool, page);
        QFETCH(QList<int>, starts);
        QFETCH(bool, precision);
        FakeRecord record = TwoStages();
        for (const int start : starts)
            record.notes.stages[start] = kStageReason;
        const std::vector<StageLimits> stages = CalcStageLimits(record);
        TPlotter plotter = LoadedChart(controlChart, record);
        const CanvasRect frame = page ? kRecordedPage : kRecordedScreen;
        RecordingCanvas canvas;
        plotter.Draw(canvas, frame, record, true);
        const QStringList faults = LayoutFaults(canvas, frame);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));

        std::vector<const RecordingCanvas::Text*> column;
        for (const RecordingCanvas::Text& text : canvas.texts) {
            if (text.box.left == plotter.StatisticsLeft && text.box.top >= plotter.PlotTop)
                column.push_back(&text);
        }
        QVERIFY(!column.empty());
        QVERIFY(column.back()->box.bottom <= plotter.FooterTop);
        QVERIFY(column.front()->box.left > plotter.PlotLeft + plotter.PlotWidth);
        const auto figure = [](double value) { return FormatGeneral(value, 6); };
        std::vector<std::size_t> shown;
        for (std::size_t i = 0; i < column.size(); ++i) {
            if (!column[i]->text.startsWith(QStringLiteral("Etapa ")))
                continue;
            const std::size_t stage = column[i]->text.mid(6).toUInt() - 1;
            QVERIFY(stage < stages.size());
            QVERIFY(shown.empty() || stage == shown.back() + 1);
            shown.push_back(stage);
            const TControlLimits& own = stages[stage].limits;
            QStringList expected =
                controlChart
                    ? QStringList{"LSC = " + figure(own.UpperLimit), "LC = " + figure(own.Mean),
                                  "LIC = " + figure(own.LowerLimit)}
                    : QStringList{"LSC = " + figure(own.RangeUpperLimit),
                                  "LC = " + figure(own.AverageRange)};
            if (precision)
                expected.append("S = " + figure(own.StdDev));
            for (qsizetype k = 0; k < expected.size(); ++k) {
                QVERIFY(i + 1 + static_cast<std::size_t>(k) < column.size());
                QCOMPARE(column[i + 1 + static_cast<std::size_t>(k)]->text, expected[k]);
            }
        }
        // The latest stage is always there; with room, every one.
        QVERIFY(!shown.empty());
        QCOMPARE(shown.back(), stages.size() - 1);
        if (starts.size() < 4)
            QCOMPARE(shown.size(), stages.size());
    }

    // A last stage of one lot leaves no limits: its stretch has no limit line, its place in the
    // column and the line under the headings say so, and the other stages are drawn as ever.
    void aStageWithoutLimits_data() {
        QTest::addColumn<bool>("controlChart");
        QTest::newRow("control chart") << true;
        QTest::newRow("moving-range chart") << false;
    }
    void aStageWithoutLimits() {
        QFETCH(bool, controlChart);
        FakeRecord record = TwoStages();
        record.notes.stages[22] = QStringLiteral("Otro analista");
        const std::vector<StageLimits> stages = CalcStageLimits(record);
        QVERIFY(!stages[2].HasLimits());
        TPlotter plotter = LoadedChart(controlChart, record);
        RecordingCanvas canvas;
        plotter.Draw(canvas, kRecordedPage, record, true);
        const QStringList faults = LayoutFaults(canvas, kRecordedPage);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        const PlotMapping mapping = plotter.Mapping();
        const int start = mapping.toX(controlChart ? 21.5 : 21);
        const int bottom = plotter.PlotTop + plotter.PlotHeight;
        for (const RecordingCanvas::Line& line : canvas.lines) {
            const bool across = line.from.y == line.to.y && line.from.y != bottom &&
                                line.from.y != plotter.PlotTop &&
                                std::max(line.from.x, line.to.x) > start;
            QVERIFY2(!across, qPrintable(QStringLiteral("%1,%2-%3,%4")
                                             .arg(line.from.x)
                                             .arg(line.from.y)
                                             .arg(line.to.x)
                                             .arg(line.to.y)));
        }
        // The second stage's lines still run to its end.
        const double TControlLimits::*centre =
            controlChart ? &TControlLimits::Mean : &TControlLimits::AverageRange;
        const int level = mapping.toY(stages[1].limits.*centre);
        QVERIFY(HasLine(canvas, {mapping.toX(controlChart ? 12.5 : 12), level}, {start, level}));
        const QStringList texts = canvas.Calls("text");
        QCOMPARE(texts.filter(QStringLiteral("la etapa 3 (lotes 22 a 22) no deja límites")).size(),
                 1);
        const RecordingCanvas::Text* heading = FindText(canvas, QStringLiteral("Etapa 3"));
        QVERIFY(heading != nullptr);
        QCOMPARE(heading->box.left, plotter.StatisticsLeft);
        const auto next = std::find_if(canvas.texts.begin(), canvas.texts.end(),
                                       [&](const auto& t) { return &t == heading; }) +
                          1;
        QVERIFY(next != canvas.texts.end());
        QCOMPARE(next->text, QStringLiteral("no deja límites"));
        QCOMPARE(next->box.left, plotter.StatisticsLeft);
    }

    // While stages exist the baseline is set aside: no dotted line at its end, and the line under
    // the headings says so once.
    void baselineSetAside() {
        FakeRecord record = TwoStages();
        record.notes.last = 6;
        TPlotter plotter = LoadedChart(true, record);
        RecordingCanvas canvas;
        plotter.Draw(canvas, kRecordedPage, record, true);
        const PlotMapping mapping = plotter.Mapping();
        const int top = plotter.PlotTop;
        const int bottom = plotter.PlotTop + plotter.PlotHeight;
        QVERIFY(canvas.calls.contains(
            QStringLiteral("line %1,%2-%1,%3 dot").arg(mapping.toX(12.5)).arg(top).arg(bottom)));
        QCOMPARE(canvas.calls.filter(QRegularExpression("^line .* dot$")).size(), 1);
        const QStringList said = canvas.Calls("text").filter(QStringLiteral("base"));
        QCOMPARE(said.size(), 1);
        QVERIFY2(said.front().contains(QStringLiteral("no se usa la base de los lotes 1 a 6")),
                 qPrintable(said.front()));
        QVERIFY(plotter.SelectionEnds(record).empty());
    }

    // Range 12 joins the stages: it is not plotted, and the lines step where it would stand.
    void movingRangeChart() {
        const FakeRecord record = TwoStages();
        const std::vector<StageLimits> stages = CalcStageLimits(record);
        TPlotter plotter = LoadedChart(false, record);
        const TCurve& data = plotter.Data[1];
        QCOMPARE(data.Count, 20);
        for (int i = 1; i <= data.Count; ++i)
            QVERIFY(data.Point(i).X != 12);
        RecordingCanvas canvas;
        plotter.Draw(canvas, kRecordedPage, record, true);
        const PlotMapping mapping = plotter.Mapping();
        const int step = mapping.toX(12);
        for (const double TControlLimits::*level :
             {&TControlLimits::AverageRange, &TControlLimits::RangeUpperLimit}) {
            const int before = mapping.toY(stages[0].limits.*level);
            const int after = mapping.toY(stages[1].limits.*level);
            QVERIFY(HasLine(canvas, {mapping.toX(1), before}, {step, before}));
            QVERIFY(HasLine(canvas, {step, before}, {step, after}));
            QVERIFY(HasLine(canvas, {step, after}, {mapping.toX(22), after}));
        }
        const CanvasPoint range11{mapping.toX(11), mapping.toY(data.Point(11).Y)};
        const CanvasPoint range13{mapping.toX(13), mapping.toY(data.Point(12).Y)};
        QCOMPARE(data.Point(12).X, 13.0);
        QVERIFY(!HasLine(canvas, range11, range13));
        QVERIFY(
            HasLine(canvas, {step, plotter.PlotTop}, {step, plotter.PlotTop + plotter.PlotHeight}));
        const RecordingCanvas::Text* label = FindLabel(canvas, plotter, QStringLiteral("Etapa 2"));
        QVERIFY(label != nullptr);
        QCOMPARE(label->box.left, step + 2);
        const QStringList faults = LayoutFaults(canvas, kRecordedPage);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // On a small window the labels are cut to the room before the next stage or the frame's
    // edge; a stage too narrow for any of its label shows its number; no text overlaps another.
    void labelsFitTheirRoom_data() {
        QTest::addColumn<bool>("controlChart");
        QTest::newRow("control chart") << true;
        QTest::newRow("moving-range chart") << false;
    }
    void labelsFitTheirRoom() {
        QFETCH(bool, controlChart);
        FakeRecord record = TwoStages();
        record.notes.stages[13] = kStageReason + QStringLiteral(", tras el mantenimiento anual del "
                                                                "equipo y la recalificación");
        record.notes.stages[17] = QStringLiteral("Estándar de referencia nuevo");
        record.notes.stages[19] = QStringLiteral("Otro analista");
        TPlotter plotter = LoadedChart(controlChart, record);
        plotter.MarkRules = std::vector<SignalRule>{SignalRule::BeyondLimits};
        RecordingCanvas canvas;
        plotter.Draw(canvas, kRecordedScreen, record, true);
        const QStringList faults = LayoutFaults(canvas, kRecordedScreen);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        const PlotMapping mapping = plotter.Mapping();
        const double offset = controlChart ? 0.5 : 1;
        const int starts[] = {13, 17, 19};
        const int right = plotter.PlotLeft + plotter.PlotWidth;
        std::vector<const RecordingCanvas::Text*> labels;
        for (const int start : starts) {
            const int x = mapping.toX(start - offset) + 2;
            const auto it =
                std::find_if(canvas.texts.begin(), canvas.texts.end(), [&](const auto& t) {
                    return t.box.left == x && t.box.bottom <= plotter.PlotTop &&
                           t.box.top >= plotter.InfoTop;
                });
            QVERIFY2(it != canvas.texts.end(), qPrintable(QString::number(start)));
            labels.push_back(&*it);
        }
        QVERIFY2(labels[0]->text.startsWith(QStringLiteral("Etapa 2")) &&
                     labels[0]->text.endsWith(QStringLiteral("...")),
                 qPrintable(labels[0]->text));
        QVERIFY(labels[0]->box.right <= labels[1]->box.left);
        QVERIFY(labels[1]->box.right <= labels[2]->box.left);
        QVERIFY(labels[2]->box.right <= right);
        // The stage of lots 17 and 18 is two lots wide: its number, or its label cut short.
        QVERIFY2(labels[1]->text == QStringLiteral("3") ||
                     labels[1]->text.startsWith(QStringLiteral("Etapa 3")),
                 qPrintable(labels[1]->text));
    }

    // Lot 7 is beyond the first stage's upper limit though within the second's: it alone is
    // marked, and the count says so.
    void signalsPerStage() {
        const FakeRecord record = TwoStages();
        TPlotter plotter = LoadedChart(true, record);
        plotter.MarkRules = std::vector<SignalRule>{SignalRule::BeyondLimits};
        RecordingCanvas canvas;
        plotter.Draw(canvas, kRecordedPage, record, true);
        const QStringList marks = canvas.calls.mid(canvas.calls.indexOf("brushcolor ff0000"));
        const PlotMapping mapping = plotter.Mapping();
        const int s = plotter.SymbolSize + 1 + plotter.SymbolSize / 2;
        const int x = mapping.toX(7);
        const int y = mapping.toY(100.8);
        QCOMPARE(marks.filter(QRegularExpression("^ellipse")),
                 QStringList{QStringLiteral("ellipse %1,%2-%3,%4")
                                 .arg(x - s)
                                 .arg(y - s)
                                 .arg(x + s + 1)
                                 .arg(y + s + 1)});
        QCOMPARE(canvas.Calls("text").filter(" 1 señal en 1 lote (regla 1)").size(), 1);
        const QStringList faults = LayoutFaults(canvas, kRecordedPage);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));

        TPlotter ranges = LoadedChart(false, record);
        ranges.MarkRules = std::vector<SignalRule>{SignalRule::BeyondLimits};
        RecordingCanvas rangeCanvas;
        ranges.Draw(rangeCanvas, kRecordedPage, record, true);
        QCOMPARE(rangeCanvas.Calls("text").filter(" 2 señales (regla 1)").size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestStageChart)
#include "tst_stagechart.moc"
