/*
 * Lets the user tick the rules that count as signals and stores the choice. Run ticks the boxes
 * from the setting and shows the dialog; the set buttons go through the same Show, so they replace
 * the ticks without storing anything. A toggled box runs UpdateAceptar, and only AceptarClick
 * writes the setting, so cancelling leaves it as it was. At least one rule has to be chosen.
 */
#include "SignalRulesDialog.h"

#include "platform/CommandGuard.h"
#include "platform/DialogButtons.h"
#include "platform/HelpContext.h"
#include "stats/ChartSettings.h"
#include "stats/SignalLines.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

std::vector<SignalRule> AllRules() {
    std::vector<SignalRule> rules;
    for (int n = 1; n <= kSignalRuleCount; ++n)
        rules.push_back(static_cast<SignalRule>(n));
    return rules;
}

} // namespace

TSignalRulesDialog::TSignalRulesDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Freglas"));
    setWindowTitle(tr("Reglas de señales"));
    SetHelpContext(this, kSignalRulesHelpContext);
    // Modal to the window it was asked from only, so that the help stays usable beside it.
    setWindowModality(Qt::WindowModal);

    auto* layout = new QVBoxLayout(this);
    for (int n = 1; n <= kSignalRuleCount; ++n) {
        auto* box = new QCheckBox(SignalRuleText(static_cast<SignalRule>(n)), this);
        box->setObjectName(QStringLiteral("chkregla%1").arg(n));
        connect(box, &QCheckBox::toggled, this, [this] { UpdateAceptar(); });
        // Rules count from 1 and the array from 0: rule 4 is in boxes_[3].
        boxes_[static_cast<std::size_t>(n - 1)] = box;
        layout->addWidget(box);
    }

    auto* sets = new QHBoxLayout;
    const auto setButton = [this, sets](const char* name, const QString& text,
                                        const std::vector<SignalRule>& rules) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(QLatin1String(name));
        // An auto-default button with the focus would take Enter for itself and change the ticks.
        button->setAutoDefault(false);
        // The rules are captured by value because the vectors passed in below are temporaries.
        connect(button, &QPushButton::clicked, this, [this, rules] { Show(rules); });
        sets->addWidget(button);
    };
    setButton("btnclasicas", tr("&Clásicas (1-4)"), ClassicSignalRules());
    setButton("btntodas", tr("&Todas"), AllRules());
    setButton("btnregla1", tr("&Sólo la regla 1"), {SignalRule::BeyondLimits});
    sets->addStretch();
    layout->addLayout(sets);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    aceptar_ = AddAcceptCancel(this, buttons, [this] { AceptarClick(); });
    layout->addLayout(buttons);
}

bool TSignalRulesDialog::Run() {
    Show(SignalRulesSetting());
    return exec() == QDialog::Accepted;
}

void TSignalRulesDialog::Show(const std::vector<SignalRule>& rules) {
    for (QCheckBox* box : boxes_)
        box->setChecked(false);
    for (const SignalRule rule : rules) {
        // Numbers outside the known rules are skipped, as they would index past boxes_.
        const int n = static_cast<int>(rule);
        if (n >= 1 && n <= kSignalRuleCount)
            boxes_[static_cast<std::size_t>(n - 1)]->setChecked(true);
    }
    // Covers the case where no box toggled: an empty list shown on unticked boxes must still
    // disable the button.
    UpdateAceptar();
}

std::vector<SignalRule> TSignalRulesDialog::Chosen() const {
    std::vector<SignalRule> rules;
    for (int n = 1; n <= kSignalRuleCount; ++n) {
        if (boxes_[static_cast<std::size_t>(n - 1)]->isChecked())
            rules.push_back(static_cast<SignalRule>(n));
    }
    return rules;
}

void TSignalRulesDialog::AceptarClick() {
    if (Chosen().empty())
        return;
    // Stored before accept(), so the setting is already new when Run returns true.
    SetSignalRulesSetting(Chosen());
    accept();
}

void TSignalRulesDialog::UpdateAceptar() {
    aceptar_->setEnabled(!Chosen().empty());
}
