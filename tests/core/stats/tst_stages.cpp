// The limits of each stage of a method, and its lots judged against them, checked against a
// computation of their own.
#include "platform/Errors.h"
#include "platform/RegionalSettings.h"
#include "stats/RecordLimits.h"
#include "stats/StageLines.h"
#include "stats/Stages.h"
#include "support/CNumbers.h"
#include "support/FakeRecord.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Stricter than QCOMPARE, which compares doubles with a tolerance. Here a difference in the last
// bit fails, and so does 0.0 against -0.0. memcmp reads padding too, so a member that brings
// padding into the struct could make equal limits differ.
bool SameBits(const TControlLimits& a, const TControlLimits& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

QStringList TwentyLots() {
    QStringList lots;
    // Gives fixed but scattered values with whole parts from 97 to 103. The second number is not
    // padded: i = 2 gives 97 + 74 % 7 = 101 and 106 % 100 = 6, so "101.6".
    for (int i = 0; i < 20; ++i)
        lots.append(QStringLiteral("%1.%2").arg(97 + (i * 37) % 7).arg((i * 53) % 100));
    return lots;
}

FakeRecord Staged(const QStringList& lots, const QList<int>& starts, const QList<int>& excluded,
                  int baselineLast = 0) {
    // Each start gets a reason made from its lot number, and each exclusion a fixed one. Starts
    // are stored as given, even at lot 1 or past the end, so that the code under test has to deal
    // with them.
    FakeRecord record(lots);
    for (const int lot : starts)
        record.notes.stages[lot] = QStringLiteral("Cambio en el lote %1").arg(lot);
    for (const int lot : excluded)
        record.notes.exclusions[lot] = QStringLiteral("Error de dilución");
    // Zero stands for no baseline; otherwise the baseline runs from lot 1 to this lot.
    record.notes.last = baselineLast;
    return record;
}

// A stage's limits as the rules say, from its used lots' values: the sum rounded to binary64
// after each addition, over the count; the ranges between two used lots over their count.
TControlLimits Expected(const QStringList& lots, int first, int last, const QList<int>& excluded) {
    // Needs at least one range between used lots, or the divisions below have a zero count; the
    // rows of stageLimits all meet this. With lots 8 to 14 and 8 and 14 excluded, it sums lots 9
    // to 13: five values and four ranges.
    double valueSum = 0;
    int valueCount = 0;
    double rangeSum = 0;
    int rangeCount = 0;
    for (int lot = first; lot <= last; ++lot) {
        if (excluded.contains(lot))
            continue;
        const long double x = CParse(lots[lot - 1]);
        // The lot's value stays in long double and only the sum is rounded. Rounding x first could
        // change the last bit, which SameBits would report.
        valueSum = static_cast<double>(valueSum + x);
        ++valueCount;
        // The first test keeps out the range that reaches back into the stage before; the second,
        // a range whose earlier lot is excluded.
        if (lot > first && !excluded.contains(lot - 1)) {
            const double range = static_cast<double>(std::fabs(x - CParse(lots[lot - 2])));
            rangeSum = static_cast<double>(static_cast<long double>(rangeSum) + range);
            ++rangeCount;
        }
    }
    TControlLimits limits;
    limits.Mean = static_cast<double>(valueSum / static_cast<long double>(valueCount));
    limits.AverageRange = static_cast<double>(rangeSum / static_cast<long double>(rangeCount));
    // This step is shared with the code under test, so only the Mean and the average range are
    // truly computed a second time.
    LimitsFromMeanAndRange(limits);
    return limits;
}

// The faults of the stages that leave no limits, as CalcStageLimits keeps them.
QStringList FaultsOf(const std::vector<StageLimits>& stages) {
    QStringList faults;
    for (const StageLimits& stage : stages) {
        if (!stage.HasLimits())
            faults.append(stage.fault);
    }
    return faults;
}

// A steady first stage with one lot high, then a noisier second one about a lower mean.
const QStringList kTwoProcesses{"100.0", "100.1", "100.0", "100.1", "100.0", "100.1",
                                "100.8", "100.1", "100.0", "100.1", "100.0", "100.1",
                                "99.0",  "101.0", "98.5",  "100.5", "99.0",  "97.5",
                                "99.5",  "101.0", "98.0",  "99.0"};

} // namespace

class TestStages final : public QObject {
    Q_OBJECT

private slots:
    void init() { SetDecimalSeparator(QLatin1Char('.')); }

    void stageLimits_data() {
        QTest::addColumn<QList<int>>("starts");
        QTest::addColumn<QList<int>>("excluded");
        QTest::addColumn<int>("baselineLast");
        // The last lot of each stage follows from these: one before the next first lot, or lot 20
        // for the last stage.
        QTest::addColumn<QList<int>>("firsts"); // of the stages expected
        QTest::newRow("two stages") << QList<int>{11} << QList<int>{} << 0 << QList<int>{1, 11};
        QTest::newRow("five stages")
            << QList<int>{4, 9, 13, 17} << QList<int>{} << 0 << QList<int>{1, 4, 9, 13, 17};
        // The excluded lots still belong to their stages, so the bounds stay 1 to 7, 8 to 14 and
        // 15 to 20 while the figures use 2 to 7, 9 to 13 and 15 to 19.
        QTest::newRow("exclusions at a stage's start and end")
            << QList<int>{8, 15} << QList<int>{1, 8, 14, 20} << 0 << QList<int>{1, 8, 15};
        QTest::newRow("exclusions inside")
            << QList<int>{11} << QList<int>{5, 6, 16} << 0 << QList<int>{1, 11};
        // The least that gives limits: two used lots with one range between them.
        QTest::newRow("a stage of two lots")
            << QList<int>{10, 12} << QList<int>{} << 0 << QList<int>{1, 10, 12};
        QTest::newRow("a last stage of two lots")
            << QList<int>{19} << QList<int>{} << 0 << QList<int>{1, 19};
        // The baseline of lots 1 to 6 must have no effect: stage 1 uses lots 1 to 10 except 3,
        // just as Expected computes it without being told of a baseline.
        QTest::newRow("the baseline is set aside")
            << QList<int>{11} << QList<int>{3} << 6 << QList<int>{1, 11};
        // Lot 1 starts the first stage anyway, so the note must not make an empty stage before it
        // or count it twice.
        QTest::newRow("a start at lot 1 is ignored")
            << QList<int>{1, 11} << QList<int>{} << 0 << QList<int>{1, 11};
        QTest::newRow("a start beyond the lots is ignored")
            << QList<int>{11, 25} << QList<int>{} << 0 << QList<int>{1, 11};
    }
    void stageLimits() {
        QFETCH(QList<int>, starts);
        QFETCH(QList<int>, excluded);
        QFETCH(int, baselineLast);
        QFETCH(QList<int>, firsts);
        const QStringList lots = TwentyLots();
        const FakeRecord record = Staged(lots, starts, excluded, baselineLast);
        const std::vector<StageLimits> stages = CalcStageLimits(record);
        QCOMPARE(static_cast<qsizetype>(stages.size()), firsts.size());
        for (std::size_t i = 0; i < stages.size(); ++i) {
            const int first = firsts[static_cast<qsizetype>(i)];
            // With firsts 1 and 11, stage 1 ends at 11 − 1 = 10 and the last stage at lot 20.
            const int last = i + 1 < stages.size() ? firsts[static_cast<qsizetype>(i) + 1] - 1 : 20;
            QCOMPARE(stages[i].first, first);
            QCOMPARE(stages[i].last, last);
            const TControlLimits expected = Expected(lots, first, last, excluded);
            QCOMPARE(stages[i].limits.Mean, expected.Mean);
            QCOMPARE(stages[i].limits.AverageRange, expected.AverageRange);
            // Covers the limits derived from the two figures above, and checks all of them to the
            // bit.
            QVERIFY(SameBits(stages[i].limits, expected));
            // A stage with none left out is a method of its lots alone.
            bool whole = true;
            for (const int lot : excluded)
                whole = whole && (lot < first || lot > last);
            if (whole) {
                TControlLimits alone;
                MovingRanges ranges;
                // Lots count from 1 and the list from 0: stage 11 to 20 is mid(10, 10). The slice
                // has no notes, so nothing from outside the stage can enter its limits.
                CalcControlLimits(FakeRecord(lots.mid(first - 1, last - first + 1)), alone, ranges);
                QVERIFY(SameBits(stages[i].limits, alone));
            }
            // Both end lots are tried because an error of one in the bounds would show there
            // first.
            QCOMPARE(StageIndexOf(stages, first), i);
            QCOMPARE(StageIndexOf(stages, last), i);
        }
        // The record's limits are the last stage's: the process as it is now.
        TControlLimits limits;
        MovingRanges ranges;
        CalcRecordLimits(record, limits, ranges);
        QVERIFY(SameBits(limits, stages.back().limits));
        const LotSelection current = CurrentStageSelection(record);
        QCOMPARE(current.first, firsts.back());
        // Zero leaves the end open, so lots added later still fall in the current stage.
        QCOMPARE(current.last, 0);
    }

    // Without stages there is one stage of every lot, with the limits the record has otherwise.
    void oneStage_data() {
        QTest::addColumn<QList<int>>("excluded");
        QTest::addColumn<int>("baselineLast");
        QTest::newRow("every lot") << QList<int>{} << 0;
        QTest::newRow("a baseline with an exclusion") << QList<int>{3} << 12;
        QTest::newRow("exclusions") << QList<int>{1, 20, 7} << 0;
    }
    void oneStage() {
        QFETCH(QList<int>, excluded);
        QFETCH(int, baselineLast);
        const FakeRecord record = Staged(TwentyLots(), {}, excluded, baselineLast);
        const std::vector<StageLimits> stages = CalcStageLimits(record);
        QCOMPARE(stages.size(), std::size_t{1});
        QCOMPARE(stages[0].first, 1);
        QCOMPARE(stages[0].last, 20);
        TControlLimits limits;
        MovingRanges ranges;
        CalcRecordLimits(record, limits, ranges);
        QVERIFY(SameBits(stages[0].limits, limits));
        // Computed as a stage, the lots carry no baseline: every lot less the excluded ones.
        const std::vector<StageLimits> each = CalcEachStageLimits(record);
        QCOMPARE(each.size(), std::size_t{1});
        QVERIFY(SameBits(each[0].limits, Expected(TwentyLots(), 1, 20, excluded)));
        // The capability's lots: every lot not excluded, whatever the baseline.
        const LotSelection current = CurrentStageSelection(record);
        QCOMPARE(current.first, 1);
        QCOMPARE(current.last, 0);
        std::vector<int> expected(excluded.begin(), excluded.end());
        std::sort(expected.begin(), expected.end());
        std::vector<int> chosen = current.excluded;
        std::sort(chosen.begin(), chosen.end());
        QCOMPARE(chosen, expected);
    }

    void failures_data() {
        QTest::addColumn<QList<int>>("starts");
        QTest::addColumn<QList<int>>("excluded");
        QTest::addColumn<QString>("message");
        const QString fewer =
            QStringLiteral("La etapa %1 (lotes %2 a %3) no deja límites: quedan menos de dos lotes "
                           "para calcular los límites.");
        QTest::newRow("a stage of one lot")
            << QList<int>{5, 6} << QList<int>{} << fewer.arg(2).arg(5).arg(5);
        QTest::newRow("a first stage of one lot")
            << QList<int>{2} << QList<int>{} << fewer.arg(1).arg(1).arg(1);
        QTest::newRow("a last stage of one lot")
            << QList<int>{10, 20} << QList<int>{} << fewer.arg(3).arg(20).arg(20);
        QTest::newRow("a stage of two lots, one excluded")
            << QList<int>{7, 9} << QList<int>{8} << fewer.arg(2).arg(7).arg(8);
        QTest::newRow("no two used lots in a row")
            << QList<int>{5, 9} << QList<int>{6, 8}
            << QStringLiteral("La etapa 2 (lotes 5 a 8) no deja límites: ninguna amplitud móvil "
                              "une dos lotes usados: no se pueden calcular los límites.");
    }
    void failures() {
        QFETCH(QList<int>, starts);
        QFETCH(QList<int>, excluded);
        QFETCH(QString, message);
        const QStringList lots = TwentyLots();
        const FakeRecord record = Staged(lots, starts, excluded);
        // The stage is kept with its fault; every other stage has its own limits.
        const std::vector<StageLimits> stages = CalcStageLimits(record);
        QCOMPARE(static_cast<qsizetype>(stages.size()), starts.size() + 1);
        QCOMPARE(FaultsOf(stages), QStringList{message});
        QCOMPARE(StageFaults(record.notes, 20), QStringList{message});
        for (const StageLimits& stage : stages) {
            if (stage.HasLimits())
                QVERIFY(SameBits(stage.limits, Expected(lots, stage.first, stage.last, excluded)));
            else
                QVERIFY(SameBits(stage.limits, TControlLimits{}));
        }
        // The line every output says first names it, and no lot of it is judged.
        QVERIFY2(StagesSummary(record).endsWith(QStringLiteral("; l") +
                                                message.mid(1).section(QStringLiteral(": "), 0, 0)),
                 qPrintable(StagesSummary(record)));
        const std::vector<Signal> found = FindStageSignals(
            record, stages, {SignalRule::BeyondLimits, SignalRule::EightOnOneSide});
        for (const Signal& signal : found)
            QVERIFY(stages[StageIndexOf(stages, signal.lot)].HasLimits());
        MovingRanges ranges;
        CalcMovingRanges(record, ranges);
        for (const int k : FindStageRangeSignals(ranges, stages))
            QVERIFY(stages[StageIndexOf(stages, k)].HasLimits());
        try {
            CheckStages(record.notes, 20);
            QFAIL("CheckStages accepted the stages");
        } catch (const RangeError& error) {
            QCOMPARE(error.message(), message);
        }
    }

    // Lot 7 is beyond its stage's upper limit but within the second stage's and the whole
    // method's; lot 14 is beyond the first stage's but within its own.
    void signalsPerStage() {
        const FakeRecord record = Staged(kTwoProcesses, {13}, {});
        const std::vector<StageLimits> stages = CalcStageLimits(record);
        QCOMPARE(stages.size(), std::size_t{2});
        // The first stage's upper limit is about 100.673 and the second's 99.3 + 2.66 × 1.889 =
        // 104.324, so 100.8 lies between them.
        QVERIFY(100.8 > stages[0].limits.UpperLimit && 100.8 < stages[1].limits.UpperLimit);
        QVERIFY(101.0 > stages[0].limits.UpperLimit);
        const std::vector<Signal> found =
            FindStageSignals(record, stages, {SignalRule::BeyondLimits});
        QCOMPARE(found.size(), std::size_t{1});
        QCOMPARE(found[0].lot, 7);
        QCOMPARE(found[0].rule, SignalRule::BeyondLimits);
        TControlLimits whole;
        MovingRanges ranges;
        CalcControlLimits(FakeRecord(kTwoProcesses), whole, ranges);
        // Taken as one process, the Mean is 99.745 and the average range 20.4 / 21 = 0.971, which
        // puts the upper limit near 102.33; the shift between the stages hides lot 7.
        QVERIFY(FindSignals(record, whole, {SignalRule::BeyondLimits}).empty());

        // Ranges 6 and 7 touch lot 7; range 12 joins the two stages and is no one's, though it
        // is beyond the first stage's range limit.
        QVERIFY(ranges[12] > stages[0].limits.RangeUpperLimit);
        // The ranges come from the whole method, where ranges[k] joins lots k and k + 1. Both 0.7
        // values exceed the first stage's 0.683, while the largest range of the second stage, 3,
        // is under its 6.17.
        QCOMPARE(FindStageRangeSignals(ranges, stages), (std::vector<int>{6, 7}));
    }

    // A rule's window of lots starts again at each stage: nine lots in a row above their own
    // stage's Mean, four in the first stage and five in the second, are no signal.
    void runsDoNotCrossAStart() {
        // Stage 1 has a Mean of 92 / 9 = 10.22, so its four lots of 11 are above it; stage 2 has
        // 183 / 9 = 20.33, so its five lots of 21 are too.
        const QStringList lots{"10", "9",  "10", "9",  "10", "11", "11", "11", "11",
                               "21", "21", "21", "21", "21", "19", "20", "19", "20"};
        const FakeRecord record = Staged(lots, {10}, {});
        const std::vector<StageLimits> stages = CalcStageLimits(record);
        int run = 0;
        // Confirms that the data really holds nine lots in a row above their own Mean; otherwise
        // the empty result below would prove nothing.
        for (int lot = 6; lot <= 14; ++lot)
            run += CParse(lots[lot - 1]) > stages[StageIndexOf(stages, lot)].limits.Mean;
        QCOMPARE(run, 9);
        QVERIFY(FindStageSignals(record, stages, {SignalRule::EightOnOneSide}).empty());
        // Four more lots above the Mean in the second stage make eight of its own.
        const FakeRecord longer =
            Staged(lots.mid(0, 14) + QStringList{"21", "21", "21", "17", "17", "16", "17", "16"},
                   {10}, {});
        // Stage 2 now has a Mean of 251 / 13 = 19.31, and lots 10 to 17 are all 21. The signal
        // falls on lot 17, the eighth of them; a count that carried over lots 6 to 9 would reach
        // eight at lot 13.
        const std::vector<Signal> found =
            FindStageSignals(longer, CalcStageLimits(longer), {SignalRule::EightOnOneSide});
        QCOMPARE(found.size(), std::size_t{1});
        QCOMPARE(found.front().lot, 17);
    }

    void texts() {
        FakeRecord record = Staged(TwentyLots(), {11}, {3}, 6);
        record.notes.stages[11] = QStringLiteral("Columna nueva C18-0042");
        const std::vector<StageLimits> stages = CalcStageLimits(record);
        // The index counts from 0 and the heading from 1. The first stage has no start note, so no
        // colon or reason follows.
        QCOMPARE(StageHeading(record.notes, 0, stages[0]),
                 QStringLiteral("Etapa 1 (lotes 1 a 10)"));
        QCOMPARE(StageHeading(record.notes, 1, stages[1]),
                 QStringLiteral("Etapa 2 (lotes 11 a 20): Columna nueva C18-0042"));
        // The label is the heading without the span of lots.
        QCOMPARE(StageLabel(record.notes, 1, 11),
                 QStringLiteral("Etapa 2: Columna nueva C18-0042"));
        QCOMPARE(StagesSummary(record),
                 QStringLiteral("Límites calculados por etapas (2 etapas); excluidos: 3; no se usa "
                                "la base de los lotes 1 a 6"));
        // The summary comes first and each excluded lot follows with its reason.
        QCOMPARE(SelectionLines(record),
                 (QStringList{StagesSummary(record),
                              QStringLiteral("Lote 3 excluido: Error de dilución")}));
        // Without a baseline there is nothing set aside, and that clause goes from the sentence.
        record.notes.last = 0;
        QCOMPARE(StagesSummary(record),
                 QStringLiteral("Límites calculados por etapas (2 etapas); excluidos: 3"));
        // With no stages left the summary is empty, even though lot 3 is still excluded.
        record.notes.stages.clear();
        QVERIFY(StagesSummary(record).isEmpty());
        // One character over the limit of 200, the shortest reason that must be refused.
        record.notes.stages[11] = QString(kMaxNoteLength + 1, QLatin1Char('x'));
        QCOMPARE(record.notes.LengthFault(),
                 QStringLiteral("El motivo de la etapa del lote 11 tiene 201 caracteres: no puede "
                                "pasar de 200."));
    }
};

QTEST_GUILESS_MAIN(TestStages)
#include "tst_stages.moc"
