#pragma once

// What the capability picture and its figures are computed from, once, from the record.

#include "Capability.h"

#include <vector>

class MethodRecord;

struct CapabilityData {
    std::vector<double> values; // the used lots, as the chart plots them
    Capability figures;
    SpecLimits spec;
};

// The figures and the used lots' values; throws as CalcCapability does.
CapabilityData CalcCapabilityData(const MethodRecord& record, const LotSelection& selection,
                                  const SpecLimits& spec);
