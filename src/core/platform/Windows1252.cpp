/*
 * Converts between code page 1252 bytes and QString one character at a time. Both directions share
 * one 32-entry table for 0x80 to 0x9F, indexed when decoding and searched when encoding, while
 * other bytes keep their own number as the code point.
 */
#include "Windows1252.h"

#include <array>

namespace {

// 0x80 to 0x9F; the rest of the code page is Latin-1.
constexpr std::array<char16_t, 32> kHigh{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr char kSubstitute = '\x1A';

} // namespace

QString DecodeWindows1252(const QByteArray& bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        // Byte 0x80 reads entry 0 and gives U+20AC; byte 0xE9 lies outside the table and stays
        // U+00E9.
        text[i] = QChar(byte >= 0x80 && byte < 0xA0 ? kHigh[byte - 0x80] : char16_t(byte));
    }
    return text;
}

QByteArray EncodeWindows1252(const QString& text, bool* complete) {
    QByteArray bytes;
    bytes.reserve(text.size());
    bool all = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        // Units 0x80 to 0x9F must go through the table: U+0081 is entry 1 and writes byte 0x81,
        // but U+0080 has no entry and becomes the substitute.
        if (unit < 0x80 || (unit >= 0xA0 && unit < 0x100)) {
            bytes += static_cast<char>(unit);
            continue;
        }
        qsizetype found = -1;
        for (std::size_t k = 0; k < kHigh.size(); ++k) {
            if (kHigh[k] == unit)
                found = static_cast<qsizetype>(k);
        }
        if (found >= 0) {
            bytes += static_cast<char>(0x80 + found);
            continue;
        }
        // A character outside the basic plane is one character, and one substitute.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        bytes += kSubstitute;
        all = false;
    }
    if (complete != nullptr)
        *complete = all;
    return bytes;
}
