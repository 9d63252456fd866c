#pragma once

// The summary of every method under a folder made without a window, as the command line asks.

#include "PdfMaker.h"
#include "app/CommandLine.h"

class QTextStream;

// Writes the outputs the request names, the PDF made by pdf. 0 when every file was read; 1 when
// some could not be (their rows and errors say why) or an output could not be written; 2 when the
// folder cannot be read or an output would be written into it, or the two outputs are one file.
// While standard error is a terminal, it shows how many files are done.
int RunSummary(const SummaryRequest& request, QTextStream& errors, const PdfMaker& pdf);
