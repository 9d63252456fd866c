/*
 * Shows a small dialog with one language box and stores the language picked when the user accepts.
 * The constructor fills the box and selects a starting item; accepting runs SaveChoice, which
 * reads the box through ChosenLanguage, writes the setting and then closes the dialog. The
 * language of the running program is not touched here.
 */
#include "ProgramOptions.h"

#include "platform/DialogButtons.h"
#include "platform/Dialogs.h"
#include "platform/HelpContext.h"
#include "platform/Language.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kHelpContext = 64;

} // namespace

TProgramOptions::TProgramOptions(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ProgramOptions"));
    setWindowTitle(tr("Opciones"));
    SetHelpContext(this, kHelpContext);
    // Modal to the main window only, so the help that F1 brings stays in front and usable.
    setWindowModality(Qt::WindowModal);
    language_ = new QComboBox(this);
    language_->setObjectName(QStringLiteral("LanguageBox"));
    // Each language under its own name, whichever the program speaks now.
    for (const Language language : {Language::Spanish, Language::English})
        language_->addItem(LanguageName(language), static_cast<int>(language));
    // The saved setting comes before the running language, so a dialog reopened after a change
    // shows the choice still waiting for the next start.
    const Language shown = LanguageSetting().value_or(CurrentLanguage());
    language_->setCurrentIndex(language_->findData(static_cast<int>(shown)));
    auto* label = new QLabel(tr("&Idioma:"), this);
    label->setBuddy(language_);
    auto* note = new QLabel(tr("El idioma se aplica la próxima vez que se inicia el programa. "
                               "Los números y las fechas siguen la configuración regional de "
                               "la sesión."),
                            this);
    note->setObjectName(QStringLiteral("LanguageNote"));
    note->setWordWrap(true);

    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(language_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    AddAcceptCancel(this, buttons, [this] { SaveChoice(); });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(note);
    layout->addLayout(buttons);
}

Language TProgramOptions::ChosenLanguage() const {
    // The constructor stored each enum value as the item's int data, so the cast back does not
    // depend on the order of the items.
    return static_cast<Language>(language_->currentData().toInt());
}

void TProgramOptions::SaveChoice() {
    const Language chosen = ChosenLanguage();
    SetLanguageSetting(chosen);
    accept();
    // Compared with the running language, not with the earlier setting: while Spanish runs,
    // accepting English twice tells the user twice, and going back to Spanish says nothing.
    if (chosen != CurrentLanguage())
        AppDialogs().PlainMessage(
            tr("El idioma elegido (%1) se aplica la próxima vez que se inicie el programa.")
                .arg(LanguageName(chosen)));
}
