/*
 * Handles the command line and makes a method's PDF report and CSV without opening a window.
 * WantsNoWindow looks at the raw arguments, while RunCommandLine parses them in full and returns
 * an exit code, or no value when the window should open. For --pdf or --csv it calls RunBatch,
 * which reads and checks the method, builds every output in memory and only then hands them to
 * WriteAll. The codes are 0 for success, 1 for a failed batch and 2 for wrong usage.
 */
#include "Batch.h"

#include "capture/ValidateCapture.h"
#include "datafile/CsvExport.h"
#include "datafile/FileCommands.h"
#include "datafile/W10File.h"
#include "datafile/W10Record.h"
#include "platform/Errors.h"
#include "platform/PdfBook.h"
#include "platform/QtPrintDevice.h"
#include "plot/ChartLoading.h"
#include "plot/ChartPrinting.h"
#include "plot/Plotter.h"
#include "print/Uprint1.h"
#include "stats/SignalSettings.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTextStream>

#include <cstring>
#include <utility>
#include <vector>

namespace {

// Must be kept in step with the options RunCommandLine declares, including the short forms Qt adds
// for help and version.
const char* const kNoWindowOptions[] = {"--pdf", "--csv", "--help", "-h", "--version", "-v"};

// The report sections in the order of the section chooser, then the two charts, each on its own
// pages as printed.
QByteArray ReportPdf(const W10Record& record) {
    PdfBook book(AppPrinter().pageLayout());
    MovingRanges ranges;
    TControlLimits limits;
    book.SetLandscape(false);
    Uprint1::PrintGeneralInfo(book, record);
    // The section printed next reads these ranges, so they are calculated first.
    CalcMovingRanges(record, ranges);
    book.SetLandscape(false);
    Uprint1::PrintMovingRangeValues(book, record, ranges);
    CalcControlLimits(record, limits, ranges);
    book.SetLandscape(false);
    Uprint1::PrintControlLimits(book, record, limits);

    const MethodCaptions captions = CaptionsOf(record.Method());
    // Both charts share these steps and differ in parameters, captions and loader. The limits and
    // ranges are captured by reference, so a loader works on the ones calculated above.
    const auto chart = [&](ChartParameters parameters, const ChartCaptions& chartCaptions,
                           auto load) {
        TPlotter plotter(std::move(parameters));
        plotter.SetCaptions(chartCaptions);
        load(plotter, record, limits, ranges);
        plotter.MarkRules = ChartMarkRules();
        PrintChart(book, plotter, record);
    };
    chart(ChartParameters::ControlChart(), captions[0], LoadControlChart);
    chart(ChartParameters::MovingRangeChart(), captions[1], LoadMovingRangeChart);
    return book.Finish();
}

// Writes the files in turn; when one fails, those already written go back to what they were.
void WriteAll(const std::vector<std::pair<QString, QByteArray>>& files) {
    struct Before {
        QString path;
        bool existed = false;
        QByteArray bytes;
    };
    std::vector<Before> done;
    try {
        for (const auto& [path, bytes] : files) {
            // The old content has to be read before the write replaces it. A file that did not
            // exist is only marked, and undoing it means removing it.
            Before before{path, QFileInfo::exists(path), {}};
            if (before.existed)
                before.bytes = ReadFileBytes(path);
            WriteFileBytes(path, bytes);
            // Recorded once the write has returned, so only completed writes are undone. If the
            // PDF is written and the CSV then fails, the PDF is restored or removed.
            done.push_back(std::move(before));
        }
    } catch (...) {
        for (const Before& before : done) {
            // Each file has its own try, so that one that cannot be restored does not stop the
            // others.
            try {
                if (before.existed)
                    WriteFileBytes(before.path, before.bytes);
                else
                    QFile::remove(before.path);
            } catch (const std::exception&) {
                // The first failure is the one to report.
            }
        }
        throw;
    }
}

} // namespace

bool WantsNoWindow(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        for (const char* option : kNoWindowOptions) {
            const std::size_t length = std::strlen(option);
            // The option must end there or be followed by its value: --pdf and --pdf=a.pdf match,
            // --pdfx does not.
            if (std::strncmp(argv[i], option, length) == 0 &&
                (argv[i][length] == '\0' || argv[i][length] == '='))
                return true;
        }
    }
    return false;
}

std::optional<int> RunCommandLine(const QStringList& arguments, QStringList& files,
                                  QTextStream& out, QTextStream& errors) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Evaluación histórica de métodos analíticos por cartas de control.\n"
                       "Sin opciones abre la ventana del programa con el método indicado."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption pdf(
        QStringLiteral("pdf"),
        QStringLiteral("Escribe en <pdf> el informe y las dos gráficas del método, sin ventanas."),
        QStringLiteral("pdf"));
    const QCommandLineOption csv(
        QStringLiteral("csv"),
        QStringLiteral("Escribe en <csv> los datos y resultados del método, sin ventanas."),
        QStringLiteral("csv"));
    parser.addOption(pdf);
    parser.addOption(csv);
    parser.addPositionalArgument(QStringLiteral("archivo.w10"),
                                 QStringLiteral("El método; con --pdf o --csv, uno solo."),
                                 QStringLiteral("[archivo.w10...]"));
    // Unlike process, parse neither prints nor exits, so errors, help and version are handled here
    // through the given streams.
    if (!parser.parse(arguments)) {
        errors << parser.errorText() << Qt::endl;
        return 2;
    }
    if (parser.isSet(help)) {
        out << parser.helpText() << Qt::flush;
        return 0;
    }
    if (parser.isSet(version)) {
        out << QCoreApplication::applicationName() << ' ' << QCoreApplication::applicationVersion()
            << Qt::endl;
        return 0;
    }
    // Filled before the choice below, so that the caller has the files to open when no value is
    // returned.
    files = parser.positionalArguments();
    if (!parser.isSet(pdf) && !parser.isSet(csv))
        return std::nullopt;
    if (files.size() != 1) {
        errors << (files.isEmpty() ? QStringLiteral("Falta el archivo del método.")
                                   : QStringLiteral("Sólo se procesa un método a la vez."))
               << Qt::endl;
        return 2;
    }
    // An option that was not given has an empty value, which RunBatch takes as an output not
    // wanted.
    return RunBatch({files.first(), parser.value(pdf), parser.value(csv)}, errors);
}

int RunBatch(const BatchRequest& request, QTextStream& errors) {
    try {
        // Absolute paths are compared, so a relative and a full name of one file count as the
        // same. Without this the CSV would overwrite the PDF.
        if (!request.pdf.isEmpty() && !request.csv.isEmpty() &&
            QFileInfo(request.pdf).absoluteFilePath() == QFileInfo(request.csv).absoluteFilePath())
            throw EvalError(QStringLiteral("El PDF y el CSV no pueden ser el mismo archivo"));
        const W10Record record(DecodeW10(ReadFileBytes(request.method)));
        if (const std::optional<CaptureFault> fault = CheckCapture(record))
            throw EvalError(fault->message);
        std::vector<std::pair<QString, QByteArray>> files;
        // Both outputs are complete before the first write, so an error while making either leaves
        // the existing files untouched.
        if (!request.pdf.isEmpty())
            files.emplace_back(request.pdf, ReportPdf(record));
        if (!request.csv.isEmpty())
            files.emplace_back(request.csv, EncodeCsv(record));
        WriteAll(files);
    } catch (const std::exception& error) {
        errors << ErrorReportText(MessageOf(error)) << Qt::endl;
        return 1;
    }
    return 0;
}
