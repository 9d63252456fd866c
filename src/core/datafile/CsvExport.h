#pragma once

// The method as a CSV file for spreadsheets and laboratory systems.

#include <QByteArray>

class MethodRecord;

// The method for a spreadsheet: a title row, one row per lot (lot, value as typed, moving range,
// empty for lot 1), then the control limits and precision figures, one "name, value" row each.
// Fields are split by ";" where the decimal separator is a comma, else by ","; numbers as the
// result windows show them; UTF-8 with a byte-order mark. A value that does not convert throws
// as the calculations do, before anything is written.
QByteArray EncodeCsv(const MethodRecord& record);
