/*
 * Presents lot values as a two-column grid under a heading row, and builds a two-stage sample on
 * it.
 */
#include "FakeRecord.h"

#include "capture/MethodRecord.h"

// The count is text fixed here; later changes to values alter rowCount() but not it.
FakeRecord::FakeRecord(const QStringList& lotValues)
    : countText(QString::number(lotValues.size())), values(lotValues) {}

QString FakeRecord::cellText(int column, int row) const {
    // Row 0 is the heading, so with 22 lots row 22 reads values[21] and row 23 is empty.
    if (row < 0 || row > values.size())
        return QString();
    if (column == 0)
        return row == 0 ? QString() : LotTitle(row);
    if (column == 1)
        return row == 0 ? LotColumnTitle() : values[row - 1];
    return QString();
}

FakeRecord TwoStageRecord() {
    FakeRecord record(QStringList{"100.0", "100.1", "100.0", "100.1", "100.0", "100.1",
                                  "100.8", "100.1", "100.0", "100.1", "100.0", "100.1",
                                  "99.0",  "101.0", "98.5",  "100.5", "99.0",  "97.5",
                                  "99.5",  "101.0", "98.0",  "99.0"});
    record.notes.stages[13] = kStageReason;
    return record;
}
