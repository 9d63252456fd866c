#pragma once

// The options dialog of the control chart (the unit once named Opciones).

#include "OptionsDialog.h"

// The options of the control chart.
class TControlChartOptions final : public TOptionsDialog {
    Q_OBJECT
public:
    explicit TControlChartOptions(QWidget* parent) : TOptionsDialog(parent) {
        setObjectName(QStringLiteral("OptionsDlg"));
    }
};
