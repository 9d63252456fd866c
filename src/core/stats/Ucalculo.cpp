/*
 * Computes the moving ranges and control limits of a whole record, and formats result numbers.
 * CalcControlLimits fills the ranges, averages values and ranges, and leaves the remaining fields
 * to LimitsFromMeanAndRange, which can also be called alone once Mean and AverageRange are set.
 * Intermediate results are long double, but each stored figure is a double, and later steps work
 * from the stored one.
 */
#include "Ucalculo.h"

#include "capture/MethodRecord.h"
#include "platform/CheckedFloat.h"
#include "platform/Errors.h"
#include "platform/RegionalSettings.h"
#include "platform/SignificantDigits.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// 2.66 is 3 / 1.128 rounded, so the control limits lie about three StdDev from the Mean; changing
// either number alone breaks that.
constexpr long double kLimitFactor = 2.66L;
constexpr long double kRangeLimitFactor = 3.267L;
constexpr long double kStdDevDivisor = 1.128L;

// The array holds the ranges of 100 lots; a larger count never passes the capture check.
int StatisticsLotCount(const MethodRecord& record) {
    static_assert(MovingRanges::kSize + 1 == kMaxLots);
    return CheckedLotCount(record);
}

long double LotValue(const MethodRecord& record, int lot) {
    return record.lotValue(lot);
}

} // namespace

void CalcMovingRanges(const MethodRecord& record, MovingRanges& ranges) {
    const int count = StatisticsLotCount(record);
    for (int lot = 2; lot <= count; ++lot) {
        const long double current = LotValue(record, lot);
        const long double previous = LotValue(record, lot - 1);
        // Entry 1 takes the range between lots 1 and 2. Entries from count upwards are not touched
        // and keep what they held.
        ranges[lot - 1] = Checked::Store(std::fabs(Checked::Extended(current - previous)));
    }
}

void CalcControlLimits(const MethodRecord& record, TControlLimits& limits, MovingRanges& ranges) {
    CalcMovingRanges(record, ranges);

    int count = StatisticsLotCount(record);
    // The sum is narrowed to double at each addition; keeping it in long double could change the
    // last digits of the results.
    double valueSum = 0;
    for (int lot = 1; lot <= count; ++lot)
        valueSum = Checked::Store(valueSum + LotValue(record, lot));
    limits.Mean = Checked::Store(Checked::Divide(valueSum, count));

    count = StatisticsLotCount(record);
    double rangeSum = 0;
    for (int k = 1; k <= count - 1; ++k)
        rangeSum = Checked::Store(static_cast<long double>(rangeSum) + ranges[k]);
    limits.AverageRange = Checked::Store(Checked::Divide(rangeSum, count - 1));
    LimitsFromMeanAndRange(limits);
}

// With Mean 10 and AverageRange 0.5 the limits are 11.33 and 8.67, the range limit 1.6335, StdDev
// about 0.443 and CoefVar about 4.43. StdDev must be stored before CoefVar, which reads it.
void LimitsFromMeanAndRange(TControlLimits& limits) {
    const long double mean = limits.Mean;
    const long double averageRange = limits.AverageRange;
    limits.UpperLimit = Checked::Store(kLimitFactor * averageRange + mean);
    limits.LowerLimit = Checked::Store(mean - kLimitFactor * averageRange);
    limits.RangeUpperLimit = Checked::Store(kRangeLimitFactor * averageRange);
    limits.StdDev = Checked::Store(Checked::Divide(averageRange, kStdDevDivisor));
    limits.CoefVar = Checked::Store(
        Checked::Divide(Checked::Extended(static_cast<long double>(limits.StdDev) * 100), mean));
}

QString FormatGeneral(double value, int precision) {
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    // Zero leaves early because trimming its zeros below would leave no digit to print. Negative
    // zero also ends here, without a sign.
    if (value == 0)
        return QStringLiteral("0");

    constexpr int kDigits = 18;
    const int significant = std::clamp(precision, 1, kDigits);

    int exponent10 = 0;
    QString digits = SignificantDigits(std::fabs(value), significant, exponent10);
    const int exponent = exponent10 + 1; // value = 0.d1d2... × 10^exponent
    while (digits.endsWith(QLatin1Char('0')))
        digits.chop(1);

    const QChar separator = DecimalSeparator();
    QString text = value < 0 ? QStringLiteral("-") : QString();
    const int count = static_cast<int>(digits.size());
    // Plain notation covers exponents from -3 to the digits asked for; the rest use E. With 4
    // digits, 1200 stays 1200 and 12000 becomes 1.2E4; 0.00012 stays plain and 0.000012 becomes
    // 1.2E-5, with the regional separator.
    if (exponent >= -3 && exponent <= significant) {
        if (exponent <= 0) {
            text += QLatin1Char('0') + QString(separator) + QString(-exponent, QLatin1Char('0')) +
                    digits;
        } else {
            // Puts back the trimmed zeros of the whole part: 1200 arrives as the digits 12 with
            // exponent 4.
            text += digits.left(exponent).leftJustified(exponent, QLatin1Char('0'));
            if (count > exponent)
                text += separator + digits.mid(exponent);
        }
    } else {
        text += digits[0];
        if (count > 1)
            text += separator + digits.mid(1);
        text += QLatin1Char('E') + QString::number(exponent - 1);
    }
    return text;
}
