#include "SignificantDigits.h"

#include "Errors.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

QString SignificantDigits(double magnitude, int digits, int& exponent10) {
    // "inf" and "nan" have no digits: a caller that gets there let an overflow through.
    if (!std::isfinite(magnitude))
        throw FloatError(FloatMessages::kOverflow);
    constexpr int kExpanded = 18;
    // to_chars ignores the C library's locale, which Qt sets from the session (a decimal comma
    // in Spanish ones).
    char expanded[40] = {};
    std::to_chars(expanded, expanded + sizeof expanded - 1, magnitude,
                  std::chars_format::scientific, kExpanded - 1);
    QString all;
    for (const char* c = expanded; *c != 'e'; ++c) {
        if (*c != '.')
            all += QLatin1Char(*c);
    }
    exponent10 = std::atoi(std::strchr(expanded, 'e') + 1);
    if (digits < kExpanded && all[digits] >= QLatin1Char('5')) {
        int i = digits - 1;
        for (; i >= 0 && all[i] == QLatin1Char('9'); --i)
            all[i] = QLatin1Char('0');
        if (i >= 0) {
            all[i] = QChar(all[i].unicode() + 1);
        } else {
            all.prepend(QLatin1Char('1'));
            ++exponent10;
        }
    }
    return all.left(digits);
}

QByteArray ShortestNumberText(double value) {
    char text[32];
    if (std::trunc(value) == value && std::fabs(value) < 9007199254740992.0) {
        const auto end = std::to_chars(text, text + sizeof text, static_cast<long long>(value));
        return QByteArray(text, end.ptr - text);
    }
    const auto end = std::to_chars(text, text + sizeof text, value);
    return QByteArray(text, end.ptr - text);
}
