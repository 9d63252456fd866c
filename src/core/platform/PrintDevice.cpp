#include "PrintDevice.h"

#include "Errors.h"

#include <QString>

void ThrowUnfinishedJob() {
    throw EvalError(QStringLiteral("No se pudo terminar la impresión"));
}

void PrintJob(PrintDevice& device, int pages, const std::function<void(Canvas&, int page)>& draw) {
    if (!device.Begin())
        throw EvalError(QStringLiteral("No se pudo iniciar la impresión"));
    try {
        bool first = true;
        for (const int page : PageSequence(device, pages)) {
            if (!first)
                device.NewPage();
            first = false;
            draw(device.PageCanvas(), page);
        }
    } catch (...) {
        device.Abort();
        throw;
    }
    device.End();
}
