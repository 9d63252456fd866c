/*
 * Evaluates the normal curve and a normality p-value as pure functions that share no state.
 */
#include "NormalModel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

double NormalCdf(double z) {
    // Taking erfc of the negated argument keeps small lower-tail values accurate, where 1 + erf
    // would cancel.
    return 0.5 * std::erfc(-z / std::numbers::sqrt2);
}

double NormalDensity(double x, double mean, double sigma) {
    const double z = (x - mean) / sigma;
    return std::exp(-0.5 * z * z) / (sigma * std::sqrt(2 * std::numbers::pi));
}

double AndersonDarlingPValue(double adjusted) {
    const double a = adjusted;
    double p = 0;
    // Tested from the largest statistic down, so each branch needs only its lower bound.
    if (a >= 0.6)
        p = std::exp(1.2937 - 5.709 * a + 0.0186 * a * a);
    else if (a >= 0.34)
        p = std::exp(0.9177 - 4.279 * a - 1.38 * a * a);
    else if (a >= 0.2)
        p = 1 - std::exp(-8.318 + 42.796 * a - 59.938 * a * a);
    else
        p = 1 - std::exp(-13.436 + 101.14 * a - 223.73 * a * a);
    return std::clamp(p, 0.0, 1.0);
}
