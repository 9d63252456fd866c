/*
 * Edits a record's lot annotations in a table and hands back a new LotAnnotations, leaving the
 * record itself untouched. Show copies the lots and notes into the widgets, which hold the state
 * while the user edits, and Chosen rebuilds the annotations from them. Edits run UpdateAceptar,
 * which checks only that the input is complete; AceptarClick makes the fuller checks and keeps the
 * dialog open when one fails. Show has to run before Chosen, as it sets the lot count and stages
 * that Chosen relies on; Run keeps that order.
 */
#include "LotSelectionDialog.h"

#include "capture/MethodRecord.h"
#include "platform/DialogButtons.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/HelpContext.h"
#include "stats/LotSelection.h"
#include "stats/Stages.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <optional>

namespace {

constexpr int kHelpContext = 46;

// Leaves out ItemIsEditable, so the lot number and the value can be selected but not typed over.
QTableWidgetItem* Fixed(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

// Tab in a cell's editor keeps its text and leaves the table, as Tab on the table does.
class LeavingDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // The view installs its delegate as an event filter on the editor it opens, so the key arrives
    // here before the editor acts on it. The base class would take Tab as a move to the next
    // cell's editor; other keys and events still go to it.
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* editor = qobject_cast<QWidget*>(object);
        auto* view = qobject_cast<QWidget*>(parent());
        if (event->type() != QEvent::KeyPress || editor == nullptr || view == nullptr)
            return QStyledItemDelegate::eventFilter(object, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)
            return QStyledItemDelegate::eventFilter(object, event);
        // The text has to be committed first, since closing lets the view dispose of the editor.
        // NoHint keeps the view from opening another one.
        emit commitData(editor);
        emit closeEditor(editor, NoHint);
        // The key is sent again to the table, which has Tab navigation off and so passes the focus
        // on; the copied modifiers keep Shift+Tab going backwards.
        QKeyEvent again(QEvent::KeyPress, key->key(), key->modifiers());
        QCoreApplication::sendEvent(view, &again);
        return true;
    }
};

} // namespace

TLotSelectionDialog::TLotSelectionDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Flotes"));
    setWindowTitle(tr("Lotes del cálculo"));
    SetHelpContext(this, kHelpContext);
    // Modal to the window it was asked from only, so that the help stays usable beside it.
    setWindowModality(Qt::WindowModal);

    auto* layout = new QVBoxLayout(this);
    table_ = new QTableWidget(0, 5, this);
    table_->setObjectName(QStringLiteral("tbllotes"));
    table_->setHorizontalHeaderLabels(
        {tr("Lote"), tr("Identificación"), tr("Valor"), tr("Excluido"), tr("Motivo")});
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setColumnWidth(IdColumn, 140);
    // Tab goes on to the baseline and the buttons; the arrows move between the cells.
    table_->setTabKeyNavigation(false);
    // The table must be the delegate's parent: the filter finds the view through parent(), and
    // setItemDelegate does not take ownership.
    table_->setItemDelegate(new LeavingDelegate(table_));
    connect(table_, &QTableWidget::itemChanged, this, [this] { UpdateAceptar(); });
    layout->addWidget(table_);

    baseline_ = new QWidget(this);
    auto* range = new QHBoxLayout(baseline_);
    range->setContentsMargins(0, 0, 0, 0);
    first_ = new QSpinBox(this);
    first_->setObjectName(QStringLiteral("spnprimero"));
    last_ = new QSpinBox(this);
    last_->setObjectName(QStringLiteral("spnultimo"));
    const auto label = [this](const QString& text, QWidget* buddy) {
        auto* caption = new QLabel(text, this);
        caption->setBuddy(buddy);
        return caption;
    };
    range->addWidget(label(tr("Calcular los límites con los &lotes"), first_));
    range->addWidget(first_);
    range->addWidget(label(tr("&a"), last_));
    range->addWidget(last_);
    range->addStretch();
    connect(first_, &QSpinBox::valueChanged, this, [this] { UpdateAceptar(); });
    connect(last_, &QSpinBox::valueChanged, this, [this] { UpdateAceptar(); });
    layout->addWidget(baseline_);
    stagesNote_ = new QLabel(this);
    stagesNote_->setObjectName(QStringLiteral("lbletapas"));
    stagesNote_->setWordWrap(true);
    layout->addWidget(stagesNote_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    aceptar_ = AddAcceptCancel(this, buttons, [this] { AceptarClick(); });
    layout->addLayout(buttons);
    resize(640, 480);
}

void TLotSelectionDialog::Show(const MethodRecord& record) {
    lotCount_ = std::min(CheckedLotCount(LotCount(record)), record.rowCount() - 1);
    const LotAnnotations annotations = record.annotations();
    // No widget here edits the stages, so they are held for Chosen to return unchanged.
    stages_ = annotations.stages;
    // Without the blocker each setItem would emit itemChanged and run UpdateAceptar on rows whose
    // later cells are not set yet.
    const QSignalBlocker blocker(table_);
    table_->setRowCount(lotCount_);
    for (int lot = 1; lot <= lotCount_; ++lot) {
        const int row = lot - 1;
        table_->setItem(row, LotColumn, Fixed(QString::number(lot)));
        table_->setItem(row, IdColumn, new QTableWidgetItem(annotations.Id(lot)));
        table_->setItem(row, ValueColumn, Fixed(LotText(record, lot)));
        auto* excluded = new QTableWidgetItem;
        excluded->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        excluded->setCheckState(annotations.exclusions.count(lot) != 0 ? Qt::Checked
                                                                       : Qt::Unchecked);
        table_->setItem(row, ExcludedColumn, excluded);
        table_->setItem(row, ReasonColumn, new QTableWidgetItem(annotations.Exclusion(lot)));
    }
    // With no lots the range is still 1 to 1, as a maximum of 0 would lie below the minimum. The
    // range comes before the values because a spin box clamps what it is given.
    for (QSpinBox* box : {first_, last_})
        box->setRange(1, std::max(lotCount_, 1));
    first_->setValue(annotations.first);
    // A stored end of 0 means the last lot: with 20 lots it shows as 20, and Chosen turns 20 back
    // into 0, so the baseline still reaches the end if the record later has more lots.
    last_->setValue(annotations.last == 0 ? lotCount_ : annotations.last);
    // While there are stages, they set the limits: the baseline is kept as it is, not offered.
    const std::vector<std::pair<int, int>> stages =
        StageBounds(annotations.Within(lotCount_), lotCount_);
    // A single pair of bounds counts as no stages. Bounds 1-10 and 11-20 hide the baseline and
    // list "etapa 1: lotes 1 a 10; etapa 2: lotes 11 a 20".
    const bool staged = stages.size() > 1;
    QStringList lots;
    for (std::size_t i = 0; i < stages.size() && staged; ++i)
        lots.append(
            tr("etapa %1: lotes %2 a %3").arg(i + 1).arg(stages[i].first).arg(stages[i].second));
    stagesNote_->setText(staged
                             ? tr("Los límites se calculan por etapas, cada una con sus lotes no "
                                  "excluidos (%1); la base de los lotes %2 a %3 no se usa mientras "
                                  "haya etapas.")
                                   .arg(lots.join(QStringLiteral("; ")))
                                   .arg(first_->value())
                                   .arg(last_->value())
                             : QString());
    baseline_->setVisible(!staged);
    stagesNote_->setVisible(staged);
    // Needed here because the table's signals were blocked and a spin box emits nothing when its
    // value stays the same.
    UpdateAceptar();
}

LotAnnotations TLotSelectionDialog::Chosen() const {
    LotAnnotations chosen;
    chosen.stages = stages_;
    for (int row = 0; row < table_->rowCount(); ++row) {
        const int lot = row + 1;
        const QString id = table_->item(row, IdColumn)->text().trimmed();
        if (!id.isEmpty())
            chosen.ids[lot] = id;
        // A reason typed beside an unticked lot is not kept.
        if (table_->item(row, ExcludedColumn)->checkState() == Qt::Checked)
            chosen.exclusions[lot] = table_->item(row, ReasonColumn)->text().trimmed();
    }
    chosen.first = first_->value();
    chosen.last = last_->value() == lotCount_ ? 0 : last_->value();
    return chosen;
}

// An excluded lot needs its reason: without one, "Aceptar" stays disabled.
void TLotSelectionDialog::UpdateAceptar() {
    bool complete = first_->value() <= last_->value();
    for (int row = 0; row < table_->rowCount() && complete; ++row) {
        if (table_->item(row, ExcludedColumn)->checkState() == Qt::Checked &&
            table_->item(row, ReasonColumn)->text().trimmed().isEmpty())
            complete = false;
    }
    aceptar_->setEnabled(complete);
}

// Repeats the button's condition because the method is public and can be called without a click.
void TLotSelectionDialog::AceptarClick() {
    if (!aceptar_->isEnabled())
        return;
    if (const QString fault = Chosen().LengthFault(); !fault.isEmpty()) {
        AppDialogs().PlainMessage(fault);
        return;
    }
    // The checks refuse a selection by throwing RangeError; its message is shown and the dialog
    // stays open, so the user can correct the rows.
    try {
        // While stages exist the baseline is not used; an exclusion must leave each stage its
        // limits.
        if (Chosen().Within(lotCount_).stages.empty())
            CheckSelection(SelectionOf(Chosen()), lotCount_);
        else
            CheckStages(Chosen(), lotCount_);
    } catch (const RangeError& error) {
        AppDialogs().PlainMessage(error.message());
        return;
    }
    accept();
}

std::optional<LotAnnotations> TLotSelectionDialog::Run(const MethodRecord& record) {
    Show(record);
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return Chosen();
}
