/*
 * Runs print jobs on a printer by opening a painter on it and laying a canvas over that painter.
 * Begin makes both, and End or Abort drops the canvas first because it draws through the painter.
 * A painter that exists marks an open job, which the destructor aborts.
 */
#include "QtPrintDevice.h"

#include "QtCanvas.h"

#include <QPainter>
#include <QPrinter>

#include <cstdlib>

QPrinter& AppPrinter() {
    // Lives for the whole run, past the application object, so it is never destroyed.
    static QPrinter* const printer = new QPrinter(QPrinter::HighResolution);
    return *printer;
}

QtPrintDevice::QtPrintDevice(QPrinter& printer) : printer_(printer) {
    printer_.setResolution(kResolution);
}

QtPrintDevice::~QtPrintDevice() {
    if (painter_)
        Abort();
}

int QtPrintDevice::PageWidth() const {
    // Measured from the current page layout, so call SetLandscape before reading the page size.
    return printer_.pageLayout().paintRectPixels(kResolution).width();
}

int QtPrintDevice::PageHeight() const {
    return printer_.pageLayout().paintRectPixels(kResolution).height();
}

void QtPrintDevice::SetLandscape(bool landscape) {
    printer_.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

bool QtPrintDevice::Begin() {
    printer_.setResolution(kResolution);
    printer_.setDocName(QString());
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(&printer_)) {
        // Without this the destructor would take the failed start for an open job.
        painter_.reset();
        return false;
    }
    canvas_ = std::make_unique<QtCanvas>(*painter_);
    return true;
}

void QtPrintDevice::NewPage() {
    printer_.newPage();
}

void QtPrintDevice::End() {
    canvas_.reset();
    if (painter_)
        painter_->end();
    painter_.reset();
}

void QtPrintDevice::Abort() {
    canvas_.reset();
    if (painter_) {
        // Abort comes before end, since ending the painter would otherwise finish the job
        // normally.
        printer_.abort();
        painter_->end();
    }
    painter_.reset();
}

Canvas& QtPrintDevice::PageCanvas() {
    // Drawing outside a job would be a programming error.
    if (!canvas_)
        std::abort();
    return *canvas_;
}
