#pragma once

// A method record for tests, held in plain fields.

#include "capture/ValidateCapture.h"

#include <QString>
#include <QStringList>

// A method record held in plain fields, with the capture window's page and focus moves recorded.
class FakeRecord final : public CaptureOperations {
public:
    FakeRecord() = default;
    // A consistent record: the number of lots and one grid row per value.
    explicit FakeRecord(const QStringList& values);

    QString methodName() const override { return name; }
    QString analyst() const override { return analystName; }
    QString date() const override { return dateText; }
    QString lotCountText() const override { return countText; }
    int rowCount() const override { return static_cast<int>(values.size()) + 1; }
    QString cellText(int column, int row) const override;
    LotAnnotations annotations() const override { return notes; }

    void ShowPage(int page) override { shownPage = page; }
    void FocusLotCount() override { focused = QStringLiteral("enumero"); }
    void FocusGrid() override { focused = QStringLiteral("stgdatos"); }

    QString name;
    QString analystName;
    QString dateText;
    QString countText = QStringLiteral("9");
    QStringList values; // lot i is values[i - 1]
    LotAnnotations notes;

    int shownPage = -1;
    QString focused;
};

// The reason the second stage of TwoStageRecord() starts for.
inline const QString kStageReason = QStringLiteral("Columna nueva C18-0042");

// 22 lots in two stages, the second from lot 13 for kStageReason: a steady first stage of 12 lots
// with lot 7 beyond its upper limit, then a noisier one about a lower mean; range 12 joins them.
FakeRecord TwoStageRecord();
