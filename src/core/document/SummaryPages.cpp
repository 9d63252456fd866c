/*
 * Lays out the rows of a folder's summary on landscape pages, as a table and then a list of what
 * needs attention. Everything is measured first: the column edges, the rows and lines that fit a
 * page, and the attention texts wrapped to the width. The page counts of both jobs follow from
 * that and go to the device before the first job starts. Each page is then drawn from its number
 * alone, by taking its slice of the rows or lines, so the heights used for counting and for
 * drawing must agree.
 */
#include "SummaryPages.h"

#include "platform/Canvas.h"
#include "platform/PageTrace.h"
#include "platform/ProgramVersion.h"
#include "platform/RegionalSettings.h"
#include "print/ReportLayout.h"
#include "stats/RuleList.h"
#include "stats/Ucalculo.h"

#include <QDir>

#include <algorithm>

namespace {

const QString kFace = QStringLiteral("ARIAL");
constexpr int kTitlePoints = 12;
constexpr int kTextPoints = 9;
constexpr int kTablePoints = 7;
// Between a column's text and the next column.
constexpr int kColumnGap = 30;

// Typographic points to device dots, 72 points to the inch, rounded down. At 600 dots per inch, 7
// points would give 4200 / 72 = 58.
int Dots(int points) {
    return points * kPrintResolution / 72;
}

// The step from one line to the next, a quarter more than the letter's size: 58 dots give 72. Page
// counts and drawing both use it.
int Pitch(int points) {
    return Dots(points) * 5 / 4;
}

// Ties a title and a width to the member of SummaryRow shown under it, so one loop can draw every
// column. A weight is a share of the sum of all weights, not a percentage; adding a column narrows
// the others.
struct Column {
    const char16_t* title;
    int weight;
    QString SummaryRow::*field;
};

// The table's columns: every field of a row but the error, which takes a row of its own.
constexpr Column kColumns[] = {
    {u"Archivo", 17, &SummaryRow::file},
    {u"Método", 13, &SummaryRow::methodName},
    {u"Analista", 8, &SummaryRow::analyst},
    {u"Fecha", 6, &SummaryRow::date},
    {u"Lotes", 4, &SummaryRow::lots},
    {u"Límites con", 9, &SummaryRow::limitLots},
    {u"Media", 5, &SummaryRow::mean},
    {u"S", 5, &SummaryRow::stdDev},
    {u"CV", 5, &SummaryRow::coefVar},
    {u"LIC", 5, &SummaryRow::lowerLimit},
    {u"LSC", 5, &SummaryRow::upperLimit},
    {u"Lotes con señales", 9, &SummaryRow::signalLots},
    {u"N.º", 3, &SummaryRow::signalLotCount},
    {u"Cpk", 4, &SummaryRow::cpk},
    {u"Ppk", 4, &SummaryRow::ppk},
    {u"Historial", 14, &SummaryRow::history},
    {u"Último guardado", 10, &SummaryRow::lastSaved},
    {u"Guardado por", 9, &SummaryRow::lastSavedBy},
};

// Where each column starts across the page, and where the last one ends.
std::vector<int> ColumnEdges(int width) {
    // Each edge comes from the running sum and not from adding rounded widths, so rounding does
    // not build up and the last edge is exactly the page's width. The weights add up to 135: a
    // width of 6750 gives 0, 850, 1500 and so on. There is one edge more than there are columns,
    // so edges[c + 1] exists for the last one too.
    int total = 0;
    for (const Column& column : kColumns)
        total += column.weight;
    std::vector<int> edges{0};
    int sum = 0;
    for (const Column& column : kColumns) {
        sum += column.weight;
        // Multiplied as long long, so that a wide page times the sum does not overflow an int
        // before the division.
        edges.push_back(static_cast<int>(static_cast<long long>(width) * sum / total));
    }
    return edges;
}

// The title and the line under it, on every page; the first line free below them.
int DrawPageHead(Canvas& canvas, int width, const QString& title, const QString& second) {
    canvas.SetFontPoints(kFace, kTitlePoints);
    canvas.TextOut(0, 0, Elided(canvas, title, width));
    canvas.SetFontPoints(kFace, kTextPoints);
    canvas.TextOut(0, Pitch(kTitlePoints), Elided(canvas, second, width));
    return Pitch(kTitlePoints) + 2 * Pitch(kTextPoints);
}

// Must stay equal to what DrawPageHead returns: the page counts and the table's first row rely on
// this height, the heading on the returned one. The second text line is counted twice to leave a
// blank line.
int PageHeadHeight() {
    return Pitch(kTitlePoints) + 2 * Pitch(kTextPoints);
}

// The rule under the table's heading, clear of the heading and of the first row.
constexpr int kRuleGap = 24;

// One gap lies between the heading and the rule, the other between the rule and the first row.
int TableRowsTop() {
    return PageHeadHeight() + Dots(kTablePoints) + 2 * kRuleGap;
}

int RowsPerPage(int height) {
    // At least one row, however low the page: PageCount divides by this number.
    return std::max(1, (height - TableRowsTop()) / Pitch(kTablePoints));
}

int AttentionLinesPerPage(int height) {
    return std::max(1, (height - PageHeadHeight()) / Pitch(kTextPoints));
}

// Counts methods, not reasons: a row with three reasons counts once.
qsizetype AttentionCount(const SummaryBook& book) {
    return std::count_if(book.rows.begin(), book.rows.end(),
                         [](const SummaryRow& row) { return row.NeedsAttention(); });
}

QString FileCount(std::size_t files) {
    return files == 1 ? QStringLiteral("1 archivo") : QStringLiteral("%1 archivos").arg(files);
}

QString TableSubtitle(const SummaryBook& book) {
    return QStringLiteral("%1 · %2 · señales: %3 · capaz: Cpk de %4 o más")
        .arg(FileCount(book.rows.size()), AttentionText(AttentionCount(book)),
             RulesSummary(book.options.rules), FormatGeneral(kCapableCpk, 3));
}

// One printed line, already wrapped. The indent, in dots, sets the reasons apart from the file
// they belong to.
struct AttentionLine {
    int indent = 0;
    QString text;
};

// What needs attention, a line each, the texts wrapped to the page's width as printed pages
// measure them.
std::vector<AttentionLine> AttentionLines(const SummaryBook& book, int width) {
    const int indent = 4 * Dots(kTextPoints);
    const auto measure = [](const QString& text) {
        return PrintedTextWidth(kFace, kTextPoints, text);
    };
    // Wrapped before paging, so that one element is one printed line and the page count follows
    // from the vector's size. A method's lines may run on to the next page.
    std::vector<AttentionLine> lines;
    for (const SummaryRow& row : book.rows) {
        if (!row.NeedsAttention())
            continue;
        for (const QString& line : WrapText(row.file, width, measure))
            lines.push_back({0, line});
        // Wrapped to the width less the indent, so that these lines end at the same right edge as
        // the file's name.
        for (const QString& text : AttentionTexts(row)) {
            for (const QString& line : WrapText(text, width - indent, measure))
                lines.push_back({indent, line});
        }
    }
    // Keeps the last page from being an empty one that leaves the reader in doubt.
    if (lines.empty())
        lines.push_back({0, QStringLiteral("Ningún método requiere atención.")});
    return lines;
}

int PageCount(std::size_t items, int perPage) {
    // Rounds up: 101 items at 50 a page give 150 / 50 = 3, and 100 give 149 / 50 = 2. No items
    // still give one page, so an empty table prints its head.
    return std::max(1, static_cast<int>((items + perPage - 1) / perPage));
}

} // namespace

QString SummaryTrace(const QString& folder, int files, const QDateTime& time, const QString& login,
                     const QString& version) {
    return QStringLiteral("carpeta %1 · %2 · impreso %3 por %4 · evalhist %5")
        .arg(QDir::toNativeSeparators(folder), FileCount(static_cast<std::size_t>(files)),
             TraceTime(time), login, version);
}

JobLabels SummaryJobLabels(const QString& folder, int files, bool trace, const QDateTime& time) {
    const UserAccount account = CurrentUserAccount();
    // The label falls back to the login when the account has no full name; the trace line carries
    // the login in either case.
    JobLabels labels{SummaryTitle(folder),
                     account.fullName.isEmpty() ? account.login : account.fullName, QString()};
    if (trace)
        labels.trace = SummaryTrace(folder, files, time, account.login, ProgramVersion());
    return labels;
}

QString CancelledReading(qsizetype read, qsizetype files) {
    return QStringLiteral("lectura cancelada: %1 de %2 archivos").arg(read).arg(files);
}

QString AttentionText(qsizetype count) {
    return count == 1 ? QStringLiteral("1 requiere atención")
                      : QStringLiteral("%1 requieren atención").arg(count);
}

QString SummaryTitle(const QString& folder) {
    return QStringLiteral("Resumen de los métodos de la carpeta «%1»")
        .arg(QDir::toNativeSeparators(folder));
}

void PrintArchiveSummary(PrintDevice& device, const SummaryBook& book) {
    // Comes before the measuring, since the width and the height below must be those of the turned
    // page.
    device.SetLandscape(true);
    const int width = device.PageWidth();
    const int height = LayoutHeight(device);
    // Said first, where a long folder's name cannot push it off the line.
    const QString title =
        book.incomplete.isEmpty()
            ? SummaryTitle(book.folder)
            : QStringLiteral("%1 · %2").arg(book.incomplete, SummaryTitle(book.folder));

    const int perPage = RowsPerPage(height);
    const int tablePages = PageCount(book.rows.size(), perPage);
    const std::vector<AttentionLine> attention = AttentionLines(book, width);
    const int linesPerPage = AttentionLinesPerPage(height);
    const int attentionPages = PageCount(attention.size(), linesPerPage);
    // Given before the first job, so that the pages of both are numbered against one total.
    device.SetDocumentPages(tablePages + attentionPages);

    const std::vector<int> edges = ColumnEdges(width);
    const QString subtitle = TableSubtitle(book);
    PrintJob(device, tablePages, [&](Canvas& canvas, int page) {
        const int top = DrawPageHead(canvas, width, title, subtitle);
        canvas.SetFontPoints(kFace, kTablePoints);
        for (std::size_t c = 0; c < std::size(kColumns); ++c) {
            canvas.TextOut(edges[c], top,
                           Elided(canvas, QString::fromUtf16(kColumns[c].title),
                                  edges[c + 1] - edges[c] - kColumnGap));
        }
        // The same terms as in TableRowsTop less one gap, so the rule stays clear of the first
        // row.
        const int rule = top + Dots(kTablePoints) + kRuleGap;
        canvas.SetPenColor(kBlack);
        canvas.SetPenStyle(PenStyle::Solid);
        canvas.MoveTo(0, rule);
        canvas.LineTo(width, rule);
        // page counts from 0: with 50 rows a page, page 2 starts at row 100 and ends before row
        // 150, or sooner where the rows run out. With no rows, both ends are 0 and nothing is
        // drawn under the rule.
        const std::size_t first = static_cast<std::size_t>(page) * perPage;
        const std::size_t end = std::min(book.rows.size(), first + perPage);
        for (std::size_t i = first; i < end; ++i) {
            const SummaryRow& row = book.rows[i];
            const int y = TableRowsTop() + static_cast<int>(i - first) * Pitch(kTablePoints);
            // The reason takes the whole width from the second column on, in place of the other
            // fields. It is cut to one line, so the row keeps the height the paging counted on.
            if (row.Unreadable()) {
                canvas.TextOut(0, y, Elided(canvas, row.file, edges[1] - kColumnGap));
                canvas.TextOut(edges[1], y, Elided(canvas, row.error, width - edges[1]));
                continue;
            }
            for (std::size_t c = 0; c < std::size(kColumns); ++c) {
                // Reads the member the column points to; an empty one leaves its cell blank.
                const QString& text = row.*kColumns[c].field;
                if (!text.isEmpty()) {
                    canvas.TextOut(edges[c], y,
                                   Elided(canvas, text, edges[c + 1] - edges[c] - kColumnGap));
                }
            }
        }
    });

    // These figures are methods, whereas the pages that follow are divided by lines.
    const QString attentionTitle = QStringLiteral("Métodos que requieren atención: %1 de %2")
                                       .arg(AttentionCount(book))
                                       .arg(book.rows.size());
    const QString attentionSubtitle =
        QStringLiteral("Señales (%1), capacidad menor que Cpk %2, historial alterado o ilegible, "
                       "archivos que no se pudieron leer")
            .arg(RulesSummary(book.options.rules), FormatGeneral(kCapableCpk, 3));
    // The second job counts its pages from 0 again and slices the wrapped lines as the first does
    // the rows.
    PrintJob(device, attentionPages, [&](Canvas& canvas, int page) {
        const int top = DrawPageHead(canvas, width, attentionTitle, attentionSubtitle);
        canvas.SetFontPoints(kFace, kTextPoints);
        const std::size_t first = static_cast<std::size_t>(page) * linesPerPage;
        const std::size_t end = std::min(attention.size(), first + linesPerPage);
        for (std::size_t i = first; i < end; ++i) {
            const AttentionLine& line = attention[i];
            // The wrapping measured with PrintedTextWidth; Elided shortens a line that this canvas
            // still finds too wide.
            canvas.TextOut(line.indent, top + static_cast<int>(i - first) * Pitch(kTextPoints),
                           Elided(canvas, line.text, width - line.indent));
        }
    });
}
