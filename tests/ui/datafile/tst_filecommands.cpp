/*
 * Runs the main window's file commands (new, open, save, save as, close, files from the command
 * line, recovery after a crash) on real files in a temporary folder. A test queues the answers in
 * dialogs_ before the command that asks for them, acts through the menu or the window's own
 * methods, then checks the child window, the charts' captions, the enabled commands, the messages
 * and the bytes written. Opening is not available at the program's start, so init() first applies
 * the event that enables it. The folder is shared by the whole run, so a name used again is
 * removed or overwritten first.
 */
#include "app/Forms.h"
#include "app/Main.h"
#include "app/Startup.h"
#include "capture/Fdatos.h"
#include "datafile/MethodHistory.h"
#include "document/Autosave.h"
#include "document/MethodLock.h"
#include "plot/ControlChartOptions.h"
#include "plot/FrmPlot.h"
#include "plot/PlotForm.h"
#include "plot/RangeChartOptions.h"
#include "print/DeskJetChooser.h"
#include "print/LaserChooser.h"
#include "print/PrinterOptionsDialog.h"
#include "support/ScriptedDialogs.h"
#include "support/TestFiles.h"
#include "support/WindowTesting.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLockFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

using namespace WindowTesting;

namespace {

// The method's lines as saved: each save adds its entry to the history after them.
QByteArray SavedLines(const QString& path) {
    // The byte 0x1A ends the method's lines and the history follows it as a block that opens with
    // a brace: "M\r\nA\r\n", 0x1A, "\r\n{...}" gives back "M\r\nA\r\n". Without a history the
    // result is a text that matches no method, so the caller's comparison fails and shows the
    // file.
    const QByteArray bytes = FileContents(path);
    if (!bytes.contains("\x1A\r\n{") || !bytes.contains("\"history\""))
        return "no history after the lines: " + bytes;
    return bytes.left(bytes.indexOf('\x1A'));
}

} // namespace

// QObject has to stay the first base, as moc requires. dir_ belongs to the test object and so
// outlives the program that init() and cleanup() start and stop for each test.
class TestFileCommands : public QObject, private ProgramFixture {
    Q_OBJECT

    QTemporaryDir dir_;

    QString Copy(const char* fixture) {
        const QString path = dir_.filePath(QLatin1String(fixture));
        QFile::remove(path);
        QFile::copy(QStringLiteral(EVALHIST_FIXTURES "/w10/") + QLatin1String(fixture), path);
        // QFile::copy() carries over the permissions of the source, and a fixture may come from a
        // read-only tree. The tests save onto this copy, so its owner must be able to write.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        return path;
    }
    // The name must be that of an existing action: the pointer found is used at once, here and in
    // Trigger().
    bool Enabled(const char* name) const {
        return main_->findChild<QAction*>(QLatin1String(name))->isEnabled();
    }
    void Trigger(const char* name) { main_->findChild<QAction*>(QLatin1String(name))->trigger(); }
    // A new method of nine lots, typed and not saved.
    void TypeNewMethod() {
        // Row 0 of the grid holds the headings, so lots 1 to 9 sit in the rows of the same number,
        // with their values in column 1. The method is marked as modified outright, since the
        // tests that use it expect the marker "Modificado" to remain after a save that fails.
        main_->FileNew();
        main_->ApplyCommandEvent(CommandEvent::GridEntered);
        for (int lot = 1; lot <= 9; ++lot)
            Finforma->SetCellText(1, lot, QStringLiteral("99"));
        Finforma->SetModified(true);
    }

private slots:
    void init() {
        Start();
        // "&Abrir..." is available once a child window has closed as the last one.
        main_->ApplyCommandEvent(CommandEvent::LastChild);
    }
    void cleanup() { Stop(); }

    // Nothing shows the dialogs and the choosers at start, so they are made when first used: an
    // opened file fills the captions of both options dialogs, and a dialog keeps what it holds.
    void dialogsAreMadeWhenFirstUsed() {
        // IfMade() looks without making the dialog, so these checks do not bring about what they
        // test for.
        QVERIFY(OptionsDlg.IfMade() == nullptr);
        QVERIFY(optdlg.IfMade() == nullptr);
        QVERIFY(Fopprt1.IfMade() == nullptr);
        QVERIFY(Fopprt.IfMade() == nullptr);
        QVERIFY(FOPRT.IfMade() == nullptr);
        dialogs_->openAnswers = {Copy("valoracion-9-lotes.w10")};
        Trigger("FileOpenItem");
        TControlChartOptions* made = OptionsDlg.IfMade();
        QVERIFY(made != nullptr);
        QCOMPARE(made->parentWidget(), main_.get());
        // The dialog did not exist when the file was read, yet it must show that file's caption,
        // the same one the chart has.
        QCOMPARE(made->TitleText(), PlotForm->Plotter().Title);
        QCOMPARE(optdlg->TitleText(), QStringLiteral("Amplitud móvil: valoración"));
        // A changed title tells the dialog that exists from one made anew: a second dialog, or
        // captions filled in again at the next use, would not show "T".
        made->SetCaptions({QStringLiteral("T"), QStringLiteral("X"), QStringLiteral("Y")});
        QCOMPARE(OptionsDlg.Get(), made);
        QCOMPARE(OptionsDlg->TitleText(), QStringLiteral("T"));
        QVERIFY(Fopprt1.IfMade() == nullptr);
    }

    void openAFieldFile() {
        const QString path = Copy("valoracion-9-lotes.w10");
        dialogs_->openAnswers = {path};
        // A marker of one blank differs both from the empty text and from "Modificado", so any
        // write to it during the open would be seen at the end.
        main_->SetMarker(QStringLiteral(" "));
        Trigger("FileOpenItem");
        QCOMPARE(dialogs_->openDialogs.size(), 1);
        QCOMPARE(dialogs_->openDialogs[0].title, QStringLiteral("Abrir archivo"));
        QCOMPARE(dialogs_->openDialogs[0].filter, QStringLiteral("Koldex v. w3.0 (*.w10)"));
        QCOMPARE(dialogs_->openDialogs[0].defaultSuffix, QStringLiteral("w10"));
        QVERIFY(Finforma != nullptr);
        QCOMPARE(Finforma->windowTitle(), path);
        QCOMPARE(Finforma->methodName(),
                 QStringLiteral("Valoración de ácido acetilsalicílico por HPLC"));
        QCOMPARE(Finforma->lotCountText(), QStringLiteral("9"));
        // Nine lots and the row of headings make ten rows.
        QCOMPARE(Finforma->rowCount(), 10);
        QCOMPARE(Finforma->cellText(0, 9), QStringLiteral("Lote 9"));
        QCOMPARE(Finforma->cellText(1, 9), QStringLiteral("99.95"));
        QVERIFY(Finforma->findChild<QLineEdit*>(QStringLiteral("emetodo"))->isReadOnly());
        QVERIFY(Finforma->IsReadOnly());
        QCOMPARE(Finforma->findChild<QTableWidget*>(QStringLiteral("stgdatos"))->editTriggers(),
                 QAbstractItemView::NoEditTriggers);
        QCOMPARE(PlotForm->Plotter().Title,
                 QStringLiteral("Carta de control: valoración de ácido acetilsalicílico"));
        QCOMPARE(FrmPlot->Plotter().YLabel, QStringLiteral("Amplitud Movil"));
        QCOMPARE(OptionsDlg->TitleText(), PlotForm->Plotter().Title);
        QCOMPARE(optdlg->TitleText(), QStringLiteral("Amplitud móvil: valoración"));
        // With a method open, the commands that print, calculate and close are on, while new and
        // open are off because one method is open at a time. Saving is off until something
        // changes. Passing the name to QVERIFY2 makes a failure tell which action it was.
        for (const char* on : {"mnuclose", "FilePrintItem", "mnucalculos", "mnuamovil",
                               "mnuinforme", "WindowTileItem", "pmnugam"})
            QVERIFY2(Enabled(on), on);
        for (const char* off : {"FileNewItem", "FileOpenItem", "FileSaveItem", "FileSaveAsItem"})
            QVERIFY2(!Enabled(off), off);
        QCOMPARE(main_->Marker(), QStringLiteral(" ")); // the marker stays as it was
    }

    void openedMethodSavedThroughTheClosingQuestion() {
        const QString path = Copy("valoracion-9-lotes.w10");
        const QByteArray before = FileContents(path);
        dialogs_->openAnswers = {path};
        Trigger("FileOpenItem");
        // The field is read-only, so the key changes no text, but it still marks the method as
        // modified. That gives a save whose lines must equal the ones read.
        QTest::keyClick(Finforma->findChild<QLineEdit*>(QStringLiteral("emetodo")), Qt::Key_A);
        QCOMPARE(main_->Marker(), QStringLiteral("Modificado"));
        // Answers the question whether to save on closing. The method already has its file, so no
        // save dialog may follow.
        dialogs_->yesNoAnswers = {true};
        main_->mnucloseClick();
        Settle();
        QCOMPARE(OpenChildren(*main_), 0);
        QVERIFY(dialogs_->saveDialogs.isEmpty());
        // Fields, values and the six captions come back byte for byte.
        QCOMPARE(SavedLines(path), before);
    }

    // An opened method's values stay as read; its annotations change, and "&Guardar" writes them.
    void openedMethodWithNewAnnotationsSaved() {
        const QString path = Copy("valoracion-9-lotes.w10");
        dialogs_->openAnswers = {path};
        Trigger("FileOpenItem");
        QVERIFY(!Enabled("FileSaveItem"));
        // The annotations are taken as a whole, changed and handed back: it is SetAnnotations()
        // that marks the method as modified and enables the save commands.
        LotAnnotations annotations = Finforma->annotations();
        annotations.ids[3] = QStringLiteral("L-2301-047");
        Finforma->SetAnnotations(annotations);
        QCOMPARE(main_->Marker(), QStringLiteral("Modificado"));
        QVERIFY(Enabled("FileSaveItem"));
        QVERIFY(Enabled("FileSaveAsItem"));
        // "Aceptar número de lotes" leaves a method of a file with changes savable.
        emit Finforma->Accepted();
        QVERIFY(Enabled("FileSaveItem"));
        Trigger("FileSaveItem");
        // The method was opened from a file, so saving asks for no name; success shows in the
        // cleared marker, the new text in the file and the absence of messages.
        QVERIFY(dialogs_->saveDialogs.isEmpty());
        QCOMPARE(main_->Marker(), QString());
        QVERIFY(FileContents(path).contains("L-2301-047"));
        QVERIFY2(dialogs_->messages.isEmpty(), qPrintable(dialogs_->messages.join('|')));
    }

    // Another program holds the method open: here it opens for reading, says who holds it, and
    // "&Guardar" writes nothing.
    void aMethodOpenElsewhereOpensForReading() {
        const QString path = Copy("valoracion-9-lotes.w10");
        const QByteArray before = FileContents(path);
        // Taking the lock here, before the open, plays the part of the other program. A stale time
        // of zero keeps the lock from expiring by age, and tryLock(0) takes it without waiting.
        QLockFile other(MethodLockFile(path));
        other.setStaleLockTime(0);
        QVERIFY(other.tryLock(0));
        dialogs_->openAnswers = {path};
        Trigger("FileOpenItem");
        // value(0) gives an empty text when nothing was said, so a missing message fails the check
        // instead of reading past the end of the list.
        QVERIFY2(dialogs_->messages.value(0).contains(
                     QStringLiteral("«valoracion-9-lotes.w10» lo tiene abierto ")),
                 qPrintable(dialogs_->messages.join('|')));
        QVERIFY(dialogs_->messages.value(0).contains(QStringLiteral("sólo para leer")));
        // The annotations can still be changed in a method opened for reading. The refusal comes
        // at the save, and the marker stays because the change is still not in the file.
        LotAnnotations annotations = Finforma->annotations();
        annotations.ids[3] = QStringLiteral("L-2301-047");
        Finforma->SetAnnotations(annotations);
        Trigger("FileSaveItem");
        QVERIFY(dialogs_->messages.last().contains(QStringLiteral("no se ha guardado")));
        QCOMPARE(FileContents(path), before);
        QCOMPARE(main_->Marker(), QStringLiteral("Modificado"));
    }

    // A change another tool made to the file is said once when the window comes back, and
    // "&Guardar" never writes over it.
    void aChangeOnTheDiskIsSaidAndKept() {
        const QString path = Copy("valoracion-9-lotes.w10");
        dialogs_->openAnswers = {path};
        Trigger("FileOpenItem");
        QVERIFY(QFile::exists(MethodLockFile(path)));
        // With the file untouched the check has nothing to say; this shows that the message
        // further on comes from the change and not from the check itself.
        main_->CheckFileOnDisk();
        QVERIFY(dialogs_->messages.isEmpty());
        // One value becomes another of the same length, 100.4 to 100.5, so the file's size stays
        // the same and cannot give the change away. The line ends in the pattern keep the
        // replacement to a whole line.
        const QByteArray theirs = FileContents(path).replace("\r\n100.4\r\n", "\r\n100.5\r\n");
        {
            // The block closes the file, and so writes out its buffer, before the window looks at
            // the disk.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(theirs);
        }
        // Called twice, as when the window comes back two times: the same change must give one
        // message, not two.
        main_->CheckFileOnDisk();
        main_->CheckFileOnDisk();
        QCOMPARE(dialogs_->messages.size(), 1);
        QVERIFY(dialogs_->messages[0].startsWith(
            QStringLiteral("«valoracion-9-lotes.w10» cambió en el disco desde que se abrió")));
        LotAnnotations annotations = Finforma->annotations();
        annotations.ids[3] = QStringLiteral("L-2301-047");
        Finforma->SetAnnotations(annotations);
        Trigger("FileSaveItem");
        QVERIFY2(dialogs_->errors.value(0).contains(QStringLiteral("cambió en el disco")),
                 qPrintable(dialogs_->errors.join('|')));
        // The refused save must leave the other tool's bytes, neither the old ones nor a mixture
        // of both.
        QCOMPARE(FileContents(path), theirs);
        // Closing the method lets the file go.
        Finforma->SetModified(false);
        // The parent of the form is its child window in the main window. Its closing may end only
        // in the event loop, so the next line waits for the lock file to go instead of looking
        // once.
        QVERIFY(Finforma->parentWidget()->close());
        QTRY_VERIFY(!QFile::exists(MethodLockFile(path)));
    }

    // "Guardar como" onto another method's record is refused, whatever the overwrite question
    // answered; the file keeps its history.
    void saveAsNeverReplacesAnotherRecord() {
        const QString path = Copy("valoracion-9-lotes.w10");
        // Gives the copy a history of one entry, appended after its lines as a save would leave
        // it. That entry is the "1 entrada" of the message, and it is what makes the file another
        // method's record.
        MethodExtras extras;
        AppendHistory(extras, FileContents(path), QByteArray(),
                      {QDateTime::currentDateTime(), QStringLiteral("lreyes"),
                       QStringLiteral("Luis Reyes"), QStringLiteral("PC"), QStringLiteral("3.1"),
                       QStringLiteral("Creación")});
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::Append));
            file.write(EncodeExtras(extras));
        }
        const QByteArray theirs = FileContents(path);
        TypeNewMethod();
        // The queued answer names the existing file, as if the user had agreed to overwrite it.
        // The refusal therefore has to come from the save itself.
        dialogs_->saveAnswers = {path};
        Trigger("FileSaveAsItem");
        QCOMPARE(dialogs_->messages.value(0),
                 QStringLiteral("«valoracion-9-lotes.w10» es otro método con historial (1 "
                                "entrada): elija otro nombre."));
        QCOMPARE(FileContents(path), theirs);
        QCOMPARE(Finforma->windowTitle(), QStringLiteral("Nuevo"));
    }

    // A method typed and not saved is kept where a crash cannot take it, at each "Aceptar número
    // de lotes" and every minute; a save clears it. At the next start it is offered and opens as a
    // new method, never over a file.
    void typedValuesOutliveACrash() {
        main_->FileNew();
        main_->ApplyCommandEvent(CommandEvent::GridEntered);
        // Each lot gets its own value, 99.1 to 99.9, so finding 99.9 in the kept file and later in
        // row 9 shows that the last lot came through in its place.
        for (int lot = 1; lot <= 9; ++lot)
            Finforma->SetCellText(1, lot, QStringLiteral("99.%1").arg(lot));
        Finforma->SetModified(true);
        // Called directly, so that the test does not wait for the minute to pass.
        main_->AutosaveNow();
        // The kept file bears the process number, which gives each running program a file of its
        // own.
        const QString slot =
            AutosaveFolder() +
            QStringLiteral("/metodo-%1.w10").arg(QCoreApplication::applicationPid());
        QVERIFY(QFile::exists(slot));
        const QByteArray kept = FileContents(slot);
        QVERIFY(kept.contains("\r\n99.9\r\n"));
        const QString path = dir_.filePath(QStringLiteral("tecleado.w10"));
        dialogs_->saveAnswers = {path};
        Trigger("FileSaveItem");
        QVERIFY(!QFile::exists(slot));
        // After the save there is nothing unsaved, so a further autosave must not bring the file
        // back.
        main_->AutosaveNow();
        QVERIFY(!QFile::exists(slot));
        Finforma->SetModified(false);
        QVERIFY(Finforma->parentWidget()->close());
        // The recovered method takes the place of the open one, so the test waits until the window
        // has let its document go before it offers any recovery.
        QTRY_VERIFY(main_->Document() == nullptr);

        // What a killed program left: offered, recovered as a new method, then gone.
        const QString left = AutosaveFolder() + QStringLiteral("/metodo-999999.w10");
        {
            // The bytes kept earlier go under another process's number: to this program they look
            // like the remains of one that did not end properly.
            QFile file(left);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(kept);
        }
        dialogs_->yesNoAnswers = {true};
        main_->OfferRecovery();
        QVERIFY2(dialogs_->questions.value(0).contains(
                     QStringLiteral("Hay un método sin guardar de un método nunca guardado")),
                 qPrintable(dialogs_->questions.join('|')));
        QVERIFY(main_->Document() != nullptr);
        QCOMPARE(Finforma->windowTitle(), QStringLiteral("Nuevo"));
        QCOMPARE(Finforma->cellText(1, 9), QStringLiteral("99.9"));
        QCOMPARE(main_->Marker(), QStringLiteral("Modificado"));
        // The values pass from the file left behind to the one of this process. The recovered
        // method is itself unsaved, so it must be covered against a second crash at once.
        QVERIFY(!QFile::exists(left));
        QVERIFY(QFile::exists(slot));
    }

    // The fields' length limits are for typing: texts longer than them are kept whole.
    void longTextsAreKeptWhole() {
        const QString path = Copy("textos-largos.w10");
        const QByteArray before = FileContents(path);
        dialogs_->openAnswers = {path};
        Trigger("FileOpenItem");
        QCOMPARE(Finforma->methodName(),
                 QStringLiteral("Valoración de ácido acetilsalicílico por cromatografía de "
                                "líquidos de alta resolución"));
        // The count is kept as the text that was read, zeros in front included. Turned into a
        // number and back it would be "3", and the comparison of the saved lines would fail.
        QCOMPARE(Finforma->lotCountText(), QStringLiteral("0003"));
        QCOMPARE(Finforma->date(), QStringLiteral("martes 14 de diciembre de 2026"));
        QCOMPARE(OptionsDlg->YLabelText(),
                 QStringLiteral("Porcentaje recuperado frente al estándar"));
        QCOMPARE(
            optdlg->TitleText(),
            QStringLiteral("Amplitud móvil de la valoración de ácido acetilsalicílico por HPLC"));
        // Nothing was changed, so the method is marked by hand to have the closing question save
        // it; the result must equal the file that was read.
        Finforma->SetModified(true);
        dialogs_->yesNoAnswers = {true};
        main_->mnucloseClick();
        Settle();
        QCOMPARE(OpenChildren(*main_), 0);
        QCOMPARE(SavedLines(path), before);
    }

    // A text too long for a line is shown by its start and kept whole.
    void hugeTextsAreShownByTheirStartAndKeptWhole() {
        // The name has 3003 characters and ends in "fin", so a text cut anywhere loses an ending
        // that can be recognised.
        const QString name = QString(3000, QLatin1Char('m')) + QStringLiteral("fin");
        const QString caption = QString(600, QLatin1Char('c'));
        const QString path = dir_.filePath(QStringLiteral("enorme.w10"));
        // The order of the lines in a file: method, analyst, number of lots, date, one line for
        // each value (two here), then title, X and Y captions of the control chart and the same
        // three of the range chart. The long caption is thus the last one.
        const QByteArray before = "M\r\nA\r\n2\r\nF\r\n99\r\n98\r\nT\r\nX\r\nY\r\nT2\r\nX2\r\n" +
                                  caption.toLatin1() + "\r\n";
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The long name takes the place of the single "M" at the front: mid(1) is the text without
        // that first letter.
        file.write(before.left(0) + name.toLatin1() + before.mid(1));
        file.close();
        const QByteArray bytes = FileContents(path);
        dialogs_->openAnswers = {path};
        Trigger("FileOpenItem");
        QCOMPARE(Finforma->methodName(), name);
        QLineEdit* field = Finforma->findChild<QLineEdit*>(QStringLiteral("emetodo"));
        // The field shows the first 500 characters and three dots, while methodName() above gives
        // all 3003.
        QCOMPARE(field->text(), QString(500, QLatin1Char('m')) + QStringLiteral("..."));
        QCOMPARE(optdlg->YLabelText(), caption);
        QLineEdit* captionField = optdlg->findChild<QLineEdit*>(QStringLiteral("YLblEdit"));
        // A field that shows just the start of its caption cannot be edited, or the short form
        // could replace the whole text. The X caption beside it is short and stays editable.
        QVERIFY(captionField->isReadOnly());
        QVERIFY(!optdlg->findChild<QLineEdit*>(QStringLiteral("XLblEdit"))->isReadOnly());
        Finforma->SetModified(true);
        dialogs_->yesNoAnswers = {true};
        main_->mnucloseClick();
        Settle();
        QCOMPARE(SavedLines(path), bytes);
        // A caption of ordinary length makes the field editable again.
        optdlg->SetCaptions({QStringLiteral("T"), QStringLiteral("X"), QStringLiteral("Y")});
        QVERIFY(!captionField->isReadOnly());
        QCOMPARE(optdlg->YLabelText(), QStringLiteral("Y"));
    }

    void failedOpenLeavesNoWindow_data() {
        QTest::addColumn<bool>("commandLine");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("message");
        // The file named on the command line is read with the same messages as the dialog's.
        for (const bool commandLine : {false, true}) {
            // Three failures by two routes give six rows. In the second kind the count is 101, one
            // more than the limit of 100. In the third the bytes are empty, which tells the test
            // to make no file at all.
            const char* route = commandLine ? "command line" : "dialog";
            QTest::addRow("%s, count not an integer", route)
                << commandLine << QByteArray("M\r\nA\r\nx\r\nF\r\n")
                << "'x' is not a valid integer value."
                << "";
            QTest::addRow("%s, count out of range", route)
                << commandLine << QByteArray("M\r\nA\r\n101\r\nF\r\n") << ""
                << "Datos fuera de rango, 2-100 Lotes";
            QTest::addRow("%s, no such file", route)
                << commandLine << QByteArray() << "File not found."
                << "";
        }
    }
    void failedOpenLeavesNoWindow() {
        QFETCH(bool, commandLine);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        QFETCH(QString, message);
        const QString path = dir_.filePath(QStringLiteral("malo.w10"));
        // An earlier row may have left its file here, and the rows for a missing file need the
        // name to be free.
        QFile::remove(path);
        if (!bytes.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(bytes);
            file.close();
        }
        if (commandLine) {
            // init() has already enabled opening; this event puts the commands back as they are at
            // the program's start, the state in which a file from the command line is read.
            main_->ApplyCommandEvent(CommandEvent::Start);
            main_->OpenFiles({path});
        } else {
            dialogs_->openAnswers = {path};
            Trigger("FileOpenItem");
        }
        Settle();
        // The open may have made a form before it met the bad line, so both the pointer and the
        // number of child windows are checked.
        QVERIFY(Finforma == nullptr);
        QCOMPARE(OpenChildren(*main_), 0);
        // Each row has either an error or a message. The other text is empty and stands for an
        // empty list, so a failure told twice, or in the wrong way, does not pass.
        QCOMPARE(dialogs_->errors, error.isEmpty() ? QStringList() : QStringList{error});
        QCOMPARE(dialogs_->messages, message.isEmpty() ? QStringList() : QStringList{message});
        // The commands stay as they were: at the program's start "&Abrir..." is not available.
        QCOMPARE(Enabled("FileOpenItem"), !commandLine);
        QVERIFY(Enabled("FileNewItem"));
        // A wait cursor set for the reading must be taken back on the failing paths too.
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    void fileGivenOnTheCommandLine() {
        const QString path = Copy("valoracion-9-lotes.w10");
        main_->ApplyCommandEvent(CommandEvent::Start);
        const QString folder = QDir::currentPath();
        // A name without a folder is resolved against the current folder, so that is changed for
        // the call. It is set back before the first check, because a failed check leaves the
        // function and later tests would run in the wrong folder.
        QDir::setCurrent(dir_.path());
        main_->OpenFiles({QStringLiteral("valoracion-9-lotes.w10")});
        QDir::setCurrent(folder);
        QVERIFY(dialogs_->openDialogs.isEmpty());
        QVERIFY(dialogs_->messages.isEmpty());
        QVERIFY(dialogs_->errors.isEmpty());
        QCOMPARE(OpenChildren(*main_), 1);
        QVERIFY(Finforma != nullptr);
        // The full path, so that the caption and "&Guardar" do not depend on the current folder.
        QCOMPARE(Finforma->windowTitle(), path);
        QCOMPARE(Finforma->methodName(),
                 QStringLiteral("Valoración de ácido acetilsalicílico por HPLC"));
        QCOMPARE(Finforma->cellText(1, 9), QStringLiteral("99.95"));
        QVERIFY(Finforma->findChild<QLineEdit*>(QStringLiteral("emetodo"))->isReadOnly());
        QVERIFY(Finforma->IsReadOnly());
        QCOMPARE(Finforma->findChild<QTableWidget*>(QStringLiteral("stgdatos"))->editTriggers(),
                 QAbstractItemView::NoEditTriggers);
        QCOMPARE(PlotForm->Plotter().Title,
                 QStringLiteral("Carta de control: valoración de ácido acetilsalicílico"));
        QCOMPARE(optdlg->TitleText(), QStringLiteral("Amplitud móvil: valoración"));
        for (const char* on : {"mnuclose", "FilePrintItem", "mnucalculos", "WindowTileItem"})
            QVERIFY2(Enabled(on), on);
        for (const char* off : {"FileNewItem", "FileOpenItem", "FileSaveItem"})
            QVERIFY2(!Enabled(off), off);
        // "&Abrir..." later starts from the file opened here.
        main_->mnucloseClick();
        Settle();
        // No answer is queued, so the dialog counts as cancelled; just the file name it starts
        // with matters here.
        main_->FileOpen();
        QCOMPARE(dialogs_->openDialogs.size(), 1);
        QCOMPARE(dialogs_->openDialogs[0].fileName, path);
    }

    void onlyTheFirstOfSeveralFilesOpens() {
        const QString first = Copy("valoracion-9-lotes.w10");
        const QString second = dir_.filePath(QStringLiteral("otro.w10"));
        const QString third = dir_.filePath(QStringLiteral("no existe.w10"));
        QVERIFY(QFile::copy(first, second));
        main_->ApplyCommandEvent(CommandEvent::Start);
        // The second file exists and the third does not, yet both get the same message and no
        // error is reported: names after the first are refused without being opened.
        main_->OpenFiles({first, second, third});
        Settle();
        QCOMPARE(OpenChildren(*main_), 1);
        QCOMPARE(Finforma->windowTitle(), first);
        const QString text = QStringLiteral("Sólo puede haber un método abierto a la vez: no se "
                                            "abrió %1");
        QCOMPARE(dialogs_->messages, (QStringList{text.arg(second), text.arg(third)}));
        QVERIFY(dialogs_->errors.isEmpty());
    }

    void cancelChangesNothing() {
        // Taken before any command, so it also holds what earlier tests left in the folder; the
        // comparison at the end is about new files alone.
        const QStringList files = QDir(dir_.path()).entryList(QDir::Files);
        // No answers are queued in this test, which the dialogs take as a cancel, first for
        // opening and then for saving.
        Trigger("FileOpenItem");
        QCOMPARE(OpenChildren(*main_), 0);
        main_->FileNew();
        main_->ApplyCommandEvent(CommandEvent::GridEntered);
        for (int lot = 1; lot <= 9; ++lot)
            Finforma->SetCellText(1, lot, QStringLiteral("99"));
        Trigger("FileSaveAsItem");
        // One recorded dialog shows that the save did ask, so the unchanged title and folder come
        // from the cancel and not from a command that did nothing.
        QCOMPARE(dialogs_->saveDialogs.size(), 1);
        QCOMPARE(Finforma->windowTitle(), QStringLiteral("Nuevo"));
        QCOMPARE(QDir(dir_.path()).entryList(QDir::Files), files);
        QVERIFY(dialogs_->errors.isEmpty());
    }

    void newMethodSavedTwice() {
        main_->FileNew();
        main_->ApplyCommandEvent(CommandEvent::GridEntered);
        Finforma->SetFields(QStringLiteral("Método"), QStringLiteral("Analista"),
                            QStringLiteral("hoy"), QStringLiteral("2"));
        // Three rows are the headings and the two lots given in the fields.
        Finforma->SetRowCount(3);
        Finforma->SetCellText(1, 1, QStringLiteral("98.50"));
        Finforma->SetCellText(1, 2, QStringLiteral("100"));
        // The captions a chart's options set are the method's.
        emit PlotForm->CaptionsChanged(
            {QStringLiteral("T"), QStringLiteral("X"), QStringLiteral("Y")});
        // Empty captions still take their lines: the range chart's three appear as the three bare
        // line ends that close the expected text.
        emit FrmPlot->CaptionsChanged({});
        Finforma->SetModified(true);
        const QString path = dir_.filePath(QStringLiteral("Nuevo.w10"));
        dialogs_->saveAnswers = {path};
        QVERIFY(!Enabled("FilePrintItem"));
        Trigger("FileSaveItem");
        // What was saved is whole and valid: it prints without a key typed first.
        QVERIFY(Enabled("FilePrintItem"));
        QCOMPARE(dialogs_->saveDialogs.size(), 1);
        // The proposed name is the window's title, "Nuevo", since the method has no file yet.
        const FileDialogOptions& options = dialogs_->saveDialogs[0];
        QCOMPARE(options.title, QStringLiteral("Guardar como"));
        QCOMPARE(options.fileName, QStringLiteral("Nuevo"));
        QVERIFY(options.confirmOverwrite);
        QCOMPARE(Finforma->windowTitle(), path);
        QCOMPARE(main_->Marker(), QString());
        // The text is saved in one byte a letter, with "é" as 0xE9, and the values as typed:
        // "98.50" keeps its last zero.
        QCOMPARE(SavedLines(path),
                 QByteArray("M\xe9todo\r\nAnalista\r\n2\r\nhoy\r\n98.50\r\n100\r\n"
                            "T\r\nX\r\nY\r\n\r\n\r\n\r\n"));
        // The second "&Guardar" writes straight to the same file.
        Finforma->SetCellText(1, 2, QStringLiteral("101"));
        Trigger("FileSaveItem");
        // The count is still one, so the second save showed no dialog and used the path that the
        // first one set.
        QCOMPARE(dialogs_->saveDialogs.size(), 1);
        QVERIFY(FileContents(path).contains("\r\n101\r\n"));
    }

    void failedSaveKeepsTheCaptionAndTheMarker() {
        TypeNewMethod();
        // The folder "no" does not exist, so the file cannot be made. The title must not take the
        // new name, or the next "&Guardar" would go to a file that was never written.
        dialogs_->saveAnswers = {dir_.filePath(QStringLiteral("no/existe.w10"))};
        Trigger("FileSaveAsItem");
        QCOMPARE(dialogs_->errors, QStringList{QStringLiteral("Invalid filename.")});
        QCOMPARE(Finforma->windowTitle(), QStringLiteral("Nuevo"));
        QCOMPARE(main_->Marker(), QStringLiteral("Modificado"));
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    // The file may be written but its folder takes no new file, so the new method cannot be
    // written beside it first: the message names the folder and says the method was not saved.
    void saveIntoAFolderThatTakesNoNewFile() {
        const QString folder = dir_.filePath(QStringLiteral("cerrada"));
        QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("cerrada")));
        const QString path = folder + QStringLiteral("/metodo.w10");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("anterior");
        file.close();
        // Anyone may write the file itself and no one may add to its folder, so the failure can
        // only come from the new file that is to be made beside it. The modes are set with chmod,
        // which the umask does not alter.
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0666) == 0);
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0555) == 0);
        // QTemporaryDir makes its folder for the owner alone; another user could not even reach
        // the closed folder inside it.
        const QByteArray top = QFile::encodeName(dir_.path());
        QVERIFY(::chmod(top.constData(), 0755) == 0);
        TypeNewMethod();
        dialogs_->saveAnswers = {path};
        // Root may write in any folder: the save runs as nobody.
        const bool root = ::geteuid() == 0;
        if (root)
            QVERIFY(::seteuid(65534) == 0);
        Trigger("FileSaveAsItem");
        // The rights come back straight after the save and before the comparisons, because a
        // failed one leaves the function and the rest of the run would go on as nobody. The folder
        // is opened again so that it can be deleted with the temporary one.
        if (root)
            QVERIFY(::seteuid(0) == 0);
        ::chmod(QFile::encodeName(folder).constData(), 0755);
        QCOMPARE(dialogs_->errors,
                 QStringList{QStringLiteral(
                                 "No se puede crear un archivo nuevo en la carpeta «%1», donde el "
                                 "método se escribe antes de reemplazar el archivo anterior: el "
                                 "método no se ha guardado y «metodo.w10» queda como estaba.")
                                 .arg(folder)});
        // The old content and the marker together show that the new method went nowhere: it is
        // still only in the window, as the message says.
        QCOMPARE(FileContents(path), QByteArray("anterior"));
        QCOMPARE(main_->Marker(), QStringLiteral("Modificado"));
    }
};

// The macro makes the main function with a QApplication, which the windows need. The generated moc
// file is included after it because the Q_OBJECT class is declared in this source and not in a
// header.
QTEST_MAIN(TestFileCommands)
#include "tst_filecommands.moc"
