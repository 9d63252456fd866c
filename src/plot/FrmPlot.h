#pragma once

#include <QDialog>

// The moving-range chart window.
class TFrmPlot final : public QDialog {
    Q_OBJECT
public:
    explicit TFrmPlot(QWidget* parent);
};

extern TFrmPlot* FrmPlot;
