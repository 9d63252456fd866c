#pragma once

// A copy of a method record's texts and notes taken at one moment, for a window that keeps showing
// what it computed after the record has changed or closed.

#include "MethodRecord.h"

#include <QStringList>

class RecordCopy final : public MethodRecord {
public:
    explicit RecordCopy(const MethodRecord& record);

    QString methodName() const override { return methodName_; }
    QString analyst() const override { return analyst_; }
    QString date() const override { return date_; }
    QString lotCountText() const override { return lotCountText_; }
    int rowCount() const override { return static_cast<int>(values_.size()) + 1; }
    QString cellText(int column, int row) const override;
    LotAnnotations annotations() const override { return annotations_; }

private:
    QString methodName_;
    QString analyst_;
    QString date_;
    QString lotCountText_;
    QStringList titles_; // row i's title is titles_[i - 1]
    QStringList values_; // lot i is values_[i - 1]
    LotAnnotations annotations_;
};
