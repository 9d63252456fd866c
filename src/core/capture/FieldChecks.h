#pragma once

// The checks the capture window runs on its fields as the focus leaves them.

#include "MethodRecord.h"

#include <QString>

#include <optional>

// The test of the number-of-lots field as the focus leaves it: the message of its first fault.
std::optional<QString> LotCountFieldFault(const QString& text);

// The test of the lot values as the focus leaves the grid: the message of the first empty or
// non-numeric value, lots taken in order.
std::optional<QString> LotValuesFault(const MethodRecord& record);
