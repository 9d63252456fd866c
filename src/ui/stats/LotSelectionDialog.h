#pragma once

// "Lotes del cálculo": a row per lot with its identity, its value, whether it is left out of the
// limits and why, and the lots the limits come from (the baseline, or while there are stages, each
// stage's own lots). The values are only shown; identities, exclusions and the baseline are the
// analyst's notes on them.

#include "capture/LotAnnotations.h"

#include <QDialog>

#include <map>
#include <optional>

class MethodRecord;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;

class TLotSelectionDialog final : public QDialog {
    Q_OBJECT
public:
    explicit TLotSelectionDialog(QWidget* parent = nullptr);

    // Fills the rows from the record's lots and annotations.
    void Show(const MethodRecord& record);
    // What the rows say now.
    LotAnnotations Chosen() const;
    // "Aceptar": refuses a selection that leaves no limits to compute, saying why.
    void AceptarClick();

    // Shows the record's lots modally; the chosen annotations when the user accepted.
    std::optional<LotAnnotations> Run(const MethodRecord& record);

    enum Column { LotColumn, IdColumn, ValueColumn, ExcludedColumn, ReasonColumn };

private:
    void UpdateAceptar();

    QTableWidget* table_ = nullptr;
    QSpinBox* first_ = nullptr;
    QSpinBox* last_ = nullptr;
    QWidget* baseline_ = nullptr;  // the baseline's row, offered while there are no stages
    QLabel* stagesNote_ = nullptr; // what sets the limits while there are stages
    QPushButton* aceptar_ = nullptr;
    int lotCount_ = 0;
    std::map<int, QString> stages_; // kept as they are: another dialog sets them
};
