#pragma once

// The lines of text of the result windows and the report window.

#include "Ucalculo.h"

#include <QString>
#include <QStringList>

#include <functional>

class MethodRecord;

// The lines of the moving-range window: a heading, an empty line and one line per range.
QStringList MovingRangeLines(const MovingRanges& ranges, int lotCount);

// The 17 lines of the control-limits window.
QStringList ControlLimitLines(const TControlLimits& limits);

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
