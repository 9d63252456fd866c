/*
 * Shows a chart in a modal window and offers options, printing and image export from a pop-up
 * menu. No picture is kept: RedrawPlot asks for a paint, the paint box passes its painter to
 * Render, and Render fetches the record and the option settings afresh before the plotter draws.
 * Screen, image and print work from the one plotter, so its captions and ranges are shared state.
 * The capture source has to be set and the plotter loaded before ShowModal, or the box stays
 * blank. Closing ends in done, which empties the plotter again.
 */
#include "ChartWindow.h"

#include "ChartImage.h"
#include "OptionsDialog.h"
#include "capture/MethodRecord.h"
#include "platform/CommandGuard.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/HelpContext.h"
#include "platform/PrintDevice.h"
#include "platform/QtCanvas.h"
#include "plot/ChartPrinting.h"
#include "stats/ChartSettings.h"
#include "stats/SignalMenuItems.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

#include <optional>

namespace {

// The paint box: fills the client area and paints the chart.
class PlotterBox final : public QWidget {
public:
    explicit PlotterBox(TChartWindow* window) : QWidget(window), window_(window) {
        setObjectName(QStringLiteral("PlotterBox"));
        // Qt no longer erases the background before a paint, so Render has to cover the whole area
        // itself, also when there is no chart to draw.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        window_->Render(painter, size());
    }
    bool event(QEvent* event) override {
        if (event->type() != QEvent::ToolTip)
            return QWidget::event(event);
        const auto* help = static_cast<QHelpEvent*>(event);
        const QString tip = window_->PointTip(help->pos());
        // Away from a lot's point the box falls back on its own tool tip, the right-click hint set
        // by the window's constructor.
        QToolTip::showText(help->globalPos(), tip.isEmpty() ? toolTip() : tip, this);
        return true;
    }

private:
    TChartWindow* window_;
};

} // namespace

TChartWindow::TChartWindow(QWidget* parent, const QString& caption, int helpContext,
                           ChartParameters parameters, std::function<TOptionsDialog*()> options)
    : QDialog(parent, Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinMaxButtonsHint),
      plotter_(std::move(parameters)), options_(std::move(options)) {
    setWindowTitle(caption);
    SetHelpContext(this, helpContext);
    // Modal to the main window only, so that the help window stays usable beside it.
    setWindowModality(Qt::WindowModal);

    box_ = new PlotterBox(this);
    const QString hint = tr("Botón derecho para opciones");
    box_->setToolTip(hint);
    box_->setStatusTip(hint);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(box_);
    resize(491, 315);

    popup_ = new QMenu(this);
    popup_->setObjectName(QStringLiteral("PlotterPopupMenu"));
    // The menu handlers are wrapped in Guarded because they can throw, as OpcClick does when a
    // range field does not convert, and Qt does not support an exception leaving a slot.
    const auto item = [this](const char* name, const QString& text, void (TChartWindow::*slot)()) {
        QAction* action = popup_->addAction(text);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, Guarded([this, slot] { (this->*slot)(); }));
        return action;
    };
    item("Opc", tr("&Opciones"), &TChartWindow::OpcClick);
    QAction* recalc = item("Recalc", tr("&Recalcula Límites"), &TChartWindow::RecalcClick);
    recalc->setVisible(false);
    recalc->setEnabled(false);
    item("Imprime", tr("&Imprimir"), &TChartWindow::ImprimeClick);
    popup_->addSeparator();
    // The callback passes no choice along: the repaint it asks for reads the current one through
    // TakeSignalChoice.
    AddSignalItems(popup_, "Reglas", "Marcar", this, [this] { RedrawPlot(); });
    popup_->addSeparator()->setObjectName(QStringLiteral("N1"));
    QAction* exporta = item("Exporta", tr("&Exportar imagen..."), &TChartWindow::ExportaClick);
    SetHelpContext(exporta, 18);
    exporta->setStatusTip(tr("Guarda la gráfica como imagen PNG, SVG o PDF"));
    item("Crr", tr("&Cerrar"), &TChartWindow::CrrClick);
    // The box takes the keys, so that Shift+F10 and the Menu key open its menu as a right click.
    box_->setFocusPolicy(Qt::StrongFocus);
    box_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(box_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { popup_->popup(box_->mapToGlobal(pos)); });

    plotter_.ClearPlot();
}

void TChartWindow::ShowModal() {
    // Forgets the failure of the last showing, so that the same message is reported again in this
    // one.
    pendingFailure_.clear();
    exec();
}

// QDialog brings accept, reject and the frame's close button here, so the plotter is emptied
// whichever way the window ends.
void TChartWindow::done(int result) {
    // Closing empties the plotter; the captions stay for the next chart.
    plotter_.ClearPlot();
    QDialog::done(result);
}

void TChartWindow::keyPressEvent(QKeyEvent* event) {
    // Esc would close the window and lose the typed ranges; only "&Cerrar" and the frame close it.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// A status tip event climbs from the widget under the mouse towards its parents. It ends here as
// HintChanged, and whoever shows the hints listens to that signal.
bool TChartWindow::event(QEvent* event) {
    if (event->type() == QEvent::StatusTip) {
        emit HintChanged(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QDialog::event(event);
}

void TChartWindow::contextMenuEvent(QContextMenuEvent* event) {
    // From the keyboard while the box has no focus: the menu opens over the chart all the same.
    const QPoint middle = box_->rect().center();
    popup_->popup(box_->mapToGlobal(middle));
    event->accept();
}

void TChartWindow::Render(QPainter& painter, const QSize& size) {
    QtCanvas canvas(painter);
    const CanvasRect rect{0, 0, size.width(), size.height()};
    // A window not loaded by its command (or already emptied by closing) shows a blank surface.
    const CaptureOperations* record = record_ ? record_() : nullptr;
    if (record == nullptr || !plotter_.IsLoaded()) {
        canvas.SetBrushColor(kWhite);
        canvas.Rectangle(rect.left, rect.top, rect.right, rect.bottom);
        return;
    }
    // Draw can also record an error without throwing. Comparing the count before and after tells
    // whether this paint added one; an older error is not written over the chart again.
    const int errorsBefore = plotter_.ErrorCount();
    try {
        // Has to come before Draw, which works from what this call puts into the plotter.
        TakeSignalChoice();
        plotter_.Draw(canvas, rect, *record, true);
    } catch (const std::exception& error) {
        // Reported once, after the paint: a message box cannot open inside one.
        const QString message = MessageOf(error);
        // A failing chart fails at each repaint, so a message equal to the last one is not queued
        // again. Ten paints with the same error give one message box; a different error gives
        // another.
        if (pendingFailure_ != message) {
            pendingFailure_ = message;
            // The zero timer fires once control is back in the event loop, outside the paint. The
            // message is captured by value because the local is gone by then, and a window
            // destroyed meanwhile cancels the call.
            QTimer::singleShot(0, this,
                               [message] { RunGuarded([&] { throw EvalError(message); }); });
        }
    }
    if (plotter_.ErrorCount() != errorsBefore) {
        canvas.SetBrushStyle(BrushStyle::Clear);
        canvas.TextOut(10, 10, plotter_.LastError());
    }
}

// Called before each drawing, on screen, for an image or in print, so that all three follow the
// latest choice. A missing specification source and a method without a specification both end as
// default SpecLimits.
void TChartWindow::TakeSignalChoice() {
    const ChartOptions options =
        chartOptions_ ? chartOptions_() : ChartOptions{ChartMarkRules(), ShowSpecSetting()};
    ApplyChartOptions(plotter_, options, spec_ ? spec_().value_or(SpecLimits{}) : SpecLimits{});
}

void TChartWindow::SetCaptions(const ChartCaptions& captions) {
    plotter_.SetCaptions(captions);
}

// Only schedules the paint; several calls before control returns to the event loop end in one
// Render.
void TChartWindow::RedrawPlot() {
    box_->update();
}

void TChartWindow::OpcClick() {
    TOptionsDialog* dialog = options_ ? options_() : nullptr;
    if (dialog == nullptr)
        return;
    // The dialog belongs to the chart that opens it, so that it stacks above it.
    if (dialog->parentWidget() != this)
        dialog->setParent(this, dialog->windowFlags());
    // The captions are taken before a range that fails to convert: they count either way.
    const auto captions = [this] {
        return ChartCaptions{plotter_.Title, plotter_.XLabel, plotter_.YLabel};
    };
    // The captions before the dialog are kept for comparison, so CaptionsChanged is emitted only
    // for a real change; after Cancel the plotter is as it was and nothing is emitted.
    const ChartCaptions before = captions();
    try {
        dialog->Run(plotter_, [this] { RedrawPlot(); });
    } catch (...) {
        // TakeBack stores the captions before it converts the ranges, so they may have changed
        // although Run throws. The signal goes out first, then the exception continues to the
        // menu's guard.
        if (captions() != before)
            emit CaptionsChanged(captions());
        throw;
    }
    if (captions() != before)
        emit CaptionsChanged(captions());
}

QString TChartWindow::PointTip(const QPoint& position) const {
    const CaptureOperations* record = record_ ? record_() : nullptr;
    if (record == nullptr || !plotter_.IsLoaded() || plotter_.Parameters().MarksRanges)
        return QString();
    const LotAnnotations annotations = record->annotations();
    if (!annotations.HasIds())
        return QString();
    const PlotMapping mapping = plotter_.Mapping();
    // Half the side of the square around a point that answers. With a SymbolSize of 4 the reach is
    // 7, so a point drawn at x = 120 is hit from 113 to 127, and likewise in y.
    const int reach = plotter_.SymbolSize + 3;
    const TCurve& data = plotter_.Data[1];
    // Points count from 1, and a point's X doubles as its lot number in the annotations. Where
    // squares overlap, the first point with an identity wins; a lot without one is passed over and
    // the search goes on.
    for (int i = 1; i <= data.Count; ++i) {
        const TPlotPoint& p = data.Point(i);
        if (std::abs(mapping.toX(p.X) - position.x()) <= reach &&
            std::abs(mapping.toY(p.Y) - position.y()) <= reach &&
            !annotations.Id(static_cast<int>(p.X)).isEmpty())
            return tr("Lote %1").arg(annotations.Named(static_cast<int>(p.X)));
    }
    return QString();
}

void TChartWindow::RecalcClick() {
    plotter_.FindRanges();
    RedrawPlot();
}

void TChartWindow::ExportaClick() {
    const CaptureOperations* record = record_ ? record_() : nullptr;
    if (record == nullptr)
        return;
    // A named local, so that the labels last until the export command below has returned.
    const ScopedJobLabels labels(AppPrintDevice(), labels_);
    ExportChartImageCommand(plotter_, box_->size(), methodFile_ ? methodFile_() : QString(),
                            windowTitle(), [this, record](Canvas& canvas, const CanvasRect& rect) {
                                // The same two steps as in Render, so the image carries the signal
                                // marks and specification lines chosen at that moment.
                                TakeSignalChoice();
                                plotter_.Draw(canvas, rect, *record, true);
                            });
}

void TChartWindow::CrrClick() {
    close();
}

void TChartWindow::ImprimeClick() {
    PrintDevice& device = AppPrintDevice();
    // Set before the setup dialog opens, so that whatever the user picks there comes after it.
    device.SetLandscape(true);
    const CaptureOperations* record = record_ ? record_() : nullptr;
    if (!AppDialogs().PrintSetup() || record == nullptr)
        return;
    TakeSignalChoice();
    const ScopedJobLabels labels(device, labels_);
    PrintChart(device, plotter_, *record);
}
