// The results of a method whose limits come from chosen lots: each says so first, names the
// excluded lots with their reasons, and names every lot with its identity.
#include "datafile/CsvExport.h"
#include "platform/RegionalSettings.h"
#include "print/LaserReport.h"
#include "print/ReportLayout.h"
#include "stats/LotSelection.h"
#include "stats/RecordLimits.h"
#include "stats/ResultLines.h"
#include "stats/SignalLines.h"
#include "support/FakeRecord.h"
#include "support/RecordingPrintDevice.h"

#include <QTest>

namespace {

// Identities and exclusions are keyed by lot number. Lot 5 has both, lot 8 only an identity, and
// the others neither, so one record covers each way of naming a lot. The reason contains a
// semicolon, which matters where the CSV export uses that character between fields.
FakeRecord Annotated() {
    // Lot 5 is far off; left out with a reason, it no longer moves the limits.
    FakeRecord record(QStringList{"10", "12", "11", "15", "30", "13", "12", "14"});
    record.name = QStringLiteral("Valoración");
    record.notes.exclusions[5] = QStringLiteral("Columna dañada; repetida");
    record.notes.ids[5] = QStringLiteral("L-05");
    record.notes.ids[8] = QStringLiteral("L-08");
    return record;
}

} // namespace

class TestSelectionResults final : public QObject {
    Q_OBJECT

private slots:
    void init() { SetDecimalSeparator(QLatin1Char('.')); }

    void limitsFromTheChosenLots() {
        const FakeRecord record = Annotated();
        TControlLimits limits;
        MovingRanges ranges;
        CalcRecordLimits(record, limits, ranges);
        // The selection comes from the record's own notes: without lot 5 the sum is 117 - 30 = 87
        // over 7 lots.
        QCOMPARE(limits.Mean, static_cast<double>(87.0L / 7));
        // Without the annotations, every lot as before.
        FakeRecord plain = record;
        plain.notes = {};
        TControlLimits all;
        CalcRecordLimits(plain, all, ranges);
        QCOMPARE(all.Mean, 117.0 / 8);
    }

    void selectionSaidFirst() {
        const FakeRecord record = Annotated();
        // The summary, one line for each excluded lot and a blank line go before the caller's
        // lines.
        const QStringList lines = WithSelection(record, {QStringLiteral("RESULTADO")});
        QCOMPARE(lines, (QStringList{"Límites calculados con los lotes 1 a 8; excluidos: 5",
                                     "Lote 5 (L-05) excluido: Columna dañada; repetida", "",
                                     "RESULTADO"}));
        FakeRecord plain = record;
        // The identities are still there, but they alone select nothing, so the lines come back
        // unchanged.
        plain.notes.exclusions.clear();
        QCOMPARE(WithSelection(plain, {QStringLiteral("RESULTADO")}),
                 QStringList{QStringLiteral("RESULTADO")});
        // A last lot short of the end is a selection too, even with no lot excluded.
        plain.notes.last = 6;
        QCOMPARE(WithSelection(plain, {}).front(),
                 QStringLiteral("Límites calculados con los lotes 1 a 6"));
    }

    // The signals are judged against the chosen lots' limits and name each lot with its identity.
    void signalsNameTheLots() {
        const FakeRecord record = Annotated();
        TControlLimits limits;
        MovingRanges ranges;
        CalcRecordLimits(record, limits, ranges);
        // An excluded lot is still judged. Without lot 5 the mean is 12.43 and the average range
        // 2, so the upper limit is 12.43 + 2.66 * 2 = 17.75 and 30 lies above it. With every lot
        // used, the limit would be 14.625 + 2.66 * 6 = 30.585 and lot 5 would give no signal.
        const QStringList lines = SignalLines(record, limits, ranges, {SignalRule::BeyondLimits});
        QCOMPARE(lines.front(),
                 QStringLiteral("Límites calculados con los lotes 1 a 8; excluidos: 5"));
        QVERIFY2(lines.contains(QStringLiteral(
                     "Lote 5 (L-05) = 30   Regla 1: un valor fuera de los límites de control")),
                 qPrintable(lines.join('\n')));
    }

    void reportListsTheIdentities() {
        const FakeRecord record = Annotated();
        const QStringList lines = GeneralInfoLines(record, 8);
        QVERIFY(lines.contains(QStringLiteral("5 (L-05)               30")));
        QVERIFY(lines.contains(QStringLiteral("1               10")));
    }

    // On paper: the lot list names the identities, and the limits' page says which lots the
    // limits come from, below the figures and above the identification.
    void printedSections() {
        const FakeRecord record = Annotated();
        RecordingPrintDevice general;
        PrintGeneralInfo(general, LaserReport::Style(), record);
        const QString lots = general.Texts(0).join('\n');
        QVERIFY2(lots.contains(QStringLiteral(" Lote 5 (L-05)\n")), qPrintable(lots));
        QVERIFY2(lots.contains(QStringLiteral(" Lote 4\n")), qPrintable(lots));

        TControlLimits limits;
        MovingRanges ranges;
        CalcRecordLimits(record, limits, ranges);
        RecordingPrintDevice page;
        PrintControlLimits(page, LaserReport::Style(), record, limits);
        const QStringList texts = page.Texts(0);
        const auto yOf = [&texts](const QString& text) {
            for (const QString& call : texts) {
                if (call.endsWith(QLatin1Char(' ') + text))
                    return call.section(QLatin1Char(' '), 0, 0)
                        .section(QLatin1Char(','), 1)
                        .toInt();
            }
            return -1;
        };
        const int summary =
            yOf(QStringLiteral("Límites calculados con los lotes 1 a 8; excluidos: 5"));
        const int reason = yOf(QStringLiteral("Lote 5 (L-05) excluido: Columna dañada; repetida"));
        const int cv =
            yOf(QStringLiteral("Coeficiente de Variación = ") + FormatGeneral(limits.CoefVar, 6));
        const int method = yOf(QStringLiteral("Nombre del método: Valoración"));
        const int figures =
            yOf(QStringLiteral("Límites de Control para el porcentaje de Recobro de los Lotes"));
        // Said first, under the section's heading and before its figures.
        QVERIFY2(summary > 1400 && reason > summary && figures > reason && cv > figures &&
                     method > cv,
                 qPrintable(texts.join('\n')));
    }

    void csvWithIdentitiesAndSelection() {
        SetDecimalSeparator(QLatin1Char(','));
        FakeRecord record = Annotated();
        for (QString& value : record.values)
            value.replace(QLatin1Char('.'), QLatin1Char(','));
        const QStringList rows = QString::fromUtf8(EncodeCsv(record)).split(QStringLiteral("\r\n"));
        QCOMPARE(rows.mid(0, 5),
                 (QStringList{"\"Límites calculados con los lotes 1 a 8; excluidos: 5\"",
                              "\"Lote 5 (L-05) excluido: Columna dañada; repetida\"", "",
                              "Lote;Identificación;Valor;Amplitud móvil (lote anterior a "
                              "este);Exclusión",
                              "1;;10;;"}));
        // The excluded lot is marked, and neither range that touches it stands as a value.
        QCOMPARE(rows[8],
                 QStringLiteral("5;L-05;30;no se usa;\"excluido: Columna dañada; repetida\""));
        QCOMPARE(rows[9], QStringLiteral("6;;13;no se usa;"));
        QCOMPARE(rows[11], QStringLiteral("8;L-08;14;2;"));
    }
};

QTEST_GUILESS_MAIN(TestSelectionResults)
#include "tst_selectionresults.moc"
