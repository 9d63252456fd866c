#pragma once

// Test helpers for files: contents, read-only targets and size limits.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// The bytes of a file; empty when it cannot be read.
QByteArray FileContents(const QString& path);

// Makes, once, a file that the owner may read but not write, holding bytes: the target that a
// write must fail on and leave as it was.
void MakeReadOnlyFile(const QString& path, const QByteArray& bytes);

// While it lives, no file this process writes grows beyond a number of bytes: a write past it fails
// as on a full disk (the signal the system would send instead is ignored). Windows has no such
// limit: it is never set there.
class FileSizeLimit final {
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // False when the system refused the limit.
    bool IsSet() const { return set_; }

private:
    qint64 before_ = 0;
    qint64 beforeMax_ = 0;
    bool set_ = false;
};
