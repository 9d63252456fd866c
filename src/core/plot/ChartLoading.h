#pragma once

// Loading a method's points and limit lines into a chart's plotter.

class MethodRecord;
class TPlotter;
struct TControlLimits;
class MovingRanges;

// Fill a plotter from the current record as the chart commands do: cleared, the limit lines, the
// data curve, the styles and the axis captions. The computation may fail; the plotter is then
// left cleared.
void LoadControlChart(TPlotter& plotter, const MethodRecord& record, TControlLimits& limits,
                      MovingRanges& ranges);
void LoadMovingRangeChart(TPlotter& plotter, const MethodRecord& record, TControlLimits& limits,
                          MovingRanges& ranges);
