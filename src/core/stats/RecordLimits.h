#pragma once

// Which limits a record uses: its stages' while it has stages, else those of the lots its
// annotations choose, else every lot's. Stages and LotSelection compute them; this unit decides.

#include "Stages.h"
#include "Ucalculo.h"

#include <QStringList>

#include <vector>

class MethodRecord;

// The record's limits: with stages, those of the last stage (the process as it is now); else from
// the lots its annotations choose, else from every lot exactly as CalcControlLimits computes them.
void CalcRecordLimits(const MethodRecord& record, TControlLimits& limits, MovingRanges& ranges);

// One entry per stage in lot order, as CalcEachStageLimits gives them; a method without stages
// gives one stage of all its lots whose limits are CalcRecordLimits'.
std::vector<StageLimits> CalcStageLimits(const MethodRecord& record);

// What CalcRecordLimits and CalcStageLimits give, computed once for an output that needs both.
struct RecordStatistics {
    TControlLimits limits{};
    MovingRanges ranges;
    std::vector<StageLimits> stages;
    bool byStages = false; // whether the stages set the limits
};
RecordStatistics CalcRecordStatistics(const MethodRecord& record);

// What a result says first when a selection or stages are in force: the summary line, then one
// line per excluded lot with its reason ("Lote 7 (L-2301-045) excluido: Columna dañada"). None
// otherwise.
QStringList SelectionLines(const MethodRecord& record);
