/*
 * Runs print jobs on the shared QPrinter, and builds a PDF job in memory rather than letting the
 * printer write it. Begin opens a painter on the printer, or on a QPdfWriter over a buffer, and
 * makes the page's canvas; NewPage replaces the canvas, and End or Abort closes the painter.
 * PageCanvas works only while such a job is open. The canvas refers to the painter, the painter to
 * the writer and the writer to the buffer, so they are dropped in that order. Page sizes and
 * margins are pixels at kResolution, read afresh from the printer's layout.
 */
#include "QtPrintDevice.h"

#include "QtCanvas.h"
#include "platform/FileBytes.h"
#include "platform/ProgramVersion.h"

#include <QBuffer>
#include <QDateTime>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <cstdlib>

QPrinter& AppPrinter() {
    // Lives for the whole run, past the application object, so it is never destroyed.
    static QPrinter* const printer = new QPrinter(QPrinter::HighResolution);
    return *printer;
}

namespace {
PrintDevice* gInstalled = nullptr;
}

// An installed device wins. The printer-backed one is made at the first call that finds none, so a
// device installed early keeps the QPrinter from being created here.
PrintDevice& AppPrintDevice() {
    if (gInstalled != nullptr)
        return *gInstalled;
    // Like the printer it drives, it lives for the whole run.
    static QtPrintDevice* const device = new QtPrintDevice(AppPrinter());
    return *device;
}

void DescribePdf(QPdfWriter& pdf, const JobLabels& labels) {
    const QString creator = QStringLiteral("evalhist ") + ProgramVersion();
    pdf.setTitle(labels.title);
    pdf.setCreator(creator);
    // Qt's document information has no author: the XMP metadata carries all four.
    const QString date = QDateTime::currentDateTime()
                             .toOffsetFromUtc(QDateTime::currentDateTime().offsetFromUtc())
                             .toString(Qt::ISODate);
    // The texts go inside XML elements, where a bare ampersand or angle bracket in a title would
    // make the metadata unreadable.
    const auto escaped = [](const QString& text) { return text.toHtmlEscaped(); };
    // The four-argument arg fills all places in one pass, so a title that itself contains %2 keeps
    // it. %3 serves both CreatorTool and Producer.
    const QString xmp =
        QStringLiteral(
            "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
            "<x:xmpmeta xmlns:x='adobe:ns:meta/'>\n"
            "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>\n"
            "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/'"
            " xmlns:xmp='http://ns.adobe.com/xap/1.0/' xmlns:pdf='http://ns.adobe.com/pdf/1.3/'>\n"
            "<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>%1</rdf:li></rdf:Alt></dc:title>\n"
            "<dc:creator><rdf:Seq><rdf:li>%2</rdf:li></rdf:Seq></dc:creator>\n"
            "<xmp:CreatorTool>%3</xmp:CreatorTool>\n"
            "<xmp:CreateDate>%4</xmp:CreateDate>\n"
            "<pdf:Producer>%3</pdf:Producer>\n"
            "</rdf:Description>\n</rdf:RDF>\n</x:xmpmeta>\n<?xpacket end='w'?>")
            .arg(escaped(labels.title), escaped(labels.author), escaped(creator), date);
    pdf.setDocumentXmpMetadata(xmp.toUtf8());
}

void InstallQtPrintedTextMeasure() {
    InstallPrintedTextMeasure([](const QString& face, int points, const QString& text) {
        // An image of the printers' resolution measures as their pages do.
        static const QImage probe = [] {
            QImage image(1, 1, QImage::Format_RGB32);
            // 600 / 0.0254 is 23622.05, so the image gets 23622 dots per metre.
            const int dotsPerMetre = static_cast<int>(std::lround(kPrintResolution / 0.0254));
            image.setDotsPerMeterX(dotsPerMetre);
            image.setDotsPerMeterY(dotsPerMetre);
            return image;
        }();
        QFont font(face);
        // QFont takes only point sizes above zero.
        font.setPointSize(std::max(1, points));
        return QFontMetrics(font, &probe).horizontalAdvance(text);
    });
}

// The pointer is kept but not owned: the device must stay alive until another is installed. A null
// pointer brings the Qt device back.
void InstallPrintDevice(PrintDevice* device) {
    gInstalled = device;
}

QtPrintDevice::QtPrintDevice(QPrinter& printer) : printer_(printer) {
    InstallQtPrintedTextMeasure();
    printer_.setResolution(kResolution);
}

// A painter still present means a job was begun and not ended. The printer is held by reference,
// so it must outlive this device.
QtPrintDevice::~QtPrintDevice() {
    if (painter_)
        Abort();
}

// The paintable width inside the margins; it follows the orientation, so read it after
// SetLandscape.
int QtPrintDevice::PageWidth() const {
    return printer_.pageLayout().paintRectPixels(kResolution).width();
}

int QtPrintDevice::PageHeight() const {
    return printer_.pageLayout().paintRectPixels(kResolution).height();
}

void QtPrintDevice::SetLandscape(bool landscape) {
    printer_.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

bool QtPrintDevice::Begin() {
    // Set again for each job, since the printer is shared and other code can change it in between.
    printer_.setResolution(kResolution);
    printer_.setDocName(Labels().title);
    QPaintDevice* target = &printer_;
    if (printer_.outputFormat() == QPrinter::PdfFormat) {
        // Qt's own PDF printer ignores failed writes and leaves a broken file behind.
        if (printer_.outputFileName().isEmpty())
            return false;
        pdfBytes_ = std::make_unique<QBuffer>();
        pdfBytes_->open(QIODevice::WriteOnly);
        // The writer must have its version, labels, resolution and layout before the painter
        // begins on it, as the first page opens with them.
        pdf_ = std::make_unique<QPdfWriter>(pdfBytes_.get());
        pdf_->setPdfVersion(printer_.pdfVersion());
        DescribePdf(*pdf_, Labels());
        pdf_->setResolution(kResolution);
        pdf_->setPageLayout(printer_.pageLayout());
        target = pdf_.get();
    }
    painter_ = std::make_unique<QPainter>();
    // A refused start leaves no half-open job: Release drops the painter and, for a PDF, the
    // writer and its buffer.
    if (!painter_->begin(target)) {
        Release();
        return false;
    }
    canvas_ = std::make_unique<QtCanvas>(*painter_);
    canvas_->SetGrayscale(printer_.colorMode() == QPrinter::GrayScale);
    return true;
}

void QtPrintDevice::NewPage() {
    // The canvas holds lines back to draw them together: they belong to the page just drawn.
    canvas_.reset();
    if (pdf_)
        pdf_->newPage();
    else
        printer_.newPage();
    // The painter stays the same for the whole job. Grayscale is a state of the canvas, so each
    // new one has to be told again.
    canvas_ = std::make_unique<QtCanvas>(*painter_);
    canvas_->SetGrayscale(printer_.colorMode() == QPrinter::GrayScale);
}

void QtPrintDevice::End() {
    canvas_.reset();
    // Ending the painter completes the document, so it comes before the writer and the bytes are
    // touched. Without a job, ended is false and the call finishes in ThrowUnfinishedJob.
    const bool ended = painter_ && painter_->end();
    painter_.reset();
    if (pdf_) {
        pdf_.reset();
        // The byte array shares the buffer's data and keeps it alive after the buffer is gone.
        const QByteArray bytes = pdfBytes_->data();
        pdfBytes_.reset();
        if (!ended)
            ThrowUnfinishedJob();
        // Written as a method is saved: the same messages, and no partial file on failure.
        WriteFileBytes(printer_.outputFileName(), bytes);
        return;
    }
    if (!ended || printer_.printerState() == QPrinter::Error ||
        printer_.printerState() == QPrinter::Aborted)
        ThrowUnfinishedJob();
}

void QtPrintDevice::Abort() {
    canvas_.reset();
    // The printer is told before the painter ends, since ending it normally would submit the job.
    // A PDF job has only its bytes in memory to drop, which Release does.
    if (painter_ && !pdf_)
        printer_.abort();
    if (painter_)
        painter_->end();
    Release();
}

void QtPrintDevice::Release() {
    canvas_.reset();
    painter_.reset();
    pdf_.reset();
    pdfBytes_.reset();
}

Canvas& QtPrintDevice::PageCanvas() {
    // Drawing outside a job would be a programming error.
    if (!canvas_)
        std::abort();
    return *canvas_;
}

int QtPrintDevice::BottomMargin() const {
    return printer_.pageLayout().marginsPixels(kResolution).bottom();
}

int QtPrintDevice::LeftMargin() const {
    return printer_.pageLayout().marginsPixels(kResolution).left();
}

int QtPrintDevice::RightMargin() const {
    return printer_.pageLayout().marginsPixels(kResolution).right();
}

// With three copies chosen, a PDF job answers 3 and the caller draws each one; a printer that
// repeats pages itself answers 1. The writer exists only during a job, so ask after Begin.
int QtPrintDevice::CopiesToDraw() const {
    // A PDF file, or a printer without copies of its own, gets its copies page by page.
    return pdf_ || !printer_.supportsMultipleCopies() ? printer_.copyCount() : 1;
}

bool QtPrintDevice::CollateCopies() const {
    return printer_.collateCopies();
}
