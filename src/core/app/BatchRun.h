#pragma once

// The batch mode: the report and the CSV of a method made without a window, the history's check,
// and the command line that asks for them.

#include "PdfMaker.h"
#include "app/CommandLine.h"
#include "platform/PrintDevice.h"

#include <QString>
#include <QStringList>

#include <optional>

class MethodDocument;
class QTextStream;

// The command line. --help, --version, option errors and the batch options do their work here and
// give the exit status (0 done, 1 failed, 2 wrong command line); otherwise nothing is returned and
// files holds the method files to open. Qt's translations are loaded before, so that the usage and
// the parser's messages are Spanish. The PDF outputs are made by pdf.
// input: where --clave-stdin reads the passphrase; null for the standard input.
std::optional<int> RunCommandLine(const QStringList& arguments, QStringList& files,
                                  QTextStream& out, QTextStream& errors, const PdfMaker& pdf,
                                  QTextStream* input = nullptr);

// The batch report: from the method file, the printed report and the two charts as one PDF and/or
// the data as CSV; an empty name asks for no such output, "-" for standard output. Either every
// named file is written or none is; a failure's message goes to errors and the status is 1. An
// output that is the method or the other output is refused with status 2. A chart that cannot be
// drawn has the message on its page, and on errors: the files are written and the status is 1.
// What the outputs hold comes from the request alone, never from the settings of the account
// that runs it.
int RunBatch(const BatchRequest& request, QTextStream& errors, const PdfMaker& pdf);

// --verify: the method file's history, newest last, its signatures judged against the
// laboratory's keyring, the verdict and, given a page's fingerprint, the version it belongs to, on
// out; 0 when everything holds, 1 when not, 2 when the file cannot be read (message on errors).
int RunVerify(const QString& method, const QString& fingerprint, QTextStream& out,
              QTextStream& errors);

struct BatchBook {
    OutputOptions options;
    JobLabels labels;
};
// The batch PDF's pages on a device: the report sections in the order of the section chooser,
// then the two charts, each on its own pages, and the capability page of a method with
// specification limits, numbered across the document. A chart that cannot be drawn adds its page
// and message to failures.
void PrintBatchBook(PrintDevice& device, const MethodDocument& document, const BatchBook& book,
                    QStringList& failures);
