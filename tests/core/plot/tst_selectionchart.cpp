// The charts of a method whose limits come from chosen lots: an excluded lot keeps its point with
// a hollow mark, the baseline's end is a dotted line, and a line names the selection.
#include "plot/ChartLoading.h"
#include "plot/PlotMapping.h"
#include "plot/Plotter.h"
#include "support/FakeRecord.h"
#include "support/RecordingCanvas.h"

#include <QRegularExpression>
#include <QTest>

namespace {

FakeRecord Record() {
    FakeRecord record(QStringList{"10", "12", "11", "15", "30", "13", "12", "14"});
    record.notes.exclusions[5] = QStringLiteral("Columna dañada");
    record.notes.last = 6;
    return record;
}

// The drawing of the chart with the record's selection; without it, there is no hollow mark, no
// dotted line and no selection line.
QStringList Added(bool controlChart, const FakeRecord& record, TPlotter& plotter) {
    TControlLimits limits;
    MovingRanges ranges;
    if (controlChart)
        LoadControlChart(plotter, record, limits, ranges);
    else
        LoadMovingRangeChart(plotter, record, limits, ranges);
    FakeRecord plain = record;
    plain.notes = {};
    RecordingCanvas without;
    plotter.Draw(without, {0, 0, 6300, 4700}, plain, false);
    if (!without.Calls("brushcolor ffffff").isEmpty() && !without.Calls("ellipse").isEmpty())
        return {QStringLiteral("hollow marks without a selection")};
    if (!without.Calls("text").filter("Límites calculados").isEmpty())
        return {QStringLiteral("a selection line without a selection")};
    RecordingCanvas with;
    plotter.Draw(with, {0, 0, 6300, 4700}, record, false);
    if (with.calls.size() == without.calls.size())
        return {};
    return with.calls.mid(with.calls.lastIndexOf(QStringLiteral("brushcolor ffffff")));
}

} // namespace

class TestSelectionChart final : public QObject {
    Q_OBJECT

private slots:
    void controlChart() {
        TPlotter plotter(ChartParameters::ControlChart());
        const QStringList added = Added(true, Record(), plotter);
        QVERIFY2(!added.isEmpty() && added.front() == "brushcolor ffffff",
                 qPrintable(added.join('\n')));
        // One hollow mark, on lot 5's point.
        const PlotMapping mapping = plotter.Mapping();
        const int s = plotter.SymbolSize + 1;
        const int x = mapping.toX(5);
        const int y = mapping.toY(30);
        QCOMPARE(added.filter("ellipse"), QStringList{QStringLiteral("ellipse %1,%2-%3,%4")
                                                          .arg(x - s)
                                                          .arg(y - s)
                                                          .arg(x + s + 1)
                                                          .arg(y + s + 1)});
        // The baseline ends between lots 6 and 7, from the top of the plot to its bottom.
        const int end = mapping.toX(6.5);
        QVERIFY(added.contains("pen dot"));
        QVERIFY2(added.contains(QStringLiteral("move %1,%2").arg(end).arg(plotter.PlotTop)),
                 qPrintable(added.join('\n')));
        QCOMPARE(added
                     .filter(QRegularExpression("^text .* Límites calculados con los lotes 1 a 6; "
                                                "excluidos: 5$"))
                     .size(),
                 1);
    }

    // Ranges 4 and 5 touch the excluded lot; the used ranges end with range 5, so the line stands
    // between ranges 5 and 6.
    void movingRangeChart() {
        TPlotter plotter(ChartParameters::MovingRangeChart());
        const QStringList added = Added(false, Record(), plotter);
        QCOMPARE(added.filter("ellipse").size(), 2);
        QVERIFY2(
            added.contains(
                QStringLiteral("move %1,%2").arg(plotter.Mapping().toX(5.5)).arg(plotter.PlotTop)),
            qPrintable(added.join('\n')));
    }

    // Identities alone change nothing on the chart.
    void identitiesAloneDrawNothing() {
        FakeRecord record(QStringList{"10", "12", "11"});
        record.notes.ids[2] = QStringLiteral("L-2");
        TPlotter plotter(ChartParameters::ControlChart());
        QCOMPARE(Added(true, record, plotter), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestSelectionChart)
#include "tst_selectionchart.moc"
