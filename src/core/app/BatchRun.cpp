/*
 * Carries out what the command line asks for and turns the result into an exit status. The
 * arguments are parsed into one request, whose action selects the work; only a request for the
 * window returns no status, so that the caller goes on to open it. A batch run checks its paths,
 * reads and checks the method, makes all its outputs in memory and only then writes them. Its PDF
 * is printed twice by the same code, first on a device that counts pages and then on the real one.
 */
#include "BatchRun.h"

#include "SignatureCommands.h"
#include "SummaryRun.h"
#include "capture/Conversions.h"
#include "capture/ValidateCapture.h"
#include "datafile/CsvExport.h"
#include "datafile/EndOfData.h"
#include "datafile/MethodHistory.h"
#include "document/JobLabels.h"
#include "document/MethodDocument.h"
#include "document/Notices.h"
#include "platform/Errors.h"
#include "platform/FileBytes.h"
#include "platform/Native.h"
#include "platform/OutputFiles.h"
#include "platform/SignerRegister.h"
#include "plot/CapabilityChart.h"
#include "plot/ChartLoading.h"
#include "plot/ChartPrinting.h"
#include "plot/Plotter.h"
#include "print/LaserReport.h"
#include "stats/RecordLimits.h"
#include "stats/Stages.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

#include <utility>
#include <vector>

namespace {

// One limit is enough: a method with only a lower or only an upper limit still gets its capability
// page.
bool HasSpecLimits(const SpecLimits& spec) {
    return spec.lower || spec.upper;
}

// The capability report on a page of its own, as its window prints it, for a method with
// specification limits.
void AddCapabilityPage(PrintDevice& device, const MethodDocument& record) {
    const MethodExtras& extras = record.Extras();
    if (!HasSpecLimits(extras.spec))
        return;
    // The label passed along is the y caption of the first chart, the control chart.
    PrintCapabilityReport(device, record,
                          MethodCapabilityData(record, extras.spec, extras.capabilityLots,
                                               record.Captions()[0].yLabel));
}

} // namespace

// Prints the report sections, the two charts and, where there are specification limits, the
// capability page. A chart that fails adds a message to failures and the rest of the book is still
// printed.
void PrintBatchBook(PrintDevice& device, const MethodDocument& record, const BatchBook& book,
                    QStringList& failures) {
    // Both passes run this same code. Anything that made the page count differ between them would
    // make the total shown on each page wrong.
    const auto print = [&](PrintDevice& target, QStringList& chartFailures) {
        target.SetLabels(book.labels);
        MovingRanges ranges;
        TControlLimits limits;
        target.SetLandscape(false);
        LaserReport::PrintGeneralInfo(target, record);
        // The order matters: the ranges are needed by the next section, and the limits computed
        // after it by the last section and by both charts.
        CalcMovingRanges(record, ranges);
        target.SetLandscape(false);
        LaserReport::PrintMovingRangeValues(target, record, ranges);
        CalcRecordLimits(record, limits, ranges);
        target.SetLandscape(false);
        LaserReport::PrintControlLimits(target, record, limits);

        const MethodCaptions& captions = record.Captions();
        // The loader is a parameter because the two charts differ only in their parameters,
        // captions and loading function; both loaders take the same arguments.
        const auto chart = [&](ChartParameters parameters, const ChartCaptions& chartCaptions,
                               auto load) {
            TPlotter plotter(std::move(parameters));
            plotter.SetCaptions(chartCaptions);
            load(plotter, record, limits, ranges);
            ApplyChartOptions(plotter, book.options.charts, record.Extras().spec);
            // Taken before printing, while the count still stands at the pages that precede the
            // chart: with 3 pages before it, a failure is reported for page 4.
            const int page = target.PagesBefore() + 1;
            const QString failure = PrintChart(target, plotter, record);
            if (!failure.isEmpty())
                chartFailures.append(QCoreApplication::translate("BatchRun", "Página %1: %2")
                                         .arg(page)
                                         .arg(failure));
        };
        chart(ChartParameters::ControlChart(), captions[0], LoadControlChart);
        chart(ChartParameters::MovingRangeChart(), captions[1], LoadMovingRangeChart);
        AddCapabilityPage(target, record);
    };
    // The pages are counted first, so that each page can say "página k de N" over the document.
    PageCounter counter(device.PageWidth(), device.PageHeight(), device.BottomMargin());
    // The counting pass meets the same chart failures as the real one; keeping them would report
    // each twice.
    QStringList ignored;
    print(counter, ignored);
    device.SetDocumentPages(counter.Pages());
    print(device, failures);
}

// Gives status 2 when the file can't be read; otherwise the status is the one the history report
// decides, after its lines are printed.
int RunVerify(const QString& method, const QString& fingerprint, QTextStream& out,
              QTextStream& errors) {
    QByteArray bytes;
    try {
        bytes = ReadFileBytes(method);
    } catch (const std::exception& error) {
        errors << ErrorReportText(FileFailure(FileRole::Method, method, error)) << Qt::endl;
        return 2;
    }
    const HistoryReport report = ReportHistory(bytes, fingerprint, LaboratorySigners());
    for (const QString& line : report.lines)
        out << line << Qt::endl;
    return report.status;
}

std::optional<int> RunCommandLine(const QStringList& arguments, QStringList& files,
                                  QTextStream& out, QTextStream& errors, const PdfMaker& pdf,
                                  QTextStream* input) {
    using Action = CommandLineRequest::Action;
    const CommandLineRequest request = ParseCommandLine(arguments);
    // Set whatever the action is: the window opens these files, and Verify takes its method from
    // the first, so a Verify request must carry at least one.
    files = request.files;
    switch (request.action) {
    case Action::Window:
        return std::nullopt;
    case Action::Help:
        out << request.text << Qt::flush;
        return 0;
    case Action::Version:
        out << request.text << Qt::endl;
        return 0;
    case Action::Usage:
        errors << request.text << Qt::endl;
        return 2;
    case Action::Verify:
        return RunVerify(files.constFirst(), request.text, out, errors);
    case Action::Batch:
        return RunBatch(request.batch, errors, pdf);
    case Action::Summary:
        return RunSummary(request.summary, errors, pdf);
    case Action::NewKey:
        return RunNewKey(request, input, out, errors);
    case Action::Sign:
        return RunSign(request, input, out, errors);
    case Action::NewPassphrase:
        return RunNewPassphrase(request, input, out, errors);
    case Action::Register:
        return RunRegister(out);
    }
    // The switch has no default, so an action without a case would end here with the same status
    // as a usage error.
    return 2;
}

// Status 2 means the paths were refused before anything was read. Status 1 means the run failed or
// left something to report, and 0 that there was nothing to report.
int RunBatch(const BatchRequest& request, QTextStream& errors, const PdfMaker& pdf) {
    // The PDF goes first when both are asked for, so the CSV is the only output that can have an
    // index above 0 and be compared with the first.
    std::vector<OutputFile> outputs;
    if (!request.pdf.isEmpty())
        outputs.push_back({FileRole::PdfOutput, request.pdf, {}});
    if (!request.csv.isEmpty())
        outputs.push_back({FileRole::CsvOutput, request.csv, {}});
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        const OutputFile& output = outputs[i];
        std::optional<QString> refusal;
        // An output may not replace the method it is made from. Paths that StreamDescriptor
        // recognises skip this test, but two outputs on the same path are refused even then.
        if (!StreamDescriptor(output.path) && SameFile(output.path, request.method))
            refusal = SameFileRefusal(output.role, output.path, FileRole::Method, request.method);
        else if (i > 0 && SameFile(outputs[0].path, output.path))
            refusal = SameFileRefusal(outputs[0].role, outputs[0].path, output.role, output.path);
        if (refusal) {
            errors << ErrorReportText(*refusal) << Qt::endl;
            return 2;
        }
    }

    QStringList chartFailures;
    try {
        QByteArray bytes;
        try {
            // The inner try rewords a read failure with the file's role and path; the outer one
            // then reports it like any other error.
            bytes = ReadFileBytes(request.method);
        } catch (const std::exception& error) {
            throw EvalError(FileFailure(FileRole::Method, request.method, error));
        }
        const MethodDocument record = MethodDocument::FromBytes(bytes, request.method);
        // A fault found here or in the values below throws before any output is made, so no file
        // is touched.
        if (const std::optional<CaptureFault> fault = CheckCapture(record))
            throw EvalError(LotFaultPlace(record, QFileInfo(request.method).fileName()) +
                            fault->message);
        // Unreadable extra data does not stop the run: the outputs are still written, but the
        // notice makes the status 1.
        if (record.Extras().unreadable)
            chartFailures.append(UnreadableExtrasNotice(QFileInfo(request.method).fileName()));
        // A value that reads with neither decimal mark: where it is, in the user's words.
        if (const QString fault = ValueFaultMessage(record, QFileInfo(request.method).fileName());
            !fault.isEmpty())
            throw EvalError(fault);
        // Every output is completed in memory before the first is written, so a failure while
        // making the CSV leaves no PDF behind either.
        for (OutputFile& output : outputs) {
            if (output.role == FileRole::PdfOutput) {
                const BatchBook book{request.options, MethodJobLabels(record, request.options.trace,
                                                                      LaboratorySigners())};
                output.bytes = pdf([&](PrintDevice& device) {
                    PrintBatchBook(device, record, book, chartFailures);
                });
            } else {
                output.bytes = EncodeCsv(record, MethodCsvSource(record));
            }
        }
        // A reader that goes away is a failure to report, not a signal that ends the run.
        native::IgnoreBrokenPipes();
        WriteOutputs(outputs);
        // A stage without limits is kept and said in every output; the run still fails for it.
        chartFailures += StageFaults(record.annotations(), CheckedLotCount(record));
    } catch (const std::exception& error) {
        errors << ErrorReportText(MessageOf(error)) << Qt::endl;
        return 1;
    }
    // These come after the outputs were written, so a status of 1 from here does not mean that the
    // files are missing.
    for (const QString& failure : chartFailures)
        errors << ErrorReportText(failure) << Qt::endl;
    return chartFailures.isEmpty() ? 0 : 1;
}
