#pragma once

class Canvas;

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
    // Ends the job and sends its pages.
    virtual void End() = 0;
    // Ends the job and sends nothing.
    virtual void Abort() = 0;
    // The canvas of the current page, valid between Begin and End.
    virtual Canvas& PageCanvas() = 0;
};
