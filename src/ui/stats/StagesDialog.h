#pragma once

// "Etapas": the lots where the method changed (a new column, a new standard), each starting a
// stage with its own limits, and why it changed there.

#include "capture/LotAnnotations.h"

#include <QDialog>

#include <optional>

class MethodRecord;
class QPushButton;
class QSpinBox;
class QTableWidget;

class TStagesDialog final : public QDialog {
    Q_OBJECT
public:
    explicit TStagesDialog(QWidget* parent = nullptr);

    // Fills the rows from the record's stages; a later lot given starts a new stage at once,
    // whose reason is then asked for.
    void Show(const MethodRecord& record, int newStart = 0);
    // A row for a stage from the lot, in lot order, with its reason to be written; a lot that
    // already starts one is only chosen.
    void AddStage(int lot);
    // "Quitar": the chosen row's stage ends, and its lots join the stage before it.
    void QuitarClick();
    // The record's annotations with the stages the rows say.
    LotAnnotations Chosen() const;
    // "Aceptar": refuses stages that leave a stage without limits, or a reason too long, saying
    // why.
    void AceptarClick();

    // Shows the record's stages modally; the chosen annotations when the user accepted.
    std::optional<LotAnnotations> Run(const MethodRecord& record, int newStart = 0);

    enum Column { LotColumn, ReasonColumn };

private:
    void UpdateButtons();

    QTableWidget* table_ = nullptr;
    QSpinBox* lot_ = nullptr;
    QPushButton* agregar_ = nullptr;
    QPushButton* quitar_ = nullptr;
    QPushButton* aceptar_ = nullptr;
    LotAnnotations annotations_;
    int lotCount_ = 0;
};
