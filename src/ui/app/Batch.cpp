/*
 * Supplies the PDF maker to the core's command-line and batch runs: both overloads pass
 * PrinterPagePdf, which collects the drawn pages in a book with the program printer's page layout
 * and returns its bytes.
 */
#include "Batch.h"

#include "platform/PdfBook.h"
#include "platform/QtPrintDevice.h"

#include <QPrinter>

QByteArray PrinterPagePdf(const std::function<void(PrintDevice&)>& print) {
    PdfBook book(AppPrinter().pageLayout());
    print(book);
    return book.Finish();
}

std::optional<int> RunCommandLine(const QStringList& arguments, QStringList& files,
                                  QTextStream& out, QTextStream& errors, QTextStream* input) {
    return RunCommandLine(arguments, files, out, errors, PrinterPagePdf, input);
}

int RunBatch(const BatchRequest& request, QTextStream& errors) {
    return RunBatch(request, errors, PrinterPagePdf);
}
