/*
 * Edits the stages of a method as table rows, one per starting lot, and turns the rows back into
 * LotAnnotations. Show loads the rows and the lot count, AddStage and QuitarClick change the rows,
 * and AceptarClick checks what Chosen builds from them before closing. The lot of a row is read
 * from Qt::UserRole in its first cell, not from the text. annotations_ stays as Show loaded it and
 * supplies whatever the rows do not cover.
 */
#include "StagesDialog.h"

#include "capture/MethodRecord.h"
#include "platform/DialogButtons.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/HelpContext.h"
#include "stats/Stages.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int kHelpContext = 47;

} // namespace

TStagesDialog::TStagesDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Fetapas"));
    setWindowTitle(tr("Etapas"));
    SetHelpContext(this, kHelpContext);
    setWindowModality(Qt::WindowModal);

    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(tr("Cada etapa empieza en el lote donde cambió el método y "
                                "tiene sus propios límites; el lote 1 empieza la "
                                "primera."),
                             this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    table_ = new QTableWidget(0, 2, this);
    table_->setObjectName(QStringLiteral("tbletapas"));
    table_->setHorizontalHeaderLabels({tr("Desde el lote"), tr("Motivo")});
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setTabKeyNavigation(false);
    // Typing a reason arrives here as itemChanged, which is how "Aceptar" becomes enabled while
    // the user fills in the rows.
    connect(table_, &QTableWidget::itemChanged, this, [this] { UpdateButtons(); });
    connect(table_, &QTableWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });
    layout->addWidget(table_);

    auto* adding = new QHBoxLayout;
    lot_ = new QSpinBox(this);
    lot_->setObjectName(QStringLiteral("spnlote"));
    auto* caption = new QLabel(tr("Nueva etapa desde el &lote"), this);
    caption->setBuddy(lot_);
    agregar_ = new QPushButton(tr("&Agregar"), this);
    agregar_->setObjectName(QStringLiteral("btnagregar"));
    agregar_->setAutoDefault(false);
    quitar_ = new QPushButton(tr("&Quitar"), this);
    quitar_->setObjectName(QStringLiteral("btnquitar"));
    quitar_->setAutoDefault(false);
    adding->addWidget(caption);
    adding->addWidget(lot_);
    adding->addWidget(agregar_);
    adding->addStretch();
    adding->addWidget(quitar_);
    connect(agregar_, &QPushButton::clicked, this, [this] { AddStage(lot_->value()); });
    connect(quitar_, &QPushButton::clicked, this, [this] { QuitarClick(); });
    // Whether "Agregar" is enabled depends on the lot in the spin box, so each new value needs the
    // buttons worked out again.
    connect(lot_, &QSpinBox::valueChanged, this, [this] { UpdateButtons(); });
    layout->addLayout(adding);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    aceptar_ = AddAcceptCancel(this, buttons, [this] { AceptarClick(); });
    layout->addLayout(buttons);
    resize(520, 360);
}

void TStagesDialog::Show(const MethodRecord& record, int newStart) {
    // This bounds the rows, the spin box and the check on accepting. A record with 10 rows gives
    // at most 9, however many lots LotCount finds.
    lotCount_ = std::min(CheckedLotCount(LotCount(record)), record.rowCount() - 1);
    annotations_ = record.annotations();
    // Held until Show returns, also through the AddStage call below, whose own blocker restores
    // the blocked state instead of lifting it. The buttons then depend on the direct UpdateButtons
    // calls.
    const QSignalBlocker blocker(table_);
    table_->setRowCount(0);
    for (const auto& [lot, reason] : annotations_.Within(lotCount_).stages) {
        const int row = table_->rowCount();
        table_->insertRow(row);
        auto* number = new QTableWidgetItem(QString::number(lot));
        // Without ItemIsEditable the lot cannot be typed over; a stage moves only by removing its
        // row and adding another.
        number->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        number->setData(Qt::UserRole, lot);
        table_->setItem(row, LotColumn, number);
        table_->setItem(row, ReasonColumn, new QTableWidgetItem(reason));
    }
    // Lot 1 is not offered because a new stage can start at lot 2 at the earliest. With 9 lots the
    // range is 2 to 9; with 1 it shrinks to 1 to 1, where "Agregar" is disabled.
    lot_->setRange(std::min(2, lotCount_), std::max(lotCount_, 1));
    // A newStart of 0, which is the default, or one beyond the count selects the lowest lot and
    // adds no row.
    lot_->setValue(newStart >= 2 && newStart <= lotCount_ ? newStart : lot_->minimum());
    if (newStart >= 2 && newStart <= lotCount_)
        AddStage(newStart);
    UpdateButtons();
}

void TStagesDialog::AddStage(int lot) {
    if (lot < 2 || lot > lotCount_)
        return;
    int row = 0;
    // Finds the first row whose lot is not smaller, relying on ascending rows. With rows 3 and 7,
    // lot 5 stops at row 1 and is inserted there; lot 7 also stops at row 1, matches, and adds
    // nothing.
    while (row < table_->rowCount() &&
           table_->item(row, LotColumn)->data(Qt::UserRole).toInt() < lot)
        ++row;
    if (row == table_->rowCount() ||
        table_->item(row, LotColumn)->data(Qt::UserRole).toInt() != lot) {
        // Setting the first cell would emit itemChanged while the reason cell is still null, and
        // UpdateButtons dereferences both cells of each row.
        const QSignalBlocker blocker(table_);
        table_->insertRow(row);
        auto* number = new QTableWidgetItem(QString::number(lot));
        number->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        number->setData(Qt::UserRole, lot);
        table_->setItem(row, LotColumn, number);
        table_->setItem(row, ReasonColumn, new QTableWidgetItem);
    }
    // The reason is what is missing: its cell is where the user types next.
    table_->setCurrentCell(row, ReasonColumn);
    table_->setFocus();
    UpdateButtons();
}

void TStagesDialog::QuitarClick() {
    const int row = table_->currentRow();
    if (row < 0 || row >= table_->rowCount())
        return;
    table_->removeRow(row);
    // Removing a row is not an itemChanged, and the row removed may be the one whose missing
    // reason held "Aceptar" back.
    UpdateButtons();
}

LotAnnotations TStagesDialog::Chosen() const {
    LotAnnotations chosen = annotations_;
    // Stages of lots beyond the count are kept with the method, as its other notes are.
    std::erase_if(chosen.stages, [this](const auto& item) { return item.first <= lotCount_; });
    // With 9 lots, stored stages at 4 and 12 and a single row for 6, the stage at 4 has been
    // erased, 12 remains and 6 is written here.
    for (int row = 0; row < table_->rowCount(); ++row)
        chosen.stages[table_->item(row, LotColumn)->data(Qt::UserRole).toInt()] =
            table_->item(row, ReasonColumn)->text().trimmed();
    return chosen;
}

// Every stage needs its reason: without one, "Aceptar" stays disabled.
void TStagesDialog::UpdateButtons() {
    // A table without rows counts as complete, so removing every stage can be accepted.
    bool complete = true;
    bool present = false;
    for (int row = 0; row < table_->rowCount(); ++row) {
        if (table_->item(row, ReasonColumn)->text().trimmed().isEmpty())
            complete = false;
        if (table_->item(row, LotColumn)->data(Qt::UserRole).toInt() == lot_->value())
            present = true;
    }
    aceptar_->setEnabled(complete);
    agregar_->setEnabled(lotCount_ >= 2 && !present);
    quitar_->setEnabled(table_->currentRow() >= 0 && table_->rowCount() > 0);
}

void TStagesDialog::AceptarClick() {
    if (!aceptar_->isEnabled())
        return;
    const LotAnnotations chosen = Chosen();
    // Both checks run on the same copy, and a failure returns before accept, so the rows stay as
    // typed for correction.
    if (const QString fault = chosen.LengthFault(); !fault.isEmpty()) {
        AppDialogs().PlainMessage(fault);
        return;
    }
    try {
        CheckStages(chosen, lotCount_);
    } catch (const RangeError& error) {
        AppDialogs().PlainMessage(error.message());
        return;
    }
    accept();
}

std::optional<LotAnnotations> TStagesDialog::Run(const MethodRecord& record, int newStart) {
    Show(record, newStart);
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    // The rows outlive exec, so this builds the same annotations that AceptarClick checked.
    return Chosen();
}
