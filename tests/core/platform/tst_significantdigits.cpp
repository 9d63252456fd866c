/*
 * Checks how a double becomes a string of significant digits plus the power of ten of the first
 * digit. Each row of the table gives a value, a digit count and both expected results; QtTest
 * pairs the table with its test by name. Further cases cover input without digits and the top of
 * the double range.
 */
#include "platform/Errors.h"
#include "platform/SignificantDigits.h"

#include <limits>

#include <QTest>

class TestSignificantDigits : public QObject {
    Q_OBJECT

private slots:
    void digits_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<int>("exponent");
        QTest::newRow("six of a mean") << 99.9056 << 6 << "999056" << 1;
        // 0.125 is exact in binary, so this is a true tie: rounding to even would give "12".
        QTest::newRow("half up at the digit kept") << 0.125 << 2 << "13" << -1;
        // 999.5 rounds to 1000; the text keeps three digits and the exponent rises from 2 to 3.
        QTest::newRow("carry into a new digit") << 999.5 << 3 << "100" << 3;
        QTest::newRow("four of a large tick") << 123456789.0 << 4 << "1235" << 8;
        QTest::newRow("below one") << 0.000375 << 1 << "4" << -4;
        // All 18 digits show the binary value that 0.1 stands for.
        QTest::newRow("eighteen of 0.1") << 0.1 << 18 << "100000000000000006" << -1;
        QTest::newRow("one digit") << 7.0 << 1 << "7" << 0;
    }
    void digits() {
        QFETCH(double, value);
        QFETCH(int, count);
        QFETCH(QString, digits);
        QFETCH(int, exponent);
        int exponent10 = 0;
        QCOMPARE(SignificantDigits(value, count, exponent10), digits);
        QCOMPARE(exponent10, exponent);
    }

    // No digits to read in "inf" or "nan": the program's overflow, never a read past the text.
    void notFinite() {
        int exponent10 = 0;
        for (const double value :
             {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
            QVERIFY_THROWS_EXCEPTION(FloatError, SignificantDigits(value, 4, exponent10));
        // The rounded figure, 1.798e308, is itself beyond the largest double, so it can exist only
        // as digits.
        QCOMPARE(SignificantDigits(1.7976931348623157e308, 4, exponent10), QStringLiteral("1798"));
        QCOMPARE(exponent10, 308);
    }
};

QTEST_GUILESS_MAIN(TestSignificantDigits)
#include "tst_significantdigits.moc"
