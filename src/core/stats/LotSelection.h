#pragma once

// The lots the control limits come from: a baseline (lots first to last) less the lots left out
// with a reason. Every lot is still charted and judged against the limits of the chosen ones.

#include "Ucalculo.h"
#include "capture/LotAnnotations.h"

#include <QString>

#include <vector>

class MethodRecord;

struct LotSelection {
    int first = 1;             // the limits come from lots first..last
    int last = 0;              // 0: up to the last lot
    std::vector<int> excluded; // lots left out of the limits (any order, repeats ignored)
};

// The limits from the chosen lots; the moving ranges of every lot are filled as CalcMovingRanges
// does. The Mean is the sum of the used lots' values over their count; the average range, the
// sum of the moving ranges between two used lots of the baseline over their count; the rest as
// CalcControlLimits computes it. Throws RangeError for a selection outside the lots, fewer than
// two used lots or no moving range between two used lots.
void CalcSelectedLimits(const MethodRecord& record, const LotSelection& selection,
                        TControlLimits& limits, MovingRanges& ranges);

// The lots the limits come from, ascending; throws as CalcSelectedLimits does.
std::vector<int> UsedLots(const LotSelection& selection, int lotCount);

// Throws as CalcSelectedLimits does for a selection that leaves no limits to compute.
void CheckSelection(const LotSelection& selection, int lotCount);

// Whether the selection is every lot, as a method without a selection computes its limits.
bool SelectsAllLots(const LotSelection& selection, int lotCount);

// The line that says a selection is in force: "Límites calculados con los lotes 1 a 20;
// excluidos: 7, 12". Empty when the selection is every lot.
QString SelectionSummary(const LotSelection& selection, int lotCount);
// The lots of that line, for a place that names them alone: "lotes 1 a 20; excluidos: 7, 12".
QString SelectedLots(const LotSelection& selection, int lotCount);

// The selection the record's annotations make.
LotSelection SelectionOf(const LotAnnotations& annotations);

// The selection the record's annotations make for its lots (RangeError for a count beyond 100).
LotSelection RecordSelection(const MethodRecord& record);

// What every output says first of a method whose extra data could not be read.
QString UnreadableExtrasLine();
