#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>

// One method as a .w10 file holds it: every item a text, exactly as its field held it.
struct W10Method {
    QString methodName;
    QString analyst;
    QString lotCountText;
    QString date;
    QStringList values;              // lot 1 to n
    std::array<QString, 6> captions; // control chart title, X, Y; moving-range chart title, X, Y
};

// The file's bytes: 10 + n lines in Windows-1252, each ended by CR LF. A text that Windows-1252
// cannot hold is refused rather than written altered.
QByteArray EncodeW10(const W10Method& method);

// Reads the bytes: CR ends a line (an LF right after it belongs to the line end), a lone LF is an
// ordinary character, 0x1A ends the data, and missing lines read as empty. A count line that is
// not an integer throws the conversion's error; a count outside 2 to 100 throws RangeError.
W10Method DecodeW10(const QByteArray& bytes);

// The whole file; FileError with the platform's text when it cannot be read.
QByteArray ReadFileBytes(const QString& path);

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
    QByteArray target_;
    QByteArray temporary_;
    QByteArray backup_;
    QByteArray bytes_;
    bool direct_ = false;
    bool existed_ = false;
    bool committed_ = false;
};
