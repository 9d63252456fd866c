/*
 * Checks that the computations on a method's lots take their figures from the record's own values
 * and not from a second reading of its texts. A record whose texts and values disagree is passed
 * through the limits, stage, signal, capability and chart computations, each reduced to a list of
 * texts that can be compared. The same computations on a plain record give the expected figures,
 * and a lot made to fail shows which error comes out. The remaining tests cover the notices that
 * name a faulty lot and the record that keeps its conversions.
 */
#include "capture/RecordTexts.h"
#include "document/Notices.h"
#include "platform/Errors.h"
#include "plot/ChartLoading.h"
#include "plot/Plotter.h"
#include "stats/CapabilityData.h"
#include "stats/LotSelection.h"
#include "stats/RecordLimits.h"
#include "stats/Signals.h"
#include "stats/Stages.h"
#include "support/FakeRecord.h"

#include <QTest>

#include <map>

namespace {

// A record whose values are not what its texts say: its texts all read "100", its values are
// those of another record's texts, and one lot may fail to convert. A computation that reads the
// texts itself gets other figures than one that reads the record's values.
class ValuedRecord final : public MethodRecord {
public:
    // The texts are as many as the values, so row and lot counts agree with the valued record.
    // Lots count from 1, so a failing lot of 0 makes none fail.
    ValuedRecord(const FakeRecord& valued, int failing)
        : valued_(valued), shown_(QStringList(valued.values.size(), QStringLiteral("100"))),
          failing_(failing) {
        // Exclusions and stages must be the same on both sides, or the figures would differ for a
        // reason other than the values read.
        shown_.notes = valued.notes;
    }

    QString methodName() const override { return shown_.methodName(); }
    QString analyst() const override { return shown_.analyst(); }
    QString date() const override { return shown_.date(); }
    QString lotCountText() const override { return shown_.lotCountText(); }
    int rowCount() const override { return shown_.rowCount(); }
    QString cellText(int column, int row) const override { return shown_.cellText(column, row); }
    LotAnnotations annotations() const override { return shown_.notes; }
    long double lotValue(int lot) const override {
        // Counted before the failure check, so a lot that throws is entered as read too.
        ++reads[lot];
        // The error quotes the shown text, "100", which lets a test tell this error from one
        // raised on the valued record's text.
        if (lot == failing_)
            throw ConversionError(QStringLiteral("'%1' is not a valid floating point value")
                                      .arg(LotText(*this, lot)));
        return valued_.lotValue(lot);
    }

    // Mutable because lotValue is const. The number of entries is the number of distinct lots
    // read, however often each was read.
    mutable std::map<int, int> reads;

private:
    FakeRecord valued_;
    FakeRecord shown_;
    int failing_ = 0;
};

// Seventeen significant digits tell any two different doubles apart, so comparing the texts is as
// strict as comparing the numbers.
QString Figure(double value) {
    return QString::number(value, 'g', 17);
}

QStringList Figures(const TControlLimits& limits) {
    return {Figure(limits.Mean),         Figure(limits.UpperLimit),      Figure(limits.LowerLimit),
            Figure(limits.AverageRange), Figure(limits.RangeUpperLimit), Figure(limits.StdDev)};
}

// What each computation makes of a record, as texts to compare.
QStringList Results(const QString& consumer, const MethodRecord& record) {
    TControlLimits limits;
    MovingRanges ranges;
    // A consumer name that matches no branch gives the same list for any record, and the test's
    // check against an all-100 record then fails instead of passing unnoticed.
    if (consumer == "record limits") {
        CalcRecordLimits(record, limits, ranges);
        return Figures(limits);
    }
    if (consumer == "stages") {
        QStringList figures;
        for (const StageLimits& stage : CalcStageLimits(record))
            figures += Figures(stage.limits);
        return figures;
    }
    if (consumer == "signals") {
        // Judged against fixed limits, so that the lots flagged depend on the values read alone.
        std::vector<StageLimits> stages = CalcStageLimits(record);
        // The stages keep the lots CalcStageLimits gave them and only their limits are replaced.
        for (StageLimits& stage : stages)
            stage.limits = {100.0, 100.5, 99.5, 0.2, 0.65, 0.17, 0.0};
        QStringList lots;
        for (const Signal& signal : FindStageSignals(
                 record, stages, {SignalRule::BeyondLimits, SignalRule::TwoOfThreeBeyondTwoSigma}))
            lots.append(QString::number(signal.lot));
        return lots;
    }
    if (consumer == "capability") {
        const SpecLimits spec{98.0, 102.0};
        const CapabilityData data = CalcCapabilityData(record, RecordSelection(record), spec);
        // The single values follow the two figures, so a value dropped or put in another order
        // shows even where mean and sigma would agree.
        QStringList figures{Figure(data.figures.mean), Figure(data.figures.sigmaOverall)};
        for (const double value : data.values)
            figures.append(Figure(value));
        return figures;
    }
    if (consumer == "chart") {
        TPlotter plotter(ChartParameters::ControlChart());
        LoadControlChart(plotter, record, limits, ranges);
        QStringList points;
        // Points are counted from 1 to Count inclusive, and only their heights are compared.
        for (int i = 1; i <= plotter.Data[1].Count; ++i)
            points.append(Figure(plotter.Data[1].Point(i).Y));
        return points;
    }
    return {QStringLiteral("no such computation")};
}

// Twelve lots within 0.3 of 100 except lot 7 at 103.1, which gives the signal rules something to
// flag. Zero for either argument leaves that note out.
FakeRecord Valued(int excluded, int stage) {
    FakeRecord record(QStringList{"99.8", "100.1", "99.9", "100.2", "100.0", "99.7", "103.1",
                                  "100.1", "99.9", "100.2", "99.8", "100.0"});
    if (excluded != 0)
        record.notes.exclusions[excluded] = QStringLiteral("Fuera de la serie");
    if (stage != 0)
        record.notes.stages[stage] = QStringLiteral("Columna nueva");
    return record;
}

} // namespace

class TestLotValues : public QObject {
    Q_OBJECT

private slots:
    // Every computation reads the record's values, and fails with the error the record gives
    // for the lot it reads.
    void computationsReadTheRecordsValues_data() {
        QTest::addColumn<QString>("consumer");
        QTest::addColumn<int>("excluded");
        QTest::addColumn<int>("stage");
        for (const char* consumer : {"record limits", "stages", "signals", "capability", "chart"}) {
            QTest::addRow("%s, every lot", consumer) << QString(consumer) << 0 << 0;
            QTest::addRow("%s, lot 3 excluded", consumer) << QString(consumer) << 3 << 0;
            QTest::addRow("%s, a stage from lot 6", consumer) << QString(consumer) << 0 << 6;
        }
    }
    void computationsReadTheRecordsValues() {
        QFETCH(QString, consumer);
        QFETCH(int, excluded);
        QFETCH(int, stage);
        const FakeRecord valued = Valued(excluded, stage);
        const ValuedRecord record(valued, 0);
        const QStringList expected = Results(consumer, valued);
        // Guards the comparison below: if these values gave the same figures as twelve lots of
        // 100, a computation reading the texts would pass too.
        QVERIFY(expected != Results(consumer, FakeRecord(QStringList(12, QStringLiteral("100")))));
        QCOMPARE(Results(consumer, record), expected);
        // All twelve lots are expected even in the row that excludes lot 3, so an excluded lot's
        // value is read as well.
        QCOMPARE(static_cast<int>(record.reads.size()), 12);

        // Lot 9 is excluded in none of the rows, and with a stage from lot 6 it lies in the later
        // stage, so the error must also get through from there.
        const ValuedRecord failing(valued, 9);
        try {
            Results(consumer, failing);
            QFAIL("a lot that does not convert was read");
        } catch (const ConversionError& error) {
            // The valued record holds "99.9" for lot 9. The "100" in the message shows that the
            // error is the one this record threw, passed on unchanged.
            QCOMPARE(error.message(), QStringLiteral("'100' is not a valid floating point value"));
        }
    }

    // The first lot whose value the record cannot give is the one the notices name.
    void noticesNameTheLotTheRecordCannotConvert() {
        const ValuedRecord record(Valued(0, 0), 5);
        // The other record has its bad text at lot 5 as well but only six lots, so the place must
        // follow from the lot's number and not from the record's length.
        QCOMPARE(LotFaultPlace(record, QStringLiteral("m.w10")),
                 LotFaultPlace(FakeRecord(QStringList{"1", "2", "3", "4", "x", "6"}),
                               QStringLiteral("m.w10")));
        QVERIFY(ValueFaultMessage(record, QStringLiteral("m.w10"))
                    .endsWith(QStringLiteral("«100» no es un número.")));
    }

    // The texts' record converts each lot once and gives it again, value or error, until a text
    // changes.
    void recordTextsKeepTheirConversions() {
        RecordTexts record;
        record.SetLotCountText(QStringLiteral("3"));
        // One row more than the three lots.
        record.SetRowCount(4);
        record.SetValueText(1, QStringLiteral("99.5"));
        record.SetValueText(2, QStringLiteral("abc"));
        record.SetValueText(3, QStringLiteral("100.25"));
        QCOMPARE(record.lotValue(1), 99.5L);
        QCOMPARE(record.lotValue(3), 100.25L);
        // The second pass asks for a conversion that has already failed, which must give the same
        // error and not a value.
        for (int i = 0; i < 2; ++i) {
            try {
                record.lotValue(2);
                QFAIL("'abc' converted");
            } catch (const ConversionError& error) {
                QCOMPARE(error.message(),
                         QStringLiteral("'abc' is not a valid floating point value"));
            }
        }
        // Copied while lot 2 still reads "abc". The change that follows must reach the original
        // alone, so the last check expects the copy to throw still.
        const RecordTexts copy = record;
        record.SetValueText(2, QStringLiteral("101"));
        QCOMPARE(record.lotValue(2), 101.0L);
        // Lots 1 and 3 keep their values when only lot 2's text changes. All three numbers are
        // exact in binary, so they can be compared for equality.
        QCOMPARE(record.LotValues(), (std::vector<long double>{99.5L, 101.0L, 100.25L}));
        QVERIFY_THROWS_EXCEPTION(ConversionError, copy.lotValue(2));
    }
};

// The test class is declared in this source file, so the generated moc file has to be included
// after it.
QTEST_GUILESS_MAIN(TestLotValues)
#include "tst_lotvalues.moc"
