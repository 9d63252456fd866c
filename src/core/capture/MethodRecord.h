#pragma once

#include "LotAnnotations.h"

#include <QString>

// The method record as the capture window holds it: texts only. Consumers read it at the moment
// they run and keep no copy.
class MethodRecord {
public:
    virtual ~MethodRecord() = default;

    virtual QString methodName() const = 0;
    virtual QString analyst() const = 0;
    virtual QString date() const = 0;
    virtual QString lotCountText() const = 0;
    // The grid's row count: the title row plus one row per lot.
    virtual int rowCount() const = 0;
    // Column 1, row i is the value text of lot i; a cell outside the grid reads as empty.
    virtual QString cellText(int column, int row) const = 0;
    // The lots' identities, exclusions and baseline; none unless the holder keeps them.
    virtual LotAnnotations annotations() const { return {}; }
};

// A method holds 2 to 100 lots.
inline constexpr int kMinLots = 2;
inline constexpr int kMaxLots = 100;
inline bool LotCountInRange(int count) {
    return count >= kMinLots && count <= kMaxLots;
}
// What the user is told of a number of lots outside that range.
QString LotCountRangeMessage();

// The record's number of lots: the integer conversion of its text, which throws on failure.
int LotCount(const MethodRecord& record);
// The count for a computation that has room for 100 lots: a larger one throws RangeError.
int CheckedLotCount(int count);

// The title of lot i's row, in the capture grid and on paper.
inline QString LotTitle(int lot) {
    return QStringLiteral("Lote %1").arg(lot);
}

// The value text of lot i (1-based).
inline QString LotText(const MethodRecord& record, int lot) {
    return record.cellText(1, lot);
}

