#pragma once

// The command line and the batch mode as the program runs them, their PDF made by Qt's PDF
// writer on the printer's page.

#include "app/BatchRun.h"

// What Qt's PDF writer makes of the pages print draws, on the page of the program's printer.
QByteArray PrinterPagePdf(const std::function<void(PrintDevice&)>& print);

// The core's runs with that PDF.
std::optional<int> RunCommandLine(const QStringList& arguments, QStringList& files,
                                  QTextStream& out, QTextStream& errors,
                                  QTextStream* input = nullptr);
int RunBatch(const BatchRequest& request, QTextStream& errors);
