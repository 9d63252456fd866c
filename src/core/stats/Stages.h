#pragma once

// The stages of a method: the periods between its changes (a new column, a new standard), each
// with its own control limits from its own lots, and each lot judged against its stage's limits.
// Their texts are in StageLines; which limits a record uses is RecordLimits' to say.

#include "LotSelection.h"
#include "Signals.h"
#include "Ucalculo.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <vector>

class MethodRecord;

struct StageLimits {
    int first;
    int last;
    TControlLimits limits;
    // Why the stage leaves no limits (fewer than two used lots, or no moving range between two
    // used lots): "La etapa 2 (lotes 26 a 26) no deja límites: …". Its limits are then zeros,
    // which nothing shows; empty for a stage with limits.
    QString fault;

    bool HasLimits() const { return fault.isEmpty(); }
};

// One entry per stage in lot order, each with the limits of its own lots less the excluded ones
// (a method without stages is one such stage: its baseline is not read here). A stage that leaves
// no limits is kept with its fault, so that the other stages and every output go on.
std::vector<StageLimits> CalcEachStageLimits(const MethodRecord& record);

// Whether the record's lots are split into stages (a start beyond its lots is ignored).
bool StagesInForce(const MethodRecord& record);

// The first and last lot of each stage the annotations make for count lots, in lot order.
std::vector<std::pair<int, int>> StageBounds(const LotAnnotations& annotations, int count);

// Throws a RangeError with the fault of the first stage that leaves no limits; needs no values.
void CheckStages(const LotAnnotations& annotations, int count);

// The fault of each stage that leaves no limits, in lot order; none without stages.
QStringList StageFaults(const LotAnnotations& annotations, int count);

// The index of the stage that holds the lot (0 for a lot before the first).
std::size_t StageIndexOf(const std::vector<StageLimits>& stages, int lot);

// The lots of the last stage less the excluded ones, the process as it is now: every lot not
// excluded for a method without stages.
LotSelection CurrentStageSelection(const MethodRecord& record);

// Why the limits leave out each moving range, entry k for the range between lots k and k + 1
// (entry 0 unused): "une las etapas 1 y 2", "lote 32 excluido", "fuera de la base de los lotes 1
// a 20", the baseline named only beside exclusions. Empty for a range the limits use, and every
// entry for a method with neither stages nor exclusions, which lists its ranges as it always did.
// (A range within a stage between two used lots gives the stage its limits.)
std::vector<QString> UnusedRanges(const MethodRecord& record);

// The signals of the chosen rules, each lot judged against its own stage's limits; a rule's
// window of lots never reaches back across a stage's start, and a stage without limits has none.
// Sorted as FindSignals sorts them.
std::vector<Signal> FindStageSignals(const MethodRecord& record,
                                     const std::vector<StageLimits>& stages,
                                     const std::vector<SignalRule>& rules);
// The moving ranges within a stage above their stage's range limit; a range across a stage's
// start belongs to no stage and is never a signal.
std::vector<int> FindStageRangeSignals(const MovingRanges& ranges,
                                       const std::vector<StageLimits>& stages);
