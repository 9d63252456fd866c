/*
 * Tests the window that summarises a folder of methods, from the menu item that opens it to its
 * table, filter, CSV, printing and opening of a method. Most tests build a window over a folder,
 * wait for ReadingEnded and then compare its Book() with what the widgets, the exported file or a
 * recording print device show. The reading goes on while the window already exists, so a test must
 * wait for its end before counting rows, except where it examines the reading itself.
 * ProgramFixture gives each test a running program and scripted dialogs, while the folders on disk
 * last for the whole run.
 */
#include "app/Main.h"
#include "app/SummaryWindow.h"
#include "platform/Errors.h"
#include "platform/HelpContext.h"
#include "platform/RegionalSettings.h"
#include "support/RecordingPrintDevice.h"
#include "support/ScriptedDialogs.h"
#include "support/TestFiles.h"
#include "support/WindowTesting.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <sys/stat.h>

using namespace WindowTesting;

// "Archivo › Resumen de una carpeta...": the rows read beside the window, sorted, filtered,
// opened, printed and exported.
class TestSummaryWindow : public QObject, private ProgramFixture {
    Q_OBJECT

    QTemporaryDir dir_;
    // Filled once in initTestCase and shared by the tests, several of which count exactly four
    // files in it. A test that needs other files makes its own folder under dir_.
    QString folder_;

    // Creates the subfolder in the name when there is one, as in "sub/a-coma.w10". A failed
    // QVERIFY marks the test as failed but returns only from this helper, not from its caller.
    void Copy(const char* fixture, const QString& name) {
        const QString path = folder_ + QLatin1Char('/') + name;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QVERIFY(
            QFile::copy(QStringLiteral(EVALHIST_FIXTURES "/w10/") + QLatin1String(fixture), path));
    }

    // A window over the folder, once it has read every file.
    static std::unique_ptr<TSummaryWindow> ReadWindow(const QString& folder) {
        auto window = std::make_unique<TSummaryWindow>(folder);
        // The unique_ptr owns the window. If closing it deleted it as well, it would be destroyed
        // twice.
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        QSignalSpy ended(window.get(), &TSummaryWindow::ReadingEnded);
        // The spy can only see a signal sent after it was made. If the reading had already ended,
        // waiting for it would use up the whole minute, so Reading() is asked first. A wait that
        // runs out is not reported here.
        if (window->Reading())
            ended.wait(60000);
        return window;
    }

    // Gives null when no child has both this name and this type.
    template <typename T> static T* Child(QWidget* window, const char* name) {
        return window->findChild<T*>(QLatin1String(name));
    }

    // A folder of 300 methods, long enough to read that the window is seen while it reads.
    QString ManyMethods(const QString& name) const {
        const QString many = dir_.filePath(name);
        QDir().mkpath(many);
        // The number is padded to three digits, so i = 7 gives m007.w10 and the order by name is
        // the order by number. cancelStopsTheReading relies on that to tell which files were read.
        // QFile::copy does not overwrite, so each caller passes a folder name of its own.
        for (int i = 0; i < 300; ++i) {
            QFile::copy(QStringLiteral(EVALHIST_FIXTURES "/w10/cien-lotes.w10"),
                        QStringLiteral("%1/m%2.w10").arg(many).arg(i, 3, 10, QLatin1Char('0')));
        }
        return many;
    }

private slots:
    void initTestCase() {
        // The prefixes fix the order by path: b, c, d and then the file in "sub", whose own name
        // begins with "a".
        folder_ = dir_.filePath(QStringLiteral("archivo"));
        Copy("valoracion-9-lotes.w10", QStringLiteral("b-valoracion.w10"));
        Copy("coma-decimal.w10", QStringLiteral("sub/a-coma.w10"));
        Copy("cien-lotes.w10", QStringLiteral("c-cien.w10"));
        // A named pipe with a method's extension. Opening one to read normally blocks until
        // something writes to it, so the window has to list it as unreadable and not wait on it.
        QCOMPARE(::mkfifo(QFile::encodeName(folder_ + QStringLiteral("/d-tuberia.w10")).constData(),
                          0600),
                 0);
    }
    void init() { Start(); }
    // The separator is put back here and not at the end of the test that changes it, because
    // cleanup also runs when that test fails halfway.
    void cleanup() {
        Stop();
        InstallPrintDevice(nullptr);
        SetDecimalSeparator(QLatin1Char('.'));
    }

    void theMenuItem() {
        QAction* item = main_->findChild<QAction*>(QStringLiteral("FileSummaryItem"));
        QVERIFY(item);
        QCOMPARE(item->text(), QStringLiteral("Res&umen de una carpeta..."));
        QCOMPARE(item->statusTip(), QStringLiteral("Resume todos los métodos de una carpeta: "
                                                   "límites, señales, capacidad e historial"));
        // The window itself answers with the same help topic, checked in the next test.
        QCOMPARE(OwnHelpContext(item), 63);
        // Always available, with a method open or not.
        QVERIFY(item->isEnabled());
        TypeThreeLots();
        QVERIFY(item->isEnabled());
    }

    void rowsInPathOrderWhileTheWindowAnswers() {
        const auto window = ReadWindow(folder_);
        QVERIFY(!window->Reading());
        const SummaryBook& book = window->Book();
        // Three methods and the pipe: a file that cannot be read still has its row, and subfolders
        // are read too.
        QCOMPARE(book.rows.size(), std::size_t{4});
        QCOMPARE(book.rows[0].file, QStringLiteral("b-valoracion.w10"));
        QCOMPARE(book.rows[1].file, QStringLiteral("c-cien.w10"));
        QCOMPARE(book.rows[2].file, QStringLiteral("d-tuberia.w10"));
        QCOMPARE(book.rows[3].file, QStringLiteral("sub/a-coma.w10"));
        QVERIFY(book.rows[2].Unreadable());
        // The unreadable pipe is counted among the methods and is one of the two needing
        // attention; the filter test below shows it alone.
        QCOMPARE(Child<QLabel>(window.get(), "estado")->text(),
                 QStringLiteral("4 métodos; 2 requieren atención"));
        QCOMPARE(AttentionText(1), QStringLiteral("1 requiere atención"));
        QVERIFY(!Child<QPushButton>(window.get(), "cancelar")->isVisible());
        QVERIFY(Child<QPushButton>(window.get(), "imprimir")->isEnabled());
        QCOMPARE(OwnHelpContext(window.get()), 63);

        auto* table = Child<QTableView>(window.get(), "tabla");
        QAbstractItemModel* model = table->model();
        QCOMPARE(model->rowCount(), 4);
        // Sorted by the Mean, descending: c-cien (99.76) falls below b-valoracion (99.91).
        table->sortByColumn(6, Qt::DescendingOrder);
        // Read through the table's model, which holds the sorted order. The unreadable row comes
        // last.
        QStringList sorted;
        for (int row = 0; row < model->rowCount(); ++row)
            sorted.append(model->index(row, 0).data().toString());
        QCOMPARE(sorted, (QStringList{"sub/a-coma.w10", "b-valoracion.w10", "c-cien.w10",
                                      "d-tuberia.w10"}));
        // Typed in capitals to show that the filter ignores case.
        QTest::keyClicks(Child<QLineEdit>(window.get(), "filtro"), QStringLiteral("COMA"));
        QCOMPARE(model->rowCount(), 1);
        QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("sub/a-coma.w10"));

        // A double click asks for the row's method by its full path.
        QSignalSpy open(window.get(), &TSummaryWindow::OpenRequested);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // With the filter on, the table's row 0 is row 3 of the book, so the path expected below
        // also proves that the row is traced back through filter and sorting. visualRect is in the
        // viewport's coordinates, which is why the clicks go to the viewport.
        const QRect cell = table->visualRect(model->index(0, 1));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        // The single click sent first must not ask for anything, and the double click must ask
        // only once.
        QCOMPARE(open.size(), 1);
        QCOMPARE(open.first().first().toString(), folder_ + QStringLiteral("/sub/a-coma.w10"));
    }

    void oneMethodIsCountedInTheSingular_data() {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("count");
        QTest::newRow("es") << false << QStringLiteral("1 método; ");
        QTest::newRow("en") << true << QStringLiteral("1 method; ");
    }
    void oneMethodIsCountedInTheSingular() {
        QFETCH(bool, english);
        QFETCH(QString, count);
        // The row's tag, "es" or "en", names the folder, so the two rows do not copy onto the same
        // file.
        const QString one = dir_.filePath(QLatin1String(QTest::currentDataTag()));
        QDir().mkpath(one);
        QVERIFY(QFile::copy(QStringLiteral(EVALHIST_FIXTURES "/w10/valoracion-9-lotes.w10"),
                            one + QStringLiteral("/m.w10")));
        QTranslator catalogue;
        if (english) {
            // The translator has to be installed before the window is built, since the window's
            // texts are made from then on.
            QVERIFY(catalogue.load(QStringLiteral(":/i18n/evalhist_en.qm")));
            QCoreApplication::installTranslator(&catalogue);
        }
        const auto window = ReadWindow(one);
        const QString status = Child<QLabel>(window.get(), "estado")->text();
        // The text was copied first, as removing a translator announces a change of language to
        // the application.
        QCoreApplication::removeTranslator(&catalogue);
        QVERIFY2(status.startsWith(count), qPrintable(status));
    }

    // The window within the screen, every column in sight without scrolling; a long text ends in
    // "..." and is whole in its tooltip.
    void sizedToItsColumnsWithinTheScreen() {
        const auto window = ReadWindow(folder_);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // The area left free by panels and docks. It is compared with the window's frame, title
        // bar included, not just its contents.
        const QRect screen = window->screen()->availableGeometry();
        QVERIFY2(screen.contains(window->frameGeometry()),
                 qPrintable(QStringLiteral("%1 %2 %3 %4 in %5 %6")
                                .arg(window->frameGeometry().x())
                                .arg(window->frameGeometry().y())
                                .arg(window->frameGeometry().width())
                                .arg(window->frameGeometry().height())
                                .arg(screen.width())
                                .arg(screen.height())));
        auto* table = Child<QTableView>(window.get(), "tabla");
        const int columns = table->model()->columnCount();
        // Tried repeatedly, because the columns may get their final widths only after the window
        // is shown. Once the last column's right edge fits, the loop below checks each one without
        // waiting.
        QTRY_VERIFY(table->columnViewportPosition(columns - 1) + table->columnWidth(columns - 1) <=
                    table->viewport()->width());
        // The number of columns depends on the options the book was read with, so it is not
        // written here as a constant.
        QCOMPARE(columns, static_cast<int>(SummaryColumns(window->Book().options).size()));
        for (int c = 0; c < columns; ++c) {
            QVERIFY2(table->columnViewportPosition(c) + table->columnWidth(c) <=
                         table->viewport()->width(),
                     qPrintable(QString::number(c)));
            QVERIFY(table->columnWidth(c) > 0);
        }
        const QModelIndex history = table->model()->index(0, 15);
        QCOMPARE(history.data(Qt::ToolTipRole).toString(), history.data().toString());
    }

    // The filter chooses what the count line counts, what is printed and what is exported, and
    // the outputs say so first; the label's shortcut reaches the filter.
    void theFilterChoosesWhatIsCountedAndWritten() {
        const auto window = ReadWindow(folder_);
        auto* filter = Child<QLineEdit>(window.get(), "filtro");
        QCOMPARE(Child<QLabel>(window.get(), "etiquetaFiltro")->buddy(), filter);
        QTest::keyClicks(filter, QStringLiteral("tuberia"));
        // The pipe's row is the only one whose name holds the text, so the filter leaves 1 of 4.
        const QString said = QStringLiteral("filtro «tuberia»: 1 de 4 métodos");
        QCOMPARE(Child<QLabel>(window.get(), "estado")->text(),
                 said + QStringLiteral("; 1 requiere atención"));
        const QString out = dir_.filePath(QStringLiteral("filtrado.csv"));
        dialogs_->saveAnswers = {out};
        window->ExportCsv();
        const QByteArray csv = FileContents(out);
        // The file opens with the UTF-8 byte order mark, then the note on the filter, before the
        // column headings.
        QVERIFY(csv.startsWith("\xEF\xBB\xBF" + said.toUtf8() + "\r\n"));
        // Three lines, each ended by CRLF: the note, the headings and the one row.
        QCOMPARE(csv.count("\r\n"), 3);
        QVERIFY(csv.contains("\r\nd-tuberia.w10,"));
        RecordingPrintDevice device;
        InstallPrintDevice(&device);
        window->Print();
        // Taken out before the checks, since a failing one returns at once and the device is local
        // to this test.
        InstallPrintDevice(nullptr);
        const QString printed = device.Texts(0).join('\n');
        QVERIFY(printed.contains(said));
        QVERIFY(printed.contains(QStringLiteral("d-tuberia.w10")));
        QVERIFY(!printed.contains(QStringLiteral("b-valoracion.w10")));
        // Clearing the filter must bring back the whole count, without reading the folder again.
        filter->clear();
        QCOMPARE(Child<QLabel>(window.get(), "estado")->text(),
                 QStringLiteral("4 métodos; 2 requieren atención"));
    }

    // When the reading ends the buttons stay where they were: none takes the place of
    // "Cancelar". A refused output's box belongs to the summary's window.
    void theButtonsStayInPlace() {
        const QString many = ManyMethods(QStringLiteral("sitio"));
        TSummaryWindow window(many);
        // The window is on the stack, so closing it must not delete it.
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        QSignalSpy ended(&window, &TSummaryWindow::ReadingEnded);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The positions below have to be taken while the reading is still going on, which is why
        // the folder holds 300 files.
        QVERIFY(window.Reading());
        // Kept as a distance from the right edge: in a window 1000 wide with the button at 880 it
        // is 120, and it is still 120 if the window grows to 1100 and the button moves to 980.
        const int cancel = window.width() - Child<QPushButton>(&window, "cancelar")->x();
        // Placed from the window's right edge, which the reading's end may move.
        const int print = window.width() - Child<QPushButton>(&window, "imprimir")->x();
        QVERIFY(ended.wait(60000));
        // Lets layout events pending after the signal be handled before measuring again.
        QTest::qWait(50);
        QCOMPARE(window.width() - Child<QPushButton>(&window, "imprimir")->x(), print);
        QCOMPARE(window.width() - Child<QPushButton>(&window, "cancelar")->x(), cancel);
        for (const char* name : {"imprimir", "exportar"}) {
            const QRect button = Child<QPushButton>(&window, name)->geometry();
            QVERIFY(!button.intersects(Child<QPushButton>(&window, "cancelar")->geometry()));
        }

        // The main window is brought forward so that an error box owned by it, and not by the
        // summary, would be noticed.
        main_->show();
        main_->activateWindow();
        // A path inside the folder being summarised, which the export refuses. Through the button
        // the refusal ends as an error box; called directly, ExportCsv throws, as
        // exportWritesTheCommandLinesCsv expects.
        dialogs_->saveAnswers = {many + QStringLiteral("/dentro.csv")};
        QTest::mouseClick(Child<QPushButton>(&window, "exportar"), Qt::LeftButton);
        QCOMPARE(dialogs_->errors.size(), 1);
        QCOMPARE(dialogs_->errorOwners.first(), &window);
    }

    void cancelStopsTheReading() {
        const QString many = ManyMethods(QStringLiteral("muchos"));
        TSummaryWindow window(many);
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        QSignalSpy ended(&window, &TSummaryWindow::ReadingEnded);
        // Clicked before the test has let any event run, so the reading is stopped early; the wait
        // then lets it finish its stop and send the signal.
        QTest::mouseClick(Child<QPushButton>(&window, "cancelar"), Qt::LeftButton);
        QVERIFY(ended.wait(60000));
        QVERIFY(window.Book().rows.size() < 300);
        // The window, its CSV and its pages say first that the reading stopped, and where.
        const QString stopped =
            QStringLiteral("lectura cancelada: %1 de 300 archivos").arg(window.Book().rows.size());
        QCOMPARE(window.Book().incomplete, stopped);
        QVERIFY(Child<QLabel>(&window, "estado")->text().startsWith(stopped));
        QVERIFY(window.windowTitle().startsWith(stopped));
        const QString out = dir_.filePath(QStringLiteral("cancelado.csv"));
        dialogs_->saveAnswers = {out};
        window.ExportCsv();
        QVERIFY(FileContents(out).startsWith("\xEF\xBB\xBF" + stopped.toUtf8() + "\r\n"));
        RecordingPrintDevice device;
        InstallPrintDevice(&device);
        window.Print();
        InstallPrintDevice(nullptr);
        QVERIFY(device.Texts(0).join('\n').contains(stopped));
        // The rows read are those of the first files, in order.
        for (std::size_t i = 0; i < window.Book().rows.size(); ++i)
            QCOMPARE(window.Book().rows[i].file,
                     QStringLiteral("m%1.w10").arg(static_cast<int>(i), 3, 10, QLatin1Char('0')));
    }

    // The same bytes the command line writes; never into the folder.
    void exportWritesTheCommandLinesCsv() {
        // With a decimal comma the fields are separated by semicolons, as the check on
        // "b-valoracion.w10;" shows; otherwise a number such as 99,9 would split in two.
        SetDecimalSeparator(QLatin1Char(','));
        const auto window = ReadWindow(folder_);
        const QString out = dir_.filePath(QStringLiteral("resumen.csv"));
        // Used in order: the first export gets the refused path, in a subfolder of the folder
        // read, and the second gets the good one.
        dialogs_->saveAnswers = {folder_ + QStringLiteral("/sub/dentro.csv"), out};
        QVERIFY_THROWS_EXCEPTION(EvalError, window->ExportCsv());
        QVERIFY(!QFile::exists(folder_ + QStringLiteral("/sub/dentro.csv")));
        window->ExportCsv();
        // Made with the same head and row functions, in the book's order. No note comes first,
        // since nothing was filtered or cancelled.
        QByteArray expected = SummaryCsvHead(window->Book().options);
        for (const SummaryRow& row : window->Book().rows)
            expected += SummaryCsvRow(row);
        QCOMPARE(FileContents(out), expected);
        QVERIFY(expected.contains("b-valoracion.w10;"));
        QVERIFY(!QFile::exists(folder_ + QStringLiteral("/sub/dentro.csv")));
    }

    // Printed as the command line prints it; the windows' printer then takes the method's labels
    // again.
    void printsOnTheProgramsPrinter() {
        RecordingPrintDevice device;
        InstallPrintDevice(&device);
        const auto window = ReadWindow(folder_);
        window->Print();
        QCOMPARE(dialogs_->printDialogs, 1);
        QVERIFY(device.landscape);
        QCOMPARE(device.pages.size(), 2);
        QVERIFY(
            device.Texts(0).join(QLatin1Char('\n')).contains(QStringLiteral("b-valoracion.w10")));
        // Labels() are those the summary was printed with, NextLabels() those the next printing
        // would take. They must differ, or a method printed afterwards would carry the summary's
        // title.
        QCOMPARE(device.Labels().title, SummaryTitle(window->Book().folder));
        QVERIFY(device.NextLabels().title != device.Labels().title);
    }

    void theMenuOpensTheWindowAndItsMethods() {
        dialogs_->folderAnswers = {folder_};
        main_->findChild<QAction*>(QStringLiteral("FileSummaryItem"))->trigger();
        QCOMPARE(dialogs_->folderDialogs.size(), 1);
        // The window is found among the main window's children, so it has to be made as one of
        // them.
        auto* window = main_->findChild<TSummaryWindow*>();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QSignalSpy ended(window, &TSummaryWindow::ReadingEnded);
        if (window->Reading())
            QVERIFY(ended.wait(60000));
        // The signal is sent directly, in place of a double click on the row.
        emit window->OpenRequested(folder_ + QStringLiteral("/b-valoracion.w10"));
        QVERIFY(main_->Document() != nullptr);
        QVERIFY(main_->Document()->Path().endsWith(QStringLiteral("b-valoracion.w10")));
        // With a method open, another is not opened: a message says why.
        emit window->OpenRequested(folder_ + QStringLiteral("/c-cien.w10"));
        QVERIFY(main_->Document()->Path().endsWith(QStringLiteral("b-valoracion.w10")));
        QCOMPARE(dialogs_->messages.size(), 1);
        QVERIFY(dialogs_->messages.first().startsWith(
            QStringLiteral("Sólo puede haber un método abierto a la vez")));
        // The method already open is brought in front of the summary.
        main_->show();
        window->activateWindow();
        // The window system activates windows in its own time, so this is tried until it holds.
        // The summary has to be in front first, or the last check would prove nothing.
        QTRY_COMPARE(QApplication::activeWindow(), window);
        emit window->OpenRequested(folder_ + QStringLiteral("/b-valoracion.w10"));
        // Still the single message from before: asking for the method already open is not refused.
        QCOMPARE(dialogs_->messages.size(), 1);
        QTRY_COMPARE(QApplication::activeWindow(), main_.get());
        window->close();
    }

    void cancelledFolderDialogDoesNothing() {
        // No folder answer was scripted, which stands for a cancelled dialog, and no window may be
        // made.
        main_->findChild<QAction*>(QStringLiteral("FileSummaryItem"))->trigger();
        QCOMPARE(main_->findChild<TSummaryWindow*>(), nullptr);
    }
};

QTEST_MAIN(TestSummaryWindow)
#include "tst_summarywindow.moc"
