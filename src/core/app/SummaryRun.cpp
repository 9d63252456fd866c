/*
 * Makes the summary of a folder's method files as a PDF, a CSV or both. Every refusal that returns
 * 2 comes before the first file is summarized. Then each row goes to the CSV text, to the book the
 * PDF is drawn from, or to both, and unreadable files leave their message for the end. Output
 * files are written together after the last row, while a CSV bound for a descriptor leaves in
 * pieces as the rows come.
 */
#include "SummaryRun.h"

#include "document/ArchiveSummary.h"
#include "document/SummaryPages.h"
#include "platform/Errors.h"
#include "platform/Native.h"
#include "platform/OutputFiles.h"
#include "platform/SignerRegister.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <QThread>

#include <optional>
#include <vector>

namespace {

QString OutputName(FileRole role) {
    // Any role but PdfOutput is named as the CSV, which holds because RunSummary builds outputs of
    // these two roles only.
    return role == FileRole::PdfOutput ? QCoreApplication::translate("SummaryRun", "La salida PDF")
                                       : QCoreApplication::translate("SummaryRun", "La salida CSV");
}

// Standard output takes the CSV as the rows come; above this many bytes they are written.
constexpr qsizetype kStreamChunk = 16 * 1024;

} // namespace

int RunSummary(const SummaryRequest& request, QTextStream& errors, const PdfMaker& pdf) {
    // One absolute form for the checks, the listing and the messages: from /home,
    // "datos/../lotes/" becomes "/home/lotes". cleanPath works on the text alone and follows no
    // links.
    const QString folder = QDir::cleanPath(QFileInfo(request.folder).absoluteFilePath());
    std::vector<OutputFile> outputs;
    if (!request.pdf.isEmpty())
        outputs.push_back({FileRole::PdfOutput, request.pdf, {}});
    if (!request.csv.isEmpty())
        outputs.push_back({FileRole::CsvOutput, request.csv, {}});
    if (outputs.size() == 2 && SameFile(request.pdf, request.csv)) {
        errors << ErrorReportText(SameFileRefusal(FileRole::PdfOutput, request.pdf,
                                                  FileRole::CsvOutput, request.csv))
               << Qt::endl;
        return 2;
    }
    for (const OutputFile& output : outputs) {
        if (WritesInsideFolder(output.path, folder)) {
            errors << ErrorReportText(QCoreApplication::translate(
                                          "SummaryRun", "%1 «%2» está en la carpeta que se resume, "
                                                        "«%3», donde no se escribe nada")
                                          .arg(OutputName(output.role), MessageExcerpt(output.path),
                                               MessageExcerpt(folder)))
                   << Qt::endl;
            return 2;
        }
    }
    QStringList files;
    try {
        files = ArchiveMethodFiles(folder);
    } catch (const std::exception& error) {
        errors << ErrorReportText(MessageOf(error)) << Qt::endl;
        return 2;
    }

    const SummaryOptions options{request.rules, LaboratorySigners()};
    // Holds a value only when the CSV goes to an open descriptor; that choice turns flushCsv on
    // and later takes the CSV out of the files to write.
    const std::optional<int> csvStream =
        request.csv.isEmpty() ? std::nullopt : StreamDescriptor(request.csv);
    // The head waits in the buffer ahead of the rows, so a folder without methods still gives a
    // CSV with its head.
    QByteArray csv = request.csv.isEmpty() ? QByteArray() : SummaryCsvHead(options);
    // For a CSV that goes to a file this does nothing, and csv grows to the whole text. For a
    // stream, clearing after the write keeps a row from being sent twice.
    const auto flushCsv = [&] {
        if (!csvStream || csv.isEmpty())
            return;
        try {
            WriteToDescriptor(*csvStream, csv);
        } catch (const std::exception& error) {
            // Wrapped so that the message names the CSV output; it leaves through the row callback
            // and ends in the outer catch, with status 1.
            throw EvalError(FileFailure(FileRole::CsvOutput, request.csv, error));
        }
        csv.clear();
    };
    SummaryBook book{folder, options, {}, {}};
    QStringList failures;
    // Descriptor 2 is standard error: redirected to a file, it gets no progress text.
    const bool progress = native::IsTerminal(2);
    qsizetype done = 0;
    try {
        // A reader that goes away is a failure to report, not a signal that ends the run.
        native::IgnoreBrokenPipes();
        // The callback changes csv, book, failures and done without a lock, so it relies on being
        // called for one row at a time.
        SummarizeFiles(folder, files, options, QThread::idealThreadCount(),
                       [&](const SummaryRow& row) {
                           if (!request.csv.isEmpty()) {
                               csv += SummaryCsvRow(row);
                               if (csv.size() > kStreamChunk)
                                   flushCsv();
                           }
                           // Rows are kept for the PDF only; a run that makes just a CSV does not
                           // hold them.
                           if (!request.pdf.isEmpty())
                               book.rows.push_back(row);
                           if (row.Unreadable())
                               failures.append(row.error);
                           ++done;
                           if (progress) {
                               // The carriage return goes back to the start of the line, so each
                               // count overwrites the one before.
                               errors << QLatin1Char('\r')
                                      << QCoreApplication::translate("SummaryRun",
                                                                     "Resumen: %1 de %2 archivos")
                                             .arg(done)
                                             .arg(files.size())
                                      << Qt::flush;
                           }
                       });
        if (progress && done > 0)
            errors << Qt::endl;
        // Sends the rows still under the chunk size. This comes before the PDF is made, so a PDF
        // that fails leaves a streamed CSV already sent.
        flushCsv();
        for (OutputFile& output : outputs) {
            if (output.role == FileRole::PdfOutput) {
                output.bytes = pdf([&](PrintDevice& device) {
                    device.SetLabels(
                        SummaryJobLabels(folder, static_cast<int>(files.size()), request.trace));
                    PrintArchiveSummary(device, book);
                });
            } else {
                output.bytes = csv;
            }
        }
        // The streamed CSV has gone out and csv is empty by now; its entry would otherwise ask for
        // an empty output.
        if (csvStream)
            std::erase_if(outputs, [](const OutputFile& output) {
                return output.role == FileRole::CsvOutput;
            });
        // Reached only when every output's bytes are ready: an exception while the PDF is made
        // leaves no file written.
        WriteOutputs(outputs);
    } catch (const std::exception& error) {
        errors << ErrorReportText(MessageOf(error)) << Qt::endl;
        return 1;
    }
    // Unreadable files do not stop the outputs; they are reported after them and turn the status
    // to 1.
    for (const QString& failure : failures)
        errors << ErrorReportText(failure) << Qt::endl;
    return failures.isEmpty() ? 0 : 1;
}
