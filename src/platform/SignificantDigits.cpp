/*
 * Rounds a number to decimal digits, halves upward, working on its 18-digit text so that binary
 * noise further down does not decide the rounding.
 */
#include "SignificantDigits.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

QString SignificantDigits(double magnitude, int digits, int& exponent10) {
    constexpr int kExpanded = 18;
    char expanded[40];
    std::snprintf(expanded, sizeof expanded, "%.*e", kExpanded - 1, magnitude);
    QString all;
    for (const char* c = expanded; *c != 'e'; ++c) {
        if (*c != '.')
            all += QLatin1Char(*c);
    }
    exponent10 = std::atoi(std::strchr(expanded, 'e') + 1);
    if (digits < kExpanded && all[digits] >= QLatin1Char('5')) {
        // For 9.96 to two digits, the 6 turns both nines into zeros; a leading 1 then gives "10"
        // and the exponent goes from 0 to 1.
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
