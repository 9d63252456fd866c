#include "HistoryPrint.h"

#include <QCoreApplication>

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
// The step in of a change under its entry and of the lines a line wraps into: 6 mm.
constexpr int kIndent = 12 * kColumnUnit;

} // namespace

void PrintHistory(PrintDevice& device, const QString& fileName, const QStringList& lines) {
    const int lineHeight = LineHeight(device.Resolution());
    const int left = kLeftColumn * kColumnUnit;
    // A little short of the page, as a printer's metrics may differ from the measure's.
    const int width = (device.PageWidth() - 2 * left) * 49 / 50;
    const auto measure = [](const QString& text) {
        return PrintedTextWidth(kFace, kBodyPoints, text);
    };
    // Each line with the lines it wraps into, kept together on one page. A line that starts with
    // blanks (a change under its entry) stands one step in; the lines a line wraps into stand one
    // step further in than it.
    struct Part {
        int indent;
        QString text;
    };
    std::vector<std::vector<Part>> blocks;
    for (const QString& line : lines) {
        const QString excerpt = TextExcerpt(line, 4 * kShownCharacters);
        qsizetype blanks = 0;
        while (blanks < excerpt.size() && excerpt.at(blanks) == QLatin1Char(' '))
            ++blanks;
        const QString text = excerpt.mid(blanks);
        const int indent = blanks > 0 ? kIndent : 0;
        std::vector<Part> block;
        const QStringList first = WrapText(text, width - indent, measure);
        block.push_back({indent, first.front()});
        if (first.size() > 1) {
            QString rest = text.mid(first.front().size());
            if (rest.startsWith(QLatin1Char(' ')))
                rest.remove(0, 1);
            for (const QString& part : WrapText(rest, width - indent - kIndent, measure))
                block.push_back({indent + kIndent, part});
        }
        blocks.push_back(std::move(block));
    }
    const int lastLine = std::max(kFirstLine, LayoutHeight(device) / lineHeight - 1);
    const int perPage = lastLine - kFirstLine + 1;
    std::vector<std::vector<Part>> pages(1);
    int used = 0;
    for (const std::vector<Part>& block : blocks) {
        const int size = static_cast<int>(block.size());
        if (used > 0 && used + size > perPage) {
            pages.emplace_back();
            used = 0;
        }
        for (const Part& part : block) {
            if (used == perPage) {
                pages.emplace_back();
                used = 0;
            }
            pages.back().push_back(part);
            ++used;
        }
    }
    const int count = static_cast<int>(pages.size());
    const QString heading =
        QCoreApplication::translate("HistoryPrint", "Historial del método: %1").arg(fileName);
    PrintJob(device, count, [&](Canvas& canvas, int page) {
        const int pageWidth = device.PageWidth();
        canvas.SetFontPoints(kFace, kHeadingPoints);
        const QString number =
            QCoreApplication::translate("HistoryPrint", "Página %1 de %2").arg(page + 1).arg(count);
        const int numberWidth = canvas.TextWidth(number);
        canvas.TextOut(pageWidth - left - numberWidth, kHeadingLine * lineHeight, number);
        QString shown = heading;
        while (shown.size() > 1 &&
               canvas.TextWidth(shown) > pageWidth - 2 * left - numberWidth - 2 * kColumnUnit)
            shown = shown.left(shown.size() - 4) + QStringLiteral("...");
        canvas.TextOut(left, kHeadingLine * lineHeight, shown);
        canvas.MoveTo(left, (kHeadingLine + 1) * lineHeight + lineHeight / 2);
        canvas.LineTo(pageWidth - left, (kHeadingLine + 1) * lineHeight + lineHeight / 2);
        canvas.SetFontPoints(kFace, kBodyPoints);
        int line = kFirstLine;
        for (const Part& part : pages[static_cast<std::size_t>(page)])
            canvas.TextOut(left + part.indent, line++ * lineHeight, part.text);
    });
}
