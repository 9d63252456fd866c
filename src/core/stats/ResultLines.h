#pragma once

// The lines of text of the result windows and the report window.

#include "Ucalculo.h"
#include "capture/LotAnnotations.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class MethodRecord;

// "entre los lotes 7 (L-2301-045) y 8": the two lots of the moving range k, named.
QString RangeLots(const LotAnnotations& annotations, int k);

// The lines of the moving-range window: a heading, an empty line and one line per range, which
// names its two lots when the method has lot identities, and ends "no se usa: " and why for a
// range the limits leave out (unused as UnusedRanges gives it; none: every range is used).
QStringList MovingRangeLines(const MovingRanges& ranges, int lotCount,
                             const LotAnnotations& annotations = {},
                             const std::vector<QString>& unused = {});

// "   no se usa: une las etapas 1 y 2" after a range the limits leave out; empty for one they use.
QString UnusedRangeNote(const std::vector<QString>& unused, int k);

// The 17 lines of the control-limits window.
QStringList ControlLimitLines(const TControlLimits& limits);

// The lines of the control-limits window for the record whose limits were just computed: the 17
// lines of ControlLimitLines, or with stages, the heading and each stage's figures under
// "Etapa k (lotes a a b): reason".
QStringList RecordLimitLines(const MethodRecord& record, const TControlLimits& limits);

// The lines with, first, what a selection of lots in force says (SelectionLines) and an empty line;
// the lines alone when the limits come from every lot.
QStringList WithSelection(const MethodRecord& record, QStringList lines);

// The report's general information and lot table, lot values exactly as typed, ending with an
// empty line.
QStringList GeneralInfoLines(const MethodRecord& record, int lotCount);

// Writes the whole report line by line: general information, moving ranges, control limits. A
// computation that fails leaves the lines already written.
void WriteReport(const MethodRecord& record, MovingRanges& ranges, TControlLimits& limits,
                 const std::function<void(const QString&)>& append);
