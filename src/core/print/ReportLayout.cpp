#include "ReportLayout.h"

#include "capture/Conversions.h"
#include "capture/MethodRecord.h"
#include "platform/Canvas.h"
#include "platform/Errors.h"
#include "platform/PageTrace.h"
#include "platform/PrintDevice.h"
#include "platform/TextFit.h"
#include "stats/LotSelection.h"
#include "stats/RecordLimits.h"
#include "stats/ResultLines.h"
#include "stats/StageLines.h"
#include "stats/Stages.h"

#include <QStringList>

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

namespace {

const QString kFace = QStringLiteral("ARIAL");
constexpr int kHeaderFontSize = 12;
constexpr int kPrecision = 6;
const QString kProgramLabel = QStringLiteral("KOLDEX v. w 3.1");

// The identification lines: method, analyst, date, and the number of lots when a fourth line is
// given.
std::vector<ReportText> IdentBlock(const ReportStyle& style, const MethodRecord& record,
                                   const std::vector<int>& lines) {
    const QString texts[] = {
        QCoreApplication::translate("ReportLayout", "Nombre del método: ") + record.methodName(),
        QCoreApplication::translate("ReportLayout", "Nombre del Analista: ") + record.analyst(),
        QCoreApplication::translate("ReportLayout", "Fecha: ") + record.date(),
        QCoreApplication::translate("ReportLayout", "Número de Lotes: ") + record.lotCountText()};
    std::vector<ReportText> block;
    for (std::size_t i = 0; i < lines.size() && i < std::size(texts); ++i)
        block.push_back({lines[i], style.left, texts[i]});
    return block;
}

// The labels of the signature lines, in the language in force when a page is made.
QString Performed() {
    return QCoreApplication::translate("ReportLayout", "Realizó:");
}

QString Reviewed() {
    return QCoreApplication::translate("ReportLayout", "Revisó:");
}
const QString kSignatureRule(22, QLatin1Char('_'));
constexpr int kPerformedColumn = 45;
constexpr int kReviewedColumn = 225;

void SetFooter(ReportSection& section, const ReportStyle& style, Anchor anchor, int labelLine) {
    section.footerAnchor = anchor;
    if (style.signatures) {
        section.footer.push_back({56, kPerformedColumn, Performed() + kSignatureRule});
        section.footer.push_back({56, kReviewedColumn, Reviewed() + kSignatureRule});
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
             {6, kCentred, QCoreApplication::translate("ReportLayout", "Control de Calidad")});
    DrawText(canvas, pageWidth, 7 * lineHeight, {7, kCentred, style.pageTitle});
    DrawRule(canvas, pageWidth, 8 * lineHeight + 20);
}

} // namespace

namespace {

// A signature's text in lines no wider than the room: broken after a " · " where it is too wide,
// so that the date and time keep their zone, and a part wider than the room at its blanks.
QStringList SignatureTextLines(const QString& text, int room,
                               const std::function<int(const QString&)>& measure) {
    const QString separator = QStringLiteral(" · ");
    const QStringList parts = text.split(separator);
    QStringList lines;
    QString line;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString part = i + 1 < parts.size() ? parts[i] + separator.chopped(1) : parts[i];
        const QString joined = line.isEmpty() ? part : line + QLatin1Char(' ') + part;
        if (measure(joined) <= room) {
            line = joined;
            continue;
        }
        if (!line.isEmpty())
            lines.append(line);
        const QStringList wrapped = WrapText(part, room, measure);
        lines.append(wrapped.mid(0, wrapped.size() - 1));
        line = wrapped.last();
    }
    lines.append(line);
    return lines;
}

// The signature lines of the footer filled with what the signatures that cover the printed
// content say, each whole in its own column (up to the next signature line or the page's edge).
// A signature that takes more lines than its line and the free ones under it raises both lines
// together, never over what the body holds above them.
void FillSignatures(ReportSection& section, const JobLabels& labels, int pageWidth,
                    int bodyPoints) {
    if (labels.performed.isEmpty() && labels.reviewed.isEmpty())
        return;
    struct Filled {
        std::size_t item;
        QStringList lines;
        int room = 0;
    };
    std::vector<Filled> filled;
    int signatureLine = 0;
    const auto measure = [bodyPoints](const QString& text) {
        return PrintedTextWidth(kFace, bodyPoints, text);
    };
    for (std::size_t i = 0; i < section.footer.size(); ++i) {
        const ReportText& text = section.footer[i];
        const bool performed = text.text == Performed() + kSignatureRule;
        const bool reviewed = text.text == Reviewed() + kSignatureRule;
        if (!performed && !reviewed)
            continue;
        signatureLine = text.line;
        const QString& signedText = performed ? labels.performed : labels.reviewed;
        if (signedText.isEmpty()) {
            filled.push_back({i, {text.text}, 0});
            continue;
        }
        const int end =
            performed && text.column < kReviewedColumn ? kReviewedColumn * kColumnUnit : pageWidth;
        // A little short of the room, as a printer's metrics may differ from the measure's.
        const int room = (end - text.column * kColumnUnit - 2 * kColumnUnit) * 49 / 50;
        filled.push_back({i,
                          SignatureTextLines((performed ? Performed() : Reviewed()) +
                                                 QLatin1Char(' ') + signedText,
                                             room, measure),
                          room});
    }
    if (filled.empty())
        return;
    // The free lines under the signature line, up to the footer's next text.
    int next = std::numeric_limits<int>::max();
    for (const std::vector<ReportText>* items : {&section.footer, &section.footerRules}) {
        for (const ReportText& item : *items) {
            if (item.line > signatureLine)
                next = std::min(next, item.line);
        }
    }
    if (next == std::numeric_limits<int>::max())
        next = signatureLine + 1;
    // The highest the lines may start: under the body's fixed texts, and under a row of the list.
    int highest = 0;
    for (const ReportText& text : section.head)
        highest = std::max(highest, text.line + 1);
    if (section.tailAnchor == Anchor::Fixed) {
        for (const ReportText& text : section.tail)
            highest = std::max(highest, text.line + 1);
    }
    if (!section.rows.empty())
        highest = std::max(highest, section.listLine + 1);
    highest = std::min(highest, signatureLine);
    std::size_t most = 1;
    for (const Filled& item : filled)
        most = std::max(most, static_cast<std::size_t>(item.lines.size()));
    const int top = std::max(highest, std::min(signatureLine, next - static_cast<int>(most)));
    const auto room = static_cast<qsizetype>(next - top);
    std::vector<ReportText> footer;
    for (std::size_t i = 0; i < section.footer.size(); ++i) {
        const auto item = std::find_if(filled.begin(), filled.end(),
                                       [i](const Filled& entry) { return entry.item == i; });
        if (item == filled.end()) {
            footer.push_back(section.footer[i]);
            continue;
        }
        // Only a text longer than any register holds runs out of lines: its last one says so.
        QStringList lines = item->lines.mid(0, room);
        if (item->lines.size() > room) {
            QString& last = lines.last();
            while (!last.isEmpty() && measure(last + QStringLiteral("...")) > item->room)
                last.chop(1);
            last += QStringLiteral("...");
        }
        for (qsizetype k = 0; k < lines.size(); ++k)
            footer.push_back({top + static_cast<int>(k), section.footer[i].column, lines[k]});
    }
    section.footer = std::move(footer);
}

ReportText PageMethod(const ReportStyle& style, const MethodRecord& record) {
    return {kPageMarksLine, style.left,
            QCoreApplication::translate("ReportLayout", "Nombre del método: ") +
                record.methodName()};
}

} // namespace

int LineHeight(int resolution) {
    return static_cast<int>(std::lround(12.0 * resolution / 72.0));
}

std::vector<int> ReportSection::Paginate(int lastLine, int firstShift) const {
    // The most rows a page can take: before the first fixed block below the list, and so that
    // what follows the list still fits on the page.
    const auto capacity = [&](bool final, int shift) {
        const int top = listLine + shift;
        int end = lastLine + 1;
        int rowsMax = lastLine + 1;
        const auto limitBy = [&](Anchor anchor, const std::vector<ReportText>& items,
                                 int itemShift) {
            for (const ReportText& item : items) {
                if (anchor == Anchor::Fixed && item.line + itemShift >= top)
                    end = std::min(end, item.line + itemShift);
                else if (anchor == Anchor::AfterList)
                    rowsMax = std::min(rowsMax, lastLine - item.line - top);
            }
        };
        limitBy(footerAnchor, footer, 0);
        limitBy(footerAnchor, footerRules, 0);
        if (final)
            limitBy(tailAnchor, tail, shift);
        return std::max(0, std::min(rowsMax, end - top));
    };
    std::vector<int> pages;
    int remaining = static_cast<int>(rows.size());
    while (true) {
        const int shift = pages.empty() ? firstShift : 0;
        const int last = capacity(true, shift);
        if (remaining <= last) {
            pages.push_back(remaining);
            return pages;
        }
        int take = std::min(remaining, std::max(1, capacity(false, shift)));
        // Rows all fitting here but for what follows them: some go with it to the next page, so
        // that no page holds an empty list.
        if (take == remaining && last > 0)
            take = remaining - std::min(remaining - 1, last);
        // A wrapped row stays whole: it goes to the next page, or where it begins the page, it
        // keeps its lines here if they fit, else it fills this page and goes on.
        const auto start = static_cast<std::size_t>(static_cast<int>(rows.size()) - remaining);
        const auto continues = [&](int row) {
            const std::size_t index = start + static_cast<std::size_t>(row);
            return index < continued.size() && continued[index];
        };
        int kept = take;
        while (kept > 0 && continues(kept))
            --kept;
        int whole = take;
        while (whole < remaining && continues(whole))
            ++whole;
        if (kept > 0)
            take = kept;
        else if (whole < remaining && whole <= capacity(false, shift))
            take = whole;
        pages.push_back(take);
        remaining -= take;
    }
}

namespace {

// How the pages of a section with a preface are shared out: pages that hold only preface lines,
// then the section itself, whose first page holds the last preface lines and stands that many
// lines (and an empty one) lower.
struct PrefacePlan {
    std::vector<int> prefacePages; // the preface lines of each page before the section
    int onFirstPage = 0;           // the preface lines on the section's first page
    int shift = 0;                 // how much lower the section's first page stands
};

PrefacePlan PlanPreface(const ReportSection& section, int lines, int lastLine) {
    PrefacePlan plan;
    if (lines == 0)
        return plan;
    // Where preface lines must stop on a page: before the first fixed footer below them, and so
    // that a footer after the list still fits.
    int stop = lastLine + 1;
    for (const std::vector<ReportText>* items : {&section.footer, &section.footerRules}) {
        for (const ReportText& item : *items) {
            if (section.footerAnchor == Anchor::Fixed && item.line >= section.prefaceLine)
                stop = std::min(stop, item.line);
            else if (section.footerAnchor == Anchor::AfterList)
                stop = std::min(stop, lastLine - item.line);
        }
    }
    // The most the section's first page can move down: what it holds from the preface's line on
    // stays above the footer, and the list keeps a row.
    int lowest = section.prefaceLine - 1;
    for (const ReportText& item : section.head) {
        if (item.line >= section.prefaceLine)
            lowest = std::max(lowest, item.line);
    }
    if (section.tailAnchor == Anchor::Fixed) {
        for (const ReportText& item : section.tail)
            lowest = std::max(lowest, item.line);
    }
    const bool list = !section.rows.empty() || section.tailAnchor == Anchor::AfterList ||
                      section.footerAnchor == Anchor::AfterList;
    if (list)
        lowest = std::max(lowest, section.listLine + (section.rows.empty() ? 0 : 1) - 1);
    const auto fits = [&](int shift) {
        if (lowest + shift >= stop)
            return false;
        const std::vector<int> pages = section.Paginate(lastLine, shift);
        return section.rows.empty() || pages.front() > 0;
    };
    const int perPage = std::max(1, stop - section.prefaceLine);
    int remaining = lines;
    while (!fits(remaining + 1)) {
        const int take = std::min(remaining, perPage);
        plan.prefacePages.push_back(take);
        remaining -= take;
        if (remaining == 0)
            break;
    }
    plan.onFirstPage = remaining;
    plan.shift = remaining > 0 ? remaining + 1 : 0;
    return plan;
}

} // namespace

void PrintReportSection(PrintDevice& device, const ReportStyle& style, const ReportSection& given) {
    const int lineHeight = LineHeight(device.Resolution());
    const int pageWidth = device.PageWidth();
    ReportSection section = given;
    FillSignatures(section, device.NextLabels(), pageWidth, style.bodyFontSize);
    // The trace line, where it takes room at the page's bottom, is below the last line.
    const int lastLine = LayoutHeight(device) / lineHeight - 1;
    const auto measureBody = [&style](const QString& text) {
        return PrintedTextWidth(kFace, style.bodyFontSize, text);
    };
    if (section.wrapRows) {
        std::vector<std::vector<ReportText>> wrapped;
        std::vector<bool> continued;
        for (const std::vector<ReportText>& row : section.rows) {
            if (row.size() != 1 || row.front().column < 0) {
                wrapped.push_back(row);
                continued.push_back(false);
                continue;
            }
            const ReportText& text = row.front();
            // A little short of the page, as the preface's lines are.
            const int width = (pageWidth - text.column * kColumnUnit) * 49 / 50;
            const QStringList lines = WrapText(text.text, width, measureBody);
            if (lines.size() <= 1) {
                wrapped.push_back(row);
                continued.push_back(false);
                continue;
            }
            wrapped.push_back({{text.line, text.column, lines.front()}});
            continued.push_back(false);
            const int indent = text.column + kWrapIndent;
            const int rest = (pageWidth - indent * kColumnUnit) * 49 / 50;
            for (const QString& line :
                 WrapText(text.text.mid(lines.front().size()).trimmed(), rest, measureBody)) {
                wrapped.push_back({{text.line, indent, line}});
                continued.push_back(true);
            }
        }
        section.rows = std::move(wrapped);
        section.continued = std::move(continued);
    }

    QStringList prefaceLines;
    if (!section.preface.isEmpty()) {
        const int left = style.left * kColumnUnit;
        // A little short of the page, as a printer's metrics may differ from the measure's.
        const int width = (pageWidth - left) * 49 / 50;
        const auto measure = [&style](const QString& text) {
            return PrintedTextWidth(kFace, style.bodyFontSize, text);
        };
        for (const QString& line : section.preface)
            prefaceLines += WrapText(line, width, measure);
    }
    const PrefacePlan plan = PlanPreface(section, static_cast<int>(prefaceLines.size()), lastLine);
    const std::vector<int> pages = section.Paginate(lastLine, plan.shift);
    const int prefacePages = static_cast<int>(plan.prefacePages.size());

    std::vector<std::size_t> firstRows;
    std::size_t rows = 0;
    for (const int count : pages) {
        firstRows.push_back(rows);
        rows += static_cast<std::size_t>(count);
    }
    const int pageCount = prefacePages + static_cast<int>(pages.size());

    // Where the values of a list of labels and values stand, measured once with the page's fonts.
    std::optional<int> valueX;

    PrintJob(device, pageCount, [&](Canvas& canvas, int index) {
        PrintPageHeader(canvas, style, pageWidth, lineHeight);
        canvas.SetFontPoints(kFace, style.bodyFontSize);
        if (section.valuesAfterLabels && !valueX) {
            int widest = 0;
            int widestValue = 0;
            int column = 0;
            for (const std::vector<ReportText>& row : section.rows) {
                if (row.size() < 2)
                    continue;
                widest = std::max(widest, canvas.TextWidth(row[0].text));
                widestValue = std::max(widestValue, canvas.TextWidth(row[1].text));
                column = std::max(column, row[1].column * kColumnUnit);
            }
            const int gap = 4 * kColumnUnit;
            valueX = std::min(std::max(column, style.left * kColumnUnit + widest + gap),
                              std::max(column, pageWidth - widestValue));
        }
        const auto draw = [&](const ReportText& text, int line) {
            if (text.column < 0) {
                DrawText(canvas, pageWidth, line * lineHeight, text);
                return;
            }
            // A name longer than any the fields let one type ends at the page's edge.
            ReportText fitted = text;
            fitted.text = Elided(canvas, text.text, pageWidth - text.column * kColumnUnit);
            DrawText(canvas, pageWidth, line * lineHeight, fitted);
        };
        // A row of the list: with its values in their column, a label never reaching them.
        const auto drawRow = [&](const std::vector<ReportText>& texts, int line) {
            for (std::size_t i = 0; i < texts.size(); ++i) {
                if (!valueX) {
                    draw(texts[i], line);
                } else if (i == 0) {
                    ReportText label = texts[i];
                    label.text = Elided(canvas, label.text,
                                        *valueX - 2 * kColumnUnit - label.column * kColumnUnit);
                    draw(label, line);
                } else {
                    canvas.TextOut(*valueX, line * lineHeight, texts[i].text);
                }
            }
        };
        const bool prefacePage = index < prefacePages;
        const auto page = static_cast<std::size_t>(prefacePage ? 0 : index - prefacePages);
        const bool first = prefacePage || page == 0;
        // On the section's first page what stands from the preface's line on moves down.
        const int shift = !prefacePage && page == 0 ? plan.shift : 0;
        const auto shifted = [&](int line) {
            return section.prefaceLine > 0 && line >= section.prefaceLine ? line + shift : line;
        };
        if (first) {
            // A page of the preface alone carries the section's heading only.
            for (const ReportText& text : section.head) {
                if (!prefacePage || text.line < section.prefaceLine)
                    draw(text, shifted(text.line));
            }
        }
        // The preface lines of this page.
        int prefaceFrom = 0;
        int prefaceCount = 0;
        if (prefacePage) {
            for (int i = 0; i < index; ++i)
                prefaceFrom += plan.prefacePages[static_cast<std::size_t>(i)];
            prefaceCount = plan.prefacePages[static_cast<std::size_t>(index)];
        } else if (page == 0) {
            prefaceFrom = static_cast<int>(prefaceLines.size()) - plan.onFirstPage;
            prefaceCount = plan.onFirstPage;
        }
        for (int i = 0; i < prefaceCount; ++i)
            draw({0, style.left, prefaceLines[prefaceFrom + i]}, section.prefaceLine + i);

        if (pageCount > 1) {
            const QString number = QCoreApplication::translate("ReportLayout", "Página %1 de %2")
                                       .arg(index + 1)
                                       .arg(pageCount);
            // The number keeps off the paper's edge as the trace does; the method ends a little
            // before the number begins.
            const int numberEnd = pageWidth - SideClearance(device.RightMargin());
            ReportText method = section.pageMethod;
            const int room =
                numberEnd - canvas.TextWidth(number) - (method.column + 5) * kColumnUnit;
            method.text = Elided(canvas, method.text, room);
            DrawText(canvas, pageWidth, kPageMarksLine * lineHeight, method);
            DrawText(canvas, numberEnd, kPageMarksLine * lineHeight,
                     {kPageMarksLine, kRightAligned, number});
            if (!first)
                drawRow(section.listHeading,
                        section.listHeading.empty() ? 0 : section.listHeading.front().line);
        }
        int line = section.prefaceLine + prefaceCount;
        if (!prefacePage) {
            std::size_t row = firstRows[page];
            line = section.listLine + shift;
            for (int i = 0; i < pages[page]; ++i, ++row, ++line)
                drawRow(section.rows[row], line);
        }
        // "After the list" counts from the line that follows the list's last row.
        const auto placed = [line, &shifted](Anchor anchor, const ReportText& text) {
            return anchor == Anchor::Fixed ? shifted(text.line) : line + text.line;
        };
        if (!prefacePage && page + 1 == pages.size()) {
            for (const ReportText& text : section.tail)
                draw(text, placed(section.tailAnchor, text));
        }
        const auto footerLine = [&](const ReportText& text) {
            return section.footerAnchor == Anchor::Fixed ? text.line : line + text.line;
        };
        for (const ReportText& text : section.footer)
            draw(text, footerLine(text));
        for (const ReportText& rule : section.footerRules)
            DrawRule(canvas, pageWidth, footerLine(rule) * lineHeight);
    });
}

ReportSection GeneralInfoSection(const ReportStyle& style, const MethodRecord& record) {
    ReportSection section;
    section.head.push_back(style.generalHeading);
    const QString ident[] = {
        QCoreApplication::translate("ReportLayout", "Nombre del método: ") + record.methodName(),
        QCoreApplication::translate("ReportLayout", "Nombre del Analista: ") + record.analyst(),
        QCoreApplication::translate("ReportLayout", "Fecha: ") + record.date(),
        QCoreApplication::translate("ReportLayout", "Número de Lotes:"), record.lotCountText()};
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
    section.valuesAfterLabels = true;
    section.preface = SelectionLines(record);
    section.prefaceLine = style.generalIdentLine;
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
    const std::vector<QString> unused = UnusedRanges(record);
    for (int k = 1; k <= count - 1; ++k) {
        QString line = style.rangeLine.arg(k).arg(FormatGeneral(ranges[k], kPrecision));
        if (named)
            line += QStringLiteral("   ") + RangeLots(annotations, k);
        section.rows.push_back({{0, style.left, line + UnusedRangeNote(unused, k)}});
    }
    // Long identities and notes go on under their range rather than off the page.
    section.wrapRows = true;
    section.listHeading.push_back(style.rangesHeading);
    section.preface = SelectionLines(record);
    section.prefaceLine = style.firstRangeLine;
    section.pageMethod = PageMethod(style, record);
    section.tailAnchor = style.rangesIdentAnchor;
    section.tail = IdentBlock(style, record, style.rangesIdentLines);
    SetFooter(section, style, style.rangesFooterAnchor, style.rangesLabelLine);
    return section;
}

namespace {

// With stages, the figures of each stage under its heading, as a list that continues over the
// pages it needs; the method's block ends it.
ReportSection StagedLimitsSection(const ReportStyle& style, const MethodRecord& record) {
    ReportSection section;
    const ReportStyle::LimitLine& title = style.limitLines.front();
    section.head.push_back({title.line, style.left, title.text});
    section.listHeading = section.head;
    section.listLine = style.limitLines[1].line;
    const LotAnnotations annotations = record.annotations();
    const std::vector<StageLimits> stages = CalcStageLimits(record);
    for (std::size_t i = 0; i < stages.size(); ++i) {
        if (i > 0)
            section.rows.push_back({{0, style.left, QString()}});
        section.rows.push_back({{0, style.left, StageHeading(annotations, i, stages[i])}});
        if (!stages[i].HasLimits()) {
            section.rows.push_back({{0, style.left, stages[i].fault}});
            continue;
        }
        for (std::size_t k = 1; k < style.limitLines.size(); ++k) {
            const ReportStyle::LimitLine& line = style.limitLines[k];
            // The layout's empty lines between the groups of figures, as it prints them.
            for (int gap = style.limitLines[k - 1].line + 1; k > 1 && gap < line.line; ++gap)
                section.rows.push_back({{0, style.left, QString()}});
            QString text = line.text;
            if (line.field != nullptr)
                text += FormatGeneral(stages[i].limits.*line.field, kPrecision);
            section.rows.push_back({{0, style.left, text}});
        }
    }
    section.wrapRows = true;
    section.preface = SelectionLines(record);
    section.prefaceLine = section.listLine;
    section.pageMethod = PageMethod(style, record);
    section.tail = IdentBlock(style, record, style.limitsIdentLines);
    if (style.limitsFooterAnchor == Anchor::AfterList) {
        // What follows the figures keeps its distance from the last of them.
        const int after = style.limitLines.back().line + 1;
        section.tailAnchor = Anchor::AfterList;
        for (ReportText& text : section.tail)
            text.line -= after;
        SetFooter(section, style, Anchor::AfterList, style.limitsLabelLine - after);
    } else {
        SetFooter(section, style, Anchor::Fixed, style.limitsLabelLine);
    }
    return section;
}

} // namespace

ReportSection ControlLimitsSection(const ReportStyle& style, const MethodRecord& record,
                                   const TControlLimits& limits) {
    if (style.limitLines.size() > 1 && StagesInForce(record))
        return StagedLimitsSection(style, record);
    ReportSection section;
    for (const ReportStyle::LimitLine& line : style.limitLines) {
        QString text = line.text;
        if (line.field != nullptr)
            text += FormatGeneral(limits.*line.field, kPrecision);
        section.head.push_back({line.line, style.left, text});
    }
    // Which lots the limits come from, before the figures.
    section.preface = SelectionLines(record);
    section.prefaceLine = style.limitLines.size() > 1 ? style.limitLines[1].line : 0;
    for (const ReportText& text : IdentBlock(style, record, style.limitsIdentLines))
        section.head.push_back(text);
    section.listLine = style.limitsLabelLine;
    // A footer after the (empty) list stands at its line, and moves down with what the preface
    // moves down.
    if (style.limitsFooterAnchor == Anchor::AfterList)
        SetFooter(section, style, Anchor::AfterList, 0);
    else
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
