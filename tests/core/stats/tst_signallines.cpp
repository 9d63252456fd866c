/*
 * Checks the text that reports which lots and moving ranges are out of control. The helper Lines
 * calculates limits and ranges from a record and passes them with the chosen rules to SignalLines,
 * whose output has a heading, the rules applied, a section for the lots and one for the ranges.
 * Further tests cover the pieces of that text: the wording of each rule and the counts in singular
 * and plural. The decimal separator is shared between tests and is put back after each one.
 */
#include "platform/Errors.h"
#include "platform/RegionalSettings.h"
#include "stats/RuleList.h"
#include "stats/SignalLines.h"
#include "support/FakeRecord.h"

#include <QTest>

namespace {

// Uses CalcControlLimits, so the limits come from every lot of the record. SignalLines needs the
// record as well, for the method's name, the lots' values as text and their identities.
QStringList Lines(const FakeRecord& record, const std::vector<SignalRule>& rules) {
    TControlLimits limits;
    MovingRanges ranges;
    CalcControlLimits(record, limits, ranges);
    return SignalLines(record, limits, ranges, rules);
}

} // namespace

class TestSignalLines : public QObject {
    Q_OBJECT

private slots:
    // Needed after the test with decimal commas: the next one writes its values with points, and a
    // failed check would skip a reset inside the test.
    void cleanup() { SetDecimalSeparator(QLatin1Char('.')); }

    void withSignals() {
        SetDecimalSeparator(QLatin1Char(','));
        // Mean 102,333, StdDev 1,16356, average range 1,3125: lots 1 to 7 lie below the mean
        // by more than two StdDev, lots 8 and 9 above the upper limit 105,825 and beyond two
        // StdDev; the range from lot 7 to lot 8 is above the limit 4,28794.
        FakeRecord record(
            QStringList{"100", "100", "100", "100", "100", "100", "100", "110,5", "110,50"});
        record.name = QStringLiteral("Valoración por HPLC");
        // Out of order and with one rule twice: the report must list each rule once, by ascending
        // number.
        const std::vector<SignalRule> rules{SignalRule::EightOnOneSide, SignalRule::BeyondLimits,
                                            SignalRule::TwoOfThreeBeyondTwoSigma,
                                            SignalRule::BeyondLimits};
        // Rule 2 needs three lots, so it starts at lot 3 although lots 1 and 2 are just as far
        // off. Lot 8 does not get it: lots 6 and 7 are beyond two StdDev on the other side. At lot
        // 9, lots 8 and 9 make two of three above. Rule 4 finds only seven lots in a row on one
        // side. That makes 5 + 1 + 2 = 8 signals in 7 lots, as lot 9 has two.
        QCOMPARE(
            Lines(record, rules),
            (QStringList{
                "SEÑALES FUERA DE CONTROL",
                "",
                "Nombre del método: Valoración por HPLC",
                "",
                "REGLAS APLICADAS",
                "Regla 1: un valor fuera de los límites de control",
                "Regla 2: 2 de 3 valores a más de 2 desviaciones estándar, del mismo lado",
                "Regla 4: 8 valores seguidos del mismo lado de la media",
                "",
                "CARTA DE CONTROL",
                "8 señales en 7 lotes",
                "Lote 3 = 100   Regla 2: 2 de 3 valores a más de 2 desviaciones estándar, del "
                "mismo lado",
                "Lote 4 = 100   Regla 2: 2 de 3 valores a más de 2 desviaciones estándar, del "
                "mismo lado",
                "Lote 5 = 100   Regla 2: 2 de 3 valores a más de 2 desviaciones estándar, del "
                "mismo lado",
                "Lote 6 = 100   Regla 2: 2 de 3 valores a más de 2 desviaciones estándar, del "
                "mismo lado",
                "Lote 7 = 100   Regla 2: 2 de 3 valores a más de 2 desviaciones estándar, del "
                "mismo lado",
                "Lote 8 = 110,5   Regla 1: un valor fuera de los límites de control",
                "Lote 9 = 110,50   Regla 1: un valor fuera de los límites de control",
                "Lote 9 = 110,50   Regla 2: 2 de 3 valores a más de 2 desviaciones estándar, del "
                "mismo lado",
                "",
                "CARTA DE AMPLITUD MÓVIL",
                "Regla: una amplitud móvil sobre el límite superior de control",
                "1 señal",
                "Amplitud Móvil (7 ) = 10,5   entre los lotes 7 y 8",
            }));
    }

    // A range signal names the two lots it lies between by their identities, as a lot's signal
    // does.
    void rangeSignalNamesItsLots() {
        FakeRecord record(
            QStringList{"100", "100", "100", "100", "100", "100", "100", "110.5", "110.50"});
        // Range 7 lies between lots 7 and 8, so both identities are needed to see each end named.
        record.notes.ids[7] = QStringLiteral("L-2301-051");
        record.notes.ids[8] = QStringLiteral("L-2301-052");
        const QStringList lines = Lines(record, {SignalRule::BeyondLimits});
        // The ranges section closes the report and has a single signal here, which makes it the
        // last line.
        QCOMPARE(lines.last(), QStringLiteral("Amplitud Móvil (7 ) = 10.5   entre los lotes "
                                              "7 (L-2301-051) y 8 (L-2301-052)"));
        QVERIFY(lines.contains(QStringLiteral("Lote 8 (L-2301-052) = 110.5   Regla 1: un valor "
                                              "fuera de los límites de control")));
    }

    void withoutSignals() {
        // The limits are 95.01 and 102.99 and the largest range, 2, is under its limit of 4.9005.
        // Three lots are also too few for the rules that look at five or eight.
        FakeRecord record(QStringList{"98", "100", "99"});
        record.name = QStringLiteral("Método sin señales");
        const QStringList lines =
            Lines(record, {SignalRule::BeyondLimits, SignalRule::TwoOfThreeBeyondTwoSigma,
                           SignalRule::FourOfFiveBeyondOneSigma, SignalRule::EightOnOneSide});
        // With four rules the rule list ends at index 8; the chart sections start after it with a
        // blank line.
        QCOMPARE(lines.mid(2, 7), (QStringList{
                                      "Nombre del método: Método sin señales",
                                      "",
                                      "REGLAS APLICADAS",
                                      "Regla 1: un valor fuera de los límites de control",
                                      "Regla 2: 2 de 3 valores a más de 2 desviaciones estándar, "
                                      "del mismo lado",
                                      "Regla 3: 4 de 5 valores a más de 1 desviación estándar, del "
                                      "mismo lado",
                                      "Regla 4: 8 valores seguidos del mismo lado de la media",
                                  }));
        // A section without signals keeps its heading and says so, instead of being left out.
        QCOMPARE(lines.mid(9), (QStringList{
                                   "",
                                   "CARTA DE CONTROL",
                                   "Sin señales",
                                   "",
                                   "CARTA DE AMPLITUD MÓVIL",
                                   "Regla: una amplitud móvil sobre el límite superior de control",
                                   "Sin señales",
                               }));
    }

    void everyRuleHasItsText() {
        QStringList texts;
        // The rules are numbered from 1 without gaps, which the cast relies on. A rule added to
        // the count makes this list longer than the expected one, so the test fails until its text
        // is added here.
        for (int n = 1; n <= kSignalRuleCount; ++n)
            texts.append(SignalRuleText(static_cast<SignalRule>(n)));
        QCOMPARE(texts,
                 (QStringList{
                     "Regla 1: un valor fuera de los límites de control",
                     "Regla 2: 2 de 3 valores a más de 2 desviaciones estándar, del mismo lado",
                     "Regla 3: 4 de 5 valores a más de 1 desviación estándar, del mismo lado",
                     "Regla 4: 8 valores seguidos del mismo lado de la media",
                     "Regla 5: 6 valores seguidos en aumento o en descenso",
                     "Regla 6: 14 valores seguidos que suben y bajan alternadamente",
                     "Regla 7: 15 valores seguidos a menos de 1 desviación estándar de la media",
                     "Regla 8: 8 valores seguidos a más de 1 desviación estándar, a ambos lados "
                     "de la media",
                 }));
    }

    // The count says how many (lot, rule) pairs were found in how many lots, as the charts do.
    void countText_data() {
        QTest::addColumn<QList<int>>("lots");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << QList<int>{} << "Sin señales";
        QTest::newRow("one") << QList<int>{4} << "1 señal en 1 lote";
        QTest::newRow("two rules, one lot") << QList<int>{4, 4} << "2 señales en 1 lote";
        QTest::newRow("three in two lots") << QList<int>{3, 5, 5} << "3 señales en 2 lotes";
    }
    void countText() {
        QFETCH(QList<int>, lots);
        QFETCH(QString, expected);
        std::vector<Signal> found;
        // A lot's first entry gets one rule and a repeat right after it gets another, so the pairs
        // stay distinct: 3, 5, 5 becomes lot 3 with rule 1, lot 5 with rule 1 and lot 5 with rule
        // 2. More than two entries in a row for one lot would repeat a pair.
        for (const int lot : lots)
            found.push_back({lot, found.empty() || found.back().lot != lot
                                      ? SignalRule::BeyondLimits
                                      : SignalRule::TwoOfThreeBeyondTwoSigma});
        QCOMPARE(SignalCountText(found), expected);
        // The range count has the same wording without the lots: "3 señales en 2 lotes" is cut to
        // "3 señales". "Sin señales" has no " en " and stays whole.
        QCOMPARE(RangeSignalCountText(found.size()),
                 expected.section(QStringLiteral(" en "), 0, 0));
    }

    void noRule() {
        const QStringList lines = Lines(FakeRecord(QStringList{"98", "100", "99"}), {});
        // An empty rule list still fills its place with one line, so the lots section starts at
        // index 7.
        QCOMPARE(lines.mid(4, 2), (QStringList{"REGLAS APLICADAS", "Ninguna"}));
        QCOMPARE(lines.mid(7, 3), (QStringList{"CARTA DE CONTROL", "Sin señales", ""}));
    }

    void badValue() {
        const FakeRecord good(QStringList{"98", "100", "99"});
        TControlLimits limits;
        MovingRanges ranges;
        // The limits come from a valid record, so the failure can only arise in SignalLines, which
        // converts the lots' text again.
        CalcControlLimits(good, limits, ranges);
        // The second value is a one followed by two capital letters O, not zeros.
        const FakeRecord bad(QStringList{"98", "1OO", "99"});
        try {
            SignalLines(bad, limits, ranges, {SignalRule::BeyondLimits});
            // Without this line the test would pass when nothing is thrown.
            QFAIL("no failure");
        } catch (const EvalError& error) {
            QCOMPARE(error.message(), QStringLiteral("'1OO' is not a valid floating point value"));
        }
    }
};

QTEST_GUILESS_MAIN(TestSignalLines)
#include "tst_signallines.moc"
