/*
 * Checks the arithmetic behind a plot's axis: a logarithm and a power of ten that accept any
 * input, the choice of round limits and step, and the text of each tick. ScaleAxis rewrites the
 * minimum and maximum it is given and returns the step; TickValues walks that new range and
 * FormatTick writes each value. The tables pin down results at the edges, where binary rounding
 * decides how many ticks appear.
 */
#include "plot/AxisScale.h"

#include <QTest>

#include <cmath>
#include <limits>

class TestAxisScale : public QObject {
    Q_OBJECT

private slots:
    // Zero and negative numbers have no logarithm; the expected result for them is 0, not an
    // infinity or NaN.
    void safeLog10_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("log");
        QTest::newRow("10") << 10.0 << 0.9999999999999999;
        QTest::newRow("100") << 100.0 << 1.9999999999999998;
        QTest::newRow("0.1") << 0.1 << -0.9999999999999999;
        QTest::newRow("0.01") << 0.01 << -1.9999999999999998;
        QTest::newRow("1") << 1.0 << 0.0;
        QTest::newRow("0") << 0.0 << 0.0;
        QTest::newRow("negative") << -5.0 << 0.0;
    }
    void safeLog10() {
        QFETCH(double, x);
        QFETCH(double, log);
        QCOMPARE(SafeLog10(x), log);
    }

    // Exponents past the range of a double end in infinity or zero. The smallest int is a case of
    // its own because its negation does not fit an int.
    void powerOfTen() {
        QCOMPARE(PowerOfTen(0), 1.0);
        QCOMPARE(PowerOfTen(3), 1000.0);
        QCOMPARE(PowerOfTen(-1), 0.1);
        QCOMPARE(PowerOfTen(-2), 0.1 / 10); // rounded at every step
        QVERIFY(std::isinf(PowerOfTen(400)));
        QCOMPARE(PowerOfTen(-400), 0.0);
        QCOMPARE(PowerOfTen(std::numeric_limits<int>::min()), 0.0); // ends at once
    }

    void scaleAxis_data() {
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("last");
        QTest::addColumn<double>("step");
        QTest::addColumn<QStringList>("labels");
        // Builds the labels for whole-number steps; rows with fractional steps spell theirs out.
        const auto every = [](int from, int to, int by) {
            QStringList labels;
            for (int v = from; v <= to; v += by)
                labels.append(QString::number(v));
            return labels;
        };
        QTest::newRow("1, 20") << 1.0 << 20.0 << 0.0 << 20.0 << 2.0 << every(0, 20, 2);
        QTest::newRow("1, 100") << 1.0 << 100.0 << 0.0 << 100.0 << 5.0 << every(0, 100, 5);
        QTest::newRow("1, 10") << 1.0 << 10.0 << 0.0 << 10.0 << 1.0 << every(0, 10, 1);
        QTest::newRow("1, 2") << 1.0 << 2.0 << 1.0 << 2.0 << 0.5 << QStringList{"1", "1.5", "2"};
        QTest::newRow("0, 100") << 0.0 << 100.0 << 0.0 << 100.0 << 5.0 << every(0, 100, 5);
        QTest::newRow("0, 1000") << 0.0 << 1000.0 << 0.0 << 1000.0 << 50.0 << every(0, 1000, 50);
        QTest::newRow("95.01, 104.99")
            << 95.01 << 104.99 << 95.0 << 105.0 << 1.0 << every(95, 105, 1);
        // A minimum that already lies on a step can still gain a tick below it: 95 starts at 94,
        // while the maximum of 105 stays the last tick. With step 2, the row for 90 to 110 starts
        // at 88 in the same way.
        QTest::newRow("95, 105") << 95.0 << 105.0 << 94.0 << 105.0 << 1.0 << every(94, 105, 1);
        QTest::newRow("94.5, 105.5") << 94.5 << 105.5 << 94.0 << 106.0 << 1.0 << every(94, 106, 1);
        QTest::newRow("90, 110") << 90.0 << 110.0 << 88.0 << 110.0 << 2.0 << every(88, 110, 2);
        QTest::newRow("0, 4.9005")
            << 0.0 << 4.9005 << 0.0 << 5.0 << 0.5
            << QStringList{"0", "0.5", "1", "1.5", "2", "2.5", "3", "3.5", "4", "4.5", "5"};
        QTest::newRow("1, 4.9005")
            << 1.0 << 4.9005 << 1.0 << 5.0 << 0.5
            << QStringList{"1", "1.5", "2", "2.5", "3", "3.5", "4", "4.5", "5"};
        // Equal limits still need an axis with some length: the step is 0.5 and one tick is added
        // above.
        QTest::newRow("100, 100") << 100.0 << 100.0 << 100.0 << 100.5 << 0.5
                                  << QStringList{"100", "100.5"};
        QTest::newRow("0, 0") << 0.0 << 0.0 << 0.0 << 0.5 << 0.5 << QStringList{"0", "0.5"};
        // The input is the result of the row for 95.01 to 104.99. Scaling a scaled range is not
        // neutral: the start moves from 95 to 94, so callers must not expect a second call to
        // change nothing.
        QTest::newRow("scaled again: 95, 105")
            << 95.0 << 105.0 << 94.0 << 105.0 << 1.0 << every(94, 105, 1);
        // Five additions of 0.1 to 100 fall just short of 100.5, so a sixth step is added.
        QTest::newRow("scaled again: 100, 100.5")
            << 100.0 << 100.5 << 100.0 << 100.6 << 0.1
            << QStringList{"100", "100.1", "100.2", "100.3", "100.4", "100.5", "100.6"};
        // A minimum above the maximum: a negative step and a single tick when the excess is
        // above 5, a step of 0.5 below that.
        QTest::newRow("min 10 above max 0")
            << 10.0 << 0.0 << 10.0 << 9.0 << -1.0 << QStringList{"10"};
        QTest::newRow("min 3 above max 0")
            << 3.0 << 0.0 << 3.0 << 3.5 << 0.5 << QStringList{"3", "3.5"};
    }
    void scaleAxis() {
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(double, first);
        QFETCH(double, last);
        QFETCH(double, step);
        QFETCH(QStringList, labels);
        // min and max go in as the data's range and come back as the axis limits, which is why
        // they are compared only after this call.
        const std::optional<double> scaled = ScaleAxis(min, max);
        QVERIFY(scaled.has_value());
        QCOMPARE(min, first);
        QCOMPARE(max, last);
        QCOMPARE(*scaled, step);
        QStringList shown;
        // Going through the tick values and their labels also catches a missing or extra last tick
        // caused by adding the step repeatedly.
        for (double tick : TickValues(min, max, *scaled))
            shown.append(FormatTick(tick));
        QCOMPARE(shown, labels);
    }

    void rangesThatCannotBeScaled_data() {
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        // Neighbouring doubles near 1e17 are 16 apart, so a step smaller than the spread could be
        // added without moving the value.
        QTest::newRow("spread too small for the values") << 1e17 << 1e17 + 16;
        QTest::newRow("subnormal step") << 0.0 << 1e-320;
        // The difference, 3.4e308, is beyond the largest double and becomes infinite.
        QTest::newRow("spread overflows") << -1.7e308 << 1.7e308;
        QTest::newRow("infinite") << 0.0 << std::numeric_limits<double>::infinity();
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 1.0;
    }
    void rangesThatCannotBeScaled() {
        QFETCH(double, min);
        QFETCH(double, max);
        // Copies taken before the call, because a refused range must leave both arguments as they
        // were.
        const double min0 = min;
        const double max0 = max;
        QVERIFY(!ScaleAxis(min, max).has_value());
        // NaN is unequal even to itself, so an untouched NaN needs its own check.
        QVERIFY(std::isnan(min0) ? std::isnan(min) : min == min0);
        QCOMPARE(max, max0);
    }

    // Plain notation covers zero and magnitudes from 0.01 to below 10000, in at most six
    // characters; the rest is cut, so 123.456 gives "123.45". The minus sign takes one of the six:
    // -1234.5 loses its decimal and the point. Outside that span the form is exponential, with the
    // point kept even when no decimals follow, and 12345 is rounded to 1.235.
    void formatTick_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("label");
        const std::pair<double, const char*> rows[] = {
            {0, "0"},
            {5, "5"},
            {2.5, "2.5"},
            {0.05, "0.05"},
            {0.01, "0.01"},
            {123.456, "123.45"},
            {1234.5, "1234.5"},
            {9999.99, "9999.9"},
            {12345, "1.235E+4"},
            {10000, "1.E+4"},
            {-20000, "-2.E+4"},
            {0.005, "5.E-3"},
            {0.0099, "9.9E-3"},
            {-123.456, "-123.4"},
            {-1234.5, "-1234"},
            {99.99999, "100"},
            {1e300, "1.E+300"},
            {-0.5, "-0.5"},
        };
        // The expected label doubles as the row's name, so a failure shows it directly.
        for (const auto& [value, label] : rows)
            QTest::newRow(label) << value << QString::fromLatin1(label);
    }
    void formatTick() {
        QFETCH(double, value);
        QFETCH(QString, label);
        QCOMPARE(FormatTick(value), label);
    }
};

QTEST_GUILESS_MAIN(TestAxisScale)
#include "tst_axisscale.moc"
