/*
 * Prints made-up summaries to a landscape recording device and reads the result back from the
 * texts on its pages. The row number alone decides whether a row is plain, has signals, is not
 * capable or could not be read, so the tests know beforehand what must appear. The pages with the
 * column heading are counted first, and that count is where the attention pages begin.
 */
#include "document/SummaryPages.h"
#include "platform/PageTrace.h"
#include "platform/RegionalSettings.h"
#include "stats/RuleList.h"
#include "support/LayoutFaults.h"
#include "support/RecordingPrintDevice.h"

#include <QTest>
#include <QTimeZone>

#include <optional>

namespace {

constexpr int kWidth = 6600;
constexpr int kHeight = 5100;

// The remainders spread the special rows: signals at 3, 10, 17 and so on, not capable at 5, 16,
// 27, unreadable at 4, 17, 30. Row 38 has both signals and a low capability.
SummaryRow Row(int number) {
    SummaryRow row;
    row.file = QStringLiteral("carpeta-%1/metodo-%2.w10").arg(number / 10).arg(number);
    row.methodName =
        QStringLiteral("Valoración de ácido acetilsalicílico por HPLC, método %1").arg(number);
    row.analyst = QStringLiteral("Químico analista, turno matutino");
    row.date = QStringLiteral("14/12/2026");
    row.lots = QStringLiteral("100");
    row.limitLots = QStringLiteral("lotes 1 a 20; excluidos: 7, 12, 15");
    row.mean = QStringLiteral("99,9056");
    row.stdDev = QStringLiteral("1,06937");
    row.coefVar = QStringLiteral("1,07038");
    row.lowerLimit = QStringLiteral("96,6969");
    row.upperLimit = QStringLiteral("103,114");
    row.signalLotCount = QStringLiteral("0");
    row.history = QStringLiteral("Historial íntegro: 12 entradas.");
    row.lastSaved = QStringLiteral("2026-12-14T15:20:00+01:00");
    row.lastSavedBy = QStringLiteral("jperez (Juan Pérez)");
    if (number % 7 == 3) {
        row.signalLots = QStringLiteral("3-5, 9, 11, 17-30, 41, 58, 60, 77, 79, 81, 93");
        row.signalLotCount = QStringLiteral("25");
        row.hasSignals = true;
    }
    if (number % 11 == 5) {
        row.cpk = QStringLiteral("0,812345");
        row.ppk = QStringLiteral("0,756");
        row.notCapable = true;
    }
    // A failed row starts afresh with just its file and error, so it drops what was set above: row
    // 17 also matches the signals case but comes back without them. The 400 letters without a
    // space force the wrapping to break inside a word.
    if (number % 13 == 4) {
        SummaryRow failed;
        failed.file = row.file;
        failed.error =
            QStringLiteral("No se puede leer el archivo del método «/lab/%1»: ").arg(row.file) +
            QString(400, QLatin1Char('x'));
        return failed;
    }
    return row;
}

SummaryBook Book(int rows) {
    SummaryBook book{QStringLiteral("/lab/metodos"), {ClassicSignalRules()}, {}};
    for (int i = 0; i < rows; ++i)
        book.rows.push_back(Row(i));
    return book;
}

RecordingPrintDevice Device(bool trace) {
    RecordingPrintDevice device;
    device.pageWidth = kWidth;
    device.pageHeight = kHeight;
    device.bottomMargin = 300;
    // An empty third label is the case in which no trace line may be printed.
    device.SetLabels({QStringLiteral("Resumen"), QStringLiteral("jperez"),
                      trace ? QStringLiteral("carpeta /lab/metodos · 150 archivos") : QString()});
    return device;
}

// Where a text was drawn on a page, or none.
std::optional<RecordingCanvas::Text> Find(const RecordingCanvas& page, const QString& text) {
    for (const RecordingCanvas::Text& drawn : page.texts) {
        if (drawn.text == text)
            return drawn;
    }
    return std::nullopt;
}

} // namespace

// The printed summary: a landscape table whose heading is on every page, then the pages of what
// needs attention, every text clear of the others and on the page, the trace line under each.
class TestSummaryPages : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each data row, even a failed one, so the comma set below does not
    // reach the next test.
    void cleanup() { SetDecimalSeparator(QLatin1Char('.')); }

    void tableThenAttention_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("trace");
        QTest::newRow("one row") << 1 << true;
        QTest::newRow("many rows") << 150 << true;
        QTest::newRow("no trace") << 150 << false;
        QTest::newRow("empty folder") << 0 << true;
    }
    void tableThenAttention() {
        QFETCH(int, rows);
        QFETCH(bool, trace);
        SetDecimalSeparator(QLatin1Char(','));
        const SummaryBook book = Book(rows);
        RecordingPrintDevice device = Device(trace);
        PrintArchiveSummary(device, book);
        QVERIFY(device.landscape);
        const qsizetype pages = device.pages.size();
        QVERIFY(pages >= 2);
        QCOMPARE(device.DocumentPages(), pages);
        QCOMPARE(device.jobsEnded, 2);

        // Every row once, in order, under the heading of its page.
        QStringList files;
        qsizetype tablePages = 0;
        for (qsizetype p = 0; p < pages; ++p) {
            const RecordingCanvas& page = device.pages[p];
            // The allowed area is 5400 high, not 5100: texts may reach into the bottom margin, but
            // not past it.
            const QStringList faults =
                LayoutFaults(page, CanvasRect{0, 0, kWidth, kHeight + device.bottomMargin});
            QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("page %1: ").arg(p + 1) +
                                                  faults.join(QStringLiteral("; "))));
            // The numbering runs through table and attention pages together, out of the total of
            // both.
            const QString line =
                TracePageLine(QStringLiteral("carpeta /lab/metodos · 150 archivos"),
                              static_cast<int>(p + 1), static_cast<int>(pages));
            QCOMPARE(Find(page, line).has_value(), trace);
            const std::optional<RecordingCanvas::Text> heading =
                Find(page, QStringLiteral("Archivo"));
            if (!heading)
                continue;
            // Holds only while the table pages are the first ones without a gap. With headings on
            // pages 0, 1 and 3, page 3 would be compared with a count of 2 and fail.
            QCOMPARE(p, tablePages);
            ++tablePages;
            QVERIFY(Find(page, QStringLiteral("Historial")).has_value());
            for (const RecordingCanvas::Text& text : page.texts) {
                if (text.box.left == 0 && text.box.top > heading->box.bottom &&
                    text.text.startsWith(QStringLiteral("carpeta-")))
                    files.append(text.text);
            }
        }
        QVERIFY(tablePages >= 1);
        // Must come before the loop, which indexes the files by row number.
        QCOMPARE(files.size(), rows);
        // A name wider than its column ends in "...".
        for (int i = 0; i < rows; ++i) {
            // For a shortened name, what remains without the three dots has to be the start of the
            // real one.
            const QString& file = book.rows[static_cast<std::size_t>(i)].file;
            QVERIFY2(files[i] == file || (files[i].endsWith(QStringLiteral("...")) &&
                                          file.startsWith(files[i].chopped(3))),
                     qPrintable(files[i]));
        }

        // The attention pages list only what needs it, each file then its texts.
        QStringList attention;
        for (qsizetype p = tablePages; p < pages; ++p) {
            for (const RecordingCanvas::Text& text : device.pages[p].texts) {
                // Leaves out the page's top texts and the trace line. File names pass because they
                // have a hyphen after "carpeta", where the trace line has a space.
                if (text.box.top > 300 && !text.text.startsWith(QStringLiteral("carpeta /lab")))
                    attention.append(text.text);
            }
        }
        int expected = 0;
        for (const SummaryRow& row : book.rows)
            expected += row.NeedsAttention() ? 1 : 0;
        QCOMPARE(
            Find(device.pages[tablePages],
                 QStringLiteral("Métodos que requieren atención: %1 de %2").arg(expected).arg(rows))
                .has_value(),
            true);
        // An empty folder ends here: it still gets its attention page, with this one sentence.
        if (expected == 0) {
            QCOMPARE(attention, QStringList{QStringLiteral("Ningún método requiere atención.")});
            return;
        }
        QStringList listed;
        for (const QString& text : attention) {
            if (text.startsWith(QStringLiteral("carpeta-")))
                listed.append(text);
        }
        // A file with several reasons, such as row 38, is listed once.
        QCOMPARE(listed.size(), expected);
        // Row 3 is the first with signals, so a book of fewer than four rows cannot hold this
        // text.
        QVERIFY(attention.contains(QStringLiteral("señales en los lotes 3-5, 9, 11, 17-30, 41, 58, "
                                                  "60, 77, 79, 81, 93 (25 lotes)")) ||
                rows < 4);
    }

    // A long error is wrapped whole on the attention page and cut to the page in the table.
    void longTexts() {
        SummaryBook book = Book(5);
        RecordingPrintDevice device = Device(true);
        PrintArchiveSummary(device, book);
        // Row 4 is the first unreadable one, hence a book of five.
        const SummaryRow& failed = book.rows[4];
        QVERIFY(failed.Unreadable());
        // Without this flag the test would pass if the error were missing from the table.
        bool cut = false;
        for (const RecordingCanvas::Text& text : device.pages[0].texts) {
            if (text.text.startsWith(QStringLiteral("No se puede leer"))) {
                QVERIFY(text.text.endsWith(QStringLiteral("...")));
                QVERIFY(text.box.right <= kWidth);
                cut = true;
            }
        }
        QVERIFY(cut);
        // The first piece begins with the message and later ones with the run of x. Spaces are
        // removed from both sides because wrapping may drop them at a break; the error is copied
        // first, since remove() changes the string in place.
        QString whole;
        for (const RecordingCanvas::Text& text : device.pages[1].texts) {
            if (text.text.startsWith(QStringLiteral("No se puede leer")) ||
                text.text.startsWith(QLatin1Char('x')))
                whole += text.text;
        }
        QCOMPARE(whole.remove(QLatin1Char(' ')), QString(failed.error).remove(QLatin1Char(' ')));
    }

    void trace() {
        // A fixed offset of 3600 seconds gives +01:00 whatever the machine's own time zone.
        const QDateTime time(QDate(2026, 12, 14), QTime(15, 20), QTimeZone(3600));
        QCOMPARE(SummaryTrace(QStringLiteral("/lab/metodos"), 5000, time, QStringLiteral("jperez"),
                              QStringLiteral("3.1.0")),
                 QStringLiteral("carpeta /lab/metodos · 5000 archivos · impreso 2026-12-14 15:20 "
                                "+01:00 por jperez · evalhist 3.1.0"));
        // One file takes the singular "archivo".
        QCOMPARE(
            SummaryTrace(QStringLiteral("/a"), 1, time, QStringLiteral("x"), QStringLiteral("1")),
            QStringLiteral("carpeta /a · 1 archivo · impreso 2026-12-14 15:20 +01:00 por x · "
                           "evalhist 1"));
    }
};

QTEST_GUILESS_MAIN(TestSummaryPages)
#include "tst_summarypages.moc"
