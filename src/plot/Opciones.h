#pragma once

#include <QDialog>

// Options of the control chart.
class TOptionsDlg final : public QDialog {
    Q_OBJECT
public:
    explicit TOptionsDlg(QWidget* parent);
};

extern TOptionsDlg* OptionsDlg;
