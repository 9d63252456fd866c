#include "ChartPrinting.h"

#include "Plotter.h"
#include "platform/PrintDevice.h"

CanvasRect PrintedChartRect(const TPlotter& plotter, int pageWidth, int pageHeight) {
    return CanvasRect{250, 400, pageWidth - plotter.Parameters().PrintRightMargin, pageHeight};
}

void PrintChart(PrintDevice& device, TPlotter& plotter, const MethodRecord& record) {
    device.SetLandscape(true);
    const CanvasRect rect = PrintedChartRect(plotter, device.PageWidth(), device.PageHeight());
    PrintJob(device, 1, [&](Canvas& canvas, int) { plotter.Draw(canvas, rect, record, false); });
}
