#pragma once

// Axis scaling and tick labels of the charts.

#include <QString>

#include <optional>
#include <vector>

// 10^n, each intermediate multiplication or division rounded to binary64.
double PowerOfTen(int n);

// log10(x) as the plotter computes it: the natural logarithm over the stored binary64 ln 10, which
// is slightly large, so SafeLog10(10) is 0.9999999999999999. 0 for x <= 0.
double SafeLog10(double x);

// Widens [min, max] to multiples of a step of 1, 2 or 5 (or 0.5) times a power of ten and returns
// the step; no value when the range cannot be scaled (a zero, subnormal or non-finite step, a step
// too small to advance the running value, or more than 1,000 ticks).
std::optional<double> ScaleAxis(double& min, double& max);

// The tick values of an axis scaled by ScaleAxis: first, first + step, ... while a tick does not
// exceed last by more than a fifth of a step.
std::vector<double> TickValues(double first, double last, double step);

// The label of a tick: four significant digits at most, always with ".".
QString FormatTick(double x);

// Deletes every blank.
void StripSpaces(QString& text);
