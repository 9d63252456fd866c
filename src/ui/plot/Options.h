#pragma once

// Options, the options dialog of the moving-range chart.

#include "OptionsDialog.h"

// The options of the moving-range chart.
class Toptdlg final : public TOptionsDialog {
    Q_OBJECT
public:
    explicit Toptdlg(QWidget* parent) : TOptionsDialog(parent) {
        setObjectName(QStringLiteral("optdlg"));
    }
};
