/*
 * Turns the text of counts and lot values into numbers, refusing a text with any part left unused.
 * Both conversions walk it once with an index, and each refusal throws ConversionError with an
 * excerpt of the text. The integer is built digit by digit in 64 bits; the decimal is first
 * rewritten in C-locale form and then converted as a whole.
 */
#include "Conversions.h"

#include "platform/Errors.h"
#include "platform/Native.h"
#include "platform/RegionalSettings.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

// ASCII digits only: the callers subtract '0' or cast to char, which the digits of other scripts
// would break.
bool IsDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

int HexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// Skips the plain space alone; a tab or a no-break space stays and makes the conversion fail.
qsizetype SkipBlanks(const QString& text, qsizetype i) {
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    return i;
}

[[noreturn]] void NotInteger(const QString& text) {
    throw ConversionError(
        QStringLiteral("'%1' is not a valid integer value").arg(MessageExcerpt(text)));
}

[[noreturn]] void NotFloat(const QString& text) {
    throw ConversionError(
        QStringLiteral("'%1' is not a valid floating point value").arg(MessageExcerpt(text)));
}

} // namespace

int StrToInt(const QString& text) {
    qsizetype i = SkipBlanks(text, 0);
    const qsizetype size = text.size();
    std::int64_t value = 0;
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    // One more than kMax, because -2147483648 fits 32 bits and 2147483648 does not.
    constexpr std::int64_t kMinMagnitude = kMax + 1;

    const auto startsWith = [&](const char* prefix) {
        return text.mid(i).startsWith(QLatin1String(prefix), Qt::CaseInsensitive);
    };
    // The prefix must follow the blanks directly: "-$10" takes the decimal path and fails at "$".
    qsizetype hexStart = -1;
    if (startsWith("$") || startsWith("x"))
        hexStart = i + 1;
    else if (startsWith("0x"))
        hexStart = i + 2;

    if (hexStart >= 0) {
        i = hexStart;
        if (i == size)
            NotInteger(text);
        for (; i < size; ++i) {
            const int digit = HexDigit(text[i]);
            if (digit < 0)
                NotInteger(text);
            value = value * 16 + digit;
            // Tested at each digit, so value cannot overflow 64 bits however long the text is.
            // "$1F" gives 1 * 16 + 15 = 31; "$FFFFFFFF" is refused, not read as -1.
            if (value > kMax)
                NotInteger(text);
        }
        return static_cast<int>(value);
    }

    bool negative = false;
    if (i < size && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    if (i == size)
        NotInteger(text);
    // Trailing blanks are refused here, unlike in StrToFloat: "12 " fails at the space.
    for (; i < size; ++i) {
        if (!IsDigit(text[i]))
            NotInteger(text);
        value = value * 10 + (text[i].unicode() - u'0');
        // Lets 2147483648 through whatever the sign; the test after the loop refuses it when it is
        // not negative.
        if (value > kMinMagnitude)
            NotInteger(text);
    }
    if (!negative && value > kMax)
        NotInteger(text);
    return static_cast<int>(negative ? -value : value);
}

long double StrToFloat(const QString& text) {
    const QChar separator = DecimalSeparator();
    const qsizetype size = text.size();
    qsizetype i = SkipBlanks(text, 0);

    // Copy the accepted characters into a plain C-locale number for strtold.
    std::string number;
    if (i < size && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        number += static_cast<char>(text[i++].unicode());
    bool digits = false;
    bool separatorSeen = false;
    for (; i < size; ++i) {
        if (IsDigit(text[i])) {
            digits = true;
            number += static_cast<char>(text[i].unicode());
        } else if (text[i] == separator && !separatorSeen) {
            separatorSeen = true;
            number += '.';
        } else {
            // A second separator stops the copy too, and the check of the tail then refuses the
            // text, as with "1,2,3" where the separator is a comma.
            break;
        }
    }
    // One digit on either side of the separator is enough: "5," and ",5" pass, "," and "-" do not.
    if (!digits)
        NotFloat(text);
    // With a comma as separator "1,5E3" becomes "1.5e3", that is 1500; "2E" is refused for want of
    // exponent digits.
    if (i < size && (text[i] == QLatin1Char('E') || text[i] == QLatin1Char('e'))) {
        number += 'e';
        ++i;
        if (i < size && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
            number += static_cast<char>(text[i++].unicode());
        bool exponentDigits = false;
        for (; i < size && IsDigit(text[i]); ++i) {
            exponentDigits = true;
            number += static_cast<char>(text[i].unicode());
        }
        if (!exponentDigits)
            NotFloat(text);
    }
    if (SkipBlanks(text, i) != size)
        NotFloat(text);

    // A conversion that succeeds leaves errno alone, so an old ERANGE could be taken for this
    // one's.
    errno = 0;
    const long double value = native::CStrToLongDouble(number);
    // Too large for the extended type: no value can stand for it. A value too small underflows
    // quietly to the nearest representable one, as arithmetic does.
    if (errno == ERANGE && std::isinf(value))
        NotFloat(text);
    return value;
}
