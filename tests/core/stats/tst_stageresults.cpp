// What the results of a method split into stages say: each stage's figures under its heading in
// the windows, the report and on paper, the stage of each signal, and each lot's stage with its
// limits in the CSV; the baseline set aside is said once.
#include "datafile/CsvExport.h"
#include "platform/RegionalSettings.h"
#include "print/ReportLayout.h"
#include "print/Uprint.h"
#include "print/Uprint1.h"
#include "stats/ResultLines.h"
#include "stats/SignalLines.h"
#include "stats/Stages.h"
#include "support/FakeRecord.h"
#include "support/RecordingPrintDevice.h"

#include <QSet>
#include <QTest>

namespace {

const QString kReason = QStringLiteral("Columna nueva C18-0042");

// Lot 7 is beyond the first stage's upper limit; range 12 joins the stages.
FakeRecord TwoStages() {
    FakeRecord record(QStringList{"100.0", "100.1", "100.0", "100.1", "100.0", "100.1",
                                  "100.8", "100.1", "100.0", "100.1", "100.0", "100.1",
                                  "99.0",  "101.0", "98.5",  "100.5", "99.0",  "97.5",
                                  "99.5",  "101.0", "98.0",  "99.0"});
    record.name = QStringLiteral("Valoración");
    record.notes.stages[13] = kReason;
    record.notes.exclusions[20] = QStringLiteral("Error de dilución");
    record.notes.last = 10; // set aside while there are stages
    return record;
}

QString Figure(double value) {
    return FormatGeneral(value, 6);
}

const QString kSummary = QStringLiteral("Límites calculados por etapas (2 etapas); excluidos: 20; "
                                        "no se usa la base de los lotes 1 a 10");

} // namespace

class TestStageResults final : public QObject {
    Q_OBJECT

private slots:
    void init() { SetDecimalSeparator(QLatin1Char('.')); }

    // The window of the limits: the heading, then each stage's figures under its own heading,
    // after the one line that says the limits come from stages.
    void limitsWindow() {
        const FakeRecord record = TwoStages();
        const std::vector<StageLimits> stages = CalcStageLimits(record);
        TControlLimits limits;
        MovingRanges ranges;
        CalcRecordLimits(record, limits, ranges);
        const QStringList lines = WithSelection(record, RecordLimitLines(record, limits));
        QCOMPARE(lines.filter(QStringLiteral("por etapas")), QStringList{kSummary});
        QCOMPARE(lines.filter(QStringLiteral("base")).size(), 1);
        const qsizetype first = lines.indexOf(QStringLiteral("Etapa 1 (lotes 1 a 12)"));
        const qsizetype second =
            lines.indexOf(QStringLiteral("Etapa 2 (lotes 13 a 22): ") + kReason);
        QVERIFY(first > 0 && second > first);
        for (const auto& [from, stage] :
             {std::pair{first, stages[0]}, std::pair{second, stages[1]}}) {
            const QStringList figures = ControlLimitLines(stage.limits).mid(2);
            QCOMPARE(lines.mid(from + 2, figures.size()), figures);
            QCOMPARE(figures.filter(QStringLiteral(" = ")).size(), 7);
        }
        QCOMPARE(lines.filter(QStringLiteral("MEDIA ARITMÉTICA = ")).size(), 2);
        // Without stages, the window is the 17 lines it always was.
        FakeRecord plain = record;
        plain.notes = {};
        CalcRecordLimits(plain, limits, ranges);
        QCOMPARE(RecordLimitLines(plain, limits), ControlLimitLines(limits));
    }

    void report() {
        const FakeRecord record = TwoStages();
        QStringList lines;
        MovingRanges ranges;
        TControlLimits limits;
        WriteReport(record, ranges, limits, [&lines](const QString& line) { lines.append(line); });
        QCOMPARE(lines.filter(QStringLiteral("por etapas")).size(), 1);
        QCOMPARE(lines.filter(QStringLiteral("Etapa 2 (lotes 13 a 22): ") + kReason).size(), 1);
        QCOMPARE(lines.filter(QStringLiteral("COEFICIENTE DE VARIACIÓN = ")).size(), 2);
    }

    // Lot 7 is judged against the first stage's limits and named with its stage; range 12 is
    // no one's.
    void signalList() {
        const FakeRecord record = TwoStages();
        TControlLimits limits;
        MovingRanges ranges;
        CalcRecordLimits(record, limits, ranges);
        const QStringList lines = SignalLines(record, limits, ranges, {SignalRule::BeyondLimits});
        QCOMPARE(lines.filter(QStringLiteral("Lote ")).filter(QStringLiteral("Regla 1")),
                 QStringList{QStringLiteral("Lote 7 = 100.8   Etapa 1   ") +
                             SignalRuleText(SignalRule::BeyondLimits)});
        const QStringList rangeLines = lines.filter(QStringLiteral("Amplitud Móvil ("));
        QCOMPARE(rangeLines.size(), 2);
        QVERIFY2(rangeLines[0].startsWith(QStringLiteral("Amplitud Móvil (6 ) = ")) &&
                     rangeLines[0].contains(QStringLiteral("Etapa 1   entre los lotes 6 y 7")),
                 qPrintable(rangeLines[0]));
        QCOMPARE(lines.filter(QStringLiteral("por etapas")).size(), 1);
    }

    // Each lot with its stage and its stage's Mean and limits; each stage's figures at the end.
    void csv() {
        const FakeRecord record = TwoStages();
        const std::vector<StageLimits> stages = CalcStageLimits(record);
        const QStringList rows = QString::fromUtf8(EncodeCsv(record)).split(QStringLiteral("\r\n"));
        QCOMPARE(rows[0], kSummary);
        const qsizetype title = rows.indexOf(
            QStringLiteral("Lote,Valor,Amplitud móvil (lote anterior a este),Etapa,Media de la "
                           "etapa,Límite superior de control de la etapa,Límite inferior de "
                           "control de la etapa"));
        QVERIFY(title > 0);
        const auto lotRow = [&](int lot, const QString& value, const QString& range, int stage) {
            const TControlLimits& own = stages[static_cast<std::size_t>(stage - 1)].limits;
            return QStringList{QString::number(lot),
                               value,
                               range,
                               QString::number(stage),
                               Figure(own.Mean),
                               Figure(own.UpperLimit),
                               Figure(own.LowerLimit)}
                .join(QLatin1Char(','));
        };
        QCOMPARE(rows[title + 1], lotRow(1, QStringLiteral("100.0"), QString(), 1));
        QCOMPARE(rows[title + 12], lotRow(12, QStringLiteral("100.1"), Figure(0.1), 1));
        QCOMPARE(rows[title + 13], lotRow(13, QStringLiteral("99.0"), Figure(1.1), 2));
        const qsizetype second =
            rows.indexOf(QStringLiteral("Etapa 2 (lotes 13 a 22): ") + kReason);
        QVERIFY(second > title);
        QCOMPARE(rows[second + 1],
                 QStringLiteral("Media aritmética,") + Figure(stages[1].limits.Mean));
        QCOMPARE(rows.filter(QStringLiteral("Coeficiente de variación,")).size(), 2);
    }

    // A last stage of one lot leaves no limits: the window, the report, the CSV and the page say
    // so at its place and once at the start, and give the other stages' figures as ever.
    void aStageWithoutLimits() {
        FakeRecord record = TwoStages();
        record.notes.stages[22] = QStringLiteral("Otro analista");
        const QString fault = QStringLiteral("La etapa 3 (lotes 22 a 22) no deja límites: quedan "
                                             "menos de dos lotes para calcular los límites.");
        const QString said = QStringLiteral("la etapa 3 (lotes 22 a 22) no deja límites");
        const std::vector<StageLimits> stages = CalcStageLimits(record);
        QCOMPARE(stages.size(), std::size_t{3});
        QCOMPARE(stages[2].fault, fault);

        QStringList report;
        MovingRanges ranges;
        TControlLimits limits;
        WriteReport(record, ranges, limits,
                    [&report](const QString& line) { report.append(line); });
        CalcRecordLimits(record, limits, ranges);
        const QStringList window = WithSelection(record, RecordLimitLines(record, limits));
        for (const QStringList& lines : {report, window}) {
            QCOMPARE(lines.filter(QStringLiteral("por etapas")).size(), 1);
            QVERIFY(lines.filter(QStringLiteral("por etapas")).front().endsWith(said));
            const qsizetype third =
                lines.indexOf(QStringLiteral("Etapa 3 (lotes 22 a 22): Otro analista"));
            QVERIFY(third > 0);
            QCOMPARE(lines.mid(third + 1), (QStringList{QString(), fault}));
            QCOMPARE(lines.filter(QStringLiteral("MEDIA ARITMÉTICA = ")),
                     (QStringList{
                         QStringLiteral("MEDIA ARITMÉTICA = ") + Figure(stages[0].limits.Mean),
                         QStringLiteral("MEDIA ARITMÉTICA = ") + Figure(stages[1].limits.Mean)}));
        }

        const QStringList rows = QString::fromUtf8(EncodeCsv(record)).split(QStringLiteral("\r\n"));
        QVERIFY(rows[0].endsWith(said));
        const qsizetype title = rows.indexOf(QStringLiteral(
            "Lote,Valor,Amplitud móvil (lote anterior a este),Etapa,Media de la etapa,Límite "
            "superior de control de la etapa,Límite inferior de control de la etapa"));
        QVERIFY(title > 0);
        QVERIFY2(rows[title + 22].startsWith(QStringLiteral("22,99.0,")) &&
                     rows[title + 22].endsWith(QStringLiteral(",3,,,")),
                 qPrintable(rows[title + 22]));
        QVERIFY(rows[title + 21].endsWith(Figure(stages[1].limits.LowerLimit)));
        const qsizetype third =
            rows.indexOf(QStringLiteral("Etapa 3 (lotes 22 a 22): Otro analista"));
        QVERIFY(third > title);
        QCOMPARE(rows[third + 1], fault);
        QCOMPARE(rows.filter(QStringLiteral("Media aritmética,")).size(), 2);

        for (const bool laser : {true, false}) {
            RecordingPrintDevice device;
            PrintControlLimits(device, laser ? Uprint1::Style() : Uprint::Style(0), record, limits);
            QStringList texts;
            for (qsizetype page = 0; page < device.pages.size(); ++page)
                texts += device.Texts(page);
            QCOMPARE(texts.filter(QStringLiteral("no deja límites")).size(), 2);
            QCOMPARE(texts.filter(QStringLiteral("Etapa 3 (lotes 22 a 22)")).size(), 1);
        }
    }

    // On paper each stage's figures under its heading, below the line that says so once, on
    // both layouts; nothing overprints.
    void printedSection_data() {
        QTest::addColumn<bool>("laser");
        QTest::newRow("laser") << true;
        QTest::newRow("DeskJet") << false;
    }
    void printedSection() {
        QFETCH(bool, laser);
        const FakeRecord record = TwoStages();
        const std::vector<StageLimits> stages = CalcStageLimits(record);
        TControlLimits limits;
        MovingRanges ranges;
        CalcRecordLimits(record, limits, ranges);
        RecordingPrintDevice device;
        const ReportStyle& style = laser ? Uprint1::Style() : Uprint::Style(0);
        PrintControlLimits(device, style, record, limits);
        QStringList texts;
        for (qsizetype page = 0; page < device.pages.size(); ++page)
            texts += device.Texts(page);
        const auto find = [&texts](const QString& end) {
            for (qsizetype i = 0; i < texts.size(); ++i) {
                if (texts[i].endsWith(QLatin1Char(' ') + end))
                    return i;
            }
            return qsizetype{-1};
        };
        const qsizetype summary = find(kSummary);
        const qsizetype first = find(QStringLiteral("Etapa 1 (lotes 1 a 12)"));
        const qsizetype second = find(QStringLiteral("Etapa 2 (lotes 13 a 22): ") + kReason);
        const QString cvText = laser ? QStringLiteral("Coeficiente de Variación = ")
                                     : QStringLiteral("COEFICIENTE DE VARIACIÓN = ");
        const qsizetype firstCv = find(cvText + Figure(stages[0].limits.CoefVar));
        const qsizetype secondCv = find(cvText + Figure(stages[1].limits.CoefVar));
        const qsizetype method = find(QStringLiteral("Nombre del método: Valoración"));
        QVERIFY2(summary >= 0 && first > summary && firstCv > first && second > firstCv &&
                     secondCv > second && method > secondCv,
                 qPrintable(texts.join('\n')));
        // No two texts of a page on one line.
        for (qsizetype page = 0; page < device.pages.size(); ++page) {
            QSet<QString> places;
            for (const QString& text : device.Texts(page)) {
                if (text.section(QLatin1Char(' '), 1).isEmpty())
                    continue;
                const QString y = text.section(QLatin1Char(' '), 0, 0).section(QLatin1Char(','), 1);
                const QString x =
                    text.section(QLatin1Char(' '), 0, 0).section(QLatin1Char(','), 0, 0);
                QVERIFY2(!places.contains(x + QLatin1Char(',') + y), qPrintable(text));
                places.insert(x + QLatin1Char(',') + y);
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestStageResults)
#include "tst_stageresults.moc"
