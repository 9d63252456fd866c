/*
 * Turns the program's arguments into one CommandLineRequest; when the line is wrong, the request
 * carries the message of the first fault met. ParseCommandLine builds an Options, lets its parser
 * split the line and then goes through the orders in turn: help and version, the keys and
 * signatures, the summary, the history's check, the batch and, failing all of these, the window.
 * Each branch relies on the earlier ones having returned, so their order is part of the logic. The
 * work asked for is not done here, but the trace setting is read, because a locked one overrides
 * the line. NeedsNoWindow runs the same parse on arguments stripped of Qt's own options and looks
 * only at the resulting action.
 */
#include "CommandLine.h"

#include "document/Signing.h"
#include "platform/Language.h"
#include "platform/Settings.h"
#include "stats/RuleList.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <iterator>

namespace {

// Options that Qt takes from the command line for the window system before the program sees
// them, with a value and without.
const char* const kWindowSystemOptionsWithValue[] = {
    "platform",    "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "style",  "stylesheet",
    "display",     "geometry",           "title",         "name",   "visual",
    "ncols"};
// An option must stand in the table that fits it: a flag listed among those with a value would
// swallow the argument after it, and an option with a value listed here would leave that value
// behind to be taken for a method file.
const char* const kWindowSystemFlags[] = {"reverse", "widgetcount", "nograb",        "dograb",
                                          "sync",    "cmap",        "qmljsdebugger", "testability"};

// The comparison is exact and case-sensitive, with the dashes already taken off the name. The list
// comes by reference to the array, so std::end knows its length and the tables need no terminator.
bool Listed(const QString& name, const auto& list) {
    return std::any_of(std::begin(list), std::end(list),
                       [&name](const char* option) { return name == QLatin1String(option); });
}

// The parser together with the options it knows, so that the code asks by member and not by a
// repeated name. The texts are translated while the members are initialised, so a translation
// installed after an Options is built does not reach it.
struct Options {
    QCommandLineParser parser;
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QCoreApplication::translate("CommandLine", "Muestra esta ayuda.")};
    // A separate option and not a third name of help, so that it can be hidden from the usage
    // while ParseCommandLine answers it in the same way.
    QCommandLineOption helpAll{QStringLiteral("help-all"),
                               QCoreApplication::translate("CommandLine", "Muestra esta ayuda.")};
    QCommandLineOption version{
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("CommandLine", "Muestra la versión del programa.")};
    QCommandLineOption pdf{
        QStringLiteral("pdf"),
        QCoreApplication::translate(
            "CommandLine",
            "Escribe en <pdf> el informe y las dos gráficas del método, sin ventanas "
            "(\"-\": la salida estándar)."),
        QStringLiteral("pdf")};
    QCommandLineOption csv{QStringLiteral("csv"),
                           QCoreApplication::translate(
                               "CommandLine",
                               "Escribe en <csv> los datos y resultados del método, sin ventanas "
                               "(\"-\": la salida estándar)."),
                           QStringLiteral("csv")};
    // The default value "no" is what parser.value gives when the option is absent, while isSet
    // still says false. The batch relies on the value; the summary, whose default is another, has
    // to ask isSet first.
    QCommandLineOption rules{
        QStringLiteral("senales"),
        QCoreApplication::translate(
            "CommandLine", "Con --pdf, marca en las cartas las señales de estas reglas: \"1-4\", "
                           "\"1-8\", \"1,5,7\" o \"no\" (sin marcas, por omisión). Con --resumen, "
                           "las reglas cuyas señales se cuentan (por omisión \"1-4\")."),
        QCoreApplication::translate("CommandLine", "reglas"), QStringLiteral("no")};
    QCommandLineOption summary{
        QStringLiteral("resumen"),
        QCoreApplication::translate(
            "CommandLine",
            "Escribe con --csv y/o --pdf el resumen de todos los métodos (*.w10) de "
            "<carpeta> y de sus subcarpetas, sin ventanas: una fila por método con sus "
            "límites, señales, capacidad e historial."),
        QCoreApplication::translate("CommandLine", "carpeta")};
    QCommandLineOption spec{
        QStringLiteral("especificacion"),
        QCoreApplication::translate(
            "CommandLine", "Con --pdf, dibuja en la carta de control los límites de especificación "
                           "del método (LIE y LSE), si los tiene.")};
    QCommandLineOption verify{
        QStringLiteral("verify"),
        QCoreApplication::translate(
            "CommandLine",
            "Muestra el historial del método y si coincide con sus datos, sin ventanas "
            "(estado 0: íntegro; 1: no).")};
    QCommandLineOption fingerprint{
        QStringLiteral("huella"),
        QCoreApplication::translate(
            "CommandLine", "Con --verify, dice de qué versión del historial es una página impresa "
                           "con esta huella (el SHA-256 de su línea de trazabilidad)."),
        QStringLiteral("sha256")};
    QCommandLineOption newKey{
        QStringLiteral("nueva-clave"),
        QCoreApplication::translate(
            "CommandLine",
            "Crea la firma de la cuenta con el nombre que se imprime, protegida por una "
            "frase de paso que se pide dos veces, y escribe dónde quedó su clave "
            "pública."),
        QCoreApplication::translate("CommandLine", "nombre")};
    QCommandLineOption sign{
        QStringLiteral("firmar"),
        QCoreApplication::translate(
            "CommandLine", "Firma el método con la firma de la cuenta: \"Realizó\", \"Revisó\" o "
                           "\"Aprobó\"; pide la frase de paso."),
        QCoreApplication::translate("CommandLine", "significado")};
    QCommandLineOption replace{
        QStringLiteral("reemplazar"),
        QCoreApplication::translate(
            "CommandLine",
            "Con --nueva-clave, crea una clave nueva para una cuenta que perdió la suya "
            "(la anterior queda apartada; el responsable del registro retira su "
            "entrada).")};
    QCommandLineOption newPassphrase{
        QStringLiteral("cambiar-frase"),
        QCoreApplication::translate(
            "CommandLine", "Cambia la frase de paso de la firma de la cuenta: pide la actual y la "
                           "nueva dos veces.")};
    QCommandLineOption signers{
        QStringLiteral("registro"),
        QCoreApplication::translate(
            "CommandLine", "Muestra el registro de firmantes del laboratorio tal como lo lee el "
                           "programa (estado 0: sin problemas; 1: con alguno).")};
    QCommandLineOption passphraseInput{
        QStringLiteral("clave-stdin"),
        QCoreApplication::translate(
            "CommandLine",
            "Con --nueva-clave, --cambiar-frase o --firmar, lee cada frase de paso de "
            "una línea de la entrada estándar.")};
    QCommandLineOption language{
        QStringLiteral("idioma"),
        QCoreApplication::translate(
            "CommandLine",
            "El idioma de los textos: \"es\" (español) o \"en\" (inglés); por omisión el "
            "elegido en Opciones, si no el de la sesión. Los números y las fechas siguen "
            "la configuración regional de la sesión."),
        QCoreApplication::translate("CommandLine", "idioma")};
    QCommandLineOption noTrace{
        QStringLiteral("sin-traza"),
        QCoreApplication::translate(
            "CommandLine", "Con --pdf, sin la línea de trazabilidad al pie de cada página.")};

    // An option declared above but not added here would be refused by the parser as unknown. The
    // order of the list is the order in which the usage shows the options.
    Options() {
        // With this mode "-pdf" means the same as "--pdf"; by default Qt would read it as the
        // three short options p, d and f.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.setApplicationDescription(QCoreApplication::translate(
            "CommandLine", "Evaluación histórica de métodos analíticos por cartas de control.\n"
                           "Sin opciones abre la ventana del programa con el método indicado."));
        helpAll.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOptions({help, helpAll, version, pdf, csv, rules, spec, noTrace, verify,
                           fingerprint, newKey, replace, newPassphrase, sign, passphraseInput,
                           signers, summary, language});
        // This only describes the files in the usage. The parser does not check how many there
        // are, so each branch of ParseCommandLine counts them itself.
        parser.addPositionalArgument(
            QCoreApplication::translate("CommandLine", "archivo.w10"),
            QCoreApplication::translate("CommandLine", "El método; con --pdf o --csv, uno solo."),
            QCoreApplication::translate("CommandLine", "[archivo.w10...]"));
    }
};

// The trace a batch prints: the line's choice, unless the laboratory fixes it.
bool TraceInForce(bool asked) {
    // For example, a trace locked off gives false even when the line lacks --sin-traza. The
    // opposite clash, locked on with --sin-traza, never arrives here: ParseCommandLine refuses it
    // before either caller runs.
    return SettingLocked(Setting::Trace) ? ReadSetting(Setting::Trace).toBool() : asked;
}

// Starts from a fresh request, so whatever was read from the line before the fault is not passed
// on.
CommandLineRequest Usage(const QString& text) {
    CommandLineRequest request;
    request.action = CommandLineRequest::Action::Usage;
    request.text = text;
    return request;
}

// Gives the message when the name of a PDF or CSV output cannot be used, and nothing when it is
// good or the option is absent, so that callers can test both outputs in one loop.
std::optional<QString> OutputNameFault(const QCommandLineParser& parser,
                                       const QCommandLineOption& option) {
    if (!parser.isSet(option))
        return std::nullopt;
    const QString name = QStringLiteral("--") + option.names().constFirst();
    const QStringList values = parser.values(option);
    // parser.value returns the last of several values, so without this test "--pdf a.pdf --pdf
    // b.pdf" would drop a.pdf without a word.
    if (values.size() > 1)
        return QCoreApplication::translate("CommandLine", "%1 se indica una sola vez.").arg(name);
    // "--pdf=" is accepted by the parser with an empty value. An empty name in the request means
    // that no such output is wanted, so it has to be refused here or the file would silently be
    // missing. The list has at least one entry, because parsing fails when a value is missing.
    if (values.constFirst().isEmpty())
        return QCoreApplication::translate("CommandLine", "Falta el nombre del archivo de %1.")
            .arg(name);
    return std::nullopt;
}

CommandLineRequest BadRules(const QString& text) {
    return Usage(QCoreApplication::translate(
                     "CommandLine", "Reglas no válidas en --senales: «%1» (por ejemplo \"1-4\", "
                                    "\"1,5,7\" o \"no\"; las reglas van de 1 a %2).")
                     .arg(text)
                     .arg(kSignalRuleCount));
}

// Reads the rest of a line that has --resumen. ParseCommandLine calls it after the key orders and
// a forbidden --sin-traza have been dealt with, so neither is tested again. It takes the
// positional files only to refuse them.
CommandLineRequest SummaryLine(const Options& line, const QStringList& files) {
    const QCommandLineParser& parser = line.parser;
    if (parser.isSet(line.verify))
        return Usage(
            QCoreApplication::translate("CommandLine", "--resumen no se combina con --verify."));
    if (parser.isSet(line.spec))
        return Usage(
            QCoreApplication::translate("CommandLine", "--especificacion no vale con --resumen."));
    if (!files.isEmpty())
        return Usage(QCoreApplication::translate(
            "CommandLine", "Con --resumen no se indica ningún método: se resumen todos "
                           "los de la carpeta."));
    if (parser.values(line.summary).size() > 1)
        return Usage(
            QCoreApplication::translate("CommandLine", "--resumen se indica una sola vez."));
    if (parser.value(line.summary).isEmpty())
        return Usage(QCoreApplication::translate("CommandLine", "Falta la carpeta de --resumen."));
    // At least one output must be given, since the request has no other place for the result; the
    // loop below then judges the names of those that are set.
    if (!parser.isSet(line.pdf) && !parser.isSet(line.csv))
        return Usage(QCoreApplication::translate(
            "CommandLine", "Falta la salida del resumen: --csv, --pdf o las dos."));
    for (const QCommandLineOption* option : {&line.pdf, &line.csv}) {
        if (const std::optional<QString> fault = OutputNameFault(parser, *option))
            return Usage(*fault);
    }
    // The classic rules stand when --senales is absent. Parsing the option's value regardless
    // would pick up its default "no", which is meant for the marks of the batch charts.
    std::optional<std::vector<SignalRule>> rules = ClassicSignalRules();
    if (parser.isSet(line.rules)) {
        rules = ParseRuleList(parser.value(line.rules));
        if (!rules)
            return BadRules(parser.value(line.rules));
    }
    CommandLineRequest request;
    request.action = CommandLineRequest::Action::Summary;
    request.summary.folder = parser.value(line.summary);
    // An output that was not asked for has no default value, so it arrives as the empty name that
    // stands for none.
    request.summary.pdf = parser.value(line.pdf);
    request.summary.csv = parser.value(line.csv);
    request.summary.rules = *rules;
    request.summary.trace = TraceInForce(!parser.isSet(line.noTrace));
    return request;
}

} // namespace

// Filters the arguments in one pass, keeping their order. For example, {"evalhist", "-platform",
// "offscreen", "a.w10", "-sync"} becomes {"evalhist", "a.w10"}.
QStringList WithoutWindowSystemOptions(const QStringList& arguments) {
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // The first argument is the program's name and is kept whatever it looks like. The bare
        // "--" is kept too, because the parser needs it to know where the options end.
        if (i > 0 && argument.startsWith(QLatin1Char('-')) && argument != QLatin1String("--")) {
            // One dash or two are taken alike, as in "-style" and "--style". A lone "-", the name
            // for standard output, leaves an empty name that matches no table and so is kept.
            QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
            // This has to be noted before the next step cuts the name at the equals sign, or
            // "-style=fusion" would look like "-style" and the argument after it would be lost.
            const bool joined = name.contains(QLatin1Char('='));
            name = name.section(QLatin1Char('='), 0, 0);
            if (Listed(name, kWindowSystemOptionsWithValue)) {
                // The value is the next argument, so it is skipped as well. When the option is the
                // last argument the index merely passes the end and the loop stops without reading
                // there.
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

// Returns at the first order or fault that applies. A line that reaches the end of the checks
// without an output keeps the default action, Window.
CommandLineRequest ParseCommandLine(const QStringList& arguments) {
    using Action = CommandLineRequest::Action;
    Options line;
    QCommandLineParser& parser = line.parser;
    // parse only reports failure, whereas the parser's process would show the message and end the
    // program. The fault has to come back as a request, also because NeedsNoWindow calls this
    // merely to ask.
    if (!parser.parse(arguments))
        return Usage(parser.errorText() + QLatin1Char('\n') +
                     QCoreApplication::translate("CommandLine",
                                                 "Las opciones se ven con «evalhist --help»."));
    CommandLineRequest request;
    // Help, and after it the version, come before the checks on combinations, so "--help --pdf
    // a.pdf" shows the usage although no method is given.
    if (parser.isSet(line.help) || parser.isSet(line.helpAll)) {
        request.action = Action::Help;
        request.text = parser.helpText();
        return request;
    }
    if (parser.isSet(line.version)) {
        request.action = Action::Version;
        request.text = QCoreApplication::applicationName() + QLatin1Char(' ') +
                       QCoreApplication::applicationVersion();
        return request;
    }
    // The language itself was chosen before the parser ran, so that the parser's texts speak it.
    if (parser.isSet(line.language) && !LanguageOfCode(parser.value(line.language)))
        return Usage(
            QCoreApplication::translate("CommandLine", "--idioma espera \"es\" o \"en\", no «%1».")
                .arg(parser.value(line.language)));
    // Taken before the branches, since most of them judge the number of files; the window accepts
    // any number, none included.
    request.files = parser.positionalArguments();
    const bool outputs = parser.isSet(line.pdf) || parser.isSet(line.csv);
    const bool keys = parser.isSet(line.newKey) || parser.isSet(line.sign) ||
                      parser.isSet(line.newPassphrase) || parser.isSet(line.signers);
    // --reemplazar does not count as a key order, so it is tested before that branch; alone on the
    // line it would otherwise just open the window. From here on it implies --nueva-clave.
    if (parser.isSet(line.replace) && !parser.isSet(line.newKey))
        return Usage(QCoreApplication::translate("CommandLine",
                                                 "--reemplazar sólo vale con --nueva-clave."));
    if (keys) {
        if (outputs || parser.isSet(line.verify) || parser.isSet(line.fingerprint) ||
            parser.isSet(line.summary))
            return Usage(QCoreApplication::translate(
                "CommandLine", "--nueva-clave, --cambiar-frase, --firmar y --registro no "
                               "se combinan con otras órdenes."));
        // Each order present adds one, so "--firmar Aprobó --registro" gives 2 and is refused.
        // After this test exactly one of the four is set, and the steps below find out which by
        // elimination.
        const int orders = int(parser.isSet(line.newKey)) + int(parser.isSet(line.sign)) +
                           int(parser.isSet(line.newPassphrase)) + int(parser.isSet(line.signers));
        if (orders > 1)
            return Usage(QCoreApplication::translate(
                "CommandLine", "--nueva-clave, --cambiar-frase, --firmar y --registro van "
                               "en órdenes separadas."));
        request.passphraseFromInput = parser.isSet(line.passphraseInput);
        if (parser.isSet(line.signers) || parser.isSet(line.newPassphrase)) {
            if (!request.files.isEmpty())
                return Usage(QCoreApplication::translate("CommandLine", "--%1 no lleva archivos.")
                                 .arg(parser.isSet(line.signers)
                                          ? QStringLiteral("registro")
                                          : QStringLiteral("cambiar-frase")));
            // The register is only shown and asks for no passphrase, so there would be nothing to
            // read from the standard input.
            if (parser.isSet(line.signers) && request.passphraseFromInput)
                return Usage(QCoreApplication::translate("CommandLine",
                                                         "--clave-stdin no vale con --registro."));
            request.action = parser.isSet(line.signers) ? Action::Register : Action::NewPassphrase;
            return request;
        }
        request.replace = parser.isSet(line.replace);
        if (parser.isSet(line.newKey)) {
            if (!request.files.isEmpty())
                return Usage(
                    QCoreApplication::translate("CommandLine", "--nueva-clave no lleva archivos."));
            request.action = Action::NewKey;
            // Trimmed before the test, so that a name made only of spaces counts as missing.
            request.text = parser.value(line.newKey).trimmed();
            if (request.text.isEmpty())
                return Usage(QCoreApplication::translate(
                    "CommandLine", "Falta el nombre del firmante en --nueva-clave."));
            return request;
        }
        // Only --firmar is left at this point, and it needs exactly one method; the message
        // depends on whether there are none or several.
        if (request.files.size() != 1)
            return Usage(
                request.files.isEmpty()
                    ? QCoreApplication::translate("CommandLine", "Falta el archivo del método.")
                    : QCoreApplication::translate("CommandLine",
                                                  "Sólo se firma un método a la vez."));
        const std::optional<QString> meaning = SignatureMeaning(parser.value(line.sign));
        if (!meaning)
            return Usage(QCoreApplication::translate(
                "CommandLine", "--firmar espera el significado de la firma: \"Realizó\", "
                               "\"Revisó\" o \"Aprobó\"."));
        request.action = Action::Sign;
        // The request carries the meaning that SignatureMeaning returned, not the text typed on
        // the line.
        request.text = *meaning;
        return request;
    }
    // The key orders have all returned, so nothing that is left would read a passphrase.
    if (parser.isSet(line.passphraseInput))
        return Usage(QCoreApplication::translate(
            "CommandLine", "--clave-stdin sólo vale con --nueva-clave, --cambiar-frase o "
                           "--firmar."));
    // Refused with a reason, where TraceInForce alone would quietly print the trace against the
    // user's request. With the trace locked off, --sin-traza agrees with the setting and passes.
    // The test stands before the summary and the batch so that it covers both.
    if (parser.isSet(line.noTrace) && SettingLocked(Setting::Trace) &&
        ReadSetting(Setting::Trace).toBool())
        return Usage(QCoreApplication::translate(
                         "CommandLine",
                         "--sin-traza no vale: el laboratorio fija la trazabilidad en "
                         "las impresiones en «%1» ([bloqueo]).")
                         .arg(LaboratorySettingsFile()));
    if (parser.isSet(line.summary))
        return SummaryLine(line, request.files);
    if (parser.isSet(line.verify)) {
        if (outputs)
            return Usage(QCoreApplication::translate(
                "CommandLine", "--verify no se combina con --pdf ni con --csv."));
        if (request.files.size() != 1)
            return Usage(
                request.files.isEmpty()
                    ? QCoreApplication::translate("CommandLine", "Falta el archivo del método.")
                    : QCoreApplication::translate("CommandLine",
                                                  "Sólo se verifica un método a la vez."));
        if (parser.isSet(line.fingerprint)) {
            // Without --huella the text stays empty and only the history is checked.
            request.text = parser.value(line.fingerprint);
            // Exactly 64 digits in either letter case: a fingerprint copied with one digit short
            // gets a message here instead of being looked up. The expression is static, so it is
            // built once.
            static const QRegularExpression kSha256(QStringLiteral("^[0-9A-Fa-f]{64}$"));
            if (!kSha256.match(request.text).hasMatch())
                return Usage(QCoreApplication::translate(
                    "CommandLine", "--huella espera los 64 dígitos hexadecimales de un "
                                   "SHA-256."));
        }
        // The method is already in request.files, which holds exactly one name here.
        request.action = Action::Verify;
        return request;
    }
    if (parser.isSet(line.fingerprint))
        return Usage(
            QCoreApplication::translate("CommandLine", "--huella sólo vale con --verify."));
    // The options of a batch run mean nothing to the window: a line that gives them without an
    // output is a mistake, not a request to open the method.
    for (const QCommandLineOption* option : {&line.rules, &line.spec, &line.noTrace}) {
        // The test is for --pdf and not for any output, because these options change only printed
        // pages: "--csv d.csv --especificacion" is refused as well.
        if (!parser.isSet(*option) || parser.isSet(line.pdf))
            continue;
        return Usage(QCoreApplication::translate("CommandLine", "--%1 sólo vale con --pdf.")
                         .arg(option->names().constFirst()));
    }
    // What is left is a line with files or nothing, and perhaps a language: the action is still
    // Window and the files are those to open.
    if (!outputs)
        return request;
    for (const QCommandLineOption* option : {&line.pdf, &line.csv}) {
        if (const std::optional<QString> fault = OutputNameFault(parser, *option))
            return Usage(*fault);
    }
    if (request.files.size() != 1)
        return Usage(
            request.files.isEmpty()
                ? QCoreApplication::translate("CommandLine", "Falta el archivo del método.")
                : QCoreApplication::translate("CommandLine",
                                              "Sólo se procesa un método a la vez."));
    // Without --senales the value is the default "no", so this also runs for a line that never
    // mentions the rules.
    const std::optional<std::vector<SignalRule>> marks = ParseRuleList(parser.value(line.rules));
    if (!marks)
        return BadRules(parser.value(line.rules));
    request.action = Action::Batch;
    request.batch.method = request.files.constFirst();
    request.batch.pdf = parser.value(line.pdf);
    request.batch.csv = parser.value(line.csv);
    // An empty list leaves the marks unset, as BatchRequest starts them, so that asking for none
    // and not asking give the same request.
    if (!marks->empty())
        request.batch.options.charts.marks = *marks;
    request.batch.options.charts.specLines = parser.isSet(line.spec);
    // The option is a negative, so its absence asks for the trace; a locked setting then has the
    // last word.
    request.batch.options.trace = TraceInForce(!parser.isSet(line.noTrace));
    return request;
}

// The window system's options are removed first, because the parser does not know them: "evalhist
// -platform xcb a.w10" would otherwise be an option error and wrongly count as needing no window.
// Only the action is used; the request's texts are dropped, and the line has to be parsed again to
// be carried out.
bool NeedsNoWindow(const QStringList& arguments) {
    const CommandLineRequest request = ParseCommandLine(WithoutWindowSystemOptions(arguments));
    return request.action != CommandLineRequest::Action::Window;
}
