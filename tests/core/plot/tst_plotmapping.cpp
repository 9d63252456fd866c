#include "plot/PlotMapping.h"

#include <QTest>

class TestPlotMapping : public QObject {
    Q_OBJECT

private slots:
    // Positions and error-bar lengths for one area and one pair of ranges per row.
    void mapping_data() {
        QTest::addColumn<QList<int>>("area");      // left, top, width, height
        QTest::addColumn<QList<double>>("ranges"); // x min, x max, y min, y max
        QTest::addColumn<QList<double>>("point");  // x, y, dx, dy
        QTest::addColumn<QList<int>>("device");    // x, y, x length, y length

        const QList<int> chart{50, 4, 800, 600};
        const QList<double> lots{0, 100, 90, 110};
        QTest::newRow("lower ends")
            << chart << lots << QList<double>{0, 90, 0, 0} << QList<int>{50, 604, 0, 0};
        QTest::newRow("upper ends")
            << chart << lots << QList<double>{100, 110, 0, 0} << QList<int>{850, 4, 0, 0};
        QTest::newRow("inside") << chart << lots << QList<double>{25, 100, 1, 0.5}
                                << QList<int>{250, 304, 8, 15};
        QTest::newRow("outside, not clipped")
            << chart << lots << QList<double>{-10, 120, 0, 0} << QList<int>{-30, -296, 0, 0};

        // 2.5 units per data unit: halves go to the even neighbour, in positions and lengths.
        const QList<int> small{0, 0, 5, 5};
        const QList<double> two{0, 2, 0, 2};
        QTest::newRow("half down to even")
            << small << two << QList<double>{1, 1, 1, 1} << QList<int>{2, 3, 2, 2};
        QTest::newRow("half up to even")
            << small << two << QList<double>{3, 3, 3, 3} << QList<int>{8, -3, 8, 8};

        // Reversed ranges mirror the axis: the upper end sits on the area's left or bottom edge.
        const QList<double> reversed{100, 0, 110, 90};
        QTest::newRow("reversed ranges")
            << chart << reversed << QList<double>{25, 95, 1, 1} << QList<int>{650, 154, -8, -30};
        QTest::newRow("reversed ranges, ends")
            << chart << reversed << QList<double>{100, 110, 0, 0} << QList<int>{50, 604, 0, 0};

        // An empty range leaves its own value on the axis and sends every other one to the
        // limit a canvas can take.
        const QList<double> empty{5, 5, 7, 7};
        QTest::newRow("empty ranges, at the value")
            << chart << empty << QList<double>{5, 7, 0, 0} << QList<int>{50, 604, 0, 0};
        QTest::newRow("empty ranges, beyond the value")
            << chart << empty << QList<double>{6, 6, 0, 0}
            << QList<int>{50 + (1 << 30), 604 + (1 << 30), 0, 0};
        QTest::newRow("far outside, at the limit")
            << chart << lots << QList<double>{-1e300, 1e300, 1e300, 0}
            << QList<int>{50 - (1 << 30), 604 - (1 << 30), 1 << 30, 0};

        // 100 / 0.2 is just under 500 in extended precision, exactly 500 once stored as a
        // binary64, as the chart stores its scales; 0.025 then lands just above the half.
        QTest::newRow("scale kept as binary64")
            << QList<int>{0, 0, 100, 100} << QList<double>{0, 0.2, 0, 0.2}
            << QList<double>{0.025, 0.025, 0.025, 0.025} << QList<int>{13, 87, 13, 13};

        // A rectangle too small for its chart gives an area of no size or a negative height.
        QTest::newRow("area of no size") << QList<int>{50, 4, 0, 0} << lots
                                         << QList<double>{30, 100, 1, 1} << QList<int>{50, 4, 0, 0};
        QTest::newRow("negative height")
            << QList<int>{10, 4, 100, -20} << QList<double>{0, 10, 0, 10}
            << QList<double>{5, 5, 0, 1} << QList<int>{60, -6, 0, -2};
    }
    void mapping() {
        QFETCH(QList<int>, area);
        QFETCH(QList<double>, ranges);
        QFETCH(QList<double>, point);
        QFETCH(QList<int>, device);
        const PlotMapping mapping(area[0], area[1], area[2], area[3], {ranges[0], ranges[1]},
                                  {ranges[2], ranges[3]});
        QCOMPARE(mapping.toX(point[0]), device[0]);
        QCOMPARE(mapping.toY(point[1]), device[1]);
        QCOMPARE(mapping.toXLength(point[2]), device[2]);
        QCOMPARE(mapping.toYLength(point[3]), device[3]);
    }
};

QTEST_GUILESS_MAIN(TestPlotMapping)
#include "tst_plotmapping.moc"
