#pragma once

// Ufacerca, the about box.

#include <QDialog>

// The about box: a new one for each "&Acerca...", not modal; OK hides it.
class TAboutBox final : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent);

    void OKButtonClick();
};
