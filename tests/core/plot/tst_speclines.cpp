/*
 * Checks the dashed lines that a control chart draws at the specification limits, by comparing
 * recorded canvas calls with stored drawings and with positions computed from the plotter's
 * mapping. SpecLines is set between loading and drawing; Draw may widen the vertical axis to reach
 * the limits, so the mapping and YMin and YMax are read only afterwards. The last test also draws
 * twice with one plotter, to show that the widening does not outlive the limits that caused it.
 */
#include "support/RecordedCharts.h"
#include "support/RecordingCanvas.h"

#include <QRegularExpression>
#include <QTest>

class TestSpecLines final : public QObject {
    Q_OBJECT

private slots:
    // Off, and on the moving-range chart, which has no place for them, the drawing is the one
    // recorded before the specification existed.
    void offDrawsAsBefore_data() {
        QTest::addColumn<bool>("controlChart");
        QTest::addColumn<bool>("withSpec");
        QTest::addColumn<QString>("fixture");
        QTest::newRow("control chart, option off") << true << false << "control-pantalla.txt";
        // The limits are set in this row, and the drawing still has to equal the stored one, call
        // for call.
        QTest::newRow("moving ranges, option on") << false << true << "amplitud-pantalla.txt";
    }
    void offDrawsAsBefore() {
        QFETCH(bool, controlChart);
        QFETCH(bool, withSpec);
        QFETCH(QString, fixture);
        const FakeRecord record = RecordedMethod();
        TPlotter plotter = LoadedChart(controlChart, record);
        if (withSpec)
            plotter.SpecLines = SpecLimits{98.0, 102.0};
        RecordingCanvas canvas;
        plotter.Draw(canvas, kRecordedScreen, record, true);
        QCOMPARE(canvas.calls, RecordedDrawing(fixture));
    }

    // Limits inside the chart's range: the chart as before, then a dashed line at each limit
    // across the plot with its label at its right end.
    void linesAtTheLimits() {
        const FakeRecord record = RecordedMethod();
        TPlotter plotter = LoadedChart(true, record);
        // Both limits have to lie within the loaded axis range: otherwise the axis would widen,
        // the points would shift and the stored drawing would no longer be the start of this one.
        plotter.SpecLines = SpecLimits{99.0, 102.0};
        RecordingCanvas canvas;
        plotter.Draw(canvas, kRecordedScreen, record, true);
        const QStringList before = RecordedDrawing(QStringLiteral("control-pantalla.txt"));
        QCOMPARE(canvas.calls.mid(0, before.size()), before);
        const QStringList added = canvas.calls.mid(before.size());
        const PlotMapping mapping = plotter.Mapping();
        const int right = plotter.PlotLeft + plotter.PlotWidth;
        const int low = mapping.toY(99.0);
        const int high = mapping.toY(102.0);
        // Canvas y grows downwards, so the lower limit has the larger y.
        QVERIFY(low > high);
        QVERIFY(added.contains(QStringLiteral("pen dash")));
        QVERIFY(added.contains(QStringLiteral("pencolor c00000")));
        // Using %2 for both ends makes the line horizontal, from the left edge of the plot to its
        // right edge.
        QVERIFY(added.contains(
            QStringLiteral("line %1,%2-%3,%2 dash").arg(plotter.PlotLeft).arg(low).arg(right)));
        QVERIFY(added.contains(
            QStringLiteral("line %1,%2-%3,%2 dash").arg(plotter.PlotLeft).arg(high).arg(right)));
        // Half the font height is taken off y to centre the label on its line; it starts 3 units
        // beyond the plot's right edge.
        const int h = canvas.fontHeight;
        QVERIFY(added.contains(QStringLiteral("text %1,%2 LIE").arg(right + 3).arg(low - h / 2)));
        QVERIFY(added.contains(QStringLiteral("text %1,%2 LSE").arg(right + 3).arg(high - h / 2)));
    }

    // Limits beyond the values widen the axis so that both are on the plot; one side only draws
    // one line.
    void axisReachesTheLimits_data() {
        // An invalid QVariant stands for a missing limit, since a number such as 0 would itself be
        // a limit.
        QTest::addColumn<QVariant>("lower");
        QTest::addColumn<QVariant>("upper");
        QTest::addColumn<int>("lines");
        QTest::newRow("both far") << QVariant(90.0) << QVariant(110.0) << 2;
        QTest::newRow("upper only") << QVariant() << QVariant(115.0) << 1;
        QTest::newRow("lower only") << QVariant(80.0) << QVariant() << 1;
    }
    void axisReachesTheLimits() {
        QFETCH(QVariant, lower);
        QFETCH(QVariant, upper);
        QFETCH(int, lines);
        const FakeRecord record = RecordedMethod();
        TPlotter plotter = LoadedChart(true, record);
        SpecLimits spec;
        // A side without a value stays an empty optional, and the loop below skips it.
        if (lower.isValid())
            spec.lower = lower.toDouble();
        if (upper.isValid())
            spec.upper = upper.toDouble();
        plotter.SpecLines = spec;
        RecordingCanvas canvas;
        plotter.Draw(canvas, kRecordedScreen, record, true);
        const PlotMapping mapping = plotter.Mapping();
        int drawn = 0;
        for (const std::optional<double>& limit : {spec.lower, spec.upper}) {
            if (!limit)
                continue;
            // Checked on the axis values first and then in canvas units, so a line rounded off the
            // plot would also be caught.
            QVERIFY(plotter.YMin <= *limit && *limit <= plotter.YMax);
            const int y = mapping.toY(*limit);
            QVERIFY(y >= plotter.PlotTop && y <= plotter.PlotTop + plotter.PlotHeight);
            ++drawn;
        }
        QCOMPARE(drawn, lines);
        // Counts the labels LIE and LSE at the end of text calls, so a missing side must leave no
        // label behind.
        QCOMPARE(
            canvas.Calls(QStringLiteral("text ")).filter(QRegularExpression(" L[IS]E$")).size(),
            lines);
        // The next drawing starts again from the loaded ranges.
        plotter.SpecLines.reset();
        RecordingCanvas again;
        plotter.Draw(again, kRecordedScreen, record, true);
        QCOMPARE(again.calls, RecordedDrawing(QStringLiteral("control-pantalla.txt")));
    }
};

QTEST_GUILESS_MAIN(TestSpecLines)
#include "tst_speclines.moc"
