#pragma once

// The method record as its consumers read it, and the lot count and lot texts taken from it.

#include "LotAnnotations.h"

#include <QCoreApplication>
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
    // Lot i's value, the decimal conversion of its text, or the error that conversion throws. A
    // holder of texts converts each once and gives the same value or error until they change;
    // every computation reads its values here.
    virtual long double lotValue(int lot) const;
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
int CheckedLotCount(const MethodRecord& record);

// The title of the column of values, over the lots' rows.
inline QString LotColumnTitle() {
    return QCoreApplication::translate("MethodRecord", "Lotes");
}

// The title of lot i's row, in the capture grid and on paper.
inline QString LotTitle(int lot) {
    return QCoreApplication::translate("MethodRecord", "Lote %1").arg(lot);
}

// The value text of lot i (1-based).
inline QString LotText(const MethodRecord& record, int lot) {
    return record.cellText(1, lot);
}
