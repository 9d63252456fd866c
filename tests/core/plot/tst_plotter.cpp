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
        // Under the three headings (four with a title) of 7 units from the top's 1, half a line and
        // the two lines of what the chart marks, a line and two symbols for a point's label; above
        // the tick labels (the gap of 10 and a line), the X caption (7 and 1) and the five lines
        // of the method block (25 and 2).
        const int bottom = 315 - 27 - 8 - 15;
        QTest::newRow("control chart") << true << false << 24 + 19 << bottom - 43;
        QTest::newRow("moving-range chart") << false << false << 24 + 19 << bottom - 43;
        QTest::newRow("control chart with title") << true << true << 31 + 19 << bottom - 50;
        QTest::newRow("moving-range chart with title") << false << true << 31 + 19 << bottom - 50;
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
        QCOMPARE(plotter.InfoTop, plotTop - 19);
        QCOMPARE(plotter.FooterTop, 315 - 27);
        QCOMPARE(plotter.XLabelTop, 315 - 27 - 8);
        // At the left the caption's column ("W" 3 units and 3 apart), the tick labels ("###.##"
        // 15 units before any scaling) and their gap of 10; at the right the statistics column
        // ("LSC = 0" 17 units, 2 from the edge) after the room of "LSE" (7, 3 and a line).
        QCOMPARE(plotter.PlotLeft, 2 + 6 + 15 + 10);
        QCOMPARE(plotter.StatisticsLeft, 491 - 2 - 17);
        QCOMPARE(plotter.PlotWidth, 491 - 2 - 17 - 15 - 33);
    }

    void geometryWithoutCaptions() {
        TPlotter plotter(ChartParameters::ControlChart());
        RecordingCanvas canvas;
        plotter.SetupGeometry(canvas, {0, 0, 491, 200});
        QCOMPARE(plotter.FontHeight, 3);
        QCOMPARE(plotter.SymbolSize, 0);
        QCOMPARE(plotter.PlotLeft, 2 + 9 + 10);
        // Three headings of 5 from 1, half a line, two lines, a line and 2; the method block
        // (15 and 2), no caption, the tick labels' gap and a line.
        QCOMPARE(plotter.PlotTop, 1 + 15 + 1 + 6 + 3 + 2);
        QCOMPARE(plotter.PlotHeight, 200 - 17 - 10 - 3 - 28);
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
        QVERIFY(calls.contains("line 33,265-444,265 solid")); // the X axis
        QVERIFY(calls.contains("line 33,43-33,265 solid"));   // the Y axis
        QCOMPARE(plotter.XMin, 1.0);
        QCOMPARE(plotter.XMax, 2.0);
        QCOMPARE(plotter.YMin, 93.0);
        QCOMPARE(plotter.YMax, 105.0);
        // X ticks at 1, 1.5 and 2, with invisible reference lines at grid level 0.
        for (int px : {33, 239, 444}) {
            QVERIFY(calls.contains(QStringLiteral("line %1,265-%1,270 solid").arg(px)));
            QVERIFY(calls.contains(QStringLiteral("line %1,43-%1,265 clear").arg(px)));
        }
        // The tick labels 10 below the axis, clear of the tick marks.
        QVERIFY(calls.contains("text 32,275 1"));
        QVERIFY(calls.contains("text 236,275 1.5"));
        QVERIFY(calls.contains("text 443,275 2"));
        QCOMPARE(canvas.Calls("line 28,").size(), 13); // Y ticks 93 to 105
        QVERIFY(calls.contains("text 18,263 93"));
        // The statistics block, a column at the right of the plot from its top.
        for (const char* line :
             {"text 459,43 LSC = 104.32", "text 459,48 LC = 99", "text 459,53 LIC = 93.68",
              "text 459,58 S = 1.77305", "text 459,63 CV = 1.79"})
            QVERIFY2(calls.contains(QLatin1String(line)), line);
        // The method block under the plot, ending 2 units from the right edge.
        QVERIFY(calls.contains(QStringLiteral("text 414,288 Nombre del Método = Valoración")));
        QVERIFY(calls.contains(QStringLiteral("text 414,308 Revisó = _____________________")));
        QVERIFY(calls.contains(QStringLiteral("text 231,280 Lote")));
        // Open triangles on the two lot values, open circles on the centre line.
        QVERIFY(calls.contains("polygon 33,172 32,173 34,173 33,172"));
        QVERIFY(calls.contains("polygon 444,134 443,135 445,135 444,134"));
        QVERIFY(calls.contains("ellipse 32,153-34,155"));
        QVERIFY(calls.contains("ellipse 443,153-445,155"));
        QVERIFY(calls.contains("line 33,173-444,135 solid"));
        // The vertical caption, one character under the other, centred on the plot's height.
        QVERIFY(calls.contains(QStringLiteral("text 2,%1 P").arg(43 + (222 - 7 * 21) / 2)));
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
            const int y =
                call.section(QLatin1Char(' '), 1, 1).section(QLatin1Char(','), 1, 1).toInt();
            QCOMPARE(text.endsWith(QStringLiteral("...")), cut);
            QCOMPARE(text == caption, !cut);
            // The title within the chart's width, the X caption within the plot's.
            const bool title = y < plotter.PlotTop;
            const int left = title ? 0 : plotter.PlotLeft;
            const int right = title ? 6300 : plotter.PlotLeft + plotter.PlotWidth;
            const int end = x + int(text.size()) * plotter.TitleFontHeight / 2;
            QVERIFY2(x >= left && end <= right, qPrintable(call.left(40)));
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
