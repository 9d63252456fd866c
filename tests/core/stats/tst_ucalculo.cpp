/*
 * Checks the moving ranges and control limits worked out from lots given as text, and the number
 * format used to show them. Results are mostly compared as text with six significant digits, and
 * failures by their message. Some tests look at what stays in the caller's limits and ranges after
 * a failure or a shorter record, since those objects are filled in place. The decimal separator is
 * shared by reading and writing and outlives a test, so it is put back after each one.
 */
#include "platform/Errors.h"
#include "platform/RegionalSettings.h"
#include "stats/Ucalculo.h"
#include "support/FakeRecord.h"

#include <QTest>

#include <limits>

namespace {

// The figures as the result windows write them.
QStringList Texts(const TControlLimits& l) {
    QStringList texts;
    // The order must match the figures column of the worked examples, which is compared by
    // position.
    for (double value : {l.Mean, l.UpperLimit, l.LowerLimit, l.AverageRange, l.RangeUpperLimit,
                         l.StdDev, l.CoefVar})
        texts.append(FormatGeneral(value, 6));
    return texts;
}

QStringList RangeTexts(const MovingRanges& ranges, int count) {
    QStringList texts;
    // Entry k joins lots k and k + 1, so n lots fill entries 1 to n − 1 and entry 0 is not read.
    for (int k = 1; k < count; ++k)
        texts.append(FormatGeneral(ranges[k], 6));
    return texts;
}

// Takes its list by value, so the example keeps its points for the row that uses them.
QStringList WithSeparator(QStringList texts, QChar separator) {
    for (QString& text : texts)
        text.replace(QLatin1Char('.'), separator);
    return texts;
}

// Limits and ranges belong to the caller, who can examine what was written before the failure.
// Every message expected by the failures test must arrive as an EvalError; another type would
// escape and fail the test.
QString FailureOf(const FakeRecord& record, TControlLimits& limits, MovingRanges& ranges) {
    try {
        CalcControlLimits(record, limits, ranges);
    } catch (const EvalError& error) {
        return error.message();
    }
    return QString();
}

} // namespace

class TestUcalculo : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each row, even a failed one, so a comma set by a row does not reach
    // the next.
    void cleanup() { SetDecimalSeparator(QLatin1Char('.')); }

    void workedExamples_data() {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QStringList>("lots");
        QTest::addColumn<QStringList>("ranges");
        QTest::addColumn<QStringList>("figures"); // Mean, UCL, LCL, MR, MR UCL, s, CV

        struct Example {
            const char* name;
            QStringList lots, ranges, figures;
        };
        // For 98, 100 and 99 the ranges are 2 and 1, the Mean 99 and the average range 1.5. The
        // limits are 99 ± 2.66 × 1.5, the range limit 3.267 × 1.5 = 4.9005, s = 1.5 / 1.128 =
        // 1.32979 and CV = 100 × 1.32979 / 99 = 1.34322.
        const Example examples[] = {
            {"three lots",
             {"98", "100", "99"},
             {"2", "1"},
             {"99", "102.99", "95.01", "1.5", "4.9005", "1.32979", "1.34322"}},
            {"four lots",
             {"98.5", "101.2", "99.8", "100.4"},
             {"2.7", "1.4", "0.6"},
             {"99.975", "104.142", "95.8077", "1.56667", "5.1183", "1.38889", "1.38924"}},
            {"two lots",
             {"99.5", "100.5"},
             {"1"},
             {"100", "102.66", "97.34", "1", "3.267", "0.886525", "0.886525"}},
            {"equal lots", {"100", "100"}, {"0"}, {"100", "100", "100", "0", "0", "0", "0"}},
        };
        // Each example makes two rows, one with points and one with commas in both the lots and
        // the results.
        for (const Example& e : examples) {
            QTest::newRow(e.name) << "." << e.lots << e.ranges << e.figures;
            QTest::addRow("%s, comma", e.name) << "," << WithSeparator(e.lots, QLatin1Char(','))
                                               << WithSeparator(e.ranges, QLatin1Char(','))
                                               << WithSeparator(e.figures, QLatin1Char(','));
        }
    }
    void workedExamples() {
        QFETCH(QString, separator);
        QFETCH(QStringList, lots);
        QFETCH(QStringList, ranges);
        QFETCH(QStringList, figures);
        // Must come before the calculation, because the lots are read with this separator as well
        // as written with it.
        SetDecimalSeparator(separator.front());

        const FakeRecord record(lots);
        TControlLimits limits;
        MovingRanges movingRanges;
        CalcControlLimits(record, limits, movingRanges);
        QCOMPARE(RangeTexts(movingRanges, static_cast<int>(lots.size())), ranges);
        QCOMPARE(Texts(limits), figures);

        // Computing the ranges alone into a fresh array shows that they do not depend on the
        // limits having been calculated.
        MovingRanges alone;
        CalcMovingRanges(record, alone);
        QCOMPARE(RangeTexts(alone, static_cast<int>(lots.size())), ranges);
    }

    void extendedPrecisionOfLotValues() {
        // Rounding these lot values to binary64 before the arithmetic would give a moving-range
        // upper limit of 7.04039.
        const FakeRecord record(QStringList{"97.45", "98.36", "101.68", "98.91", "99.63", "102.87",
                                            "101.34", "99.73", "102.87"});
        TControlLimits limits;
        MovingRanges ranges;
        CalcControlLimits(record, limits, ranges);
        // In decimal the ranges add up to 17.24, and 17.24 / 8 × 3.267 is exactly 7.040385,
        // halfway between two six-digit results. The last bits of the arithmetic decide the final
        // digit, which makes this row sensitive to early rounding.
        QCOMPARE(FormatGeneral(limits.RangeUpperLimit, 6), QStringLiteral("7.04038"));
    }

    void failures_data() {
        QTest::addColumn<QString>("countText");
        QTest::addColumn<QStringList>("lots");
        QTest::addColumn<QString>("message");
        const QString overflow = QString::fromLatin1(FloatMessages::kOverflow);
        // The Mean is 0 while s is 2 / 1.128, so the coefficient of variation divides a nonzero
        // number by zero.
        QTest::newRow("sum zero") << "" << QStringList{"-1", "1"}
                                  << QString::fromLatin1(FloatMessages::kDivisionByZero);
        // Here s is zero too, and 0 / 0 is an invalid operation, not a division by zero.
        QTest::newRow("all zero") << "" << QStringList{"0", "0", "0"}
                                  << QString::fromLatin1(FloatMessages::kInvalidOperation);
        // One lot has no range, so the average range is 0 / 0. Counts of 0 and 1 get as far as the
        // arithmetic and are not reported as out of range.
        QTest::newRow("one lot") << "1" << QStringList{"98"}
                                 << QString::fromLatin1(FloatMessages::kInvalidOperation);
        QTest::newRow("no lot") << "0" << QStringList{}
                                << QString::fromLatin1(FloatMessages::kInvalidOperation);
        // The difference is 3.4e308, above the largest binary64 value of about 1.8e308, though
        // each lot fits.
        QTest::newRow("range overflows") << "" << QStringList{"1.7e308", "-1.7e308"} << overflow;
        QTest::newRow("sum overflows") << "" << QStringList{"1.7e308", "1.7e308"} << overflow;
        QTest::newRow("value beyond binary64") << "" << QStringList{"1e400", "1e400"} << overflow;
        // Lot 2 is converted before lot 1, so it is the one named.
        QTest::newRow("first named in reading order")
            << "" << QStringList{"abc", "xyz", "98"} << "'xyz' is not a valid floating point value";
        QTest::newRow("later lot")
            << "" << QStringList{"98", "99", "9,8"} << "'9,8' is not a valid floating point value";
        // The message quotes the text as it stands, both spaces included.
        QTest::newRow("blank value")
            << "" << QStringList{"98", "  "} << "'  ' is not a valid floating point value";
        QTest::newRow("count no integer")
            << "nueve" << QStringList{"98", "99"} << "'nueve' is not a valid integer value";
        // The record holds a single lot, so the refusal comes from the count text alone.
        QTest::newRow("count above 100")
            << "101" << QStringList{"1"} << "Datos fuera de rango, 2-100 Lotes";
    }
    void failures() {
        QFETCH(QString, countText);
        QFETCH(QStringList, lots);
        QFETCH(QString, message);
        FakeRecord record(lots);
        // An empty text in a row means the record keeps the count it was built with.
        if (!countText.isEmpty())
            record.countText = countText;
        TControlLimits limits;
        MovingRanges ranges;
        QCOMPARE(FailureOf(record, limits, ranges), message);
    }

    void failedCoefVarKeepsItsValue() {
        TControlLimits limits;
        limits.CoefVar = 12.5;
        MovingRanges ranges;
        QCOMPARE(FailureOf(FakeRecord(QStringList{"-1", "1"}), limits, ranges),
                 QString::fromLatin1(FloatMessages::kDivisionByZero));
        // The division fails before its result is stored, so the old value stays.
        QCOMPARE(limits.CoefVar, 12.5);
        // The six figures before the coefficient are already written: Mean 0, average range 2,
        // limits ± 2.66 × 2 = 5.32 and range limit 3.267 × 2 = 6.534.
        QCOMPARE(Texts(limits).mid(0, 6),
                 (QStringList{"0", "5.32", "-5.32", "2", "6.534", "1.77305"}));
    }

    void hundredLotsFillTheArray() {
        QStringList lots;
        // Squares make each range different, 2k + 1 for entry k, so a shifted index would show at
        // either end.
        for (int i = 1; i <= 100; ++i)
            lots.append(QString::number(i * i));
        TControlLimits limits;
        MovingRanges ranges;
        CalcControlLimits(FakeRecord(lots), limits, ranges);
        QCOMPARE(ranges[1], 3.0);
        QCOMPARE(ranges[99], 199.0); // 100² − 99²
        // The ranges add up to 100² − 1² = 9999, and 9999 / 99 = 101.
        QCOMPARE(limits.AverageRange, 101.0);
    }

    void fewerLotsLeaveHigherEntries() {
        MovingRanges ranges;
        CalcMovingRanges(FakeRecord(QStringList{"1", "3", "6", "10"}), ranges);
        // Two lots write entry 1 only. Entries 2 and 3 still hold the 3 and 4 of the first call,
        // so whoever reads the array must stop at the count of lots.
        CalcMovingRanges(FakeRecord(QStringList{"5", "5"}), ranges);
        QCOMPARE(ranges[1], 0.0);
        QCOMPARE(ranges[2], 3.0);
        QCOMPARE(ranges[3], 4.0);
    }

    void oneLotWritesNoRange() {
        MovingRanges ranges;
        ranges[1] = 7;
        FakeRecord record(QStringList{"98"});
        // One lot is no failure here, unlike in CalcControlLimits: there is no pair to subtract,
        // and the 7 stays.
        CalcMovingRanges(record, ranges);
        QCOMPARE(ranges[1], 7.0);
    }

    void formatGeneral_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("precision");
        QTest::addColumn<QString>("text");
        QTest::newRow("98.5") << 98.5 << 6 << "98.5";
        QTest::newRow("100") << 100.0 << 6 << "100";
        QTest::newRow("2/3") << 2.0 / 3.0 << 6 << "0.666667";
        QTest::newRow("0.000123456789") << 0.000123456789 << 6 << "0.000123457";
        QTest::newRow("0.0001") << 0.0001 << 6 << "0.0001";
        // One step below 0.0001, the smallest power of ten still written out, the text changes to
        // an exponent.
        QTest::newRow("0.00009") << 0.00009 << 6 << "9E-5";
        QTest::newRow("123456.7") << 123456.7 << 6 << "123457";
        // Rounding comes before the choice of form: six digits give 1000000, which has seven
        // figures before the point and so takes an exponent.
        QTest::newRow("999999.5") << 999999.5 << 6 << "1E6";
        QTest::newRow("1234567") << 1234567.0 << 6 << "1.23457E6";
        QTest::newRow("-2.5") << -2.5 << 6 << "-2.5";
        QTest::newRow("zero") << 0.0 << 6 << "0";
        // The sign of a negative zero is dropped.
        QTest::newRow("negative zero") << -0.0 << 6 << "0";
        QTest::newRow("six digits, no rounding") << 123456.0 << 6 << "123456";
        QTest::newRow("exponent equal to precision") << 100000.0 << 6 << "100000";
        QTest::newRow("exponent one past precision") << 1000000.0 << 6 << "1E6";
        QTest::newRow("negative scientific") << -0.00009 << 6 << "-9E-5";
        // Rounds to 10.0000, and the zeros after the point are removed.
        QTest::newRow("carry into a new digit") << 9.9999996 << 6 << "10";
        // 0.125 is exact in binary, so this is a true tie; rounding to even would give 0.12.
        QTest::newRow("half rounds away from zero") << 0.125 << 2 << "0.13";
        QTest::newRow("precision 1") << 1.5 << 1 << "2";
        QTest::newRow("largest") << std::numeric_limits<double>::max() << 6 << "1.79769E308";
        QTest::newRow("smallest subnormal")
            << std::numeric_limits<double>::denorm_min() << 6 << "4.94066E-324";
        QTest::newRow("eighteen digits") << 0.1 << 18 << "0.100000000000000006";
        // Precision is held between 1 and 18, so 25 gives the same text as the row above.
        QTest::newRow("precision above 18 is 18") << 0.1 << 25 << "0.100000000000000006";
        QTest::newRow("precision below 1 is 1") << 0.25 << 0 << "0.3";
        // The stored double is slightly below 1.005, so three digits give 1.00 and not 1.01.
        QTest::newRow("1.005 as stored") << 1.005 << 3 << "1";
    }
    void formatGeneral() {
        QFETCH(double, value);
        QFETCH(int, precision);
        QFETCH(QString, text);
        QCOMPARE(FormatGeneral(value, precision), text);
        SetDecimalSeparator(QLatin1Char(','));
        // Only the separator may change; digits and exponent stay the same.
        QCOMPARE(FormatGeneral(value, precision), QString(text).replace('.', ','));
    }
};

QTEST_GUILESS_MAIN(TestUcalculo)
#include "tst_ucalculo.moc"
