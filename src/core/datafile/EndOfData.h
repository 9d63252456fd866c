#pragma once

// The end-of-data byte of a .w10 file: the method's lines stop at it, and what follows it is the
// extra data that older installations never read.

#include <QByteArray>

inline constexpr char kEndOfData = 0x1A;

// A file's bytes cut at the first end-of-data byte: the lines before it, and the tail from it on
// (empty when there is none).
struct SplitFileBytes {
    QByteArray lines;
    QByteArray tail;
};

inline SplitFileBytes SplitAtEndOfData(const QByteArray& bytes) {
    const qsizetype end = bytes.indexOf(kEndOfData);
    if (end < 0)
        return {bytes, QByteArray()};
    return {bytes.left(end), bytes.mid(end)};
}
