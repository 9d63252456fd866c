/*
 * Decides which lots set a record's limits and gives the limits, the moving ranges and the lines
 * that explain the choice. Stages in force win over a selection, and a selection over the plain
 * calculation from every lot. SelectionLines follows the same precedence, so a baseline goes
 * unmentioned while stages set the limits.
 */
#include "RecordLimits.h"

#include "LotSelection.h"
#include "StageLines.h"
#include "capture/LotAnnotations.h"
#include "capture/MethodRecord.h"
#include <QCoreApplication>

namespace {

// Without stages: from the lots the annotations choose, else from every lot.
void LimitsWithoutStages(const MethodRecord& record, TControlLimits& limits, MovingRanges& ranges) {
    if (record.annotations().SelectsAllLots())
        CalcControlLimits(record, limits, ranges);
    else
        CalcSelectedLimits(record, RecordSelection(record), limits, ranges);
}

} // namespace

RecordStatistics CalcRecordStatistics(const MethodRecord& record) {
    RecordStatistics statistics;
    statistics.byStages = StagesInForce(record);
    if (statistics.byStages) {
        // The limits of the process as it is now (zeros when its stage leaves none, which every
        // output of stages shows by stage).
        statistics.stages = CalcEachStageLimits(record);
        statistics.limits = statistics.stages.back().limits;
        // The stage limits come without the ranges, so these are filled here, for every lot across
        // all stages.
        CalcMovingRanges(record, statistics.ranges);
    } else {
        LimitsWithoutStages(record, statistics.limits, statistics.ranges);
        // A single stage from lot 1 to the last lets callers loop over stages without a special
        // case; it spans excluded lots too.
        statistics.stages.push_back({1, CheckedLotCount(record), statistics.limits, {}});
    }
    return statistics;
}

void CalcRecordLimits(const MethodRecord& record, TControlLimits& limits, MovingRanges& ranges) {
    // With stages, the caller's limits and ranges are assigned only after everything is computed,
    // so a throw there leaves them as they were; the other branch writes into them directly.
    if (StagesInForce(record)) {
        const RecordStatistics statistics = CalcRecordStatistics(record);
        limits = statistics.limits;
        ranges = statistics.ranges;
    } else
        LimitsWithoutStages(record, limits, ranges);
}

std::vector<StageLimits> CalcStageLimits(const MethodRecord& record) {
    return CalcRecordStatistics(record).stages;
}

QStringList SelectionLines(const MethodRecord& record) {
    const LotAnnotations all = record.annotations();
    if (all.unreadable)
        return {UnreadableExtrasLine()};
    // Leaves before CheckedLotCount, which throws for a count beyond 100.
    if (all.SelectsAllLots() && !all.HasStages())
        return {};
    const int count = CheckedLotCount(record);
    const LotAnnotations annotations = all.Within(count);
    if (const QString stages = StagesSummary(record); !stages.isEmpty()) {
        QStringList lines{stages};
        for (const auto& [lot, reason] : annotations.exclusions)
            lines.append(QCoreApplication::translate("RecordLimits", "Lote %1 excluido: %2")
                             .arg(annotations.Named(lot), reason));
        return lines;
    }
    const LotSelection selection = SelectionOf(annotations);
    // Asked again now that the count is known: a baseline of lots 1 to 20 is every lot in a method
    // of 20, and then nothing is said.
    if (SelectsAllLots(selection, count))
        return {};
    QStringList lines{SelectionSummary(selection, count)};
    for (const auto& [lot, reason] : annotations.exclusions)
        lines.append(QCoreApplication::translate("RecordLimits", "Lote %1 excluido: %2")
                         .arg(annotations.Named(lot), reason));
    return lines;
}
