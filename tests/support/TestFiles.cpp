/*
 * Reads a file whole, makes a read-only one and caps the size of written files for the life of an
 * object.
 */
#include "TestFiles.h"

#include <QFile>
#include <QtGlobal>

#include <csignal>

QByteArray FileContents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void MakeReadOnlyFile(const QString& path, const QByteArray& bytes) {
    if (QFile::exists(path))
        return;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot make %s", qPrintable(path));
    file.close();
    QFile::setPermissions(path, QFile::ReadOwner);
}

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    if (getrlimit(RLIMIT_FSIZE, &before_) != 0)
        return;
    rlimit small = before_;
    // Only the soft limit drops; the hard one stays, so the destructor may raise it again without
    // privileges.
    small.rlim_cur = bytes;
    set_ = setrlimit(RLIMIT_FSIZE, &small) == 0;
}

FileSizeLimit::~FileSizeLimit() {
    if (set_)
        setrlimit(RLIMIT_FSIZE, &before_);
}
