/*
 * Offers the choice of signal rules as a dialog and adds the two menu items that lead to the
 * signal settings. The rules item runs the dialog, which loads the stored rules, lets the user
 * change the ticks and stores them on "Aceptar". The marking item writes its own setting directly.
 * Both items then run the caller's callback, which gets no arguments, so the stored settings are
 * the shared state.
 */
#include "Ureglas.h"

#include "stats/SignalLines.h"
#include "stats/SignalSettings.h"
#include "platform/CommandGuard.h"
#include "platform/HelpContext.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The dialog and the rules item share this topic; the marking item uses the next number.
constexpr int kHelpContext = 16;

std::vector<SignalRule> AllRules() {
    std::vector<SignalRule> rules;
    // The 8 here, in the loops below and in the size of boxes_ must stay equal. The enum's values
    // serve as the rule numbers, starting at 1.
    for (int n = 1; n <= 8; ++n)
        rules.push_back(static_cast<SignalRule>(n));
    return rules;
}

} // namespace

TFreglas::TFreglas(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Freglas"));
    setWindowTitle(QStringLiteral("Reglas de señales"));
    SetHelpContext(this, kHelpContext);
    // Modal to the window it was asked from only, so that the help stays usable beside it.
    setWindowModality(Qt::WindowModal);

    auto* layout = new QVBoxLayout(this);
    for (int n = 1; n <= 8; ++n) {
        auto* box = new QCheckBox(SignalRuleText(static_cast<SignalRule>(n)), this);
        box->setObjectName(QStringLiteral("chkregla%1").arg(n));
        // aceptar_ is null until the end of the constructor, so a box ticked before then would
        // make UpdateAceptar dereference it.
        connect(box, &QCheckBox::toggled, this, [this] { UpdateAceptar(); });
        // Rule n sits at index n - 1, so rule 8 takes the last place; Show and Chosen use the same
        // mapping.
        boxes_[static_cast<std::size_t>(n - 1)] = box;
        layout->addWidget(box);
    }

    auto* sets = new QHBoxLayout;
    const auto setButton = [this, sets](const char* name, const QString& text,
                                        std::vector<SignalRule> rules) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(QLatin1String(name));
        // Push buttons in a dialog are auto-default, so Enter would press a focused set button
        // instead of "Aceptar".
        button->setAutoDefault(false);
        // The button keeps its own copy of the set, and a click replaces the current ticks rather
        // than adding to them.
        connect(button, &QPushButton::clicked, this, [this, rules] { Show(rules); });
        sets->addWidget(button);
    };
    setButton("btnclasicas", QStringLiteral("&Clásicas (1-4)"), ClassicSignalRules());
    setButton("btntodas", QStringLiteral("&Todas"), AllRules());
    setButton("btnregla1", QStringLiteral("&Sólo la regla 1"), {SignalRule::BeyondLimits});
    sets->addStretch();
    layout->addLayout(sets);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    aceptar_ = new QPushButton(QStringLiteral("Aceptar"), this);
    aceptar_->setObjectName(QStringLiteral("btnaceptar"));
    // Enter accepts from the check boxes too, as long as the button is enabled.
    aceptar_->setDefault(true);
    connect(aceptar_, &QPushButton::clicked, this, Guarded([this] { AceptarClick(); }));
    auto* cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cancelar->setObjectName(QStringLiteral("btncancelar"));
    cancelar->setAutoDefault(false);
    // Rejecting stores nothing, so the earlier rules stay in force and Run returns false.
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(aceptar_);
    buttons->addWidget(cancelar);
    layout->addLayout(buttons);
}

bool TFreglas::Run() {
    // Loading the setting at each run discards ticks left from an earlier, cancelled one.
    Show(SignalRulesSetting());
    return exec() == QDialog::Accepted;
}

// Unticks everything before ticking the given rules, so a rule listed twice does no harm and one
// outside 1 to 8 is ignored.
void TFreglas::Show(const std::vector<SignalRule>& rules) {
    for (QCheckBox* box : boxes_)
        box->setChecked(false);
    for (const SignalRule rule : rules) {
        const int n = static_cast<int>(rule);
        if (n >= 1 && n <= 8)
            boxes_[static_cast<std::size_t>(n - 1)]->setChecked(true);
    }
    // The toggled signal fires only on a change, so showing an empty set on clear boxes would
    // otherwise leave the button as it was.
    UpdateAceptar();
}

// The rules come out in ascending order whatever order Show received: rules 4 and 1 return as 1
// and 4.
std::vector<SignalRule> TFreglas::Chosen() const {
    std::vector<SignalRule> rules;
    for (int n = 1; n <= 8; ++n) {
        if (boxes_[static_cast<std::size_t>(n - 1)]->isChecked())
            rules.push_back(static_cast<SignalRule>(n));
    }
    return rules;
}

void TFreglas::AceptarClick() {
    // An empty set is never stored, even when this public method is called without the button.
    if (Chosen().empty())
        return;
    SetSignalRulesSetting(Chosen());
    accept();
}

void TFreglas::UpdateAceptar() {
    aceptar_->setEnabled(!Chosen().empty());
}

SignalItems AddSignalItems(QMenu* menu, const char* rulesName, const char* markName,
                           QWidget* dialogParent, const std::function<void()>& changed) {
    SignalItems items;
    items.rules = menu->addAction(QStringLiteral("&Reglas de señales..."));
    items.rules->setObjectName(QLatin1String(rulesName));
    SetHelpContext(items.rules, kHelpContext);
    items.rules->setToolTip(QStringLiteral("Cálculos"));
    items.rules->setStatusTip(QStringLiteral("Elige las reglas de las señales fuera de control"));
    QObject::connect(items.rules, &QAction::triggered, menu, Guarded([dialogParent, changed] {
                         TFreglas dialog(dialogParent);
                         // The callback runs only after an accepted dialog, when the new rules are
                         // already stored, and it may be empty.
                         if (dialog.Run() && changed)
                             changed();
                     }));

    items.mark = menu->addAction(QStringLiteral("&Marcar señales en las cartas"));
    items.mark->setObjectName(QLatin1String(markName));
    SetHelpContext(items.mark, kHelpContext + 1);
    items.mark->setCheckable(true);
    items.mark->setToolTip(QStringLiteral("Cálculos"));
    items.mark->setStatusTip(QStringLiteral("Marca en las gráficas los lotes fuera de control"));
    items.mark->setChecked(MarkSignalsSetting());
    QAction* mark = items.mark;
    // Another menu or window may have changed the setting since the last opening, so the tick is
    // refreshed each time.
    QObject::connect(menu, &QMenu::aboutToShow, mark,
                     [mark] { mark->setChecked(MarkSignalsSetting()); });
    // A click emits triggered but setChecked does not, so the refresh above cannot store the
    // setting or call back.
    QObject::connect(mark, &QAction::triggered, menu, [changed](bool checked) {
        RunGuarded([&] {
            SetMarkSignalsSetting(checked);
            if (changed)
                changed();
        });
    });
    // The menu owns both actions, so the returned pointers are valid only while it exists.
    return items;
}
