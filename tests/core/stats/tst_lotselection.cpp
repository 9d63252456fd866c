/*
 * Tests the control limits calculated from a chosen part of a method's lots. A selection holds a
 * first lot, a last lot and the excluded lots; it goes with a FakeRecord into CalcSelectedLimits,
 * which fills the limits and the moving ranges. Sums worked by hand check the figures,
 * CalcControlLimits is the reference for exact equality, and FailureOf turns a refused selection
 * into the message its table row expects. The decimal separator is shared state that reading the
 * lots depends on, so it is set before each run.
 */
#include "platform/Errors.h"
#include "platform/RegionalSettings.h"
#include "stats/LotSelection.h"
#include "support/FakeRecord.h"

#include <QTest>

#include <cstring>

namespace {

// Ranges 2, 1, 4, 15, 17, 1, 2: lot 5 is the odd one.
const QStringList kLots{"10", "12", "11", "15", "30", "13", "12", "14"};

// Compares bytes, so a difference in the last bit of one figure counts; QCOMPARE's tolerance for
// doubles would let it through.
bool SameBits(const TControlLimits& a, const TControlLimits& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Gives the message of the RangeError that the selection causes, or an empty string when the
// calculation succeeds, so a row that expects a message also fails when nothing is thrown.
QString FailureOf(const FakeRecord& record, const LotSelection& selection) {
    TControlLimits limits;
    MovingRanges ranges;
    try {
        CalcSelectedLimits(record, selection, limits, ranges);
    } catch (const RangeError& error) {
        return error.message();
    }
    return QString();
}

} // namespace

class TestLotSelection final : public QObject {
    Q_OBJECT

private slots:
    void init() { SetDecimalSeparator(QLatin1Char('.')); }

    // Mean over the used lots; average of the ranges whose two lots are both used.
    void selectedLimits_data() {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QList<int>>("excluded");
        // The sums are long double, so their literals need the L: Qt Test rejects a row value
        // whose type is not exactly its column's.
        QTest::addColumn<long double>("valueSum");
        QTest::addColumn<int>("valueCount");
        QTest::addColumn<long double>("rangeSum");
        QTest::addColumn<int>("rangeCount");
        // A last lot of 0 means up to the final lot. Without lot 5 the sum is 117 - 30 = 87 over 7
        // lots, and the ranges 15 and 17 on either side of it go: 42 - 32 = 10 over 5.
        QTest::newRow("middle lot") << 1 << 0 << QList<int>{5} << 87.0L << 7 << 10.0L << 5;
        QTest::newRow("first lot") << 1 << 0 << QList<int>{1} << 107.0L << 7 << 40.0L << 6;
        QTest::newRow("last lot") << 1 << 0 << QList<int>{8} << 103.0L << 7 << 40.0L << 6;
        // Neighbours share a range, so leaving out lots 4 and 5 costs three ranges, not four: 42 -
        // (4 + 15 + 17) = 6 over 4.
        QTest::newRow("adjacent lots") << 1 << 0 << QList<int>{5, 4} << 72.0L << 6 << 6.0L << 4;
        QTest::newRow("repeats ignored")
            << 1 << 0 << QList<int>{5, 5, 4, 5} << 72.0L << 6 << 6.0L << 4;
        // Lots 1, 2, 4 and 5 remain. Their ranges are 2 and 15; lots 2 and 4 are not joined across
        // the gap.
        QTest::newRow("baseline with a lot left out")
            << 1 << 5 << QList<int>{3} << 67.0L << 4 << 17.0L << 2;
        QTest::newRow("baseline in the middle")
            << 2 << 4 << QList<int>{} << 38.0L << 3 << 5.0L << 2;
        QTest::newRow("a later lot left out changes nothing")
            << 1 << 4 << QList<int>{7} << 48.0L << 4 << 7.0L << 3;
    }
    void selectedLimits() {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QList<int>, excluded);
        QFETCH(long double, valueSum);
        QFETCH(int, valueCount);
        QFETCH(long double, rangeSum);
        QFETCH(int, rangeCount);
        const FakeRecord record(kLots);
        TControlLimits limits;
        MovingRanges ranges;
        CalcSelectedLimits(record, {first, last, {excluded.begin(), excluded.end()}}, limits,
                           ranges);
        QCOMPARE(limits.Mean, static_cast<double>(valueSum / valueCount));
        QCOMPARE(limits.AverageRange, static_cast<double>(rangeSum / rangeCount));
        // The upper limit and the deviation follow from the mean and average range as stored in
        // double, not from the long double quotients.
        QCOMPARE(limits.UpperLimit, static_cast<double>(2.66L * limits.AverageRange + limits.Mean));
        QCOMPARE(limits.StdDev, static_cast<double>(limits.AverageRange / 1.128L));
        // Every lot's range is there, used or not.
        const double expectedRanges[] = {2, 1, 4, 15, 17, 1, 2};
        // Range k lies between lots k and k + 1, counted from 1, so 8 lots give 7 ranges.
        for (int k = 1; k <= 7; ++k)
            QCOMPARE(ranges[k], expectedRanges[k - 1]);
    }

    // The default selection, and a baseline without exclusions, give what the whole-method
    // calculation gives for those lots, bit for bit.
    void sameAsWholeMethod_data() {
        QTest::addColumn<QStringList>("lots");
        QTest::newRow("nine lots") << QStringList{"98.7",  "100.25", "99.1", "101.3", "99.8",
                                                  "100.4", "98.95",  "99.6", "100.05"};
        QStringList hundred;
        // Scattered values that are the same on each run: i = 1 gives 97 + 37 % 7 = 99 and 53, so
        // "99.53"; i = 2 gives "101.6".
        for (int i = 0; i < 100; ++i)
            hundred.append(QStringLiteral("%1.%2").arg(97 + (i * 37) % 7).arg((i * 53) % 100));
        QTest::newRow("hundred lots") << hundred;
        QTest::newRow("two lots") << QStringList{"0.1", "0.2"};
        QTest::newRow("equal lots") << QStringList(12, QStringLiteral("99.8"));
    }
    void sameAsWholeMethod() {
        QFETCH(QStringList, lots);
        const FakeRecord record(lots);
        TControlLimits whole;
        MovingRanges wholeRanges;
        CalcControlLimits(record, whole, wholeRanges);
        for (const LotSelection& selection :
             {LotSelection{}, LotSelection{1, static_cast<int>(lots.size()), {}}}) {
            TControlLimits selected;
            MovingRanges selectedRanges;
            CalcSelectedLimits(record, selection, selected, selectedRanges);
            QVERIFY(SameBits(selected, whole));
            for (int k = 1; k < lots.size(); ++k)
                QCOMPARE(selectedRanges[k], wholeRanges[k]);
        }
        // With fewer than 6 lots, lots 3 to n - 2 would be fewer than the two that limits need.
        if (lots.size() < 6)
            return;
        // Lots 3 to n - 2 as a baseline: the limits of a method of those lots alone.
        const int last = static_cast<int>(lots.size()) - 2;
        TControlLimits baseline;
        MovingRanges ranges;
        CalcSelectedLimits(record, {3, last, {}}, baseline, ranges);
        TControlLimits alone;
        // Lots count from 1 and the list from 0: nine lots give last = 7, and mid(2, 5) takes lots
        // 3 to 7. The ranges are not compared, as the two records number them differently.
        CalcControlLimits(FakeRecord(lots.mid(2, last - 2)), alone, ranges);
        QVERIFY(SameBits(baseline, alone));
    }

    void failures_data() {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QList<int>>("excluded");
        QTest::addColumn<QString>("message");
        const QString outside =
            QStringLiteral("Los lotes del cálculo (%1 a %2) no están entre 1 y 8.");
        // A last lot of 0 is resolved before the check, so the message names 8.
        QTest::newRow("first lot 0") << 0 << 0 << QList<int>{} << outside.arg(0).arg(8);
        QTest::newRow("last beyond the lots") << 1 << 9 << QList<int>{} << outside.arg(1).arg(9);
        QTest::newRow("first after last") << 5 << 4 << QList<int>{} << outside.arg(5).arg(4);
        QTest::newRow("first after the lots") << 9 << 0 << QList<int>{} << outside.arg(9).arg(8);
        // An excluded lot may lie outside the baseline, as lot 7 does for lots 1 to 4 above, but
        // it must exist in the record.
        QTest::newRow("excluded lot 9")
            << 1 << 0 << QList<int>{9} << "El lote excluido 9 no está entre 1 y 8.";
        QTest::newRow("excluded lot 0")
            << 1 << 0 << QList<int>{0} << "El lote excluido 0 no está entre 1 y 8.";
        QTest::newRow("one lot left")
            << 1 << 2 << QList<int>{2} << "Quedan menos de dos lotes para calcular los límites.";
        QTest::newRow("a baseline of one lot")
            << 4 << 4 << QList<int>{} << "Quedan menos de dos lotes para calcular los límites.";
        // Lots 1, 3, 5 and 7 are enough in number, but each range touches an excluded lot, which
        // leaves nothing to average.
        QTest::newRow("no two used lots in a row")
            << 1 << 0 << QList<int>{2, 4, 6, 8}
            << "Ninguna amplitud móvil une dos lotes usados: no se pueden calcular los límites.";
    }
    void failures() {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QList<int>, excluded);
        QFETCH(QString, message);
        QCOMPARE(FailureOf(FakeRecord(kLots), {first, last, {excluded.begin(), excluded.end()}}),
                 message);
    }

    void summary_data() {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QList<int>>("excluded");
        QTest::addColumn<QString>("expected");
        QTest::newRow("every lot") << 1 << 0 << QList<int>{} << "";
        QTest::newRow("every lot, last given") << 1 << 8 << QList<int>{} << "";
        QTest::newRow("baseline") << 1 << 5 << QList<int>{}
                                  << "Límites calculados con los lotes 1 a 5";
        // Excluded lots are named once each and in ascending order, so 7, 2, 7 reads "2, 7". The
        // last lot 0 reads as 8, the lot count passed to SelectionSummary.
        QTest::newRow("baseline and exclusions")
            << 1 << 0 << QList<int>{7, 2, 7}
            << "Límites calculados con los lotes 1 a 8; excluidos: 2, 7";
    }
    void summary() {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QList<int>, excluded);
        QFETCH(QString, expected);
        QCOMPARE(SelectionSummary({first, last, {excluded.begin(), excluded.end()}}, 8), expected);
    }
};

QTEST_GUILESS_MAIN(TestLotSelection)
#include "tst_lotselection.moc"
