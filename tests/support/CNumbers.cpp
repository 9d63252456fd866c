#include "CNumbers.h"

#include <charconv>
#include <cstdlib>

QString CFixed(long double value, int decimals) {
    char text[512];
    const auto result =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    return QString::fromLatin1(text, result.ptr - text);
}

long double CParse(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    long double value = 0;
    const char* begin = bytes.constData();
    if (*begin == '+')
        ++begin;
#ifdef __MINGW32__
    // MinGW's from_chars reads a long double through a double; its own strtold is whole (and the
    // tests never set the C library's locale).
    value = __mingw_strtold(begin, nullptr);
#else
    std::from_chars(begin, bytes.constData() + bytes.size(), value);
#endif
    return value;
}
