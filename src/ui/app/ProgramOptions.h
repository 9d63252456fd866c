#pragma once

// The program's own options ("Archivo › Opciones..."): the language of its texts, which takes
// effect at the next start.

#include <QDialog>

class QComboBox;
enum class Language;

class TProgramOptions final : public QDialog {
    Q_OBJECT
public:
    explicit TProgramOptions(QWidget* parent);

    Language ChosenLanguage() const;
    // Saves the choice; says when it differs from the language this run speaks.
    void SaveChoice();

private:
    QComboBox* language_ = nullptr;
};
