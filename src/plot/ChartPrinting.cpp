#include "ChartPrinting.h"

#include "Plotter.h"
#include "platform/Errors.h"
#include "platform/PrintDevice.h"

void PrintChart(PrintDevice& device, TPlotter& plotter, const MethodRecord& record) {
    device.SetLandscape(true);
    const CanvasRect rect{250, 400, device.PageWidth() - plotter.Parameters().PrintRightMargin,
                          device.PageHeight()};
    if (!device.Begin())
        throw EvalError(QStringLiteral("No se pudo iniciar la impresión"));
    try {
        const std::vector<int> pages = PageSequence(device, 1);
        for (std::size_t page = 0; page < pages.size(); ++page) {
            if (page > 0)
                device.NewPage();
            plotter.Draw(device.PageCanvas(), rect, record, false);
        }
    } catch (...) {
        device.Abort();
        throw;
    }
    device.End();
}
