#pragma once

// What both layouts of the printed report share: the texts of each section and their placing.

#include "platform/TextFit.h"
#include "stats/Ucalculo.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class Canvas;
class MethodRecord;
class PrintDevice;

// Where a text stands across the page: at a column, centred, or ending at the right edge.
inline constexpr int kCentred = -1;
inline constexpr int kRightAligned = -2;

// A text at a line and column of the page; with an anchor after the list, the line counts from
// the line that follows the list's last line.
struct ReportText {
    int line = 0;
    int column = 0;
    QString text;
};

enum class Anchor { Fixed, AfterList };

// What tells the laser and the DeskJet layouts apart.
struct ReportStyle {
    QString clientLine;
    QString pageTitle;
    int bodyFontSize = 10;
    int left = 45; // the column where the text starts

    // "Información y Datos Generales"
    ReportText generalHeading;
    int generalIdentLine = 16;
    int lotListLine = 23;
    int valueColumnStep = 50;

    // "Amplitud Móvil"
    ReportText rangesHeading;
    int firstRangeLine = 16;
    QString rangeLine; // %1 the range's number, %2 its value
    Anchor rangesIdentAnchor = Anchor::Fixed;
    std::vector<int> rangesIdentLines; // method, analyst, date, and the number of lots if a 4th
    bool rangesCountLine = true;

    // "Evaluación Histórica": texts with the field whose value follows them, if any
    struct LimitLine {
        int line;
        QString text;
        double TControlLimits::*field;
    };
    std::vector<LimitLine> limitLines;
    std::vector<int> limitsIdentLines;

    // The footer: signature lines, the program label and a rule.
    bool signatures = true;
    Anchor generalFooterAnchor = Anchor::Fixed;
    int generalLabelLine = 58;
    Anchor rangesFooterAnchor = Anchor::Fixed;
    int rangesLabelLine = 58;
    int limitsLabelLine = 58;
    // With a footer after the list, the footer of "Evaluación Histórica" moves down with what its
    // preface moves down.
    Anchor limitsFooterAnchor = Anchor::Fixed;
};

// One section of the report, printed as one job: the page header on every page, the head on the
// first, the list continued over as many pages as it needs, the blocks that follow the list after
// its end, and the footer on every page.
class ReportSection {
public:
    std::vector<ReportText> head;
    int listLine = 0;                          // the line of the list's first row
    std::vector<std::vector<ReportText>> rows; // each row's texts; their lines are ignored
    Anchor tailAnchor = Anchor::Fixed;
    std::vector<ReportText> tail;
    Anchor footerAnchor = Anchor::Fixed;
    std::vector<ReportText> footer;
    std::vector<ReportText> footerRules; // rules across the page, by their line
    // A section of more than one page says so on every page, on the free line under the page
    // header: the method at the left and "Página k de N" at the right. Each page after the first
    // repeats the list's heading, at its own line.
    ReportText pageMethod;
    std::vector<ReportText> listHeading;
    // What the section says before everything else (which lots the limits come from), from
    // prefaceLine on, each line whole, wrapped to the page's width and followed by an empty line.
    // What the first page holds from that line on moves down by as many lines (its footer stays
    // where it is); lines that do not fit go on pages of their own before it, each under the
    // section's heading.
    QStringList preface;
    int prefaceLine = 0;
    // The second text of each row (and of the list's heading) stands in one column, past the
    // widest first text.
    bool valuesAfterLabels = false;
    // A row of one text wider than the page goes on in the rows under it, indented, all on the
    // row's page; continued[i] marks a row that goes on row i - 1 (none: no row does).
    bool wrapRows = false;
    std::vector<bool> continued;

    // The rows that go on each page, so that nothing overprints anything nor leaves the page; on
    // the first page the list and what follows it stand firstShift lines lower.
    std::vector<int> Paginate(int lastLine, int firstShift = 0) const;
};

// Lays out a section and prints it as one job on the device, with the copies the device leaves to
// the program. Everything that can fail is done before the job begins; a job that fails after it
// began is aborted.
void PrintReportSection(PrintDevice& device, const ReportStyle& style,
                        const ReportSection& section);

// The three sections of a style, read from the record at this moment.
ReportSection GeneralInfoSection(const ReportStyle& style, const MethodRecord& record);
ReportSection MovingRangesSection(const ReportStyle& style, const MethodRecord& record,
                                  const MovingRanges& ranges);
ReportSection ControlLimitsSection(const ReportStyle& style, const MethodRecord& record,
                                   const TControlLimits& limits);

// The three section routines for a layout: each section read from the record at this moment
// and printed as one job.
void PrintGeneralInfo(PrintDevice& device, const ReportStyle& style, const MethodRecord& record);
void PrintMovingRangeValues(PrintDevice& device, const ReportStyle& style,
                            const MethodRecord& record, const MovingRanges& ranges);
void PrintControlLimits(PrintDevice& device, const ReportStyle& style, const MethodRecord& record,
                        const TControlLimits& limits);

// Line pitch and column unit at a resolution: the 12-point header font's height in dots, and
// its size in points taken as dots.
int LineHeight(int resolution);
inline constexpr int kColumnUnit = 12;
// The line under the page header's rule, free on every page of every layout.
inline constexpr int kPageMarksLine = 9;
// How far, in columns, the lines a row wraps into stand right of the row.
inline constexpr int kWrapIndent = 4;
