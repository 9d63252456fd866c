#pragma once

// What the two report section choosers share.

#include "print/ReportLayout.h"

#include "capture/ValidateCapture.h"
#include "platform/PrintDevice.h"

#include "stats/Ucalculo.h"

#include <QWidget>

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
    // The trace and signature lines of the method printed, asked as the print begins.
    void SetLabelsSource(std::function<JobLabels()> source) { labels_ = std::move(source); }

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
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    // The chooser's layout, read at the start of every job.
    virtual ReportStyle Style() const = 0;

private:
    CaptureSource record_;
    std::function<JobLabels()> labels_;
    // The chooser's own statistics, computed afresh for each job.
    MovingRanges ranges_;
    TControlLimits limits_;
    QButtonGroup* opcion_ = nullptr;
    QPushButton* accept_ = nullptr;
    bool printing_ = false;   // a job of the chooser runs, its print dialog open
    quint64 lastRelease_ = 0; // the X time of the last release of Return or Enter
};
