/*
 * Turns a folder tree of .w10 method files into table rows, and gives those rows their columns,
 * sort keys, widths, CSV bytes and attention texts. The paths are listed first; pool threads then
 * compute one row per path, and the calling thread hands the rows on in list order. A row passes
 * through reading, a capture check, figures with signals, and last the history; a failure before
 * the history step ends as text in the row's error. The column table alone ties titles to row
 * fields, so the CSV titles and fields keep the same order.
 */
#include "ArchiveSummary.h"

#include "MethodDocument.h"
#include "Notices.h"
#include "capture/Conversions.h"
#include "capture/NumberRuns.h"
#include "capture/ValidateCapture.h"
#include "datafile/CsvExport.h"
#include "datafile/MethodHistory.h"
#include "platform/Errors.h"
#include "platform/FileBytes.h"
#include "platform/Native.h"
#include "platform/OutputFiles.h"
#include "platform/RecordWordTexts.h"
#include "platform/TextExcerpt.h"
#include "stats/CapabilityData.h"
#include "stats/CapabilityLines.h"
#include "stats/LotSelection.h"
#include "stats/RecordLimits.h"
#include "stats/RuleList.h"
#include "stats/Stages.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QThreadPool>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <optional>

namespace {

// The figures as the batch's CSV and the result windows write them.
constexpr int kFigureDigits = 6;

// The length test leaves out a file called just ".w10": "a.w10" has five characters and passes.
bool IsMethodName(const QString& name) {
    return name.size() > 4 && name.endsWith(QLatin1String(".w10"), Qt::CaseInsensitive);
}

// Takes an errno value; a value without words of its own is shown as its number.
QString FolderFault(const QString& path, int error) {
    QString reason;
    switch (error) {
    case ENOENT:
        reason = QCoreApplication::translate("ArchiveSummary", "no existe");
        break;
    case ENOTDIR:
        reason = QCoreApplication::translate("ArchiveSummary", "no es una carpeta");
        break;
    case EACCES:
    case EPERM:
        reason = QCoreApplication::translate("ArchiveSummary", "no hay permiso de acceso");
        break;
    case EMFILE:
    case ENFILE:
        reason = QCoreApplication::translate("ArchiveSummary", "hay demasiados archivos abiertos");
        break;
    default:
        reason = QCoreApplication::translate("ArchiveSummary", "error de entrada y salida %1")
                     .arg(error);
    }
    // Both texts go in through one arg call, so a "%2" inside a folder's name is not taken for the
    // place of the reason.
    return QCoreApplication::translate("ArchiveSummary", "No se puede leer la carpeta «%1»: %2")
        .arg(MessageExcerpt(QDir::toNativeSeparators(path)), reason);
}

// The folder's entries: method files into files, folders (never a link to one) into the list
// walked after it.
void ListFolder(const QString& root, const QString& relative, QStringList& files) {
    const QString path = relative.isEmpty() ? root : root + QLatin1Char('/') + relative;
    std::vector<native::FolderEntry> entries;
    // ReadFolder gives 0 on success. Only the root's failure throws; a folder below becomes an
    // entry of the list, so one locked folder does not end the walk.
    if (const int error = native::ReadFolder(path, entries)) {
        if (relative.isEmpty())
            throw FileError(FolderFault(root, error), error);
        // The "/" at the end is the mark SummarizeMethodFile looks for; a listed method file does
        // not end in it, as its name ends in ".w10".
        files.append(relative + QLatin1Char('/'));
        return;
    }
    const QString prefix = relative.isEmpty() ? QString() : relative + QLatin1Char('/');
    QStringList folders;
    // The folder test comes first, so a folder named "old.w10" is walked, not listed as a method.
    for (const native::FolderEntry& entry : entries) {
        const QString child = prefix + entry.name;
        if (entry.folder)
            folders.append(child);
        else if (IsMethodName(entry.name) && !entry.linkToFolder)
            files.append(child);
    }
    for (const QString& folder : folders)
        ListFolder(root, folder, files);
}

// The lots the limits come from, in the words of the line every output says first, without
// what every row would repeat.
QString LimitLots(const MethodRecord& record) {
    // Unreadable annotations are reported before any selection is worked out from them.
    const LotAnnotations all = record.annotations();
    if (all.unreadable)
        return UnreadableExtrasLine();
    // With stages the figures of the row are the current stage's, and the column says so.
    if (StagesInForce(record)) {
        // The current stage is the last one, so a single number fills both places of "%1 de %1":
        // with three stages the text reads "3 de 3".
        const int count = CheckedLotCount(record);
        const std::size_t stages = StageBounds(all, count).size();
        const LotSelection current = CurrentStageSelection(record);
        return QCoreApplication::translate("ArchiveSummary", "etapa actual (%1 de %1): %2")
            .arg(stages)
            .arg(SelectsAllLots(current, count) ? QString() : SelectedLots(current, count));
    }
    const QString every = QCoreApplication::translate("ArchiveSummary", "todos");
    if (all.SelectsAllLots())
        return every;
    const int count = CheckedLotCount(record);
    const LotSelection selection = RecordSelection(record);
    return SelectsAllLots(selection, count) ? every : SelectedLots(selection, count);
}

// Kept apart because ExcludedLotWord cuts its word out of this same translated text; the two must
// not drift apart.
QString ExcludedLotText() {
    return QCoreApplication::translate("ArchiveSummary", "lote %1 (excluido)");
}

// What stands before the lot's number in that text: "lote " as a run of signals names it, left
// out where the attention's text names the lots.
QString ExcludedLotWord() {
    const QString text = ExcludedLotText();
    // Without a "%1" in the translation indexOf gives -1, which becomes 0, and the word is empty.
    return text.left(std::max<qsizetype>(0, text.indexOf(QLatin1String("%1"))));
}

// The lots with signals as runs; an excluded lot, which the charts judge against the limits like
// any other, named apart so that a reader sees why its row is marked.
QString SignalLotsText(const std::vector<int>& lots, const LotAnnotations& annotations) {
    // Gathers ordinary lots into a run and closes it whenever an excluded lot comes, which keeps
    // the lots in their order. Lots 3, 4, 5, 7 and 9 with 7 excluded give "3-5, lote 7 (excluido),
    // 9".
    const RunSeparators separators{QStringLiteral("-"), QStringLiteral(", "), QStringLiteral(", ")};
    QStringList items;
    std::vector<int> run;
    for (const int lot : lots) {
        if (!annotations.exclusions.contains(lot)) {
            run.push_back(lot);
            continue;
        }
        if (!run.empty())
            items.append(JoinRuns(run, separators));
        // Cleared even after being joined, or the lots before the excluded one would be written
        // again with the next run.
        run.clear();
        items.append(ExcludedLotText().arg(lot));
    }
    if (!run.empty())
        items.append(JoinRuns(run, separators));
    return items.join(separators.item);
}

QString Named(const QString& path, const QString& message) {
    return QStringLiteral("«%1»: %2").arg(MessageExcerpt(path), message);
}

// One has a text of its own; zero takes the plural, "0 lotes".
QString LotCount(std::size_t count) {
    return count == 1 ? QCoreApplication::translate("ArchiveSummary", "1 lote")
                      : QCoreApplication::translate("ArchiveSummary", "%1 lotes").arg(count);
}

// The figures of a method that was read, as the batch computes them.
void FillFigures(SummaryRow& row, const MethodDocument& document, const SummaryOptions& options) {
    // These limits give the figures of the row and, for a method without stages, also the limits
    // its signals are judged by.
    MovingRanges ranges;
    TControlLimits limits;
    CalcRecordLimits(document, limits, ranges);
    row.limitLots = LimitLots(document);
    // Left empty when no stages are in force; that emptiness chooses both the figures' branch and
    // the way signals are found below.
    const std::vector<StageLimits> stages =
        StagesInForce(document) ? CalcStageLimits(document) : std::vector<StageLimits>{};
    // The last element is the current stage, the one the row's figures stand for.
    if (!stages.empty() && !stages.back().HasLimits()) {
        // The current stage leaves no figures; the other stages' signals still count.
        row.limitLots = QCoreApplication::translate("ArchiveSummary", "%1, que no deja límites")
                            .arg(row.limitLots);
        row.mean = row.stdDev = row.coefVar = row.lowerLimit = row.upperLimit =
            QCoreApplication::translate("ArchiveSummary", "no se calcula");
    } else {
        row.mean = FormatGeneral(limits.Mean, kFigureDigits);
        row.stdDev = FormatGeneral(limits.StdDev, kFigureDigits);
        row.coefVar = FormatGeneral(limits.CoefVar, kFigureDigits);
        row.lowerLimit = FormatGeneral(limits.LowerLimit, kFigureDigits);
        row.upperLimit = FormatGeneral(limits.UpperLimit, kFigureDigits);
    }
    // Without rules the signal cells stay empty, which differs from the "0" of a method that was
    // judged and has no signals.
    if (!options.rules.empty()) {
        std::vector<int> lots;
        // Each lot judged against its own stage's limits, as the charts judge it.
        const std::vector<Signal> found = !stages.empty()
                                              ? FindStageSignals(document, stages, options.rules)
                                              : FindSignals(document, limits, options.rules);
        // A lot that breaks several rules must count once. Only neighbours are compared, so this
        // relies on a lot's signals coming together: signals on lots 4, 4 and 7 leave 4 and 7.
        for (const Signal& signal : found) {
            if (lots.empty() || lots.back() != signal.lot)
                lots.push_back(signal.lot);
        }
        row.signalLots =
            SignalLotsText(lots, document.annotations().Within(CheckedLotCount(document)));
        row.signalLotCount = QString::number(lots.size());
        row.hasSignals = !lots.empty();
    }
    const MethodExtras& extras = document.Extras();
    // One bound is enough for a specification. With neither, both capability cells stay empty and
    // the row is not marked.
    if (extras.spec.lower || extras.spec.upper) {
        // The lots and the checks of the capability page of the batch.
        const CapabilityData data =
            MethodCapabilityData(document, extras.spec, extras.capabilityLots, QString());
        if (data.fault.isEmpty()) {
            row.cpk = FigureText(data.figures.cpk);
            row.ppk = FigureText(data.figures.ppk);
            // A Cpk that could not be computed does not mark the method, and the limit itself
            // counts as capable: 1.32 is marked, 1.33 is not.
            row.notCapable = data.figures.cpk && *data.figures.cpk < kCapableCpk;
        } else {
            row.cpk = row.ppk = QCoreApplication::translate("ArchiveSummary", "no se calcula");
        }
    }
}

void FillHistory(SummaryRow& row, const MethodDocument& document, const SummaryOptions& options) {
    const MethodExtras& extras = document.Extras();
    // The check works on the bytes of the file as read, not on the parsed entries; those serve
    // below for the words about each signature.
    const HistoryVerdict verdict = VerifyHistory(document.FileBytes(), options.signers);
    row.history = verdict.text;
    // The signatures that hold, by their meaning, the register's name and the day; a key outside
    // the register by its fingerprint.
    for (const SignatureCheck& check : verdict.checks) {
        // Entry numbers start at 1, so entry 1 is history[0]. The range is tested before the index
        // is used, and a check that names no existing entry adds nothing.
        if (check.state == SignatureState::Invalid || check.entry < 1 ||
            check.entry > static_cast<int>(extras.history.size()))
            continue;
        const HistoryEntry& entry = extras.history[static_cast<std::size_t>(check.entry - 1)];
        // The first ten characters of an ISO 8601 time are its day: "2021-05-03T09:30:00" gives
        // "2021-05-03".
        row.history += QStringLiteral(" %1: %2, %3")
                           .arg(ShownText(ShownRecordWord(entry.meaning)),
                                check.name.isEmpty()
                                    ? QCoreApplication::translate("ArchiveSummary", "clave %1")
                                          .arg(check.fingerprint)
                                    : ShownText(check.name),
                                ShownText(entry.time.left(10)));
        if (check.state == SignatureState::Unknown)
            row.history +=
                QCoreApplication::translate("ArchiveSummary", " (fuera del registro de claves)");
        row.history += QLatin1Char('.');
    }
    // A method that simply has no history is not an altered one, although its verdict is not
    // intact. Extra data that cannot be read, or kept bytes that are not padding, take that excuse
    // away.
    const bool none = extras.history.empty() && !extras.unreadable &&
                      (extras.kept.isEmpty() || extras.keptIsPadding);
    row.historyAltered = !verdict.intact && !none;
    row.extrasUnreadable = extras.unreadable;
    if (!extras.history.empty()) {
        // The last entry is taken as the latest save, so the history has to stay in the order of
        // saving.
        const HistoryEntry& last = extras.history.back();
        row.lastSaved = last.time;
        row.lastSavedBy = last.fullName.isEmpty()
                              ? last.login
                              : QStringLiteral("%1 (%2)").arg(last.login, last.fullName);
    }
}

} // namespace

QStringList ArchiveMethodFiles(const QString& folder) {
    QStringList files;
    // Cleaned so that a "/" typed at the end of the folder does not appear twice in the paths
    // built from it.
    QString root = QDir::cleanPath(folder);
    ListFolder(root, QString(), files);
    // The system may list entries in any order; sorting makes the order of the rows repeatable.
    // The comparison is by character code, so "B.w10" comes before "a.w10".
    std::sort(files.begin(), files.end());
    return files;
}

// Failures of reading and of the figures come back as a row with its error filled, so a caller
// tells them by Unreadable() and not by catching.
SummaryRow SummarizeMethodFile(const QString& folder, const QString& file,
                               const SummaryOptions& options) {
    SummaryRow row;
    row.file = file;
    const QString path = QDir(folder).filePath(file);
    if (file.endsWith(QLatin1Char('/'))) {
        std::vector<native::FolderEntry> entries;
        const int error = native::ReadFolder(path, entries);
        // The folder is read again only to learn the reason. If it can be read by now there is no
        // error to name, and EIO stands in so that the row still counts as unreadable.
        row.error = FolderFault(QDir::cleanPath(path), error != 0 ? error : EIO);
        return row;
    }
    std::optional<MethodDocument> document;
    try {
        // A pipe is never opened: a reader would wait for, or take the data of, its writer.
        native::FileStatus info;
        // The status is asked before the file is opened, since opening a pipe could already block.
        if (const int error = native::StatusOf(path, info))
            throw FileError(QString(), error);
        if (!info.regular)
            throw FileError(NotRegularFileMessage(path));
        document = MethodDocument::FromFile(path);
    } catch (const std::exception& error) {
        row.error = FileFailure(FileRole::Method, path, error);
        return row;
    }
    row.methodName = document->methodName();
    row.analyst = document->analyst();
    row.date = document->date();
    row.lots = document->lotCountText();
    // Receives both a fault found by the check and the message of an exception, so that the two
    // are worded and returned the same way below.
    QString failure;
    try {
        if (const std::optional<CaptureFault> fault = CheckCapture(*document))
            failure = fault->message;
        else
            FillFigures(row, *document, options);
    } catch (const std::exception& error) {
        failure = MessageOf(error);
    }
    if (!failure.isEmpty()) {
        // When the place of the faulty lot is known it leads the message; otherwise the path does,
        // so the error names its file.
        const QString place = LotFaultPlace(*document, path);
        failure = place.isEmpty() ? Named(path, failure) : place + failure;
    }
    if (!failure.isEmpty()) {
        // A new row is built because FillFigures may have filled some cells before it threw. Only
        // what was read directly from the method is carried over.
        SummaryRow failed;
        failed.file = file;
        failed.methodName = row.methodName;
        failed.analyst = row.analyst;
        failed.date = row.date;
        failed.lots = row.lots;
        failed.error = failure;
        return failed;
    }
    FillHistory(row, *document, options);
    return row;
}

// Workers take indexes from a shared counter and leave their rows in a ring of slots; the calling
// thread empties the slots in order. The callbacks `row` and `cancelled` run on the calling thread
// alone, so they need no locking against each other.
bool SummarizeFiles(const QString& folder, const QStringList& files, const SummaryOptions& options,
                    int threads, const std::function<void(const SummaryRow&)>& row,
                    const std::function<bool()>& cancelled) {
    const qsizetype count = files.size();
    const int workers = std::max(1, threads);
    // Rows done ahead of the one handed on wait in these pending; a worker takes no file beyond.
    const qsizetype window = 4 * static_cast<qsizetype>(workers);
    // File i uses slot i % window. With two workers there are 8 slots: file 8 shares slot 0 with
    // file 0 and cannot be taken until row 0 is handed on, as 8 < 0 + 8 is false and 8 < 1 + 8 is
    // true.
    std::vector<std::optional<SummaryRow>> pending(static_cast<std::size_t>(window));
    // Guards next, handed, stop and the slots; each of them is read and changed only under it once
    // the workers run.
    std::mutex mutex;
    std::condition_variable done;
    std::condition_variable room;
    qsizetype next = 0;
    qsizetype handed = 0;
    bool stop = false;

    QThreadPool pool;
    pool.setMaxThreadCount(workers);
    for (int worker = 0; worker < workers; ++worker) {
        // The workers hold references to this function's locals and parameters, so no way out may
        // leave one running; finish() sees to that.
        pool.start([&] {
            for (;;) {
                qsizetype index = 0;
                {
                    std::unique_lock lock(mutex);
                    // The end of the list and a stop also satisfy the wait, or a worker with
                    // nothing left to do would sleep on.
                    room.wait(lock,
                              [&] { return stop || next >= count || next < handed + window; });
                    if (stop || next >= count)
                        return;
                    // Taken and advanced under the lock, so no two workers get the same file.
                    index = next++;
                }
                // Computed without the lock; holding it here would make the workers run one after
                // another.
                SummaryRow computed = SummarizeMethodFile(folder, files[index], options);
                {
                    const std::lock_guard lock(mutex);
                    pending[static_cast<std::size_t>(index % window)] = std::move(computed);
                }
                // Only the calling thread waits on this. A wake for a later row is harmless,
                // because its wait tests its own slot again.
                done.notify_one();
            }
        });
    }
    // The flag is set under the lock so that a worker about to wait cannot miss it. Files already
    // begun are completed, but no new one is taken, and the call returns only when the workers
    // have ended.
    const auto finish = [&] {
        {
            const std::lock_guard lock(mutex);
            stop = true;
        }
        room.notify_all();
        pool.waitForDone();
    };
    bool whole = true;
    try {
        for (qsizetype i = 0; i < count; ++i) {
            // Asked before waiting for the next row, so rows already computed but not yet handed
            // on are dropped after a cancel.
            if (cancelled && cancelled()) {
                whole = false;
                break;
            }
            SummaryRow current;
            {
                std::unique_lock lock(mutex);
                std::optional<SummaryRow>& slot = pending[static_cast<std::size_t>(i % window)];
                done.wait(lock, [&] { return slot.has_value(); });
                current = std::move(*slot);
                // Moving the row out leaves the optional engaged. Without the reset, the wait for
                // the row window places later would find this slot full and hand on an emptied
                // row.
                slot.reset();
                handed = i + 1;
            }
            room.notify_one();
            // Called outside the lock, so a slow receiver does not stop workers from storing rows;
            // the window still limits how far they get ahead.
            row(current);
        }
    } catch (...) {
        // An exception from a callback must not unwind past the workers, which still use the
        // locals here; they are ended first and it is then rethrown.
        finish();
        throw;
    }
    finish();
    return whole;
}

std::vector<SummaryColumn> SummaryColumns(const SummaryOptions& options) {
    using W = ColumnWidth;
    using S = ColumnSort;
    struct Row {
        const char* title;
        const char* heading;
        QString SummaryRow::*field;
        W width;
        S sort;
    };
    // The titles are only marked for translation here and translated at each call, so the static
    // table holds no text of a particular language.
    static constexpr Row kColumns[] = {
        {QT_TRANSLATE_NOOP("ArchiveSummary", "Archivo"),
         QT_TRANSLATE_NOOP("ArchiveSummary", "Archivo"), &SummaryRow::file, W::Wrapped, S::Text},
        {QT_TRANSLATE_NOOP("ArchiveSummary", "Método"),
         QT_TRANSLATE_NOOP("ArchiveSummary", "Método"), &SummaryRow::methodName, W::Wrapped,
         S::Text},
        {QT_TRANSLATE_NOOP("ArchiveSummary", "Analista"),
         QT_TRANSLATE_NOOP("ArchiveSummary", "Analista"), &SummaryRow::analyst, W::Wrapped,
         S::Text},
        {QT_TRANSLATE_NOOP("ArchiveSummary", "Fecha"), QT_TRANSLATE_NOOP("ArchiveSummary", "Fecha"),
         &SummaryRow::date, W::Wrapped, S::Date},
        {QT_TRANSLATE_NOOP("ArchiveSummary", "Lotes"), QT_TRANSLATE_NOOP("ArchiveSummary", "Lotes"),
         &SummaryRow::lots, W::Whole, S::Number},
        {QT_TRANSLATE_NOOP("ArchiveSummary", "Lotes de los límites"),
         QT_TRANSLATE_NOOP("ArchiveSummary", "Límites con"), &SummaryRow::limitLots, W::Wrapped,
         S::Text},
        {QT_TRANSLATE_NOOP("ArchiveSummary", "Media"), QT_TRANSLATE_NOOP("ArchiveSummary", "Media"),
         &SummaryRow::mean, W::Whole, S::Number},
        {QT_TRANSLATE_NOOP("ArchiveSummary", "S"), QT_TRANSLATE_NOOP("ArchiveSummary", "S"),
         &SummaryRow::stdDev, W::Whole, S::Number},
        {QT_TRANSLATE_NOOP("ArchiveSummary", "CV"), QT_TRANSLATE_NOOP("ArchiveSummary", "CV"),
         &SummaryRow::coefVar, W::Whole, S::Number},
        {QT_TRANSLATE_NOOP("ArchiveSummary", "LIC"), QT_TRANSLATE_NOOP("ArchiveSummary", "LIC"),
         &SummaryRow::lowerLimit, W::Whole, S::Number},
        {QT_TRANSLATE_NOOP("ArchiveSummary", "LSC"), QT_TRANSLATE_NOOP("ArchiveSummary", "LSC"),
         &SummaryRow::upperLimit, W::Whole, S::Number},
        // The title names the rules; see below.
        {QT_TRANSLATE_NOOP("ArchiveSummary", "Lotes con señales (%1)"),
         QT_TRANSLATE_NOOP("ArchiveSummary", "Lotes con señales"), &SummaryRow::signalLots,
         W::Wrapped, S::Text},
        {QT_TRANSLATE_NOOP("ArchiveSummary", "Número de lotes con señales"),
         QT_TRANSLATE_NOOP("ArchiveSummary", "N.º"), &SummaryRow::signalLotCount, W::Whole,
         S::Number},
        {QT_TRANSLATE_NOOP("ArchiveSummary", "Cpk"), QT_TRANSLATE_NOOP("ArchiveSummary", "Cpk"),
         &SummaryRow::cpk, W::Whole, S::Number},
        {QT_TRANSLATE_NOOP("ArchiveSummary", "Ppk"), QT_TRANSLATE_NOOP("ArchiveSummary", "Ppk"),
         &SummaryRow::ppk, W::Whole, S::Number},
        {QT_TRANSLATE_NOOP("ArchiveSummary", "Historial"),
         QT_TRANSLATE_NOOP("ArchiveSummary", "Historial"), &SummaryRow::history, W::Wrapped,
         S::Text},
        {QT_TRANSLATE_NOOP("ArchiveSummary", "Último guardado"),
         QT_TRANSLATE_NOOP("ArchiveSummary", "Último guardado"), &SummaryRow::lastSaved, W::Whole,
         S::Date},
        {QT_TRANSLATE_NOOP("ArchiveSummary", "Guardado por"),
         QT_TRANSLATE_NOOP("ArchiveSummary", "Guardado por"), &SummaryRow::lastSavedBy, W::Wrapped,
         S::Text},
        // The printed table gives a file's error a line of its own.
        {QT_TRANSLATE_NOOP("ArchiveSummary", "Error"), "", &SummaryRow::error, W::Wrapped, S::Text},
    };
    std::vector<SummaryColumn> columns;
    for (const Row& row : kColumns) {
        QString title = QCoreApplication::translate("ArchiveSummary", row.title);
        // Only this title has a place for the rules, and the field pointer identifies it, so
        // moving the column in the table does no harm.
        if (row.field == &SummaryRow::signalLots)
            title = title.arg(RulesSummary(options.rules));
        columns.push_back({title,
                           *row.heading == '\0'
                               ? QString()
                               : QCoreApplication::translate("ArchiveSummary", row.heading),
                           row.field, row.width, row.sort});
    }
    return columns;
}

QStringList SummaryColumnTitles(const SummaryOptions& options) {
    QStringList titles;
    for (const SummaryColumn& column : SummaryColumns(options))
        titles.append(column.title);
    return titles;
}

QStringList SummaryFields(const SummaryRow& row) {
    QStringList fields;
    // The rules change only a title, not which fields there are or their order, so default options
    // serve for any row.
    for (const SummaryColumn& column : SummaryColumns(SummaryOptions{}))
        fields.append(row.*column.field);
    return fields;
}

QVariant SummarySortKey(const QString& text, ColumnSort sort) {
    if (sort == ColumnSort::Number) {
        // Words such as "no se calcula" and empty cells keep their text as key; only what begins
        // like a number is converted.
        if (text.isEmpty() || !(text.front().isDigit() || text.front() == u'-'))
            return text;
        try {
            return static_cast<double>(StrToFloat(text));
        } catch (const std::exception&) {
            return text;
        }
    }
    if (sort == ColumnSort::Text)
        return text;
    // A method's date is typed as the laboratory writes it; a save's time is ISO 8601.
    const QString trimmed = text.trimmed();
    // ISO is tried first; the typed formats are tried only when it fails.
    QDateTime time = QDateTime::fromString(trimmed, Qt::ISODate);
    if (!time.isValid()) {
        static const QLocale spanish(QLocale::Spanish, QLocale::Spain);
        // The first format that fits wins, and the day goes before the month: "3/4/2020" is 3
        // April. A date without a day counts as the first of its month.
        static const char* const kFormats[] = {
            "d/M/yyyy",
            "d-M-yyyy",
            "d.M.yyyy",
            "yyyy-M-d",
            "yyyy/M/d",
            "d-MMM-yyyy",
            "d MMM yyyy",
            "d/MMM/yyyy",
            "MMM-yyyy",
            "MMM yyyy",
            "MMMM yyyy",
            "MMMM 'de' yyyy",
            "d 'de' MMMM 'de' yyyy",
            "M/yyyy",
            "yyyy",
        };
        // The day of the week is left out: typed by hand it may not be that day's.
        QString day = trimmed.toLower();
        // Takes off the name and the one character after it: "lunes, 3 de mayo de 2021" becomes "3
        // de mayo de 2021", which the formats can read.
        for (int weekday = 1; weekday <= 7; ++weekday) {
            const QString name = spanish.dayName(weekday).toLower();
            if (day.startsWith(name + QLatin1Char(' ')) || day.startsWith(name + QLatin1Char(',')))
                day = day.mid(name.size() + 1).trimmed();
        }
        for (const char* format : kFormats) {
            const QDate date = spanish.toDate(day, QString::fromLatin1(format));
            if (date.isValid()) {
                time = QDateTime(date, QTime(0, 0), Qt::UTC);
                break;
            }
        }
    }
    // The leading digit puts dated cells before undated ones, and the fixed-width form makes text
    // order the order of time: "3/5/2021" gives "02021-05-03T00:00:00", while "s/f" gives "1s/f".
    if (!time.isValid())
        return QStringLiteral("1") + text;
    return QStringLiteral("0") + time.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

std::vector<int> FitColumnWidths(const std::vector<ColumnNeed>& needs, int room) {
    std::vector<int> widths(needs.size(), 0);
    // A column whose content is narrower than its minimum asks for no more than that content.
    const auto floorOf = [](const ColumnNeed& need) {
        return std::min(need.minimum, need.natural);
    };
    int whole = 0;
    int floors = 0;
    for (const ColumnNeed& need : needs) {
        whole += need.width == ColumnWidth::Whole ? need.natural : 0;
        floors += need.width == ColumnWidth::Whole ? 0 : floorOf(need);
    }
    const bool wholeFit = whole <= room;
    // A heading broken inside a word is a lesser harm than a figure cut.
    const bool floorsFit = whole + floors <= room;
    // Each shared column has its floor; what is left above the floors goes, in equal shares, to
    // those that want more, the ones that want least first.
    std::vector<std::size_t> shared;
    int left = room;
    for (std::size_t i = 0; i < needs.size(); ++i) {
        // Here no width is set in advance: every column, figures included, starts from 0 and
        // shares the whole room.
        if (!wholeFit) {
            shared.push_back(i);
        } else if (needs[i].width == ColumnWidth::Whole) {
            widths[i] = needs[i].natural;
            left -= widths[i];
        } else {
            shared.push_back(i);
            widths[i] = floorsFit ? floorOf(needs[i]) : 0;
            left -= widths[i];
        }
    }
    // Those lacking least go first, so what they leave of their share passes to the others. The
    // stable sort keeps the column order among equals.
    std::stable_sort(shared.begin(), shared.end(), [&](std::size_t a, std::size_t b) {
        return needs[a].natural - widths[a] < needs[b].natural - widths[b];
    });
    for (std::size_t k = 0; k < shared.size(); ++k) {
        const std::size_t i = shared[k];
        // With room 100, a Whole column of 40 and Wrapped ones of 20 and 90 with minimum 10, 40 is
        // left above the floors. The first may take 20 but needs 10; the second then gets the
        // remaining 30. The widths are 40, 20 and 40. A negative room gives shares of 0.
        const int share = std::max(0, left) / static_cast<int>(shared.size() - k);
        const int more = std::min(needs[i].natural - widths[i], share);
        widths[i] += more;
        left -= more;
    }
    return widths;
}

QByteArray SummaryCsvHead(const SummaryOptions& options, const QString& incomplete) {
    QByteArray head(kCsvStart);
    // The notice goes after the start bytes and before the titles, so the titles are then the
    // second line.
    if (!incomplete.isEmpty())
        head += CsvRow({incomplete}, CsvSeparator());
    return head + CsvRow(SummaryColumnTitles(options), CsvSeparator());
}

QByteArray SummaryCsvRow(const SummaryRow& row) {
    return CsvRow(SummaryFields(row), CsvSeparator());
}

QStringList AttentionTexts(const SummaryRow& row) {
    // An unreadable row has no figures to comment on, so its error is the only text.
    if (row.Unreadable())
        return {row.error};
    QStringList texts;
    if (row.extrasUnreadable)
        texts.append(UnreadableExtrasLine());
    if (row.hasSignals) {
        // "lote 32 (excluido)" is one of the lots the text names.
        QString lots = row.signalLots;
        // "3-5, lote 32 (excluido)" becomes "3-5, 32 (excluido)", as the sentence already says
        // "lotes". The count is read back from its cell, here "4".
        if (const QString word = ExcludedLotWord(); !word.isEmpty())
            lots.remove(word);
        texts.append(
            QCoreApplication::translate("ArchiveSummary", "señales en los lotes %1 (%2)")
                .arg(lots, LotCount(static_cast<std::size_t>(row.signalLotCount.toInt()))));
    }
    if (row.notCapable) {
        texts.append(
            QCoreApplication::translate("ArchiveSummary", "no es capaz: Cpk = %1, menor que %2")
                .arg(row.cpk, FormatGeneral(kCapableCpk, 3)));
    }
    // This is the whole history cell, with the signatures that hold after the verdict.
    if (row.historyAltered)
        texts.append(row.history);
    return texts;
}
