#pragma once

// The printer seam: a page size in dots, a job and its canvas.

#include <functional>
#include <vector>

class Canvas;

// The resolution the program's pages are laid out at, on paper and in a PDF alike, so that a page
// is the same on every printer.
inline constexpr int kPrintResolution = 600;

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
// the order of PageSequence (page counted from 0), ended. Everything that can fail is to be done
// before; a failure once the job began aborts it, so nothing half-drawn is sent, and is passed on.
void PrintJob(PrintDevice& device, int pages, const std::function<void(Canvas&, int page)>& draw);

// What a device throws when a job it began could not be completed.
[[noreturn]] void ThrowUnfinishedJob();

// The printer the windows print on: the one installed (a recording double in tests), else the
// program's one printer.
PrintDevice& AppPrintDevice();
void InstallPrintDevice(PrintDevice* device);
