#pragma once

// What the capability report is computed from, once, from the record: the lots it describes, the
// figures, and what the report says of them.

#include "Capability.h"
#include "CapabilityLots.h"

#include <QString>

#include <vector>

class MethodRecord;

struct CapabilityData {
    std::vector<double> values; // the used lots, as the chart plots them
    Capability figures;
    SpecLimits spec;
    QString lotsLine;     // which lots, said first
    QString lotsShort;    // the same in a few words, for the table
    QString valueCaption; // what the values are: the control chart's value caption
    // Why the figures were not computed (limits out of order); empty when they were.
    QString fault;
};

// The figures and the used lots' values; throws as CalcCapability does.
CapabilityData CalcCapabilityData(const MethodRecord& record, const LotSelection& selection,
                                  const SpecLimits& spec);

// The report of a method: the lots it chose, its specification checked as the dialog checks
// it (limits out of order give no figures, and the fault says why), the caption of its values.
CapabilityData MethodCapabilityData(const MethodRecord& record, const SpecLimits& spec,
                                    CapabilityLots lots, const QString& valueCaption);

// The largest magnitude of a limit or target: beyond it a chart's span, its ticks and the
// figures' differences would overflow or stop telling values apart.
inline constexpr double kMaxSpecMagnitude = 1e15;

// Empty when the limits can be used: at least one, each within kMaxSpecMagnitude, lower <
// target < upper; else why not.
QString SpecFault(const SpecLimits& spec);
