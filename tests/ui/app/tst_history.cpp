/*
 * Tests the change history that a saved method file carries behind its data, and the signatures
 * kept in it, by running the main window and the command line within one process. A typical window
 * test types a method, queues the answers the scripted dialogs will give, triggers an action by
 * its name and decodes the file it wrote. The command-line tests pass strings as streams and
 * compare exit statuses: 0 for success, 1 for a refusal or an adverse verdict, 2 for wrong usage
 * or a file that cannot be read. Expected texts are in Spanish unless a test installs the English
 * translator.
 */
#include "app/Batch.h"
#include "app/Forms.h"
#include "app/Main.h"
#include "app/Startup.h"
#include "capture/Fdatos.h"
#include "datafile/ExtraData.h"
#include "datafile/MethodHistory.h"
#include "document/JobLabels.h"
#include "document/MethodDocument.h"
#include "platform/HelpContext.h"
#include "platform/PageTrace.h"
#include "platform/PrintDevice.h"
#include "platform/RecordSettings.h"
#include "platform/Settings.h"
#include "platform/SignerRegister.h"
#include "platform/SigningKey.h"
#include "support/RecordingPrintDevice.h"
#include "support/ScriptedDialogs.h"
#include "support/TestFiles.h"
#include "support/TestSettings.h"
#include "support/WindowTesting.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTranslator>

#include <memory>

using namespace WindowTesting;

namespace {

// Splits the file at its first 0x1A byte: the method's data lie before it, the history from it on.
// The marker stays in what is decoded, since mid() starts at its own position. A file without a
// marker is decoded as an empty block.
MethodExtras ExtrasOf(const QByteArray& bytes) {
    const qsizetype end = bytes.indexOf('\x1A');
    return DecodeExtras(end < 0 ? QByteArray() : bytes.mid(end));
}

// Replaces the whole file, because WriteOnly without Append truncates it. A failed or short write
// ends the program at once, as a test going on with a half-written file would give a misleading
// result.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write");
}

} // namespace

// The temporary folder lives as long as the test object, so files of earlier tests are still there
// when a later one runs. Hence each test that saves picks a file name of its own. The window, by
// contrast, is started and stopped around each test function and each data row.
class TestHistory : public QObject, private ProgramFixture {
    Q_OBJECT

    QTemporaryDir dir_;

    // The name must be that of an action of the window, as the pointer found is used directly. The
    // action has run by the time this returns, so the dialogs' answers have to be queued before
    // the call and the results can be read right after it.
    void Trigger(const char* name) { main_->findChild<QAction*>(QLatin1String(name))->trigger(); }

    // --verify on the file: its status and what it printed.
    static int Verify(const QString& path, QString& printed) {
        // Callers reuse one string for several runs, and the stream appends to it. Without
        // clearing, a startsWith or an exact comparison would see the text of the earlier run too.
        printed.clear();
        QString messages;
        QTextStream out(&printed);
        QTextStream errors(&messages);
        QStringList files;
        const std::optional<int> status = RunCommandLine(
            {QStringLiteral("evalhist"), QStringLiteral("--verify"), path}, files, out, errors);
        // RunCommandLine may answer with no status. That becomes -1, which equals none of the
        // statuses the tests expect, so such a run fails the comparison.
        return status.value_or(-1);
    }

    // A command line with the passphrase on its standard input: its status, what it printed and
    // its messages.
    static int Run(const QStringList& arguments, const QString& input, QString& printed,
                   QString& messages) {
        printed.clear();
        messages.clear();
        QTextStream out(&printed);
        QTextStream errors(&messages);
        // QTextStream needs a string it may modify, so the constant input is copied. Each line of
        // it answers one passphrase: a change of passphrase gives the old one and then the new
        // one.
        QString typed = input;
        QTextStream in(&typed);
        QStringList files;
        return RunCommandLine(QStringList{"evalhist"} + arguments, files, out, errors, &in)
            .value_or(-1);
    }

private slots:
    // QTest calls this before each test function and each data row. A key left by an earlier
    // signing test would make --nueva-clave refuse and change what "Mi firma..." does, so both key
    // files go before the window starts. After the command event the history and signing items are
    // disabled, until a method is typed.
    void init() {
        UseFreshSettings();
        QFile::remove(AccountKeyFile());
        QFile::remove(AccountPublicKeyFile());
        Start();
        main_->ApplyCommandEvent(CommandEvent::LastChild);
    }
    // QTest runs this after a failed test as well, so the next init() does not start a second
    // window over the first.
    void cleanup() { Stop(); }

    // Each save adds an entry chained to the one before; --verify finds them intact, and finds
    // a value edited afterwards with another tool.
    void savesChainAndVerify() {
        TypeThreeLots();
        const QString path = dir_.filePath(QStringLiteral("metodo.w10"));
        // One answer is enough for both saves: the second goes to the same path without needing
        // another name.
        dialogs_->saveAnswers = {path};
        Trigger("FileSaveItem");
        Finforma->SetCellText(1, 2, QStringLiteral("100.5"));
        // The cell is set from code, so the test itself marks the method as changed before saving
        // again.
        Finforma->SetModified(true);
        Trigger("FileSaveItem");
        const QByteArray bytes = FileContents(path);
        const MethodExtras extras = ExtrasOf(bytes);
        QCOMPARE(extras.history.size(), std::size_t(2));
        const UserAccount account = CurrentUserAccount();
        QCOMPARE(extras.history[1].login, account.login);
        QCOMPARE(extras.history[1].computer, account.computer);
        QCOMPARE(extras.history[1].previousSha256, EntrySha256(extras.history[0]));
        // The entry's data hash covers the bytes before the 0x1A marker, without the marker. The
        // history is thus outside it, and adding an entry does not upset the hash of the data.
        QCOMPARE(extras.history[1].dataSha256, Sha256Hex(bytes.left(bytes.indexOf('\x1A'))));
        QVERIFY(dialogs_->textQuestions.isEmpty()); // the reason is not asked at first install

        QString printed;
        QCOMPARE(Verify(path, printed), 0);
        // Missing signatures are reported but do not change the status, which is still 0 here.
        // Only the end of the output is compared, because the lines of the entries above it hold
        // values that vary, such as the time and the account.
        QVERIFY2(printed.endsWith(QStringLiteral("Historial íntegro: 2 entradas.\nLa entrada 2 no "
                                                 "está firmada: nada prueba quién la escribió.\n"
                                                 "El contenido actual no está firmado: ninguna "
                                                 "firma válida del registro lo cubre.\n")),
                 qPrintable(printed));
        QVERIFY(printed.startsWith(QStringLiteral("1. ")));
        QVERIFY(printed.contains(QStringLiteral("\n2. ")));

        QByteArray edited = bytes;
        // The line breaks on both sides make the replacement match a whole line and not part of a
        // longer number. The history block is left as it was, so the data no longer give the hash
        // stored in entry 2, the last one, and the status turns to 1.
        edited.replace("\r\n100.5\r\n", "\r\n100.6\r\n");
        WriteFile(path, edited);
        QCOMPARE(Verify(path, printed), 1);
        QVERIFY(printed.contains(
            QStringLiteral("El contenido cambió fuera de evalhist después de la entrada 2.\n")));
    }

    // With the setting on, every save asks its reason: "Creación" offered for the first, an
    // empty answer asked again, a cancel saves nothing.
    void theReasonAskedAtEachSave() {
        SetAskReasonSetting(true);
        TypeThreeLots();
        const QString path = dir_.filePath(QStringLiteral("motivo.w10"));
        dialogs_->saveAnswers = {path};
        dialogs_->textAnswers = {QStringLiteral("Creación")};
        Trigger("FileSaveItem");
        // The scripted dialogs record a text question as title, label and, in brackets, the text
        // offered. The list keeps growing during the test, so later checks count from this first
        // question.
        QCOMPARE(dialogs_->textQuestions,
                 QStringList{"Motivo del cambio: Motivo del cambio que se guarda: [Creación]"});
        QCOMPARE(ExtrasOf(FileContents(path)).history.back().reason, QStringLiteral("Creación"));

        Finforma->SetCellText(1, 1, QStringLiteral("98.60"));
        Finforma->SetModified(true);
        // Two answers for one save: the blanks count as empty and bring the message and a second
        // question, which takes the real reason. With the question of the first save that makes
        // three.
        dialogs_->textAnswers = {QStringLiteral("  "), QStringLiteral("Error de transcripción")};
        Trigger("FileSaveItem");
        QCOMPARE(dialogs_->textQuestions.size(), 3);
        // Nothing is offered from the second save on: the brackets are empty, so "Creación" cannot
        // be taken over by mistake for a later change.
        QVERIFY(dialogs_->textQuestions[1].endsWith(QStringLiteral("[]")));
        QCOMPARE(dialogs_->messages.last(), QStringLiteral("Indique el motivo del cambio."));
        const MethodExtras extras = ExtrasOf(FileContents(path));
        QCOMPARE(extras.history.size(), std::size_t(2));
        QCOMPARE(extras.history[1].reason, QStringLiteral("Error de transcripción"));

        const QByteArray before = FileContents(path);
        Finforma->SetCellText(1, 1, QStringLiteral("98.70"));
        Finforma->SetModified(true);
        // An answer of nullopt stands for a cancelled dialog. The file must stay the same byte for
        // byte, and the marker must still say "Modificado", so that the change remains pending in
        // the window.
        dialogs_->textAnswers = {std::nullopt};
        Trigger("FileSaveItem");
        QCOMPARE(FileContents(path), before);
        QCOMPARE(main_->Marker(), QStringLiteral("Modificado"));
    }

    // "Historial del método" in "Archivo", after the existing items, available with the record.
    void theHistoryCommand() {
        QAction* item = main_->findChild<QAction*>(QStringLiteral("FileHistoryItem"));
        QVERIFY(item);
        QCOMPARE(item->text(), QStringLiteral("&Historial del método"));
        QCOMPARE(OwnHelpContext(item), 43);
        const QList<QAction*> file =
            main_->findChild<QMenu*>(QStringLiteral("FileMenu"))->actions();
        // Checks that the item comes directly after the import item. If it were not in the menu,
        // indexOf would give -1, which cannot equal the right side, since that is 0 or more.
        QVERIFY(file.indexOf(item) ==
                file.indexOf(main_->findChild<QAction*>(QStringLiteral("FileImportItem"))) + 1);
        QVERIFY(!item->isEnabled());

        TypeThreeLots();
        QVERIFY(item->isEnabled());
        // The method exists in the window but has no file yet, so the command gives a message in
        // place of a history.
        item->trigger();
        QCOMPARE(dialogs_->messages.last(), QStringLiteral("El método no se ha guardado."));

        const QString path = dir_.filePath(QStringLiteral("historial.w10"));
        dialogs_->saveAnswers = {path};
        Trigger("FileSaveItem");
        item->trigger();
        QStringList shown = dialogs_->messages.last().split(QLatin1Char('\n'));
        // Five lines for one entry: its heading, its reason, the verdict on the chain, the missing
        // signature of the entry and that of the current contents. The reason is "Creación"
        // although the question is switched off and nothing was typed.
        QCOMPARE(shown.size(), 5);
        QVERIFY(shown[0].startsWith(QStringLiteral("1. ")));
        QCOMPARE(shown[1], QStringLiteral("   Creación"));
        QCOMPARE(shown[2], QStringLiteral("Historial íntegro: 1 entrada."));
        QCOMPARE(shown[3],
                 QStringLiteral("La entrada 1 no está firmada: nada prueba quién la escribió."));
        const QString unsigned_ = QStringLiteral(
            "El contenido actual no está firmado: ninguna firma válida del registro lo cubre.");
        QCOMPARE(shown[4], unsigned_);

        // A change made to the file with another tool shows; so do changes not yet saved.
        QByteArray bytes = FileContents(path);
        // This relies on TypeThreeLots having typed 101.2 in one of the cells. Were that value
        // changed there, nothing would be replaced and the message expected below would not
        // appear.
        bytes.replace("\r\n101.2\r\n", "\r\n101.3\r\n");
        WriteFile(path, bytes);
        Finforma->SetModified(true);
        item->trigger();
        shown = dialogs_->messages.last().split(QLatin1Char('\n'));
        // Leaves out the heading and the reason, which the edit does not touch. The line about
        // altered contents takes the place of "Historial íntegro", and the unsaved change adds a
        // line at the end without hiding the verdict on the file.
        QCOMPARE(shown.mid(2),
                 (QStringList{"El contenido cambió fuera de evalhist después de la entrada 1.",
                              unsigned_, "Hay cambios sin guardar."}));
    }

    // The window judges the file on the disk and says what --verify says, line for line: an
    // entry removed with another tool is neither listed nor vouched for.
    void theWindowSaysWhatVerifySays() {
        TypeThreeLots();
        const QString path = dir_.filePath(QStringLiteral("ventana.w10"));
        dialogs_->saveAnswers = {path};
        Trigger("FileSaveItem");
        // Two more saves after the first give three entries. The third changes one value, 100.5 to
        // 100.6, and its entry keeps the value replaced.
        for (const char* value : {"100.5", "100.6"}) {
            Finforma->SetCellText(1, 2, QString::fromLatin1(value));
            Finforma->SetModified(true);
            Trigger("FileSaveItem");
        }
        QByteArray bytes = FileContents(path);
        MethodExtras extras = ExtrasOf(bytes);
        QCOMPARE(extras.history.size(), std::size_t(3));
        QCOMPARE(extras.history[2].changes.size(), std::size_t(1));
        QCOMPARE(extras.history[2].changes[0].before, QStringLiteral("100.5"));
        // Takes out the middle entry. The one that was third still holds the hash of the removed
        // entry, not of the first, so the chain breaks after entry 1. The data before the marker
        // are written back unchanged, which leaves the chain as the thing at fault.
        extras.history.erase(extras.history.begin() + 1);
        WriteFile(path, bytes.left(bytes.indexOf('\x1A')) + EncodeExtras(extras));

        Trigger("FileHistoryItem");
        const QStringList shown = dialogs_->messages.last().split(QLatin1Char('\n'));
        QString printed;
        QCOMPARE(Verify(path, printed), 1);
        // The command line ends its last line with a line break and the message box does not.
        // Skipping empty parts drops the empty string that split() would otherwise give at the
        // end.
        QCOMPARE(shown, printed.split(QLatin1Char('\n'), Qt::SkipEmptyParts));
        QCOMPARE(shown.filter(QRegularExpression(QStringLiteral("^\\d+\\. "))).size(), 2);
        QVERIFY(shown.contains(
            QStringLiteral("El historial cambió fuera de evalhist desde su primera entrada.")));

        // On paper, the same lines, with the trace line under them.
        RecordingPrintDevice printer;
        // The device is a local object, so it has to be uninstalled before the function ends, or
        // the program would keep a pointer to an object that no longer exists.
        InstallPrintDevice(&printer);
        dialogs_->printAnswer = true;
        Trigger("FilePrintHistoryItem");
        InstallPrintDevice(nullptr);
        QCOMPARE(printer.jobsEnded, 1);
        QStringList onPaper;
        for (const RecordingCanvas::Text& text : printer.pages.front().texts)
            onPaper.append(text.text);
        QVERIFY(onPaper.contains(QStringLiteral("Historial del método: ventana.w10")));
        // The last line of the verdict is looked for on the first page, the one whose texts were
        // gathered above.
        QVERIFY(onPaper.contains(shown.last()));
        QVERIFY(!onPaper.filter(QRegularExpression(QStringLiteral("^ventana\\.w10 · SHA-256 ")))
                     .isEmpty());
    }

    // Every entry states the record settings in force, so turning one off shows between two
    // entries; a setting the laboratory fixes cannot be turned.
    void recordSettingsChangesAreRecorded() {
        TypeThreeLots();
        const QString path = dir_.filePath(QStringLiteral("opciones.w10"));
        dialogs_->saveAnswers = {path};
        Trigger("FileSaveItem");
        // Triggering the item turns the setting from on to off between the first save and the
        // second. The third save follows with no further change of settings, to tell a state from
        // a change of state.
        Trigger("FileTraceItem");
        QVERIFY(!TraceSetting());
        Finforma->SetCellText(1, 2, QStringLiteral("100.5"));
        Finforma->SetModified(true);
        Trigger("FileSaveItem");
        Finforma->SetCellText(1, 2, QStringLiteral("100.6"));
        Finforma->SetModified(true);
        Trigger("FileSaveItem");
        const MethodExtras extras = ExtrasOf(FileContents(path));
        QCOMPARE(extras.history.size(), std::size_t(3));
        QCOMPARE(extras.history[0].trace, QStringLiteral("activada"));
        QCOMPARE(extras.history[1].trace, QStringLiteral("desactivada"));
        QCOMPARE(extras.history[2].trace, QStringLiteral("desactivada"));
        QCOMPARE(extras.history[2].askReason, QStringLiteral("desactivada"));
        // The entries hold on, off, off. The listing names the setting where it differs from the
        // entry before, so one line is expected: at entry 2, and none at entry 3.
        QCOMPARE(HistoryLines(extras.history)
                     .filter(QStringLiteral("Trazabilidad en las impresiones"))
                     .size(),
                 1);
        // Turning the setting off is not counted as a change of the method: the last entry lists
        // the edited lot and nothing else.
        QCOMPARE(extras.history[2].changes.size(), std::size_t(1));
        QCOMPARE(extras.history[2].changes[0].field, QStringLiteral("Lote 2"));

        QFile laboratory(SystemSettingsFile());
        QVERIFY(QDir().mkpath(QFileInfo(laboratory).absolutePath()));
        QVERIFY(laboratory.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Locks the option without giving it a value. TraceSetting() then answers true although
        // the user had turned it off, so the user's own choice no longer counts.
        laboratory.write("[bloqueo]\nopciones=registros/trazabilidad\n");
        // The write is buffered. The file has to be closed before TraceSetting() reads it below.
        laboratory.close();
        QAction* item = main_->findChild<QAction*>(QStringLiteral("FileTraceItem"));
        QVERIFY(TraceSetting());
        item->trigger();
        QVERIFY(TraceSetting());
        // The item must show the value in force, which is on, and not the one the user had stored.
        QVERIFY(item->isChecked());
        QVERIFY(dialogs_->errors.last().contains(QStringLiteral("El laboratorio fija esta")));
    }

    // The two settings as checkable items, always available, kept between runs.
    void theSettingsItems_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("atFirst");
        // Tracing starts switched on and asking for the reason starts switched off. Other tests
        // count on both defaults when they save without answering a question.
        QTest::newRow("trace") << "FileTraceItem"
                               << "&Trazabilidad en las impresiones" << true;
        QTest::newRow("reason") << "FileReasonItem"
                                << "&Pedir el motivo al guardar" << false;
    }
    void theSettingsItems() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(bool, atFirst);
        QAction* item = main_->findChild<QAction*>(name);
        QVERIFY(item);
        QCOMPARE(item->text(), text);
        QVERIFY(item->isCheckable());
        QVERIFY(item->isEnabled());
        QCOMPARE(item->isChecked(), atFirst);
        // Reads the setting behind the item of the current row, so that the tick in the menu and
        // the stored value are checked apart. Any name but FileTraceItem falls to the reason
        // setting, so a row for a third item needs a branch here.
        const auto stored = [&] {
            return name == QLatin1String("FileTraceItem") ? TraceSetting() : AskReasonSetting();
        };
        QCOMPARE(stored(), atFirst);
        item->trigger();
        QCOMPARE(item->isChecked(), !atFirst);
        QCOMPARE(stored(), !atFirst);
        // The items were enabled with no method in the window, and typing one must not change
        // that.
        TypeThreeLots();
        QVERIFY(item->isEnabled());
    }

    // The account's key made and used from the command line: a wrong passphrase writes nothing,
    // the signature is listed by --verify, and only a signer in the keyring lets it exit with 0.
    void signingFromTheCommandLine() {
        const QString path = dir_.filePath(QStringLiteral("firmado.w10"));
        // QFile::copy does not overwrite an existing file, so any earlier copy goes first.
        QFile::remove(path);
        QVERIFY(QFile::copy(QStringLiteral(EVALHIST_FIXTURES "/w10/valoracion-9-lotes.w10"), path));
        // QFile::copy carries over the permissions of the source. Where the fixtures are read-only
        // the copy would be too, and signing has to write to it.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        QString printed;
        QString messages;
        QCOMPARE(Run({"--firmar", "revisó", "--clave-stdin", path}, "frase de prueba\n", printed,
                     messages),
                 1);
        QVERIFY2(messages.contains(QStringLiteral("no tiene firma")), qPrintable(messages));

        // The passphrase has 5 characters, under the minimum of 8. The refusal must come before
        // anything is written, so no key file may exist afterwards.
        QCOMPARE(Run({"--nueva-clave", "Ana Gómez", "--clave-stdin"}, "corta\n", printed, messages),
                 1);
        QVERIFY(!QFile::exists(AccountKeyFile()));
        QCOMPARE(Run({"--nueva-clave", "Ana Gómez", "--clave-stdin"}, "frase de prueba\n", printed,
                     messages),
                 0);
        QCOMPARE(printed, AccountPublicKeyFile() + QLatin1Char('\n'));
        QVERIFY(FileContents(AccountPublicKeyFile()).contains("Firmante: Ana Gómez"));
        // Refused before any passphrase is asked; --reemplazar sets the old key aside.
        QCOMPARE(Run({"--nueva-clave", "Otro"}, QString(), printed, messages), 1);
        QVERIFY2(messages.contains(QStringLiteral("ya tiene su firma")), qPrintable(messages));
        const QByteArray keyBefore = FileContents(AccountKeyFile());
        // The old passphrase differs from the right one in the case of its last letter. The key
        // file must come through the refused change with the same bytes.
        QCOMPARE(Run({"--cambiar-frase", "--clave-stdin"}, "frase de pruebA\nfrase nueva larga\n",
                     printed, messages),
                 1);
        QCOMPARE(FileContents(AccountKeyFile()), keyBefore);
        QCOMPARE(Run({"--cambiar-frase", "--clave-stdin"}, "frase de prueba\nfrase nueva larga\n",
                     printed, messages),
                 0);
        // Changing the passphrase keeps the key itself: the public half is the same, so a copy of
        // it in the register still matches.
        QCOMPARE(PublicKeyOfKeyFile(FileContents(AccountKeyFile())).publicKey,
                 PublicKeyOfKeyFile(keyBefore).publicKey);
        // Puts the first passphrase back, because the signing runs below use it.
        QCOMPARE(Run({"--cambiar-frase", "--clave-stdin"}, "frase nueva larga\nfrase de prueba\n",
                     printed, messages),
                 0);

        // Kept for two checks: a refused signature leaves the file as it was, and an accepted one
        // records the hash of these whole contents, as they were before the signature was added.
        const QByteArray before = FileContents(path);
        QCOMPARE(Run({"--firmar", "Revisó", "--clave-stdin", path}, "frase de pruebA\n", printed,
                     messages),
                 1);
        QVERIFY(messages.contains(QStringLiteral("La frase de paso no es la de la firma")));
        QCOMPARE(FileContents(path), before);
        {
            // In English the meaning is shown in English; the file keeps the stored word.
            QTranslator english;
            QVERIFY(english.load(QStringLiteral(":/i18n/evalhist_en.qm")));
            // A translator applies to the whole application, so it is installed for this one run.
            // If a comparison fails and returns early, the destructor of the translator also
            // removes it.
            QCoreApplication::installTranslator(&english);
            QCOMPARE(Run({"--firmar", "revisó", "--clave-stdin", path}, "frase de prueba\n",
                         printed, messages),
                     0);
            QCoreApplication::removeTranslator(&english);
            QCOMPARE(printed, QStringLiteral("Method signed: Reviewed by.\n"));
        }
        const MethodExtras extras = ExtrasOf(FileContents(path));
        // The fixture has no history of its own, so the signature is entry 1 and the sole one. Its
        // meaning is stored as "Revisó" although "revisó" was typed and the program was speaking
        // English.
        QCOMPARE(extras.history.size(), std::size_t(1));
        QCOMPARE(extras.history[0].meaning, QStringLiteral("Revisó"));
        QCOMPARE(extras.history[0].fullName, QStringLiteral("Ana Gómez"));
        QCOMPARE(extras.history[0].fileSha256, Sha256Hex(before));

        // Outside the register until the laboratory puts the public key in it, with its date.
        const QString fingerprint =
            KeyFingerprint(PublicKeyOfKeyFile(FileContents(AccountKeyFile())).publicKey);
        QCOMPARE(Verify(path, printed), 1);
        // The signature itself is valid, but the status is 1 because nobody vouches for the key.
        // The line identifies the signer by the key's fingerprint, without giving the name stated
        // in the key file.
        QVERIFY2(
            printed.contains(
                QStringLiteral(
                    "(Revisó, clave %1, %2): válida, firmante fuera del registro de claves del "
                    "laboratorio.")
                    .arg(fingerprint, extras.history[0].time)),
            qPrintable(printed));
        const QString entry = LaboratoryKeyringFolder() + QStringLiteral("/ana.txt");
        QVERIFY(QFile::copy(AccountPublicKeyFile(), entry));
        // The public key file alone is not a full entry, as it lacks the "Desde:" line. The output
        // says which entry is incomplete and why, and the status stays at 1.
        QCOMPARE(Verify(path, printed), 1);
        QVERIFY2(printed.contains(QStringLiteral("(la entrada «ana.txt» del registro está "
                                                 "incompleta: falta «Desde:»).")),
                 qPrintable(printed));
        // The copied entry takes its permissions from the public key file, and the date has to be
        // appended to it.
        QFile::setPermissions(entry, QFile::ReadOwner | QFile::WriteOwner);
        {
            // The inner block ends the life of the file object, which writes out and closes the
            // entry before the next verification reads it.
            QFile file(entry);
            QVERIFY(file.open(QIODevice::Append));
            file.write("Desde: 2026-01-01\n");
        }
        // With the date in place the same method file gets status 0. Nothing in it was rewritten:
        // what changed is the register, and the line now gives the signer's name and account.
        QCOMPARE(Verify(path, printed), 0);
        QVERIFY2(printed.contains(
                     QStringLiteral("(Revisó, Ana Gómez, %1, clave %2, %3): válida.\nHistorial "
                                    "íntegro: 1 entrada.\n")
                         .arg(CurrentUserAccount().login, fingerprint, extras.history[0].time)),
                 qPrintable(printed));
        QVERIFY(printed.contains(QStringLiteral(
            "El contenido actual es el que firmó Ana Gómez (Revisó) en la entrada 1.")));
        QString listed;
        // Listing the register needs no passphrase and no file. The entry has no end date, which
        // shows as a dash after "hasta".
        QCOMPARE(Run({"--registro"}, QString(), listed, messages), 0);
        QVERIFY2(listed.contains(QStringLiteral("ana.txt: Ana Gómez · %1 · clave %2 · desde "
                                                "2026-01-01 · hasta —")
                                     .arg(CurrentUserAccount().login, fingerprint)),
                 qPrintable(listed));

        // On paper, the "Revisó" line of the method as signed; none once it differs from its file.
        MethodDocument document = MethodDocument::FromFile(path);
        const QString signedLine =
            QStringLiteral("Ana Gómez · %1 · Revisó")
                .arg(TraceTime(QDateTime::fromString(extras.history[0].time, Qt::ISODate)));
        const SignerRegister signers = LaboratorySigners();
        // The line depends on the signature's meaning, the register and the contents, and comes
        // out the same for either value of the flag. A "Revisó" signature leaves the "performed"
        // line empty, and with an empty register there is no signed line at all.
        QCOMPARE(MethodJobLabels(document, true, signers).reviewed, signedLine);
        QCOMPARE(MethodJobLabels(document, false, signers).reviewed, signedLine);
        QCOMPARE(MethodJobLabels(document, true, signers).performed, QString());
        QCOMPARE(MethodJobLabels(document, true, SignerRegister{}).reviewed, QString());
        // Changes the document in memory and leaves the file alone. That is enough for the
        // signature not to cover it any more, so the line disappears.
        document.SetValueText(1, QStringLiteral("98.61"));
        QCOMPARE(MethodJobLabels(document, true, signers).reviewed, QString());

        // Status 2, not 1: "Vio" is not one of the meanings a signature can have. The missing file
        // below gives 2 as well, while a wrong passphrase gave 1.
        QCOMPARE(
            Run({"--firmar", "Vio", "--clave-stdin", path}, "frase de prueba\n", printed, messages),
            2);
        QCOMPARE(Run({"--firmar", "Revisó", "--clave-stdin", dir_.filePath("no-existe.w10")},
                     "frase de prueba\n", printed, messages),
                 2);
    }

    // "Mi firma..." makes the account's key; "Firmar..." signs the saved method, never with a
    // wrong passphrase, never a method with changes not saved; the history window judges it.
    void signingFromTheWindow() {
        QAction* myKey = main_->findChild<QAction*>(QStringLiteral("FileMyKeyItem"));
        QAction* sign = main_->findChild<QAction*>(QStringLiteral("FileSignItem"));
        QVERIFY(myKey && sign);
        QCOMPARE(myKey->text(), QStringLiteral("Mi &firma..."));
        QCOMPARE(sign->text(), QStringLiteral("Fi&rmar..."));
        QCOMPARE(OwnHelpContext(myKey), 60);
        QCOMPARE(OwnHelpContext(sign), 61);
        // An account can make its key with no method in the window, whereas signing needs one.
        QVERIFY(myKey->isEnabled());
        QVERIFY(!sign->isEnabled());

        dialogs_->textAnswers = {QStringLiteral("Ana Gómez")};
        // The new passphrase is asked twice. The answers differ in the case of the last letter, so
        // no key may be written.
        dialogs_->passphraseAnswers = {QStringLiteral("frase de prueba"),
                                       QStringLiteral("frase de pruebA")};
        myKey->trigger();
        QVERIFY(!QFile::exists(AccountKeyFile()));
        QVERIFY(dialogs_->messages.last().startsWith(QStringLiteral("Las dos frases")));
        dialogs_->textAnswers = {QStringLiteral("Ana Gómez")};
        dialogs_->passphraseAnswers = {QStringLiteral("frase de prueba"),
                                       QStringLiteral("frase de prueba")};
        myKey->trigger();
        QVERIFY(QFile::exists(AccountKeyFile()));
        QVERIFY(dialogs_->messages.last().startsWith(QStringLiteral("Firma creada.")));

        TypeThreeLots();
        QVERIFY(sign->isEnabled());
        // The item is enabled as soon as a method is typed, but the method has no file yet. The
        // refusal comes as a message, and no choice or passphrase has been queued for it.
        sign->trigger();
        QVERIFY(dialogs_->messages.last().startsWith(QStringLiteral("Sólo se firma un método")));
        const QString path = dir_.filePath(QStringLiteral("firmar.w10"));
        dialogs_->saveAnswers = {path};
        Trigger("FileSaveItem");
        const QByteArray saved = FileContents(path);

        // The answer is a position in the list of meanings: 0 is "Realizó", 1 "Revisó" and 2
        // "Aprobó".
        dialogs_->choiceAnswers = {1};
        dialogs_->passphraseAnswers = {QStringLiteral("otra frase")};
        sign->trigger();
        QVERIFY(dialogs_->errors.last().contains(QStringLiteral("La frase de paso no es")));
        QCOMPARE(FileContents(path), saved);

        dialogs_->choiceAnswers = {1};
        dialogs_->passphraseAnswers = {QStringLiteral("frase de prueba")};
        sign->trigger();
        // Who signs and what, said before the passphrase: here a key outside the register.
        const QStringList choice = dialogs_->choices.last();
        // The first element recorded is the question and the others are the options. The star is
        // on "Realizó" although the answer was 1, so it does not mark the option taken.
        QCOMPARE(choice.mid(1), (QStringList{"*Realizó", "Revisó", "Aprobó"}));
        QVERIFY2(choice[0].startsWith(QStringLiteral("Firmar: Su clave no está en el registro del "
                                                     "laboratorio: la firma no se imprimirá ni se "
                                                     "tendrá por válida.")),
                 qPrintable(choice[0]));
        QVERIFY(choice[0].contains(QStringLiteral("Se firma «firmar.w10»")));
        QVERIFY(choice[0].endsWith(QStringLiteral("Significado de la firma:")));
        QCOMPARE(dialogs_->messages.last(), QStringLiteral("Método firmado: Revisó."));
        const MethodExtras extras = ExtrasOf(FileContents(path));
        // The save made one entry and the signature added another. The refused attempt before it
        // left none.
        QCOMPARE(extras.history.size(), std::size_t(2));
        QCOMPARE(extras.history[1].meaning, QStringLiteral("Revisó"));
        // Signing writes to the file of the open method. The empty marker shows that this leaves
        // no change pending in the window.
        QCOMPARE(main_->Marker(), QString());

        Trigger("FileHistoryItem");
        QVERIFY2(dialogs_->messages.last().contains(
                     QStringLiteral("válida, firmante fuera del registro de claves")),
                 qPrintable(dialogs_->messages.last()));
        Finforma->SetCellText(1, 1, QStringLiteral("98.60"));
        Finforma->SetModified(true);
        sign->trigger();
        QVERIFY(dialogs_->messages.last().startsWith(QStringLiteral("Sólo se firma un método")));
        // "Mi firma..." on an account with a key changes its passphrase, the old one asked; a
        // new one too short is refused as soon as it is typed.
        dialogs_->choiceAnswers = {0};
        // Answers in the order they are asked: the old passphrase, a new one of 5 characters that
        // is refused, then the accepted one and its repetition. Had the length been checked after
        // the repetition, the answers would fall out of step.
        dialogs_->passphraseAnswers = {QStringLiteral("frase de prueba"), QStringLiteral("corta"),
                                       QStringLiteral("frase nueva larga"),
                                       QStringLiteral("frase nueva larga")};
        myKey->trigger();
        QCOMPARE(dialogs_->messages.last(), QStringLiteral("Frase de paso cambiada."));
        // Searches all the messages, because the refusal came before the final one that reports
        // success.
        QVERIFY(dialogs_->messages.contains(
            QStringLiteral("La frase de paso tiene menos de 8 caracteres.")));
        // Checked on the file itself: it opens with the new passphrase and no longer with the old
        // one.
        QVERIFY(UnlockKey(FileContents(AccountKeyFile()), QStringLiteral("frase nueva larga")));
        QVERIFY(!UnlockKey(FileContents(AccountKeyFile()), QStringLiteral("frase de prueba")));
    }

    // In English the meanings are offered and said in English; the file keeps the stored word.
    void signingInEnglish() {
        dialogs_->textAnswers = {QStringLiteral("Ana Gómez")};
        dialogs_->passphraseAnswers = {QStringLiteral("frase de prueba"),
                                       QStringLiteral("frase de prueba")};
        // init() removed any earlier key, so this test makes its own, while the program still
        // speaks Spanish.
        Trigger("FileMyKeyItem");
        TypeThreeLots();
        const QString path = dir_.filePath(QStringLiteral("signed.w10"));
        dialogs_->saveAnswers = {path};
        Trigger("FileSaveItem");
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(":/i18n/evalhist_en.qm")));
        // Installed after the window was built and removed right after signing. The options and
        // the message therefore have to be translated when the action runs, not when the window
        // starts.
        QCoreApplication::installTranslator(&english);
        dialogs_->choiceAnswers = {2};
        dialogs_->passphraseAnswers = {QStringLiteral("frase de prueba")};
        Trigger("FileSignItem");
        QCoreApplication::removeTranslator(&english);
        QCOMPARE(dialogs_->choices.last().mid(1),
                 (QStringList{"*Performed by", "Reviewed by", "Approved by"}));
        QCOMPARE(dialogs_->messages.last(), QStringLiteral("Method signed: Approved by."));
        const MethodExtras extras = ExtrasOf(FileContents(path));
        QCOMPARE(extras.history.size(), std::size_t(2));
        // Position 2 was offered as "Approved by". The file must hold the Spanish word whatever
        // the language, so that a signature reads the same for each user.
        QCOMPARE(extras.history[1].meaning, QStringLiteral("Aprobó"));
    }

    void verifyUsage_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no file") << QStringList{"--verify"};
        QTest::newRow("two files") << QStringList{"--verify", "a.w10", "b.w10"};
        QTest::newRow("with --pdf") << QStringList{"--verify", "--pdf", "x.pdf", "a.w10"};
        QTest::newRow("a fingerprint that is not one")
            << QStringList{"--verify", "--huella", "abc", "a.w10"};
        // The fingerprint has 64 hexadecimal digits, the length of a SHA-256, so its form is right
        // and the row tests the lack of --verify. In the row before, "abc" is what is wrong.
        QTest::newRow("a fingerprint without --verify")
            << QStringList{"--huella", QString(64, QLatin1Char('a')), "a.w10"};
    }
    void verifyUsage() {
        QFETCH(QStringList, arguments);
        QString printed;
        QString messages;
        QTextStream out(&printed);
        QTextStream errors(&messages);
        QStringList files;
        // The result is compared without a fallback value: a run that gives no status fails here
        // just as a wrong one does.
        QCOMPARE(RunCommandLine(QStringList{"evalhist"} + arguments, files, out, errors), 2);
        QVERIFY(!messages.isEmpty());
        // Even a line with wrong arguments must be recognised as one for the console, so that its
        // message is printed there and no window is opened.
        QVERIFY(NeedsNoWindow(QStringList{"evalhist"} + arguments));
    }

    void aFileWithoutHistory() {
        const QString path = dir_.filePath(QStringLiteral("antiguo.w10"));
        QFile::remove(path);
        QVERIFY(QFile::copy(QStringLiteral(EVALHIST_FIXTURES "/w10/valoracion-9-lotes.w10"), path));
        QString printed;
        // Having no history counts as an adverse verdict, so the status is 1. The whole output is
        // compared, which shows that no entry or other verdict is listed with it.
        QCOMPARE(Verify(path, printed), 1);
        QCOMPARE(printed, QStringLiteral("El método no tiene historial.\n"));
        // A file that cannot be read is not a verdict on its history.
        QCOMPARE(Verify(dir_.filePath(QStringLiteral("no-existe.w10")), printed), 2);
    }
};

// Supplies main(), with an application object, and runs the private slots. The moc output is
// included below because the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(TestHistory)
#include "tst_history.moc"
