/*
 * Turns the used lots of a method into its capability figures. CalcCapability takes the mean and
 * the within spread from CalcSelectedLimits, then collects the same lots' values and works out the
 * overall spread from them. IndicesFor and ExpectedPpm each run once per spread with that same
 * mean, so the two sets of figures differ only by sigma. Cpm and the normality test go back to the
 * values themselves. A figure that lacks a limit or has no spread to divide by stays empty instead
 * of becoming zero.
 */
#include "Capability.h"

#include "NormalModel.h"
#include "capture/MethodRecord.h"
#include "platform/CheckedFloat.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// An index from a distance to a limit over k standard deviations; none without the limit or
// with no spread.
std::optional<double> Index(std::optional<long double> distance, double sigma, int k) {
    // Testing sigma before the division keeps a set of equal values from dividing by zero. The
    // distance keeps its sign, so a mean beyond a limit gives a negative index.
    if (!distance || sigma == 0)
        return std::nullopt;
    return Checked::Store(Checked::Divide(*distance, static_cast<long double>(k) * sigma));
}

// With a limit on one side only, that side's index is the worst one; the result is empty only when
// both are.
std::optional<double> Smaller(std::optional<double> a, std::optional<double> b) {
    if (a && b)
        return std::min(*a, *b);
    return a ? a : b;
}

struct Indices {
    std::optional<double> whole, upper, lower, worst;
};

// With limits 98 and 102, mean 100.5 and sigma 0.5: whole is 4 / 3 = 1.33, upper 1.5 / 1.5 = 1,
// lower 2.5 / 1.5 = 1.67, and worst takes the 1.
Indices IndicesFor(const SpecLimits& spec, double mean, double sigma) {
    Indices indices;
    if (spec.lower && spec.upper)
        indices.whole = Index(static_cast<long double>(*spec.upper) - *spec.lower, sigma, 6);
    if (spec.upper)
        indices.upper = Index(static_cast<long double>(*spec.upper) - mean, sigma, 3);
    if (spec.lower)
        indices.lower = Index(static_cast<long double>(mean) - *spec.lower, sigma, 3);
    indices.worst = Smaller(indices.upper, indices.lower);
    return indices;
}

// Parts per million expected beyond the limits under a normal model of the given spread.
std::optional<double> ExpectedPpm(const SpecLimits& spec, double mean, double sigma) {
    if (sigma == 0 || (!spec.lower && !spec.upper))
        return std::nullopt;
    double outside = 0;
    if (spec.lower)
        outside +=
            NormalCdf(Checked::Store((static_cast<long double>(*spec.lower) - mean) / sigma));
    // The upper tail is taken as the lower tail of the mirrored distance, not as one minus a value
    // near 1, which would lose the digits of a small tail. Limits three sigmas either side of the
    // mean give about 0.00135 each, 2700 ppm together.
    if (spec.upper)
        outside +=
            NormalCdf(Checked::Store((static_cast<long double>(mean) - *spec.upper) / sigma));
    return 1e6 * outside;
}

// The spread around the target (Taguchi's index): the distance from the target to the nearer
// limit over three such deviations, which at the midpoint is the tolerance over six.
std::optional<double> Cpm(const SpecLimits& spec, const std::vector<double>& values) {
    // Two values at least, because the sum of squares is divided by one less than their number.
    if (!spec.target || !spec.lower || !spec.upper || values.size() < 2)
        return std::nullopt;
    const long double target = *spec.target;
    long double squares = 0;
    for (const double x : values) {
        const long double d = x - target;
        squares = Checked::Extended(squares + d * d);
    }
    // Zero here means that every value equals the target, which leaves nothing to divide by.
    if (squares == 0)
        return std::nullopt;
    const long double s = std::sqrt(squares / static_cast<long double>(values.size() - 1));
    const long double lower = *spec.lower;
    const long double upper = *spec.upper;
    // Both formulas agree at the midpoint: limits 98 and 102, target 100 and s 0.5 give 4 / 3 or 2
    // / 1.5. With the target at 99 the nearer limit decides: 1 / 1.5 = 0.67.
    if (target == (lower + upper) / 2)
        return Checked::Store(Checked::Divide(upper - lower, 6 * s));
    return Checked::Store(Checked::Divide(std::min(target - lower, upper - target), 3 * s));
}

} // namespace

Capability CalcCapability(const MethodRecord& record, const LotSelection& selection,
                          const SpecLimits& spec) {
    TControlLimits limits;
    MovingRanges ranges;
    CalcSelectedLimits(record, selection, limits, ranges);
    const std::vector<int> used = UsedLots(selection, CheckedLotCount(record));

    Capability result;
    result.n = static_cast<int>(used.size());
    result.mean = limits.Mean;
    result.sigmaWithin = limits.StdDev;

    // The values as the chart plots them.
    std::vector<double> values;
    values.reserve(used.size());
    for (const int lot : used)
        values.push_back(Checked::Store(record.lotValue(lot)));
    const long double n = result.n;

    long double sum = 0;
    for (const double x : values)
        sum += x;
    // This average serves the overall spread and the standardized values below; the indices and
    // the expected ppm use result.mean.
    const double average = Checked::Store(sum / n);
    long double squares = 0;
    for (const double x : values) {
        const long double d = static_cast<long double>(x) - average;
        squares = Checked::Extended(squares + d * d);
    }
    result.sigmaOverall = Checked::Store(std::sqrt(squares / (n - 1)));

    int below = 0;
    int above = 0;
    for (const double x : values) {
        // A value equal to a limit counts as inside.
        if (spec.lower && x < *spec.lower)
            ++below;
        if (spec.upper && x > *spec.upper)
            ++above;
    }
    result.percentBelow = static_cast<double>(below * 100.0L / n);
    result.percentAbove = static_cast<double>(above * 100.0L / n);

    const Indices within = IndicesFor(spec, result.mean, result.sigmaWithin);
    result.cp = within.whole;
    result.cpu = within.upper;
    result.cpl = within.lower;
    result.cpk = within.worst;
    const Indices overall = IndicesFor(spec, result.mean, result.sigmaOverall);
    result.pp = overall.whole;
    result.ppu = overall.upper;
    result.ppl = overall.lower;
    result.ppk = overall.worst;
    result.ppmWithin = ExpectedPpm(spec, result.mean, result.sigmaWithin);
    result.ppmOverall = ExpectedPpm(spec, result.mean, result.sigmaOverall);
    result.cpm = Cpm(spec, values);

    // Besides the minimum of lots, the test needs a positive spread, since each value is divided
    // by it.
    if (result.n >= kMinNormalityLots && result.sigmaOverall > 0) {
        std::vector<double> z = values;
        std::sort(z.begin(), z.end());
        for (double& v : z)
            v = (v - average) / result.sigmaOverall;
        const int count = result.n;
        double total = 0;
        // Pairs the i-th smallest value with the i-th largest, so the values must be sorted;
        // dividing by a positive sigma keeps their order. With 8 lots the weights run 1, 3, 5 up
        // to 15.
        for (int i = 1; i <= count; ++i) {
            const double low = z[static_cast<std::size_t>(i - 1)];
            const double high = z[static_cast<std::size_t>(count - i)];
            // 1 − Φ(z) as Φ(−z), which keeps its digits in the upper tail.
            total += (2.0 * i - 1) * (std::log(NormalCdf(low)) + std::log(NormalCdf(-high)));
        }
        const double a2 = -count - total / count;
        result.adStatistic = a2;
        // Only the p-value uses the statistic adjusted for the number of lots; adStatistic keeps
        // the plain one. For 10 lots the factor is 1 + 0.075 + 0.0225 = 1.0975.
        result.adPValue =
            AndersonDarlingPValue(a2 * (1 + 0.75 / count + 2.25 / (1.0 * count * count)));
    }
    return result;
}
