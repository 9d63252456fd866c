#include "Program.h"

#include "Batch.h"
#include "HelpKeys.h"
#include "HelpWindow.h"
#include "Main.h"
#include "ProgramPicture.h"
#include "Startup.h"
#include "Ufshow.h"
#include "document/Autosave.h"
#include "platform/CommandGuard.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Language.h"
#include "platform/Native.h"
#include "platform/ProgramVersion.h"
#include "platform/QtDialogs.h"
#include "platform/RegionalSettings.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTextStream>
#include <QTimer>

#include <cstdio>

#include <exception>
#include <memory>
#include <vector>

namespace {

// Every command runs inside its own guard; this only catches what a handler outside the commands
// might let escape, so that nothing crosses the event loop.
class EvalhistApplication final : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& error) {
            AppDialogs().ErrorReport(ErrorReportText(MessageOf(error)));
        }
        return false;
    }
};

} // namespace

int RunProgram(int argc, char* argv[], const std::function<void()>& whenShown) {
    native::PrepareStandardStreams();
    // A batch report, the usage and an option error need no display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    // Whatever the environment or the line asks of the window system: a run without a window
    // never needs a display, so the window system's own options are left out too.
    std::vector<QByteArray> kept;
    std::vector<char*> noWindowArgv;
    int noWindowArgc = argc;
    char** appArgv = argv;
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Without a display Qt would abort with its own English words: say it, and what runs without.
    if (!NeedsNoWindow(arguments) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        // A core application is enough to say it in the chosen language.
        const QCoreApplication core(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("evalhist"));
        InstallLanguage(ChosenLanguage(arguments, QLocale::system().uiLanguages().value(0)),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        QTextStream(stderr)
            << QCoreApplication::translate(
                   "Program", "evalhist: la ventana del programa necesita una pantalla (no hay "
                              "DISPLAY ni WAYLAND_DISPLAY). Sin pantalla funcionan --pdf, --csv, "
                              "--resumen, --verify, --registro y --firmar; «evalhist --help» las "
                              "explica.")
            << Qt::endl;
        return 2;
    }
#endif
    if (NeedsNoWindow(arguments)) {
        for (const QString& argument : WithoutWindowSystemOptions(arguments))
            kept.push_back(argument.toLocal8Bit());
            // The line's own choice wins over the environment's, whatever it names. On Windows the
            // system's own platform, which shows no window unless asked: its offscreen and minimal
            // ones find no fonts there, and their pages would show boxes.
#ifdef Q_OS_WIN
        const QByteArray platform("windows");
#else
        const QByteArray platform("offscreen");
#endif
        kept.insert(kept.begin() + 1, {QByteArray("-platform"), platform});
        for (QByteArray& argument : kept)
            noWindowArgv.push_back(argument.data());
        noWindowArgv.push_back(nullptr);
        noWindowArgc = static_cast<int>(kept.size());
        appArgv = noWindowArgv.data();
    }
    EvalhistApplication app(noWindowArgc, appArgv);
    QApplication::setApplicationName(QStringLiteral("evalhist"));
    QApplication::setApplicationVersion(ProgramVersion());
    LoadRegionalSettings();
    InstallLanguage(
        ChosenLanguage(QApplication::arguments(), QLocale::system().uiLanguages().value(0)),
        QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    QStringList files;
    {
        QTextStream out(stdout);
        QTextStream errors(stderr);
        if (const std::optional<int> status =
                RunCommandLine(QApplication::arguments(), files, out, errors))
            return *status;
    }
    QApplication::setWindowIcon(QIcon(ProgramPicture(64, 64)));
    QtDialogs dialogs;
    InstallDialogs(&dialogs);
    QtHelpEngine help(HelpCollectionFile());
    InstallHelp(&help);
    HelpKeyRouter helpKeys;
    app.installEventFilter(&helpKeys);

    CreateForms();
    const std::unique_ptr<TMainForm> mainForm(MainForm);
    QObject::connect(MainForm, &TMainForm::FormClosed, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    MainForm->showMaximized();
    MainForm->activateWindow();
    // Files given by the desktop (a double click on a method file) or on the command line, once
    // the main window is on the screen. They go straight to their window: the splash, which stays
    // on top, would hide a message about them and, waiting for the main window to be activated,
    // would stay there until the hidden message is answered.
    if (!files.isEmpty()) {
        QTimer::singleShot(0, MainForm, [files] {
            Fshow->close();
            MainForm->OpenFiles(files);
        });
    } else {
        // What a crash left unsaved, offered before anything else is typed.
        QTimer::singleShot(0, MainForm, [] {
            if (!LeftAutosaves().empty()) {
                Fshow->close();
                RunGuarded([] { MainForm->OfferRecovery(); });
            }
        });
    }
    if (whenShown)
        QTimer::singleShot(0, &app, whenShown);
    const int result = QApplication::exec();
    ShutDown();
    InstallHelp(nullptr);
    InstallDialogs(nullptr);
    return result;
}
