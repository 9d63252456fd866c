#pragma once

#include "capture/ValidateCapture.h"

#include "stats/Ucalculo.h"

#include <QWidget>

class PrintDevice;
class QButtonGroup;
class QGroupBox;
class QPushButton;

// A report section chooser: the user picks one of the three sections and presses "Aceptar" to
// print it as one job. Modeless; it keeps its selection for the whole run.
class TSectionChooser : public QWidget {
    Q_OBJECT
public:
    // Where the chooser finds the record it prints, read again at every "Aceptar".
    void SetCaptureSource(CaptureSource source) { record_ = std::move(source); }

    TSectionChooser(QWidget* parent, const QString& groupCaption, QPoint position);

    int Section() const;
    void SetSection(int section);

    // "Aceptar": validates the record again, shows the print dialog, computes what the section
    // needs and prints it.
    void BitBtn1Click();
    // "Cancelar": hides the chooser, keeping its selection.
    void BitBtn2Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;

    // The three section routines of the chooser's layout.
    virtual void PrintGeneralInfo(PrintDevice& device, const MethodRecord& record) = 0;
    virtual void PrintMovingRangeValues(PrintDevice& device, const MethodRecord& record,
                                        const MovingRanges& ranges) = 0;
    virtual void PrintControlLimits(PrintDevice& device, const MethodRecord& record,
                                    const TControlLimits& limits) = 0;

private:
    CaptureSource record_;
    // The chooser's own statistics, computed afresh for each job.
    MovingRanges ranges_;
    TControlLimits limits_;
    QButtonGroup* opcion_ = nullptr;
    QPushButton* accept_ = nullptr;
};
