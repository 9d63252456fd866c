#pragma once

#include <QByteArray>
#include <QString>

// The bytes of a file; empty when it cannot be read.
QByteArray FileContents(const QString& path);

// Makes, once, a file that the owner may read but not write, holding bytes: the target that a
// write must fail on and leave as it was.
void MakeReadOnlyFile(const QString& path, const QByteArray& bytes);
