#include "ReportLayout.h"

#include "capture/Conversions.h"
#include "capture/MethodRecord.h"
#include "platform/Canvas.h"
#include "platform/Errors.h"
#include "platform/PrintDevice.h"
#include "platform/TextExcerpt.h"
#include "stats/LotSelection.h"
#include "stats/ResultLines.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

const QString kFace = QStringLiteral("ARIAL");
constexpr int kHeaderFontSize = 12;
constexpr int kPrecision = 6;
// What a line of the page holds of a reason.
constexpr qsizetype kSelectionLineCharacters = 100;
const QString kProgramLabel = QStringLiteral("KOLDEX v. w 3.1");

// The identification lines: method, analyst, date, and the number of lots when a fourth line is
// given.
std::vector<ReportText> IdentBlock(const ReportStyle& style, const MethodRecord& record,
                                   const std::vector<int>& lines) {
    const QString texts[] = {QStringLiteral("Nombre del método: ") + record.methodName(),
                             QStringLiteral("Nombre del Analista: ") + record.analyst(),
                             QStringLiteral("Fecha: ") + record.date(),
                             QStringLiteral("Número de Lotes: ") + record.lotCountText()};
    std::vector<ReportText> block;
    for (std::size_t i = 0; i < lines.size() && i < std::size(texts); ++i)
        block.push_back({lines[i], style.left, texts[i]});
    return block;
}

void SetFooter(ReportSection& section, const ReportStyle& style, Anchor anchor, int labelLine) {
    section.footerAnchor = anchor;
    if (style.signatures) {
        const QString rule(22, QLatin1Char('_'));
        section.footer.push_back({56, 45, QStringLiteral("Realizó:") + rule});
        section.footer.push_back({56, 225, QStringLiteral("Revisó:") + rule});
    }
    section.footer.push_back({labelLine, kRightAligned, kProgramLabel});
    section.footerRules.push_back({labelLine + 1, 0, QString()});
}

void DrawText(Canvas& canvas, int pageWidth, int y, const ReportText& text) {
    int x = text.column * kColumnUnit;
    if (text.column == kCentred)
        x = (pageWidth - canvas.TextWidth(text.text)) / 2;
    else if (text.column == kRightAligned)
        x = pageWidth - canvas.TextWidth(text.text);
    canvas.TextOut(x, y, text.text);
}

void DrawRule(Canvas& canvas, int pageWidth, int y) {
    canvas.MoveTo(0, y);
    canvas.LineTo(pageWidth, y);
}

// The page header: the client, the department, the page title and a rule under them.
void PrintPageHeader(Canvas& canvas, const ReportStyle& style, int pageWidth, int lineHeight) {
    canvas.SetFontPoints(kFace, kHeaderFontSize);
    DrawText(canvas, pageWidth, 5 * lineHeight, {5, kCentred, style.clientLine});
    DrawText(canvas, pageWidth, 6 * lineHeight,
             {6, kCentred, QStringLiteral("Control de Calidad")});
    DrawText(canvas, pageWidth, 7 * lineHeight, {7, kCentred, style.pageTitle});
    DrawRule(canvas, pageWidth, 8 * lineHeight + 20);
}

// The text, cut and ended by "..." where it would run past the width. Only the start of a very
// long text is measured: no line of the page holds more.
QString FitText(Canvas& canvas, const QString& text, int width) {
    constexpr qsizetype kLongest = 300;
    if (text.size() <= kLongest && canvas.TextWidth(text) <= width)
        return text;
    const QString ellipsis = QStringLiteral("...");
    qsizetype low = 0;
    qsizetype high = std::min(text.size(), kLongest);
    while (low < high) {
        const qsizetype middle = (low + high + 1) / 2;
        if (canvas.TextWidth(text.left(middle) + ellipsis) <= width)
            low = middle;
        else
            high = middle - 1;
    }
    if (low > 0 && text.at(low - 1).isHighSurrogate())
        --low;
    return text.left(low) + ellipsis;
}

ReportText PageMethod(const ReportStyle& style, const MethodRecord& record) {
    return {kPageMarksLine, style.left,
            QStringLiteral("Nombre del método: ") + record.methodName()};
}

} // namespace

int LineHeight(int resolution) {
    return static_cast<int>(std::lround(12.0 * resolution / 72.0));
}

std::vector<int> ReportSection::Paginate(int lastLine) const {
    // The most rows a page can take: before the first fixed block below the list, and so that
    // what follows the list still fits on the page.
    const auto capacity = [&](bool final) {
        int end = lastLine + 1;
        int rowsMax = lastLine + 1;
        const auto limitBy = [&](Anchor anchor, const std::vector<ReportText>& items) {
            for (const ReportText& item : items) {
                if (anchor == Anchor::Fixed && item.line >= listLine)
                    end = std::min(end, item.line);
                else if (anchor == Anchor::AfterList)
                    rowsMax = std::min(rowsMax, lastLine - item.line - listLine);
            }
        };
        limitBy(footerAnchor, footer);
        limitBy(footerAnchor, footerRules);
        if (final)
            limitBy(tailAnchor, tail);
        return std::max(0, std::min(rowsMax, end - listLine));
    };
    std::vector<int> pages;
    int remaining = static_cast<int>(rows.size());
    while (true) {
        if (remaining <= capacity(true)) {
            pages.push_back(remaining);
            return pages;
        }
        const int take = std::min(remaining, std::max(1, capacity(false)));
        pages.push_back(take);
        remaining -= take;
    }
}

void PrintReportSection(PrintDevice& device, const ReportStyle& style,
                        const ReportSection& section) {
    const int lineHeight = LineHeight(device.Resolution());
    const int pageWidth = device.PageWidth();
    const int lastLine = device.PageHeight() / lineHeight - 1;
    const std::vector<int> pages = section.Paginate(lastLine);

    std::vector<std::size_t> firstRows;
    std::size_t rows = 0;
    for (const int count : pages) {
        firstRows.push_back(rows);
        rows += static_cast<std::size_t>(count);
    }
    const int pageCount = static_cast<int>(pages.size());

    PrintJob(device, pageCount, [&](Canvas& canvas, int index) {
        const auto page = static_cast<std::size_t>(index);
        PrintPageHeader(canvas, style, pageWidth, lineHeight);
        canvas.SetFontPoints(kFace, style.bodyFontSize);
        const auto draw = [&](const ReportText& text, int line) {
            DrawText(canvas, pageWidth, line * lineHeight, text);
        };
        if (page == 0) {
            for (const ReportText& text : section.head)
                draw(text, text.line);
        }
        if (pageCount > 1) {
            const QString number = QStringLiteral("Página %1 de %2").arg(index + 1).arg(pageCount);
            // The method ends a little before the page number begins.
            ReportText method = section.pageMethod;
            const int room =
                pageWidth - canvas.TextWidth(number) - (method.column + 5) * kColumnUnit;
            method.text = FitText(canvas, method.text, room);
            draw(method, kPageMarksLine);
            draw({kPageMarksLine, kRightAligned, number}, kPageMarksLine);
            if (page > 0) {
                for (const ReportText& text : section.listHeading)
                    draw(text, text.line);
            }
        }
        std::size_t row = firstRows[page];
        int line = section.listLine;
        for (int i = 0; i < pages[page]; ++i, ++row, ++line) {
            for (const ReportText& text : section.rows[row])
                draw(text, line);
        }
        // "After the list" counts from the line that follows the list's last row.
        const auto placed = [line](Anchor anchor, const ReportText& text) {
            return anchor == Anchor::Fixed ? text.line : line + text.line;
        };
        if (page + 1 == pages.size()) {
            for (const ReportText& text : section.tail)
                draw(text, placed(section.tailAnchor, text));
        }
        for (const ReportText& text : section.footer)
            draw(text, placed(section.footerAnchor, text));
        for (const ReportText& rule : section.footerRules)
            DrawRule(canvas, pageWidth, placed(section.footerAnchor, rule) * lineHeight);
    });
}

ReportSection GeneralInfoSection(const ReportStyle& style, const MethodRecord& record) {
    ReportSection section;
    section.head.push_back(style.generalHeading);
    const QString ident[] = {QStringLiteral("Nombre del método: ") + record.methodName(),
                             QStringLiteral("Nombre del Analista: ") + record.analyst(),
                             QStringLiteral("Fecha: ") + record.date(),
                             QStringLiteral("Número de Lotes:"), record.lotCountText()};
    for (int i = 0; i < 5; ++i)
        section.head.push_back({style.generalIdentLine + i, style.left, ident[i]});

    // The heading row and one row per lot, labels and values as the grid holds them.
    section.listLine = style.lotListLine;
    const int count = std::min(LotCount(record), record.rowCount() - 1);
    const LotAnnotations annotations = record.annotations();
    for (int row = 0; row <= count; ++row) {
        QString label = record.cellText(0, row);
        if (row > 0 && !annotations.Id(row).isEmpty())
            label += QStringLiteral(" (") + annotations.Id(row) + QLatin1Char(')');
        section.rows.push_back({{0, style.left, label},
                                {0, style.left + style.valueColumnStep, record.cellText(1, row)}});
    }
    // The heading row, repeated just above the list on the pages it continues on.
    if (!section.rows.empty()) {
        for (ReportText text : section.rows.front()) {
            text.line = section.listLine - 1;
            section.listHeading.push_back(text);
        }
    }
    section.pageMethod = PageMethod(style, record);
    SetFooter(section, style, style.generalFooterAnchor, style.generalLabelLine);
    return section;
}

ReportSection MovingRangesSection(const ReportStyle& style, const MethodRecord& record,
                                  const MovingRanges& ranges) {
    ReportSection section;
    section.head.push_back(style.rangesHeading);
    section.listLine = style.firstRangeLine;
    const int count = std::min(LotCount(record), MovingRanges::kSize + 1);
    const LotAnnotations annotations = record.annotations();
    const bool named = annotations.HasIds();
    for (int k = 1; k <= count - 1; ++k) {
        QString line = style.rangeLine.arg(k).arg(FormatGeneral(ranges[k], kPrecision));
        if (named)
            line += QStringLiteral("   ") + RangeLots(annotations, k);
        section.rows.push_back({{0, style.left, line}});
    }
    section.listHeading.push_back(style.rangesHeading);
    section.pageMethod = PageMethod(style, record);
    section.tailAnchor = style.rangesIdentAnchor;
    section.tail = IdentBlock(style, record, style.rangesIdentLines);
    SetFooter(section, style, style.rangesFooterAnchor, style.rangesLabelLine);
    return section;
}

ReportSection ControlLimitsSection(const ReportStyle& style, const MethodRecord& record,
                                   const TControlLimits& limits) {
    ReportSection section;
    for (const ReportStyle::LimitLine& line : style.limitLines) {
        QString text = QString::fromUtf8(line.text);
        if (line.field != nullptr)
            text += FormatGeneral(limits.*line.field, kPrecision);
        section.head.push_back({line.line, style.left, text});
    }
    // Which lots the limits come from, between the figures and the identification; as many lines
    // as there is room for, the last saying how many more there are.
    const QStringList selection = SelectionLines(record);
    const int first = style.limitLines.back().line + 2;
    const int last = style.limitsIdentLines.front() - 2;
    for (int i = 0; i < selection.size() && first + i <= last; ++i) {
        const bool more = first + i == last && i + 1 < selection.size();
        const QString text = more ? QStringLiteral("(%1 líneas más en la ventana de resultados)")
                                        .arg(selection.size() - i)
                                  : TextExcerpt(selection[i], kSelectionLineCharacters);
        section.head.push_back({first + i, style.left, text});
    }
    for (const ReportText& text : IdentBlock(style, record, style.limitsIdentLines))
        section.head.push_back(text);
    section.listLine = style.limitsLabelLine;
    SetFooter(section, style, Anchor::Fixed, style.limitsLabelLine);
    return section;
}

void PrintGeneralInfo(PrintDevice& device, const ReportStyle& style, const MethodRecord& record) {
    PrintReportSection(device, style, GeneralInfoSection(style, record));
}

void PrintMovingRangeValues(PrintDevice& device, const ReportStyle& style,
                            const MethodRecord& record, const MovingRanges& ranges) {
    PrintReportSection(device, style, MovingRangesSection(style, record, ranges));
}

void PrintControlLimits(PrintDevice& device, const ReportStyle& style, const MethodRecord& record,
                        const TControlLimits& limits) {
    PrintReportSection(device, style, ControlLimitsSection(style, record, limits));
}
