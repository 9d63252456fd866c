#include "ChartPrinting.h"

#include "Plotter.h"
#include "platform/PrintDevice.h"

void PrintChart(PrintDevice& device, TPlotter& plotter, const MethodRecord& record) {
    device.SetLandscape(true);
    const CanvasRect rect{250, 400, device.PageWidth() - plotter.Parameters().PrintRightMargin,
                          device.PageHeight()};
    PrintJob(device, 1, [&](Canvas& canvas, int) { plotter.Draw(canvas, rect, record, false); });
}
