#include "platform/RegionalSettings.h"
#include "plot/CapabilityChart.h"
#include "plot/ChartPrinting.h"
#include "stats/NormalModel.h"
#include "support/FakeRecord.h"
#include "support/RecordingCanvas.h"
#include "support/RecordingPrintDevice.h"

#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <numbers>

namespace {

FakeRecord Method() {
    FakeRecord record(QStringList{"98.5", "101.2", "99.8", "100.4", "97.9", "100.9", "99.1",
                                  "100.2", "99.6", "100.7"});
    record.name = QStringLiteral("Valoración por HPLC");
    record.analystName = QStringLiteral("Q. Pérez");
    record.dateText = QStringLiteral("14/12/2026");
    return record;
}

const CanvasRect kScreen{0, 0, 800, 500};

QString Line(int x1, int y1, int x2, int y2, const char* style) {
    return QStringLiteral("line %1,%2-%3,%4 %5")
        .arg(x1)
        .arg(y1)
        .arg(x2)
        .arg(y2)
        .arg(QLatin1String(style));
}

} // namespace

class TestCapabilityChart final : public QObject {
    Q_OBJECT

private slots:
    void init() { SetDecimalSeparator(QLatin1Char('.')); }

    void histogram_data() {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("width");
        QTest::addColumn<QList<int>>("counts");
        QTest::newRow("ten values, five bins, the largest in the last")
            << QList<double>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << 1.0 << 1.8
            << QList<int>{2, 2, 2, 2, 2};
        QTest::newRow("a bin left empty")
            << QList<double>{10, 10, 10, 20} << 10.0 << 2.0 << QList<int>{3, 0, 0, 0, 1};
        QTest::newRow("one value repeated: one bin of width 1")
            << QList<double>{100, 100, 100} << 99.5 << 1.0 << QList<int>{3};
        QList<double> hundred;
        for (int i = 0; i < 100; ++i)
            hundred.append(i);
        QTest::newRow("100 values, 10 bins")
            << hundred << 0.0 << 9.9 << QList<int>{10, 10, 10, 10, 10, 10, 10, 10, 10, 10};
        QList<double> many;
        for (int i = 0; i < 150; ++i)
            many.append(i % 13);
        QTest::newRow("at most 12 bins")
            << many << 0.0 << 1.0 << QList<int>{12, 12, 12, 12, 12, 12, 12, 11, 11, 11, 11, 22};
    }
    void histogram() {
        QFETCH(QList<double>, values);
        QFETCH(double, start);
        QFETCH(double, width);
        QFETCH(QList<int>, counts);
        const HistogramBins bins = MakeHistogram({values.begin(), values.end()});
        QCOMPARE(bins.start, start);
        QCOMPARE(bins.width, width);
        QCOMPARE(QList<int>(bins.counts.begin(), bins.counts.end()), counts);
    }

    // The outline runs along the axis from end to end; each curve is the normal density of its
    // spread, scaled to lots per bin, and spans the same ends.
    void loadedCurves() {
        const FakeRecord record = Method();
        const CapabilityData data = CalcCapabilityData(record, {}, {95.0, 103.0});
        QCOMPARE(static_cast<int>(data.values.size()), 10);
        TPlotter plotter(CapabilityChartParameters());
        LoadCapabilityChart(plotter, data);
        const HistogramBins bins = MakeHistogram(data.values);
        const TCurve& outline = plotter.Data[1];
        QCOMPARE(outline.Count, 1 + 3 * static_cast<int>(bins.counts.size()) + 2);
        const double reach = 3.5 * std::max(data.figures.sigmaWithin, data.figures.sigmaOverall);
        const double left = std::min(95.0, data.figures.mean - reach);
        const double right = std::max(103.0, data.figures.mean + reach);
        QCOMPARE(outline.Point(1).X, left);
        QCOMPARE(outline.Point(outline.Count).X, right);
        QCOMPARE(outline.Point(outline.Count).Y, 0.0);
        QCOMPARE(outline.Point(3).Y, static_cast<double>(bins.counts[0]));
        for (int curve = 2; curve <= 3; ++curve) {
            const double sigma = curve == 2 ? data.figures.sigmaWithin : data.figures.sigmaOverall;
            const TCurve& c = plotter.Data[curve];
            QCOMPARE(c.Count, kNormalCurvePoints);
            QCOMPARE(c.Point(1).X, left);
            QCOMPARE(c.Point(c.Count).X, right);
            for (int i = 1; i <= c.Count; ++i) {
                const double z = (c.Point(i).X - data.figures.mean) / sigma;
                const double expected = 10 * bins.width * std::exp(-z * z / 2) /
                                        (sigma * std::sqrt(2 * std::numbers::pi));
                QVERIFY(std::fabs(c.Point(i).Y - expected) <= 1e-12 * expected + 1e-300);
            }
        }
        QCOMPARE(plotter.Data[2].LineStyle, std::uint8_t{3});
        QCOMPARE(plotter.Data[3].LineStyle, std::uint8_t{2});
        QVERIFY(plotter.RangesKnown);
        QCOMPARE(plotter.Title, QStringLiteral("Capacidad del método"));
    }

    // No spread: the bars and the limits, no curves.
    void noSpreadNoCurves() {
        const FakeRecord record(QStringList{"100", "100", "100"});
        const CapabilityData data = CalcCapabilityData(record, {}, {99.0, 101.0});
        TPlotter plotter(CapabilityChartParameters());
        LoadCapabilityChart(plotter, data);
        QCOMPARE(plotter.Data[2].Count, 0);
        QCOMPARE(plotter.Data[3].Count, 0);
        QCOMPARE(plotter.Data[1].Point(1).X, 99.0);
        QCOMPARE(plotter.Data[1].Point(plotter.Data[1].Count).X, 101.0);
    }

    // Bars, limits and mean where the plot's mapping puts them.
    void drawing() {
        const FakeRecord record = Method();
        const CapabilityData data = CalcCapabilityData(record, {}, {97.0, 103.0});
        TPlotter plotter(CapabilityChartParameters());
        LoadCapabilityChart(plotter, data);
        RecordingCanvas canvas;
        DrawCapabilityChart(plotter, canvas, kScreen, record, data, true);
        QCOMPARE(plotter.ErrorCount(), 0);
        const PlotMapping mapping = plotter.Mapping();
        const int top = plotter.PlotTop;
        const int bottom = mapping.toY(0);
        QCOMPARE(bottom, plotter.PlotTop + plotter.PlotHeight);

        const HistogramBins bins = MakeHistogram(data.values);
        QStringList bars;
        for (std::size_t k = 0; k < bins.counts.size(); ++k) {
            if (bins.counts[k] == 0)
                continue;
            const double from = bins.start + bins.width * static_cast<double>(k);
            bars.append(QStringLiteral("rect %1,%2-%3,%4")
                            .arg(mapping.toX(from))
                            .arg(mapping.toY(bins.counts[k]))
                            .arg(mapping.toX(from + bins.width) + 1)
                            .arg(bottom + 1));
        }
        // The first rectangle is the background.
        QCOMPARE(canvas.Calls(QStringLiteral("rect ")).mid(1), bars);

        const QStringList lines = canvas.Calls(QStringLiteral("line "));
        const int lie = mapping.toX(97.0);
        const int lse = mapping.toX(103.0);
        const int mean = mapping.toX(data.figures.mean);
        QVERIFY(lines.contains(Line(lie, top, lie, bottom, "dash")));
        QVERIFY(lines.contains(Line(lse, top, lse, bottom, "dash")));
        QVERIFY(lines.contains(Line(mean, top, mean, bottom, "dot")));
        const QStringList texts = canvas.Calls(QStringLiteral("text "));
        QVERIFY(texts.contains(QStringLiteral("text %1,%2 LIE").arg(lie + 3).arg(top + 2)));
        QVERIFY(texts.contains(QStringLiteral("text %1,%2 LSE").arg(lse + 3).arg(top + 2)));

        // Each curve's highest point is its density at the nearest point to the mean.
        for (int curve = 2; curve <= 3; ++curve) {
            const TCurve& c = plotter.Data[curve];
            int highest = 1;
            for (int i = 1; i <= c.Count; ++i) {
                if (c.Point(i).Y > c.Point(highest).Y)
                    highest = i;
            }
            const QString to = QStringLiteral("-%1,%2 ")
                                   .arg(mapping.toX(c.Point(highest).X))
                                   .arg(mapping.toY(c.Point(highest).Y));
            bool found = false;
            for (const QString& line : lines)
                found = found || line.contains(to);
            QVERIFY2(found, qPrintable(to));
        }
        // The figures beside the plot, right of it.
        const int column = plotter.PlotLeft + plotter.PlotWidth + plotter.FontHeight;
        QVERIFY(texts.contains(QStringLiteral("text %1,%2 n = 10").arg(column).arg(top)));
        QVERIFY(lie > plotter.PlotLeft && lse < plotter.PlotLeft + plotter.PlotWidth);
    }

    // A one-sided specification draws its one limit only.
    void oneSided() {
        const FakeRecord record = Method();
        const CapabilityData data = CalcCapabilityData(record, {}, {std::nullopt, 102.0});
        TPlotter plotter(CapabilityChartParameters());
        LoadCapabilityChart(plotter, data);
        RecordingCanvas canvas;
        DrawCapabilityChart(plotter, canvas, kScreen, record, data, true);
        QCOMPARE(canvas.Calls(QStringLiteral("text ")).filter(QRegularExpression(" LSE$")).size(),
                 1);
        QCOMPARE(canvas.Calls(QStringLiteral("text ")).filter(QRegularExpression(" LIE$")).size(),
                 0);
    }

    // The printer gets the same drawing on a landscape page, in the chart's place.
    void printed() {
        const FakeRecord record = Method();
        const CapabilityData data = CalcCapabilityData(record, {}, {97.0, 103.0});
        TPlotter plotter(CapabilityChartParameters());
        LoadCapabilityChart(plotter, data);
        RecordingPrintDevice device;
        QVERIFY(PrintCapabilityChart(device, plotter, record, data).isEmpty());
        QVERIFY(device.landscape);
        RecordingCanvas expected;
        TPlotter again(CapabilityChartParameters());
        LoadCapabilityChart(again, data);
        DrawCapabilityChart(again, expected,
                            PrintedChartRect(again, device.PageWidth(), device.PageHeight()),
                            record, data, false);
        QCOMPARE(device.pages.size(), 1);
        QCOMPARE(device.pages.constFirst().calls, expected.calls);
    }
};

QTEST_GUILESS_MAIN(TestCapabilityChart)
#include "tst_capabilitychart.moc"
