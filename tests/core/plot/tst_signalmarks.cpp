/*
 * Draws control and moving-range charts with signal marking off and on, and checks the result call
 * by call. Each test loads a plotter from a record, sets the rules to mark, if any, and draws onto
 * a canvas that records its calls as lines of text. Those lines are compared with stored drawings,
 * or with positions worked out from the plotter's mapping, symbol size and font height, which are
 * read after the drawing. The rules must be set before the drawing, and a canvas keeps adding to
 * its list, so a test that compares two drawings uses two canvases or counts for both.
 */
#include "stats/ChartSettings.h"
#include "stats/RecordLimits.h"
#include "stats/SignalLines.h"
#include "support/LayoutFaults.h"
#include "support/RecordedCharts.h"
#include "support/RecordingCanvas.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cstdlib>

// Qt Test runs each private slot as a test and calls the slot with the same name plus _data first
// for its rows. The column names and types there must match the QFETCH lines, or the test stops at
// run time.
class TestSignalMarks : public QObject {
    Q_OBJECT

private slots:
    // The drawings recorded before the marking existed.
    void markingOffDrawsAsBefore_data() {
        QTest::addColumn<bool>("controlChart");
        QTest::addColumn<bool>("screen");
        QTest::addColumn<QString>("fixture");
        QTest::newRow("control chart, screen") << true << true << "control-pantalla.txt";
        QTest::newRow("control chart, printer") << true << false << "control-impresora.txt";
        QTest::newRow("moving ranges, screen") << false << true << "amplitud-pantalla.txt";
        QTest::newRow("moving ranges, printer") << false << false << "amplitud-impresora.txt";
    }
    void markingOffDrawsAsBefore() {
        QFETCH(bool, controlChart);
        QFETCH(bool, screen);
        QFETCH(QString, fixture);
        const FakeRecord record = RecordedMethod();
        TPlotter plotter = LoadedChart(controlChart, record);
        // Loading a chart must leave the rules unset; otherwise the comparison below would not be
        // of a drawing without marks.
        QVERIFY(!plotter.MarkRules);
        RecordingCanvas canvas;
        plotter.Draw(canvas, screen ? kRecordedScreen : kRecordedPage, record, screen);
        QCOMPARE(canvas.calls, RecordedDrawing(fixture));
    }

    // Marking adds its calls after the chart as it was, and changes nothing before them.
    void markingOnAddsMarks_data() {
        QTest::addColumn<bool>("controlChart");
        QTest::addColumn<bool>("screen");
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QStringList>("added");
        // The numbers hang together: the mark spans 270 to 275 and 64 to 69, so its centre is
        // 272,66 and its half size 2. The label starts at the mark's right edge, 275, and one font
        // height above its top, 64 - 5 = 59.
        QTest::newRow("control chart, screen")
            << true << true << "control-pantalla.txt"
            << QStringList{"pencolor ff0000",       "pen solid",
                           "brushcolor ff0000",     "brush solid",
                           "ellipse 270,64-275,69", "pencolor 000000",
                           "font Arial 5",          "brush clear",
                           "fontcolor ff0000",      "text 275,59 1",
                           "fontcolor 000000",      "text 33,36 1 señal en 1 lote (reglas 1-4)"};
        // Here the font height is 85, so the labels stand at 1269 - 85 = 1184 and 1632 - 85 =
        // 1547. The same rules are set as for the control chart, yet the text names rule 1 alone
        // and counts signals without lots.
        QTest::newRow("moving ranges, printer") << false << false << "amplitud-impresora.txt"
                                                << QStringList{"pencolor ff0000",
                                                               "pen solid",
                                                               "brushcolor ff0000",
                                                               "brush solid",
                                                               "ellipse 3186,1269-3251,1334",
                                                               "ellipse 3621,1632-3686,1697",
                                                               "pencolor 000000",
                                                               "font Arial 85",
                                                               "brush clear",
                                                               "fontcolor ff0000",
                                                               "text 3251,1184 1",
                                                               "text 3686,1547 1",
                                                               "fontcolor 000000",
                                                               "text 614,996 2 señales (regla 1)"};
    }
    void markingOnAddsMarks() {
        QFETCH(bool, controlChart);
        QFETCH(bool, screen);
        QFETCH(QString, fixture);
        QFETCH(QStringList, added);
        const FakeRecord record = RecordedMethod();
        TPlotter plotter = LoadedChart(controlChart, record);
        plotter.MarkRules = ClassicSignalRules();
        RecordingCanvas canvas;
        plotter.Draw(canvas, screen ? kRecordedScreen : kRecordedPage, record, screen);
        const QStringList before = RecordedDrawing(fixture);
        // The stored drawing must be an exact prefix, so a call moved, changed or slipped in among
        // the old ones fails here, and the next line sees only what was added.
        QCOMPARE(canvas.calls.mid(0, before.size()), before);
        QCOMPARE(canvas.calls.mid(before.size()), added);
    }

    // A flagged lot just beyond the lower limit: above it and to the right, its rules would stand
    // on the limit line, so they go where nothing crosses them.
    void rulesStandClearOfTheLines() {
        // The fifth value is excluded below, so the limits come from the other eight, whose mean
        // is 100.5, and 97.68 falls just under the lower one. The lot is still judged, and a mark
        // is expected for it.
        FakeRecord record(
            QStringList{"100", "101", "100", "101", "97.68", "101", "100", "101", "100"});
        record.notes.exclusions[5] = QStringLiteral("Fuera de la serie");
        TPlotter plotter = LoadedChart(true, record);
        plotter.MarkRules = std::vector<SignalRule>{SignalRule::BeyondLimits};
        RecordingCanvas canvas;
        plotter.Draw(canvas, kRecordedPage, record, false);
        // The red marks, up to the pen turning black again.
        const qsizetype from = canvas.calls.indexOf("brushcolor ff0000");
        // The black pen follows the last ellipse directly, so this slice holds the marks but not
        // their labels, which are drawn later.
        const QStringList marks =
            canvas.calls.mid(from, canvas.calls.indexOf("pencolor 000000", from) - from);
        QCOMPARE(marks.filter("ellipse").size(), 1);
        // Dropping the 8 characters of "ellipse " leaves "left,top-right,bottom". Splitting at the
        // dash works only while no coordinate is negative.
        const QStringList corners =
            marks.filter("ellipse").front().mid(8).split(QRegularExpression("[,-]"));
        // The box runs from x - r to x + r + 1, so its ends add up to 2x + 1; taking 1 off before
        // halving gives back the exact centre.
        const int x = (corners[0].toInt() + corners[2].toInt() - 1) / 2;
        const int y = (corners[1].toInt() + corners[3].toInt() - 1) / 2;
        // Half the size of a mark, in whole-number division: a symbol size of 21 gives 21 + 1 + 10
        // = 32.
        const int r = plotter.SymbolSize + 1 + plotter.SymbolSize / 2;
        // Canvas y grows downwards, so a limit above the lot has the smaller y. This setup is
        // checked first: if the line missed the usual label place, the test would prove nothing.
        const int limit = plotter.Mapping().toY(plotter.Limits.LowerLimit);
        // The limit passes where the usual place of the label is.
        QVERIFY2(limit > y - r - plotter.FontHeight && limit < y - r,
                 qPrintable(QStringLiteral("%1 %2").arg(limit).arg(y)));
        QVERIFY(!canvas.calls.contains(
            QStringLiteral("text %1,%2 1").arg(x + r + 1).arg(y - r - plotter.FontHeight)));
        // The label is still drawn, beside its mark (the tick label "1" stands far from it).
        const auto distance = [&](const RecordingCanvas::Text& t) {
            return std::abs(t.box.left - x) + std::abs(t.box.top - y);
        };
        // A start larger than a real distance, so that a drawing with no text "1" at all fails the
        // check below.
        int nearest = 1 << 30;
        for (const RecordingCanvas::Text& text : canvas.texts) {
            if (text.text == QLatin1String("1"))
                nearest = std::min(nearest, distance(text));
        }
        QVERIFY2(nearest < 4 * plotter.FontHeight, qPrintable(QString::number(nearest)));
        const QStringList faults = LayoutFaults(canvas, kRecordedPage);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Each flagged lot gets one mark, centred on its data point, whatever the number of rules it
    // breaks, with the numbers of those rules above and to the right of it; the count follows the
    // chosen rules.
    void marksFollowTheRules() {
        // The mean is 921 / 9 = 102.33 and the average moving range 10.5 / 8 = 1.3125, so StdDev
        // is about 1.164. The lots at 100 are then 2.005 StdDev below the mean, only just past
        // two, and those at 110.5 are far beyond the upper limit. Small changes to these values
        // change which lots are flagged.
        const FakeRecord record(
            QStringList{"100", "100", "100", "100", "100", "100", "100", "110.5", "110.5"});
        TPlotter plotter = LoadedChart(true, record);
        plotter.MarkRules = std::vector<SignalRule>{SignalRule::BeyondLimits};
        RecordingCanvas onlyLimits;
        plotter.Draw(onlyLimits, kRecordedScreen, record, true);
        const QStringList marksOne =
            onlyLimits.calls.mid(onlyLimits.calls.indexOf("brushcolor ff0000"));
        QCOMPARE(marksOne.filter("ellipse").size(), 2);
        QCOMPARE(marksOne.filter(" señales").size(), 1);
        QVERIFY2(marksOne.filter(" señales").front().endsWith(" 2 señales en 2 lotes (regla 1)"),
                 qPrintable(marksOne.filter(" señales").front()));

        // The same plotter is drawn again with other rules, so the count and the marks must follow
        // the rules in force at each drawing.
        plotter.MarkRules =
            std::vector<SignalRule>{SignalRule::BeyondLimits, SignalRule::TwoOfThreeBeyondTwoSigma};
        RecordingCanvas twoRules;
        plotter.Draw(twoRules, kRecordedScreen, record, true);
        const QStringList marksTwo =
            twoRules.calls.mid(twoRules.calls.indexOf("brushcolor ff0000"));
        // Lots 3 to 7 lie more than two StdDev below the mean; lot 8 is beyond the limit, and lot 9
        // beyond it and, with lot 8, beyond two StdDev.
        QCOMPARE(marksTwo.filter("ellipse").size(), 7);
        QCOMPARE(marksTwo.filter(" señales").size(), 1);
        // Five signals come from lots 3 to 7 under rule 2, one from lot 8 under rule 1 and two
        // from lot 9 under both, which makes 8 in 7 lots.
        QVERIFY2(
            marksTwo.filter(" señales").front().endsWith(" 8 señales en 7 lotes (reglas 1, 2)"),
            qPrintable(marksTwo.filter(" señales").front()));
        // Each mark is centred on the triangle of its lot.
        for (const QString& mark : marksTwo.filter("ellipse")) {
            const QStringList corners = mark.mid(8).split(QRegularExpression("[,-]"));
            const int x = (corners[0].toInt() + corners[2].toInt() - 1) / 2;
            const int y = (corners[1].toInt() + corners[3].toInt() - 1) / 2;
            const int s = plotter.SymbolSize;
            // Marks come in lot order without gaps, from lot 3 at index 0 to lot 9 at index 6. The
            // lookup goes by text, so it needs each ellipse to have its own coordinates.
            const int lot = marksTwo.filter("ellipse").indexOf(mark) + 3;
            const int r = s + 1 + s / 2;
            // Above and to the right, but for the last lot, at the plot's right edge, whose label
            // stands to its left.
            const QString rules = lot == 9 ? "1,2" : (lot == 8 ? "1" : "2");
            // Each character counts as half the font height, multiplied before dividing: "1,2" at
            // a font height of 5 gives 15 / 2 = 7. Lot 9's label must end just left of its mark,
            // so its start depends on this width.
            const int width = int(rules.size()) * plotter.FontHeight / 2;
            QVERIFY2(marksTwo.contains(QStringLiteral("text %1,%2 %3")
                                           .arg(lot == 9 ? x - r - 1 - width : x + r + 1)
                                           .arg(y - r - plotter.FontHeight)
                                           .arg(rules)),
                     qPrintable(mark));
            // The triangle is searched for in the whole drawing, because data symbols are drawn
            // before the marks. Its tip is s above the data point and its base two thirds of s
            // below, so the mark is centred on the point, not on the middle of the triangle's
            // height.
            QVERIFY2(twoRules.calls.contains(QStringLiteral("polygon %1,%2 %3,%4 %5,%4 %1,%2")
                                                 .arg(x)
                                                 .arg(y - s)
                                                 .arg(x - s)
                                                 .arg(y + (2 * s) / 3)
                                                 .arg(x + s)),
                     qPrintable(mark));
        }
    }

    void noSignals() {
        // The mean is 99 and the ranges are 2 and 1, so the limits lie about 4 to either side and
        // no lot comes near them.
        const FakeRecord record(QStringList{"98", "100", "99"});
        TPlotter plotter = LoadedChart(true, record);
        plotter.MarkRules = ClassicSignalRules();
        RecordingCanvas canvas;
        plotter.Draw(canvas, kRecordedScreen, record, true);
        QCOMPARE(canvas.Calls("ellipse").filter("ff0000").size(), 0);
        // The line under the headings is drawn even when nothing is flagged, and still names the
        // rules that were applied.
        QCOMPARE(canvas.Calls("text").filter(" Sin señales (reglas 1-4)").size(), 1);
    }

    // A drawing computes its limits once, and judges the lots by those: given limits drawn tight
    // about the mean, it flags what those limits flag, not what limits of its own would.
    void computesItsLimitsOncePerDrawing_data() {
        QTest::addColumn<bool>("controlChart");
        // Lots are numbered from 1, so 0 in this column or the next means no exclusion or no
        // stage.
        QTest::addColumn<int>("excluded");
        QTest::addColumn<int>("stage");
        QTest::newRow("control chart") << true << 0 << 0;
        QTest::newRow("control chart, lot 3 excluded") << true << 3 << 0;
        QTest::newRow("control chart, a stage from lot 6") << true << 0 << 6;
        QTest::newRow("moving ranges") << false << 0 << 0;
        QTest::newRow("moving ranges, a stage from lot 6") << false << 0 << 6;
    }
    void computesItsLimitsOncePerDrawing() {
        QFETCH(bool, controlChart);
        QFETCH(int, excluded);
        QFETCH(int, stage);
        FakeRecord record = RecordedMethod();
        if (excluded != 0)
            record.notes.exclusions[excluded] = QStringLiteral("Fuera de la serie");
        if (stage != 0)
            record.notes.stages[stage] = QStringLiteral("Columna nueva");
        TPlotter plotter = LoadedChart(controlChart, record);
        plotter.MarkRules = std::vector<SignalRule>{SignalRule::BeyondLimits};
        int computed = 0;
        // Stands in for the plotter's own calculation and counts its calls. With both limits on
        // the mean, a lot off the mean is beyond them, and with a range limit of 0 so is a range
        // above zero, so the count differs from that of the true limits.
        const auto tight = [&computed](const MethodRecord& of) {
            ++computed;
            RecordStatistics statistics = CalcRecordStatistics(of);
            // The loop needs the reference: with a copy, the returned statistics would keep their
            // true limits.
            for (StageLimits& each : statistics.stages) {
                each.limits.UpperLimit = each.limits.Mean;
                each.limits.LowerLimit = each.limits.Mean;
                each.limits.RangeUpperLimit = 0;
            }
            return statistics;
        };
        plotter.ComputeStatistics = tight;
        RecordingCanvas canvas;
        plotter.Draw(canvas, kRecordedPage, record, false);
        QCOMPARE(computed, 1);
        plotter.Draw(canvas, kRecordedPage, record, false);
        // A second drawing computes again, so limits are not carried over from one drawing to the
        // next.
        QCOMPARE(computed, 2);

        // Builds the expected count from given statistics along the path for the chart's kind:
        // signals by lot for the control chart, the number of flagged ranges for the other. It
        // dereferences the rules, so they must be set by then.
        const auto countText = [&](const RecordStatistics& statistics) {
            return controlChart
                       ? SignalCountText(
                             FindStageSignals(record, statistics.stages, *plotter.MarkRules))
                       : RangeSignalCountText(
                             FindStageRangeSignals(statistics.ranges, statistics.stages).size());
        };
        // This call raises the counter too, so it has to come after the checks on it.
        const QString expected = countText(tight(record));
        // If the tight and the true limits gave the same text, finding it in the drawing would not
        // show which limits had been used.
        QVERIFY(expected != countText(CalcRecordStatistics(record)));
        const QRegularExpression said(QStringLiteral("^text \\d+,\\d+ ") +
                                      QRegularExpression::escape(expected) +
                                      QStringLiteral(" \\(regla 1\\)$"));
        // Both drawings went to the same canvas, so the line is expected once from each.
        QCOMPARE(canvas.calls.filter(said).size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestSignalMarks)
#include "tst_signalmarks.moc"
