#pragma once

// A print device that gathers several jobs into one PDF, for the batch mode.

#include "platform/PrintDevice.h"

#include <QByteArray>
#include <QPageLayout>

#include <memory>

class QBuffer;
class QPainter;
class QPdfWriter;
class QtCanvas;

// Several print jobs gathered into one PDF in memory, each job starting on a new page with the
// orientation set before it: the printed report and the charts as one document. Nothing reaches
// a file here; Finish gives the bytes.
class PdfBook final : public PrintDevice {
public:
    static constexpr int kResolution = kPrintResolution;

    explicit PdfBook(const QPageLayout& layout);
    ~PdfBook() override;

    int PageWidth() const override;
    int PageHeight() const override;
    int Resolution() const override { return kResolution; }
    void SetLandscape(bool landscape) override;
    bool Begin() override;
    void NewPage() override;
    // The job's pages stay in the book.
    void End() override;
    // A failed job spoils the book: Finish then throws.
    void Abort() override;
    Canvas& PageCanvas() override;
    int BottomMargin() const override;
    int LeftMargin() const override;
    int RightMargin() const override;

    // Every job ended: the document's bytes. Throws when a job failed or the document could not
    // be completed.
    QByteArray Finish();
    int Pages() const { return pages_; }

private:
    QPageLayout layout_;
    std::unique_ptr<QBuffer> bytes_;
    std::unique_ptr<QPdfWriter> pdf_;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<QtCanvas> canvas_;
    bool inJob_ = false;
    bool failed_ = false;
    int pages_ = 0;
};
