#pragma once

// Opciones, the options dialog of the control chart.

#include "OptionsDialog.h"

// The options of the control chart.
class TOptionsDlg final : public TOptionsDialog {
    Q_OBJECT
public:
    explicit TOptionsDlg(QWidget* parent) : TOptionsDialog(parent) {
        setObjectName(QStringLiteral("OptionsDlg"));
    }
};
