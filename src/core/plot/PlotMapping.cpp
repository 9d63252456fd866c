/*
 * Turns data values into device positions: each axis has one scale, in dots per data unit, and a
 * position is the rounded, scaled distance from the axis's lower end. Y is subtracted from the
 * bottom edge because device rows grow downwards.
 */
#include "PlotMapping.h"

#include <algorithm>
#include <cmath>

namespace {

// Rounded half to even and kept within what a canvas can take; an empty range (0 × ∞) lands on
// the axis.
int ToDevice(long double value) {
    constexpr long double kLimit = 1 << 30;
    if (std::isnan(value))
        return 0;
    // Clamped before the cast, because converting a value outside the range of int is undefined;
    // an infinite value becomes 2^30 with its sign.
    return static_cast<int>(std::nearbyint(std::clamp(value, -kLimit, kLimit)));
}

double Scale(int size, AxisRange range) {
    return static_cast<double>(static_cast<long double>(size) /
                               (static_cast<long double>(range.max) - range.min));
}

} // namespace

PlotMapping::PlotMapping(int left, int top, int width, int height, AxisRange x, AxisRange y)
    : left_(left), bottom_(top + height), x_(x), y_(y), xScale_(Scale(width, x)),
      yScale_(Scale(height, y)) {}

int PlotMapping::toX(double x) const {
    return left_ + ToDevice((static_cast<long double>(x) - x_.min) * xScale_);
}

int PlotMapping::toY(double y) const {
    return bottom_ - ToDevice((static_cast<long double>(y) - y_.min) * yScale_);
}

int PlotMapping::toXLength(double dx) const {
    return ToDevice(static_cast<long double>(dx) * xScale_);
}

int PlotMapping::toYLength(double dy) const {
    return ToDevice(static_cast<long double>(dy) * yScale_);
}
