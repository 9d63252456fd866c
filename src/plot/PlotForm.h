#pragma once

#include <QDialog>

// The control-chart window.
class TPlotForm final : public QDialog {
    Q_OBJECT
public:
    explicit TPlotForm(QWidget* parent);
};

extern TPlotForm* PlotForm;
