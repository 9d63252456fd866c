#pragma once

// "Límites de especificación": the lower and upper specification limits of the method and its
// target, typed with the session's decimal mark (an empty field for a side without a limit, or
// for no target), and the lots the capability is computed with.

#include "stats/Capability.h"
#include "stats/CapabilityLots.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;

struct SpecChoice {
    SpecLimits spec;
    CapabilityLots lots = CapabilityLots::Default;
    bool hasStages = false; // what the default stands for: the current stage, or every lot
};

class TSpecLimitsDialog final : public QDialog {
    Q_OBJECT
public:
    explicit TSpecLimitsDialog(QWidget* parent = nullptr);

    // Shows the current specification modally: the new one when the user accepted it (no limits
    // for "Quitar"), else none. With a reason, the fields only show it and the reason says why
    // it cannot be changed.
    std::optional<SpecChoice> Run(const SpecChoice& current, const QString& whyReadOnly = {});

    void Show(const SpecChoice& current, const QString& whyReadOnly = {});
    // Reads the fields; a text that is not a number, limits out of order or a target outside
    // them are told in a message naming the field, with the focus on it, and the dialog stays
    // open.
    void AceptarClick();
    void QuitarClick();
    const SpecChoice& Chosen() const { return chosen_; }

private:
    QLineEdit* lower_ = nullptr;
    QLineEdit* upper_ = nullptr;
    QLineEdit* target_ = nullptr;
    QComboBox* lots_ = nullptr;
    QPushButton* aceptar_ = nullptr;
    QPushButton* quitar_ = nullptr;
    class QLabel* reason_ = nullptr;
    SpecChoice chosen_;
    int defaultIndex_ = -1;
};
