#pragma once

// The options dialog of the moving-range chart (the unit once named Options).

#include "OptionsDialog.h"

// The options of the moving-range chart.
class TRangeChartOptions final : public TOptionsDialog {
    Q_OBJECT
public:
    explicit TRangeChartOptions(QWidget* parent) : TOptionsDialog(parent) {
        setObjectName(QStringLiteral("optdlg"));
    }
};
