#pragma once

// What the two chart windows share: the window, its plotter, its pop-up menu and printing.

#include "capture/ValidateCapture.h"
#include "platform/PrintDevice.h"
#include "plot/ChartCaptions.h"
#include "plot/ChartOptions.h"
#include "plot/Plotter.h"

#include <QDialog>

#include <functional>

class QMenu;
class TOptionsDialog;

// A chart window: a top-level window that stays on top, shown modally by its command, with a
// plotter painted at every paint and a pop-up menu for options, printing and closing.
class TChartWindow : public QDialog {
    Q_OBJECT
public:
    TChartWindow(QWidget* parent, const QString& caption, int helpContext,
                 ChartParameters parameters, std::function<TOptionsDialog*()> options);

    TPlotter& Plotter() { return plotter_; }
    // The chart's title and axis captions, as one value.
    void SetCaptions(const ChartCaptions& captions);
    // Where the chart reads the method name, analyst, date and values at each paint.
    void SetCaptureSource(CaptureSource source) { record_ = std::move(source); }
    // The trace and signature lines of the method the chart shows, asked as a print or an image
    // begins.
    void SetLabelsSource(std::function<JobLabels()> source) { labels_ = std::move(source); }
    // The method's file, whose name and folder an exported image starts from; empty for a method
    // not saved yet.
    void SetMethodFileSource(std::function<QString()> source) { methodFile_ = std::move(source); }
    // The method's specification, drawn on a chart that shows it while the option is on; none
    // when the method has no specification.
    void SetSpecSource(std::function<std::optional<SpecLimits>()> source) {
        spec_ = std::move(source);
    }
    // What the chart draws beyond the data, read at each paint; without a source, the account's
    // settings.
    void SetChartOptionsSource(std::function<ChartOptions()> source) {
        chartOptions_ = std::move(source);
    }
    QMenu* PlotterPopupMenu() const { return popup_; }
    // Shows the window modally; returns when it is closed.
    void ShowModal();

    void OpcClick();
    void ImprimeClick();
    void CrrClick();
    // "Exportar imagen...": the chart as on the screen, at the printed chart's size or the
    // window's, to a PNG, SVG or PDF file.
    void ExportaClick();
    void RecalcClick();
    // Paints the chart on the paint box.
    void RedrawPlot();
    // Draws the chart as the paint box shows it.
    void Render(class QPainter& painter, const QSize& size);
    // The tool tip of a point of the paint box: "Lote 7 (L-2301-045)" over a data point of a lot
    // with an identity; empty elsewhere.
    QString PointTip(const QPoint& position) const;

    void done(int result) override;

signals:
    void HintChanged(const QString& hint);
    // The title and axis captions were changed in the options dialog.
    void CaptionsChanged(const ChartCaptions& captions);

protected:
    bool event(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The signal marking and the specification lines as the user last chose them.
    void TakeSignalChoice();

    TPlotter plotter_;
    std::function<std::optional<SpecLimits>()> spec_;
    std::function<ChartOptions()> chartOptions_;
    CaptureSource record_;
    std::function<JobLabels()> labels_;
    std::function<QString()> methodFile_;
    std::function<TOptionsDialog*()> options_;
    QWidget* box_ = nullptr;
    QMenu* popup_ = nullptr;
    QString pendingFailure_;
};
