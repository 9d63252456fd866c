/*
 * Prints made-up archive summaries to a recording device and checks the texts, boxes and lines it
 * kept, page by page. Row() derives each row's kind from its number, Book() gathers rows from 0
 * up, and Device() supplies the page and its labels; PrintArchiveSummary then fills the device's
 * pages, which the tests read back. Table pages are told from attention pages by their heading or
 * title, and wrapped texts are joined again to compare them with the book. Tests that set the
 * decimal comma rely on cleanup() to restore the point.
 */
#include "document/SummaryPages.h"
#include "platform/PageTrace.h"
#include "platform/RegionalSettings.h"
#include "stats/RuleList.h"
#include "support/LayoutFaults.h"
#include "support/RecordingPrintDevice.h"

#include <QTest>
#include <QTimeZone>

#include <algorithm>
#include <optional>

namespace {

constexpr int kWidth = 6600;
// The height leaves out the bottom margin, which Device() sets apart as 300 more, so a page's full
// extent is 5400.
constexpr int kHeight = 5100;

// The number alone decides the kind of row, so a test can pick one by index: 3 has signals, 5 is
// not capable, 4 is unreadable, 0 is none of these. Kinds can meet: 38 has signals and is not
// capable as well.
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
    // An unreadable file keeps only its name and its error, so this case comes last and discards
    // the rest: 17 also meets the signals condition (17 % 7 = 3), yet returns without them. The
    // 400 letters without a space force a wrap inside a word.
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

// Rows go in by number from 0, so book.rows[i] is Row(i) until a test changes it.
SummaryBook Book(int rows) {
    SummaryBook book{QStringLiteral("/lab/metodos"), {ClassicSignalRules()}, {}};
    for (int i = 0; i < rows; ++i)
        book.rows.push_back(Row(i));
    return book;
}

// Without trace the third label is empty, and the tests then expect no trace line on the page. The
// label's text is fixed: its 150 files do not follow the number of rows in the book.
RecordingPrintDevice Device(bool trace) {
    RecordingPrintDevice device;
    device.pageWidth = kWidth;
    device.pageHeight = kHeight;
    device.bottomMargin = 300;
    device.SetLabels({QStringLiteral("Resumen"), QStringLiteral("jperez"),
                      trace ? QStringLiteral("carpeta /lab/metodos · 150 archivos") : QString()});
    return device;
}

// Where a text was drawn on a page, or none.
std::optional<RecordingCanvas::Text> Find(const RecordingCanvas& page, const QString& text) {
    // The whole text must match, so one that was wrapped, cut or joined to another is not found.
    // With repeated texts the first drawn is returned.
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
    // Qt Test runs this after each test function and each of its data rows, also when a check
    // failed and returned early, so a decimal comma never reaches the next one.
    void cleanup() { SetDecimalSeparator(QLatin1Char('.')); }

    // The single row is Row(0), with no signals, capability mark or error, so it takes the path
    // where nothing needs attention, as the empty folder does. The 150 rows bring in every kind.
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
        // Even an empty folder gives two pages: a table with its heading and no rows, and the page
        // that says nothing needs attention.
        QVERIFY(pages >= 2);
        // One job: a printer's queue takes one document, in one orientation.
        QCOMPARE(device.jobsBegun, 1);
        QCOMPARE(device.jobsEnded, 1);

        // Every row once, in order, under the heading of its page.
        QStringList files;
        QString names;
        qsizetype tablePages = 0;
        for (qsizetype p = 0; p < pages; ++p) {
            const RecordingCanvas& page = device.pages[p];
            // The rectangle takes in the bottom margin, so a text drawn there still counts as on
            // the page.
            const QStringList faults =
                LayoutFaults(page, CanvasRect{0, 0, kWidth, kHeight + device.bottomMargin});
            QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("page %1: ").arg(p + 1) +
                                                  faults.join(QStringLiteral("; "))));
            // The line carries the total, attention pages included, so the print must know its
            // page count before it finishes the first page.
            const QString line =
                TracePageLine(QStringLiteral("carpeta /lab/metodos · 150 archivos"),
                              static_cast<int>(p + 1), static_cast<int>(pages));
            QCOMPARE(Find(page, line).has_value(), trace);
            // Only table pages carry this column heading, so its absence marks an attention page.
            const std::optional<RecordingCanvas::Text> heading =
                Find(page, QStringLiteral("Archivo"));
            if (!heading)
                continue;
            // Table pages must come first and without gaps: were pages 0 and 1 tables, 2 attention
            // and 3 a table again, p would be 3 against a count of 2.
            QCOMPARE(p, tablePages);
            ++tablePages;
            QVERIFY(Find(page, QStringLiteral("Historial")).has_value());
            for (const RecordingCanvas::Text& text : page.texts) {
                // Counts the names by their first piece. The hyphen matters: the trace line starts
                // with the same word followed by a space.
                if (text.box.left == 0 && text.box.top > heading->box.bottom &&
                    text.text.startsWith(QStringLiteral("carpeta-")))
                    files.append(text.text);
                // Takes every piece of the first column, continuation lines too, leaving out the
                // trace line, which can start at the same left edge.
                if (text.box.left == 0 && text.box.top > heading->box.bottom &&
                    !text.text.startsWith(QStringLiteral("carpeta /lab")))
                    names += text.text;
            }
        }
        QVERIFY(tablePages >= 1);
        QCOMPARE(files.size(), rows);
        // Each name whole, wrapped in its column where it is wider.
        QString wholeNames;
        for (const SummaryRow& row : book.rows)
            wholeNames += row.file;
        // The names have no spaces, so their pieces joined with nothing between them must give the
        // same characters in the same order; a lost, repeated or misplaced row shows here.
        QCOMPARE(names, wholeNames);

        // The attention pages list only what needs it, each file then its texts.
        QStringList attention;
        // Texts in the top 300 are the page's own headings, and the trace line is no entry either;
        // what is left is the list itself.
        for (qsizetype p = tablePages; p < pages; ++p) {
            for (const RecordingCanvas::Text& text : device.pages[p].texts) {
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
        // With nothing to list, the one sentence must be the only text below the headings, and the
        // checks on entries do not apply.
        if (expected == 0) {
            QCOMPARE(attention, QStringList{QStringLiteral("Ningún método requiere atención.")});
            return;
        }
        QStringList listed;
        for (const QString& text : attention) {
            if (text.startsWith(QStringLiteral("carpeta-")))
                listed.append(text);
        }
        QCOMPARE(listed.size(), expected);
        // Row(3) is the first with signals, so the text can be asked for only from four rows on.
        // It must be found as one unwrapped text.
        QVERIFY(attention.contains(QStringLiteral("señales en los lotes 3-5, 9, 11, 17-30, 41, 58, "
                                                  "60, 77, 79, 81, 93 (25 lotes)")) ||
                rows < 4);
    }

    // A long error is wrapped whole on the attention page and cut to the page in the table.
    void longTexts() {
        // Five rows are the fewest that include the unreadable Row(4). They fit one table page, so
        // page 0 is the table and page 1 the attention list.
        SummaryBook book = Book(5);
        RecordingPrintDevice device = Device(true);
        PrintArchiveSummary(device, book);
        const SummaryRow& failed = book.rows[4];
        QVERIFY(failed.Unreadable());
        bool cut = false;
        for (const RecordingCanvas::Text& text : device.pages[0].texts) {
            if (text.text.startsWith(QStringLiteral("No se puede leer"))) {
                QVERIFY(text.text.endsWith(QStringLiteral("...")));
                QVERIFY(text.box.right <= kWidth);
                cut = true;
            }
        }
        // Without this the loop would pass on a page where the error was not drawn at all.
        QVERIFY(cut);
        QString whole;
        // The error's pieces start either with its opening words or, once the wrap falls within
        // the long run, with its letter x.
        for (const RecordingCanvas::Text& text : device.pages[1].texts) {
            if (text.text.startsWith(QStringLiteral("No se puede leer")) ||
                text.text.startsWith(QLatin1Char('x')))
                whole += text.text;
        }
        // A wrap may drop the space it breaks at, so both sides are compared without spaces. The
        // error is copied first because remove() changes the string it is called on.
        QCOMPARE(whole.remove(QLatin1Char(' ')), QString(failed.error).remove(QLatin1Char(' ')));
    }

    // Every column as wide as its widest cell where the page allows: each figure whole, each
    // text wrapped within its column, none cut, every text inside its column.
    void columnsHoldTheirCells_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("landscape letter") << kWidth;
        QTest::newRow("landscape A5") << 4700;
    }
    void columnsHoldTheirCells() {
        QFETCH(int, width);
        SetDecimalSeparator(QLatin1Char(','));
        SummaryBook book = Book(0);
        for (int i = 0; i < 40; ++i) {
            // Row(4) would be unreadable, so Row(5) stands in for it; 17 and 30 remain as the
            // unreadable rows among the 40.
            SummaryRow row = Row(i == 4 ? 5 : i);
            // Set before the unreadable check, so those rows get the new name too. Unlike Row()'s
            // names it has spaces, where a wrap can break.
            row.file = QStringLiteral("laboratorio/valoraciones por HPLC/método-%1.w10").arg(i);
            if (row.Unreadable()) {
                book.rows.push_back(row);
                continue;
            }
            row.mean = QStringLiteral("100,123");
            row.stdDev = QStringLiteral("0,0123457");
            row.coefVar = QStringLiteral("0,0123346");
            row.lowerLimit = QStringLiteral("99,1234");
            row.upperLimit = QStringLiteral("101,234");
            row.cpk = i % 3 == 0 ? QStringLiteral("no se calcula") : QStringLiteral("0,791234");
            row.ppk = QStringLiteral("1,31234");
            row.history = QStringLiteral("Historial íntegro: 3 entradas. Realizó: Juan Pérez "
                                         "Gómez, 2026-12-14. Revisó: Jefa J. López, 2026-12-15.");
            book.rows.push_back(row);
        }
        RecordingPrintDevice device = Device(true);
        device.pageWidth = width;
        PrintArchiveSummary(device, book);

        QStringList history;
        QStringList files;
        QStringList figures;
        // The printed columns in their order, and which hold the history and the file.
        std::vector<QString SummaryRow::*> printed;
        // A column with an empty heading is not printed, so it is left out here to keep these
        // positions in step with those on the page.
        for (const SummaryColumn& column : SummaryColumns(book.options)) {
            if (!column.heading.isEmpty())
                printed.push_back(column.field);
        }
        const auto historyColumn =
            std::find(printed.begin(), printed.end(), &SummaryRow::history) - printed.begin();
        const qsizetype fileColumn = 0;
        for (const RecordingCanvas& page : device.pages) {
            // The attention pages have another title and follow the table, so the first page
            // without this one ends the search.
            if (!Find(page, SummaryTitle(book.folder)))
                break;
            // Drawn after the title and the line under it: the first column's heading.
            const RecordingCanvas::Text* heading = &page.texts[2];
            const QStringList faults =
                LayoutFaults(page, CanvasRect{0, 0, width, kHeight + device.bottomMargin});
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
            // The columns start where their headings' first lines do.
            std::vector<int> edges;
            for (const RecordingCanvas::Text& text : page.texts) {
                if (text.box.top == heading->box.top)
                    edges.push_back(text.box.left);
            }
            QVERIFY(!page.lines.empty());
            // The first line drawn on the page lies under the headings; texts at or above it are
            // not cells. front() needs the check before it, as it is undefined on an empty vector.
            const int rule = page.lines.front().from.y;
            std::sort(edges.begin(), edges.end());
            QCOMPARE(edges.size(), printed.size());
            // The page's width closes the last column, so column c always runs from edges[c] to
            // edges[c + 1].
            edges.push_back(width);
            // Gives the column that starts exactly at this left edge, or edges.size() when none
            // does.
            const auto column = [&edges](int left) {
                return std::find(edges.begin(), edges.end(), left) - edges.begin();
            };
            for (const RecordingCanvas::Text& text : page.texts) {
                // A file's error takes the rest of its row.
                if (text.box.top <= rule || text.text.startsWith(QStringLiteral("carpeta /lab")) ||
                    text.text.startsWith(QStringLiteral("No se puede leer")))
                    continue;
                const qsizetype c = column(text.box.left);
                // Refuses both a text that starts at no column's edge and one that starts at the
                // page's right edge. With 3 columns there are 4 edges: no match gives 4, the right
                // edge 3, and only 0 to 2 pass. It also keeps the index c + 1 below in range.
                QVERIFY2(c < static_cast<qsizetype>(edges.size()) - 1, qPrintable(text.text));
                QVERIFY2(text.box.right <= edges[static_cast<std::size_t>(c + 1)],
                         qPrintable(text.text));
                QVERIFY2(!text.text.endsWith(QStringLiteral("...")), qPrintable(text.text));
                if (c == historyColumn)
                    history.append(text.text);
                else if (c == fileColumn)
                    files.append(text.text);
                else
                    figures.append(text.text);
            }
        }
        QString wholeHistory;
        QString wholeFiles;
        for (const SummaryRow& row : book.rows) {
            wholeHistory += row.history;
            wholeFiles += row.file;
            // An unreadable row has no figures to look for, and its empty history adds nothing to
            // the joined text.
            if (row.Unreadable())
                continue;
            // contains() compares whole texts, so a figure that was wrapped or cut fails even if
            // all its digits were printed.
            for (const QString& figure : {row.mean, row.stdDev, row.coefVar, row.lowerLimit,
                                          row.upperLimit, row.cpk, row.ppk, row.lastSaved})
                QVERIFY2(figures.contains(figure), qPrintable(figure));
        }
        QCOMPARE(history.join(QString()).remove(QLatin1Char(' ')),
                 wholeHistory.remove(QLatin1Char(' ')));
        QCOMPARE(files.join(QString()).remove(QLatin1Char(' ')),
                 wholeFiles.remove(QLatin1Char(' ')));
    }

    // A file that needs attention is never left at the foot of a page with its reasons on the
    // next one.
    void attentionEntriesStayWhole_data() {
        // Each height moves the page break to another place in the list, so that more than one way
        // of meeting an entry is tried.
        QTest::addColumn<int>("height");
        QTest::newRow("letter") << kHeight;
        QTest::newRow("shorter") << kHeight - 150;
        QTest::newRow("shorter still") << kHeight - 300;
    }
    void attentionEntriesStayWhole() {
        QFETCH(int, height);
        SummaryBook book = Book(0);
        for (int i = 0; i < 90; ++i) {
            // Every row has Row(3)'s signals, and the even ones are marked not capable as well, so
            // all 90 need attention but not all for the same reasons.
            SummaryRow row = Row(3);
            row.file = QStringLiteral("metodo-%1.w10").arg(i);
            row.notCapable = i % 2 == 0;
            row.cpk = QStringLiteral("0,81");
            book.rows.push_back(row);
        }
        // No trace line here: it would be the lowest text on the page and hide the entry that ends
        // there from the check below.
        RecordingPrintDevice device = Device(false);
        device.pageHeight = height;
        PrintArchiveSummary(device, book);
        int listed = 0;
        for (const RecordingCanvas& page : device.pages) {
            if (Find(page, QStringLiteral("Archivo")))
                continue;
            // The first two texts drawn are the page's headings; the rest are entries.
            std::vector<RecordingCanvas::Text> lines(page.texts.begin() + 2, page.texts.end());
            QVERIFY(!lines.empty());
            // Sorted by height on the page, so the last is the lowest text whatever the order of
            // drawing.
            std::sort(lines.begin(), lines.end(),
                      [](const auto& a, const auto& b) { return a.box.top < b.box.top; });
            // Reasons are indented and names are not, so a lowest text at left 0 is a name parted
            // from its reasons.
            QVERIFY2(lines.back().box.left > 0, qPrintable(lines.back().text));
            QVERIFY(lines.back().box.bottom <= height);
            for (const RecordingCanvas::Text& line : lines)
                listed += line.text.startsWith(QStringLiteral("metodo-")) ? 1 : 0;
        }
        // Each name is listed once: an entry moved whole to the next page must be neither lost nor
        // repeated.
        QCOMPARE(listed, 90);
    }

    // A name is printed as every output shows its control characters.
    void namesWithControlCharacters() {
        SummaryBook book = Book(4);
        book.rows[3].file = QStringLiteral("nueva\nlinea.w10");
        RecordingPrintDevice device = Device(false);
        PrintArchiveSummary(device, book);
        // Row(3) has signals, so the renamed file must appear on the attention page as well as in
        // the table; the last check depends on it.
        QVERIFY(book.rows[3].NeedsAttention());
        const QString shown = QStringLiteral("nueva\u240Alinea.w10");
        QVERIFY(Find(device.pages.first(), shown));
        QVERIFY(Find(device.pages.last(), shown));
    }

    void trace() {
        // The offset is in seconds, so 3600 prints as +01:00 whatever zone the test runs in.
        const QDateTime time(QDate(2026, 12, 14), QTime(15, 20), QTimeZone(3600));
        QCOMPARE(SummaryTrace(QStringLiteral("/lab/metodos"), 5000, time, QStringLiteral("jperez"),
                              QStringLiteral("3.1.0")),
                 QStringLiteral("carpeta ") +
                     QDir::toNativeSeparators(QStringLiteral("/lab/metodos")) +
                     QStringLiteral(" · 5000 archivos · impreso 2026-12-14 15:20 "
                                    "+01:00 por jperez · evalhist 3.1.0"));
        // A single file takes the singular word.
        QCOMPARE(
            SummaryTrace(QStringLiteral("/a"), 1, time, QStringLiteral("x"), QStringLiteral("1")),
            QStringLiteral("carpeta ") + QDir::toNativeSeparators(QStringLiteral("/a")) +
                QStringLiteral(
                    " · 1 archivo · impreso 2026-12-14 15:20 +01:00 por x · evalhist 1"));
    }
};

// Runs without a GUI application, since the device only records what is drawn. The moc include
// after it is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestSummaryPages)
#include "tst_summarypages.moc"
