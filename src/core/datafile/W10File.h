#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>

// One method as a .w10 file holds it: every item a text, exactly as its field held it.
struct W10Method {
    QString methodName;
    QString analyst;
    QString lotCountText;
    QString date;
    QStringList values;              // lot 1 to n
    std::array<QString, 6> captions; // control chart title, X, Y; moving-range chart title, X, Y
    QByteArray tail; // the bytes from the first 0x1A on, as read: where the extra data lives
};

// The file's bytes: 10 + n lines in Windows-1252, each ended by CR LF (the tail is not written:
// the extra data's encoder gives what follows). A text that Windows-1252 cannot hold is refused
// rather than written altered.
QByteArray EncodeW10(const W10Method& method);

// Reads the bytes: CR ends a line (an LF right after it belongs to the line end), a lone LF is an
// ordinary character, 0x1A ends the data, and missing lines read as empty. A count line that is
// not an integer throws the conversion's error; a count outside 2 to 100 throws RangeError.
W10Method DecodeW10(const QByteArray& bytes);
