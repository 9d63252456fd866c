#pragma once

// Which lots the capability describes: by default the period under review (every lot not
// excluded), or only the lots the control limits come from.

#include "LotSelection.h"

#include <QString>

enum class CapabilityLots { All, Limits };

// The selection for a method of lotCount lots with these annotations; throws RangeError for a
// count beyond 100 and as CalcSelectedLimits does for a selection that leaves no figures.
LotSelection CapabilitySelection(const LotAnnotations& annotations, int lotCount,
                                 CapabilityLots lots);

// What the capability says first: "Capacidad con los lotes 1 a 40; excluidos: 10, 31", or
// "Capacidad con los lotes de los límites: 1 a 25; excluidos: 10".
QString CapabilityLotsLine(const LotSelection& selection, int lotCount, CapabilityLots lots);

// The lots in a few words, for a table: "1 a 40 (2 excluidos)".
QString CapabilityLotsShort(const LotSelection& selection, int lotCount);
