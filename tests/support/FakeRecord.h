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
