#pragma once

// Ucalculo, the statistics: moving ranges, control limits, precision figures and the text of
// a result number.

#include <QString>

#include <array>

class MethodRecord;

// The control limits and precision figures of one method.
struct TControlLimits {
    double Mean = 0;
    double UpperLimit = 0;
    double LowerLimit = 0;
    double AverageRange = 0;
    double RangeUpperLimit = 0;
    double StdDev = 0;
    double CoefVar = 0;
};

// The moving ranges of a method of up to 100 lots, entries numbered 1 to 99: entry k is the
// range between lot k and lot k + 1.
class MovingRanges {
public:
    static constexpr int kSize = 99;

    double& operator[](int k) { return entries_.at(static_cast<std::size_t>(k - 1)); }
    double operator[](int k) const { return entries_.at(static_cast<std::size_t>(k - 1)); }

private:
    std::array<double, kSize> entries_{};
};

// Fills entries 1 to n-1 from the record's current texts.
void CalcMovingRanges(const MethodRecord& record, MovingRanges& ranges);
// Computes the moving ranges, then every field of the limits.
void CalcControlLimits(const MethodRecord& record, TControlLimits& limits, MovingRanges& ranges);

// The control limits, the range limit, the StdDev and the coefficient of variation from the
// Mean and the AverageRange already in the limits.
void LimitsFromMeanAndRange(TControlLimits& limits);

// A result number in general format with the given number of significant digits (1 to 18) and the
// regional decimal separator.
QString FormatGeneral(double value, int precision);
