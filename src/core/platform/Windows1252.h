#pragma once

// Text in Windows code page 1252, the encoding of the method files that the laboratory's older
// installations write. The program's own table, the same on every system: Qt for Windows has no
// such codec without ICU. The five bytes the code page leaves undefined stand for the C1 controls
// of the same number, as ICU reads them, so every byte reads and writes back unchanged.

#include <QByteArray>
#include <QString>

QString DecodeWindows1252(const QByteArray& bytes);

// The bytes of the text; a character the code page has no byte for becomes 0x1A (SUB), and
// complete is then false.
QByteArray EncodeWindows1252(const QString& text, bool* complete = nullptr);
