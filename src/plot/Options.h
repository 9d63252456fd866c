#pragma once

#include <QDialog>

// Options of the moving-range chart.
class Toptdlg final : public QDialog {
    Q_OBJECT
public:
    explicit Toptdlg(QWidget* parent);
};

extern Toptdlg* optdlg;
