#pragma once

// FrmPlot, the moving-range chart window.

#include "ChartWindow.h"

// The moving-range chart window.
class TFrmPlot final : public TChartWindow {
    Q_OBJECT
public:
    TFrmPlot(QWidget* parent, std::function<TOptionsDialog*()> options);
};
