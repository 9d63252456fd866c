#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QTextStream;

// Whether the arguments ask for something that opens no window (a batch report, the usage, the
// version), so that the program can start without a display.
bool WantsNoWindow(int argc, char* argv[]);

// The command line. --help, --version and the batch options do their work here and give the exit
// status; otherwise nothing is returned and files holds the method files to open.
std::optional<int> RunCommandLine(const QStringList& arguments, QStringList& files,
                                  QTextStream& out, QTextStream& errors);

// The batch report: from the method file, the printed report and the two charts as one PDF and/or
// the data as CSV. Either every named file is written or none is; a failure's message goes to
// errors and the status is not 0.
struct BatchRequest {
    QString method;
    QString pdf;
    QString csv;
};
int RunBatch(const BatchRequest& request, QTextStream& errors);
