/*
 * Draws successive print jobs through one painter into a PDF held in memory. The first Begin
 * creates buffer, writer and painter, and later ones only add a page, so the calls run Begin,
 * drawing and NewPage, End for each job, then Finish once. Each page gets a fresh canvas, and a
 * failure stays set for good.
 */
#include "PdfBook.h"

#include "QtCanvas.h"
#include "QtPrintDevice.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include <cstdlib>

PdfBook::PdfBook(const QPageLayout& layout) : layout_(layout) {
    InstallQtPrintedTextMeasure();
}

PdfBook::~PdfBook() {
    canvas_.reset();
    if (painter_ && painter_->isActive())
        painter_->end();
}

int PdfBook::PageWidth() const {
    return layout_.paintRectPixels(kResolution).width();
}

int PdfBook::PageHeight() const {
    return layout_.paintRectPixels(kResolution).height();
}

int PdfBook::BottomMargin() const {
    return layout_.marginsPixels(kResolution).bottom();
}

int PdfBook::LeftMargin() const {
    return layout_.marginsPixels(kResolution).left();
}

int PdfBook::RightMargin() const {
    return layout_.marginsPixels(kResolution).right();
}

// The reported sizes change at once, but the writer gets the layout only in Begin, so this belongs
// before a job.
void PdfBook::SetLandscape(bool landscape) {
    layout_.setOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

bool PdfBook::Begin() {
    if (failed_ || inJob_)
        return false;
    if (!pdf_) {
        bytes_ = std::make_unique<QBuffer>();
        bytes_->open(QIODevice::WriteOnly);
        pdf_ = std::make_unique<QPdfWriter>(bytes_.get());
        DescribePdf(*pdf_, Labels());
        pdf_->setResolution(kResolution);
        pdf_->setPageLayout(layout_);
        painter_ = std::make_unique<QPainter>();
        if (!painter_->begin(pdf_.get())) {
            failed_ = true;
            return false;
        }
        canvas_ = std::make_unique<QtCanvas>(*painter_);
    } else {
        // A new layout applies to the page that the next newPage starts.
        pdf_->setPageLayout(layout_);
        pdf_->newPage();
        canvas_ = std::make_unique<QtCanvas>(*painter_);
    }
    inJob_ = true;
    // A job of two pages and then one of a single page count 1, 2, 3.
    ++pages_;
    return true;
}

// The canvas draws the lines it collects when it goes: they stay on their own page.
void PdfBook::NewPage() {
    canvas_.reset();
    pdf_->newPage();
    canvas_ = std::make_unique<QtCanvas>(*painter_);
    ++pages_;
}

void PdfBook::End() {
    canvas_.reset();
    inJob_ = false;
}

void PdfBook::Abort() {
    canvas_.reset();
    inJob_ = false;
    failed_ = true;
}

Canvas& PdfBook::PageCanvas() {
    // Drawing outside a job would be a programming error.
    if (!canvas_ || !inJob_)
        std::abort();
    return *canvas_;
}

// The painter must end before the writer goes, and the buffer outlives both so its bytes can be
// read. With no job begun, or on a second call, there is no painter and this throws.
QByteArray PdfBook::Finish() {
    canvas_.reset();
    const bool ended = painter_ && painter_->end();
    painter_.reset();
    pdf_.reset();
    if (!ended || failed_ || inJob_)
        ThrowUnfinishedJob();
    return bytes_->data();
}
