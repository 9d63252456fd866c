#pragma once

// Files read whole and replaced whole: a file is read only when it is a regular one no larger than
// what its kind holds, and replaced only once its new bytes are complete, so a failure leaves the
// old one.

#include <QByteArray>
#include <QString>

// The most a kind of file holds, and how a message names it.
struct ReadSizeLimit {
    qsizetype bytes;
    const char* kind;
};
// A method file: 1 MiB of lines and 8 MiB of extra data.
inline constexpr ReadSizeLimit kMethodFileLimit{
    9 * 1024 * 1024, QT_TRANSLATE_NOOP("FileBytes", "un archivo de método")};
// A spreadsheet's table to import.
inline constexpr ReadSizeLimit kImportFileLimit{
    16 * 1024 * 1024, QT_TRANSLATE_NOOP("FileBytes", "un archivo de datos para importar")};

// The whole file; FileError with the platform's text when it cannot be read, and when it is
// larger than the limit.
QByteArray ReadFileBytes(const QString& path, ReadSizeLimit limit = kMethodFileLimit);

// Why a system error (an errno number) stopped a file, as a message naming the file says it in
// Spanish: "el disco está lleno", "error de entrada y salida 5".
QString SystemErrorReason(int error);

// Why a file that is not a regular one (a device, a pipe, a socket) is never opened to be read.
QString NotRegularFileMessage(const QString& path);

// Replaces the file only once the new one is complete: on any failure the old file stays as it
// was. FileError with the platform's text.
void WriteFileBytes(const QString& path, const QByteArray& bytes);

// One file replaced only once its new bytes are complete. Made, it holds them on the disk beside
// the target under a hidden name (a device or a pipe in the target's place is written to at
// Commit instead); Commit puts them in the target's place. Several files are written together by
// making every replacement first, then committing each, and undoing the committed ones when a
// later commit fails. FileError with the platform's text.
class FileReplacement final {
public:
    FileReplacement(const QString& path, const QByteArray& bytes);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // keepOld keeps a second name for the old file until Settle, so that Undo can put it back.
    void Commit(bool keepOld);
    // Puts back what was there before Commit; false when that cannot be done (a device written
    // to, or an old file the system gave no second name).
    bool Undo();
    // Drops what Commit kept of the old file.
    void Settle();

private:
    QString path_;
    QString target_;
    QString temporary_;
    QString backup_;
    QByteArray bytes_;
    bool direct_ = false;
    bool existed_ = false;
    bool committed_ = false;
};
