/*
 * Runs print jobs on a PrintDevice and gives the measures that a layout needs before its job
 * begins. PrintJob fixes the job's labels, begins, draws each page with its trace line and ends,
 * or aborts when drawing throws. LayoutHeight looks at the labels still waiting for the next job,
 * so they must be set before the layout is made. PageCounter goes through the same steps over a
 * BlankCanvas.
 */
#include "PrintDevice.h"

#include "Canvas.h"
#include "Errors.h"
#include "PageTrace.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <utility>

namespace {

using TextMeasure = std::function<int(const QString&, int, const QString&)>;

// Holds an empty function until InstallPrintedTextMeasure fills it; PrintedTextWidth tests for
// that.
TextMeasure& PrintedMeasure() {
    static TextMeasure measure;
    return measure;
}

// Texts as high as their font and half that wide per character, so that nothing that measures
// them divides by zero.
class BlankCanvas final : public Canvas {
public:
    void SetFont(const QString&, int height) override { height_ = height > 0 ? height : 1; }
    void SetFontPoints(const QString&, int points) override {
        height_ = points > 0 ? points * kPrintResolution / 72 : 1;
    }
    void SetFontColor(Rgb) override {}
    int TextWidth(const QString& text) override {
        return static_cast<int>(text.size()) * height_ / 2;
    }
    int TextHeight(const QString&) override { return height_; }
    void TextOut(int, int, const QString&) override {}
    void SetPenColor(Rgb) override {}
    void SetPenStyle(PenStyle) override {}
    void SetBrushColor(Rgb) override {}
    void SetBrushStyle(BrushStyle) override {}
    void MoveTo(int, int) override {}
    void LineTo(int, int) override {}
    void Rectangle(int, int, int, int) override {}
    void Ellipse(int, int, int, int) override {}
    void Polygon(const std::vector<CanvasPoint>&) override {}
    void SetPixel(int, int, Rgb) override {}

private:
    int height_ = 10;
};

} // namespace

int LayoutHeight(const PrintDevice& device) {
    if (device.NextLabels().trace.isEmpty())
        return device.PageHeight();
    return std::max(1, device.PageHeight() - TraceRoom(device.BottomMargin()));
}

int PrintedTextWidth(const QString& face, int points, const QString& text) {
    if (PrintedMeasure())
        return PrintedMeasure()(face, points, text);
    // The same arithmetic as BlankCanvas, to be kept equal to it: 10 characters at 7 points are 7
    // * 600 / 72 = 58 dots high and 10 * 58 / 2 = 290 wide.
    return static_cast<int>(text.size()) * (points * kPrintResolution / 72) / 2;
}

void InstallPrintedTextMeasure(TextMeasure measure) {
    PrintedMeasure() = std::move(measure);
}

JobLabels PrintDevice::NextLabels() const {
    return labels_.value_or(JobLabels{});
}

bool PageCounter::Begin() {
    // Begin counts the first page and NewPage the later ones, so a job of three pages adds 1 + 2.
    // The count runs on over several jobs.
    ++pages_;
    return true;
}

Canvas& PageCounter::PageCanvas() {
    // Shared by the counters of one thread, so a font height set on one page lasts until the next
    // font is set.
    static thread_local BlankCanvas canvas;
    return canvas;
}

void ThrowUnfinishedJob() {
    throw EvalError(QCoreApplication::translate("PrintDevice", "No se pudo terminar la impresión"));
}

void PrintJob(PrintDevice& device, int pages, const std::function<void(Canvas&, int page)>& draw) {
    device.StartLabels(device.NextLabels());
    const QString trace = device.Labels().trace;
    const int total = device.DocumentPages() > 0 ? device.DocumentPages() : pages;
    // Outside the try: a job that did not begin is not aborted.
    if (!device.Begin())
        throw EvalError(
            QCoreApplication::translate("PrintDevice", "No se pudo iniciar la impresión"));
    try {
        bool first = true;
        for (const int page : PageSequence(device, pages)) {
            // Begin has already opened the first page.
            if (!first)
                device.NewPage();
            first = false;
            draw(device.PageCanvas(), page);
            if (!trace.isEmpty()) {
                // The number comes from the page, not from its place in the sequence, so copies
                // repeat it. With 3 pages before this job, page 0 reads as 4.
                DrawPageTrace(device.PageCanvas(), device.PageWidth(), device.PageHeight(),
                              {device.LeftMargin(), device.RightMargin(), device.BottomMargin()},
                              TracePageLine(trace, device.PagesBefore() + page + 1, total));
            }
        }
    } catch (...) {
        device.Abort();
        throw;
    }
    // Outside the try as well, so a failure in End is passed on without a call to Abort.
    device.End();
    // Counts the pages once whatever the copies, and only after End succeeded, so the next job
    // numbers on from here.
    if (device.DocumentPages() > 0)
        device.CountJobPages(pages);
}
