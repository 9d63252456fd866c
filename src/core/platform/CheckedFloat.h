#pragma once

// Extended-precision arithmetic that throws where a result would be infinite or not a number.

#include "Errors.h"

#include <cmath>
#include <limits>

// Arithmetic with a 64-bit significand that fails, as the program's arithmetic must, instead of
// producing infinities or NaNs.
static_assert(std::numeric_limits<long double>::digits == 64,
              "the statistics and the axis scaling need the x87 extended type");

namespace Checked {

// An extended result: an infinity means it overflowed, a NaN an invalid operation.
inline long double Extended(long double value) {
    if (std::isnan(value))
        throw FloatError(FloatMessages::kInvalidOperation);
    if (std::isinf(value))
        throw FloatError(FloatMessages::kOverflow);
    return value;
}

// Rounds an extended result to binary64, as when it is stored.
inline double Store(long double value) {
    const double stored = static_cast<double>(Extended(value));
    if (std::isinf(stored))
        throw FloatError(FloatMessages::kOverflow);
    return stored;
}

inline long double Divide(long double dividend, long double divisor) {
    if (divisor == 0.0L)
        throw FloatError(dividend == 0.0L ? FloatMessages::kInvalidOperation
                                          : FloatMessages::kDivisionByZero);
    return Extended(dividend / divisor);
}

} // namespace Checked
