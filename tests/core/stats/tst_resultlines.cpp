/*
 * Pins down the text of the results: the moving range lines, the control limit lines and the whole
 * report that joins them to the general information. Limits and ranges are calculated from a
 * FakeRecord first and then turned into lines, while WriteReport does both and hands over each
 * line as it goes. Report collects those lines together with the message of a failure, so the
 * tests can check how far a failed report came. The tests share the decimal separator, which is
 * put back after each one.
 */
#include "platform/Errors.h"
#include "platform/RegionalSettings.h"
#include "stats/ResultLines.h"
#include "support/FakeRecord.h"

#include <QTest>

namespace {

// Lots 1 to 9 get 96 to 104, lot 10 gets 95, and the cycle repeats.
QStringList Lots(int count) {
    QStringList lots;
    for (int i = 1; i <= count; ++i)
        lots.append(QString::number(95 + i % 10));
    return lots;
}

// The report's lines, and the failure that ended it, if any.
std::pair<QStringList, QString> Report(const FakeRecord& record) {
    QStringList lines;
    MovingRanges ranges;
    TControlLimits limits;
    try {
        // Each line reaches the list as soon as it is written, so the lines before a failure are
        // still there when the exception is caught.
        WriteReport(record, ranges, limits, [&lines](const QString& line) { lines.append(line); });
    } catch (const EvalError& error) {
        return {lines, error.message()};
    }
    return {lines, QString()};
}

const QString kGap(15, QLatin1Char(' '));

} // namespace

class TestResultLines : public QObject {
    Q_OBJECT

private slots:
    // Runs after a failed test too. A reset at the end of the test itself would be skipped,
    // because a failed QCOMPARE returns at once.
    void cleanup() { SetDecimalSeparator(QLatin1Char('.')); }

    void resultWindowsLines() {
        // The ranges 2 and 1 average 1.5. The mean 99 plus and minus 2.66 * 1.5 = 3.99 gives
        // 102.99 and 95.01; the deviation is 1.5 / 1.128 = 1.32979, which is 1.34322 % of the
        // mean.
        const FakeRecord record(QStringList{"98", "100", "99"});
        MovingRanges ranges;
        TControlLimits limits;
        CalcControlLimits(record, limits, ranges);
        QCOMPARE(MovingRangeLines(ranges, 3),
                 (QStringList{"VALORES DE LA AMPLITUD MÓVIL DEL PORCENTAJE RECUPERADO DE LOS LOTES",
                              "", "Amplitud Móvil (1 ) = 2", "Amplitud Móvil (2 ) = 1"}));
        LotAnnotations annotations;
        // Identities are keyed by lot number. Lot 2 ends range 1 and starts range 2, so its
        // identity shows in both lines; a lot without one keeps its bare number.
        annotations.ids[2] = QStringLiteral("L-02");
        QCOMPARE(MovingRangeLines(ranges, 3, annotations).mid(2),
                 (QStringList{"Amplitud Móvil (1 ) = 2   entre los lotes 1 y 2 (L-02)",
                              "Amplitud Móvil (2 ) = 1   entre los lotes 2 (L-02) y 3"}));
        QCOMPARE(ControlLimitLines(limits),
                 (QStringList{
                     "EVALUACIÓN HISTÓRICA DE MÉTODOS ANALÍTICOS POR CARTAS DE CONTROL",
                     "",
                     "LÍMITES DE CONTROL PARA EL PORCENTAJE DE RECOBRO DE LOS LOTES",
                     "",
                     "MEDIA ARITMÉTICA = 99",
                     "LÍMITE SUPERIOR DE CONTROL = 102.99",
                     "LÍMITE INFERIOR DE CONTROL = 95.01",
                     "",
                     "LÍMITE DE CONTROL PARA LA AMPLITUD DEL PORCENTAJE DE RECOBRO DE LOS LOTES",
                     "",
                     "AMPLITUD PROMEDIO = 1.5",
                     "LÍMITE SUPERIOR DE CONTROL = 4.9005",
                     "",
                     "CÁLCULOS DE LA PRECISIÓN DEL PORCENTAJE DE RECOBRO DE LOS LOTES",
                     "",
                     "DESVIACIÓN ESTÁNDAR = 1.32979",
                     "COEFICIENTE DE VARIACIÓN = 1.34322",
                 }));
    }

    void movingRangeLineCounts_data() {
        QTest::addColumn<int>("lots");
        QTest::newRow("2") << 2;
        QTest::newRow("100") << 100;
    }
    void movingRangeLineCounts() {
        QFETCH(int, lots);
        MovingRanges ranges;
        CalcMovingRanges(FakeRecord(Lots(lots)), ranges);
        const QStringList lines = MovingRangeLines(ranges, lots);
        // A title, a blank line and lots - 1 ranges.
        QCOMPARE(lines.size(), lots + 1);
        QVERIFY(lines.last().startsWith(QStringLiteral("Amplitud Móvil (%1 ) = ").arg(lots - 1)));
    }

    void commaSeparator() {
        SetDecimalSeparator(QLatin1Char(','));
        const FakeRecord record(QStringList{"98,5", "101,2", "99,8", "100,4"});
        MovingRanges ranges;
        TControlLimits limits;
        CalcControlLimits(record, limits, ranges);
        QCOMPARE(MovingRangeLines(ranges, 4)[2], QStringLiteral("Amplitud Móvil (1 ) = 2,7"));
        QCOMPARE(ControlLimitLines(limits)[4], QStringLiteral("MEDIA ARITMÉTICA = 99,975"));
    }

    void report() {
        // The lot list shows each value as its text stands, so "100.0" must keep its final zero.
        FakeRecord record(QStringList{"98", "100.0", "99"});
        record.name = QStringLiteral("Valoración");
        record.analystName = QStringLiteral("Q. Analista");
        record.dateText = QStringLiteral("14/12/2026");
        const auto [lines, failure] = Report(record);
        QVERIFY(failure.isEmpty());
        // For n lots: 12 + n lines of general information, 2 + (n - 1) + 1 of ranges and 17 of
        // limits, 31 + 2n in all. Three lots give 37, and the row counts further down follow the
        // same sum.
        QCOMPARE(lines.size(), 37);
        QCOMPARE(lines.mid(0, 15),
                 (QStringList{"EVALUACIÓN HISTÓRICA DE MÉTODOS ANALÍTICOS POR CARTAS DE CONTROL",
                              "", "Información General", "", "Nombre del método: Valoración",
                              "Nombre del Analista: Q. Analista", "Fecha: 14/12/2026",
                              "Número de Lotes:", "3", "", kGap + "LOTES", "1" + kGap + "98",
                              "2" + kGap + "100.0", "3" + kGap + "99", ""}));
        QCOMPARE(
            lines[15],
            QStringLiteral("VALORES DE LA AMPLITUD MÓVIL DEL PORCENTAJE RECUPERADO DE LOS LOTES"));
        QCOMPARE(lines[17], QStringLiteral("Amplitud Móvil (1 ) = 2"));
        QCOMPARE(lines[19], QString());
        QCOMPARE(lines[20], lines[0]);
        QCOMPARE(lines.last(), QStringLiteral("COEFICIENTE DE VARIACIÓN = 1.34322"));
    }

    void reportLineCounts_data() {
        QTest::addColumn<int>("lots");
        QTest::addColumn<int>("lines");
        QTest::newRow("2") << 2 << 35;
        QTest::newRow("9") << 9 << 49;
        QTest::newRow("100") << 100 << 231;
    }
    void reportLineCounts() {
        QFETCH(int, lots);
        QFETCH(int, lines);
        const auto [written, failure] = Report(FakeRecord(Lots(lots)));
        QVERIFY(failure.isEmpty());
        QCOMPARE(written.size(), lines);
        // The first lot's row has index 11, after the heading lines. The gap keeps its 15 spaces
        // however many digits the lot number has.
        QCOMPARE(written[11 + lots - 1], QString::number(lots) + kGap + Lots(lots).last());
    }

    void failedReportKeepsWhatWasWritten() {
        // The general information needs no numbers, so it is complete, with 12 lines, 3 lots and
        // its closing blank line, before the conversion of "x" fails. No line of the ranges
        // section is written.
        const auto [notNumber, conversion] = Report(FakeRecord(QStringList{"98", "x", "99"}));
        QCOMPARE(conversion, QStringLiteral("'x' is not a valid floating point value"));
        QCOMPARE(notNumber.size(), 12 + 3);
        QCOMPARE(notNumber.last(), QString());

        // The mean of -1 and 1 is 0, and the coefficient of variation divides by it. The ranges
        // section is out by then: 14 lines of general information, a title, a blank line, one
        // range and a blank line make 18.
        const auto [zeroMean, division] = Report(FakeRecord(QStringList{"-1", "1"}));
        QCOMPARE(division, QString::fromLatin1(FloatMessages::kDivisionByZero));
        QCOMPARE(zeroMean.size(), 14 + 2 * 2);
        QCOMPARE(zeroMean.last(), QString());
        QCOMPARE(zeroMean[zeroMean.size() - 2], QStringLiteral("Amplitud Móvil (1 ) = 2"));
    }
};

QTEST_GUILESS_MAIN(TestResultLines)
#include "tst_resultlines.moc"
