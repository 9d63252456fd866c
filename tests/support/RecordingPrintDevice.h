#pragma once

// A print device for tests that keeps what each page drew.

#include "RecordingCanvas.h"
#include "platform/PrintDevice.h"

#include <QList>

// A printer at 600 dots per inch with a letter page, no margins unless a test sets them, that
// keeps each page's drawing calls.
class RecordingPrintDevice final : public PrintDevice {
public:
    int PageWidth() const override { return pageWidth; }
    int PageHeight() const override { return pageHeight; }
    int Resolution() const override { return 600; }
    void SetLandscape(bool value) override { landscape = value; }
    bool Begin() override;
    void NewPage() override;
    void End() override;
    void Abort() override { ++jobsAborted; }
    Canvas& PageCanvas() override { return pages.last(); }
    int CopiesToDraw() const override { return copies; }
    bool CollateCopies() const override { return collate; }
    int BottomMargin() const override { return bottomMargin; }
    int LeftMargin() const override { return leftMargin; }
    int RightMargin() const override { return rightMargin; }

    // The texts of a page as "x,y text".
    QStringList Texts(qsizetype page) const;

    int pageWidth = 5100;
    int pageHeight = 6600;
    int bottomMargin = 0;
    int leftMargin = 0;
    int rightMargin = 0;
    bool landscape = false;
    bool beginFails = false;
    bool endFails = false; // the job's end fails as a full disk does
    int copies = 1;
    bool collate = true;
    int jobsBegun = 0;
    int jobsEnded = 0;
    int jobsAborted = 0;
    QList<RecordingCanvas> pages;
};
