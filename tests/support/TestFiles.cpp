#include "TestFiles.h"

#include <QFile>
#include <QtGlobal>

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
