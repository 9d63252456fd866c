#include "plot/ChartLoading.h"
#include "plot/Plotter.h"
#include "support/FakeRecord.h"
#include "support/RecordingCanvas.h"

#include <QTest>

class TestPlotter : public QObject {
    Q_OBJECT

private slots:
    void clearPlotKeepsTheCaptions() {
        TPlotter plotter(ChartParameters::ControlChart());
        plotter.SetTitle(QStringLiteral("Título"));
        plotter.SetXLabel(QStringLiteral("Lote"));
        plotter.SetYLabel(QStringLiteral("Y"));
        plotter.GridLevel = 3;
        plotter.AddPoint(1, 1, 2, 0, 0);
        plotter.SetSymbol(1, 7);
        plotter.SetLineStyle(1, 1);
        plotter.FindRanges();
        plotter.ClearPlot();
        QCOMPARE(plotter.Data[1].Count, 0);
        QCOMPARE(plotter.Data[1].Symbol, std::uint8_t{2});
        QCOMPARE(plotter.Data[1].LineStyle, std::uint8_t{3});
        QCOMPARE(plotter.Data[1].Point(1).Y, 0.0);
        QCOMPARE(plotter.GridLevel, std::uint8_t{0});
        QVERIFY(!plotter.RangesKnown);
        QCOMPARE(plotter.XMin, 1e30);
        QCOMPARE(plotter.YMax, -1e30);
        QCOMPARE(plotter.Title, QStringLiteral("Título"));
        QCOMPARE(plotter.XLabel, QStringLiteral("Lote"));
        QCOMPARE(plotter.YLabel, QStringLiteral("Y"));
        QCOMPARE(plotter.SavedData[1].Count, 1); // the reference copy is not touched
    }

    void findRanges() {
        TPlotter plotter(ChartParameters::ControlChart());
        plotter.ClearPlot();
        plotter.AddPoint(2, 1, 99.5, 0, 0);
        plotter.AddPoint(2, 20, 99.5, 0, 0);
        plotter.FindRanges();
        QCOMPARE(plotter.XMin, 1.0);
        QCOMPARE(plotter.XMax, 20.0);
        QCOMPARE(plotter.YMin, 99.5);
        QCOMPARE(plotter.YMax, 99.5);
        QVERIFY(plotter.RangesKnown);
        QCOMPARE(plotter.SavedXMax, 20.0);
        // A second search only widens.
        plotter.Data[2].Point(2).X = 5;
        plotter.AddPoint(1, 3, 101, 0, 0);
        plotter.FindRanges();
        QCOMPARE(plotter.XMax, 20.0);
        QCOMPARE(plotter.YMax, 101.0);
    }

    void curveCapacityAndNumbers() {
        TPlotter plotter(ChartParameters::ControlChart());
        plotter.ClearPlot();
        for (int i = 1; i <= kCurveCapacity + 5; ++i)
            plotter.AddPoint(1, i, i, 0, 0);
        QCOMPARE(plotter.Data[1].Count, 100);
        QCOMPARE(plotter.Data[1].Point(100).X, 100.0);
        QCOMPARE(plotter.ErrorCount(), 5);
        QCOMPARE(plotter.LastError(), QStringLiteral("Limite de datos excedido"));
        for (int curve : {0, 5}) {
            plotter.AddPoint(curve, 1, 1, 0, 0);
            QCOMPARE(plotter.LastError(), QStringLiteral("Curva fuera de intervalo."));
        }
        QCOMPARE(plotter.ErrorCount(), 7);
    }

    void hundredLotsAllOnTheChart() {
        QStringList lots;
        for (int i = 1; i <= 100; ++i)
            lots.append(QString::number(95 + i % 10));
        TPlotter plotter(ChartParameters::ControlChart());
        TControlLimits limits;
        MovingRanges ranges;
        LoadControlChart(plotter, FakeRecord(lots), limits, ranges);
        QCOMPARE(plotter.Data[1].Count, 100);
        QCOMPARE(plotter.ErrorCount(), 0);
        TPlotter rangeChart(ChartParameters::MovingRangeChart());
        LoadMovingRangeChart(rangeChart, FakeRecord(lots), limits, ranges);
        QCOMPARE(rangeChart.Data[1].Count, 99);
        QCOMPARE(rangeChart.Data[3].Point(2).X, 100.0);
        QCOMPARE(rangeChart.Data[4].Count, 0);
        QCOMPARE(rangeChart.YLabel, QStringLiteral("Amplitud Movil"));
    }

    void setupGeometry_data() {
        QTest::addColumn<bool>("controlChart");
        QTest::addColumn<bool>("title");
        QTest::addColumn<int>("plotTop");
        QTest::addColumn<int>("plotHeight");
        QTest::newRow("control chart") << true << false << 4 << 270;
        QTest::newRow("moving-range chart") << false << false << 4 << 260;
        QTest::newRow("control chart with title") << true << true << 4 + 10 + 20 << 260;
        QTest::newRow("moving-range chart with title") << false << true << 4 + 10 + 30 << 250;
    }
    void setupGeometry() {
        QFETCH(bool, controlChart);
        QFETCH(bool, title);
        QFETCH(int, plotTop);
        QFETCH(int, plotHeight);
        TPlotter plotter(controlChart ? ChartParameters::ControlChart()
                                      : ChartParameters::MovingRangeChart());
        plotter.SetXLabel(QStringLiteral("Lote"));
        plotter.SetYLabel(QStringLiteral("Y"));
        if (title)
            plotter.SetTitle(QStringLiteral("T"));
        RecordingCanvas canvas;
        plotter.SetupGeometry(canvas, {0, 0, 491, 315});
        QCOMPARE(plotter.FontHeight, 5);
        QCOMPARE(plotter.TitleFontHeight, 7);
        QCOMPARE(plotter.TitleBand, 10);
        QCOMPARE(plotter.SymbolSize, 1);
        QCOMPARE(plotter.PlotTop, plotTop);
        QCOMPARE(plotter.PlotHeight, plotHeight);
        // The recording canvas makes " ###.##" 17 units wide, "###.##" 15, "#######" 17.
        QCOMPARE(plotter.PlotLeft, 17 + 10);
        QCOMPARE(plotter.PlotWidth, 491 - 17 - 50 - 15);
    }

    void geometryWithoutCaptions() {
        TPlotter plotter(ChartParameters::ControlChart());
        RecordingCanvas canvas;
        plotter.SetupGeometry(canvas, {0, 0, 491, 200});
        QCOMPARE(plotter.FontHeight, 3);
        QCOMPARE(plotter.SymbolSize, 0);
        QCOMPARE(plotter.PlotLeft, 10);
        QCOMPARE(plotter.PlotHeight, 200 - 6 - 30);
    }

    void twoLotControlChart() {
        FakeRecord record(QStringList{"98", "100"});
        record.name = QStringLiteral("Valoración");
        TPlotter plotter(ChartParameters::ControlChart());
        TControlLimits limits;
        MovingRanges ranges;
        LoadControlChart(plotter, record, limits, ranges);
        RecordingCanvas canvas;
        plotter.Draw(canvas, {0, 0, 491, 315}, record, true);
        const QStringList calls = canvas.calls;

        QVERIFY(calls.contains("rect 0,0-491,315"));
        QVERIFY(calls.contains("line 27,274-436,274 solid")); // the X axis
        QVERIFY(calls.contains("line 27,4-27,274 solid"));    // the Y axis
        QCOMPARE(plotter.XMin, 1.0);
        QCOMPARE(plotter.XMax, 2.0);
        QCOMPARE(plotter.YMin, 93.0);
        QCOMPARE(plotter.YMax, 105.0);
        // X ticks at 1, 1.5 and 2, with invisible reference lines at grid level 0.
        for (int px : {27, 231, 436}) {
            QVERIFY(calls.contains(QStringLiteral("line %1,274-%1,279 solid").arg(px)));
            QVERIFY(calls.contains(QStringLiteral("line %1,4-%1,274 clear").arg(px)));
        }
        QVERIFY(calls.contains("text 26,276 1"));
        QVERIFY(calls.contains("text 228,276 1.5"));
        QVERIFY(calls.contains("text 435,276 2"));
        QCOMPARE(canvas.Calls("line 22,").size(), 13); // Y ticks 93 to 105
        QVERIFY(calls.contains("text 12,272 93"));
        // The statistics block.
        for (const char* line :
             {"text 69,40 LSC = 104.32", "text 70,45 LC = 99", "text 69,50 LIC = 93.68",
              "text 69,55 S = 1.77305", "text 70,60 CV = 1.79"})
            QVERIFY2(calls.contains(QLatin1String(line)), line);
        QVERIFY(calls.contains(QStringLiteral("text 361,235 Nombre del Método = Valoración")));
        // Open triangles on the two lot values, open circles on the centre line.
        QVERIFY(calls.contains("polygon 27,161 26,162 28,162 27,161"));
        QVERIFY(calls.contains("polygon 436,115 435,116 437,116 436,115"));
        QVERIFY(calls.contains("ellipse 26,138-28,140"));
        QVERIFY(calls.contains("ellipse 435,138-437,140"));
        QVERIFY(calls.contains("line 27,162-436,116 solid"));
        // The vertical caption, one character under the other.
        QVERIFY(calls.contains(QStringLiteral("text 8,%1 P").arg(4 + (315 - 7 * 21) / 2)));
    }

    void twoLotMovingRangeChart() {
        const FakeRecord record(QStringList{"98", "100"});
        TPlotter plotter(ChartParameters::MovingRangeChart());
        TControlLimits limits;
        MovingRanges ranges;
        LoadMovingRangeChart(plotter, record, limits, ranges);
        RecordingCanvas canvas;
        plotter.Draw(canvas, {0, 0, 491, 315}, record, false);
        QVERIFY(!canvas.calls.contains("rect 0,0-491,315"));
        QCOMPARE(plotter.Data[1].Count, 1);
        // One data point: a triangle without a line; two diamonds on the upper limit.
        QCOMPARE(canvas.Calls("polygon").size(), 3);
        QCOMPARE(canvas.Calls("text").filter("LIC").size(), 0);
        QCOMPARE(canvas.Calls("text").filter("CV").size(), 0);
        QCOMPARE(canvas.Calls("text").filter("LSC = 6.534").size(), 1);
    }

    void gridLevelsAndSymbols() {
        TPlotter plotter(ChartParameters::ControlChart());
        RecordingCanvas canvas;
        plotter.SymbolSize = 3;
        const QStringList shapes[] = {
            {"pixel 10,10 000000"},
            {"brush clear", "ellipse 7,7-13,13"},
            {"brush clear", "rect 7,7-13,13"},
            {"brush clear", "polygon 10,7 13,10 10,13 7,10 10,7", "move 10,10"},
            {"brush clear", "polygon 10,7 7,12 13,12 10,7", "move 10,10"},
            {},
            {"brush solid", "ellipse 7,7-13,13"},
            {"brush solid", "rect 7,7-13,13"},
        };
        for (int code = 0; code < 8; ++code) {
            if (code == 5)
                continue;
            canvas.calls.clear();
            plotter.DrawSymbol(canvas, 10, 10, code, 0, 0);
            QCOMPARE(canvas.calls.mid(1), shapes[code]);
        }
        canvas.calls.clear();
        plotter.DrawSymbol(canvas, 10, 10, 5, 4, 2);
        QCOMPARE(canvas.Calls("line").size(), 6);
        QVERIFY(canvas.calls.contains("line 6,9-6,11 solid"));
        canvas.calls.clear();
        plotter.DrawSymbol(canvas, 10, 10, 10, 0, 0);
        QCOMPARE(canvas.calls, QStringList{"brushcolor 000000"});
    }

    void rangesThatCannotBeScaledGoOnTheChart() {
        const FakeRecord record(QStringList{"98", "100"});
        TPlotter plotter(ChartParameters::ControlChart());
        TControlLimits limits;
        MovingRanges ranges;
        LoadControlChart(plotter, record, limits, ranges);
        plotter.FindRanges();
        plotter.SavedYMin = 1e17;
        plotter.SavedYMax = 1e17 + 16;
        RecordingCanvas canvas;
        plotter.Draw(canvas, {0, 0, 491, 315}, record, true);
        QCOMPARE(plotter.LastError(),
                 QStringLiteral("No es posible escalar el eje Y con esos límites."));
        QVERIFY(canvas.Calls("polygon").isEmpty());
    }

    // A title or X caption wider than the plot frame is cut to it with "..."; one that fits is
    // drawn whole.
    void wideCaptionsEndAtTheFrame_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("cut");
        QTest::newRow("500 characters") << QString(500, QLatin1Char('T')) << true;
        QTest::newRow("one that fits") << QStringLiteral("Carta de control") << false;
    }
    void wideCaptionsEndAtTheFrame() {
        QFETCH(QString, caption);
        QFETCH(bool, cut);
        const FakeRecord record(QStringList{"98", "100", "99"});
        TPlotter plotter(ChartParameters::ControlChart());
        TControlLimits limits;
        MovingRanges ranges;
        LoadControlChart(plotter, record, limits, ranges);
        plotter.SetTitle(caption);
        plotter.SetXLabel(caption);
        RecordingCanvas canvas;
        plotter.Draw(canvas, {0, 0, 6300, 4700}, record, false);
        const QStringList drawn = canvas.Calls("text").filter(caption.left(10));
        QCOMPARE(drawn.size(), 2);
        for (const QString& call : drawn) {
            // "text x,y caption"; the recording canvas makes a character half as wide as high.
            const QString text = call.section(QLatin1Char(' '), 2);
            const int x =
                call.section(QLatin1Char(' '), 1, 1).section(QLatin1Char(','), 0, 0).toInt();
            QCOMPARE(text.endsWith(QStringLiteral("...")), cut);
            QCOMPARE(text == caption, !cut);
            QVERIFY2(x >= plotter.PlotLeft, qPrintable(call.left(40)));
            if (cut)
                QVERIFY(caption.startsWith(text.chopped(3)));
        }
    }

    // Loaded from the command's first point until the window's close empties it; the captions
    // that a file sets do not load it.
    void loadedFromFillingToClosing() {
        const FakeRecord record(QStringList{"98", "100"});
        TPlotter plotter(ChartParameters::ControlChart());
        plotter.ClearPlot();
        plotter.SetTitle(QStringLiteral("Título"));
        QVERIFY(!plotter.IsLoaded());
        TControlLimits limits;
        MovingRanges ranges;
        LoadControlChart(plotter, record, limits, ranges);
        QVERIFY(plotter.IsLoaded());
        RecordingCanvas canvas;
        plotter.Draw(canvas, {0, 0, 491, 315}, record, true);
        QVERIFY(plotter.IsLoaded());
        plotter.ClearPlot();
        QVERIFY(!plotter.IsLoaded());
    }

    // After the frame, the mapping puts the scaled ranges on the edges of the plot area, where
    // the axes are drawn.
    void mappingSpansThePlotArea() {
        const FakeRecord record(QStringList{"98", "100", "99.5"});
        TPlotter plotter(ChartParameters::MovingRangeChart());
        TControlLimits limits;
        MovingRanges ranges;
        LoadMovingRangeChart(plotter, record, limits, ranges);
        plotter.SetTitle(QStringLiteral("Título"));
        RecordingCanvas canvas;
        plotter.Draw(canvas, {0, 0, 700, 400}, record, true);
        const PlotMapping mapping = plotter.Mapping();
        QCOMPARE(mapping.toX(plotter.XMin), plotter.PlotLeft);
        QCOMPARE(mapping.toX(plotter.XMax), plotter.PlotLeft + plotter.PlotWidth);
        QCOMPARE(mapping.toY(plotter.YMin), plotter.PlotTop + plotter.PlotHeight);
        QCOMPARE(mapping.toY(plotter.YMax), plotter.PlotTop);
        QVERIFY(plotter.PlotWidth != plotter.PlotHeight);
    }
};

QTEST_GUILESS_MAIN(TestPlotter)
#include "tst_plotter.moc"
