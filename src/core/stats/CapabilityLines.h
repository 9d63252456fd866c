#pragma once

// The capability figures as text: the lines of the capability window and the short block printed
// beside the picture. Numbers with six significant digits and the regional separator.

#include "Capability.h"

#include <QString>
#include <QStringList>

// A figure, or "no aplica" when it is absent.
QString FigureText(const std::optional<double>& value);
// The normality p-value with three digits, "< 0,005" below that.
QString PValueText(double p);

QStringList CapabilityLines(const Capability& figures, const SpecLimits& spec);
QStringList CapabilityShortLines(const Capability& figures, const SpecLimits& spec);
