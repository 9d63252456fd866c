/*
 * Checks the search for signals in control charts: which lots break which numbered rules, and
 * which moving ranges exceed their limit. Most tests describe lots as whole steps from a mean of
 * 100; Framed adds closing lots so the calculated limits are known exactly, Record turns steps
 * into typed texts, and FindSignals judges them against what CalcControlLimits returned. Results
 * are compared as short texts such as "4:2", lot 4 breaking rule 2. The decimal separator is
 * global state: it has to be set before a record is read and must match the separator its texts
 * were written with.
 */
#include "capture/Conversions.h"
#include "platform/Errors.h"
#include "platform/RegionalSettings.h"
#include "stats/RuleList.h"
#include "stats/Signals.h"
#include "support/CNumbers.h"
#include "support/FakeRecord.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// The framed records below put every lot on a grid of 2^-17 around 100 and end with three lots
// that bring the mean to 100 and the average moving range to 141000 steps. Every figure of the
// limits is then exact: one StdDev is 125000 steps, the control limits lie 375060 steps from the
// mean and the moving-range limit is 460647 steps, so a lot can sit exactly on any edge.
constexpr long double kStep = 1.0L / 131072;
// 141000 is chosen so that the derived figures come out as whole steps: 141000 / 1.128 = 125000,
// 141000 * 2.66 = 375060 and 141000 * 3.267 = 460647. Another average would need the constants
// below recalculated, and could leave fractions that no lot can sit on.
constexpr qint64 kAverageRange = 141000;
constexpr qint64 kOne = 125000;
constexpr qint64 kTwo = 2 * kOne;
constexpr qint64 kLimit = 375060;
constexpr qint64 kRangeLimit = 460647;

// Seventeen decimals write any multiple of 2^-17 without rounding, so the text read back is the
// very lot that was meant. Fewer decimals would push lots off the edges they are placed on.
QString ValueText(qint64 steps, QChar separator) {
    return CFixed(100.0L + static_cast<long double>(steps) * kStep, 17)
        .replace(QLatin1Char('.'), separator);
}

// C++ division drops the fraction towards zero, which already rounds a negative quotient up; one
// is added only when there is a remainder and both signs agree. So 7 / 3 gives 3 and -7 / 3 gives
// -2. b must not be 0.
qint64 CeilDiv(qint64 a, qint64 b) {
    return a / b + ((a % b != 0 && (a < 0) == (b < 0)) ? 1 : 0);
}

// The pattern's lots, lots on the mean where the three closing lots need room, then lots
// t1 = p + d1, t2 = t1 - d2, t3 = t2 + d3 (d1, d2, d3 >= 0) whose sum and ranges close the frame.
QList<qint64> Framed(const QList<qint64>& pattern) {
    // Each pass starts again from the pattern with one more lot on the mean, which lengthens the
    // record and so raises the total its ranges may reach. The pattern needs at least one lot,
    // because its last one is read on the first pass.
    for (int repeats = 0;; ++repeats) {
        QList<qint64> lots = pattern;
        for (int r = 0; r < repeats; ++r)
            lots.append(0);
        const qint64 last = lots.back();
        qint64 sum = 0;
        qint64 ranges = 0;
        for (qsizetype i = 0; i < lots.size(); ++i) {
            sum += lots[i];
            if (i > 0)
                ranges += std::abs(lots[i] - lots[i - 1]);
        }
        // What the three closing ranges must add up to, d1 + d2 + d3. The finished record has
        // lots.size() + 3 lots and therefore lots.size() + 2 ranges, whose average has to be
        // kAverageRange.
        const qint64 budget = kAverageRange * (lots.size() + 2) - ranges;
        // 3 last + 2 d1 - 3 d2 + budget = -sum
        const qint64 k = -sum - 3 * last - budget;
        // The whole-number solutions of 2 d1 - 3 d2 = k are d1 = 2k + 3j and d2 = k + 2j. The
        // smallest j that leaves neither negative also leaves the most for d3. For eight lots on
        // the mean, budget is 1410000, k is -1410000 and j is 940000, so d1 = 0, d2 = 470000 and
        // d3 = 940000: the closing lots are 0, -470000 and 470000, which sum to 0.
        const qint64 j = std::max(CeilDiv(-2 * k, 3), CeilDiv(-k, 2));
        const qint64 d1 = 2 * k + 3 * j;
        const qint64 d2 = k + 2 * j;
        const qint64 d3 = budget - d1 - d2;
        // The first two closing ranges already use more than the budget, so this length cannot be
        // closed; try again with another lot on the mean.
        if (d3 < 0)
            continue;
        lots.append(last + d1);
        lots.append(last + d1 - d2);
        lots.append(last + d1 - d2 + d3);
        return lots;
    }
}

// The separator given here has to be the one in force when the lots are read: with a full stop in
// force, a text such as 99,5 is refused as a number.
FakeRecord Record(const QList<qint64>& steps, QChar separator = QLatin1Char('.')) {
    QStringList texts;
    for (const qint64 s : steps)
        texts.append(ValueText(s, separator));
    return FakeRecord(texts);
}

// Compared with == on purpose. These figures are exact in binary, and a limit off by even its last
// bit would no longer lie where the edge lots were placed.
bool FrameHolds(const TControlLimits& limits) {
    return limits.Mean == 100 && limits.StdDev == kOne * kStep &&
           limits.UpperLimit == 100 + kLimit * kStep && limits.LowerLimit == 100 - kLimit * kStep &&
           limits.RangeUpperLimit == kRangeLimit * kStep;
}

// Signals after lastLot are dropped because the closing lots of a framed record swing widely and
// may break rules of their own. Lots count from 1, and the rule is written as its number.
QString Text(const std::vector<Signal>& found, int lastLot) {
    QStringList texts;
    for (const Signal& s : found) {
        if (s.lot <= lastLot)
            texts.append(QStringLiteral("%1:%2").arg(s.lot).arg(static_cast<int>(s.rule)));
    }
    return texts.join(QLatin1Char(' '));
}

// Range k joins lots k and k + 1, so a record of 100 lots ends with range 99.
QString Text(const std::vector<int>& ranges) {
    QStringList texts;
    for (const int k : ranges)
        texts.append(QString::number(k));
    return texts.join(QLatin1Char(' '));
}

QList<qint64> Repeated(qint64 value, int count) {
    return QList<qint64>(count, value);
}

// Begins with first, so an odd count also ends on it: (0, 1, 7) gives 0 1 0 1 0 1 0.
QList<qint64> Alternating(qint64 first, qint64 second, int count) {
    QList<qint64> lots;
    for (int i = 0; i < count; ++i)
        lots.append(i % 2 == 0 ? first : second);
    return lots;
}

QList<qint64> Rising(int count) {
    QList<qint64> lots;
    for (int i = 0; i < count; ++i)
        lots.append(i);
    return lots;
}

// Numbers are converted unchecked, which lets a test hand the search values such as 0, 9 or -1
// that name no rule and see that they find nothing.
std::vector<SignalRule> Rules(const QList<int>& numbers) {
    std::vector<SignalRule> rules;
    for (const int n : numbers)
        rules.push_back(static_cast<SignalRule>(n));
    return rules;
}

// The signals found among the first lots of a framed record, or a note that its limits are not
// those of the frame.
QString FramedSignals(const FakeRecord& record, const QList<int>& rules, qsizetype lastLot) {
    TControlLimits limits;
    MovingRanges ranges;
    CalcControlLimits(record, limits, ranges);
    // Without the frame's limits the edge lots would be judged against other edges. The text
    // returned matches no expected list, so the test fails and shows why.
    if (!FrameHolds(limits))
        return QStringLiteral("limits outside the frame");
    return Text(FindSignals(record, limits, Rules(rules)), static_cast<int>(lastLot));
}

// Lots whose last one breaks the rule and no earlier one does; none for a rule not known here.
QList<qint64> Breaking(int rule) {
    // Some patterns are longer than the bare count a rule needs. Rule 3 asks for four of five lots
    // beyond one StdDev, yet five are given, because the search reports nothing for it before lot
    // 5; the signal then falls on the last lot and on no earlier one.
    static const std::map<int, QList<qint64>> patterns = {
        {1, {0, kLimit + 1}},
        {2, {0, kTwo + 1, kTwo + 1}},
        {3, Repeated(kOne + 1, 5)},
        {4, Repeated(1, 8)},
        {5, Rising(6)},
        {6, Alternating(0, 1, 14)},
        {7, Repeated(0, 15)},
        {8, Alternating(kOne + 1, -kOne - 1, 8)},
    };
    const auto found = patterns.find(rule);
    return found == patterns.end() ? QList<qint64>() : found->second;
}

// Gives the message of the EvalError, or an empty text when the search succeeds, so a missing
// failure shows up as a mismatch with the expected message.
QString FailureOf(const FakeRecord& record, const TControlLimits& limits) {
    try {
        FindSignals(record, limits, Rules({1, 2, 3, 4, 5, 6, 7, 8}));
    } catch (const EvalError& error) {
        return error.message();
    }
    return QString();
}

} // namespace

// Qt Test runs each slot once per row added by the slot of the same name ending in _data, or a
// single time where there is none.
class TestSignals : public QObject {
    Q_OBJECT

private slots:
    // Runs after every row, also a failed one. Rows that set the comma would otherwise leave it in
    // force for later tests, whose lots are written with a full stop.
    void cleanup() { SetDecimalSeparator(QLatin1Char('.')); }

    // Each row: the rules asked for, the pattern's lots in steps from 100, and the signals found
    // among the pattern's lots as "lot:rule".
    void rules_data() {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QList<int>>("rules");
        QTest::addColumn<QList<qint64>>("pattern");
        QTest::addColumn<QString>("expected");

        struct Row {
            const char* name;
            QList<int> rules;
            QList<qint64> pattern;
            const char* expected;
        };
        // Seven is one short of the eight lots on one side that rule 4 needs, so the eighth lot
        // put before or after it decides the row.
        const QList<qint64> up7 = Repeated(1, 7);
        // One step past an edge is enough to count as beyond: 2^-17 is about 7.6e-6, far more than
        // the tie of 12 digits, which near 100 is about 1e-10. A lot exactly on an edge counts
        // neither as beyond it nor as within it. In the rows named "a run", the signal repeats at
        // each further lot for which the rule still holds.
        const Row rows[] = {
            {"1: on both limits", {1}, {kLimit, -kLimit}, ""},
            {"1: beyond either limit", {1}, {0, kLimit + 1, 0, -kLimit - 1}, "2:1 4:1"},
            {"1: from lot 1", {1}, {-kLimit - 1, kLimit - 1}, "1:1"},
            {"1: a run beyond", {1}, {0, kLimit + 1, kLimit + 1, kLimit + 1}, "2:1 3:1 4:1"},

            {"2: one of three", {2}, {kTwo + 1, 0, 0, kTwo + 1}, ""},
            {"2: two of three", {2}, {0, kTwo + 1, 0, kTwo + 1}, "4:2"},
            {"2: two of three below", {2}, {0, -kTwo - 1, 0, -kTwo - 1}, "4:2"},
            {"2: one on the edge", {2}, {0, kTwo, kTwo + 1}, ""},
            {"2: last on the edge", {2}, {0, kTwo + 1, kTwo}, ""},
            {"2: last on the lower edge", {2}, {0, -kTwo - 1, -kTwo}, ""},
            {"2: opposite sides", {2}, {0, kTwo + 1, -kTwo - 1}, ""},
            {"2: last lot not beyond", {2}, {kTwo + 1, kTwo + 1, 0}, ""},
            {"2: not before lot 3", {2}, {kTwo + 1, kTwo + 1}, ""},
            {"2: a run",
             {2},
             {0, kTwo + 1, kTwo + 1, kTwo + 1, kTwo + 1, kTwo + 1},
             "3:2 4:2 5:2 6:2"},

            {"3: three of five", {3}, {0, 0, kOne + 1, kOne + 1, kOne + 1}, ""},
            {"3: four of five", {3}, {0, kOne + 1, kOne + 1, kOne + 1, kOne + 1}, "5:3"},
            {"3: four of five below", {3}, {0, -kOne - 1, -kOne - 1, -kOne - 1, -kOne - 1}, "5:3"},
            {"3: one of them on the edge", {3}, {0, kOne, kOne + 1, kOne + 1, kOne + 1}, ""},
            {"3: last on the lower edge", {3}, Repeated(-kOne - 1, 4) << -kOne, ""},
            {"3: one of five on the other side",
             {3},
             {kOne + 1, kOne + 1, -kOne - 1, kOne + 1, kOne + 1},
             "5:3"},
            {"3: two of five on the other side",
             {3},
             {kOne + 1, kOne + 1, -kOne - 1, -kOne - 1, kOne + 1},
             ""},
            {"3: beyond two StdDev counts",
             {3},
             {0, kOne + 1, kTwo + 1, kLimit + 1, kOne + 1},
             "5:3"},
            {"3: not before lot 5", {3}, Repeated(kOne + 1, 4), ""},
            {"3: a run", {3}, Repeated(kOne + 1, 7), "5:3 6:3 7:3"},

            {"4: seven above", {4}, QList<qint64>{-1} + up7, ""},
            {"4: eight above", {4}, Repeated(1, 8), "8:4"},
            {"4: eight below", {4}, Repeated(-1, 8), "8:4"},
            {"4: one on the mean", {4}, {1, 1, 1, 1, 0, 1, 1, 1}, ""},
            {"4: last on the mean", {4}, up7 + QList<qint64>{0}, ""},
            {"4: eight on the mean", {4}, Repeated(0, 8), ""},
            {"4: a run", {4}, Repeated(-1, 10), "8:4 9:4 10:4"},

            {"5: five rising", {5}, {5, 0, 1, 2, 3, 4}, ""},
            {"5: six rising", {5}, Rising(6), "6:5"},
            {"5: six falling", {5}, {5, 4, 3, 2, 1, 0}, "6:5"},
            {"5: a step without change", {5}, {0, 1, 2, 2, 3, 4}, ""},
            {"5: not before lot 6", {5}, Rising(5), ""},
            {"5: a run", {5}, Rising(8), "6:5 7:5 8:5"},

            {"6: thirteen alternating", {6}, QList<qint64>{1} + Alternating(1, 0, 13), ""},
            {"6: fourteen alternating", {6}, Alternating(0, 1, 14), "14:6"},
            {"6: fourteen alternating, starting down", {6}, Alternating(1, 0, 14), "14:6"},
            {"6: a step without change", {6}, Alternating(0, 1, 7) + Alternating(0, 1, 7), ""},
            {"6: two steps up", {6}, Alternating(0, 1, 6) + Alternating(2, 1, 8), ""},
            {"6: a run", {6}, Alternating(-kOne, kOne, 16), "14:6 15:6 16:6"},

            {"7: fourteen within", {7}, QList<qint64>{kOne + 1} + Repeated(0, 14), ""},
            {"7: fifteen within", {7}, Alternating(kOne - 1, 1 - kOne, 15), "15:7"},
            {"7: one on the upper edge",
             {7},
             Repeated(0, 7) + QList<qint64>{kOne} + Repeated(0, 7),
             ""},
            {"7: last on the lower edge", {7}, Repeated(0, 14) + QList<qint64>{-kOne}, ""},
            {"7: a run", {7}, Repeated(0, 17), "15:7 16:7 17:7"},

            {"8: seven beyond", {8}, QList<qint64>{0} + Alternating(kOne + 1, -kOne - 1, 7), ""},
            {"8: eight beyond", {8}, Alternating(kOne + 1, -kOne - 1, 8), "8:8"},
            {"8: one below", {8}, Repeated(kOne + 1, 7) + QList<qint64>{-kTwo - 1}, "8:8"},
            {"8: all above", {8}, Repeated(kOne + 1, 8), ""},
            {"8: all below", {8}, Repeated(-kOne - 1, 8), ""},
            {"8: one on the edge",
             {8},
             Alternating(kOne + 1, -kOne - 1, 7) + QList<qint64>{-kOne},
             ""},
            {"8: a run", {8}, Alternating(-kOne - 1, kOne + 1, 10), "8:8 9:8 10:8"},

            {"all rules: sorted by lot, then rule",
             {1, 2, 3, 4, 5, 6, 7, 8},
             Repeated(kLimit + 1, 8),
             "1:1 2:1 3:1 3:2 4:1 4:2 5:1 5:2 5:3 6:1 6:2 6:3 7:1 7:2 7:3 8:1 8:2 8:3 8:4"},
            {"rules in any order, repeated",
             {4, 3, 3, 2, 1, 4},
             Repeated(kLimit + 1, 8),
             "1:1 2:1 3:1 3:2 4:1 4:2 5:1 5:2 5:3 6:1 6:2 6:3 7:1 7:2 7:3 8:1 8:2 8:3 8:4"},
            {"rules not chosen", {5, 6, 7, 8}, Repeated(kLimit + 1, 8), ""},
            {"no rule", {}, Repeated(kLimit + 1, 8), ""},
            {"numbers that name no rule", {0, 9, -1}, Repeated(kLimit + 1, 8), ""},
        };
        for (const Row& row : rows) {
            QTest::newRow(row.name)
                << QChar(QLatin1Char('.')) << row.rules << row.pattern << row.expected;
            // Every case runs a second time with comma texts; the signals must not depend on how
            // the numbers are written.
            QTest::addRow("%s, comma", row.name)
                << QChar(QLatin1Char(',')) << row.rules << row.pattern << row.expected;
        }
    }
    void rules() {
        QFETCH(QChar, separator);
        QFETCH(QList<int>, rules);
        QFETCH(QList<qint64>, pattern);
        QFETCH(QString, expected);
        // Set before the record is used, since the limits and the search both read its texts under
        // the separator in force.
        SetDecimalSeparator(separator);

        const FakeRecord record = Record(Framed(pattern), separator);
        QCOMPARE(FramedSignals(record, rules, pattern.size()), expected);
    }

    // Every rule a command line can name is one the search knows: each number the parser takes
    // finds its rule on a pattern made to break it, and the number past the last is refused.
    void everyParsedRuleIsFound_data() {
        QTest::addColumn<int>("rule");
        // Goes one past kSignalRuleCount to include the refused number. Raising the count adds a
        // row by itself, and that row fails until Breaking has a pattern for the new rule.
        for (int n = 1; n <= kSignalRuleCount + 1; ++n)
            QTest::addRow("rule %d", n) << n;
    }
    void everyParsedRuleIsFound() {
        QFETCH(int, rule);
        const std::optional<std::vector<SignalRule>> parsed = ParseRuleList(QString::number(rule));
        if (rule > kSignalRuleCount) {
            QVERIFY(!parsed);
            return;
        }
        // The number has to survive the trip through the parser: one rule comes back, and cast to
        // int it is the number typed.
        QVERIFY(parsed && parsed->size() == 1 && static_cast<int>(parsed->front()) == rule);
        const QList<qint64> pattern = Breaking(rule);
        QVERIFY2(!pattern.isEmpty(), "no pattern here breaks this rule");
        // The whole text is compared, so an earlier signal fails the test as well as a missing
        // one. For rule 5 the pattern has six lots and the text must be "6:5".
        QCOMPARE(FramedSignals(Record(Framed(pattern)), {rule}, pattern.size()),
                 QStringLiteral("%1:%2").arg(pattern.size()).arg(rule));
    }

    // A lot that agrees with an edge or the Mean to 12 significant digits is tied with it: neither
    // beyond it nor on a side. Just past 12 digits it counts. The neighbours are far enough for the
    // ranges and the sum to round the nudge away, so the limits stay those of the frame.
    void tiesToTwelveDigits_data() {
        QTest::addColumn<QList<int>>("rules");
        QTest::addColumn<QList<qint64>>("pattern");
        QTest::addColumn<int>("nudgedLot");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("expected");
        // Each row has two results: one while the nudged lot is still tied with its edge, one just
        // past the tie. The direction, 1 or -1, is the sign of the nudge.
        QTest::addColumn<QString>("expectedPastTie");
        QTest::newRow("above the upper limit")
            << QList<int>{1} << QList<qint64>{0, kLimit, 0} << 2 << 1 << ""
            << "2:1";
        QTest::newRow("below the lower limit")
            << QList<int>{1} << QList<qint64>{0, -kLimit, 0} << 2 << -1 << ""
            << "2:1";
        // Lot 2 is already beyond two StdDev and lot 4 lies on that edge. Once lot 4 counts as
        // beyond, two of lots 2 to 4 are, and rule 2 is broken at lot 4.
        QTest::newRow("above two StdDev")
            << QList<int>{2} << QList<qint64>{0, kTwo + 1, 0, kTwo} << 4 << 1 << ""
            << "4:2";
        QTest::newRow("above the mean") << QList<int>{4} << (Repeated(kOne, 7) << 0) << 8 << 1 << ""
                                        << "8:4";
        QTest::newRow("below the mean")
            << QList<int>{4} << (Repeated(-kOne, 7) << 0) << 8 << -1 << ""
            << "8:4";
        // Here the nudge goes towards the mean. While tied, lot 15 is not strictly within one
        // StdDev and the run stays at fourteen; past the tie it becomes the fifteenth lot within.
        QTest::newRow("on the lower edge of one StdDev, nudged inside")
            << QList<int>{7} << (Repeated(0, 14) << -kOne) << 15 << 1 << ""
            << "15:7";
    }
    void tiesToTwelveDigits() {
        QFETCH(QList<int>, rules);
        QFETCH(QList<qint64>, pattern);
        QFETCH(int, nudgedLot);
        QFETCH(int, direction);
        QFETCH(QString, expected);
        QFETCH(QString, expectedPastTie);

        const qint64 steps = pattern[nudgedLot - 1];
        const long double onEdge = 100.0L + static_cast<long double>(steps) * kStep;
        FakeRecord record = Record(Framed(pattern));
        TControlLimits limits;
        MovingRanges ranges;
        CalcControlLimits(record, limits, ranges);
        QVERIFY(FrameHolds(limits));
        // Judged against the frame's limits, which the nudge would move by a few units in the
        // last place.
        const auto signalsNudgedBy = [&](long double nudge) {
            // Always starts from onEdge, so the nudges of successive calls do not add up. Near 100
            // the smallest nudge is 2^-57, which needs 57 decimals to write exactly; 70 leave room
            // for it.
            record.values[nudgedLot - 1] = CFixed(onEdge + direction * nudge, 70);
            return Text(FindSignals(record, limits, Rules(rules)),
                        static_cast<int>(pattern.size()));
        };
        // One extended step, invisible in binary64; then 0.9 and 1.1 times the tolerance.
        QCOMPARE(signalsNudgedBy(std::ldexp(1.0L, std::ilogb(onEdge) - 63)), expected);
        // Near 100 these two nudges are about 9e-11 and 1.1e-10, on either side of a tie of 1e-10.
        QCOMPARE(signalsNudgedBy(0.9e-12L * onEdge), expected);
        QCOMPARE(signalsNudgedBy(1.1e-12L * onEdge), expectedPastTie);
    }

    // Methods whose lots equal the figures the windows show: a constant method, and a lot typed as
    // the Mean after seven lots on one side. None is a signal; a constant method has no range
    // signal either.
    void lotsEqualToShownFigures_data() {
        QTest::addColumn<QStringList>("lots");
        QTest::addColumn<QList<int>>("rules");
        QTest::newRow("eight 99.8")
            << QStringList(8, QStringLiteral("99.8")) << QList<int>{1, 2, 3, 4, 5, 6, 7, 8};
        QTest::newRow("two 0.3") << QStringList(2, QStringLiteral("0.3"))
                                 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8};
        QTest::newRow("two 99.5") << QStringList(2, QStringLiteral("99.5"))
                                  << QList<int>{1, 2, 3, 4, 5, 6, 7, 8};
        QTest::newRow("twenty 0.1")
            << QStringList(20, QStringLiteral("0.1")) << QList<int>{1, 2, 3, 4, 5, 6, 7, 8};
        // The mean is (7 * 99.0 + 98.9 + 7 * 98.8) / 15 = 98.9. Lot 8 equals it and separates
        // seven lots above from seven below, so neither side reaches eight. Were rounding to put
        // lot 8 on the first side, rule 4 would report it.
        QTest::newRow("98.9 after seven above")
            << QStringList(7, QStringLiteral("99.0")) + QStringList{QStringLiteral("98.9")} +
                   QStringList(7, QStringLiteral("98.8"))
            << QList<int>{4};
        QTest::newRow("98.9 after seven below")
            << QStringList(7, QStringLiteral("98.8")) + QStringList{QStringLiteral("98.9")} +
                   QStringList(7, QStringLiteral("99.0"))
            << QList<int>{4};
    }
    void lotsEqualToShownFigures() {
        QFETCH(QStringList, lots);
        QFETCH(QList<int>, rules);
        const FakeRecord record(lots);
        TControlLimits limits;
        MovingRanges ranges;
        CalcControlLimits(record, limits, ranges);
        // These records have no closing lots to leave out; 100 lets the signals of every lot
        // through.
        QCOMPARE(Text(FindSignals(record, limits, Rules(rules)), 100), QString());
        // True only when all lots are the same text. Their ranges and the average range are then
        // 0, and a range equal to its limit is not a signal.
        if (lots.count(lots.front()) == lots.size())
            QCOMPARE(Text(FindRangeSignals(ranges, static_cast<int>(lots.size()), limits)),
                     QString());
    }

    void movingRanges() {
        // Ranges 1 and 2 equal the limit; ranges 3 and 4 exceed it by one step.
        const QList<qint64> pattern{0, kRangeLimit, 0, kRangeLimit + 1, 0};
        const FakeRecord record = Record(Framed(pattern));
        TControlLimits limits;
        MovingRanges ranges;
        CalcControlLimits(record, limits, ranges);
        QVERIFY(FrameHolds(limits));

        std::vector<int> found =
            FindRangeSignals(ranges, static_cast<int>(record.values.size()), limits);
        // Keeps the ranges whose two lots both belong to the pattern, here 1 to 4; those reaching
        // into the lots added by Framed may exceed the limit too.
        std::erase_if(found, [&](int k) { return k + 1 > pattern.size(); });
        QCOMPARE(Text(found), QStringLiteral("3 4"));
    }

    void hundredLots() {
        // Lots 1 to 100: mean 50.5, average range 1, StdDev 0.886525, limits 47.84 and 53.16.
        QStringList lots;
        for (int i = 1; i <= 100; ++i)
            lots.append(QString::number(i));
        const FakeRecord record(lots);
        TControlLimits limits;
        MovingRanges ranges;
        CalcControlLimits(record, limits, ranges);

        const auto lotsFrom = [](int first, int last, int rule) {
            QList<std::pair<int, int>> pairs;
            for (int lot = first; lot <= last; ++lot)
                pairs.append({lot, rule});
            return pairs;
        };
        // Each rule starts once enough lots lie on one side of its edge. Two StdDev below the mean
        // is 48.73 and above it 52.27, so rule 2 holds from lot 3 to 48 and again from 54, when 53
        // and 54 are both beyond. One StdDev gives 49.61 and 51.39: rule 3 holds to lot 49 and
        // again from 55, the fourth lot after 51. Rule 4 needs lots 51 to 58 above the mean, and
        // rule 5 holds from lot 6 because the lots never stop rising.
        QList<std::pair<int, int>> expected =
            lotsFrom(1, 47, 1) + lotsFrom(54, 100, 1) + lotsFrom(3, 48, 2) + lotsFrom(54, 100, 2) +
            lotsFrom(5, 49, 3) + lotsFrom(55, 100, 3) + lotsFrom(8, 50, 4) + lotsFrom(58, 100, 4) +
            lotsFrom(6, 100, 5);
        // The list was built rule by rule, while the search returns signals by lot and then by
        // rule; sorting the pairs gives the same order.
        std::sort(expected.begin(), expected.end());
        QStringList expectedTexts;
        for (const auto& [lot, rule] : expected)
            expectedTexts.append(QStringLiteral("%1:%2").arg(lot).arg(rule));

        const std::vector<Signal> found =
            FindSignals(record, limits, Rules({1, 2, 3, 4, 5, 6, 7, 8}));
        QCOMPARE(Text(found, 100), expectedTexts.join(QLatin1Char(' ')));
        QCOMPARE(FindRangeSignals(ranges, 100, limits), std::vector<int>{});
    }

    // The step from 99 to 120 is range 99, the last one a full record can have. The average is (98
    // + 21) / 99, about 1.20, and the limit about 3.93, so 21 exceeds it and the ranges of 1 do
    // not. A search that stopped one range early would find nothing.
    void lastRangeOfHundredLots() {
        QStringList lots;
        for (int i = 1; i <= 99; ++i)
            lots.append(QString::number(i));
        lots.append(QStringLiteral("120"));
        const FakeRecord record(lots);
        TControlLimits limits;
        MovingRanges ranges;
        CalcControlLimits(record, limits, ranges);
        QCOMPARE(FindRangeSignals(ranges, 100, limits), std::vector<int>{99});
    }

    void equalLots() {
        // With a StdDev of 0 no lot lies strictly within one StdDev, and every lot is on the mean.
        SetDecimalSeparator(QLatin1Char(','));
        const FakeRecord record(QStringList(20, QStringLiteral("98,5")));
        TControlLimits limits;
        MovingRanges ranges;
        CalcControlLimits(record, limits, ranges);
        QCOMPARE(limits.StdDev, 0.0);
        // Twenty lots are more than the longest run a rule asks for, fifteen, so the empty result
        // does not come from a record that is too short.
        QVERIFY(FindSignals(record, limits, Rules({1, 2, 3, 4, 5, 6, 7, 8})).empty());
        QVERIFY(FindRangeSignals(ranges, 20, limits).empty());
    }

    void failures_data() {
        // An empty countText leaves the record's own count in place; any other text replaces it.
        QTest::addColumn<QString>("countText");
        QTest::addColumn<QStringList>("lots");
        QTest::addColumn<QString>("message");
        QTest::newRow("bad value")
            << "" << QStringList{"98", "9x8", "99"} << "'9x8' is not a valid floating point value";
        // Two lots are unreadable, and the message must name the one that comes first.
        QTest::newRow("first bad value named")
            << "" << QStringList{"98", "", "abc"} << "'' is not a valid floating point value";
        QTest::newRow("comma with a full stop separator")
            << "" << QStringList{"98", "99,5"} << "'99,5' is not a valid floating point value";
        QTest::newRow("count no integer")
            << "nueve" << QStringList{"98", "99"} << "'nueve' is not a valid integer value";
        // The stated count is refused although the record holds a single lot.
        QTest::newRow("count above 100")
            << "101" << QStringList{"98"} << "Datos fuera de rango, 2-100 Lotes";
    }
    void failures() {
        QFETCH(QString, countText);
        QFETCH(QStringList, lots);
        QFETCH(QString, message);
        FakeRecord record(lots);
        if (!countText.isEmpty())
            record.countText = countText;
        // Filled in by hand instead of calculated, so the failure under test can come only from
        // FindSignals.
        TControlLimits limits;
        limits.Mean = 98;
        limits.UpperLimit = 100;
        limits.LowerLimit = 96;
        limits.StdDev = 1;
        QCOMPARE(FailureOf(record, limits), message);
    }

    void rangeCountAbove100() {
        MovingRanges ranges;
        const TControlLimits limits;
        try {
            // The same bound of 100 lots applies to the range search, which takes the count as an
            // argument instead of reading it from a record.
            FindRangeSignals(ranges, 101, limits);
            QFAIL("no failure");
        } catch (const EvalError& error) {
            QCOMPARE(error.message(), QStringLiteral("Datos fuera de rango, 2-100 Lotes"));
        }
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The moc file is included after
// it because a class with Q_OBJECT is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestSignals)
#include "tst_signals.moc"
