#pragma once

// Which lots the capability describes: by default the period under review (every lot not
// excluded, or the current stage when the method has stages), or a choice the user made.

#include "LotSelection.h"

#include <QString>

enum class CapabilityLots {
    Default, // no choice made: the current stage with stages, else every lot not excluded
    All,     // every lot not excluded
    Limits,  // the lots the control limits come from
    Stage,   // the lots of the current (last) stage
};

// The choice the default stands for with these annotations.
CapabilityLots EffectiveLots(const LotAnnotations& annotations, int lotCount, CapabilityLots lots);

// The selection for a method of lotCount lots with these annotations; throws RangeError for a
// count beyond 100 and as CalcSelectedLimits does for a selection that leaves no figures.
LotSelection CapabilitySelection(const LotAnnotations& annotations, int lotCount,
                                 CapabilityLots lots);

// What the capability says first: "Capacidad con los lotes 1 a 40; excluidos: 10, 31", "Capacidad
// con los lotes de los límites: 1 a 25; excluidos: 10", or "Capacidad con los lotes de la etapa
// actual (etapa 2): 26 a 40".
QString CapabilityLotsLine(const LotAnnotations& annotations, int lotCount, CapabilityLots lots);

// The lots in a few words, for a table: "1 a 40 (2 excluidos)".
QString CapabilityLotsShort(const LotSelection& selection, int lotCount);
