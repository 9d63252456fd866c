/*
 * Small file helpers for tests, and a cap on file size built on the process's own resource limit.
 * The constructor keeps the limits it found and the destructor puts them back.
 */
#include "TestFiles.h"

#include <QFile>
#include <QtGlobal>

#ifndef Q_OS_WIN
#include <csignal>
#include <sys/resource.h>
#endif

QByteArray FileContents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void MakeReadOnlyFile(const QString& path, const QByteArray& bytes) {
    // A second call must stop here, since the first one left a file that the owner cannot open for
    // writing.
    if (QFile::exists(path))
        return;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot make %s", qPrintable(path));
    file.close();
    QFile::setPermissions(path, QFile::ReadOwner);
}

#ifdef Q_OS_WIN
FileSizeLimit::FileSizeLimit(qint64) {}

FileSizeLimit::~FileSizeLimit() = default;
#else
FileSizeLimit::FileSizeLimit(qint64 bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit before{};
    if (getrlimit(RLIMIT_FSIZE, &before) != 0)
        return;
    before_ = static_cast<qint64>(before.rlim_cur);
    beforeMax_ = static_cast<qint64>(before.rlim_max);
    // The hard limit stays as it was, so the destructor may raise the soft one again without
    // privileges.
    rlimit small = before;
    small.rlim_cur = static_cast<rlim_t>(bytes);
    set_ = setrlimit(RLIMIT_FSIZE, &small) == 0;
}

FileSizeLimit::~FileSizeLimit() {
    if (!set_)
        return;
    const rlimit before{static_cast<rlim_t>(before_), static_cast<rlim_t>(beforeMax_)};
    setrlimit(RLIMIT_FSIZE, &before);
}
#endif
