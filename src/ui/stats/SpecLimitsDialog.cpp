#include "SpecLimitsDialog.h"

#include "capture/Conversions.h"
#include "platform/CommandGuard.h"
#include "platform/DialogButtons.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/HelpContext.h"
#include "stats/SpecLimitsInput.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kHelpContext = 41;

} // namespace

TSpecLimitsDialog::TSpecLimitsDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Fespecificacion"));
    setWindowTitle(QStringLiteral("Límites de especificación"));
    SetHelpContext(this, kHelpContext);
    setWindowModality(Qt::WindowModal);

    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    lower_ = new QLineEdit(this);
    lower_->setObjectName(QStringLiteral("elie"));
    upper_ = new QLineEdit(this);
    upper_->setObjectName(QStringLiteral("else"));
    form->addRow(QStringLiteral("Límite &inferior (LIE):"), lower_);
    form->addRow(QStringLiteral("Límite &superior (LSE):"), upper_);
    layout->addLayout(form);
    auto* hint =
        new QLabel(QStringLiteral("Deje vacío el límite que no tenga la especificación."), this);
    layout->addWidget(hint);
    reason_ = new QLabel(this);
    reason_->setObjectName(QStringLiteral("lblmotivo"));
    reason_->setWordWrap(true);
    reason_->hide();
    layout->addWidget(reason_);

    auto* buttons = new QHBoxLayout;
    quitar_ = new QPushButton(QStringLiteral("&Quitar la especificación"), this);
    quitar_->setObjectName(QStringLiteral("btnquitar"));
    quitar_->setAutoDefault(false);
    connect(quitar_, &QPushButton::clicked, this, Guarded([this] { QuitarClick(); }));
    buttons->addWidget(quitar_);
    buttons->addStretch();
    aceptar_ = AddAcceptCancel(this, buttons, [this] { AceptarClick(); });
    layout->addLayout(buttons);
}

void TSpecLimitsDialog::Show(const SpecLimits& spec, const QString& whyReadOnly) {
    chosen_ = spec;
    lower_->setText(SpecLimitText(spec.lower));
    upper_->setText(SpecLimitText(spec.upper));
    const bool readOnly = !whyReadOnly.isEmpty();
    lower_->setReadOnly(readOnly);
    upper_->setReadOnly(readOnly);
    aceptar_->setEnabled(!readOnly);
    quitar_->setEnabled(!readOnly && (spec.lower || spec.upper));
    reason_->setText(whyReadOnly);
    reason_->setVisible(readOnly);
    lower_->setFocus();
}

std::optional<SpecLimits> TSpecLimitsDialog::Run(const SpecLimits& current,
                                                 const QString& whyReadOnly) {
    Show(current, whyReadOnly);
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return chosen_;
}

void TSpecLimitsDialog::AceptarClick() {
    if (lower_->isReadOnly())
        return;
    try {
        chosen_ = ReadSpecLimits(lower_->text(), upper_->text());
    } catch (const EvalError& error) {
        // The field at fault: the one whose text does not convert, else the first one.
        QLineEdit* field = lower_;
        if (dynamic_cast<const ConversionError*>(&error) != nullptr) {
            try {
                if (!lower_->text().trimmed().isEmpty())
                    StrToFloat(lower_->text());
                field = upper_;
            } catch (const EvalError&) {
            }
        }
        AppDialogs().PlainMessage(error.message());
        field->setFocus();
        field->selectAll();
        return;
    }
    accept();
}

void TSpecLimitsDialog::QuitarClick() {
    if (lower_->isReadOnly())
        return;
    chosen_ = SpecLimits{};
    accept();
}
