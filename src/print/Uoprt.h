#pragma once

#include <QDialog>

// The printer options dialog.
class TFOPRT final : public QDialog {
    Q_OBJECT
public:
    explicit TFOPRT(QWidget* parent);
};

extern TFOPRT* FOPRT;
