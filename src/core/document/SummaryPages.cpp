/*
 * Lays out and prints a folder's summary as a single print job, and builds the short Spanish texts
 * that go with it. Layout comes first: the table's column widths, wrapped cells and page breaks,
 * then the attention pages, are worked out with font measures that need no canvas, so the page
 * total is known before the job starts. Drawing then follows those stored lines and page ranges,
 * taking its positions from the same head height, line pitch and column edges. A change to one of
 * these measures must therefore reach both halves, or rows would be drawn where the layout did not
 * reserve room. The text helpers word counts, title, notes and trace line for the pages and for
 * the job's labels.
 */
#include "SummaryPages.h"

#include "platform/Canvas.h"
#include "platform/PageTrace.h"
#include "platform/ProgramVersion.h"
#include "platform/RegionalSettings.h"
#include "platform/TextExcerpt.h"
#include "platform/TextFit.h"
#include "print/ReportLayout.h"
#include "stats/RuleList.h"
#include "stats/Ucalculo.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <functional>

namespace {

// Layout measures text with this face and these sizes, and drawing selects them on the canvas; a
// size changed in one place alone would make lines wrap at the wrong width.
const QString kFace = QStringLiteral("ARIAL");
constexpr int kTitlePoints = 12;
constexpr int kTextPoints = 9;
constexpr int kTablePoints = 7;
// Between a column's text and the next column.
constexpr int kColumnGap = 30;

// Points are 1/72 inch, so this gives device dots at the print resolution, rounded down. At 600
// dots per inch, 7 points would be 4200 / 72 = 58 dots.
int Dots(int points) {
    return points * kPrintResolution / 72;
}

// Line spacing is the font's size plus a quarter, rounded down: 58 dots of size give 290 / 4 = 72
// dots from one line to the next.
int Pitch(int points) {
    return Dots(points) * 5 / 4;
}

// The title and the line under it, on every page; the first line free below them.
int DrawPageHead(Canvas& canvas, int width, const QString& title, const QString& second) {
    canvas.SetFontPoints(kFace, kTitlePoints);
    canvas.TextOut(0, 0, Elided(canvas, title, width));
    canvas.SetFontPoints(kFace, kTextPoints);
    canvas.TextOut(0, Pitch(kTitlePoints), Elided(canvas, second, width));
    // Two text pitches for one line of text: the second is the blank space beneath it.
    // PageHeadHeight must give this same sum, because the layout counts the lines of a page from
    // it before a canvas exists.
    return Pitch(kTitlePoints) + 2 * Pitch(kTextPoints);
}

int PageHeadHeight() {
    return Pitch(kTitlePoints) + 2 * Pitch(kTextPoints);
}

// The rule under the table's heading, clear of the heading and of the first row.
constexpr int kRuleGap = 24;

int TableWidth(const QString& text) {
    return PrintedTextWidth(kFace, kTablePoints, text);
}

int TextWidth(const QString& text) {
    return PrintedTextWidth(kFace, kTextPoints, text);
}

// The text as a page shows it: its control characters as pictures, and no more of it than a line
// of a page shows of a text.
QString Shown(const QString& text) {
    // The excerpt is taken first, so the replacing of control characters works on the short text
    // alone. Cells are measured, wrapped and drawn in this form; measuring the raw text would give
    // widths that do not match what is printed.
    return ShownText(TextExcerpt(text, kShownCharacters));
}

// The text in lines no wider than the width, and no more of them than `most`, the last one then
// ended by "...".
QStringList Wrapped(const QString& text, int width, int most,
                    const std::function<int(const QString&)>& measure) {
    // `most` must be at least 1, since last() needs a line to work on; callers ensure it with
    // std::max.
    QStringList lines = WrapText(text, width, measure);
    if (lines.size() > most) {
        lines.resize(most);
        // The last kept line gives up characters from its end until the dots fit too. In a width
        // too small even for the dots it ends up as the dots alone.
        QString& last = lines.last();
        while (!last.isEmpty() && measure(last + QStringLiteral("...")) > width)
            last.chop(1);
        last += QStringLiteral("...");
    }
    return lines;
}

// The printed table: its columns where they start, their headings' lines, and each row's lines.
struct TableLayout {
    // Parallel lists: index c means the same column in columns, headings and a readable row's
    // cells, and edges has one entry more. Index i in rows and rowLines is the row at i in the
    // book, which drawing relies on to ask whether that row was unreadable.
    std::vector<SummaryColumn> columns;
    std::vector<int> edges;            // each column's left, then the right of the last
    std::vector<QStringList> headings; // per column
    int headingLines = 1;
    std::vector<std::vector<QStringList>> rows; // per row, per column; an unreadable row: its
                                                // file, then its error
    std::vector<int> rowLines;
    std::vector<std::pair<std::size_t, std::size_t>> pages; // the rows [first, end) of each page
};

int HeadingRoom(int lines) {
    return lines * Pitch(kTablePoints);
}

int RowsTop(const TableLayout& table) {
    // One gap lies above the rule and one below it. The page's capacity and the first row's
    // position both come from here, so it is valid only once headingLines has its final value.
    return PageHeadHeight() + HeadingRoom(table.headingLines) + 2 * kRuleGap;
}

// Text that wraps at blanks cannot be narrower than its longest word, so this is the least width a
// heading needs to stay whole.
int WidestWord(const QString& text) {
    int widest = 0;
    for (const QString& word : text.split(QLatin1Char(' ')))
        widest = std::max(widest, TableWidth(word));
    return widest;
}

// Every column as wide as its widest cell where the page allows: figures whole, texts wrapped in
// what is left; headings wrap at their blanks.
TableLayout LayTable(const SummaryBook& book, int width, int height) {
    TableLayout table;
    for (const SummaryColumn& column : SummaryColumns(book.options)) {
        // Columns without a heading are left out of the table altogether, so indexes from here on
        // count the printed columns and not those of SummaryColumns.
        if (!column.heading.isEmpty())
            table.columns.push_back(column);
    }
    std::vector<ColumnNeed> needs;
    for (const SummaryColumn& column : table.columns) {
        ColumnNeed need{WidestWord(column.heading), WidestWord(column.heading), column.width};
        for (const SummaryRow& row : book.rows) {
            // An unreadable row shows just its file and its error, so its other fields must not
            // widen their columns.
            if (!row.Unreadable() || column.field == &SummaryRow::file)
                need.natural = std::max(need.natural, TableWidth(Shown(row.*column.field)));
        }
        // The gap is part of each column's width and is taken off again by room(): a column from
        // 200 to 500 leaves 500 - 200 - 30 = 270 dots for text.
        need.natural += kColumnGap;
        need.minimum += kColumnGap;
        needs.push_back(need);
    }
    const std::vector<int> widths = FitColumnWidths(needs, width);
    table.edges.push_back(0);
    for (const int column : widths)
        table.edges.push_back(table.edges.back() + column);
    const auto room = [&table](std::size_t c) {
        // At least 1, so that a column squeezed to less than the gap still gives the wrapping a
        // positive width.
        return std::max(1, table.edges[c + 1] - table.edges[c] - kColumnGap);
    };
    const std::function<int(const QString&)> measure = TableWidth;
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        table.headings.push_back(WrapText(table.columns[c].heading, room(c), measure));
        // The tallest heading sets the height for all columns, and so how many rows fit below;
        // this loop has to finish before RowsTop is asked.
        table.headingLines =
            std::max(table.headingLines, static_cast<int>(table.headings.back().size()));
    }
    const int top = RowsTop(table);
    // Table lines that fit on a page. Cells are cut to this number, so a single row always fits a
    // page; with 1000 dots left and a pitch of 72 it is 13.
    const int most = std::max(1, (height - top) / Pitch(kTablePoints));
    for (const SummaryRow& row : book.rows) {
        std::vector<QStringList> cells;
        int lines = 1;
        if (row.Unreadable()) {
            cells.push_back(Wrapped(Shown(row.file), room(0), most, measure));
            // Whole on the pages of what needs attention.
            cells.push_back({Shown(row.error)});
        } else {
            for (std::size_t c = 0; c < table.columns.size(); ++c)
                cells.push_back(
                    Wrapped(Shown(row.*table.columns[c].field), room(c), most, measure));
        }
        for (const QStringList& cell : cells)
            lines = std::max(lines, static_cast<int>(cell.size()));
        table.rows.push_back(std::move(cells));
        table.rowLines.push_back(lines);
    }
    // A row is never split between pages.
    std::size_t first = 0;
    int used = 0;
    // With room for 10 lines, rows of 4, 4 and 3 lines break before the third, as 8 + 3 is over
    // 10: the pages are [0, 2) and [2, 3). The test on used keeps an empty page from being made.
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        if (used > 0 && used + table.rowLines[i] > most) {
            table.pages.emplace_back(first, i);
            first = i;
            used = 0;
        }
        used += table.rowLines[i];
    }
    // Closes the page still open. A book without rows gets the one page [0, 0), which prints the
    // headings and no rows.
    table.pages.emplace_back(first, table.rows.size());
    return table;
}

// Uses the same test as AttentionPages, so the count in the titles agrees with the files listed
// there.
qsizetype AttentionCount(const SummaryBook& book) {
    return std::count_if(book.rows.begin(), book.rows.end(),
                         [](const SummaryRow& row) { return row.NeedsAttention(); });
}

QString FileCount(std::size_t files) {
    return files == 1 ? QCoreApplication::translate("SummaryPages", "1 archivo")
                      : QCoreApplication::translate("SummaryPages", "%1 archivos").arg(files);
}

QString TableSubtitle(const SummaryBook& book) {
    // The four texts go in with one call to arg, which replaces all the markers in a single pass;
    // a percent sign inside an inserted text is not taken for a marker.
    return QCoreApplication::translate("SummaryPages",
                                       "%1 · %2 · señales: %3 · capaz: Cpk de %4 o más")
        .arg(FileCount(book.rows.size()), AttentionText(AttentionCount(book)),
             RulesSummary(book.options.rules), FormatGeneral(kCapableCpk, 3));
}

struct AttentionLine {
    int indent = 0;
    QString text;
};

// What needs attention, a line each, the texts wrapped to the page's width as printed pages
// measure them, and the lines of each page: a file and its reasons on one page, unless they fill
// more than a page.
std::vector<std::vector<AttentionLine>> AttentionPages(const SummaryBook& book, int width,
                                                       int height) {
    const int indent = 4 * Dots(kTextPoints);
    const std::function<int(const QString&)> measure = TextWidth;
    // Lines of a page under its head, at least 1 so that the filling loop below always advances.
    const int perPage = std::max(1, (height - PageHeadHeight()) / Pitch(kTextPoints));
    // Starts with one empty page, so that pages.back() is valid from the first entry on.
    std::vector<std::vector<AttentionLine>> pages(1);
    for (const SummaryRow& row : book.rows) {
        if (!row.NeedsAttention())
            continue;
        std::vector<AttentionLine> entry;
        for (const QString& line : WrapText(Shown(row.file), width, measure))
            entry.push_back({0, line});
        for (const QString& text : AttentionTexts(row)) {
            for (const QString& line : WrapText(Shown(text), width - indent, measure))
                entry.push_back({indent, line});
        }
        const auto free =
            static_cast<qsizetype>(perPage) - static_cast<qsizetype>(pages.back().size());
        // With 40 lines a page and 35 taken, an entry of 6 lines moves whole to a new page. An
        // entry of 90 also starts on a fresh page, and the loop below then spreads it as 40, 40
        // and 10. On a page still empty no new one is opened, which would leave a blank page
        // behind.
        if (!pages.back().empty() && static_cast<qsizetype>(entry.size()) > free)
            pages.emplace_back();
        for (AttentionLine& line : entry) {
            if (static_cast<int>(pages.back().size()) == perPage)
                pages.emplace_back();
            pages.back().push_back(std::move(line));
        }
    }
    // The summary ends with an attention page even when nothing needs attention, and that page
    // says so instead of being blank.
    if (pages.back().empty())
        pages.back().push_back(
            {0, QCoreApplication::translate("SummaryPages", "Ningún método requiere atención.")});
    return pages;
}

} // namespace

QString SummaryTrace(const QString& folder, int files, const QDateTime& time, const QString& login,
                     const QString& version) {
    // All values go in with a single call, so a folder whose name holds something like "%2" is
    // printed as it is. The number of files must not be negative, as the cast would turn it into a
    // huge count.
    return QCoreApplication::translate("SummaryPages",
                                       "carpeta %1 · %2 · impreso %3 por %4 · evalhist %5")
        .arg(QDir::toNativeSeparators(folder), FileCount(static_cast<std::size_t>(files)),
             TraceTime(time), login, version);
}

JobLabels SummaryJobLabels(const QString& folder, int files, bool trace, const QDateTime& time) {
    // The full name, where the account has one, stands for the person in the labels; the trace
    // line carries the login in either case. Without a trace its label stays empty.
    const UserAccount account = CurrentUserAccount();
    JobLabels labels{SummaryTitle(folder),
                     account.fullName.isEmpty() ? account.login : account.fullName, QString()};
    if (trace)
        labels.trace = SummaryTrace(folder, files, time, account.login, ProgramVersion());
    return labels;
}

QString CancelledReading(qsizetype read, qsizetype files) {
    return QCoreApplication::translate("SummaryPages", "lectura cancelada: %1 de %2 archivos")
        .arg(read)
        .arg(files);
}

QString SummaryNotes(const SummaryBook& book) {
    QStringList notes;
    // The order here is the order in print: the cancelled reading before the filter. Empty notes
    // are skipped, so no separator is left hanging, and with neither the result is empty.
    for (const QString& note : {book.incomplete, book.filtered}) {
        if (!note.isEmpty())
            notes.append(note);
    }
    return notes.join(QStringLiteral(" · "));
}

QString AttentionText(qsizetype count) {
    // Noun and verb change together in Spanish, hence two whole sentences; zero takes the plural,
    // "0 requieren atención".
    return count == 1
               ? QCoreApplication::translate("SummaryPages", "1 requiere atención")
               : QCoreApplication::translate("SummaryPages", "%1 requieren atención").arg(count);
}

QString SummaryTitle(const QString& folder) {
    return QCoreApplication::translate("SummaryPages", "Resumen de los métodos de la carpeta «%1»")
        .arg(QDir::toNativeSeparators(folder));
}

void PrintArchiveSummary(PrintDevice& device, const SummaryBook& book) {
    // The page is turned before its width and height are read, since the whole layout is built on
    // those two numbers.
    device.SetLandscape(true);
    device.SetDocumentPages(0);
    const int width = device.PageWidth();
    const int height = LayoutHeight(device);
    // Said first, where a long folder's name cannot push it off the line.
    const QString notes = SummaryNotes(book);
    const QString title = notes.isEmpty()
                              ? SummaryTitle(book.folder)
                              : QStringLiteral("%1 · %2").arg(notes, SummaryTitle(book.folder));

    const TableLayout table = LayTable(book, width, height);
    const auto tablePages = static_cast<int>(table.pages.size());
    const std::vector<std::vector<AttentionLine>> attention = AttentionPages(book, width, height);
    const QString subtitle = TableSubtitle(book);
    const QString attentionTitle =
        QCoreApplication::translate("SummaryPages", "Métodos que requieren atención: %1 de %2")
            .arg(AttentionCount(book))
            .arg(book.rows.size());
    const QString attentionSubtitle =
        QCoreApplication::translate(
            "SummaryPages",
            "Señales (%1), capacidad menor que Cpk %2, historial alterado o ilegible, "
            "archivos que no se pudieron leer")
            .arg(RulesSummary(book.options.rules), FormatGeneral(kCapableCpk, 3));

    const auto drawTable = [&](Canvas& canvas, int page) {
        // This returns the height that RowsTop already counted as PageHeadHeight, so headings,
        // rule and rows line up although two functions place them.
        const int top = DrawPageHead(canvas, width, title, subtitle);
        canvas.SetFontPoints(kFace, kTablePoints);
        const auto room = [&table](std::size_t c) {
            return std::max(1, table.edges[c + 1] - table.edges[c] - kColumnGap);
        };
        for (std::size_t c = 0; c < table.columns.size(); ++c) {
            for (qsizetype l = 0; l < table.headings[c].size(); ++l) {
                canvas.TextOut(table.edges[c], top + static_cast<int>(l) * Pitch(kTablePoints),
                               Elided(canvas, table.headings[c][l], room(c)));
            }
        }
        const int rule = top + HeadingRoom(table.headingLines) + kRuleGap;
        canvas.SetPenColor(kBlack);
        canvas.SetPenStyle(PenStyle::Solid);
        canvas.MoveTo(0, rule);
        canvas.LineTo(width, rule);
        const auto [first, end] = table.pages[static_cast<std::size_t>(page)];
        int y = RowsTop(table);
        for (std::size_t i = first; i < end; ++i) {
            const std::vector<QStringList>& cells = table.rows[i];
            const bool unreadable = book.rows[i].Unreadable();
            for (std::size_t c = 0; c < cells.size(); ++c) {
                // An unreadable row has two cells: the file in the first column and the error,
                // which runs from the second column to the page's right edge over the columns it
                // has no figures for. The error is a single line, shortened here if it does not
                // fit.
                const int left = unreadable && c == 1 ? table.edges[1] : table.edges[c];
                const int cellRoom = unreadable && c == 1 ? width - table.edges[1] : room(c);
                for (qsizetype l = 0; l < cells[c].size(); ++l) {
                    if (!cells[c][l].isEmpty()) {
                        canvas.TextOut(left, y + static_cast<int>(l) * Pitch(kTablePoints),
                                       Elided(canvas, cells[c][l], cellRoom));
                    }
                }
            }
            // Advances by the row's tallest cell, the same count that the page breaks were made
            // from, so the rows stay within the page they were given.
            y += table.rowLines[i] * Pitch(kTablePoints);
        }
    };
    // These lines were wrapped to the width less their indent; the same subtraction below keeps
    // them whole when drawn.
    const auto drawAttention = [&](Canvas& canvas, int page) {
        const int top = DrawPageHead(canvas, width, attentionTitle, attentionSubtitle);
        canvas.SetFontPoints(kFace, kTextPoints);
        const std::vector<AttentionLine>& lines = attention[static_cast<std::size_t>(page)];
        for (std::size_t i = 0; i < lines.size(); ++i) {
            canvas.TextOut(lines[i].indent, top + static_cast<int>(i) * Pitch(kTextPoints),
                           Elided(canvas, lines[i].text, width - lines[i].indent));
        }
    };
    // One job, so that a printer's queue and its copies take the summary as one document.
    PrintJob(device, tablePages + static_cast<int>(attention.size()),
             [&](Canvas& canvas, int page) {
                 // Pages count from zero through both parts: with 3 table pages and 2 of attention
                 // the job has 5, and page 3 is the first of attention, index 0. Both parts have
                 // at least one page, so neither index runs past its list.
                 if (page < tablePages)
                     drawTable(canvas, page);
                 else
                     drawAttention(canvas, page - tablePages);
             });
}
