#pragma once

#include "stats/Signals.h"

#include <QDialog>

#include <array>
#include <functional>
#include <vector>

class QAction;
class QCheckBox;
class QMenu;
class QPushButton;

// "Reglas de señales": a check box per rule and buttons for the usual sets. "Aceptar" keeps the
// choice between runs; it needs at least one rule.
class TFreglas final : public QDialog {
    Q_OBJECT
public:
    explicit TFreglas(QWidget* parent = nullptr);

    // Shows the stored choice modally; true when the user accepted one.
    bool Run();

    void Show(const std::vector<SignalRule>& rules);
    std::vector<SignalRule> Chosen() const;
    void AceptarClick();

private:
    void UpdateAceptar();

    std::array<QCheckBox*, 8> boxes_{};
    QPushButton* aceptar_ = nullptr;
};

// The two signal items of a menu, "Reglas de señales..." and "Marcar señales en las cartas",
// added at its end; `changed` runs after the user changed either choice. The check item shows the
// stored choice whenever the menu opens.
struct SignalItems {
    QAction* rules = nullptr;
    QAction* mark = nullptr;
};
SignalItems AddSignalItems(QMenu* menu, const char* rulesName, const char* markName,
                           QWidget* dialogParent, const std::function<void()>& changed);
