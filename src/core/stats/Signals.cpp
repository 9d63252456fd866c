#include "Signals.h"

#include "capture/MethodRecord.h"
#include "platform/Errors.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64,
              "the zone edges need the x87 extended type");

namespace {

static_assert(MovingRanges::kSize + 1 == kMaxLots);

int Sign(long double difference) {
    return difference > 0 ? 1 : (difference < 0 ? -1 : 0);
}

// Where x lies against a reference (the Mean, a limit, a zone edge): 1 above, -1 below, 0 a tie.
// The references are stored figures, never exactly the decimal a lot was typed as, so a lot and a
// reference that agree to 12 significant digits are a tie: a lot typed as the Mean the window
// shows, or every lot of a constant method, lies on no side and beyond no edge.
int SideOf(long double x, long double reference) {
    const long double tolerance = 1e-12L * std::max(std::fabs(x), std::fabs(reference));
    const long double difference = x - reference;
    return difference > tolerance ? 1 : (difference < -tolerance ? -1 : 0);
}

// Running counts over the lots 1 to n, so that every rule reads a window in constant time. Index
// 0 stands for "before lot 1". A value tied with an edge is on the inner side of it, and a value
// tied with the Mean is on neither side. Steps from lot to lot compare the values exactly.
class Lots {
public:
    Lots(const MethodRecord& record, int count, const TControlLimits& limits) {
        const long double mean = limits.Mean;
        const long double sigma = limits.StdDev;
        const long double upperOne = mean + sigma;
        const long double lowerOne = mean - sigma;
        const long double upperTwo = mean + 2 * sigma;
        const long double lowerTwo = mean - 2 * sigma;

        long double previous = 0;
        int previousStep = 0;
        for (int i = 1; i <= count; ++i) {
            const long double x = record.lotValue(i);
            const int side = SideOf(x, mean);
            const int beyondOne = SideOf(x, upperOne) > 0 ? 1 : (SideOf(x, lowerOne) < 0 ? -1 : 0);
            const int beyondTwo = SideOf(x, upperTwo) > 0 ? 1 : (SideOf(x, lowerTwo) < 0 ? -1 : 0);
            const int step = i > 1 ? Sign(x - previous) : 0;

            beyondLimits_[i] = SideOf(x, limits.UpperLimit) > 0 || SideOf(x, limits.LowerLimit) < 0;
            side_[i] = side;
            beyondOne_[i] = beyondOne;
            beyondTwo_[i] = beyondTwo;
            above_[i] = above_[i - 1] + (side > 0);
            below_[i] = below_[i - 1] + (side < 0);
            upOne_[i] = upOne_[i - 1] + (beyondOne > 0);
            downOne_[i] = downOne_[i - 1] + (beyondOne < 0);
            upTwo_[i] = upTwo_[i - 1] + (beyondTwo > 0);
            downTwo_[i] = downTwo_[i - 1] + (beyondTwo < 0);
            sideRun_[i] = side == 0 ? 0 : (side == side_[i - 1] ? sideRun_[i - 1] + 1 : 1);
            withinRun_[i] =
                SideOf(x, lowerOne) > 0 && SideOf(x, upperOne) < 0 ? withinRun_[i - 1] + 1 : 0;
            outsideRun_[i] = beyondOne != 0 ? outsideRun_[i - 1] + 1 : 0;
            trendRun_[i] = step == 0 ? 0 : (step == previousStep ? trendRun_[i - 1] + 1 : 1);
            alternatingRun_[i] =
                step == 0 ? 0 : (step == -previousStep ? alternatingRun_[i - 1] + 1 : 1);
            previous = x;
            previousStep = step;
        }
    }

    bool Holds(SignalRule rule, int i) const {
        switch (rule) {
        case SignalRule::BeyondLimits:
            return beyondLimits_[i];
        case SignalRule::TwoOfThreeBeyondTwoSigma:
            return i >= 3 && OnItsSide(beyondTwo_[i], upTwo_, downTwo_, i, 3) >= 2;
        case SignalRule::FourOfFiveBeyondOneSigma:
            return i >= 5 && OnItsSide(beyondOne_[i], upOne_, downOne_, i, 5) >= 4;
        case SignalRule::EightOnOneSide:
            return i >= 8 && sideRun_[i] >= 8;
        case SignalRule::SixTrending:
            return i >= 6 && trendRun_[i] >= 5;
        case SignalRule::FourteenAlternating:
            return i >= 14 && alternatingRun_[i] >= 13;
        case SignalRule::FifteenWithinOneSigma:
            return i >= 15 && withinRun_[i] >= 15;
        case SignalRule::EightOutsideOneSigma:
            return i >= 8 && outsideRun_[i] >= 8 && Count(above_, i, 8) > 0 &&
                   Count(below_, i, 8) > 0;
        }
        return false;
    }

private:
    using Counts = std::array<int, kMaxLots + 1>;

    // How many of the `length` lots ending at i lie on the side of lot i; none when lot i is on
    // no side.
    static int OnItsSide(int side, const Counts& up, const Counts& down, int i, int length) {
        if (side == 0)
            return 0;
        return Count(side > 0 ? up : down, i, length);
    }
    static int Count(const Counts& counts, int i, int length) {
        return counts[static_cast<std::size_t>(i)] - counts[static_cast<std::size_t>(i - length)];
    }

    std::array<bool, kMaxLots + 1> beyondLimits_{};
    Counts side_{};
    Counts beyondOne_{};
    Counts beyondTwo_{};
    // Lots so far above and below the Mean, and beyond one and two StdDev on either side.
    Counts above_{};
    Counts below_{};
    Counts upOne_{};
    Counts downOne_{};
    Counts upTwo_{};
    Counts downTwo_{};
    // Lengths of the runs that end at each lot: lots on the same side, lots within one StdDev,
    // lots beyond one StdDev, steps in the same direction, non-zero steps alternating in sign.
    Counts sideRun_{};
    Counts withinRun_{};
    Counts outsideRun_{};
    Counts trendRun_{};
    Counts alternatingRun_{};
};

} // namespace

std::vector<Signal> FindSignals(const MethodRecord& record, const TControlLimits& limits,
                                const std::vector<SignalRule>& rules) {
    std::array<bool, kSignalRuleCount + 1> chosen{};
    for (const SignalRule rule : rules) {
        const int number = static_cast<int>(rule);
        if (number >= 1 && number <= kSignalRuleCount)
            chosen[static_cast<std::size_t>(number)] = true;
    }

    const int count = CheckedLotCount(record);
    std::vector<Signal> found;
    if (count < 1)
        return found;

    const Lots lots(record, count, limits);
    for (int lot = 1; lot <= count; ++lot) {
        for (int number = 1; number <= kSignalRuleCount; ++number) {
            const auto rule = static_cast<SignalRule>(number);
            if (chosen[static_cast<std::size_t>(number)] && lots.Holds(rule, lot))
                found.push_back({lot, rule});
        }
    }
    return found;
}

std::vector<int> FindRangeSignals(const MovingRanges& ranges, int lotCount,
                                  const TControlLimits& limits) {
    CheckedLotCount(lotCount);
    std::vector<int> found;
    for (int k = 1; k <= lotCount - 1; ++k) {
        if (SideOf(ranges[k], limits.RangeUpperLimit) > 0)
            found.push_back(k);
    }
    return found;
}
