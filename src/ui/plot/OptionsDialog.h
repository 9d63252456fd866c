#pragma once

// What the two chart options dialogs share.

#include "plot/ChartCaptions.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QTabWidget;
class TPlotter;

// The options of a chart: title and axis captions, axis ranges and reference lines. Each chart
// has its own dialog, created once and reused, so its fields keep their text between uses; the
// data file takes the chart captions from its caption fields.
class TOptionsDialog : public QDialog {
    Q_OBJECT
public:
    explicit TOptionsDialog(QWidget* parent);

    // Runs the dialog for a plotter: filled from it, shown modally, and on OK the values taken
    // back and the chart redrawn. A range field that does not convert throws after the values
    // before it have been taken.
    void Run(TPlotter& plotter, const std::function<void()>& redraw);

    void Fill(const TPlotter& plotter);
    // Takes the values back in their order.
    void TakeBack(TPlotter& plotter);

    QString TitleText() const;
    QString XLabelText() const;
    QString YLabelText() const;
    // The three caption fields as one value.
    ChartCaptions Captions() const;
    void SetCaptions(const ChartCaptions& captions);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTabWidget* notebook_ = nullptr;
    QLineEdit* titleEdit_ = nullptr;
    QLineEdit* xLblEdit_ = nullptr;
    QLineEdit* yLblEdit_ = nullptr;
    QLineEdit* xMinEdit_ = nullptr;
    QLineEdit* xMaxEdit_ = nullptr;
    QLineEdit* yMinEdit_ = nullptr;
    QLineEdit* yMaxEdit_ = nullptr;
    QCheckBox* histogramBox_ = nullptr;
    QCheckBox* logXBox_ = nullptr;
    QCheckBox* logYBox_ = nullptr;
    QList<QRadioButton*> references_;
    QWidget* okButton_ = nullptr;
};
