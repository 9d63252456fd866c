/*
 * Prints one chart as a single landscape job. The orientation is set before the page is measured,
 * and the plotter draws into the resulting rectangle without a background, holding the job's
 * signatures for that draw alone.
 */
#include "ChartPrinting.h"

#include "Plotter.h"
#include "platform/PrintDevice.h"

CanvasRect PrintedChartRect(const TPlotter& plotter, int pageWidth, int pageHeight) {
    return CanvasRect{250, 400, pageWidth - plotter.Parameters().PrintRightMargin, pageHeight};
}

QString PrintChart(PrintDevice& device, TPlotter& plotter, const MethodRecord& record) {
    device.SetLandscape(true);
    const CanvasRect rect = PrintedChartRect(plotter, device.PageWidth(), LayoutHeight(device));
    QString failure;
    PrintJob(device, 1, [&](Canvas& canvas, int) {
        // The plotter keeps its last message after a later success, so a changed count is what
        // shows that this draw failed.
        const int errorsBefore = plotter.ErrorCount();
        // The signatures are the job's, never the window's chart's.
        plotter.PerformedBy = device.Labels().performed;
        plotter.ReviewedBy = device.Labels().reviewed;
        plotter.Draw(canvas, rect, record, false);
        plotter.PerformedBy.clear();
        plotter.ReviewedBy.clear();
        if (plotter.ErrorCount() != errorsBefore) {
            failure = plotter.LastError();
            canvas.SetBrushStyle(BrushStyle::Clear);
            canvas.TextOut(rect.left, rect.top, failure);
        }
    });
    return failure;
}
