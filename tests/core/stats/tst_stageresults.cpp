// What the results of a method split into stages say: each stage's figures under its heading in
// the windows, the report and on paper, the stage of each signal, and each lot's stage with its
// limits in the CSV; the baseline set aside is said once.
#include "datafile/CsvExport.h"
#include "platform/RegionalSettings.h"
#include "print/DeskJetReport.h"
#include "print/LaserReport.h"
#include "print/ReportLayout.h"
#include "stats/RecordLimits.h"
#include "stats/ResultLines.h"
#include "stats/SignalLines.h"
#include "stats/Stages.h"
#include "support/FakeRecord.h"
#include "support/RecordingPrintDevice.h"

#include <QSet>
#include <QTest>

namespace {

// Every test starts from its own copy of this record, so changing a note here affects them all.
// Excluding lot 20 puts two ranges out of use, 19 and 20, because the lot is an end of both.
FakeRecord TwoStages() {
    FakeRecord record = TwoStageRecord();
    record.name = QStringLiteral("Valoración");
    record.notes.exclusions[20] = QStringLiteral("Error de dilución");
    record.notes.last = 10; // set aside while there are stages
    return record;
}

// Expected figures are built with six significant digits. They are compared as exact text, so this
// precision has to match what the windows, the report, the CSV and the paper print.
QString Figure(double value) {
    return FormatGeneral(value, 6);
}

// Compared whole, so it must follow TwoStages: two stages, lot 20 excluded and a baseline ending
// at lot 10. It holds no comma, which lets the CSV test expect it as a plain row.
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
        // Comparing with a one-item list checks two things at once: a single line mentions the
        // stages, and it is the complete summary.
        QCOMPARE(lines.filter(QStringLiteral("por etapas")), QStringList{kSummary});
        QCOMPARE(lines.filter(QStringLiteral("base")).size(), 1);
        // indexOf matches a whole line and gives -1 when there is none. The check below therefore
        // fails if either heading is missing, and also if nothing precedes the first one.
        const qsizetype first = lines.indexOf(QStringLiteral("Etapa 1 (lotes 1 a 12)"));
        const qsizetype second =
            lines.indexOf(QStringLiteral("Etapa 2 (lotes 13 a 22): ") + kStageReason);
        QVERIFY(first > 0 && second > first);
        for (const auto& [from, stage] :
             {std::pair{first, stages[0]}, std::pair{second, stages[1]}}) {
            // The first two lines of the plain list are dropped, and two lines are skipped from
            // the stage's heading on, so only the figures themselves are compared.
            const QStringList figures = ControlLimitLines(stage.limits).mid(2);
            QCOMPARE(lines.mid(from + 2, figures.size()), figures);
            // Without this count an empty list of figures would equal an empty slice of the
            // window, and the comparison above would pass with nothing shown.
            QCOMPARE(figures.filter(QStringLiteral(" = ")).size(), 7);
        }
        // One mean for each stage and no third one for the record as a whole.
        QCOMPARE(lines.filter(QStringLiteral("MEDIA ARITMÉTICA = ")).size(), 2);
        // Without stages, the window is the 17 lines it always was.
        FakeRecord plain = record;
        // Clearing the notes removes the stages, the exclusion and the baseline together. The
        // limits are then calculated again, since the same variable still holds the result for the
        // staged record.
        plain.notes = {};
        CalcRecordLimits(plain, limits, ranges);
        QCOMPARE(RecordLimitLines(plain, limits), ControlLimitLines(limits));
    }

    void report() {
        const FakeRecord record = TwoStages();
        QStringList lines;
        MovingRanges ranges;
        TControlLimits limits;
        // Nothing is calculated beforehand here, unlike in the window's test: ranges and limits
        // are passed just as declared, and the lines are collected through the callback.
        WriteReport(record, ranges, limits, [&lines](const QString& line) { lines.append(line); });
        QCOMPARE(lines.filter(QStringLiteral("por etapas")).size(), 1);
        QCOMPARE(lines.filter(QStringLiteral("Etapa 2 (lotes 13 a 22): ") + kStageReason).size(),
                 1);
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
        // The filters are case-sensitive. The one-item list also requires that no other lot is
        // reported under this rule, whichever stage it belongs to.
        QCOMPARE(lines.filter(QStringLiteral("Lote ")).filter(QStringLiteral("Regla 1")),
                 QStringList{QStringLiteral("Lote 7 = 100.8   Etapa 1   ") +
                             SignalRuleText(SignalRule::BeyondLimits)});
        const QStringList rangeLines = lines.filter(QStringLiteral("Amplitud Móvil ("));
        QCOMPARE(rangeLines.size(), 2);
        // The count above leaves the test when it fails, so the first line exists here. Range k
        // lies between lots k and k+1, which is why range 6 names lots 6 and 7.
        QVERIFY2(rangeLines[0].startsWith(QStringLiteral("Amplitud Móvil (6 ) = ")) &&
                     rangeLines[0].contains(QStringLiteral("Etapa 1   entre los lotes 6 y 7")),
                 qPrintable(rangeLines[0]));
        QCOMPARE(lines.filter(QStringLiteral("por etapas")).size(), 1);
    }

    // The ranges the limits leave out, and why, end their lines in the moving-range window, the
    // report and on paper; a method whose limits come from every lot lists them as ever.
    void unusedRanges_data() {
        // The column names and types must match the QFETCH calls in unusedRanges, which look them
        // up by name.
        QTest::addColumn<QList<int>>("starts");
        QTest::addColumn<QList<int>>("excluded");
        QTest::addColumn<int>("baselineLast");
        QTest::addColumn<QStringList>("reasons"); // "k: why"
        QTest::newRow("every lot") << QList<int>{} << QList<int>{} << 0 << QStringList{};
        // Range 12 joins lots 12 and 13, where the second stage starts; ranges 19 and 20 touch lot
        // 20. The baseline ending at lot 10 gives no reason, because stages set it aside.
        QTest::newRow("a stage and an exclusion")
            << QList<int>{13} << QList<int>{20} << 10
            << QStringList{"12: une las etapas 1 y 2", "19: lote 20 excluido",
                           "20: lote 20 excluido"};
        // Range 3 has both its ends excluded and names both lots, while ranges 2 and 4 each touch
        // only one of them.
        QTest::newRow("two lots excluded in a row")
            << QList<int>{} << QList<int>{3, 4} << 0
            << QStringList{"2: lote 3 excluido", "3: lotes 3 y 4 excluidos", "4: lote 4 excluido"};
        // Range 21 lies beyond lot 20, yet no reason is expected while the baseline is the only
        // note that bears on the limits.
        QTest::newRow("a baseline alone, as ever")
            << QList<int>{} << QList<int>{} << 20 << QStringList{};
        // One exclusion is enough for the baseline's reasons to appear too: range 20 ends at lot
        // 21 and range 21 at lot 22, both past the baseline's last lot.
        QTest::newRow("a baseline with an exclusion")
            << QList<int>{} << QList<int>{2} << 20
            << QStringList{"1: lote 2 excluido", "2: lote 2 excluido",
                           "20: fuera de la base de los lotes 1 a 20",
                           "21: fuera de la base de los lotes 1 a 20"};
        // Lot 22 is a stage by itself and has no range of its own. Range 21, which leads to it, is
        // reported as joining stages 2 and 3.
        QTest::newRow("a stage of one lot")
            << QList<int>{13, 22} << QList<int>{} << 0
            << QStringList{"12: une las etapas 1 y 2", "21: une las etapas 2 y 3"};
    }
    void unusedRanges() {
        QFETCH(QList<int>, starts);
        QFETCH(QList<int>, excluded);
        QFETCH(int, baselineLast);
        QFETCH(QStringList, reasons);
        FakeRecord record = TwoStages();
        // The fixture's stages, exclusion and baseline are dropped so that the row's columns alone
        // decide the reasons. The id on lot 5 leaves something in the notes even in the row
        // without any selection.
        record.notes = {};
        record.notes.ids[5] = QStringLiteral("L-05");
        for (const int lot : starts)
            record.notes.stages[lot] = kStageReason;
        for (const int lot : excluded)
            record.notes.exclusions[lot] = QStringLiteral("Error de dilución");
        record.notes.last = baselineLast;
        // The result is indexed by range number, so the loop starts at 1. An empty text means the
        // limits use that range.
        const std::vector<QString> unused = UnusedRanges(record);
        QStringList found;
        for (std::size_t k = 1; k < unused.size(); ++k) {
            if (!unused[k].isEmpty())
                found.append(QStringLiteral("%1: ").arg(k) + unused[k]);
        }
        // The whole list is compared in order, so a reason given to a range that the row doesn't
        // mention fails as well.
        QCOMPARE(found, reasons);

        MovingRanges ranges;
        CalcMovingRanges(record, ranges);
        // The list without reasons is the reference: the other must have the same lines, differing
        // only by the text added at the end of those for unused ranges.
        const QStringList plain = MovingRangeLines(ranges, 22, record.notes);
        const QStringList window = MovingRangeLines(ranges, 22, record.notes, unused);
        QStringList report;
        TControlLimits limits;
        WriteReport(record, ranges, limits,
                    [&report](const QString& line) { report.append(line); });
        RecordingPrintDevice device;
        PrintMovingRangeValues(device, LaserReport::Style(), record, ranges);
        QStringList printed;
        for (qsizetype page = 0; page < device.pages.size(); ++page)
            printed += device.Texts(page);
        QCOMPARE(window.size(), plain.size());
        // 22 lots give 21 ranges. Two lines come before the first range, so range k is at index k
        // + 1.
        for (int k = 1; k <= 21; ++k) {
            const QString& why = unused[static_cast<std::size_t>(k)];
            const QString note = why.isEmpty() ? QString() : QStringLiteral("   no se usa: ") + why;
            QCOMPARE(window[k + 1], plain[k + 1] + note);
            QVERIFY2(report.contains(window[k + 1]), qPrintable(window[k + 1]));
            const QString paper =
                QStringLiteral("Amplitud Móvil  %1 =  %2").arg(k).arg(Figure(ranges[k]));
            // A recorded text starts with its position and a space, hence the leading space. The
            // two spaces before the number keep the search for range 1 from also finding range 11.
            const QStringList lines = printed.filter(QStringLiteral(" ") + paper);
            QCOMPARE(lines.size(), 1);
            QCOMPARE(lines.front().contains(QStringLiteral("no se usa")), !why.isEmpty());
            // This holds for any line when the reason is empty, so for the ranges in use it is the
            // check above that proves nothing was added.
            QVERIFY(lines.front().endsWith(why));
        }
        // The loop looks only at the lines of ranges; this count also covers the heading lines.
        QCOMPARE(window.filter(QStringLiteral("no se usa")).size(), reasons.size());
    }

    // Each lot with its stage and its stage's Mean and limits, the excluded lot marked, and a
    // range the limits leave out (across the stages' start, touching the excluded lot) not given
    // as a value, so that each stage's column of ranges averages to its stated average range;
    // each stage's figures at the end.
    void csv() {
        const FakeRecord record = TwoStages();
        const std::vector<StageLimits> stages = CalcStageLimits(record);
        const QStringList rows = QString::fromUtf8(EncodeCsv(record)).split(QStringLiteral("\r\n"));
        QCOMPARE(rows[0], kSummary);
        // The row of titles is the anchor for what follows: lot n is at rows[title + n].
        const qsizetype title = rows.indexOf(
            QStringLiteral("Lote,Valor,Amplitud móvil (lote anterior a este),Etapa,Media de la "
                           "etapa,Límite superior de control de la etapa,Límite inferior de "
                           "control de la etapa,Exclusión"));
        QVERIFY(title > 0);
        // Stages are numbered from 1 but stored from 0. A lot that isn't excluded still gets an
        // empty last field, so its row ends in a comma and keeps eight columns.
        const auto lotRow = [&](int lot, const QString& value, const QString& range, int stage,
                                const QString& exclusion = QString()) {
            const TControlLimits& own = stages[static_cast<std::size_t>(stage - 1)].limits;
            return QStringList{QString::number(lot),
                               value,
                               range,
                               QString::number(stage),
                               Figure(own.Mean),
                               Figure(own.UpperLimit),
                               Figure(own.LowerLimit),
                               exclusion}
                .join(QLatin1Char(','));
        };
        const QString unused = QStringLiteral("no se usa");
        // Lot 1 has no previous lot, so its range is empty rather than marked as unused. Each row
        // carries the range that leads to its lot, so ranges 12, 19 and 20 show up at lots 13, 20
        // and 21.
        QCOMPARE(rows[title + 1], lotRow(1, QStringLiteral("100.0"), QString(), 1));
        QCOMPARE(rows[title + 12], lotRow(12, QStringLiteral("100.1"), Figure(0.1), 1));
        QCOMPARE(rows[title + 13], lotRow(13, QStringLiteral("99.0"), unused, 2));
        QCOMPARE(rows[title + 20], lotRow(20, QStringLiteral("101.0"), unused, 2,
                                          QStringLiteral("excluido: Error de dilución")));
        QCOMPARE(rows[title + 21], lotRow(21, QStringLiteral("98.0"), unused, 2));
        QCOMPARE(rows[title + 22], lotRow(22, QStringLiteral("99.0"), Figure(1.0), 2));
        // Averages the ranges as a reader of the CSV would. Stage 1 has 11 numbers, lots 2 to 12;
        // stage 2 has 7, its ten lots less 13, 20 and 21.
        for (std::size_t i = 0; i < stages.size(); ++i) {
            double sum = 0;
            int count = 0;
            for (int lot = stages[i].first; lot <= stages[i].last; ++lot) {
                bool number = false;
                const double range =
                    rows[title + lot].section(QLatin1Char(','), 2, 2).toDouble(&number);
                sum += number ? range : 0;
                count += number ? 1 : 0;
            }
            QVERIFY(count > 0);
            // The tolerance is for the rounding of the sum, as values such as 0.1 have no exact
            // binary form.
            QVERIFY2(qAbs(sum / count - stages[i].limits.AverageRange) < 1e-9,
                     qPrintable(QString::number(sum / count)));
        }
        const qsizetype second =
            rows.indexOf(QStringLiteral("Etapa 2 (lotes 13 a 22): ") + kStageReason);
        QVERIFY(second > title);
        QCOMPARE(rows[second + 1],
                 QStringLiteral("Media aritmética,") + Figure(stages[1].limits.Mean));
        QCOMPARE(rows.filter(QStringLiteral("Coeficiente de variación,")).size(), 2);
    }

    // A last stage of one lot leaves no limits: the window, the report, the CSV and the page say
    // so at its place and once at the start, and give the other stages' figures as ever.
    void aStageWithoutLimits() {
        FakeRecord record = TwoStages();
        // Starting a stage at the last lot also shortens the second one, which now covers lots 13
        // to 21.
        record.notes.stages[22] = QStringLiteral("Otro analista");
        const QString fault = QStringLiteral("La etapa 3 (lotes 22 a 22) no deja límites: quedan "
                                             "menos de dos lotes para calcular los límites.");
        // The summary carries this shorter clause, in lower case, and the place of the stage
        // carries the full sentence above. The case-sensitive filters below rely on that
        // difference.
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
            // Taking everything after the heading checks that the blank line and the sentence are
            // the last lines, with no figures after them.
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
            "superior de control de la etapa,Límite inferior de control de la etapa,Exclusión"));
        QVERIFY(title > 0);
        // The four empty fields are the mean, the two limits and the exclusion. The range is
        // unused because it joins lot 21 of stage 2 with lot 22 of stage 3.
        QCOMPARE(rows[title + 22], QStringLiteral("22,99.0,no se usa,3,,,,"));
        QVERIFY(rows[title + 21].endsWith(Figure(stages[1].limits.LowerLimit) + QLatin1Char(',')));
        const qsizetype third =
            rows.indexOf(QStringLiteral("Etapa 3 (lotes 22 a 22): Otro analista"));
        QVERIFY(third > title);
        QCOMPARE(rows[third + 1], fault);
        QCOMPARE(rows.filter(QStringLiteral("Media aritmética,")).size(), 2);

        for (const bool laser : {true, false}) {
            RecordingPrintDevice device;
            PrintControlLimits(device, laser ? LaserReport::Style() : DeskJetReport::Style(0),
                               record, limits);
            QStringList texts;
            for (qsizetype page = 0; page < device.pages.size(); ++page)
                texts += device.Texts(page);
            // Found twice, in the summary and under the heading. The heading itself is found once
            // below, because both sentences write the stage in lower case.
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
        const ReportStyle& style = laser ? LaserReport::Style() : DeskJetReport::Style(0);
        PrintControlLimits(device, style, record, limits);
        QStringList texts;
        for (qsizetype page = 0; page < device.pages.size(); ++page)
            texts += device.Texts(page);
        // Recorded texts have the form "x,y text", so the wanted text is matched at the end, after
        // a space. The result is the index of the first match in the order of pages, or -1.
        const auto find = [&texts](const QString& end) {
            for (qsizetype i = 0; i < texts.size(); ++i) {
                if (texts[i].endsWith(QLatin1Char(' ') + end))
                    return i;
            }
            return qsizetype{-1};
        };
        const qsizetype summary = find(kSummary);
        const qsizetype first = find(QStringLiteral("Etapa 1 (lotes 1 a 12)"));
        const qsizetype second = find(QStringLiteral("Etapa 2 (lotes 13 a 22): ") + kStageReason);
        const QString cvText = laser ? QStringLiteral("Coeficiente de Variación = ")
                                     : QStringLiteral("COEFICIENTE DE VARIACIÓN = ");
        // The two coefficients must print differently: find returns the first match, so equal
        // figures would give the same index twice and fail the order check.
        const qsizetype firstCv = find(cvText + Figure(stages[0].limits.CoefVar));
        const qsizetype secondCv = find(cvText + Figure(stages[1].limits.CoefVar));
        const qsizetype method = find(QStringLiteral("Nombre del método: Valoración"));
        // Only the summary needs a check against -1; each later index has to exceed the one
        // before, so a missing text breaks the chain.
        QVERIFY2(summary >= 0 && first > summary && firstCv > first && second > firstCv &&
                     secondCv > second && method > secondCv,
                 qPrintable(texts.join('\n')));
        // No two texts of a page on one line.
        for (qsizetype page = 0; page < device.pages.size(); ++page) {
            // The set starts empty on each page, since the same positions are used again on the
            // next one.
            QSet<QString> places;
            for (const QString& text : device.Texts(page)) {
                // An entry with nothing after its position prints no text, so it can't overprint
                // another.
                if (text.section(QLatin1Char(' '), 1).isEmpty())
                    continue;
                const QString y = text.section(QLatin1Char(' '), 0, 0).section(QLatin1Char(','), 1);
                const QString x =
                    text.section(QLatin1Char(' '), 0, 0).section(QLatin1Char(','), 0, 0);
                // The key joins both coordinates, so texts at the same height are accepted when
                // they start at different x.
                QVERIFY2(!places.contains(x + QLatin1Char(',') + y), qPrintable(text));
                places.insert(x + QLatin1Char(',') + y);
            }
        }
    }
};

// No GUI application is needed, as printing goes to a recording device. The moc file is included
// below because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestStageResults)
#include "tst_stageresults.moc"
