/*
 * Splits a record's lots into stages at the annotated starts, and works out limits and signals
 * stage by stage. Nearly everything rests on StageBounds, which turns the starts into lot pairs,
 * and on StageSelection, which takes the excluded lots out of a pair. CalcEachStageLimits produces
 * the StageLimits that the two signal searches and StageIndexOf then read. Annotations are
 * narrowed with Within to the record's lot count before their stages are used, so the same count
 * has to go with them throughout.
 */
#include "Stages.h"

#include "capture/MethodRecord.h"
#include "platform/Errors.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

// The lots of one stage as a method of their own, so that the signal rules read no lot of an
// earlier stage.
class StageRecord final : public MethodRecord {
public:
    // Keeps a reference, not a copy, so the record must outlive this view.
    StageRecord(const MethodRecord& record, int first, int last)
        : record_(record), first_(first), last_(last) {}

    QString methodName() const override { return record_.methodName(); }
    QString analyst() const override { return record_.analyst(); }
    QString date() const override { return record_.date(); }
    QString lotCountText() const override { return QString::number(last_ - first_ + 1); }
    // One row more than the lots, because row 0 is not a lot: lots 26 to 40 make 15 lots and 16
    // rows.
    int rowCount() const override { return last_ - first_ + 2; }
    QString cellText(int column, int row) const override {
        // Rows are renumbered from the stage's start: with first 26, row 1 reads row 26 of the
        // record and row 15 reads row 40. Row 0 and rows past the stage read as empty, so no
        // neighbouring stage shows through.
        return row < 1 || row > last_ - first_ + 1 ? QString()
                                                   : record_.cellText(column, first_ + row - 1);
    }
    long double lotValue(int lot) const override {
        // The same shift as in cellText. A lot outside the stage goes to the base class, which
        // sees this view's own cells and not the whole record's.
        return lot < 1 || lot > last_ - first_ + 1 ? MethodRecord::lotValue(lot)
                                                   : record_.lotValue(first_ + lot - 1);
    }

private:
    const MethodRecord& record_;
    int first_;
    int last_;
};

// The lots of the stage less the excluded ones.
LotSelection StageSelection(const LotAnnotations& annotations, int first, int last) {
    LotSelection selection{first, last, {}};
    for (const auto& [lot, reason] : annotations.exclusions) {
        if (lot >= first && lot <= last)
            selection.excluded.push_back(lot);
    }
    return selection;
}

QString LowerFirst(const QString& text) {
    return text.isEmpty() ? text : text.front().toLower() + text.mid(1);
}

} // namespace

bool StagesInForce(const MethodRecord& record) {
    const LotAnnotations annotations = record.annotations();
    // HasStages is asked first, so the lot count is checked only for a record that has stages at
    // all.
    return annotations.HasStages() && !annotations.Within(CheckedLotCount(record)).stages.empty();
}

// A stage ends one lot before the next start, and the last one ends at count. Starts at 26 and 38
// in 40 lots give 1 to 25, 26 to 37 and 38 to 40. This relies on the stages being walked in
// ascending lot order. Without starts the result is the single pair 1 to count, so back() on it is
// always valid.
std::vector<std::pair<int, int>> StageBounds(const LotAnnotations& annotations, int count) {
    std::vector<int> starts{1};
    for (const auto& [lot, reason] : annotations.Within(count).stages)
        starts.push_back(lot);
    std::vector<std::pair<int, int>> bounds;
    bounds.reserve(starts.size());
    for (std::size_t i = 0; i < starts.size(); ++i)
        bounds.emplace_back(starts[i], i + 1 < starts.size() ? starts[i + 1] - 1 : count);
    return bounds;
}

namespace {

// Why the stage of lots first..last (the index-th) leaves no limits; empty when it has them.
QString StageFault(const LotAnnotations& within, int count, std::size_t index, int first,
                   int last) {
    // CheckSelection reports an unusable selection by throwing. Only a RangeError becomes a text
    // here; any other exception goes on to the caller.
    try {
        CheckSelection(StageSelection(within, first, last), count);
    } catch (const RangeError& error) {
        return QCoreApplication::translate("Stages",
                                           "La etapa %1 (lotes %2 a %3) no deja límites: %4")
            .arg(index + 1)
            .arg(first)
            .arg(last)
            .arg(LowerFirst(error.message()));
    }
    return QString();
}

} // namespace

QStringList StageFaults(const LotAnnotations& annotations, int count) {
    const LotAnnotations within = annotations.Within(count);
    const std::vector<std::pair<int, int>> bounds = StageBounds(within, count);
    QStringList faults;
    // A single pair means no stages, and then no fault is reported, even if its lots would give no
    // limits. CalcEachStageLimits has no such exit and records the fault of a lone stage too.
    if (bounds.size() < 2)
        return faults;
    for (std::size_t i = 0; i < bounds.size(); ++i) {
        if (const QString fault = StageFault(within, count, i, bounds[i].first, bounds[i].second);
            !fault.isEmpty())
            faults.append(fault);
    }
    return faults;
}

void CheckStages(const LotAnnotations& annotations, int count) {
    const QStringList faults = StageFaults(annotations, count);
    if (!faults.isEmpty())
        throw RangeError(faults.constFirst());
}

std::vector<StageLimits> CalcEachStageLimits(const MethodRecord& record) {
    const int count = CheckedLotCount(record);
    const LotAnnotations annotations = record.annotations().Within(count);
    const std::vector<std::pair<int, int>> bounds = StageBounds(annotations, count);
    std::vector<StageLimits> stages;
    stages.reserve(bounds.size());
    for (const auto& [first, last] : bounds) {
        // The number of stages collected so far is the index of this one, so it must be read
        // before the push_back below.
        StageLimits stage{
            first, last, {}, StageFault(annotations, count, stages.size(), first, last)};
        if (stage.HasLimits()) {
            // Needed only as an output argument: the ranges are dropped, and callers that show or
            // judge ranges supply their own.
            MovingRanges ranges;
            CalcSelectedLimits(record, StageSelection(annotations, first, last), stage.limits,
                               ranges);
        }
        stages.push_back(stage);
    }
    return stages;
}

std::size_t StageIndexOf(const std::vector<StageLimits>& stages, int lot) {
    // Finds the first stage that starts after the lot and steps back one. With starts 1, 26 and
    // 38, lot 30 stops at index 2 and gives 1, while lot 38 runs to the end and gives 2. An empty
    // list gives 0, so callers must not index with it unchecked.
    const auto after = std::upper_bound(stages.begin(), stages.end(), lot,
                                        [](int l, const StageLimits& s) { return l < s.first; });
    return after == stages.begin() ? 0 : static_cast<std::size_t>(after - stages.begin()) - 1;
}

LotSelection CurrentStageSelection(const MethodRecord& record) {
    const int count = CheckedLotCount(record);
    const LotAnnotations annotations = record.annotations().Within(count);
    const auto [first, last] = StageBounds(annotations, count).back();
    LotSelection selection = StageSelection(annotations, first, last);
    // An end at the last lot is written as 0, the open end that UnusedRanges also reads as count.
    if (selection.last == count)
        selection.last = 0;
    return selection;
}

std::vector<QString> UnusedRanges(const MethodRecord& record) {
    const int count = CheckedLotCount(record);
    // At least one entry, so that the unused entry 0 exists even for a count of 0.
    std::vector<QString> unused(static_cast<std::size_t>(std::max(count, 1)));
    const LotAnnotations all = record.annotations();
    if (all.unreadable)
        return unused;
    const LotAnnotations annotations = all.Within(count);
    // A method with neither stages nor exclusions is listed as it always was, a baseline too.
    if (annotations.stages.empty() && annotations.exclusions.empty())
        return unused;
    const auto excluded = [&annotations](int lot) {
        return annotations.exclusions.count(lot) != 0;
    };
    const std::vector<std::pair<int, int>> bounds = StageBounds(annotations, count);
    const auto stageOf = [&bounds](int lot) {
        std::size_t i = 0;
        while (i + 1 < bounds.size() && lot > bounds[i].second)
            ++i;
        return i;
    };
    // The baseline matters only when there is a single stage; with several, the last test in the
    // loop ignores it.
    const LotSelection selection = SelectionOf(annotations);
    const int last = selection.last == 0 ? count : selection.last;
    for (int k = 1; k < count; ++k) {
        QString& why = unused[static_cast<std::size_t>(k)];
        const std::size_t stage = stageOf(k);
        // The order of the tests decides which reason is given when several apply. With a stage
        // starting at lot 26, entry 25 is said to join stages 1 and 2 even if lot 25 or 26 is
        // excluded.
        if (bounds.size() > 1 && stage != stageOf(k + 1))
            why = QCoreApplication::translate("Stages", "une las etapas %1 y %2")
                      .arg(stage + 1)
                      .arg(stage + 2);
        else if (excluded(k) && excluded(k + 1))
            why =
                QCoreApplication::translate("Stages", "lotes %1 y %2 excluidos").arg(k).arg(k + 1);
        else if (excluded(k) || excluded(k + 1))
            why = QCoreApplication::translate("Stages", "lote %1 excluido")
                      .arg(excluded(k) ? k : k + 1);
        else if (bounds.size() == 1 && (k < selection.first || k + 1 > last))
            why = QCoreApplication::translate("Stages", "fuera de la base de los lotes %1 a %2")
                      .arg(selection.first)
                      .arg(last);
    }
    return unused;
}

std::vector<Signal> FindStageSignals(const MethodRecord& record,
                                     const std::vector<StageLimits>& stages,
                                     const std::vector<SignalRule>& rules) {
    std::vector<Signal> found;
    for (const StageLimits& stage : stages) {
        if (!stage.HasLimits())
            continue;
        const StageRecord lots(record, stage.first, stage.last);
        for (Signal signal : FindSignals(lots, stage.limits, rules)) {
            // Back from the stage's numbering to the record's: lot 3 of a stage that starts at 26
            // is lot 28.
            signal.lot += stage.first - 1;
            found.push_back(signal);
        }
    }
    return found;
}

std::vector<int> FindStageRangeSignals(const MovingRanges& ranges,
                                       const std::vector<StageLimits>& stages) {
    std::vector<int> found;
    for (const StageLimits& stage : stages) {
        if (!stage.HasLimits())
            continue;
        // The search runs from the record's first range up to the stage's last lot, so entries of
        // earlier stages must be dropped. For a stage from lot 26, entry 25 joins lots 25 and 26
        // and is dropped too; entry 26 is the first kept.
        for (const int k : FindRangeSignals(ranges, stage.last, stage.limits)) {
            if (k >= stage.first)
                found.push_back(k);
        }
    }
    return found;
}
