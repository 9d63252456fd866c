#pragma once

#include <QDialog>

class QButtonGroup;

// The printer options dialog: the printer type decides which chooser "OK" opens, and the margin
// is the left edge of the DeskJet layout.
class TFOPRT final : public QDialog {
    Q_OBJECT
public:
    explicit TFOPRT(QWidget* parent);

    int PrinterType() const;
    int MarginChoice() const;
    void SetChoices(int printerType, int margin);
    void BitBtn1Click();

private:
    QButtonGroup* selecprt_ = nullptr;
    QButtonGroup* selecmar_ = nullptr;
};

extern TFOPRT* FOPRT;
