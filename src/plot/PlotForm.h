#pragma once

#include "ChartWindow.h"

// The control chart window.
class TPlotForm final : public TChartWindow {
    Q_OBJECT
public:
    explicit TPlotForm(QWidget* parent);
};

extern TPlotForm* PlotForm;
