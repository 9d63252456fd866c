/*
 * Serves the grid's texts from a list of values, below a heading row.
 */
#include "FakeRecord.h"

FakeRecord::FakeRecord(const QStringList& lotValues)
    : countText(QString::number(lotValues.size())), values(lotValues) {}

QString FakeRecord::cellText(int column, int row) const {
    // The row equal to values.size() is valid: row 0 is the heading, so row 3 shows values[2].
    if (row < 0 || row > values.size())
        return QString();
    if (column == 0)
        return row == 0 ? QString() : QStringLiteral("Lote %1").arg(row);
    if (column == 1)
        return row == 0 ? QStringLiteral("Lotes") : values[row - 1];
    return QString();
}
