#include "ChartWindow.h"

#include "ChartImage.h"
#include "OptionsDialog.h"
#include "capture/MethodRecord.h"
#include "platform/CommandGuard.h"
#include "platform/Errors.h"
#include "platform/HelpContext.h"
#include "platform/OutputFiles.h"
#include "platform/PrintDevice.h"
#include "platform/ProgramSettings.h"
#include "platform/QtCanvas.h"
#include "plot/ChartPrinting.h"
#include "stats/SignalSettings.h"
#include "stats/Ureglas.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QSettings>
#include <QStatusTipEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <optional>

namespace {

// The paint box: fills the client area and paints the chart.
class PlotterBox final : public QWidget {
public:
    explicit PlotterBox(TChartWindow* window) : QWidget(window), window_(window) {
        setObjectName(QStringLiteral("PlotterBox"));
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        window_->Render(painter, size());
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
    const QString hint = QStringLiteral("Botón derecho para opciones");
    box_->setToolTip(hint);
    box_->setStatusTip(hint);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(box_);
    resize(491, 315);

    popup_ = new QMenu(this);
    popup_->setObjectName(QStringLiteral("PlotterPopupMenu"));
    const auto item = [this](const char* name, const QString& text, void (TChartWindow::*slot)()) {
        QAction* action = popup_->addAction(text);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, Guarded([this, slot] { (this->*slot)(); }));
        return action;
    };
    item("Opc", QStringLiteral("&Opciones"), &TChartWindow::OpcClick);
    QAction* recalc =
        item("Recalc", QStringLiteral("&Recalcula Límites"), &TChartWindow::RecalcClick);
    recalc->setVisible(false);
    recalc->setEnabled(false);
    item("Imprime", QStringLiteral("&Imprimir"), &TChartWindow::ImprimeClick);
    popup_->addSeparator();
    AddSignalItems(popup_, "Reglas", "Marcar", this, [this] { RedrawPlot(); });
    popup_->addSeparator()->setObjectName(QStringLiteral("N1"));
    QAction* exporta =
        item("Exporta", QStringLiteral("Exportar imagen..."), &TChartWindow::ExportaClick);
    SetHelpContext(exporta, 18);
    exporta->setStatusTip(QStringLiteral("Guarda la gráfica como imagen PNG, SVG o PDF"));
    item("Crr", QStringLiteral("&Cerrar"), &TChartWindow::CrrClick);
    // The box takes the keys, so that Shift+F10 and the Menu key open its menu as a right click.
    box_->setFocusPolicy(Qt::StrongFocus);
    box_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(box_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { popup_->popup(box_->mapToGlobal(pos)); });

    plotter_.ClearPlot();
}

void TChartWindow::ShowModal() {
    pendingFailure_.clear();
    exec();
}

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
    const int errorsBefore = plotter_.ErrorCount();
    try {
        TakeSignalChoice();
        plotter_.Draw(canvas, rect, *record, true);
    } catch (const std::exception& error) {
        // Reported once, after the paint: a message box cannot open inside one.
        const QString message = MessageOf(error);
        if (pendingFailure_ != message) {
            pendingFailure_ = message;
            QTimer::singleShot(0, this,
                               [message] { RunGuarded([&] { throw EvalError(message); }); });
        }
    }
    if (plotter_.ErrorCount() != errorsBefore) {
        canvas.SetBrushStyle(BrushStyle::Clear);
        canvas.TextOut(10, 10, plotter_.LastError());
    }
}

void TChartWindow::TakeSignalChoice() {
    plotter_.MarkRules = ChartMarkRules();
}

void TChartWindow::SetCaptions(const ChartCaptions& captions) {
    plotter_.SetCaptions(captions);
}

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
    dialog->Run(plotter_, [this] { RedrawPlot(); });
}

void TChartWindow::RecalcClick() {
    plotter_.FindRanges();
    RedrawPlot();
}

namespace {

constexpr char kImageFolderKey[] = "exportarImagen/carpeta";
constexpr char kImageMethodKey[] = "exportarImagen/metodo";

// Where the save dialog starts: the folder of the last image of the same method, else the
// method's own folder; the name is the method's with the chart's caption.
QString SuggestedImagePath(const QString& methodFile, const QString& caption) {
    const QFileInfo method(methodFile);
    const bool saved = !methodFile.isEmpty() && method.isFile();
    const QString name = (saved ? method.completeBaseName() + QStringLiteral(" - ") : QString()) +
                         caption + QStringLiteral(".png");
    QSettings settings = ProgramSettings();
    QString folder = settings.value(QLatin1String(kImageFolderKey)).toString();
    if (settings.value(QLatin1String(kImageMethodKey)).toString() != methodFile ||
        !QFileInfo(folder).isDir())
        folder = saved ? method.absolutePath() : QString();
    return folder.isEmpty() ? name : QDir(folder).filePath(name);
}

void RememberImageFolder(const QString& methodFile, const QString& path) {
    QSettings settings = ProgramSettings();
    settings.setValue(QLatin1String(kImageFolderKey), QFileInfo(path).absolutePath());
    settings.setValue(QLatin1String(kImageMethodKey), methodFile);
}

} // namespace

void TChartWindow::ExportaClick() {
    const CaptureOperations* record = record_ ? record_() : nullptr;
    if (record == nullptr)
        return;
    const QSize printed = PrintedChartSize(plotter_, AppPrintDevice());
    const QSize window = box_->size();
    const auto millimetres = [](int pixels) {
        return QString::number(qRound(pixels * 25.4 / kChartImageResolution));
    };
    const int size = AppDialogs().Choose(
        QStringLiteral("Exportar imagen"), QStringLiteral("Tamaño de la imagen:"),
        {QStringLiteral("Como la gráfica impresa (%1 × %2 mm)")
             .arg(millimetres(printed.width()), millimetres(printed.height())),
         QStringLiteral("Como la ventana (%1 × %2 píxeles)")
             .arg(window.width())
             .arg(window.height())},
        0);
    if (size < 0)
        return;
    const QString methodFile = methodFile_ ? methodFile_() : QString();
    FileDialogOptions options;
    options.title = QStringLiteral("Exportar imagen");
    options.filter =
        QStringLiteral("Imagen PNG (*.png);;Dibujo SVG (*.svg);;Documento PDF (*.pdf)");
    options.defaultSuffix = QStringLiteral("png");
    options.fileName = SuggestedImagePath(methodFile, windowTitle());
    options.confirmOverwrite = true;
    const QString path = AppDialogs().SaveFileName(options);
    if (path.isEmpty())
        return;
    const std::optional<ChartImageFormat> format = ChartImageFormatOf(path);
    if (!format) {
        AppDialogs().PlainMessage(
            QStringLiteral("%1\nLa imagen se guarda como .png, .svg o .pdf.").arg(path));
        return;
    }
    TakeSignalChoice();
    // Made whole in memory first, so that a failed write leaves no partial file.
    WriteOutputs({{FileRole::ImageOutput, path,
                   ChartImageBytes(plotter_, *record, size == 0 ? printed : window, *format)}});
    RememberImageFolder(methodFile, path);
}

void TChartWindow::CrrClick() {
    close();
}

void TChartWindow::ImprimeClick() {
    PrintDevice& device = AppPrintDevice();
    device.SetLandscape(true);
    const CaptureOperations* record = record_ ? record_() : nullptr;
    if (!AppDialogs().PrintSetup() || record == nullptr)
        return;
    TakeSignalChoice();
    PrintChart(device, plotter_, *record);
}
