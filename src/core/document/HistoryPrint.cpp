/*
 * Lays out a method's history as numbered pages and prints them as one job. The lines are first
 * wrapped to the page's width, then shared out among pages, and only then drawn, because each
 * page's heading shows the total number of pages. Positions are counted in lines of text from the
 * top of the page, with the heading and its rule above the first body line.
 */
#include "HistoryPrint.h"

#include "platform/Canvas.h"
#include "platform/PrintDevice.h"
#include "platform/TextExcerpt.h"
#include "print/ReportLayout.h"

#include <algorithm>

namespace {

const QString kFace = QStringLiteral("ARIAL");
constexpr int kHeadingPoints = 12;
constexpr int kBodyPoints = 10;
constexpr int kLeftColumn = 45;
constexpr int kHeadingLine = 5;
constexpr int kFirstLine = 8;

} // namespace

void PrintHistory(PrintDevice& device, const QString& fileName, const QStringList& lines) {
    const int lineHeight = LineHeight(device.Resolution());
    const int left = kLeftColumn * kColumnUnit;
    // A little short of the page, as a printer's metrics may differ from the measure's.
    const int width = (device.PageWidth() - 2 * left) * 49 / 50;
    // Wrapping has to measure with the face and size the body is drawn in, or lines would overrun
    // the right margin.
    const auto measure = [](const QString& text) {
        return PrintedTextWidth(kFace, kBodyPoints, text);
    };
    // Each line with the lines it wraps into, kept together on one page.
    std::vector<QStringList> blocks;
    for (const QString& line : lines)
        blocks.push_back(WrapText(TextExcerpt(line, 4 * kShownCharacters), width, measure));
    // Body lines run from kFirstLine to lastLine inclusive: room for 60 lines gives lastLine 59
    // and 59 - 8 + 1 = 52 lines a page. The maximum keeps at least one line per page on very short
    // paper.
    const int lastLine = std::max(kFirstLine, LayoutHeight(device) / lineHeight - 1);
    const int perPage = lastLine - kFirstLine + 1;
    // Starting with one page makes an empty history print its heading and "Página 1 de 1".
    std::vector<std::vector<QString>> pages(1);
    int used = 0;
    for (const QStringList& block : blocks) {
        const int size = static_cast<int>(block.size());
        // A block that does not fit in what is left moves whole to a new page: with 52 lines a
        // page and 50 used, a block of 3 moves. On an empty page it stays, so no blank page comes
        // before a long block.
        if (used > 0 && used + size > perPage) {
            pages.emplace_back();
            used = 0;
        }
        for (const QString& part : block) {
            // Reached only within a block longer than a whole page, which has to continue on the
            // next one.
            if (used == perPage) {
                pages.emplace_back();
                used = 0;
            }
            pages.back().push_back(part);
            ++used;
        }
    }
    const int count = static_cast<int>(pages.size());
    const QString heading = QStringLiteral("Historial del método: ") + fileName;
    PrintJob(device, count, [&](Canvas& canvas, int page) {
        const int pageWidth = device.PageWidth();
        canvas.SetFontPoints(kFace, kHeadingPoints);
        const QString number = QStringLiteral("Página %1 de %2").arg(page + 1).arg(count);
        // The page number is measured first because the heading gets only the width it leaves,
        // less a gap of two column units.
        const int numberWidth = canvas.TextWidth(number);
        canvas.TextOut(pageWidth - left - numberWidth, kHeadingLine * lineHeight, number);
        QString shown = heading;
        while (shown.size() > 1 &&
               canvas.TextWidth(shown) > pageWidth - 2 * left - numberWidth - 2 * kColumnUnit)
            shown = shown.left(shown.size() - 4) + QStringLiteral("...");
        canvas.TextOut(left, kHeadingLine * lineHeight, shown);
        canvas.MoveTo(left, (kHeadingLine + 1) * lineHeight + lineHeight / 2);
        canvas.LineTo(pageWidth - left, (kHeadingLine + 1) * lineHeight + lineHeight / 2);
        // The heading left its larger font on the canvas, so the body's is set again on every
        // page.
        canvas.SetFontPoints(kFace, kBodyPoints);
        int line = kFirstLine;
        for (const QString& text : pages[static_cast<std::size_t>(page)])
            canvas.TextOut(left, line++ * lineHeight, text);
    });
}
