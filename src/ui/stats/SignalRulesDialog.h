#pragma once

// The dialog that chooses which out-of-control signal rules the results and the charts apply.

#include "stats/Signals.h"

#include <QDialog>

#include <array>
#include <vector>

class QCheckBox;
class QPushButton;

// The help topic of the dialog; the item that marks signals on the charts has the next one.
inline constexpr int kSignalRulesHelpContext = 16;

// "Reglas de señales": a check box per rule and buttons for the usual sets. "Aceptar" keeps the
// choice between runs; it needs at least one rule.
class TSignalRulesDialog final : public QDialog {
    Q_OBJECT
public:
    explicit TSignalRulesDialog(QWidget* parent = nullptr);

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
