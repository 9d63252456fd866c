#pragma once

// The out-of-control signal rules and the search for the lots that break them.

#include "Ucalculo.h"

#include <vector>

class MethodRecord;

enum class SignalRule {
    BeyondLimits = 1,
    TwoOfThreeBeyondTwoSigma,
    FourOfFiveBeyondOneSigma,
    EightOnOneSide,
    SixTrending,
    FourteenAlternating,
    FifteenWithinOneSigma,
    EightOutsideOneSigma
};

// Rules are numbered 1 to this: the parser offers them and the search finds them.
inline constexpr int kSignalRuleCount = 8;

struct Signal {
    int lot;
    SignalRule rule;
};

// Signals of the chosen rules (any order, repeats ignored), sorted by lot, then by rule number.
std::vector<Signal> FindSignals(const MethodRecord& record, const TControlLimits& limits,
                                const std::vector<SignalRule>& rules);
// The moving ranges k (1 to lotCount − 1), ascending, above the moving-range limit.
std::vector<int> FindRangeSignals(const MovingRanges& ranges, int lotCount,
                                  const TControlLimits& limits);
