#pragma once

// The specification limits as the user types and reads them: regional decimal separator, an
// empty field for a side without a limit.

#include "Capability.h"

#include <QString>

// The limit's text, enough digits to show back what was typed; empty for no limit.
QString SpecLimitText(const std::optional<double>& limit);

// The limits from the two fields. Throws the conversion's failure for a text that is not a
// number, and RangeError when both are empty or the lower is not below the upper.
SpecLimits ReadSpecLimits(const QString& lower, const QString& upper);
