/*
 * Prints a chart as a one-page job and hands back the plotter's message if drawing failed.
 */
#include "ChartPrinting.h"

#include "Plotter.h"
#include "platform/PrintDevice.h"

QString PrintChart(PrintDevice& device, TPlotter& plotter, const MethodRecord& record) {
    // Turn the page first: the rectangle below is measured from it.
    device.SetLandscape(true);
    const CanvasRect rect{250, 400, device.PageWidth() - plotter.Parameters().PrintRightMargin,
                          device.PageHeight()};
    QString failure;
    PrintJob(device, 1, [&](Canvas& canvas, int) {
        // LastError may date from an earlier drawing; a changed count shows that this one failed.
        const int errorsBefore = plotter.ErrorCount();
        plotter.Draw(canvas, rect, record, false);
        if (plotter.ErrorCount() != errorsBefore) {
            failure = plotter.LastError();
            canvas.SetBrushStyle(BrushStyle::Clear);
            canvas.TextOut(rect.left, rect.top, failure);
        }
    });
    return failure;
}
