/*
 * Tests the menu action that exports the open method as CSV, from its place in the menu to the
 * bytes on the disk. A new program starts and stops around each test, and dialogs go through
 * dialogs_: a test queues the answers there first, triggers the action, then reads what was asked,
 * said or reported. The temporary folder lasts for the whole run, so a helper makes the method's
 * copy anew when a test needs one. A good export is compared byte for byte, while a refused or
 * failed one must leave the earlier files as they were.
 */
#include "app/Forms.h"
#include "app/Main.h"
#include "capture/Fdatos.h"
#include "platform/HelpContext.h"
#include "support/ScriptedDialogs.h"
#include "support/TestFiles.h"
#include "support/WindowTesting.h"

#include <QAction>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace WindowTesting;

// "Exportar datos (CSV)..." in the main window.
class TestExportCsv : public QObject, private ProgramFixture {
    Q_OBJECT

    QTemporaryDir dir_;

    // The name is an objectName, searched among all descendants of the main window. It has to
    // exist there: the callers use the pointer without testing it.
    QAction* Action(const char* name) const {
        return main_->findChild<QAction*>(QLatin1String(name));
    }
    QString Fixture() {
        const QString path = dir_.filePath(QStringLiteral("valoracion.w10"));
        // QFile::copy() refuses a target that exists, and the folder still holds the copy of an
        // earlier test or data row, so that one goes first.
        QFile::remove(path);
        QFile::copy(QStringLiteral(EVALHIST_FIXTURES "/w10/valoracion-9-lotes.w10"), path);
        return path;
    }

private slots:
    // Qt Test calls init() and cleanup() around each data row as well as each plain test, so the
    // exact lists of messages and errors checked below hold nothing from the row before.
    void init() { Start(); }
    void cleanup() { Stop(); }

    void itemBetweenPrintAndExit() {
        // The whole menu is compared, separators included, so a new or moved entry has to be
        // entered here too. The parentheses around the list keep its commas from splitting the
        // macro's arguments.
        QCOMPARE(MenuEntryNames(main_->findChild<QMenu*>(QStringLiteral("FileMenu"))),
                 (QStringList{"FileNewItem",
                              "FileOpenItem",
                              "mnuclose",
                              "-",
                              "FileSaveItem",
                              "FileSaveAsItem",
                              "-",
                              "FilePrintItem",
                              "FileExportCsvItem",
                              "FileImportItem",
                              "FileHistoryItem",
                              "FilePrintHistoryItem",
                              "FileMyKeyItem",
                              "FileSignItem",
                              "FileSummaryItem",
                              "FileTraceItem",
                              "FileReasonItem",
                              "FileOptionsItem",
                              "-",
                              "FileExitItem"}));
        QAction* item = Action("FileExportCsvItem");
        QCOMPARE(item->text(), QStringLiteral("&Exportar datos (CSV)..."));
        QCOMPARE(item->toolTip(), QStringLiteral("Archivo"));
        QCOMPARE(item->statusTip(),
                 QStringLiteral("Exporta los datos y resultados a una hoja de cálculo"));
        QCOMPARE(OwnHelpContext(item), 9);
    }

    // Takes the commands through new, filled, closed and opened again, and after each event holds
    // the export action to the state of the print action, whatever that state is.
    void enabledWithPrint() {
        const CommandEvent events[] = {
            CommandEvent::New,        CommandEvent::GridEntered,    CommandEvent::LastRowKey,
            CommandEvent::Accept,     CommandEvent::CaptureGone,    CommandEvent::Open,
            CommandEvent::LastRowKey, CommandEvent::CloseOnCapture, CommandEvent::Open,
            CommandEvent::LastChild,
        };
        QVERIFY(!Action("FileExportCsvItem")->isEnabled());
        // Two actions that stay disabled would agree at each step and prove nothing, so at least
        // one event must have enabled printing.
        bool seenOn = false;
        for (const CommandEvent event : events) {
            main_->ApplyCommandEvent(event);
            const bool print = Action("FilePrintItem")->isEnabled();
            QCOMPARE(Action("FileExportCsvItem")->isEnabled(), print);
            seenOn = seenOn || print;
        }
        QVERIFY(seenOn);
    }

    void exportsTheOpenedMethod() {
        main_->ApplyCommandEvent(CommandEvent::LastChild);
        const QString method = Fixture();
        main_->OpenFile(method);
        QVERIFY(Finforma != nullptr);
        const QString csv = dir_.filePath(QStringLiteral("salida.csv"));
        // The answer differs from the proposed name on purpose: the dialog must propose the
        // method's own name with the csv suffix, and the file must still go where the answer says.
        dialogs_->saveAnswers = {csv};
        QVERIFY(Action("FileExportCsvItem")->isEnabled());
        Action("FileExportCsvItem")->trigger();
        QCOMPARE(dialogs_->saveDialogs.size(), 1);
        QCOMPARE(dialogs_->saveDialogs[0].fileName,
                 dir_.filePath(QStringLiteral("valoracion.csv")));
        QCOMPARE(dialogs_->saveDialogs[0].defaultSuffix, QStringLiteral("csv"));
        QVERIFY(dialogs_->saveDialogs[0].confirmOverwrite);
        QVERIFY(dialogs_->errors.isEmpty());
        // The output starts with the UTF-8 byte order mark. Lot 1 has no range; lot 3 has |98.7 -
        // 100.4| = 1.7. The nine values add up to 899.15, mean 99.9056, and the eight ranges to
        // 9.65, mean 1.20625. The limits are 99.9056 ± 2.66 × 1.20625, that is 103.114 and
        // 96.6969, and the range's limit is 3.267 × 1.20625 = 3.94082. The digest is worked out
        // here from the method's file, so it follows the fixture.
        QCOMPARE(
            FileContents(csv),
            QByteArray("\xEF\xBB\xBF"
                       "Lote,Valor,Amplitud móvil (lote anterior a este)\r\n"
                       "1,99.8,\r\n"
                       "2,100.4,0.6\r\n"
                       "3,98.7,1.7\r\n"
                       "4,101.2,2.5\r\n"
                       "5,100.0,1.2\r\n"
                       "6,99.5,0.5\r\n"
                       "7,98.9,0.6\r\n"
                       "8,100.7,1.8\r\n"
                       "9,99.95,0.75\r\n"
                       "\r\n"
                       "Media aritmética,99.9056\r\n"
                       "Límite superior de control,103.114\r\n"
                       "Límite inferior de control,96.6969\r\n"
                       "Amplitud promedio,1.20625\r\n"
                       "Límite superior de control de la amplitud,3.94082\r\n"
                       "Desviación estándar,1.06937\r\n"
                       "Coeficiente de variación,1.07038\r\n"
                       "Archivo de origen,valoracion.w10\r\n"
                       "SHA-256 del archivo de origen,") +
                QCryptographicHash::hash(FileContents(method), QCryptographicHash::Sha256).toHex() +
                "\r\n");
    }

    void badValueWritesNothing_data() {
        // An empty cell is told as a message and a text that is no number as an error, so each row
        // fills one list and requires the other to be empty.
        QTest::addColumn<QString>("lot4");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("errors");
        QTest::newRow("empty") << "" << QStringList{"Falta capturar el valor del lote4."}
                               << QStringList{};
        QTest::newRow("letters") << "abc" << QStringList{}
                                 << QStringList{"'abc' is not a valid floating point value."};
    }
    void badValueWritesNothing() {
        QFETCH(QString, lot4);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, errors);
        main_->FileNew();
        FillCapture({"99.8", "100.4", "98.7", lot4});
        main_->ApplyCommandEvent(CommandEvent::LastRowKey);
        // With an answer queued, a dialog shown by mistake would go through and leave "mal.csv"
        // behind. The values must be checked before any name is asked for, which is why no dialog
        // may be recorded.
        dialogs_->saveAnswers = {dir_.filePath(QStringLiteral("mal.csv"))};
        Action("FileExportCsvItem")->trigger();
        QCOMPARE(dialogs_->messages, messages);
        QCOMPARE(dialogs_->errors, errors);
        QVERIFY(dialogs_->saveDialogs.isEmpty());
        QVERIFY(!QFile::exists(dir_.filePath(QStringLiteral("mal.csv"))));
    }

    void failedWriteKeepsTheOldFile_data() {
        // "%1" stands for the temporary folder, and the test fills it in. One arg() call replaces
        // each "%1" in the text, so the row that names the folder twice needs no second argument.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("read-only file")
            << "solo-lectura.csv"
            << "No se puede escribir la salida CSV «%1/solo-lectura.csv»: "
               "no hay permiso de acceso.";
        QTest::newRow("missing folder")
            << "falta/datos.csv"
            << "No se puede escribir la salida CSV «%1/falta/datos.csv»: "
               "no existe la carpeta «%1/falta».";
    }
    void failedWriteKeepsTheOldFile() {
        QFETCH(QString, name);
        QFETCH(QString, message);
        main_->FileNew();
        FillCapture({"99.8", "100.4", "98.7"});
        main_->ApplyCommandEvent(CommandEvent::LastRowKey);
        const QString readOnly = dir_.filePath(QStringLiteral("solo-lectura.csv"));
        MakeReadOnlyFile(readOnly, "anterior");
        // Listed once the read-only file is in place, and with hidden entries, so that a temporary
        // file left over from the failed write would show as a difference.
        const QStringList before = QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden);
        dialogs_->saveAnswers = {dir_.filePath(name)};
        Action("FileExportCsvItem")->trigger();
        QCOMPARE(dialogs_->errors, QStringList{message.arg(dir_.path())});
        QCOMPARE(FileContents(readOnly), QByteArray("anterior"));
        QCOMPARE(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden), before);
    }

    // The overwrite question does not know the file holds the open method: the export refuses it,
    // through a link too, and the method stays as it was.
    void theMethodsOwnFileIsRefused_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("the file") << "valoracion.w10";
        QTest::newRow("a link to it") << "enlace.w10";
    }
    void theMethodsOwnFileIsRefused() {
        QFETCH(QString, name);
        main_->ApplyCommandEvent(CommandEvent::LastChild);
        const QString method = Fixture();
        const QByteArray bytes = FileContents(method);
        const QString link = dir_.filePath(QStringLiteral("enlace.w10"));
        // The second row finds the link made by the first, and QFile::link() does not replace an
        // existing name. Removing a link leaves the file it points to alone.
        QFile::remove(link);
        QVERIFY(QFile::link(method, link));
        main_->OpenFile(method);
        QVERIFY(Finforma != nullptr);
        dialogs_->saveAnswers = {dir_.filePath(name)};
        Action("FileExportCsvItem")->trigger();
        // The message gives the chosen name and the method's own path. In the link's row they
        // differ, so comparing the two names as text would not be enough to see that they are one
        // file.
        QCOMPARE(
            dialogs_->errors,
            QStringList{QStringLiteral("La salida CSV «%1» y el archivo del método «%2» son el "
                                       "mismo archivo: no se escribe nada.")
                            .arg(dir_.filePath(name), method)});
        QCOMPARE(FileContents(method), bytes);
        // Writing a new file and renaming it over the link would leave the method's bytes intact
        // but turn the link into a plain file, so the link is checked by itself.
        QVERIFY(QFileInfo(link).isSymLink());
    }
};

QTEST_MAIN(TestExportCsv)
#include "tst_exportcsv.moc"
