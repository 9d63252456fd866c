/*
 * Drives the command that turns a spreadsheet's text file into a new method, from the file dialog
 * through the chooser to the filled grid. ScriptedDialogs answers the file dialogs and collects
 * messages and errors, while Import handles the chooser from a timer, because the chooser runs
 * modally inside the command. The tests then read the outcome from Finforma, the pointer to the
 * capture window, and from the main window's actions. Every test starts with a fresh window and
 * fresh dialogs from init, and cleanup puts back the decimal separator, which several tests
 * change.
 */
#include "app/Forms.h"
#include "app/Main.h"
#include "capture/Fdatos.h"
#include "capture/ImportChooser.h"
#include "capture/ValidateCapture.h"
#include "platform/HelpContext.h"
#include "platform/RegionalSettings.h"
#include "support/ScriptedDialogs.h"
#include "support/TestFiles.h"
#include "support/WindowTesting.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace WindowTesting;

// "Importar datos..." in the main window: a spreadsheet's table into a new method.
class TestImportData : public QObject {
    Q_OBJECT

    std::unique_ptr<ScriptedDialogs> dialogs_;
    std::unique_ptr<TMainForm> main_;
    // The separator in force before the test, taken in init and put back in cleanup so that one
    // test's session does not leak into the next.
    QChar separator_;
    // One folder serves the whole run, so files of earlier tests are still there and each test
    // writes under a name of its own.
    QTemporaryDir dir_;
    QStringList chooserTexts_; // the caption and the file line of each chooser shown

    QAction* Action(const char* name) const {
        return main_->findChild<QAction*>(QLatin1String(name));
    }
    static QString Fixture(const char* name) {
        return QStringLiteral(EVALHIST_FIXTURES "/import/") + QLatin1String(name);
    }
    // Replaces a file of the same name. A failed write ends the run through qFatal, so no import
    // goes looking for a missing file; QFile closes, and so flushes, as it leaves scope.
    QString Write(const QString& name, const QByteArray& bytes) {
        const QString path = dir_.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) < 0)
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
    // Chooses the file and acts on the chooser the command opens: accepts it unless act returns
    // false, which cancels it.
    void Import(const QString& path, std::function<bool(ImportChooser&)> act = {}) {
        dialogs_->openAnswers = {path};
        // Queued before the trigger, which does not return while the chooser is open: the timer
        // fires inside the chooser's own event loop. A command expected to open no chooser is
        // triggered directly instead, since the null check here would fail.
        QTimer::singleShot(0, this, [this, act] {
            auto* chooser = qobject_cast<ImportChooser*>(QApplication::activeModalWidget());
            QVERIFY(chooser != nullptr);
            chooserTexts_.append(chooser->windowTitle());
            chooserTexts_.append(chooser->findChild<QLabel*>(QStringLiteral("archivo"))->text());
            if (act && !act(*chooser)) {
                chooser->reject();
                return;
            }
            // click() does nothing on a disabled button, so act has to return false when the
            // choice cannot be accepted; otherwise the chooser would stay open and the trigger
            // would never return.
            chooser->findChild<QPushButton*>(QStringLiteral("btnaceptar"))->click();
        });
        Action("FileImportItem")->trigger();
        Settle();
    }
    // Row 0 of the grid holds the headings, so lot n is in row n and ten lots make eleven rows.
    // Column 0 has the lot's label and column 1 its value.
    QStringList Values() const {
        QStringList values;
        for (int row = 1; row < Finforma->rowCount(); ++row)
            values.append(Finforma->cellText(1, row));
        return values;
    }

private slots:
    void init() {
        separator_ = DecimalSeparator();
        dialogs_ = std::make_unique<ScriptedDialogs>();
        main_ = StartProgram();
        chooserTexts_.clear();
    }
    void cleanup() {
        main_.reset();
        dialogs_.reset();
        SetDecimalSeparator(separator_);
    }

    void itemAfterTheExport() {
        const QList<QAction*> items =
            main_->findChild<QMenu*>(QStringLiteral("FileMenu"))->actions();
        const qsizetype at = items.indexOf(Action("FileImportItem"));
        // indexOf gives -1 for an item that is not in the menu, and 0 would leave no entry before
        // it; either fails here, before at - 1 is used as an index.
        QVERIFY(at > 0);
        QCOMPARE(items.at(at - 1), Action("FileExportCsvItem"));
        // The history, its print, the two signature items, the summary, the two record
        // settings and the program's options follow it, then the separator above "&Salir".
        QCOMPARE(items.at(at + 1), Action("FileHistoryItem"));
        // Counting from the import item: history 1, its print 2, signature items 3 and 4, summary
        // 5, record settings 6 and 7, options 8, separator 9, exit 10. A new entry in between
        // shifts the numbers after it.
        QCOMPARE(items.at(at + 5), Action("FileSummaryItem"));
        QVERIFY(items.at(at + 9)->isSeparator());
        QCOMPARE(items.at(at + 10), Action("FileExitItem"));
        QAction* item = Action("FileImportItem");
        QCOMPARE(item->text(), QStringLiteral("I&mportar datos..."));
        QCOMPARE(item->toolTip(), QStringLiteral("Archivo"));
        QCOMPARE(item->statusTip(),
                 QStringLiteral("Importa los datos de una hoja de cálculo a un método nuevo"));
        QCOMPARE(OwnHelpContext(item), kImportHelpContext);
    }

    // It makes a new method: available exactly when "&Nuevo" is.
    void enabledWithNuevo() {
        const CommandEvent events[] = {
            CommandEvent::New,       CommandEvent::GridEntered,    CommandEvent::LastChild,
            CommandEvent::Open,      CommandEvent::CloseOnCapture, CommandEvent::New,
            CommandEvent::LastChild,
        };
        QVERIFY(Action("FileImportItem")->isEnabled());
        // Comparing the two items proves little if neither is ever off, so the sequence of events
        // must turn "&Nuevo" off at least once.
        bool seenOff = false;
        for (const CommandEvent event : events) {
            main_->ApplyCommandEvent(event);
            const bool nuevo = Action("FileNewItem")->isEnabled();
            QCOMPARE(Action("FileImportItem")->isEnabled(), nuevo);
            seenOff = seenOff || !nuevo;
        }
        QVERIFY(seenOff);
    }

    // The values in the session's decimal separator, the number of lots from the rows, the
    // identities with the lots; a record to complete and save.
    void newMethodFromAFile_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QChar>("session");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("ids");
        // The fourth identity of each row is the hard one: a semicolon here, double quotes in the
        // next. Both must arrive whole, as one cell.
        QTest::newRow("LibreOffice, Spanish, in a session with a point")
            << "libreoffice-es-semicolon.csv" << QChar(u'.')
            << QStringList{"99.8", "100.4", "98.7",  "101.2", "100",
                           "99.5", "98.9",  "100.7", "99.95", "100.1"}
            << QStringList{"L-2301-045", "L-2301-046", "L-2301-047", "L-2301-048; reanálisis",
                           "L-2301-049", "L-2301-050", "L-2301-051", "L-2301-052",
                           "L-2301-053", "L-2301-054"};
        QTest::newRow("Gnumeric, English, in a Spanish session")
            << "gnumeric-en.csv" << QChar(u',')
            << QStringList{"99,81", "100,02", "98,64", "101,3", "100", "99,47", "99,9"}
            << QStringList{"G-7731", "G-7732", "G-7733", "G-7734 \"rework\"",
                           "G-7735", "G-7736", "G-7737"};
    }
    void newMethodFromAFile() {
        QFETCH(QString, file);
        QFETCH(QChar, session);
        QFETCH(QStringList, values);
        QFETCH(QStringList, ids);
        SetDecimalSeparator(session);
        Import(Fixture(file.toLatin1().constData()));
        QCOMPARE(dialogs_->messages, QStringList());
        QCOMPARE(dialogs_->errors, QStringList());
        QCOMPARE(dialogs_->openDialogs.size(), 1);
        QCOMPARE(dialogs_->openDialogs[0].title, QStringLiteral("Importar datos"));
        QCOMPARE(dialogs_->openDialogs[0].filter,
                 QStringLiteral("Datos de hoja de cálculo (*.csv *.tsv *.txt);;Todos los "
                                "archivos (*)"));
        QCOMPARE(chooserTexts_.value(0), QStringLiteral("Importar datos"));
        QCOMPARE(chooserTexts_.value(1),
                 QStringLiteral("Archivo: %1 (codificación: UTF-8)").arg(file));

        QVERIFY(Finforma != nullptr);
        QCOMPARE(Finforma->windowTitle(), QStringLiteral("Nuevo"));
        QCOMPARE(Finforma->lotCountText(), QString::number(values.size()));
        QCOMPARE(Finforma->rowCount(), values.size() + 1);
        QCOMPARE(Values(), values);
        QCOMPARE(Finforma->cellText(0, values.size()),
                 QStringLiteral("Lote %1").arg(values.size()));
        QStringList shownIds;
        for (int lot = 1; lot <= values.size(); ++lot)
            shownIds.append(Finforma->annotations().Id(lot));
        QCOMPARE(shownIds, ids);
        // Lots count from 1 and the list from 0, so lot 4 is ids.at(3), the identity with the
        // special characters.
        QCOMPARE(main_->Extras().LotId(4), ids.at(3));
        QCOMPARE(main_->Marker(), QStringLiteral("Modificado"));
        QVERIFY(!Action("FileNewItem")->isEnabled());
        QVERIFY(!Action("FileImportItem")->isEnabled());
        // Every value is there: nothing waits for the grid to be entered.
        for (const char* on : {"mnucalculos", "mnuamovil", "mnulotes", "FileSaveItem",
                               "FilePrintItem", "FileExportCsvItem"})
            QVERIFY2(Action(on)->isEnabled(), on);
        // Once the method has its name, analyst and date, it passes the capture check.
        Finforma->SetFields(QStringLiteral("Valoración"), QStringLiteral("Analista"),
                            QStringLiteral("2024-03-01"), Finforma->lotCountText());
        ValidateCapture(*Finforma);
        QCOMPARE(CaptureError, 0);
        QCOMPARE(dialogs_->messages, QStringList());
    }

    // The identities are written with the method.
    void identitiesSaved() {
        SetDecimalSeparator(u',');
        // The condition is a check too: if any lot other than 4 were faulty, or none, the chooser
        // would be cancelled and Finforma would stay null.
        Import(Fixture("gnumeric-es-tab.txt"), [](ImportChooser& chooser) {
            // The missing value of lot 4 is typed in afterwards.
            return chooser.Lots().faulty == QList<int>{4};
        });
        QVERIFY(Finforma != nullptr);
        Finforma->SetFields(QStringLiteral("Valoración"), QStringLiteral("Analista"),
                            QStringLiteral("2024-03-01"), Finforma->lotCountText());
        Finforma->SetCellText(1, 4, QStringLiteral("99,9"));
        const QString path = dir_.filePath(QStringLiteral("importado.w10"));
        dialogs_->saveAnswers = {path};
        QVERIFY(main_->FileSaveAs());
        const QByteArray saved = FileContents(path);
        // One byte, F3, stands for ó, as in Latin-1, and lines end in CR LF. The lot count comes
        // before the date, the reverse of SetFields, and the value typed for lot 4 is fourth among
        // the five.
        QVERIFY(
            saved.startsWith("Valoraci\xf3n\r\nAnalista\r\n5\r\n2024-03-01\r\n99,2\r\n100,35\r\n"
                             "98,8\r\n99,9\r\n101\r\n"));
        for (const char* id : {"\"A-01\"", "\"A-03\"", "\"A-05\""})
            QVERIFY2(saved.contains(id), id);
    }

    void cancelledChangesNothing() {
        Import(Fixture("gnumeric-en.csv"), [](ImportChooser&) { return false; });
        QCOMPARE(chooserTexts_.size(), 2);
        QVERIFY(Finforma == nullptr);
        QCOMPARE(OpenChildren(*main_), 0);
        QVERIFY(Action("FileImportItem")->isEnabled());
        // No file chosen: no chooser either.
        dialogs_->openAnswers.clear();
        // Triggered directly, as Import would look for a chooser; the count stays at the two texts
        // of the first one.
        Action("FileImportItem")->trigger();
        Settle();
        QCOMPARE(chooserTexts_.size(), 2);
        QVERIFY(Finforma == nullptr);
        QCOMPARE(dialogs_->messages, QStringList());
    }

    // Too many rows: the chooser says so and takes nothing until fewer are left.
    void tooManyRows() {
        SetDecimalSeparator(u'.');
        // A heading and a hundred values put the same file on both sides of the limit: 101 rows
        // when the heading counts as data, 100 when it does not.
        QByteArray bytes = "Recobro\n";
        for (int lot = 1; lot <= 100; ++lot)
            bytes += "99.5\n";
        const QString path = Write(QStringLiteral("cien.csv"), bytes);
        QString refused;
        Import(path, [&refused](ImportChooser& chooser) {
            auto* accept = chooser.findChild<QPushButton*>(QStringLiteral("btnaceptar"));
            chooser.findChild<QCheckBox*>(QStringLiteral("encabezado"))->setChecked(false);
            // Filled only while the button is disabled, so comparing the text afterwards also
            // proves that the choice was refused.
            if (!accept->isEnabled())
                refused = chooser.Summary();
            return accept->isEnabled();
        });
        QCOMPARE(refused,
                 QStringLiteral("El archivo tiene 101 filas de datos; un método tiene de 2 a 100 "
                                "lotes."));
        QVERIFY(Finforma == nullptr);
        // With the header left out, the hundred lots go in.
        Import(path);
        QVERIFY(Finforma != nullptr);
        QCOMPARE(Finforma->lotCountText(), QStringLiteral("100"));
        QCOMPARE(Finforma->cellText(1, 100), QStringLiteral("99.5"));
    }

    void fileThatIsNoText() {
        // The size is given because the content ends in two zero bytes: built from the bare
        // literal, the array would stop at the first and hold four bytes instead of six.
        const QString path = Write(QStringLiteral("libro.xlsx"), QByteArray("PK\x03\x04\0\0", 6));
        dialogs_->openAnswers = {path};
        Action("FileImportItem")->trigger();
        Settle();
        QCOMPARE(dialogs_->messages,
                 QStringList{QStringLiteral("El archivo %1 no es de texto. Guárdelo desde la hoja "
                                            "de cálculo como CSV o como texto y vuelva a "
                                            "importarlo.")
                                 .arg(path)});
        QVERIFY(Finforma == nullptr);
    }

    // What cannot be read is reported as "&Abrir..." reports it.
    void fileThatCannotBeRead() {
        dialogs_->openAnswers = {dir_.filePath(QStringLiteral("no-existe.csv"))};
        Action("FileImportItem")->trigger();
        Settle();
        QCOMPARE(dialogs_->errors.size(), 1);
        QCOMPARE(dialogs_->errors[0], QStringLiteral("File not found."));
        QVERIFY(Finforma == nullptr);
        // A folder is no file to read either.
        dialogs_->openAnswers = {dir_.path()};
        Action("FileImportItem")->trigger();
        Settle();
        QCOMPARE(dialogs_->errors.size(), 2);
        QVERIFY(Finforma == nullptr);
    }
};

// Provides main with a QApplication. The include below is needed because the Q_OBJECT class is
// defined in a .cpp file.
QTEST_MAIN(TestImportData)
#include "tst_importdata.moc"
