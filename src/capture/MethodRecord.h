#pragma once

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
};

// The value text of lot i (1-based).
inline QString LotText(const MethodRecord& record, int lot) {
    return record.cellText(1, lot);
}
