/*
 * Turns a data range into axis ends, a round step, tick values and tick labels. ScaleAxis picks
 * the step and widens the range, TickValues then walks the same additions from the first end to
 * the last, and FormatTick turns each value into text through TickLabel. Sums are formed in long
 * double and rounded to double after each operation, so both walks reach the same values. The
 * functions keep no state; ScaleAxis changes its two arguments when it succeeds.
 */
#include "AxisScale.h"

#include "platform/CheckedFloat.h"
#include "platform/SignificantDigits.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

// Counts steps, not values: TickValues can return 1,001 ticks, the first one included.
constexpr int kMaxTicks = 1000;

// ln 10 computed with a 64-bit significand and rounded once to binary64.
const double kLn10 = static_cast<double>(std::log(10.0L));

long double RoundHalfEven(long double value) {
    // Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives
    // 4.
    return std::nearbyint(value);
}

double Stored(long double value) {
    return static_cast<double>(value);
}

// Fixed notation with four decimals, rounded as the labels are, right-aligned in 10 characters.
QString FixedFour(double x) {
    const double magnitude = std::fabs(x);
    int exponent10 = 0;
    // This first call serves to find the exponent, which decides how many digits reach down to the
    // fourth decimal: 12.345 has exponent 1, so 6 digits are kept.
    SignificantDigits(magnitude, 18, exponent10);
    // The digits from the first one down to the fourth decimal.
    const int kept = exponent10 + 5;
    QString digits;
    if (kept >= 1) {
        digits = SignificantDigits(magnitude, std::min(kept, 18), exponent10);
        digits = digits.leftJustified(exponent10 + 5, QLatin1Char('0'));
    }
    const int integerDigits = exponent10 + 1;
    QString text;
    if (kept < 1) {
        text = QStringLiteral("0.0000");
    } else if (integerDigits > 0) {
        text = digits.left(integerDigits) + QLatin1Char('.') + digits.mid(integerDigits, 4);
    } else {
        // Zeros fill the decimals before the first digit: 0.05 has exponent -2, so one zero goes
        // before "500" and the text is "0.0500".
        text = QStringLiteral("0.") + (QString(-integerDigits, QLatin1Char('0')) + digits).left(4);
    }
    if (x < 0)
        text.prepend(QLatin1Char('-'));
    return text.rightJustified(10, QLatin1Char(' '));
}

// Scientific notation with four significant digits: " 1.235E+0004".
QString ScientificFour(double x) {
    int exponent10 = 0;
    const QString digits = SignificantDigits(std::fabs(x), 4, exponent10);
    QString text = x < 0 ? QStringLiteral("-") : QStringLiteral(" ");
    text += digits[0] + QStringLiteral(".") + digits.mid(1);
    text += QString(QLatin1Char('E')) + QLatin1Char(exponent10 < 0 ? '-' : '+') +
            QString::number(std::abs(exponent10)).rightJustified(4, QLatin1Char('0'));
    return text;
}

QString TickLabel(double x);

} // namespace

double PowerOfTen(int n) {
    double value = 1.0;
    // Once the value has overflowed or vanished, further steps change nothing.
    for (long long i = 0; i < n && std::isfinite(value); ++i)
        value = Stored(static_cast<long double>(value) * 10);
    // Widened before the sign is changed, since the smallest int has no positive counterpart.
    for (long long i = 0; i < -static_cast<long long>(n) && value != 0.0; ++i)
        value = Stored(static_cast<long double>(value) / 10);
    return value;
}

double SafeLog10(double x) {
    // Written as a negation so that NaN gives 0 too.
    if (!(x > 0))
        return 0;
    return Stored(std::log(static_cast<long double>(x)) / static_cast<long double>(kLn10));
}

std::optional<double> ScaleAxis(double& min, double& max) {
    const double spread = Stored((static_cast<long double>(max) - min) / 10);
    if (!std::isfinite(spread))
        return std::nullopt;
    const double logarithm = SafeLog10(spread);
    // Truncation goes towards zero, so a spread below 1 is scaled to between 0.1 and 1: 0.03 gives
    // exponent -1, then 0.3, which rounds to 0 and becomes 0.5, a step of 0.05.
    const int exponent = static_cast<int>(std::trunc(logarithm));
    double step = Stored(RoundHalfEven(static_cast<long double>(PowerOfTen(-exponent)) * spread));
    if (step == 0)
        step = 0.5;
    else if (step >= 2 && step <= 3.5)
        step = 2;
    else if (step > 3.5)
        step = 5;
    step = Stored(static_cast<long double>(PowerOfTen(exponent)) * step);
    // A subnormal step has lost its precision, and no drawing scale could be derived from it.
    if (!std::isfinite(step) || std::fabs(step) < std::numeric_limits<double>::min())
        return std::nullopt;

    // The first end must not lie above min. With step 5, a min of 12 tries 15, then settles on 10;
    // halves round to even, so 10 stays and 15 also goes down to 10.
    double first = Stored(RoundHalfEven(static_cast<long double>(min) / step + 0.5L) * step);
    if (first > min)
        first = Stored(RoundHalfEven(static_cast<long double>(min) / step - 0.5L) * step);
    if (!std::isfinite(first))
        return std::nullopt;
    double last = first;
    int steps = 0;
    // Runs at least once, so last lies above first even when max equals first.
    do {
        const double next = Stored(static_cast<long double>(last) + step);
        if (next == last || !std::isfinite(next) || ++steps > kMaxTicks)
            return std::nullopt;
        last = next;
    } while (!(last >= max));
    // Written after the last failure exit, so a refused range leaves the caller's ends untouched.
    min = first;
    max = last;
    return step;
}

std::vector<double> TickValues(double first, double last, double step) {
    std::vector<double> ticks{first};
    const long double limit = static_cast<long double>(last) + static_cast<long double>(step) / 5;
    double value = first;
    while (ticks.size() <= kMaxTicks) {
        const double next = Stored(static_cast<long double>(value) + step);
        if (next == value || !(next <= limit))
            break;
        ticks.push_back(next);
        value = next;
    }
    return ticks;
}

void StripSpaces(QString& text) {
    text.remove(QLatin1Char(' '));
}

QString FormatTick(double x) {
    if (x == 0)
        return QStringLiteral("0");
    return TickLabel(x);
}

namespace {

QString TickLabel(double x) {
    const double magnitude = std::fabs(x);
    QString text;
    if (magnitude >= 10000 || magnitude < 0.01) {
        text = ScientificFour(x);
        StripSpaces(text);
        qsizetype e = text.indexOf(QLatin1Char('E'));
        // Zeros go from before the E, then from the exponent: "2.000E+0004" becomes "2.E+4", the
        // point kept.
        while (e > 0 && text[e - 1] == QLatin1Char('0')) {
            text.remove(e - 1, 1);
            --e;
        }
        while (e + 2 < text.size() && text[e + 2] == QLatin1Char('0'))
            text.remove(e + 2, 1);
        return text;
    }
    text = FixedFour(x);
    StripSpaces(text);
    // The sign and the point count towards the limit, and the rest is cut, not rounded: -12.3456
    // becomes "-12.34".
    const qsizetype limit = text.contains(QLatin1Char('.')) ? 6 : 5;
    while (text.size() > limit && text.contains(QLatin1Char('.')))
        text.chop(1);
    if (text.contains(QLatin1Char('.'))) {
        // Zeros are dropped while there is a point, which stops the loop, so 100 keeps its own.
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
    }
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

} // namespace
