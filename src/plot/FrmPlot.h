#pragma once

#include "ChartWindow.h"

// The moving-range chart window.
class TFrmPlot final : public TChartWindow {
    Q_OBJECT
public:
    explicit TFrmPlot(QWidget* parent);
};

extern TFrmPlot* FrmPlot;
