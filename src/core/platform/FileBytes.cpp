#include "FileBytes.h"

#include "Errors.h"
#include "Native.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace {

// Each system error a file operation meets, with the run time's English message that every
// failure carries and the Spanish reason that the messages naming a file give. nullptr for an
// error with no message of its own, which reads as "I/O error N".
struct SystemErrorTexts {
    int error;
    const char* message;
    const char* reason;
};

constexpr SystemErrorTexts kSystemErrors[] = {
    {ENOENT, "File not found", QT_TRANSLATE_NOOP("FileBytes", "el archivo no existe")},
    {ENOTDIR, "Invalid filename",
     QT_TRANSLATE_NOOP("FileBytes", "una parte de la ruta no es una carpeta")},
    {ENAMETOOLONG, "Invalid filename",
     QT_TRANSLATE_NOOP("FileBytes", "el nombre es demasiado largo")},
    {EINVAL, "Invalid filename", QT_TRANSLATE_NOOP("FileBytes", "el nombre no es válido")},
    {EISDIR, "File access denied", QT_TRANSLATE_NOOP("FileBytes", "es una carpeta")},
    {EACCES, "File access denied", QT_TRANSLATE_NOOP("FileBytes", "no hay permiso de acceso")},
    {EPERM, "File access denied", QT_TRANSLATE_NOOP("FileBytes", "no hay permiso de acceso")},
    {EROFS, "File access denied",
     QT_TRANSLATE_NOOP("FileBytes", "el sistema de archivos es de sólo lectura")},
    {ETXTBSY, "File access denied", QT_TRANSLATE_NOOP("FileBytes", "el archivo está en uso")},
    {EMFILE, "Too many open files",
     QT_TRANSLATE_NOOP("FileBytes", "hay demasiados archivos abiertos")},
    {ENFILE, "Too many open files",
     QT_TRANSLATE_NOOP("FileBytes", "hay demasiados archivos abiertos")},
    {ENOSPC, "Disk full", QT_TRANSLATE_NOOP("FileBytes", "el disco está lleno")},
#ifdef EDQUOT
    {EDQUOT, "Disk full", QT_TRANSLATE_NOOP("FileBytes", "el disco está lleno")},
#endif
    {EFBIG, "Disk full", QT_TRANSLATE_NOOP("FileBytes", "el disco está lleno")},
    {ELOOP, nullptr,
     QT_TRANSLATE_NOOP("FileBytes", "hay demasiados enlaces simbólicos en la ruta")},
    {EPIPE, nullptr,
     QT_TRANSLATE_NOOP("FileBytes", "quien leía la salida la cerró antes del final")},
};

const SystemErrorTexts* TextsOf(int error) {
    for (const SystemErrorTexts& texts : kSystemErrors) {
        if (texts.error == error)
            return &texts;
    }
    return nullptr;
}

QString FileErrorText(int error, bool folderMissing) {
    if (error == ENOENT && folderMissing)
        return QStringLiteral("Invalid filename");
    const SystemErrorTexts* texts = TextsOf(error);
    if (texts == nullptr || texts->message == nullptr)
        return QStringLiteral("I/O error %1").arg(error);
    return QString::fromUtf8(texts->message);
}

bool FolderMissing(const QString& path) {
    const QFileInfo info(path);
    return !info.absoluteDir().exists();
}

[[noreturn]] void ThrowFileError(int error, const QString& path) {
    throw FileError(FileErrorText(error, FolderMissing(path)), error);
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
        native::RemoveFile(folder.filePath(name));
}

// The file a path names once every link on the way is followed; a link that names a missing file
// gives that file's path, so the save creates it and the link stays.
QString FinalTarget(const QString& path) {
    constexpr int kMaxLinks = 40; // the system's own limit on links followed
    QString current = QFileInfo(path).absoluteFilePath();
    for (int links = 0; QFileInfo(current).isSymbolicLink(); ++links) {
        if (links == kMaxLinks)
            ThrowFileError(ELOOP, path);
        current = QFileInfo(current).symLinkTarget();
    }
    return current;
}

} // namespace

QString SystemErrorReason(int error) {
    const SystemErrorTexts* texts = TextsOf(error);
    if (texts == nullptr)
        return QCoreApplication::translate("FileBytes", "error de entrada y salida %1").arg(error);
    return QCoreApplication::translate("FileBytes", texts->reason);
}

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
    target_ = info.absoluteFilePath();
    native::FileStatus old;
    existed_ = native::StatusOf(target_, old) == 0;
    // A device or a pipe is written to, never replaced by a file of the same name.
    if (existed_ && !old.regular) {
        direct_ = true;
        bytes_ = bytes;
        return;
    }

    RemoveLeftovers(info);
    QString temporary = TemporaryPrefix(info) + QStringLiteral("XXXXXX");
    int fd = -1;
    if (const int error = native::CreateUnique(temporary, fd)) {
        if (error == EACCES || error == EPERM) {
            const QString folder = QDir::toNativeSeparators(info.absolutePath());
            throw FileError(QCoreApplication::translate(
                                "FileBytes",
                                "No se puede crear un archivo nuevo en la carpeta «%1», "
                                "donde se escribe antes de reemplazar «%2»: el "
                                "archivo no se ha modificado.")
                                .arg(MessageExcerpt(folder), MessageExcerpt(info.fileName())),
                            error, folder);
        }
        ThrowFileError(error, path);
    }
    const auto fail = [&](int error) {
        native::Close(fd);
        native::RemoveFile(temporary);
        ThrowFileError(error, path);
    };
    if (const int error = native::WriteAll(fd, bytes))
        fail(error);
    // A new file gets the usual permissions; a replaced one keeps its own.
    native::SetPermissions(fd, existed_ ? &old : nullptr);
    if (const int error = native::SyncToDisk(fd))
        fail(error);
    if (const int error = native::Close(fd)) {
        native::RemoveFile(temporary);
        ThrowFileError(error, path);
    }
    temporary_ = temporary;
}

FileReplacement::~FileReplacement() {
    if (!temporary_.isEmpty())
        native::RemoveFile(temporary_);
    Settle();
}

void FileReplacement::Commit(bool keepOld) {
    if (committed_)
        return;
    if (direct_) {
        int fd = -1;
        if (const int error = native::OpenForWriting(target_, fd))
            ThrowFileError(error, path_);
        const int error = native::WriteAll(fd, bytes_);
        native::Close(fd);
        if (error != 0)
            ThrowFileError(error, path_);
        committed_ = true;
        return;
    }
    if (keepOld && existed_) {
        // A second name for the old file, so that Undo can put it back without a copy. Where the
        // system allows no such link, the old file cannot come back.
        QString name = temporary_;
        name.chop(6);
        name += QStringLiteral("XXXXXX");
        int fd = -1;
        if (native::CreateUnique(name, fd) == 0) {
            native::Close(fd);
            native::RemoveFile(name);
            if (native::HardLink(target_, name) == 0)
                backup_ = name;
        }
    }
    if (const int error = native::RenameOver(temporary_, target_)) {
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
        undone = native::RenameOver(backup_, target_) == 0;
        if (undone)
            backup_.clear();
    } else if (!existed_) {
        undone = native::RemoveFile(target_) == 0;
    }
    committed_ = !undone;
    return undone;
}

void FileReplacement::Settle() {
    if (!backup_.isEmpty())
        native::RemoveFile(backup_);
    backup_.clear();
}

QString NotRegularFileMessage(const QString& path) {
    return QCoreApplication::translate(
               "FileBytes", "«%1» no es un archivo normal (es un dispositivo, una tubería o un "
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
    int fd = -1;
    if (const int error = native::OpenForReading(path, fd))
        ThrowFileError(error, path);
    const auto fail = [fd, &path](int error) {
        native::Close(fd);
        ThrowFileError(error, path);
    };
    native::FileStatus info;
    if (const int error = native::StatusOf(fd, info))
        fail(error);
    const QString name = MessageExcerpt(QFileInfo(path).fileName());
    if (!info.regular) {
        native::Close(fd);
        throw FileError(NotRegularFileMessage(path));
    }
    if (info.size > maxBytes) {
        native::Close(fd);
        throw FileError(QCoreApplication::translate(
                            "FileBytes", "«%1» mide %2 bytes: %3 no pasa de %4 MiB (%5 bytes), y "
                                         "este no se abre.")
                            .arg(name)
                            .arg(info.size)
                            .arg(QCoreApplication::translate("FileBytes", limit.kind))
                            .arg(maxBytes / (1024 * 1024))
                            .arg(maxBytes));
    }
    // One byte more than the limit shows a file that grew after it was measured.
    QByteArray bytes(maxBytes + 1, Qt::Uninitialized);
    qsizetype size = 0;
    while (size < bytes.size()) {
        qint64 got = 0;
        if (const int error = native::ReadSome(fd, bytes.data() + size, bytes.size() - size, got))
            fail(error);
        if (got == 0)
            break;
        size += got;
    }
    native::Close(fd);
    if (size > maxBytes)
        throw FileError(
            QCoreApplication::translate("FileBytes", "«%1» creció mientras se leía y no se abre.")
                .arg(name));
    bytes.truncate(size);
    return bytes;
}

void WriteFileBytes(const QString& path, const QByteArray& bytes) {
    FileReplacement(path, bytes).Commit(false);
}
