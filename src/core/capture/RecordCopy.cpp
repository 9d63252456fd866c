/*
 * Copies a record's texts, row by row, so that later reads no longer depend on the source record.
 */
#include "RecordCopy.h"

RecordCopy::RecordCopy(const MethodRecord& record)
    : methodName_(record.methodName()), analyst_(record.analyst()), date_(record.date()),
      lotCountText_(record.lotCountText()), annotations_(record.annotations()) {
    for (int row = 1; row < record.rowCount(); ++row) {
        titles_.append(record.cellText(0, row));
        values_.append(record.cellText(1, row));
    }
}

QString RecordCopy::cellText(int column, int row) const {
    // Row 0, the title row, is not copied and reads as empty; the bounds also protect the shift to
    // a zero-based index.
    if (row < 1 || row >= rowCount() || column < 0 || column > 1)
        return QString();
    return (column == 0 ? titles_ : values_).at(row - 1);
}
