#pragma once

// How well a method's results sit inside its specification: the capability indices from the
// within (moving-range) and overall standard deviations, the share beyond the limits, and a
// normality test of the used lots.

#include "LotSelection.h"

#include <QString>

#include <optional>

class MethodRecord;

// The limits' numbers as the method's file holds them ("999999.5", "98.00"); empty for a limit
// that did not come from a file, such as one just typed.
struct SpecTexts {
    QString lower, upper, target;
};

struct SpecLimits {
    std::optional<double> lower, upper;
    std::optional<double> target = std::nullopt; // inside the limits
    SpecTexts texts = {};
};

// The fewest lots the normality test is computed for.
inline constexpr int kMinNormalityLots = 8;

struct Capability {
    int n = 0; // lots used
    double mean = 0, sigmaWithin = 0, sigmaOverall = 0;
    std::optional<double> cp, cpu, cpl, cpk, pp, ppu, ppl, ppk;
    double percentBelow = 0, percentAbove = 0;   // percent of the used lots strictly beyond
    std::optional<double> ppmWithin, ppmOverall; // expected outside, normal model
    // Anderson-Darling normality test, from kMinNormalityLots lots on: the p approximation
    // does not hold for fewer.
    std::optional<double> adStatistic, adPValue;
    // Around the target; none without a target and both limits.
    std::optional<double> cpm = std::nullopt;
};

Capability CalcCapability(const MethodRecord& record, const LotSelection& selection,
                          const SpecLimits& spec);
