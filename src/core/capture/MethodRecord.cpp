/*
 * Reads numbers out of the record's texts at each call, keeping nothing; conversion errors pass to
 * the caller.
 */
#include "MethodRecord.h"

#include "Conversions.h"
#include "platform/Errors.h"

#include <QCoreApplication>

QString LotCountRangeMessage() {
    return QCoreApplication::translate("MethodRecord", "Datos fuera de rango, 2-100 Lotes");
}

long double MethodRecord::lotValue(int lot) const {
    return StrToFloat(LotText(*this, lot));
}

int LotCount(const MethodRecord& record) {
    return StrToInt(record.lotCountText());
}

int CheckedLotCount(int count) {
    // Only the upper limit is tested: 101 throws, 1 is returned unchanged.
    if (count > kMaxLots)
        throw RangeError(LotCountRangeMessage());
    return count;
}

int CheckedLotCount(const MethodRecord& record) {
    return CheckedLotCount(LotCount(record));
}
