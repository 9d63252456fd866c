/*
 * Fills a form from a SpecChoice and turns the edited fields back into one. Show copies the choice
 * into chosen_ and the widgets; AceptarClick parses the fields through ReadSpecInput and changes
 * chosen_ only when there is no fault, while QuitarClick replaces it with an empty choice. Run
 * joins these around the modal loop and hands out chosen_ only on acceptance. The read-only state
 * is kept in the line edits themselves, and both click handlers look for it on lower_.
 */
#include "SpecLimitsDialog.h"

#include "platform/CommandGuard.h"
#include "platform/DialogButtons.h"
#include "platform/Dialogs.h"
#include "platform/HelpContext.h"
#include "stats/SpecLimitsInput.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kHelpContext = 41;
// These match the order of the addItem calls in the constructor. Show and AceptarClick convert
// between index and CapabilityLots through them, so an entry moved there needs its constant
// changed here.
constexpr int kAllIndex = 0;
constexpr int kLimitsIndex = 1;
constexpr int kStageIndex = 2;

} // namespace

TSpecLimitsDialog::TSpecLimitsDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Fespecificacion"));
    setWindowTitle(tr("Límites de especificación"));
    SetHelpContext(this, kHelpContext);
    setWindowModality(Qt::WindowModal);

    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    lower_ = new QLineEdit(this);
    lower_->setObjectName(QStringLiteral("elie"));
    upper_ = new QLineEdit(this);
    upper_->setObjectName(QStringLiteral("else"));
    target_ = new QLineEdit(this);
    target_->setObjectName(QStringLiteral("eobjetivo"));
    lots_ = new QComboBox(this);
    lots_->setObjectName(QStringLiteral("cblotes"));
    lots_->addItem(tr("todos los lotes no excluidos"));
    lots_->addItem(tr("solo los lotes de los límites"));
    lots_->addItem(tr("la etapa actual"));
    form->addRow(tr("Límite &inferior (LIE):"), lower_);
    form->addRow(tr("Límite &superior (LSE):"), upper_);
    form->addRow(tr("&Objetivo:"), target_);
    form->addRow(tr("&Calcular la capacidad con:"), lots_);
    layout->addLayout(form);
    auto* hint = new QLabel(tr("Deje vacío el límite que no tenga la especificación, y el "
                               "objetivo si no lo tiene."),
                            this);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    reason_ = new QLabel(this);
    reason_->setObjectName(QStringLiteral("lblmotivo"));
    reason_->setWordWrap(true);
    reason_->hide();
    layout->addWidget(reason_);

    auto* buttons = new QHBoxLayout;
    quitar_ = new QPushButton(tr("&Quitar la especificación"), this);
    quitar_->setObjectName(QStringLiteral("btnquitar"));
    // Push buttons in a QDialog are auto-default unless told otherwise; turning that off keeps
    // Enter from removing the specification.
    quitar_->setAutoDefault(false);
    connect(quitar_, &QPushButton::clicked, this, Guarded([this] { QuitarClick(); }));
    buttons->addWidget(quitar_);
    buttons->addStretch();
    aceptar_ = AddAcceptCancel(this, buttons, [this] { AceptarClick(); });
    layout->addLayout(buttons);
}

void TSpecLimitsDialog::Show(const SpecChoice& current, const QString& whyReadOnly) {
    // Copying the whole choice carries hasStages through an accept, since AceptarClick overwrites
    // only spec and lots.
    chosen_ = current;
    lower_->setText(SpecLimitText(current.spec.lower));
    upper_->setText(SpecLimitText(current.spec.upper));
    target_->setText(SpecLimitText(current.spec.target));
    // Without a choice made, the default shows as what it stands for, and stays the default
    // while it is not changed.
    defaultIndex_ = current.lots == CapabilityLots::Default
                        ? (current.hasStages ? kStageIndex : kAllIndex)
                        : -1;
    const CapabilityLots shown =
        current.lots == CapabilityLots::Default
            ? (current.hasStages ? CapabilityLots::Stage : CapabilityLots::All)
            : current.lots;
    // With Default and stages, index 2 is shown and defaultIndex_ is 2, so accepting it untouched
    // gives Default again, while picking index 0 gives All. With an explicit Stage, index 2 is
    // shown too, but defaultIndex_ is -1 and Stage is kept.
    lots_->setCurrentIndex(shown == CapabilityLots::Limits  ? kLimitsIndex
                           : shown == CapabilityLots::Stage ? kStageIndex
                                                            : kAllIndex);
    const bool readOnly = !whyReadOnly.isEmpty();
    for (QLineEdit* field : {lower_, upper_, target_})
        field->setReadOnly(readOnly);
    lots_->setEnabled(!readOnly);
    aceptar_->setEnabled(!readOnly);
    // A target alone does not enable the button: one of the two limits has to be there.
    quitar_->setEnabled(!readOnly && (current.spec.lower || current.spec.upper));
    reason_->setText(whyReadOnly);
    reason_->setVisible(readOnly);
    lower_->setFocus();
}

std::optional<SpecChoice> TSpecLimitsDialog::Run(const SpecChoice& current,
                                                 const QString& whyReadOnly) {
    Show(current, whyReadOnly);
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return chosen_;
}

void TSpecLimitsDialog::AceptarClick() {
    // The method is public, so a direct call is refused here even though the button is disabled.
    if (lower_->isReadOnly())
        return;
    const SpecInput input = ReadSpecInput(lower_->text(), upper_->text(), target_->text());
    if (!input.fault.isEmpty()) {
        // A fault that names neither the upper limit nor the target puts the focus on the lower
        // one.
        QLineEdit* field = input.field == SpecField::Upper    ? upper_
                           : input.field == SpecField::Target ? target_
                                                              : lower_;
        AppDialogs().PlainMessage(input.fault);
        field->setFocus();
        field->selectAll();
        return;
    }
    const int index = lots_->currentIndex();
    chosen_.spec = input.spec;
    // The default is tested first because defaultIndex_ equals kStageIndex or kAllIndex when set;
    // tested later, an untouched default would turn into an explicit choice.
    chosen_.lots = index == defaultIndex_  ? CapabilityLots::Default
                   : index == kLimitsIndex ? CapabilityLots::Limits
                   : index == kStageIndex  ? CapabilityLots::Stage
                                           : CapabilityLots::All;
    accept();
}

void TSpecLimitsDialog::QuitarClick() {
    if (lower_->isReadOnly())
        return;
    // Accepting an empty choice makes Run return a value, which lets its caller tell removal from
    // cancelling.
    chosen_ = SpecChoice{};
    accept();
}
