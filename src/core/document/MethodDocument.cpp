/*
 * Turns the bytes of a method file into an editable document and back, and guards the write to the
 * disk. Reading splits the bytes where the data ends, checks both parts against their limits and
 * decodes them; saving encodes lines and extras again under the same limits. The bytes last read
 * or written stay with the document, so a difference is found by encoding anew and comparing. The
 * free functions work on bytes alone: one writes under the lock if the disk still holds what the
 * caller expects, the other judges whether a target may be replaced. After a write, Saved() takes
 * the result in as the new baseline.
 */
#include "MethodDocument.h"

#include "MethodLock.h"
#include "capture/Conversions.h"
#include "datafile/EndOfData.h"
#include "platform/Errors.h"
#include "platform/FileBytes.h"
#include "platform/RecordWordTexts.h"
#include "platform/TextExcerpt.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLockFile>
#include <QStringList>

namespace {

QString KiB(qsizetype bytes) {
    // Rounds up, so that 1 byte shows as 1 KiB and 1025 bytes as 2 KiB; only 0 bytes show as 0.
    return QString::number((bytes + 1023) / 1024);
}

// What takes the room of the extra data, for the message of a save that cannot be written.
QString ExtraRoom(const MethodExtras& extras) {
    // The copy without history gives the size of everything else, and the history's share is what
    // the full encoding has beyond it. The source goes too, since after a save it holds the whole
    // written tail. With 5000 bytes in all and 1000 without history, the message says 4 KiB and 1
    // KiB.
    MethodExtras notes = extras;
    notes.history.clear();
    notes.source.clear();
    const qsizetype annotations = EncodeExtras(notes).size();
    return QCoreApplication::translate(
               "MethodDocument",
               "el historial de %1 guardados ocupa unos %2 KiB; las identificaciones, "
               "exclusiones y demás datos, unos %3 KiB")
        .arg(extras.history.size())
        .arg(KiB(EncodeExtras(extras).size() - annotations))
        .arg(KiB(annotations));
}

} // namespace

MethodDocument MethodDocument::FromBytes(const QByteArray& bytes, const QString& path) {
    const SplitFileBytes parts = SplitAtEndOfData(bytes);
    // Both sizes are checked before anything is decoded, so an oversized file is refused by its
    // length alone. A part of exactly the limit still passes.
    if (parts.lines.size() > kMaxLineBytes)
        throw FileError(
            QCoreApplication::translate("MethodDocument",
                                        "Los datos del método miden %1 bytes: un método no pasa de "
                                        "1 MiB (%2 bytes) antes de sus datos adicionales.")
                .arg(parts.lines.size())
                .arg(kMaxLineBytes));
    if (parts.tail.size() > kMaxExtraBytes)
        throw FileError(
            QCoreApplication::translate("MethodDocument",
                                        "Los datos adicionales del método miden %1 bytes: no pasan "
                                        "de 8 MiB (%2 bytes).")
                .arg(parts.tail.size())
                .arg(kMaxExtraBytes));
    const W10Method method = DecodeW10(bytes);
    MethodDocument document;
    document.SetReadTexts(method.methodName, method.analyst, method.date, method.lotCountText,
                          method.values);
    const auto& c = method.captions;
    // The six captions lie flat in the file: title, x label and y label of the first chart, then
    // the same of the second. Lines() writes them in this order, and the two must change together.
    document.captions_ = {ChartCaptions{c[0], c[1], c[2]}, ChartCaptions{c[3], c[4], c[5]}};
    document.extras_ = DecodeExtras(method.tail);
    // RecordTexts keeps its own copy of the annotations that the extras hold. Whatever replaces
    // extras_ must renew this copy as well, or the calculations and the saved file would disagree.
    document.annotations_ = document.extras_.Annotations();
    document.path_ = path;
    // The bytes are kept as read, not as an encoding of the decoded method. A file that would come
    // out differently when encoded again therefore counts as differing from the start, even with
    // nothing edited.
    document.fileBytes_ = bytes;
    return document;
}

MethodDocument MethodDocument::FromFile(const QString& path) {
    return FromBytes(ReadFileBytes(path), path);
}

void MethodDocument::SetAnnotations(const LotAnnotations& annotations) {
    // The extras are what a save encodes, the base class's copy is what the record works with, so
    // both are set.
    extras_.SetAnnotations(annotations);
    RecordTexts::SetAnnotations(annotations);
}

void MethodDocument::SetExtras(const MethodExtras& extras) {
    // Equal extras return before Changed(), so setting the same values again is not announced as
    // an edit.
    if (extras == extras_)
        return;
    extras_ = extras;
    annotations_ = extras.Annotations();
    Changed();
}

void MethodDocument::SetSpec(const SpecLimits& spec, CapabilityLots lots) {
    // The edit is made on a copy because SetExtras() compares it with extras_. Changed in place,
    // the two would be equal and the edit would pass without notice.
    MethodExtras extras = extras_;
    extras.spec = spec;
    // The choice the user made replaces one this version could only keep.
    if (lots != extras.capabilityLots)
        extras.specUnknown.remove(QStringLiteral("lots"));
    extras.capabilityLots = lots;
    SetExtras(extras);
}

W10Method MethodDocument::Lines() const {
    W10Method method;
    method.methodName = methodName();
    method.analyst = analyst();
    method.lotCountText = lotCountText();
    method.date = date();
    const int count = StrToInt(lotCountText());
    // Each value as it was written or typed, never as the session reads it.
    const QStringList& values = ValueTexts();
    // The count text decides how many values are written, not the list. With a count of 5 and 3
    // values, lots 4 and 5 are written empty; with a count of 2, the third value is left out; a
    // count of 0 or less writes none.
    for (int lot = 1; lot <= count; ++lot)
        method.values.append(lot <= values.size() ? values.at(lot - 1) : QString());
    method.captions = {captions_[0].title, captions_[0].xLabel, captions_[0].yLabel,
                       captions_[1].title, captions_[1].xLabel, captions_[1].yLabel};
    return method;
}

QByteArray MethodDocument::LineBytes() const {
    const QByteArray lines = EncodeW10(Lines());
    if (lines.size() > kMaxLineBytes)
        throw FileError(
            QCoreApplication::translate("MethodDocument",
                                        "El método no se ha guardado: sus datos medirían %1 bytes "
                                        "y un archivo de método no guarda más de 1 MiB (%2 bytes) "
                                        "antes de sus datos adicionales.")
                .arg(lines.size())
                .arg(kMaxLineBytes));
    return lines;
}

QByteArray MethodDocument::SaveBytes() const {
    return SaveBytes(extras_);
}

QByteArray MethodDocument::SaveBytes(const MethodExtras& extras) const {
    // The extras are checked before the lines, so when both are too large the error speaks of the
    // extras. The size is taken from the extras passed in, which may carry a history entry the
    // document does not have yet.
    const QByteArray tail = EncodeExtras(extras);
    if (tail.size() > kMaxExtraBytes)
        throw FileError(
            QCoreApplication::translate("MethodDocument",
                                        "El método no se ha guardado: sus datos adicionales "
                                        "medirían %1 bytes y un archivo de método no guarda más de "
                                        "8 MiB (%2 bytes) de ellos (%3).")
                .arg(tail.size())
                .arg(kMaxExtraBytes)
                .arg(ExtraRoom(extras)));
    return LineBytes() + tail;
}

bool MethodDocument::DiffersFromFile() const {
    // A new method has no file to compare with, so the answer comes without encoding anything.
    if (path_.isEmpty())
        return true;
    try {
        return SaveBytes() != fileBytes_;
    } catch (const std::exception&) {
        // A document that cannot be encoded, for instance because its lot count is not a number,
        // cannot match the file, so the failure of a save is an answer here and not an error.
        return true;
    }
}

void MethodDocument::Saved(const QString& path, const QByteArray& bytes,
                           const MethodExtras& extras) {
    // Call this only after the write succeeded: from here on DiffersFromFile() compares with these
    // bytes, and the modified flag is cleared. The extras come from the caller because a save may
    // write a history entry that extras_ lacks until now.
    path_ = path;
    fileBytes_ = bytes;
    extras_ = extras;
    annotations_ = extras.Annotations();
    // What was written is what a later read gives back.
    extras_.source = SplitAtEndOfData(bytes).tail;
    SetModified(false);
}

namespace {

// What a file's newest history entry says of the save that wrote it; empty when it says nothing.
QString LastSaveOf(const QByteArray& bytes) {
    // The text only completes an error message that is being built, so a file whose extra data
    // cannot be decoded adds nothing instead of replacing that error with its own.
    try {
        const MethodExtras extras = DecodeExtras(SplitAtEndOfData(bytes).tail);
        if (extras.history.empty())
            return QString();
        const HistoryEntry& entry = extras.history.back();
        // A signature is named by its login alone. Another entry adds the full name when it has
        // one, as in "lreyes (Luisa Reyes)".
        const QString who = entry.IsSignature() || entry.fullName.isEmpty()
                                ? entry.login
                                : QStringLiteral("%1 (%2)").arg(entry.login, entry.fullName);
        return QCoreApplication::translate("MethodDocument", " (último guardado: %1, %2)")
            .arg(MessageExcerpt(ShownText(who)), MessageExcerpt(ShownText(entry.time)));
    } catch (const std::exception&) {
        return QString();
    }
}

} // namespace

void WriteMethodFile(const QString& path, const QByteArray& bytes,
                     const std::optional<QByteArray>& expected) {
    const QString name = MessageExcerpt(QFileInfo(path).fileName());
    // The limits are checked again on the bytes themselves, since a caller may bring bytes that
    // did not come from SaveBytes().
    const SplitFileBytes parts = SplitAtEndOfData(bytes);
    if (parts.lines.size() > kMaxLineBytes || parts.tail.size() > kMaxExtraBytes)
        throw FileError(
            QCoreApplication::translate("MethodDocument",
                                        "«%1» no se ha escrito: mediría %2 bytes y un archivo de "
                                        "método no guarda más de 1 MiB de líneas y 8 MiB de datos "
                                        "adicionales.")
                .arg(name)
                .arg(bytes.size()));
    // The lock of a window of this program that holds the method open is this write's own.
    QLockFile lock(MethodLockFile(path));
    // Age alone never makes a lock stale, so a window that has been open for hours keeps its own.
    // The attempt below waits up to five seconds for another holder. It is skipped when this
    // program holds the file, because a second QLockFile on the same lock file would fail against
    // the first.
    lock.setStaleLockTime(0);
    // A folder that takes no lock file takes no new method file either: the write below says so
    // in its own words.
    if (!MethodLockedHere(path) && !lock.tryLock(5000) &&
        lock.error() == QLockFile::LockFailedError)
        throw FileError(
            QCoreApplication::translate("MethodDocument",
                                        "«%1» lo tiene abierto %2: el método no se ha escrito.")
                .arg(name, MethodLockHolder(path)));
    // The disk is read after the lock is taken and the lock is held until the function returns, so
    // a program that respects it cannot write between this comparison and the write.
    std::optional<QByteArray> onDisk;
    // exists() follows links and is false for one whose target is gone, so the link itself is
    // asked for too and counts as something standing at the path.
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) {
        try {
            onDisk = ReadFileBytes(path);
        } catch (const FileError&) {
            onDisk = QByteArray("\0unreadable");
        }
    }
    // Two absent values match, which is the case of a new file. With bytes expected, the file may
    // have changed or vanished, hence the test of onDisk in the first message. With none expected,
    // a mismatch means that onDisk has a value, so the second message can use it directly.
    if (onDisk != expected)
        throw FileError(expected
                            ? QCoreApplication::translate(
                                  "MethodDocument",
                                  "«%1» cambió en el disco desde que se abrió o se leyó%2: el "
                                  "método no se ha escrito. Ábralo de nuevo para ver el "
                                  "cambio.")
                                  .arg(name, onDisk ? LastSaveOf(*onDisk) : QString())
                            : QCoreApplication::translate(
                                  "MethodDocument",
                                  "«%1» apareció en el disco mientras se guardaba%2: el método "
                                  "no se ha escrito.")
                                  .arg(name, LastSaveOf(*onDisk)));
    try {
        WriteFileBytes(path, bytes);
    } catch (const FileError& error) {
        // An error that names no folder passes on as it is. One that does gets the wording of a
        // method's save, and keeps its system error and folder for the caller.
        if (error.Folder().isEmpty())
            throw;
        throw FileError(
            QCoreApplication::translate("MethodDocument",
                                        "No se puede crear un archivo nuevo en la carpeta «%1», "
                                        "donde el método se escribe antes de reemplazar el "
                                        "archivo anterior: el método no se ha guardado y «%2» "
                                        "queda como estaba.")
                .arg(MessageExcerpt(error.Folder()), name),
            error.SystemError(), error.Folder());
    }
}

std::optional<QString> ReplaceRefusal(const QString& path, const QByteArray& target,
                                      const std::vector<HistoryEntry>& history) {
    MethodExtras theirs;
    try {
        theirs = DecodeExtras(SplitAtEndOfData(target).tail);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // A target with neither history entries nor kept data has no record to lose, so it may be
    // replaced.
    if (theirs.history.empty() && theirs.kept.isEmpty())
        return std::nullopt;
    // Histories with the same first entry belong to the same method, even when they grew apart
    // later: a method with 3 entries may replace its own copy with 5. An empty history on either
    // side matches nothing, so a method without history does not replace a file that has one.
    if (!history.empty() && !theirs.history.empty() && theirs.history.front() == history.front())
        return std::nullopt;
    QStringList signers;
    for (const HistoryEntry& entry : theirs.history) {
        if (entry.IsSignature())
            signers.append(QStringLiteral("%1 (%2)").arg(
                ShownText(entry.login), ShownText(ShownRecordWord(entry.meaning))));
    }
    // No entries at this point means that the target was held back for its kept data alone, which
    // gets its own wording; one entry gets the singular.
    const int count = static_cast<int>(theirs.history.size());
    const QString entries =
        theirs.history.empty()
            ? QCoreApplication::translate("MethodDocument", "historial que esta versión no lee")
        : count == 1 ? QCoreApplication::translate("MethodDocument", "1 entrada")
                     : QCoreApplication::translate("MethodDocument", "%1 entradas").arg(count);
    return QCoreApplication::translate(
               "MethodDocument", "«%1» es otro método con historial (%2%3): elija otro nombre.")
        .arg(MessageExcerpt(QFileInfo(path).fileName()), entries,
             signers.isEmpty() ? QString()
                               : QCoreApplication::translate("MethodDocument", "; firmado por %1")
                                     .arg(MessageExcerpt(signers.join(QStringLiteral(", ")))));
}
