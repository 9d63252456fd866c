#pragma once

#include "ExtraData.h"
#include "W10File.h"
#include "capture/MethodRecord.h"

// A method read from its file, as a record for the calculations, the charts and the report when
// no capture window holds it.
class W10Record final : public MethodRecord {
public:
    explicit W10Record(W10Method method)
        : method_(std::move(method)), annotations_(DecodeExtras(method_.tail).Annotations()) {}

    QString methodName() const override { return method_.methodName; }
    QString analyst() const override { return method_.analyst; }
    QString date() const override { return method_.date; }
    QString lotCountText() const override { return method_.lotCountText; }
    int rowCount() const override { return static_cast<int>(method_.values.size()) + 1; }
    QString cellText(int column, int row) const override {
        if (row < 0 || row >= rowCount())
            return QString();
        // As the capture window holds an opened file.
        if (row == 0)
            return column == 1 ? QStringLiteral("Lotes") : QString();
        if (column == 0)
            return LotTitle(row);
        return column == 1 ? method_.values.at(row - 1) : QString();
    }
    LotAnnotations annotations() const override { return annotations_; }
    const W10Method& Method() const { return method_; }

private:
    W10Method method_;
    LotAnnotations annotations_;
};
