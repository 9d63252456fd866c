#include "FakeRecord.h"

FakeRecord::FakeRecord(const QStringList& lotValues)
    : countText(QString::number(lotValues.size())), values(lotValues) {}

QString FakeRecord::cellText(int column, int row) const {
    if (column != 1 || row < 1 || row > values.size())
        return QString();
    return values[row - 1];
}
