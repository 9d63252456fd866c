#pragma once

// The specification limits and target as the user types and reads them: the session's decimal
// mark, an empty field for a side without a limit or for no target.

#include "Capability.h"

#include <QString>

// The limit's text, enough digits to show back what was typed; empty for no limit.
QString SpecLimitText(const std::optional<double>& limit);

// A limit or the target as the method keeps it, for the report: the text its file holds when
// that reads as the value, else the text a save writes for it; in the session's decimal mark.
// Empty for none.
QString SpecStoredText(const std::optional<double>& value, const QString& stored);

enum class SpecField { Lower, Upper, Target };

struct SpecInput {
    SpecLimits spec;
    // Empty when the fields make a specification; else the message, in the program's language,
    // naming the field at fault, and that field.
    QString fault;
    SpecField field = SpecField::Lower;
};

// The specification from the three fields: each a number in the session's decimal mark (a
// number written with the other mark is named with its correction), at least one limit, and
// lower < target < upper.
SpecInput ReadSpecInput(const QString& lower, const QString& upper, const QString& target = {});

// The same, throwing RangeError with the message when the fields make no specification.
SpecLimits ReadSpecLimits(const QString& lower, const QString& upper, const QString& target = {});
