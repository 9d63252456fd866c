/*
 * Drives the running program through Qt Test to check its help: which request an F1 press makes,
 * how the help window behaves beside minimised, modal and topmost windows, which collection file
 * is chosen, and whether the collection covers the topics. A test starts with a recorder installed
 * as the help and a key filter on the application, so a simulated key press ends as a string in a
 * list to compare. Tests of the real viewer build a local engine over the built collection, and
 * those that need F1 to reach it install it in place of the recorder, which they put back at their
 * end. Functions ending in _data supply the rows for the test of the same name. The splash screen,
 * the about boxes and the modality of dialogs are checked here too.
 */
#include "app/Forms.h"
#include "app/HelpKeys.h"
#include "app/HelpWindow.h"
#include "app/Main.h"
#include "app/ProgramOptions.h"
#include "app/Startup.h"
#include "app/Ufacerca.h"
#include "app/Ufshow.h"
#include "capture/Fdatos.h"
#include "capture/ImportChooser.h"
#include "plot/ControlChartOptions.h"
#include "plot/FrmPlot.h"
#include "plot/PlotForm.h"
#include "plot/RangeChartOptions.h"
#include "print/PrinterOptionsDialog.h"
#include "stats/SignalRulesDialog.h"
#include "support/ScriptedDialogs.h"
#include "support/WindowTesting.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHelpEngineCore>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace {

// Records the requests made of the help.
class RecordingHelp final : public HelpEngine {
public:
    // Requests are kept as plain strings in order of arrival, so one comparison covers kind,
    // argument and sequence: Context(5) becomes "context:5", and a search with no text becomes
    // "search:".
    void Contents() override { requests.append(QStringLiteral("contents")); }
    void Search(const QString& start) override { requests.append("search:" + start); }
    void Context(int number) override { requests.append(QStringLiteral("context:%1").arg(number)); }
    void Quit() override { requests.append(QStringLiteral("quit")); }
    QStringList requests;
};

} // namespace

class TestHelp : public QObject, private WindowTesting::ProgramFixture {
    Q_OBJECT

    RecordingHelp help_;
    // Installed on the application object, the filter sees a key press before the widget it is
    // meant for, whichever window or menu has the focus.
    HelpKeyRouter router_;

    // Both lookups go by object name through the whole tree below the main window and give null
    // when nothing of that type has the name.
    QMenu* Menu(const char* name) const { return main_->findChild<QMenu*>(QLatin1String(name)); }
    QAction* Action(const char* name) const {
        return main_->findChild<QAction*>(QLatin1String(name));
    }

private slots:
    // Qt Test runs this before each test and each data row. The recorder outlives them, so its
    // list is emptied first; the recorder and the filter are in place before the program starts.
    void init() {
        help_.requests.clear();
        InstallHelp(&help_);
        qApp->installEventFilter(&router_);
        Start();
    }
    // Runs after a failed test as well. The recorder stays installed until the program has
    // stopped, so a request made while closing still has a receiver.
    void cleanup() {
        qApp->removeEventFilter(&router_);
        Stop();
        InstallHelp(nullptr);
    }

    // Emits the activation signal by hand instead of moving the focus, so the start of the timer
    // does not depend on the window system.
    void splashTimerRule() {
        QVERIFY(Fshow->isVisible());
        emit main_->FormActivate();
        QVERIFY(Fshow->Timer1()->isActive());
        QCOMPARE(Fshow->Timer1()->interval(), 3000);
        // Setting the interval of a running QTimer restarts it. Stopping it first means that only
        // the next activation can set it going, which is what the test has to show.
        Fshow->Timer1()->stop();
        Fshow->Timer1()->setInterval(10); // the same rule, sooner
        emit main_->FormActivate();
        QTRY_VERIFY(!Fshow->isVisible());
        QVERIFY(!Fshow->Timer1()->isActive());
        // A later return of the focus runs the timer again, with nothing to show.
        emit main_->FormActivate();
        // The timer has to stop by itself here; the macro keeps processing events until the
        // condition holds or its time runs out.
        QTRY_VERIFY(!Fshow->Timer1()->isActive());
        QVERIFY(!Fshow->isVisible());
    }

    // The second trigger can only be reached if the first box did not block its caller, since
    // trigger() runs the handler before returning. Both boxes must then exist side by side, and
    // closing one must leave the other open.
    void twoAboutBoxes() {
        Action("HelpAboutItem")->trigger();
        Action("HelpAboutItem")->trigger();
        const QList<TAboutBox*> boxes = main_->findChildren<TAboutBox*>();
        QCOMPARE(boxes.size(), 2);
        QVERIFY(boxes[0]->isVisible() && boxes[1]->isVisible());
        boxes[0]->OKButtonClick();
        QVERIFY(!boxes[0]->isVisible());
        QVERIFY(boxes[1]->isVisible());
    }

    // With no menu open, plain F1 asks for the contents and Ctrl+F1 for a search. The search
    // starts with no text, hence the bare "search:" in the expected list.
    void f1WithoutMenuShowsTheContents() {
        QTest::keyClick(main_.get(), Qt::Key_F1);
        QTest::keyClick(main_.get(), Qt::Key_F1, Qt::ControlModifier);
        QCOMPARE(help_.requests, (QStringList{"contents", "search:"}));
    }

    // Each row names the menu to pop up, the item to highlight in it and the help number F1 must
    // then ask for. The names are object names, not the captions seen on screen.
    void f1InAnOpenMenu_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("number");
        QTest::newRow("Guardar") << "FileMenu"
                                 << "FileSaveItem" << 5;
        QTest::newRow("Salir") << "FileMenu"
                               << "FileExitItem" << 8;
        // The print item is looked up as a menu of its own and popped up directly, without opening
        // the file menu first.
        QTest::newRow("Lasser, from the menu above") << "FilePrintItem"
                                                     << "PrintLasser" << 7;
        QTest::newRow("Exportar datos (CSV)") << "FileMenu"
                                              << "FileExportCsvItem" << 9;
        QTest::newRow("Historial del método") << "FileMenu"
                                              << "FileHistoryItem" << 43;
        QTest::newRow("Trazabilidad en las impresiones") << "FileMenu"
                                                         << "FileTraceItem" << 44;
        QTest::newRow("Pedir el motivo al guardar") << "FileMenu"
                                                    << "FileReasonItem" << 45;
        QTest::newRow("Informe") << "mnucalculos"
                                 << "mnuinforme" << 19;
        QTest::newRow("Señales fuera de control") << "mnucalculos"
                                                  << "mnusenales" << 15;
        QTest::newRow("Mosaico") << "WindowMenu"
                                 << "WindowTileItem" << 20;
    }
    // Sends F1 to the open popup, as the window system would, and expects the number of the
    // highlighted item. The whole list is compared, so an additional request for the contents
    // would fail the test too.
    void f1InAnOpenMenu() {
        QFETCH(QString, menu);
        QFETCH(QString, item);
        QFETCH(int, number);
        // Every item of the table available, as with an opened method being typed into.
        main_->ApplyCommandEvent(CommandEvent::Open);
        main_->ApplyCommandEvent(CommandEvent::GridEntered);
        QMenu* open = Menu(menu.toLatin1().constData());
        open->popup(main_->mapToGlobal(QPoint(20, 20)));
        QVERIFY(QTest::qWaitForWindowExposed(open));
        // Stands in for moving to the item with the mouse or the arrow keys; the expected number
        // depends on which item is active at the key press.
        open->setActiveAction(Action(item.toLatin1().constData()));
        QTest::keyClick(open, Qt::Key_F1);
        QCOMPARE(help_.requests, QStringList{QStringLiteral("context:%1").arg(number)});
        open->close();
    }

    // Available at start, as "&Nuevo" is.
    void f1OnImportarDatos() {
        QMenu* open = Menu("FileMenu");
        open->popup(main_->mapToGlobal(QPoint(20, 20)));
        QVERIFY(QTest::qWaitForWindowExposed(open));
        open->setActiveAction(Action("FileImportItem"));
        QTest::keyClick(open, Qt::Key_F1);
        QCOMPARE(help_.requests, QStringList{QStringLiteral("context:50")});
        open->close();
    }

    // In this popup the request carries 2 although an item is highlighted, unlike the main menu,
    // where the number belongs to the item. The first action is used because any highlighted one
    // will serve.
    void f1InTheCapturePopupTakesTheWindowsNumber() {
        main_->FileNew();
        QMenu* popup = Finforma->PoMenu();
        popup->popup(QPoint(50, 50));
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        popup->setActiveAction(popup->actions().first());
        QTest::keyClick(popup, Qt::Key_F1);
        QCOMPARE(help_.requests, QStringList{QStringLiteral("context:2")});
        popup->close();
    }

    // ShowModal and exec return only when their window closes, so the key press is queued
    // beforehand with a zero timer and runs inside the window's own event loop. The callback must
    // also close the window, or the test would wait there for ever.
    void f1InModalWindows() {
        QTimer::singleShot(0, PlotForm, [this] {
            QTest::keyClick(PlotForm->findChild<QWidget*>(QStringLiteral("PlotterBox")),
                            Qt::Key_F1);
            PlotForm->CrrClick();
        });
        PlotForm->ShowModal();
        QTimer::singleShot(0, OptionsDlg, [] {
            QTest::keyClick(OptionsDlg->findChild<QWidget*>(QStringLiteral("TitleEdit")),
                            Qt::Key_F1);
            OptionsDlg->reject();
        });
        OptionsDlg->exec();
        // Both requests are checked after the windows have closed: 13 for the chart and then 1100
        // for the options, in the order they were opened.
        QCOMPARE(help_.requests, (QStringList{"context:13", "context:1100"}));
    }

    // A disabled item must still explain itself: highlighting it shows its hint in the status
    // line, and F1 asks for 5, the same number as when the item is enabled.
    void disabledItemsCanBeHighlighted() {
        QAction* save = Action("FileSaveItem");
        // A precondition: no method has been opened, so saving is unavailable. Were it enabled,
        // the rest would prove nothing about disabled items.
        QVERIFY(!save->isEnabled());
        QMenu* file = Menu("FileMenu");
        // Opened through the menu bar rather than with popup(), so the menu is reached the way a
        // user reaches it.
        main_->menuBar()->setActiveAction(file->menuAction());
        QVERIFY(QTest::qWaitForWindowExposed(file));
        file->setActiveAction(save);
        QCOMPARE(file->activeAction(), save);
        QCOMPARE(main_->findChild<QLabel*>(QStringLiteral("StatusLine"))->text(),
                 QStringLiteral("Guarda el archivo"));
        QTest::keyClick(file, Qt::Key_F1);
        QCOMPARE(help_.requests, QStringList{QStringLiteral("context:5")});
        file->close();
    }

    // The two ways a collection can fail to open: no file at all, and a file whose bytes are not a
    // help database.
    void missingCollectionNamesTheFile_data() {
        QTest::addColumn<bool>("exists");
        QTest::newRow("missing") << false;
        QTest::newRow("not a collection") << true;
    }
    void missingCollectionNamesTheFile() {
        QFETCH(bool, exists);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("AYUDA10.qhc"));
        if (exists) {
            // The file object ends with this block, which flushes and closes it before the engine
            // tries to open the same path.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(4096, 'x'));
        }
        QtHelpEngine engine(path);
        engine.Contents();
        engine.Context(13);
        // Two requests give two messages: a failure is reported anew at the next request, and the
        // first message must hold the full path. No help window may be left from either.
        QCOMPARE(dialogs_->errors.size(), 2);
        QVERIFY2(dialogs_->errors.first().contains(path), qPrintable(dialogs_->errors.first()));
        QVERIFY(engine.Window() == nullptr);
        // Opening a database that is missing can create it. In the "missing" row the path must
        // still be absent after both requests; in the other row the file must still be there.
        QCOMPARE(QFileInfo(path).exists(), exists);
    }

    void everyRequestRestoresAMinimisedWindow_data() {
        QTest::addColumn<QString>("request");
        QTest::newRow("contents") << "contents";
        QTest::newRow("search") << "search";
        QTest::newRow("context") << "context";
    }
    // Opens the window once, minimises it, then makes the row's request. The waits in between
    // matter because the window system applies showing and minimising later, not within the call.
    void everyRequestRestoresAMinimisedWindow() {
        QFETCH(QString, request);
        QtHelpEngine engine(QStringLiteral(EVALHIST_HELP_COLLECTION));
        engine.Contents();
        QVERIFY(QTest::qWaitForWindowExposed(engine.Window()));
        engine.Window()->showMinimized();
        QTRY_VERIFY(engine.Window()->isMinimized());
        if (request == QLatin1String("contents"))
            engine.Contents();
        else if (request == QLatin1String("search"))
            engine.Search(QString());
        else
            engine.Context(13);
        // The minimised state is checked at once, since the request itself has to clear it.
        // Activation is granted by the window system and so gets a wait.
        QVERIFY(!engine.Window()->isMinimized());
        QVERIFY(engine.Window()->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(engine.Window()));
    }

    // Presses F1 over an open chart and clicks in the help that appears. A window blocked by the
    // chart's modality would not receive the click, and its current tab would not change.
    void helpUsableWhileAChartIsShown() {
        QtHelpEngine engine(QStringLiteral(EVALHIST_HELP_COLLECTION));
        InstallHelp(&engine);
        // Starting values that fail the checks below if the callback leaves early. The callback
        // may hold them by reference because ShowModal does not return until the chart has closed.
        int tabAfterClick = -1;
        bool onTop = false;
        QTimer::singleShot(0, PlotForm, [&] {
            QTest::keyClick(PlotForm->findChild<QWidget*>(QStringLiteral("PlotterBox")),
                            Qt::Key_F1);
            THelpWindow* window = engine.Window();
            if (window == nullptr || !QTest::qWaitForWindowExposed(window)) {
                PlotForm->CrrClick(); // fails below, without leaving the chart open
                return;
            }
            onTop = window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            // A click reaches the help window through the window system, as a user's does.
            auto* tabs = window->findChild<QTabWidget*>();
            // The rectangle is in the tab bar's coordinates, while the click is sent to the native
            // window, so the point is mapped to the window first. Index 1 is the second tab, which
            // is the value expected after the click.
            const QPoint index = tabs->tabBar()->tabRect(1).center();
            QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                              tabs->tabBar()->mapTo(window, index));
            tabAfterClick = tabs->currentIndex();
            PlotForm->CrrClick();
        });
        PlotForm->ShowModal();
        QVERIFY(onTop);
        QCOMPARE(tabAfterClick, 1);
        QCOMPARE(engine.Window()->CurrentTopic().fileName(), QStringLiteral("carta-control.html"));
        // The chart gone, the help stays on top no longer; nor when asked from the main window.
        QTRY_VERIFY(!engine.Window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(engine.Window()->isVisible());
        // Unlike ShowModal, show() returns at once, so the request can be made from here while the
        // chart is visible; the help must be on top again.
        PlotForm->show();
        engine.Context(13);
        QVERIFY(engine.Window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        PlotForm->hide();
        // The flag depends on where the help is asked from, so the main window has to be active
        // before the next request.
        main_->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(main_.get()));
        engine.Contents();
        QVERIFY(!engine.Window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(engine.Window()->isVisible());
        // The recorder goes back in before the local engine is destroyed at the end of the
        // function.
        InstallHelp(&help_);
    }

    // The rules dialog is modal to the window it was asked from only: F1 in it brings the help,
    // which takes clicks while the dialog is open, above the chart when asked over a chart.
    void helpUsableWhileTheRulesDialogIsShown_data() {
        QTest::addColumn<bool>("fromChart");
        QTest::newRow("from the main window") << false;
        QTest::newRow("from the control chart") << true;
    }
    // Opens the rules dialog from the main window or from the chart's popup menu, asks for help on
    // one of its check boxes and clicks in the help window. Results are stored in locals and
    // compared only after the dialog has closed, so a failed comparison cannot leave it open.
    void helpUsableWhileTheRulesDialogIsShown() {
        QFETCH(bool, fromChart);
        QtHelpEngine engine(QStringLiteral(EVALHIST_HELP_COLLECTION));
        InstallHelp(&engine);
        Qt::WindowModality modality = Qt::NonModal;
        // Starts as the opposite of the expected value: for a dialog over the chart it is false
        // and must become true. If the help window never appears, the comparison therefore fails.
        bool onTop = !fromChart;
        int tabAfterClick = -1;
        QString topic;
        // Runs inside the dialog's event loop. If another modal window or none is found it changes
        // nothing, and the modality keeps its non-modal starting value, which fails the test.
        const auto inDialog = [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || dialog->objectName() != QLatin1String("Freglas"))
                return;
            modality = dialog->windowModality();
            QTest::keyClick(dialog->findChild<QWidget*>(QStringLiteral("chkregla3")), Qt::Key_F1);
            THelpWindow* window = engine.Window();
            if (window != nullptr && QTest::qWaitForWindowExposed(window)) {
                onTop = window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
                topic = window->CurrentTopic().fileName();
                auto* tabs = window->findChild<QTabWidget*>();
                const QPoint index = tabs->tabBar()->tabRect(1).center();
                QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                                  tabs->tabBar()->mapTo(window, index));
                tabAfterClick = tabs->currentIndex();
            }
            // Reached with or without a help window, because the call that opened the dialog
            // returns only once the dialog is closed.
            dialog->reject();
        };
        if (fromChart) {
            // Two timers for two nested loops: the first fires in the chart's loop and queues the
            // second before triggering the menu item. That trigger blocks in the dialog's loop,
            // where the second fires and closes the dialog; only then is the chart closed.
            QTimer::singleShot(0, PlotForm, [&] {
                QTimer::singleShot(0, PlotForm, inDialog);
                PlotForm->PlotterPopupMenu()
                    ->findChild<QAction*>(QStringLiteral("Reglas"))
                    ->trigger();
                PlotForm->CrrClick();
            });
            PlotForm->ShowModal();
        } else {
            QTimer::singleShot(0, main_.get(), inDialog);
            Action("mnureglas")->trigger();
        }
        QCOMPARE(modality, Qt::WindowModal);
        QCOMPARE(topic, QStringLiteral("senales.html"));
        QCOMPARE(tabAfterClick, 1);
        QCOMPARE(onTop, fromChart);
        InstallHelp(&help_);
    }

    // Every dialog blocks only the windows it belongs to, never the help.
    void dialogsAreWindowModal() {
        // The program's shared dialogs are taken as they stand after start-up, without being
        // shown. The three below are built as locals instead, with the main window as parent, and
        // are destroyed before it.
        const QList<QDialog*> dialogs{PlotForm, FrmPlot, OptionsDlg.Get(), optdlg.Get(),
                                      FOPRT.Get()};
        for (QDialog* dialog : dialogs)
            QVERIFY2(dialog->windowModality() == Qt::WindowModal,
                     qPrintable(dialog->windowTitle()));
        TSignalRulesDialog rules(main_.get());
        QCOMPARE(rules.windowModality(), Qt::WindowModal);
        TProgramOptions options(main_.get());
        QCOMPARE(options.windowModality(), Qt::WindowModal);
        // One cell is data enough, because the chooser is only constructed here and never run.
        ImportChooser import(QStringLiteral("Importar datos"), TableOfLines({{"98,5"}}),
                             main_.get());
        QCOMPARE(import.windowModality(), Qt::WindowModal);
    }

    // Calls the shutdown directly, since the request has to be seen before cleanup. Exactly one
    // "quit" is expected, with nothing before it.
    void quitAtTheEnd() {
        ShutDown();
        QCOMPARE(help_.requests, QStringList{QStringLiteral("quit")});
    }

    // Three places to find the collection, each in both languages. In the build tree rows files
    // exist in both the first and second place, so those rows also fix the precedence: the folder
    // beside the program wins.
    void helpCollectionFound_data() {
        QTest::addColumn<bool>("builtBeside");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("english");
        for (const bool english : {false, true}) {
            const char* language = english ? ", English" : ", Spanish";
            QTest::addRow("build tree%s", language) << true << true << "beside" << english;
            // A package unpacked under another root, or an installed tree copied elsewhere.
            QTest::addRow("installed tree under another root%s", language)
                << false << true << "installed" << english;
            QTest::addRow("neither: the folder the build set%s", language)
                << false << false << "built in" << english;
        }
    }
    // Lays out a small program tree under a temporary root, then asks for the collection as if the
    // program ran from its usr/bin. For English beside the program, the expected path ends in
    // usr/bin/help/en/AYUDA10.qhc.
    void helpCollectionFound() {
        QFETCH(bool, builtBeside);
        QFETCH(bool, installed);
        QFETCH(QString, expected);
        QFETCH(bool, english);
        QTemporaryDir root;
        const QString program = root.filePath(QStringLiteral("usr/bin"));
        // Both languages' collections are there; the language's is the one found.
        const QStringList names{QStringLiteral("AYUDA10.qhc"), QStringLiteral("en/AYUDA10.qhc")};
        const QString name = names.value(english ? 1 : 0);
        const QString besidePath = program + QStringLiteral("/help/") + name;
        // Cleaning the path resolves any ".." steps in its text, so it can be compared with the
        // result as a string.
        const QString installedPath =
            QDir::cleanPath(program + QStringLiteral("/" EVALHIST_HELP_FROM_PROGRAM "/") + name);
        QVERIFY(QDir().mkpath(program));
        // Creates the folders and an empty file, closed again on return. Empty files are enough
        // because the lookup has to go by existence, not content.
        const auto create = [](const QString& path) {
            QDir().mkpath(QFileInfo(path).path());
            QFile file(path);
            return file.open(QIODevice::WriteOnly);
        };
        for (const QString& each : names) {
            if (builtBeside)
                QVERIFY(create(program + QStringLiteral("/help/") + each));
            if (installed)
                QVERIFY(create(QDir::cleanPath(
                    program + QStringLiteral("/" EVALHIST_HELP_FROM_PROGRAM "/") + each)));
        }
        const QString builtIn = QStringLiteral(EVALHIST_HELP_DIR "/") + name;
        // These two checks keep the rows apart: the installed path must lie under the temporary
        // root, and it must differ from the built-in one, or a wrong choice could still compare
        // equal.
        QVERIFY(installedPath.startsWith(root.path() + QLatin1Char('/')));
        QVERIFY(installedPath != builtIn);
        const QString found =
            HelpCollectionFile(program, english ? Language::English : Language::Spanish);
        if (expected == QLatin1String("beside"))
            QCOMPARE(found, besidePath);
        else if (expected == QLatin1String("installed"))
            QCOMPARE(found, installedPath);
        else
            QCOMPARE(found, builtIn);
    }

    // The topics as the collection holds them, and the links of its start page, by target.
    static QMap<QString, QString> StartPageLinks(QHelpEngineCore& core) {
        // The page is read from the collection itself, not from its source, so a page left out of
        // the build yields no links.
        const QString page = QString::fromUtf8(
            core.fileData(QUrl(QStringLiteral("qthelp://evalhist.ayuda10/ayuda/index.html"))));
        // Links above the topics heading are cut off, so a mention in the introduction does not
        // count as an entry in the list.
        const QString topics = page.mid(page.indexOf(QStringLiteral("<h2>Temas</h2>")));
        QMap<QString, QString> links;
        // The first group is the target with any anchor, the second the link's text. An entry for
        // "senales.html#dialogo" is stored under that full string with "Reglas de señales" as its
        // value. Text with tags inside is not matched.
        const QRegularExpression link(QStringLiteral("<a href=\"([^\"]+)\">([^<]+)</a>"));
        for (auto match = link.globalMatch(topics); match.hasNext();) {
            const QRegularExpressionMatch next = match.next();
            // Line breaks and runs of spaces in the text become single spaces. If a target is
            // linked twice, the later text replaces the earlier.
            links.insert(next.captured(1), next.captured(2).simplified());
        }
        return links;
    }

    void startPageListsTheTopics_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("text");
        QTest::newRow("signals") << "senales.html"
                                 << "Señales fuera de control";
        QTest::newRow("signal rules") << "senales.html#dialogo"
                                      << "Reglas de señales";
        QTest::newRow("CSV export") << "exportar-csv.html"
                                    << "Exportar datos (CSV)";
        QTest::newRow("data import") << "importar.html"
                                     << "Importar datos";
        QTest::newRow("history") << "historial.html"
                                 << "Historial del método";
        QTest::newRow("chart image") << "exportar-imagen.html"
                                     << "Exportar la imagen de una gráfica";
        QTest::newRow("method files") << "archivos.html"
                                      << "Los archivos .w10";
        QTest::newRow("batch mode") << "batch.html"
                                    << "Modo por lotes (línea de órdenes)";
    }
    // Looks up the row's target among the start page's links. A target that is not linked gives an
    // empty string, which differs from the expected text, so absence and wrong wording both fail.
    void startPageListsTheTopics() {
        QFETCH(QString, target);
        QFETCH(QString, text);
        QHelpEngineCore core(QStringLiteral(EVALHIST_HELP_COLLECTION));
        // Set before setupData, which opens the file, so that the built collection is not modified
        // by the test.
        core.setReadOnly(true);
        QVERIFY(core.setupData());
        QCOMPARE(StartPageLinks(core).value(target), text);
    }

    // A topic that no page of the start list links is a topic nobody finds.
    void everyTopicIsOnTheStartPage() {
        QHelpEngineCore core(QStringLiteral(EVALHIST_HELP_COLLECTION));
        core.setReadOnly(true);
        QVERIFY(core.setupData());
        const QMap<QString, QString> links = StartPageLinks(core);
        QStringList targets;
        // The anchor is dropped, so "senales.html#dialogo" counts as a link to "senales.html": a
        // page is covered when any part of it is linked.
        for (const QString& target : links.keys())
            targets.append(target.section(QLatin1Char('#'), 0, 0));
        const QList<QUrl> files =
            core.files(QStringLiteral("evalhist.ayuda10"), QString(), QStringLiteral("html"));
        // Without a minimum, an empty file list would skip the loop and pass.
        QVERIFY(files.size() > 20);
        for (const QUrl& file : files) {
            const QString name = file.fileName();
            if (name == QLatin1String("index.html"))
                continue;
            QVERIFY2(targets.contains(name), qPrintable(name));
        }
    }

    // Talks to the engine directly, with no key presses. The window exists only after the first
    // request, so Contents comes before anything that uses it.
    void everyContextNumberHasATopic() {
        QtHelpEngine engine(QStringLiteral(EVALHIST_HELP_COLLECTION));
        engine.Contents();
        QVERIFY(engine.Window() != nullptr);
        QCOMPARE(engine.Window()->CurrentTopic().fileName(), QStringLiteral("index.html"));
        for (int number : {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                           14, 15, 16, 17, 18, 19, 20, 30, 31, 32, 33, 50, 1100}) {
            QVERIFY2(engine.Window()->ShowContext(number), qPrintable(QString::number(number)));
            QVERIFY(engine.Window()->CurrentTopic().toString().endsWith(QLatin1String(".html")));
        }
        // The counterpart of the loop: an unknown number must be refused, otherwise the successes
        // above would say nothing.
        QVERIFY(!engine.Window()->ShowContext(999));
        engine.Search(QString());
        QCOMPARE(engine.Window()->IndexText(), QString());
        // Quitting must also let go of the window, so that the accessor gives null afterwards.
        engine.Quit();
        QVERIFY(engine.Window() == nullptr);
    }
};

// Supplies main() with the application object. The generated moc file is included after it because
// the class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestHelp)
#include "tst_help.moc"
