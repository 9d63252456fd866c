#pragma once

// The printer options dialog: the printer type and the DeskJet margin.

#include <QDialog>

class QButtonGroup;

// The printer options dialog: the printer type decides which chooser "OK" opens, and the margin
// is the left edge of the DeskJet layout.
class TPrinterOptionsDialog final : public QDialog {
    Q_OBJECT
public:
    explicit TPrinterOptionsDialog(QWidget* parent);

    int PrinterType() const;
    int MarginChoice() const;
    void SetChoices(int printerType, int margin);
    void BitBtn1Click();

signals:
    // "OK" asks for the chooser of the chosen printer type: 0 DeskJet, 1 laser.
    void ChooserWanted(int printerType);

private:
    QButtonGroup* selecprt_ = nullptr;
    QButtonGroup* selecmar_ = nullptr;
};
