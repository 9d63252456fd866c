#include "FileBytes.h"

#include "Errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString FileErrorText(int error, bool folderMissing) {
    switch (error) {
    case ENOENT:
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
    throw FileError(FileErrorText(error, FolderMissing(path)), error);
}

mode_t DefaultMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// A save writes a hidden file beside the target and renames it; one that a killed save left is
// recognised by this name.
QString TemporaryPrefix(const QFileInfo& target) {
    return target.absoluteDir().filePath(QLatin1Char('.') + target.fileName() +
                                         QStringLiteral(".evalhist-"));
}

void RemoveLeftovers(const QFileInfo& target) {
    const QString prefix = QFileInfo(TemporaryPrefix(target)).fileName();
    const QDir folder = target.absoluteDir();
    const QStringList names = folder.entryList({prefix + QStringLiteral("??????")},
                                               QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names)
        ::unlink(QFile::encodeName(folder.filePath(name)).constData());
}

// The file a path names once every link on the way is followed; a link that names a missing file
// gives that file's path, so the save creates it and the link stays.
QString FinalTarget(const QString& path) {
    constexpr int kMaxLinks = 40; // the system's own limit on links followed
    QString current = QFileInfo(path).absoluteFilePath();
    for (int links = 0; QFileInfo(current).isSymLink(); ++links) {
        if (links == kMaxLinks)
            ThrowFileError(ELOOP, path);
        current = QFileInfo(current).symLinkTarget();
    }
    return current;
}

// Every byte, each system call checked: Qt's buffered writer reported success for a file that
// the device had cut short, which would have replaced a good file with a truncated one.
int WriteAllBytes(int fd, const QByteArray& bytes) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return written < 0 ? errno : ENOSPC;
        data += written;
        left -= written;
    }
    return 0;
}

} // namespace

FileReplacement::FileReplacement(const QString& path, const QByteArray& bytes) : path_(path) {
    if (path.isEmpty() || QFileInfo(path).fileName().isEmpty())
        throw FileError(QStringLiteral("Invalid filename"), EINVAL);
    // Through a link to the file it names, which is replaced in its own folder; the link stays.
    const QString target = FinalTarget(path);
    const QFileInfo info(target);
    if (FolderMissing(target))
        throw FileError(QStringLiteral("Invalid filename"), ENOENT);
    // A folder in the file's place, or a file marked read-only (for its owner too, which root
    // would otherwise write over), is not replaced.
    if (info.isDir())
        throw FileError(QStringLiteral("File access denied"), EISDIR);
    if (info.exists() && (!info.isWritable() || !(info.permissions() & QFile::WriteOwner)))
        throw FileError(QStringLiteral("File access denied"), EACCES);
    target_ = QFile::encodeName(info.absoluteFilePath());
    struct stat old {};
    existed_ = ::stat(target_.constData(), &old) == 0;
    // A device or a pipe is written to, never replaced by a file of the same name.
    if (existed_ && !S_ISREG(old.st_mode)) {
        direct_ = true;
        bytes_ = bytes;
        return;
    }

    RemoveLeftovers(info);
    QByteArray temporary = QFile::encodeName(TemporaryPrefix(info)) + "XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        const int error = errno;
        if (error == EACCES || error == EPERM) {
            const QString folder = QDir::toNativeSeparators(info.absolutePath());
            throw FileError(QStringLiteral("No se puede crear un archivo nuevo en la carpeta «%1», "
                                           "donde se escribe antes de reemplazar «%2»: el "
                                           "archivo no se ha modificado.")
                                .arg(MessageExcerpt(folder), MessageExcerpt(info.fileName())),
                            error, folder);
        }
        ThrowFileError(error, path);
    }
    const auto fail = [&](int error) {
        ::close(fd);
        ::unlink(temporary.constData());
        ThrowFileError(error, path);
    };
    if (const int error = WriteAllBytes(fd, bytes))
        fail(error);
    // A new file gets the usual permissions; a replaced one keeps its own.
    ::fchmod(fd, existed_ ? (old.st_mode & 07777) : DefaultMode());
    if (::fsync(fd) != 0)
        fail(errno);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        ThrowFileError(error, path);
    }
    temporary_ = temporary;
}

FileReplacement::~FileReplacement() {
    if (!temporary_.isEmpty())
        ::unlink(temporary_.constData());
    Settle();
}

void FileReplacement::Commit(bool keepOld) {
    if (committed_)
        return;
    if (direct_) {
        const int fd = ::open(target_.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            ThrowFileError(errno, path_);
        const int error = WriteAllBytes(fd, bytes_);
        ::close(fd);
        if (error != 0)
            ThrowFileError(error, path_);
        committed_ = true;
        return;
    }
    if (keepOld && existed_) {
        // A second name for the old file, so that Undo can put it back without a copy. Where the
        // system allows no such link, the old file cannot come back.
        QByteArray name = temporary_;
        name.chop(6);
        name += "XXXXXX";
        const int fd = ::mkstemp(name.data());
        if (fd >= 0) {
            ::close(fd);
            ::unlink(name.constData());
            if (::link(target_.constData(), name.constData()) == 0)
                backup_ = name;
        }
    }
    if (::rename(temporary_.constData(), target_.constData()) != 0) {
        const int error = errno;
        Settle();
        ThrowFileError(error, path_);
    }
    temporary_.clear();
    committed_ = true;
}

bool FileReplacement::Undo() {
    if (!committed_)
        return true;
    bool undone = false;
    if (!backup_.isEmpty()) {
        undone = ::rename(backup_.constData(), target_.constData()) == 0;
        if (undone)
            backup_.clear();
    } else if (!existed_) {
        undone = ::unlink(target_.constData()) == 0;
    }
    committed_ = !undone;
    return undone;
}

void FileReplacement::Settle() {
    if (!backup_.isEmpty())
        ::unlink(backup_.constData());
    backup_.clear();
}

QString NotRegularFileMessage(const QString& path) {
    return QStringLiteral("«%1» no es un archivo normal (es un dispositivo, una tubería o un "
                          "socket) y no se abre.")
        .arg(MessageExcerpt(QFileInfo(path).fileName()));
}

QByteArray ReadFileBytes(const QString& path, ReadSizeLimit limit) {
    const qsizetype maxBytes = limit.bytes;
    if (path.isEmpty())
        throw FileError(QStringLiteral("Invalid filename"), EINVAL);
    if (QFileInfo(path).isDir())
        throw FileError(QStringLiteral("File access denied"), EISDIR);
    // Not blocking, so that a pipe cannot hang the program before it is refused.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        ThrowFileError(errno, path);
    const auto fail = [fd, &path](int error) {
        ::close(fd);
        ThrowFileError(error, path);
    };
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        fail(errno);
    const QString name = MessageExcerpt(QFileInfo(path).fileName());
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        throw FileError(NotRegularFileMessage(path));
    }
    if (info.st_size > maxBytes) {
        ::close(fd);
        throw FileError(QStringLiteral("«%1» mide %2 bytes: %3 no pasa de %4 MiB (%5 bytes), y "
                                       "este no se abre.")
                            .arg(name)
                            .arg(info.st_size)
                            .arg(QString::fromUtf8(limit.kind))
                            .arg(maxBytes / (1024 * 1024))
                            .arg(maxBytes));
    }
    // One byte more than the limit shows a file that grew after it was measured.
    QByteArray bytes(maxBytes + 1, Qt::Uninitialized);
    qsizetype size = 0;
    while (size < bytes.size()) {
        const ssize_t got =
            ::read(fd, bytes.data() + size, static_cast<size_t>(bytes.size() - size));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            fail(errno);
        if (got == 0)
            break;
        size += got;
    }
    ::close(fd);
    if (size > maxBytes)
        throw FileError(QStringLiteral("«%1» creció mientras se leía y no se abre.").arg(name));
    bytes.truncate(size);
    return bytes;
}

void WriteFileBytes(const QString& path, const QByteArray& bytes) {
    FileReplacement(path, bytes).Commit(false);
}
