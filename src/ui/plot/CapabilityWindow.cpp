/*
 * Shows capability figures as text beside a drawn report, and prints or exports the same report.
 * The constructor copies the method and its data, fills the text pane and sizes the window from
 * that text; the first show then fits the window into its MDI area and divides the splitter.
 * Painting, printing and exporting all use the stored record and data, so they agree whatever
 * happens to the method later. Text widths are measured from the pane's own lines, which must
 * therefore be filled in before any size is asked for.
 */
#include "CapabilityWindow.h"

#include "ChartImage.h"
#include "platform/CommandGuard.h"
#include "platform/Dialogs.h"
#include "platform/HelpContext.h"
#include "platform/PrintDevice.h"
#include "platform/QtCanvas.h"
#include "stats/CapabilityLines.h"

#include <QHBoxLayout>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QVBoxLayout>
#include <QtMath>

namespace {

constexpr int kHelpContext = 40;
// The drawing's least width beside the text pane, at which its figures and plots read well.
constexpr int kDrawingWidth = 600;

// Has no content of its own: each paint asks the window to draw the report at the box's present
// size, so a resize lays it out anew.
class PictureBox final : public QWidget {
public:
    explicit PictureBox(TCapabilityWindow* window) : QWidget(window), window_(window) {
        setObjectName(QStringLiteral("PictureBox"));
        // Qt no longer clears the background before a paint, so the report has to cover the whole
        // box; a spot left out would keep old pixels.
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
                                     std::function<QString()> methodFile,
                                     std::function<JobLabels()> labels, QWidget* parent)
    : TChildForm(parent), record_(record), data_(std::move(data)),
      plotter_(CapabilityChartParameters()), methodFile_(std::move(methodFile)),
      labels_(std::move(labels)) {
    setObjectName(QStringLiteral("Fcapacidad"));
    setWindowTitle(tr("Capacidad del método"));
    SetHelpContext(this, kHelpContext);

    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName(QStringLiteral("memocapacidad"));
    memo_->setReadOnly(true);
    memo_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Lines wrap when the drawing leaves the pane less than the longest needs.
    memo_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Reads the member, since the parameter was moved from in the initializer list.
    memo_->setPlainText(CapabilityLines(data_).join(QLatin1Char('\n')));
    box_ = new PictureBox(this);

    splitter_ = new QSplitter(this);
    splitter_->addWidget(memo_);
    splitter_->addWidget(box_);
    // Only the drawing has a stretch factor, so width gained by enlarging the window goes to it
    // and not to the text.
    splitter_->setStretchFactor(1, 1);
    splitter_->setChildrenCollapsible(false);

    auto* buttons = new QHBoxLayout;
    const auto button = [this, buttons](const char* name, const QString& text,
                                        void (TCapabilityWindow::*slot)()) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        // With the window as context, the connection ends when the window is destroyed.
        connect(b, &QPushButton::clicked, this, Guarded([this, slot] { (this->*slot)(); }));
        buttons->addWidget(b);
    };
    button("btnimprimir", tr("&Imprimir..."), &TCapabilityWindow::ImprimirClick);
    button("btnexportar", tr("&Exportar imagen..."), &TCapabilityWindow::ExportarClick);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter_, 1);
    layout->addLayout(buttons);
    // Comes last because sizeHint measures the lines already in the text pane.
    resize(sizeHint());
}

int TCapabilityWindow::TextPaneWidth() const {
    // Measures in the pane's own font; a pane without text still gets its margins, frame and
    // scroll bar.
    const QFontMetrics metrics(memo_->font());
    int widest = 0;
    for (const QString& line : Lines())
        widest = std::max(widest, metrics.horizontalAdvance(line));
    // The document's margins, the frame and a vertical scroll bar, which a short window shows.
    return widest + 2 * qCeil(memo_->document()->documentMargin()) + 2 * memo_->frameWidth() +
           style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, memo_) + 4;
}

QSize TCapabilityWindow::sizeHint() const {
    // The text pane whole, and beside it the report as large as the client area or the screen
    // leaves it.
    QSize room(1240, 700);
    const auto* frame = qobject_cast<const QMdiSubWindow*>(parentWidget());
    // The frame's size less the window's is what borders and title bar take. In a 1000 x 600
    // viewport with a frame 10 x 34 larger than its contents, the room is 990 x 566.
    if (frame != nullptr && frame->mdiArea() != nullptr)
        room = room.boundedTo(frame->mdiArea()->viewport()->size() - (frame->size() - size()));
    else if (const QScreen* shown = screen())
        room = room.boundedTo(shown->availableSize() - QSize(120, 160));
    // The minimum wins over the room, so the hint can be larger than the client area; showEvent
    // cuts the frame down to fit.
    return room.expandedTo(QSize(TextPaneWidth() + 480, 420));
}

void TCapabilityWindow::showEvent(QShowEvent* event) {
    TChildForm::showEvent(event);
    // Only the first show places the window; later ones keep the size and the splitter position
    // the user chose.
    if (placed_)
        return;
    placed_ = true;
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        // Within the client area, at the size the window asks for where there is room for it.
        const QSize area = frame->mdiArea()->viewport()->size();
        // Exchanges the window's present size for its hint and keeps the frame's borders.
        const QSize wanted = frame->size() + sizeHint() - size();
        frame->resize(wanted.boundedTo(area));
        // Uses the frame's new size. In an area 1000 wide, a frame 990 wide at x 40 moves to 10;
        // the outer max keeps the top left corner in view.
        frame->move(std::max(0, std::min(frame->x(), area.width() - frame->width())),
                    std::max(0, std::min(frame->y(), area.height() - frame->height())));
    }
    // The drawing first, at least kDrawingWidth and as wide as it needs to keep its font at its
    // height; the text pane takes the rest, up to the width of its longest line.
    if (QLayout* own = layout())
        own->activate();
    // The layout activated above has given the splitter its final width, without which the shares
    // would be worked out from the old size.
    const int total = splitter_->width() - splitter_->handleWidth();
    const int textMinimum = memo_->minimumSizeHint().width();
    const int widest = std::max(1, total - textMinimum);
    const int drawing = DrawingWidth(splitter_->height(), std::min(kDrawingWidth, widest), widest);
    // With 980 in total, a text minimum of 80 and a longest line needing 300, a drawing of 700
    // leaves the text 280. A drawing of 600 would leave 380, of which the text takes 300 and the
    // drawing gets the other 80.
    const int text = std::max(textMinimum, std::min(TextPaneWidth(), total - drawing));
    splitter_->setSizes({text, std::max(1, total - text)});
}

int TCapabilityWindow::DrawingWidth(int height, int narrowest, int widest) const {
    // A one-pixel image is enough to measure fonts on, so the width can be found before the box is
    // painted.
    QImage probe(1, 1, QImage::Format_RGB32);
    QPainter painter(&probe);
    QtCanvas canvas(painter);
    return CapabilityReportWidth(canvas, height, data_, narrowest, widest);
}

QStringList TCapabilityWindow::Lines() const {
    // Wrapping adds no line ends to the plain text, so these are the original lines however narrow
    // the pane is.
    return memo_->toPlainText().split(QLatin1Char('\n'));
}

void TCapabilityWindow::Render(QPainter& painter, const QSize& size) {
    // The canvas is destroyed on return, while the caller's painter is still active, so lines it
    // holds back can still be drawn.
    QtCanvas canvas(painter);
    Render(canvas, size);
}

void TCapabilityWindow::Render(Canvas& canvas, const QSize& size) {
    DrawCapabilityReport(canvas, CanvasRect{0, 0, size.width(), size.height()}, record_, data_,
                         true);
}

void TCapabilityWindow::ImprimirClick() {
    PrintDevice& device = AppPrintDevice();
    // Turned before the dialog, so that settings made there come after it; the shared printer
    // stays landscape even when the user cancels.
    device.SetLandscape(true);
    if (!AppDialogs().PrintSetup())
        return;
    // A named object, so that the labels last until the report has been printed.
    const ScopedJobLabels labels(device, labels_);
    PrintCapabilityReport(device, record_, data_);
}

void TCapabilityWindow::ExportarClick() {
    // The export takes its labels from this same device, so they must be set before the call and
    // last through it.
    const ScopedJobLabels labels(AppPrintDevice(), labels_);
    // An empty std::function must not be called, so a window without one passes an empty file
    // name.
    ExportChartImageCommand(plotter_, box_->size(), methodFile_ ? methodFile_() : QString(),
                            windowTitle(), [this](Canvas& canvas, const CanvasRect& rect) {
                                DrawCapabilityReport(canvas, rect, record_, data_, true);
                            });
}
