#include "Batch.h"

#include "capture/ValidateCapture.h"
#include "datafile/CsvExport.h"
#include "datafile/ExtraData.h"
#include "datafile/FileCommands.h"
#include "datafile/MethodHistory.h"
#include "datafile/W10File.h"
#include "datafile/W10Record.h"
#include "platform/Errors.h"
#include "platform/FileBytes.h"
#include "platform/OutputFiles.h"
#include "platform/PageTrace.h"
#include "platform/PdfBook.h"
#include "platform/ProgramVersion.h"
#include "platform/QtPrintDevice.h"
#include "plot/CapabilityChart.h"
#include "plot/ChartLoading.h"
#include "plot/ChartPrinting.h"
#include "plot/Plotter.h"
#include "print/Uprint1.h"
#include "stats/LotSelection.h"
#include "stats/SignalSettings.h"

#include <QCommandLineParser>
#include <QDateTime>
#include <QPrinter>
#include <QTextStream>

#include <algorithm>
#include <csignal>
#include <iterator>
#include <utility>
#include <vector>

namespace {

// Options that Qt takes from the command line for the window system before the program sees
// them, with a value and without.
const char* const kWindowSystemOptionsWithValue[] = {
    "platform",    "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "style",  "stylesheet",
    "display",     "geometry",           "title",         "name",   "visual",
    "ncols"};
const char* const kWindowSystemFlags[] = {"reverse", "widgetcount", "nograb",        "dograb",
                                          "sync",    "cmap",        "qmljsdebugger", "testability"};

bool Listed(const QString& name, const auto& list) {
    return std::any_of(std::begin(list), std::end(list),
                       [&name](const char* option) { return name == QLatin1String(option); });
}

// The arguments without the window system's options, as the program gets them from Qt.
QStringList WithoutWindowSystemOptions(const QStringList& arguments) {
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (i > 0 && argument.startsWith(QLatin1Char('-')) && argument != QLatin1String("--")) {
            QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
            const bool joined = name.contains(QLatin1Char('='));
            name = name.section(QLatin1Char('='), 0, 0);
            if (Listed(name, kWindowSystemOptionsWithValue)) {
                if (!joined)
                    ++i;
                continue;
            }
            if (Listed(name, kWindowSystemFlags))
                continue;
        }
        kept.append(argument);
    }
    return kept;
}

struct CommandLine {
    QCommandLineParser parser;
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Muestra esta ayuda.")};
    QCommandLineOption helpAll{QStringLiteral("help-all"), QStringLiteral("Muestra esta ayuda.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Muestra la versión del programa.")};
    QCommandLineOption pdf{
        QStringLiteral("pdf"),
        QStringLiteral("Escribe en <pdf> el informe y las dos gráficas del método, sin ventanas "
                       "(\"-\": la salida estándar)."),
        QStringLiteral("pdf")};
    QCommandLineOption csv{
        QStringLiteral("csv"),
        QStringLiteral("Escribe en <csv> los datos y resultados del método, sin ventanas "
                       "(\"-\": la salida estándar)."),
        QStringLiteral("csv")};
    QCommandLineOption rules{
        QStringLiteral("senales"),
        QStringLiteral("Con --pdf, marca en las cartas las señales de estas reglas: \"1-4\", "
                       "\"1-8\", \"1,5,7\" o \"no\" (sin marcas, por omisión)."),
        QStringLiteral("reglas"), QStringLiteral("no")};
    QCommandLineOption verify{
        QStringLiteral("verify"),
        QStringLiteral("Muestra el historial del método y si coincide con sus datos, sin ventanas "
                       "(estado 0: íntegro; 1: no).")};
    QCommandLineOption noTrace{
        QStringLiteral("sin-traza"),
        QStringLiteral("Con --pdf, sin la línea de trazabilidad al pie de cada página.")};

    CommandLine() {
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.setApplicationDescription(
            QStringLiteral("Evaluación histórica de métodos analíticos por cartas de control.\n"
                           "Sin opciones abre la ventana del programa con el método indicado."));
        helpAll.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOptions({help, helpAll, version, pdf, csv, rules, noTrace, verify});
        parser.addPositionalArgument(QStringLiteral("archivo.w10"),
                                     QStringLiteral("El método; con --pdf o --csv, uno solo."),
                                     QStringLiteral("[archivo.w10...]"));
    }
};

bool HasSpecification(const SpecLimits& spec) {
    return spec.lower || spec.upper;
}

// The capability picture on a page of its own, as its window prints it, for a method with a
// specification; a picture that cannot be drawn adds its page and message to failures.
void AddCapabilityPage(PrintDevice& device, const W10Record& record, const MethodExtras& extras,
                       QStringList& failures) {
    if (!HasSpecification(extras.spec))
        return;
    const CapabilityData data = CalcCapabilityData(record, extras.Selection(), extras.spec);
    TPlotter plotter(CapabilityChartParameters());
    LoadCapabilityChart(plotter, data);
    const int page = device.PagesBefore() + 1;
    const QString failure = PrintCapabilityChart(device, plotter, record, data);
    if (!failure.isEmpty())
        failures.append(QStringLiteral("Página %1: %2").arg(page).arg(failure));
}

QByteArray ReportPdf(const W10Record& record, const BatchBook& contents, QStringList& failures) {
    PdfBook book(AppPrinter().pageLayout());
    PrintBatchBook(book, record, contents, failures);
    return book.Finish();
}

std::optional<QString> OutputNameFault(const QCommandLineParser& parser,
                                       const QCommandLineOption& option) {
    if (!parser.isSet(option))
        return std::nullopt;
    const QString name = QStringLiteral("--") + option.names().constFirst();
    const QStringList values = parser.values(option);
    if (values.size() > 1)
        return QStringLiteral("%1 se indica una sola vez.").arg(name);
    if (values.constFirst().isEmpty())
        return QStringLiteral("Falta el nombre del archivo de %1.").arg(name);
    return std::nullopt;
}

} // namespace

void PrintBatchBook(PrintDevice& device, const W10Record& record, const BatchBook& book,
                    QStringList& failures) {
    const auto print = [&](PrintDevice& target, QStringList& chartFailures) {
        target.SetLabels(book.labels);
        MovingRanges ranges;
        TControlLimits limits;
        target.SetLandscape(false);
        Uprint1::PrintGeneralInfo(target, record);
        CalcMovingRanges(record, ranges);
        target.SetLandscape(false);
        Uprint1::PrintMovingRangeValues(target, record, ranges);
        CalcRecordLimits(record, limits, ranges);
        target.SetLandscape(false);
        Uprint1::PrintControlLimits(target, record, limits);

        const MethodCaptions captions = CaptionsOf(record.Method());
        const MethodExtras extras = DecodeExtras(record.Method().tail);
        const auto chart = [&](ChartParameters parameters, const ChartCaptions& chartCaptions,
                               auto load) {
            TPlotter plotter(std::move(parameters));
            plotter.SetCaptions(chartCaptions);
            load(plotter, record, limits, ranges);
            if (!book.marks.empty())
                plotter.MarkRules = book.marks;
            if (ShowSpecSetting() && HasSpecification(extras.spec))
                plotter.SpecLines = extras.spec;
            const int page = target.PagesBefore() + 1;
            const QString failure = PrintChart(target, plotter, record);
            if (!failure.isEmpty())
                chartFailures.append(QStringLiteral("Página %1: %2").arg(page).arg(failure));
        };
        chart(ChartParameters::ControlChart(), captions[0], LoadControlChart);
        chart(ChartParameters::MovingRangeChart(), captions[1], LoadMovingRangeChart);
        AddCapabilityPage(target, record, extras, chartFailures);
    };
    // The pages are counted first, so that each page can say "página k de N" over the document.
    PageCounter counter(device.PageWidth(), device.PageHeight(), device.BottomMargin());
    QStringList ignored;
    print(counter, ignored);
    device.SetDocumentPages(counter.Pages());
    print(device, failures);
}

JobLabels BatchLabels(const QString& path, const W10Record& record, bool trace) {
    const UserAccount account = CurrentUserAccount();
    JobLabels labels{record.methodName(),
                     account.fullName.isEmpty() ? account.login : account.fullName, QString()};
    if (trace) {
        const QByteArray saved =
            EncodeW10(record.Method()) + EncodeExtras(DecodeExtras(record.Method().tail));
        labels.trace = TraceText({TraceFileName(path, false), saved, QDateTime::currentDateTime(),
                                  account.login, ProgramVersion()});
    }
    return labels;
}

int RunVerify(const QString& method, QTextStream& out, QTextStream& errors) {
    QByteArray bytes;
    try {
        bytes = ReadFileBytes(method);
    } catch (const std::exception& error) {
        errors << ErrorReportText(FileFailure(FileRole::Method, method, error)) << Qt::endl;
        return 1;
    }
    const qsizetype end = bytes.indexOf('\x1A');
    const MethodExtras extras = DecodeExtras(end < 0 ? QByteArray() : bytes.mid(end));
    for (const QString& entry : HistoryLines(extras.history))
        out << entry << Qt::endl;
    const HistoryVerdict verdict = VerifyHistory(bytes);
    out << verdict.text << Qt::endl;
    return verdict.intact ? 0 : 1;
}

bool NeedsNoWindow(const QStringList& arguments) {
    CommandLine line;
    if (!line.parser.parse(WithoutWindowSystemOptions(arguments)))
        return true;
    for (const QCommandLineOption* option :
         {&line.help, &line.helpAll, &line.version, &line.pdf, &line.csv, &line.verify}) {
        if (line.parser.isSet(*option))
            return true;
    }
    return false;
}

std::optional<int> RunCommandLine(const QStringList& arguments, QStringList& files,
                                  QTextStream& out, QTextStream& errors) {
    CommandLine line;
    QCommandLineParser& parser = line.parser;
    if (!parser.parse(arguments)) {
        errors << parser.errorText() << Qt::endl
               << QStringLiteral("Las opciones se ven con «evalhist --help».") << Qt::endl;
        return 2;
    }
    if (parser.isSet(line.help) || parser.isSet(line.helpAll)) {
        out << parser.helpText() << Qt::flush;
        return 0;
    }
    if (parser.isSet(line.version)) {
        out << QCoreApplication::applicationName() << ' ' << QCoreApplication::applicationVersion()
            << Qt::endl;
        return 0;
    }
    files = parser.positionalArguments();
    if (parser.isSet(line.verify)) {
        if (parser.isSet(line.pdf) || parser.isSet(line.csv)) {
            errors << QStringLiteral("--verify no se combina con --pdf ni con --csv.") << Qt::endl;
            return 2;
        }
        if (files.size() != 1) {
            errors << (files.isEmpty() ? QStringLiteral("Falta el archivo del método.")
                                       : QStringLiteral("Sólo se verifica un método a la vez."))
                   << Qt::endl;
            return 2;
        }
        return RunVerify(files.first(), out, errors);
    }
    if (!parser.isSet(line.pdf) && !parser.isSet(line.csv))
        return std::nullopt;
    for (const QCommandLineOption* option : {&line.pdf, &line.csv}) {
        if (const std::optional<QString> fault = OutputNameFault(parser, *option)) {
            errors << *fault << Qt::endl;
            return 2;
        }
    }
    if (files.size() != 1) {
        errors << (files.isEmpty() ? QStringLiteral("Falta el archivo del método.")
                                   : QStringLiteral("Sólo se procesa un método a la vez."))
               << Qt::endl;
        return 2;
    }
    if (!ParseRuleList(parser.value(line.rules))) {
        errors << QStringLiteral("Reglas no válidas en --senales: «%1» (por ejemplo \"1-4\", "
                                 "\"1,5,7\" o \"no\").")
                      .arg(parser.value(line.rules))
               << Qt::endl;
        return 2;
    }
    return RunBatch({files.first(), parser.value(line.pdf), parser.value(line.csv),
                     parser.value(line.rules), !parser.isSet(line.noTrace)},
                    errors);
}

int RunBatch(const BatchRequest& request, QTextStream& errors) {
    const std::optional<std::vector<SignalRule>> marks = ParseRuleList(request.rules);
    if (!marks) {
        errors << QStringLiteral("Reglas no válidas en --senales: «%1».").arg(request.rules)
               << Qt::endl;
        return 2;
    }
    std::vector<OutputFile> outputs;
    if (!request.pdf.isEmpty())
        outputs.push_back({FileRole::PdfOutput, request.pdf, {}});
    if (!request.csv.isEmpty())
        outputs.push_back({FileRole::CsvOutput, request.csv, {}});
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        const OutputFile& output = outputs[i];
        std::optional<QString> refusal;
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
            bytes = ReadFileBytes(request.method);
        } catch (const std::exception& error) {
            throw EvalError(FileFailure(FileRole::Method, request.method, error));
        }
        const W10Record record(DecodeW10(bytes));
        if (const std::optional<CaptureFault> fault = CheckCapture(record))
            throw EvalError(fault->message);
        for (OutputFile& output : outputs) {
            output.bytes =
                output.role == FileRole::PdfOutput
                    ? ReportPdf(record,
                                {*marks, BatchLabels(request.method, record, request.trace)},
                                chartFailures)
                    : EncodeCsv(record, {TraceFileName(request.method, false), bytes});
        }
        // A reader that goes away is a failure to report, not a signal that ends the run.
        std::signal(SIGPIPE, SIG_IGN);
        WriteOutputs(outputs);
    } catch (const std::exception& error) {
        errors << ErrorReportText(MessageOf(error)) << Qt::endl;
        return 1;
    }
    for (const QString& failure : chartFailures)
        errors << ErrorReportText(failure) << Qt::endl;
    return chartFailures.isEmpty() ? 0 : 1;
}
