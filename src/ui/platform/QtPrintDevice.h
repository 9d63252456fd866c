#pragma once

// The Qt side of the printer seam, and the program's one printer.

#include "platform/PrintDevice.h"

#include <memory>

class QBuffer;
class QPainter;
class QPdfWriter;
class QPrinter;
class QtCanvas;

// The program's one printer object: the printer, settings and copies chosen in any print dialog
// stay for later jobs, and so does the orientation.
QPrinter& AppPrinter();

// The document's title, author, creator (the program and its version) and creation date in a PDF.
void DescribePdf(QPdfWriter& pdf, const JobLabels& labels);

// Makes the layouts decided before a job measure their texts as Qt prints them at 600 dots per
// inch (PrintedTextWidth).
void InstallQtPrintedTextMeasure();

// A print device over a QPrinter at 600 dots per inch, so that a page is laid out the same on
// every printer and in a PDF file.
class QtPrintDevice final : public PrintDevice {
public:
    static constexpr int kResolution = kPrintResolution;

    explicit QtPrintDevice(QPrinter& printer);
    ~QtPrintDevice() override;

    int PageWidth() const override;
    int PageHeight() const override;
    int Resolution() const override { return kResolution; }
    void SetLandscape(bool landscape) override;
    bool Begin() override;
    void NewPage() override;
    void End() override;
    void Abort() override;
    Canvas& PageCanvas() override;
    int CopiesToDraw() const override;
    bool CollateCopies() const override;
    int BottomMargin() const override;
    int LeftMargin() const override;
    int RightMargin() const override;

    QPrinter& Printer() const { return printer_; }

private:
    void Release();

    QPrinter& printer_;
    // A PDF file is made in memory and written by the program, which checks every write.
    std::unique_ptr<QBuffer> pdfBytes_;
    std::unique_ptr<QPdfWriter> pdf_;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<QtCanvas> canvas_;
};
