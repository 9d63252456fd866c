#pragma once

// The printer seam: a page size in dots, a job and its canvas.

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class Canvas;

// The resolution the program's pages are laid out at, on paper and in a PDF alike, so that a page
// is the same on every printer.
inline constexpr int kPrintResolution = 600;

// What a job says of itself: the document's title and author (a PDF keeps them) and the trace
// line under each page, without its page number (empty: none).
struct JobLabels {
    QString title;
    QString author;
    QString trace;
    // What a signature that holds over the printed content puts on the "Realizó" and "Revisó"
    // lines (name, date and time, meaning); empty: the line stays blank to sign by hand.
    QString performed = {};
    QString reviewed = {};
};

// The program's one printer: the printable page in dots at a fixed resolution, and the jobs.
class PrintDevice {
public:
    virtual ~PrintDevice() = default;

    virtual int PageWidth() const = 0;
    virtual int PageHeight() const = 0;
    virtual int Resolution() const = 0;
    virtual void SetLandscape(bool landscape) = 0;

    // Begins a job; false when the printer cannot start one.
    virtual bool Begin() = 0;
    virtual void NewPage() = 0;
    // Ends the job and sends its pages. Throws, with the system's message where there is one,
    // when the job could not be completed; what it left behind is removed where it can be.
    virtual void End() = 0;
    // Ends the job and sends nothing.
    virtual void Abort() = 0;
    // The canvas of the current page, valid between Begin and End.
    virtual Canvas& PageCanvas() = 0;

    // The copies that the program draws itself, on a device that makes none of its own, and
    // whether each copy is the whole job (collated) or each page is repeated in turn.
    virtual int CopiesToDraw() const { return 1; }
    virtual bool CollateCopies() const { return true; }
    // The paper below the printable area, in dots, where the trace line goes, and on its sides.
    virtual int BottomMargin() const { return 0; }
    virtual int LeftMargin() const { return 0; }
    virtual int RightMargin() const { return 0; }

    // The labels of this device's jobs, set by the window that prints, from what it shows; none
    // set: a job without title, author, trace or signature lines.
    void SetLabels(const JobLabels& labels) { labels_ = labels; }
    void ClearLabels() { labels_.reset(); }
    JobLabels NextLabels() const;
    // Those of the job under way, for the device to write where it can.
    const JobLabels& Labels() const { return current_; }
    void StartLabels(const JobLabels& labels) { current_ = labels; }
    // Several jobs as one document: the pages are numbered across them, out of `pages`. Zero: each
    // job numbers its own pages.
    void SetDocumentPages(int pages) {
        documentPages_ = pages;
        pagesBefore_ = 0;
    }
    int DocumentPages() const { return documentPages_; }
    int PagesBefore() const { return pagesBefore_; }
    void CountJobPages(int pages) { pagesBefore_ += pages; }

private:
    std::optional<JobLabels> labels_;
    JobLabels current_;
    int documentPages_ = 0;
    int pagesBefore_ = 0;
};

// The printable height a job's layout may fill: the page's, less the room the job's trace line
// takes at its bottom where the paper's bottom margin cannot hold it.
int LayoutHeight(const PrintDevice& device);

// The width in dots of a text in a regular font of the given face and size in points, as printed
// pages measure it, for what is laid out before a job begins (wrapped lines decide the number of
// pages). Until a measure is installed, half the font's height per character, as the devices that
// draw nothing measure.
int PrintedTextWidth(const QString& face, int points, const QString& text);
void InstallPrintedTextMeasure(
    std::function<int(const QString& face, int points, const QString& text)> measure);

// A window's labels on the device while one of its jobs (a print, an image) runs.
class ScopedJobLabels final {
public:
    // labels: computed now from what the window shows; none leaves the device as it is.
    ScopedJobLabels(PrintDevice& device, const std::function<JobLabels()>& labels)
        : device_(device), set_(static_cast<bool>(labels)) {
        if (set_)
            device_.SetLabels(labels());
    }
    ~ScopedJobLabels() {
        if (set_)
            device_.ClearLabels();
    }
    ScopedJobLabels(const ScopedJobLabels&) = delete;
    ScopedJobLabels& operator=(const ScopedJobLabels&) = delete;

private:
    PrintDevice& device_;
    bool set_;
};

// The pages of a job of `pages` pages in the order they are drawn, counted from 0, with the
// copies that the device leaves to the program.
inline std::vector<int> PageSequence(const PrintDevice& device, int pages) {
    const int copies = device.CopiesToDraw() > 1 ? device.CopiesToDraw() : 1;
    std::vector<int> sequence;
    const bool collate = device.CollateCopies();
    for (int outer = 0; outer < (collate ? copies : pages); ++outer) {
        for (int inner = 0; inner < (collate ? pages : copies); ++inner)
            sequence.push_back(collate ? inner : outer);
    }
    return sequence;
}

// One print job of `pages` pages, as every print of the program runs: begun, each page drawn in
// the order of PageSequence (page counted from 0) with the job's trace line under it, ended.
// Everything that can fail is to be done before; a failure once the job began aborts it, so nothing
// half-drawn is sent, and is passed on.
void PrintJob(PrintDevice& device, int pages, const std::function<void(Canvas&, int page)>& draw);

// What a device throws when a job it began could not be completed.
[[noreturn]] void ThrowUnfinishedJob();

// The printer the windows print on: the one installed (a recording double in tests), else the
// program's one printer.
PrintDevice& AppPrintDevice();
void InstallPrintDevice(PrintDevice* device);

// A device that draws nothing and counts the pages of its jobs, for a document that numbers its
// pages across jobs before it prints them.
class PageCounter final : public PrintDevice {
public:
    PageCounter(int width, int height, int bottomMargin = 0)
        : width_(width), height_(height), bottomMargin_(bottomMargin) {}
    int PageWidth() const override { return landscape_ ? height_ : width_; }
    int PageHeight() const override { return landscape_ ? width_ : height_; }
    int Resolution() const override { return kPrintResolution; }
    void SetLandscape(bool landscape) override { landscape_ = landscape; }
    bool Begin() override;
    void NewPage() override { ++pages_; }
    void End() override {}
    void Abort() override {}
    Canvas& PageCanvas() override;
    int BottomMargin() const override { return bottomMargin_; }
    int Pages() const { return pages_; }

private:
    int width_;
    int height_;
    int bottomMargin_;
    bool landscape_ = false;
    int pages_ = 0;
};
