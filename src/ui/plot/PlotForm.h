#pragma once

// PlotForm, the control chart window.

#include "ChartWindow.h"

// The control chart window.
class TPlotForm final : public TChartWindow {
    Q_OBJECT
public:
    TPlotForm(QWidget* parent, std::function<TOptionsDialog*()> options);
};
