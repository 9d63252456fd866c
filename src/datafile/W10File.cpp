/*
 * Converts a method to and from the .w10 format, and reads and writes whole files. The format is
 * plain windows-1252 lines known only by their position: four heading lines, one line per lot,
 * then the captions. EncodeW10 and DecodeW10 must therefore keep the same order. They work on
 * bytes alone; ReadFileBytes and WriteFileBytes do the disk work and report failures as FileError.
 */
#include "W10File.h"

#include "capture/Conversions.h"
#include "platform/Errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char kCodec[] = "windows-1252";
constexpr char kEndOfData = 0x1A;
constexpr int kMinLots = 2;
constexpr int kMaxLots = 100;

QByteArray Encode(const QString& text) {
    QStringEncoder encoder(kCodec);
    const QByteArray bytes = encoder.encode(text);
    if (encoder.hasError()) {
        // The text is tried again one character at a time, only to name the first one that cannot
        // be stored. Each gets a new encoder, so that no state carries over from the one before.
        for (const QChar c : text) {
            QStringEncoder single(kCodec);
            const QByteArray encoded = single.encode(QString(c));
            if (single.hasError() || encoded.isEmpty())
                throw EvalError(
                    QStringLiteral("El carácter «%1» no se puede guardar en un archivo .w10.")
                        .arg(c));
        }
        // Reached when each character encodes alone but the whole text does not.
        throw EvalError(
            QStringLiteral("El texto «%1» no se puede guardar en un archivo .w10.").arg(text));
    }
    return bytes;
}

// The lines of the data, as bytes, by the reader's rules.
QList<QByteArray> SplitLines(const QByteArray& bytes) {
    QList<QByteArray> lines;
    QByteArray line;
    qsizetype i = 0;
    const qsizetype size = bytes.size();
    // Tells a last line without an ending from no line at all: "A", CR, LF, "B" gives two lines,
    // while "A", CR, LF gives one.
    bool pending = false;
    for (; i < size && bytes[i] != kEndOfData; ++i) {
        const char c = bytes[i];
        pending = true;
        // Only a carriage return ends a line, and a line feed right after it is skipped. A line
        // feed on its own stays in the line's text.
        if (c == '\r') {
            lines.append(line);
            line.clear();
            pending = false;
            if (i + 1 < size && bytes[i + 1] == '\n')
                ++i;
        } else {
            line.append(c);
        }
    }
    if (pending)
        lines.append(line);
    return lines;
}

QString FileErrorText(int error, bool folderMissing) {
    switch (error) {
    case ENOENT:
        // The system gives the same error for a missing file and a missing folder; the flag
        // separates them.
        return folderMissing ? QStringLiteral("Invalid filename")
                             : QStringLiteral("File not found");
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL:
        return QStringLiteral("Invalid filename");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("Too many open files");
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
        return QStringLiteral("File access denied");
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return QStringLiteral("Disk full");
    default:
        return QStringLiteral("I/O error %1").arg(error);
    }
}

bool FolderMissing(const QString& path) {
    const QFileInfo info(path);
    return !info.absoluteDir().exists();
}

[[noreturn]] void ThrowFileError(int error, const QString& path) {
    throw FileError(FileErrorText(error, FolderMissing(path)));
}

mode_t DefaultMode() {
    // The mask can only be read by setting it, so the second call puts it back. A mask of 022
    // gives permissions 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Writes a temporary file beside the target and renames it over the target once every byte is on
// the disk. Each system call is checked: Qt's buffered writer reported success for a file that
// the device had cut short, which would have replaced a good file with a truncated one.
void WriteThroughTemporary(const QString& path, const QFileInfo& info, const QByteArray& bytes) {
    const QByteArray target = QFile::encodeName(info.absoluteFilePath());
    // mkstemp writes the name it chose over the six X's, so this array afterwards holds the real
    // name for unlink and rename. Being in the target's folder keeps the rename within one file
    // system.
    QByteArray temporary = target + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        ThrowFileError(errno, path);
    // The error number is passed by value, before close and unlink can change errno.
    const auto fail = [&](int error) {
        ::close(fd);
        ::unlink(temporary.constData());
        ThrowFileError(error, path);
    };
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    // A write may take only part of the bytes, so the loop goes on from where it stopped. An
    // interrupted call is repeated, and one that writes nothing counts as a full disk.
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            fail(written < 0 ? errno : ENOSPC);
        data += written;
        left -= written;
    }
    // A new file gets the usual permissions; a replaced one keeps its own.
    struct stat old {};
    ::fchmod(fd, ::stat(target.constData(), &old) == 0 ? (old.st_mode & 07777) : DefaultMode());
    // The data must reach the disk before the rename; otherwise a crash could leave the target's
    // name on an incomplete file.
    if (::fsync(fd) != 0)
        fail(errno);
    // Closing can still report a failed write. The descriptor must not be closed twice, so this
    // branch does not use fail.
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        ThrowFileError(error, path);
    }
    // The rename replaces the target in one step; if it fails, the old file is still whole.
    if (::rename(temporary.constData(), target.constData()) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        ThrowFileError(error, path);
    }
}

} // namespace

QByteArray EncodeW10(const W10Method& method) {
    QByteArray bytes;
    const auto line = [&bytes](const QString& text) {
        bytes += Encode(text);
        bytes += "\r\n";
    };
    line(method.methodName);
    line(method.analyst);
    line(method.lotCountText);
    line(method.date);
    // The number of values must match lotCountText, because the reader uses that text to find
    // where the captions begin.
    for (const QString& value : method.values)
        line(value);
    for (const QString& caption : method.captions)
        line(caption);
    return bytes;
}

W10Method DecodeW10(const QByteArray& bytes) {
    const QList<QByteArray> lines = SplitLines(bytes);
    qsizetype next = 0;
    QStringDecoder decoder(kCodec);
    const auto read = [&lines, &next, &decoder]() -> QString {
        // A missing line reads as empty, so a file that ends before its captions still opens, with
        // empty ones. The lot count has no such allowance: its text must convert.
        const QByteArray raw = next < lines.size() ? lines[next] : QByteArray();
        ++next;
        return decoder.decode(raw);
    };
    W10Method method;
    method.methodName = read();
    method.analyst = read();
    method.lotCountText = read();
    method.date = read();
    const int count = StrToInt(method.lotCountText);
    if (count < kMinLots || count > kMaxLots)
        throw RangeError(QStringLiteral("Datos fuera de rango, 2-100 Lotes"));
    for (int lot = 1; lot <= count; ++lot)
        method.values.append(read());
    for (QString& caption : method.captions)
        caption = read();
    return method;
}

QByteArray ReadFileBytes(const QString& path) {
    if (path.isEmpty())
        throw FileError(QStringLiteral("Invalid filename"));
    if (QFileInfo(path).isDir())
        throw FileError(QStringLiteral("File access denied"));
    QFile file(path);
    // Cleared so that an older error is not reported for this file; if the failure sets none, EIO
    // stands in.
    errno = 0;
    if (!file.open(QIODevice::ReadOnly))
        ThrowFileError(errno != 0 ? errno : EIO, path);
    errno = 0;
    const QByteArray bytes = file.readAll();
    // readAll returns whatever it could read, so only the file's error state shows that the bytes
    // are incomplete.
    if (file.error() != QFileDevice::NoError)
        ThrowFileError(errno != 0 ? errno : EIO, path);
    return bytes;
}

void WriteFileBytes(const QString& path, const QByteArray& bytes) {
    // The checks below come before the temporary file is made. They are needed because a rename
    // depends on the folder's permissions, not the file's, and would replace a read-only file.
    const QFileInfo info(path);
    if (path.isEmpty() || info.fileName().isEmpty())
        throw FileError(QStringLiteral("Invalid filename"));
    if (FolderMissing(path))
        throw FileError(QStringLiteral("Invalid filename"));
    // A folder in the file's place, or a file marked read-only (for its owner too, which root
    // would otherwise write over), is not replaced.
    if (info.isDir() ||
        (info.exists() && (!info.isWritable() || !(info.permissions() & QFile::WriteOwner))))
        throw FileError(QStringLiteral("File access denied"));

    WriteThroughTemporary(path, info, bytes);
}
