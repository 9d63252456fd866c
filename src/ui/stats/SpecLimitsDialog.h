#pragma once

// "Límites de especificación": the lower and upper specification limits of the method, typed
// with the regional decimal separator; an empty field is a side without a limit.

#include "stats/Capability.h"

#include <QDialog>

#include <optional>

class QLineEdit;
class QPushButton;

class TSpecLimitsDialog final : public QDialog {
    Q_OBJECT
public:
    explicit TSpecLimitsDialog(QWidget* parent = nullptr);

    // Shows the current limits modally: the new ones when the user accepted them (both absent
    // for "Quitar"), else none. With a reason, the fields only show the limits and the reason
    // says why they cannot be changed.
    std::optional<SpecLimits> Run(const SpecLimits& current, const QString& whyReadOnly = {});

    void Show(const SpecLimits& spec, const QString& whyReadOnly = {});
    // Reads the fields; a text that is not a number or limits out of order are told in a
    // message, with the focus on the field to correct, and the dialog stays open.
    void AceptarClick();
    void QuitarClick();
    const SpecLimits& Chosen() const { return chosen_; }

private:
    QLineEdit* lower_ = nullptr;
    QLineEdit* upper_ = nullptr;
    QPushButton* aceptar_ = nullptr;
    QPushButton* quitar_ = nullptr;
    class QLabel* reason_ = nullptr;
    SpecLimits chosen_;
};
