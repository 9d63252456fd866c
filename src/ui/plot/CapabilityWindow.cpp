#include "CapabilityWindow.h"

#include "ChartImage.h"
#include "platform/CommandGuard.h"
#include "platform/Dialogs.h"
#include "platform/HelpContext.h"
#include "platform/PrintDevice.h"
#include "platform/QtCanvas.h"
#include "stats/CapabilityLines.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

constexpr int kHelpContext = 40;

class PictureBox final : public QWidget {
public:
    explicit PictureBox(TCapabilityWindow* window) : QWidget(window), window_(window) {
        setObjectName(QStringLiteral("PictureBox"));
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMinimumSize(360, 240);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        window_->Render(painter, size());
    }

private:
    TCapabilityWindow* window_;
};

} // namespace

TCapabilityWindow::TCapabilityWindow(const MethodRecord& record, CapabilityData data,
                                     std::function<QString()> methodFile, QWidget* parent)
    : TChildForm(parent), record_(record), data_(std::move(data)),
      plotter_(CapabilityChartParameters()), methodFile_(std::move(methodFile)) {
    setObjectName(QStringLiteral("Fcapacidad"));
    setWindowTitle(QStringLiteral("Capacidad del método"));
    SetHelpContext(this, kHelpContext);
    LoadCapabilityChart(plotter_, data_);

    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName(QStringLiteral("memocapacidad"));
    memo_->setReadOnly(true);
    memo_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo_->setPlainText(CapabilityLines(data_.figures, data_.spec).join(QLatin1Char('\n')));
    box_ = new PictureBox(this);

    auto* splitter = new QSplitter(this);
    splitter->addWidget(memo_);
    splitter->addWidget(box_);
    splitter->setStretchFactor(1, 1);

    auto* buttons = new QHBoxLayout;
    const auto button = [this, buttons](const char* name, const QString& text,
                                        void (TCapabilityWindow::*slot)()) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        connect(b, &QPushButton::clicked, this, Guarded([this, slot] { (this->*slot)(); }));
        buttons->addWidget(b);
    };
    button("btnimprimir", QStringLiteral("&Imprimir..."), &TCapabilityWindow::ImprimirClick);
    button("btnexportar", QStringLiteral("&Exportar imagen..."), &TCapabilityWindow::ExportarClick);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter, 1);
    layout->addLayout(buttons);
    resize(900, 520);
}

QStringList TCapabilityWindow::Lines() const {
    return memo_->toPlainText().split(QLatin1Char('\n'));
}

void TCapabilityWindow::Render(QPainter& painter, const QSize& size) {
    QtCanvas canvas(painter);
    const CanvasRect rect{0, 0, size.width(), size.height()};
    const int errorsBefore = plotter_.ErrorCount();
    DrawCapabilityChart(plotter_, canvas, rect, record_, data_, true);
    if (plotter_.ErrorCount() != errorsBefore) {
        canvas.SetBrushStyle(BrushStyle::Clear);
        canvas.TextOut(10, 10, plotter_.LastError());
    }
}

void TCapabilityWindow::ImprimirClick() {
    PrintDevice& device = AppPrintDevice();
    device.SetLandscape(true);
    if (!AppDialogs().PrintSetup())
        return;
    PrintCapabilityChart(device, plotter_, record_, data_);
}

void TCapabilityWindow::ExportarClick() {
    ExportChartImageCommand(plotter_, box_->size(), methodFile_ ? methodFile_() : QString(),
                            windowTitle(), [this](Canvas& canvas, const CanvasRect& rect) {
                                DrawCapabilityChart(plotter_, canvas, rect, record_, data_, true);
                            });
}
