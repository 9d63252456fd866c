#include "RecordLimits.h"

#include "LotSelection.h"
#include "StageLines.h"
#include "capture/LotAnnotations.h"
#include "capture/MethodRecord.h"

void CalcRecordLimits(const MethodRecord& record, TControlLimits& limits, MovingRanges& ranges) {
    const LotAnnotations all = record.annotations();
    // With stages, the limits of the process as it is now (zeros when its stage leaves none,
    // which every output of stages shows by stage).
    if (StagesInForce(record)) {
        limits = CalcEachStageLimits(record).back().limits;
        CalcMovingRanges(record, ranges);
    } else if (all.SelectsAllLots())
        CalcControlLimits(record, limits, ranges);
    else
        CalcSelectedLimits(record, RecordSelection(record), limits, ranges);
}

std::vector<StageLimits> CalcStageLimits(const MethodRecord& record) {
    const int count = CheckedLotCount(record);
    if (record.annotations().Within(count).stages.empty()) {
        StageLimits whole{1, count, {}, {}};
        MovingRanges ranges;
        CalcRecordLimits(record, whole.limits, ranges);
        return {whole};
    }
    return CalcEachStageLimits(record);
}

QStringList SelectionLines(const MethodRecord& record) {
    const LotAnnotations all = record.annotations();
    if (all.unreadable)
        return {UnreadableExtrasLine()};
    if (all.SelectsAllLots() && !all.HasStages())
        return {};
    const int count = CheckedLotCount(record);
    const LotAnnotations annotations = all.Within(count);
    if (const QString stages = StagesSummary(record); !stages.isEmpty()) {
        QStringList lines{stages};
        for (const auto& [lot, reason] : annotations.exclusions)
            lines.append(
                QStringLiteral("Lote %1 excluido: %2").arg(annotations.Named(lot), reason));
        return lines;
    }
    const LotSelection selection = SelectionOf(annotations);
    if (SelectsAllLots(selection, count))
        return {};
    QStringList lines{SelectionSummary(selection, count)};
    for (const auto& [lot, reason] : annotations.exclusions)
        lines.append(QStringLiteral("Lote %1 excluido: %2").arg(annotations.Named(lot), reason));
    return lines;
}
