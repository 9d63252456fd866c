/*
 * Works out which lots a selection leaves, computes the control limits from them and words the
 * selection for the output. UsedLots is the gate: it validates the selection and gives the
 * ascending list that both CheckSelection and CalcSelectedLimits walk to find neighbouring lots.
 * SelectionOf and RecordSelection build the selection from a record's annotations.
 */
#include "LotSelection.h"

#include "ExcludedNote.h"
#include "capture/MethodRecord.h"
#include "platform/CheckedFloat.h"
#include "platform/Errors.h"

#include <QStringList>

#include <QCoreApplication>
#include <algorithm>

namespace {

int LastOf(const LotSelection& selection, int lotCount) {
    return selection.last == 0 ? lotCount : selection.last;
}

// Sorted and without repeats, as the binary search in UsedLots needs and as the summary prints
// them.
std::vector<int> Excluded(const LotSelection& selection) {
    std::vector<int> lots = selection.excluded;
    std::sort(lots.begin(), lots.end());
    lots.erase(std::unique(lots.begin(), lots.end()), lots.end());
    return lots;
}

} // namespace

std::vector<int> UsedLots(const LotSelection& selection, int lotCount) {
    const int last = LastOf(selection, lotCount);
    // With no lots at all, last becomes 0 and lies below first, so this throws too.
    if (selection.first < 1 || last > lotCount || selection.last < 0 || selection.first > last)
        throw RangeError(
            QCoreApplication::translate("LotSelection",
                                        "Los lotes del cálculo (%1 a %2) no están entre 1 y %3.")
                .arg(selection.first)
                .arg(last)
                .arg(lotCount));
    const std::vector<int> excluded = Excluded(selection);
    // An excluded lot must exist in the method, but it may lie outside first..last; there it
    // passes and takes nothing away.
    for (const int lot : excluded) {
        if (lot < 1 || lot > lotCount)
            throw RangeError(QCoreApplication::translate(
                                 "LotSelection", "El lote excluido %1 no está entre 1 y %2.")
                                 .arg(lot)
                                 .arg(lotCount));
    }
    std::vector<int> used;
    for (int lot = selection.first; lot <= last; ++lot) {
        if (!std::binary_search(excluded.begin(), excluded.end(), lot))
            used.push_back(lot);
    }
    if (used.size() < 2)
        throw RangeError(QCoreApplication::translate(
            "LotSelection", "Quedan menos de dos lotes para calcular los límites."));
    return used;
}

namespace {

QString NoRangeMessage() {
    return QCoreApplication::translate(
        "LotSelection",
        "Ninguna amplitud móvil une dos lotes usados: no se pueden calcular los límites.");
}

} // namespace

void CheckSelection(const LotSelection& selection, int lotCount) {
    const std::vector<int> used = UsedLots(selection, lotCount);
    // One pair of consecutive lots is enough for an average range. Lots 1, 2 and 4 pass on the
    // first pair; 1, 3 and 5 have none and throw.
    for (std::size_t i = 0; i + 1 < used.size(); ++i) {
        if (used[i + 1] == used[i] + 1)
            return;
    }
    throw RangeError(NoRangeMessage());
}

// A last of 0 and a last equal to lotCount both count as every lot.
bool SelectsAllLots(const LotSelection& selection, int lotCount) {
    return selection.first == 1 && LastOf(selection, lotCount) == lotCount &&
           selection.excluded.empty();
}

void CalcSelectedLimits(const MethodRecord& record, const LotSelection& selection,
                        TControlLimits& limits, MovingRanges& ranges) {
    // Filled before the selection is checked, for every lot and not just the used ones; ranges[k]
    // joins lots k and k + 1.
    CalcMovingRanges(record, ranges);
    const int count = CheckedLotCount(record);
    const std::vector<int> used = UsedLots(selection, count);

    double valueSum = 0;
    for (const int lot : used)
        valueSum = Checked::Store(valueSum + record.lotValue(lot));
    limits.Mean = Checked::Store(Checked::Divide(valueSum, static_cast<long double>(used.size())));

    // A range that touches a left-out lot says nothing of the common-cause variation.
    double rangeSum = 0;
    int rangeCount = 0;
    for (std::size_t i = 0; i + 1 < used.size(); ++i) {
        // With lot 3 left out of lots 1 to 5, the used lots are 1, 2, 4 and 5: ranges 1 and 4 are
        // summed, ranges 2 and 3 are skipped, and the divisor is 2, not 3.
        if (used[i + 1] != used[i] + 1)
            continue;
        rangeSum = Checked::Store(static_cast<long double>(rangeSum) + ranges[used[i]]);
        ++rangeCount;
    }
    // Keeps the division below from a zero count. The Mean has already been written to limits by
    // then.
    if (rangeCount == 0)
        throw RangeError(NoRangeMessage());
    limits.AverageRange = Checked::Store(Checked::Divide(rangeSum, rangeCount));
    // Works from the Mean and AverageRange set above, so both must be in place before this call.
    LimitsFromMeanAndRange(limits);
}

QString SelectionSummary(const LotSelection& selection, int lotCount) {
    if (SelectsAllLots(selection, lotCount))
        return QString();
    //: %1: the lots, "lotes 1 a 20; excluidos: 7, 12".
    return QCoreApplication::translate("LotSelection", "Límites calculados con los %1")
        .arg(SelectedLots(selection, lotCount));
}

// Names every excluded lot, even one outside first..last, unlike the capability line, which names
// just those inside its range.
QString SelectedLots(const LotSelection& selection, int lotCount) {
    return QCoreApplication::translate("LotSelection", "lotes %1 a %2")
               .arg(selection.first)
               .arg(LastOf(selection, lotCount)) +
           ExcludedNote(Excluded(selection));
}

LotSelection SelectionOf(const LotAnnotations& annotations) {
    LotSelection selection{annotations.first, annotations.last, {}};
    for (const auto& [lot, reason] : annotations.exclusions)
        selection.excluded.push_back(lot);
    return selection;
}

LotSelection RecordSelection(const MethodRecord& record) {
    return SelectionOf(record.annotations().Within(CheckedLotCount(record)));
}

QString UnreadableExtrasLine() {
    return QCoreApplication::translate("LotSelection",
                                       "datos adicionales ilegibles: se calculan todos los lotes");
}
