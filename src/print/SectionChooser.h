#pragma once

#include "stats/Ucalculo.h"

#include <QWidget>

class PrintDevice;
class QButtonGroup;
class QGroupBox;
class MethodRecord;

// A report section chooser: the user picks one of the three sections and presses "Aceptar" to
// print it as one job. Modeless; it keeps its selection for the whole run.
class TSectionChooser : public QWidget {
    Q_OBJECT
public:
    TSectionChooser(QWidget* parent, const QString& groupCaption, QPoint position);

    int Section() const;
    void SetSection(int section);

    // "Aceptar": validates the record again, shows the print dialog, computes what the section
    // needs and prints it.
    void BitBtn1Click();
    // "Cancelar": hides the chooser, keeping its selection.
    void BitBtn2Click();

protected:
    // The section routines of the chooser's layout.
    virtual void PrintSection(int section, PrintDevice& device, const MethodRecord& record) = 0;

    MovingRanges ranges_;
    TControlLimits limits_;

private:
    QButtonGroup* opcion_ = nullptr;
};
