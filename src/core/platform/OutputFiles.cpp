/*
 * Writes a command's outputs and words the failures as Spanish sentences. StreamDescriptor parts
 * the names into open descriptors, written to directly, and files, which go through
 * FileReplacement. WriteOutputs drives both kinds and turns an exception into an EvalError with
 * the text of FileFailure, which asks Reason for the cause of a FileError. SameFile and
 * WritesInsideFolder write nothing: they compare names once ResolvedPath has followed the links.
 */
#include "OutputFiles.h"

#include "Errors.h"
#include "FileBytes.h"
#include "Native.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <memory>

namespace {

// The file a path names once the links of its last part are followed, in a folder with no link
// left in it; a missing file keeps its name.
QString ResolvedPath(const QString& path) {
    // The limit ends a circle of links; Linux gives up after 40 as well.
    constexpr int kMaxLinks = 40;
    QString current = QFileInfo(path).absoluteFilePath();
    for (int links = 0; links < kMaxLinks && QFileInfo(current).isSymbolicLink(); ++links)
        current = QFileInfo(current).symLinkTarget();
    const QFileInfo info(current);
    // Empty when the folder does not exist; the path is then just cleaned of "." and ".." parts.
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? QDir::cleanPath(current) : QDir(folder).filePath(info.fileName());
}

QString Quoted(const QString& path) {
    return QStringLiteral("«%1»").arg(MessageExcerpt(QDir::toNativeSeparators(path)));
}

QString RoleName(FileRole role) {
    switch (role) {
    case FileRole::Method:
        return QCoreApplication::translate("OutputFiles", "el archivo del método");
    case FileRole::PdfOutput:
        return QCoreApplication::translate("OutputFiles", "la salida PDF");
    case FileRole::CsvOutput:
        return QCoreApplication::translate("OutputFiles", "la salida CSV");
    case FileRole::ImageOutput:
        return QCoreApplication::translate("OutputFiles", "la imagen exportada");
    }
    return {};
}

// Role names begin in lower case because they stand inside a sentence; SameFileRefusal begins with
// one.
QString Capitalised(QString text) {
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// The order of the tests matters: a folder noted in the error comes first, then a descriptor, and
// only then the plain system error, whose file and folder checks make no sense for a descriptor.
QString Reason(const FileError& error, const QString& path, bool output) {
    if (!error.Folder().isEmpty())
        return QCoreApplication::translate(
                   "OutputFiles", "no se puede crear un archivo nuevo en la carpeta %1, donde se "
                                  "escribe antes de reemplazar el anterior")
            .arg(Quoted(error.Folder()));
    const std::optional<int> stream = StreamDescriptor(path);
    // A reader that has gone or a full device says nothing against the descriptor itself, so these
    // two keep the system's own text below.
    if (stream && error.SystemError() != EPIPE && error.SystemError() != ENOSPC)
        return QCoreApplication::translate("OutputFiles", "el descriptor %1 no admite escritura")
            .arg(*stream);
    switch (error.SystemError()) {
    case ENOENT: {
        // ENOENT does not say which part of the path is missing, so the folder is looked at to
        // name it.
        const QFileInfo info(QFileInfo(path).absoluteFilePath());
        if (!QFileInfo(info.absolutePath()).isDir())
            return QCoreApplication::translate("OutputFiles", "no existe la carpeta %1")
                .arg(Quoted(info.absolutePath()));
        // A folder that exists and takes no new file (such as /proc) gives the same error.
        if (output)
            return QCoreApplication::translate("OutputFiles",
                                               "la carpeta %1 no admite archivos nuevos")
                .arg(Quoted(info.absolutePath()));
        return SystemErrorReason(ENOENT);
    }
    // The error carries no system number, so its own message is the reason.
    case 0:
        return error.message();
    default:
        return SystemErrorReason(error.SystemError());
    }
}

} // namespace

std::optional<int> StreamDescriptor(const QString& path) {
    if (path == QLatin1String("-"))
        return 1;
    // Cleaning lets /dev//stdout or /dev/./stdout match too.
    const QString clean = QDir::cleanPath(path);
    if (clean == QLatin1String("/dev/stdout"))
        return 1;
    if (clean == QLatin1String("/dev/stderr"))
        return 2;
    // At most nine digits, so toInt cannot overflow: 999999999 is below 2147483647.
    static const QRegularExpression numbered(
        QStringLiteral("^/(?:dev/fd|proc/self/fd)/([0-9]{1,9})$"));
    const QRegularExpressionMatch match = numbered.match(clean);
    if (match.hasMatch())
        return match.captured(1).toInt();
    return std::nullopt;
}

void WriteToDescriptor(int fd, const QByteArray& bytes) {
    if (const int error = native::WriteAll(fd, bytes))
        throw FileError(QStringLiteral("I/O error %1").arg(error), error);
}

bool WritesInsideFolder(const QString& output, const QString& folder) {
    if (StreamDescriptor(output))
        return false;
    const QString base = QFileInfo(folder).canonicalFilePath();
    const QString where = ResolvedPath(output);
    // A folder that does not exist has no canonical path, and nothing counts as inside it.
    if (base.isEmpty() || where.isEmpty())
        return false;
        // Windows' names are one whatever their case.
#ifdef Q_OS_WIN
    constexpr Qt::CaseSensitivity kNames = Qt::CaseInsensitive;
#else
    constexpr Qt::CaseSensitivity kNames = Qt::CaseSensitive;
#endif
    // The added slash keeps /data/out2/a.csv from counting as inside /data/out.
    return where.startsWith(base + QLatin1Char('/'), kNames);
}

bool SameFile(const QString& first, const QString& second) {
    const std::optional<int> firstStream = StreamDescriptor(first);
    const std::optional<int> secondStream = StreamDescriptor(second);
    // "-" and /dev/stdout both give 1 and match. A descriptor and an ordinary name differ, as a
    // number never equals an empty optional.
    if (firstStream || secondStream)
        return firstStream == secondStream;
    // Settles it by name for files that do not exist yet, which StatusOf cannot examine.
    if (ResolvedPath(first) == ResolvedPath(second))
        return true;
    native::FileStatus a;
    native::FileStatus b;
    // Two hard links have different paths but share device and identity. If either status fails,
    // the names count as different files.
    return native::StatusOf(first, a) == 0 && native::StatusOf(second, b) == 0 &&
           a.device == b.device && a.identity == b.identity;
}

QString FileFailure(FileRole role, const QString& path, const std::exception& error) {
    const auto* fileError = dynamic_cast<const FileError*>(&error);
    const QString reason = fileError != nullptr ? Reason(*fileError, path, role != FileRole::Method)
                                                : QString::fromUtf8(error.what());
    // The method is only ever read, an output only ever written.
    const QString sentence =
        role == FileRole::Method
            ? QCoreApplication::translate("OutputFiles", "No se puede leer %1 %2: %3")
            : QCoreApplication::translate("OutputFiles", "No se puede escribir %1 %2: %3");
    // One arg call with all the texts fills the places in a single pass, so a "%1" within a file
    // name is not taken for a place.
    return sentence.arg(RoleName(role), Quoted(path), reason);
}

QString SameFileRefusal(FileRole output, const QString& path, FileRole other,
                        const QString& otherPath) {
    return QCoreApplication::translate("OutputFiles",
                                       "%1 %2 y %3 %4 son el mismo archivo: no se escribe nada")
        .arg(Capitalised(RoleName(output)), Quoted(path), RoleName(other), Quoted(otherPath));
}

void WriteOutputs(const std::vector<OutputFile>& outputs) {
    // Both lists point into outputs, which stays unchanged for the whole call.
    std::vector<std::pair<const OutputFile*, std::unique_ptr<FileReplacement>>> files;
    std::vector<std::pair<const OutputFile*, int>> streams;
    for (const OutputFile& output : outputs) {
        if (const std::optional<int> fd = StreamDescriptor(output.path)) {
            streams.emplace_back(&output, *fd);
            continue;
        }
        try {
            // The new bytes are prepared here, so a target that cannot take them stops the call
            // before a stream is written or a file committed.
            files.emplace_back(&output,
                               std::make_unique<FileReplacement>(output.path, output.bytes));
        } catch (const std::exception& error) {
            throw EvalError(FileFailure(output.role, output.path, error));
        }
    }
    // Between preparing and committing: a stream that fails here leaves the targets unreplaced.
    for (const auto& [output, fd] : streams) {
        try {
            WriteToDescriptor(fd, output->bytes);
        } catch (const std::exception& error) {
            throw EvalError(FileFailure(output->role, output->path, error));
        }
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        try {
            files[i].second->Commit(true);
        } catch (const std::exception& error) {
            // Goes back from the last file committed to the first, without file i, whose Commit
            // threw: i = 2 undoes 1, then 0, and i = 0 undoes nothing. Testing before the
            // decrement keeps the unsigned index from wrapping inside the loop.
            for (std::size_t j = i; j-- > 0;)
                files[j].second->Undo();
            throw EvalError(FileFailure(files[i].first->role, files[i].first->path, error));
        }
    }
    // Only once the last Commit has succeeded, since until then a later failure may still need
    // Undo on the earlier files.
    for (auto& file : files)
        file.second->Settle();
}
