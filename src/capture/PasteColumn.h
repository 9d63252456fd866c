#pragma once

#include <QString>
#include <QStringList>

// The values of a column copied from a spreadsheet or a laboratory system: one per line, the
// first field of the line (fields end at a tab or ";"), blanks around it trimmed. Empty lines at
// the end are dropped; an empty line before them is an empty value.
QStringList ColumnValues(const QString& text);
