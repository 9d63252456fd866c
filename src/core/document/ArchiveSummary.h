#pragma once

// The summary of an archive of methods: every method file under a folder, one row each with the
// figures the batch gives for that file, computed on several threads and handed on in path
// order, and the rows as CSV.

#include "platform/SignerRegister.h"
#include "stats/Signals.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

// What the summary says of one method file. Texts as they are shown, numbers with the session's
// decimal separator; a file that cannot be read has only its path and its error.
struct SummaryRow {
    QString file; // the path under the folder, folders split by "/"
    QString methodName;
    QString analyst;
    QString date;
    QString lots;
    QString limitLots; // the lots the limits come from, "todos" for every lot
    QString mean;
    QString stdDev;
    QString coefVar;
    QString lowerLimit;
    QString upperLimit;
    QString signalLots; // the lots with signals under the rules, as runs: "3-5, 9"
    QString signalLotCount;
    QString cpk; // empty without a specification
    QString ppk;
    QString history; // the verdict of the history's check
    QString lastSaved;
    QString lastSavedBy;
    QString error; // why the file could not be read, naming it

    // What needs attention.
    bool hasSignals = false;
    bool notCapable = false;
    bool historyAltered = false;
    bool extrasUnreadable = false;
    bool Unreadable() const { return !error.isEmpty(); }
    bool NeedsAttention() const {
        return Unreadable() || hasSignals || notCapable || historyAltered || extrasUnreadable;
    }
    bool operator==(const SummaryRow&) const = default;
};

// The rules whose signals the rows count.
struct SummaryOptions {
    std::vector<SignalRule> rules;
    SignerRegister signers = {}; // the laboratory's register, whose signatures the rows name
};

// A capable method's Cpk is this or more.
inline constexpr double kCapableCpk = 1.33;

// The method files under the folder, as paths under it ("a/b.w10"), sorted: every file whose name
// ends in ".w10" (any case), in every folder below it; a link to a folder is not followed, a link
// to a file is listed. A folder below that cannot be read is listed as its path with a "/" at the
// end, so that its row says so. Nothing is opened but folders. FileError when the folder itself
// cannot be read.
QStringList ArchiveMethodFiles(const QString& folder);

// The row of one listed path under the folder, exactly as the batch computes that file: the
// method read whole (a file that is not a regular one is never opened), its limits from the lots
// it chooses, its signals under the rules, its capability when it has a specification, the
// verdict of its history.
SummaryRow SummarizeMethodFile(const QString& folder, const QString& file,
                               const SummaryOptions& options);

// The rows of the listed files, each handed to `row` in the order of the list, as soon as it and
// every row before it are done. They are computed on `threads` threads (at least one), with only
// a few files ahead of the one handed on, so that what is held stays small whatever the number of
// files. `cancelled`, asked between files, stops the work: no row after it is handed on. Returns
// whether every row was handed on.
bool SummarizeFiles(const QString& folder, const QStringList& files, const SummaryOptions& options,
                    int threads, const std::function<void(const SummaryRow&)>& row,
                    const std::function<bool()>& cancelled = {});

// How the printed table gives a column its width: a figure is never cut, so its column is as wide
// as its widest cell; a text wraps in what the figures leave.
enum class ColumnWidth { Whole, Wrapped };
// How the window sorts a column.
enum class ColumnSort { Text, Number, Date };

// One column of the summary, as its CSV, its window and its printed table show it.
struct SummaryColumn {
    QString title;   // the CSV's and the window's
    QString heading; // the printed table's, where the page has less room; empty: not printed
    QString SummaryRow::*field;
    ColumnWidth width;
    ColumnSort sort;
};

// The columns in their order, the rules named in the signals' title.
std::vector<SummaryColumn> SummaryColumns(const SummaryOptions& options);
// The columns' titles.
QStringList SummaryColumnTitles(const SummaryOptions& options);
// A row's fields in the order of the columns.
QStringList SummaryFields(const SummaryRow& row);

// What the window sorts a cell of such a column by: a figure by its value, a date by the day and
// time it names (its text after every date when it names none), any other text as it reads.
QVariant SummarySortKey(const QString& text, ColumnSort sort);

// The widths of columns that share a width (room): a Whole column takes its natural width, the
// Wrapped ones theirs where the room allows, else equal shares of what is left, the narrowest
// first, never less than their minimum where the minimums fit. Where even the whole columns do
// not fit, every column shares the room so.
struct ColumnNeed {
    int natural = 0;
    int minimum = 0;
    ColumnWidth width = ColumnWidth::Wrapped;
};
std::vector<int> FitColumnWidths(const std::vector<ColumnNeed>& needs, int room);
// The CSV's first bytes (the byte-order mark and the titles) and each row's, as the program's CSV
// export writes them.
// incomplete: the first line of a summary whose reading stopped before the end; empty for none.
QByteArray SummaryCsvHead(const SummaryOptions& options, const QString& incomplete = QString());
QByteArray SummaryCsvRow(const SummaryRow& row);

// What needs attention in a row, one text each: "señales en los lotes 3-5 (3 lotes)", "no capaz
// (Cpk = 0,81)", the history's verdict, the unreadable extra data, the file's error.
QStringList AttentionTexts(const SummaryRow& row);
