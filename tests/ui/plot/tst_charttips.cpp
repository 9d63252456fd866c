// A point of the control chart shows its lot's identity as a tool tip.
#include "plot/ChartLoading.h"
#include "plot/ControlChartOptions.h"
#include "plot/PlotForm.h"
#include "plot/PlotMapping.h"
#include "support/FakeRecord.h"

#include <QImage>
#include <QPainter>
#include <QTest>

class TestChartTips final : public QObject {
    Q_OBJECT

private slots:
    void identityOverItsPoint() {
        TControlChartOptions options(nullptr);
        TPlotForm chart(nullptr, [&options] { return &options; });
        FakeRecord record({"98", "100", "99", "101", "97"});
        record.notes.ids[4] = QStringLiteral("L-2301-045");
        TControlLimits limits;
        MovingRanges ranges;
        LoadControlChart(chart.Plotter(), record, limits, ranges);
        chart.SetCaptureSource([&record] { return &record; });
        QImage image(600, 400, QImage::Format_RGB32);
        QPainter painter(&image);
        chart.Render(painter, image.size());
        painter.end();

        const PlotMapping mapping = chart.Plotter().Mapping();
        const QPoint fourth(mapping.toX(4), mapping.toY(101));
        QCOMPARE(chart.PointTip(fourth), QStringLiteral("Lote 4 (L-2301-045)"));
        QCOMPARE(chart.PointTip(fourth + QPoint(2, -2)), QStringLiteral("Lote 4 (L-2301-045)"));
        // A lot without an identity, and a place away from every point, have none.
        QCOMPARE(chart.PointTip(QPoint(mapping.toX(3), mapping.toY(99))), QString());
        QCOMPARE(chart.PointTip(fourth + QPoint(0, 40)), QString());
    }
};

QTEST_MAIN(TestChartTips)
#include "tst_charttips.moc"
