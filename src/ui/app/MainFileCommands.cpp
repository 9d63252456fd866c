// The main window's file commands: "&Abrir...", "&Guardar", "Guar&dar como..." and
// "Importar datos...".
#include "Forms.h"
#include "Main.h"
#include "ProgramOptions.h"
#include "SummaryWindow.h"
#include "capture/Fdatos.h"
#include "capture/ImportChooser.h"
#include "capture/TableImport.h"
#include "datafile/EndOfData.h"
#include "datafile/MethodHistory.h"
#include "document/HistoryPrint.h"
#include "document/JobLabels.h"
#include "document/Notices.h"
#include "document/OutputOptions.h"
#include "document/Signing.h"
#include "platform/CommandGuard.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/FileBytes.h"
#include "platform/OutputFiles.h"
#include "platform/PageTrace.h"
#include "platform/PrintDevice.h"
#include "platform/ProgramVersion.h"
#include "platform/RecordSettings.h"
#include "platform/RecordWordTexts.h"
#include "platform/Settings.h"
#include "platform/SignerRegister.h"
#include "platform/SigningKey.h"
#include "platform/TextExcerpt.h"
#include "plot/ControlChartOptions.h"
#include "plot/FrmPlot.h"
#include "plot/PlotForm.h"
#include "plot/RangeChartOptions.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// The busy cursor for the whole application while a file command works, restored however the
// command ends.
class BusyCursor final {
public:
    // Qt keeps override cursors on a stack, so this push needs exactly one matching pop. The
    // destructor gives it on a normal return, an early return or a thrown error.
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    // A copy would restore the cursor a second time and take away one that some other code had
    // set.
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// Shared by FileOpen and FileSaveAs, so both dialogs offer the same filter and suffix. The file
// name is the one the dialog starts with.
FileDialogOptions W10Dialog(const QString& title, const QString& fileName) {
    FileDialogOptions options;
    options.title = title;
    // A free function has no tr() of its own, so the translation context is named here; the texts
    // inside TMainForm are looked up under the class instead.
    options.filter = QCoreApplication::translate("MainFileCommands", "Koldex v. w3.0 (*.w10)");
    options.defaultSuffix = QStringLiteral("w10");
    options.fileName = fileName;
    return options;
}

// Where new methods are saved: the laboratory's folder when it exists, else the dialog's own
// default.
QString SaveFolder() {
#ifdef Q_OS_WIN
    const QString folder = QStringLiteral("c:\\koldexw\\doln");
#else
    const QString folder = QDir::home().filePath(QStringLiteral("koldexw/doln"));
#endif
    return QDir(folder).exists() ? folder : QString();
}

// Reads a method file whole and makes a capture window that shows it, read-only and titled with
// the path. When the file cannot be read no window is made: the file's and the conversion's errors
// are thrown, and RangeError for a number of lots outside 2 to 100.
std::pair<TFinforma*, std::shared_ptr<MethodDocument>> OpenMethod(const QString& path) {
    auto document = std::make_shared<MethodDocument>(MethodDocument::FromFile(path));
    // Held by a unique_ptr while it is filled, so an error thrown by ShowRecord deletes the
    // half-made window.
    auto capture = std::make_unique<TFinforma>();
    capture->setWindowTitle(QDir::toNativeSeparators(path));
    capture->ShowRecord(document);
    capture->MakeReadOnly();
    // Ownership of the window leaves with the raw pointer; OpenFile hands it to AddCapture. The
    // document is shared with the window, which was given the same pointer in ShowRecord.
    return {capture.release(), document};
}

} // namespace

// The order is fixed: first the captions of OptionsDlg, then those of optdlg. OpenFile reads a
// file's captions by the same positions, 0 for PlotForm and OptionsDlg, 1 for FrmPlot and optdlg,
// so the two places must change together.
MethodCaptions TMainForm::CurrentCaptions() const {
    // A dialog not made yet was never filled: its captions are empty.
    const auto captions = [](const TOptionsDialog* dialog) {
        return dialog != nullptr ? dialog->Captions() : ChartCaptions{};
    };
    return {captions(OptionsDlg.IfMade()), captions(optdlg.IfMade())};
}

// Builds the labels from the document and the settings as they are at the moment of the call, and
// gives empty labels when no method is open. FilePrintHistory passes a call to this function, not
// a ready value.
JobLabels TMainForm::PrintLabels() const {
    const MethodDocument* document = Document();
    if (document == nullptr)
        return {};
    return MethodJobLabels(*document, AccountOutputOptions().trace, LaboratorySigners());
}

CsvSource TMainForm::CsvOrigin() const {
    const MethodDocument* document = Document();
    return document != nullptr ? MethodCsvSource(*document) : CsvSource{};
}

// Asks for a path and leaves the rest to OpenFile. Errors other than RangeError are not caught on
// this way and reach whoever ran the command.
void TMainForm::FileOpen() {
    FileDialogOptions options = W10Dialog(tr("Abrir archivo"), openFileName_);
    const QString path = AppDialogs().OpenFileName(options);
    if (path.isEmpty())
        return;
    OpenFile(path);
}

// Opens the first path and names each of the others in a message of its own: with three paths, one
// is opened and two messages follow. The messages come even if the first file could not be opened.
void TMainForm::OpenFiles(const QStringList& paths) {
    if (paths.isEmpty())
        return;
    // The caption and a later "&Guardar" need the full path, as the dialog gives it.
    RunGuarded([this, &paths] { OpenFile(QFileInfo(paths.first()).absoluteFilePath()); });
    for (const QString& path : paths.mid(1))
        AppDialogs().PlainMessage(
            tr("Sólo puede haber un método abierto a la vez: no se abrió %1").arg(path));
}

// Reads the file completely before it touches the state of the open method. If OpenMethod throws,
// the save name, the lock and the chart captions stay as they were; after it, the steps run from
// the lock to the captions, the capture window, the command states and last the notices.
void TMainForm::OpenFile(const QString& path) {
    // Set before the read, so the next open dialog starts from this name even when the file turns
    // out unreadable.
    openFileName_ = path;
    BusyCursor busy;
    std::pair<TFinforma*, std::shared_ptr<MethodDocument>> opened;
    try {
        opened = OpenMethod(path);
    } catch (const RangeError& error) {
        // A number of lots outside the range gets a plain message and no window. Other errors pass
        // through to the caller, and the busy cursor is restored on the way.
        AppDialogs().PlainMessage(error.message());
        return;
    }
    const auto& [capture, document] = opened;
    saveFileName_ = path;
    // Must come before the test of heldBy_, which this call fills when somebody else has the file.
    // FileSave tests the same field later and then refuses to write.
    HoldFile(path);
    if (!heldBy_.isEmpty())
        AppDialogs().PlainMessage(
            tr("«%1» lo tiene abierto %2: aquí se abre sólo para leer; sus cambios se "
               "guardan con «Guardar como» en otro archivo.")
                .arg(MessageExcerpt(QFileInfo(path).fileName()), heldBy_));
    const MethodCaptions& captions = document->Captions();
    PlotForm->SetCaptions(captions[0]);
    FrmPlot->SetCaptions(captions[1]);
    // The options dialogs keep their fields between uses: they start as the file's.
    OptionsDlg->SetCaptions(captions[0]);
    optdlg->SetCaptions(captions[1]);
    AddCapture(capture, document);
    ApplyCommandEvent(CommandEvent::Open);
    // What the method could not give as it was written is said once, where the user sees it.
    QStringList notices;
    if (document->Extras().unreadable)
        notices.append(UnreadableExtrasNotice(QFileInfo(path).fileName()));
    if (document->WrittenWithOtherMark())
        notices.append(OtherMarkNotice(QFileInfo(path).fileName()));
    // Both notices may apply to one file. The hint line shows the first, while the message holds
    // them all, parted by an empty line.
    if (!notices.isEmpty()) {
        ShowHint(notices.constFirst());
        AppDialogs().PlainMessage(notices.join(QStringLiteral("\n\n")));
    }
}

// Prepares the extras a save will write, with a new history entry added to a copy, so a save that
// is given up leaves the document's own extras alone. An empty result means the user cancelled the
// reason, and the caller must then write nothing.
std::optional<MethodExtras> TMainForm::ExtrasOfSave() const {
    MethodExtras extras = Extras();
    // Extras this version cannot change are written back as they came, without a new entry.
    if (!extras.WhyReadOnly().isEmpty()) {
        AppDialogs().PlainMessage(extras.WhyReadOnly() + QLatin1Char('\n') +
                                  tr("Este guardado no añade ninguna entrada al "
                                     "historial del método."));
        return extras;
    }
    QString reason;
    if (AskReasonSetting()) {
        // A method with no history yet is being saved for the first time, so a reason is proposed;
        // later saves start with an empty field.
        const QString preset = extras.history.empty() ? tr("Creación") : QString();
        // Cancelling ends the whole save, but an empty answer is asked for again. An answer of
        // three blanks is trimmed to nothing, gets the message and brings the question back with
        // the same preset.
        while (reason.isEmpty()) {
            const std::optional<QString> answer = AppDialogs().AskText(
                tr("Motivo del cambio"), tr("Motivo del cambio que se guarda:"), preset);
            if (!answer)
                return std::nullopt;
            reason = answer->trimmed();
            if (reason.isEmpty())
                AppDialogs().PlainMessage(tr("Indique el motivo del cambio."));
        }
    }
    const UserAccount account = CurrentUserAccount();
    // The reason stays empty when the setting does not ask for one. The settings in force are
    // stored in the entry along with the user, the time and the program version.
    AppendHistory(extras, Document()->LineBytes(), Document()->FileBytes(),
                  {QDateTime::currentDateTime(), account.login, account.fullName, account.computer,
                   ProgramVersion(), reason, TraceSetting(), AskReasonSetting()});
    return extras;
}

// Shows the history from one of two sources: the extras in memory for a method never saved, or a
// report on the file on the disk for a saved one.
void TMainForm::FileHistory() {
    if (Document() == nullptr)
        return;
    QStringList lines;
    // The window title is what marks a method as never saved. OpenMethod and FileSaveAs replace it
    // with a path, and the save, sign and print commands test it in the same way, so a change to
    // the title changes what they do.
    if (Finforma->windowTitle() == TFinforma::NewTitle()) {
        lines = HistoryLines(Extras().history);
        lines.append(tr("El método no se ha guardado."));
    } else {
        // The file as it is on the disk now, as --verify reports it: a change made with another
        // tool shows here.
        lines = ReportHistory(ReadFileBytes(saveFileName_), QString(), LaboratorySigners()).lines;
        if (Finforma->IsModified())
            lines.append(tr("Hay cambios sin guardar."));
    }
    AppDialogs().PlainMessage(lines.join(QLatin1Char('\n')));
}

void TMainForm::FileSummary() {
    FileDialogOptions options;
    options.title = tr("Resumen de una carpeta");
    options.folder = summaryFolder_;
    const QString folder = AppDialogs().FolderName(options);
    if (folder.isEmpty())
        return;
    summaryFolder_ = folder;
    auto* window = new TSummaryWindow(folder, this);
    // The summary window stays open after this command returns, so its requests to open a method
    // arrive later through this signal and are checked then against what is open.
    connect(window, &TSummaryWindow::OpenRequested, this, &TMainForm::OpenSummaryMethod);
    window->show();
}

void TMainForm::FileOptions() {
    TProgramOptions options(this);
    options.exec();
}

// Three cases: the method asked for is already open and is brought forward; another one is open
// and a message says to close it; or none is open and the path goes through OpenFiles.
void TMainForm::OpenSummaryMethod(const QString& path) {
    const MethodDocument* open = Document();
    // A method never saved has an empty path, so it cannot count as the requested file and falls
    // to the message below.
    if (open != nullptr && !open->Path().isEmpty() && SameFile(open->Path(), path)) {
        BringForward();
        return;
    }
    if (open != nullptr) {
        AppDialogs().PlainMessage(
            tr("Sólo puede haber un método abierto a la vez: cierre el que está abierto "
               "para abrir %1")
                .arg(path));
        return;
    }
    OpenFiles({path});
    // OpenFiles gives no result, so the presence of a document tells whether the opening worked.
    // After a failure the main window is not pulled to the front.
    if (Document() != nullptr)
        BringForward();
}

void TMainForm::BringForward() {
    if (Finforma != nullptr) {
        // Finforma is the widget inside an MDI subwindow, and the MDI area activates the
        // subwindow, so the one that contains it has to be found first.
        for (QMdiSubWindow* window : clientArea_->subWindowList()) {
            if (window->widget() == Finforma)
                clientArea_->setActiveSubWindow(window);
        }
    }
    // Restored only from the minimized state: showNormal on a maximized window would shrink it.
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

// Does one of two jobs, chosen by whether the account's key file exists. With a key it tells whose
// it is and offers a new passphrase or a copy of the public key; without one it asks for a name
// and a passphrase and creates the key.
void TMainForm::FileMyKey() {
    const QString caption = tr("Mi firma");
    if (QFileInfo::exists(AccountKeyFile())) {
        const PublicKeyFacts key = PublicKeyOfKeyFile(ReadFileBytes(AccountKeyFile()));
        const SignerFacts signer = AccountSignerFacts(LaboratorySigners());
        const QString who =
            signer.registered ? tr("En el registro del laboratorio su firma es de «%1» (usuario "
                                   "«%2», clave %3).")
                                    .arg(MessageExcerpt(signer.name), MessageExcerpt(signer.login),
                                         signer.fingerprint)
                              : tr("Su clave (%1) no está en el registro del laboratorio: el "
                                   "responsable del registro copia «%2» en «%3» y le añade su "
                                   "fecha de alta.")
                                    .arg(signer.fingerprint, MessageExcerpt(AccountPublicKeyFile()),
                                         MessageExcerpt(LaboratoryKeyringFolder()));
        // The signer's warning is added only for a registered key, since the text for an
        // unregistered one already says what is missing. The answer is the position in the list: 0
        // for the passphrase, 1 for the public key, negative when cancelled.
        const int choice = AppDialogs().Choose(
            caption,
            who + (signer.warning.isEmpty() || !signer.registered
                       ? QString()
                       : QLatin1Char('\n') + signer.warning),
            {tr("Cambiar la frase de paso"), tr("Guardar una copia de la clave pública")}, 0);
        if (choice < 0)
            return;
        if (choice == 0) {
            ChangeMyPassphrase();
            return;
        }
        FileDialogOptions options;
        options.title = tr("Exportar la clave pública");
        options.filter = tr("Clave pública (*.txt)");
        options.defaultSuffix = QStringLiteral("txt");
        options.fileName = QStringLiteral("firma-publica.txt");
        options.confirmOverwrite = true;
        const QString path = AppDialogs().SaveFileName(options);
        if (!path.isEmpty())
            WriteFileBytes(path, PublicKeyText(key));
        return;
    }
    const std::optional<QString> name = AppDialogs().AskText(
        caption, tr("Nombre que se imprime con la firma:"), CurrentUserAccount().fullName);
    // A cancelled question and a name of blanks both end here, before a passphrase is asked for or
    // a key is made.
    if (!name || name->trimmed().isEmpty())
        return;
    const std::optional<QString> passphrase =
        AskNewPassphrase(caption, tr("la firma no se ha creado"));
    if (!passphrase)
        return;
    const QString publicFile = CreateAccountKey(*name, *passphrase);
    AppDialogs().PlainMessage(
        tr("Firma creada. Su clave pública está en «%1»: el "
           "responsable del registro de claves del laboratorio "
           "la copia en «%2».")
            .arg(MessageExcerpt(publicFile), MessageExcerpt(LaboratoryKeyringFolder())));
}

// Asks for a new passphrase twice and returns it only when both entries are the same. Cancelling
// either question gives an empty result without a message; two different entries give one that
// ends with notDone, the caller's words for what was left undone.
std::optional<QString> TMainForm::AskNewPassphrase(const QString& caption, const QString& notDone) {
    const QString label =
        tr("Frase de paso que protege la firma (al menos %1 caracteres):").arg(kMinPassphrase);
    std::optional<QString> passphrase;
    // Ends with a cancelled question or a passphrase that is long enough. One of exactly
    // kMinPassphrase characters is accepted; one shorter by a character gets the message and is
    // asked for again.
    for (;;) {
        passphrase = AppDialogs().AskPassphrase(caption, label);
        if (!passphrase || passphrase->size() >= kMinPassphrase)
            break;
        // Refused at once, not after it has been typed a second time.
        AppDialogs().PlainMessage(
            tr("La frase de paso tiene menos de %1 caracteres.").arg(kMinPassphrase));
    }
    if (!passphrase)
        return std::nullopt;
    const std::optional<QString> again =
        AppDialogs().AskPassphrase(caption, tr("Repita la frase de paso:"));
    if (!again)
        return std::nullopt;
    if (*again != *passphrase) {
        AppDialogs().PlainMessage(tr("Las dos frases de paso no coinciden: %1.").arg(notDone));
        return std::nullopt;
    }
    return passphrase;
}

// The current passphrase is not compared here: it goes to ChangeAccountPassphrase together with
// the new one, after both have been typed. If that call throws, the message of success is not
// shown.
void TMainForm::ChangeMyPassphrase() {
    const QString caption = tr("Cambiar la frase de paso");
    const std::optional<QString> old =
        AppDialogs().AskPassphrase(caption, tr("Frase de paso actual:"));
    if (!old)
        return;
    const std::optional<QString> renewed =
        AskNewPassphrase(caption, tr("la frase de paso no se ha cambiado"));
    if (!renewed)
        return;
    ChangeAccountPassphrase(*old, *renewed);
    AppDialogs().PlainMessage(tr("Frase de paso cambiada."));
}

// Signs the bytes of the saved file, not the state of the window. The order matters: first the
// method must be saved and unchanged, then the disk must match what was opened, then the user sees
// the facts, picks a meaning and gives the passphrase, and only then is the file written.
void TMainForm::FileSign() {
    if (Document() == nullptr)
        return;
    const QString refused = tr("Sólo se firma un método guardado y sin cambios: guárdelo antes de "
                               "firmarlo.");
    // A signature covers the file, so anything in the window that the file does not hold would go
    // unsigned while seeming signed to the user.
    if (Finforma->windowTitle() == TFinforma::NewTitle() || Finforma->IsModified() ||
        Document()->DiffersFromFile()) {
        AppDialogs().PlainMessage(refused);
        return;
    }
    // The file as it is on the disk now is what is signed: one changed by another tool since it
    // was opened is refused.
    const QByteArray bytes = ReadFileBytes(saveFileName_);
    if (bytes != Document()->FileBytes()) {
        AppDialogs().PlainMessage(
            tr("El archivo cambió en el disco desde que se abrió: ábralo de nuevo "
               "antes de firmarlo."));
        return;
    }
    const QString caption = tr("Firmar");
    const SignerRegister signers = LaboratorySigners();
    const SignerFacts signer = AccountSignerFacts(signers);
    // What is signed and who signs, said before anything is asked.
    QString facts =
        tr("Se firma «%1», método «%2», contenido %3.\nFirma: %4 (usuario «%5», "
           "clave %6).")
            .arg(MessageExcerpt(QFileInfo(saveFileName_).fileName()),
                 MessageExcerpt(Document()->methodName()),
                 ContentSha256(Document()->LineBytes(), Document()->Extras()).left(16),
                 MessageExcerpt(signer.name), MessageExcerpt(signer.login), signer.fingerprint);
    // The warning goes first, ahead of the facts, so that it is read before the meaning is chosen.
    if (!signer.warning.isEmpty())
        facts = signer.warning + QStringLiteral("\n\n") + facts;
    // An earlier signature by the same person on the same content adds a note to the question but
    // does not stop the signing.
    const QString earlier = EarlierOwnSignature(bytes, signers);
    if (!earlier.isEmpty())
        facts += QStringLiteral("\n\n") +
                 tr("Ya firmó este mismo contenido como «%1»: otra firma suya no "
                    "añade la de otra persona.")
                     .arg(ShownRecordWord(earlier));
    // The meanings offered in the language of the run; the file keeps the stored word.
    QStringList meanings;
    // Built in the order of kSignatureMeanings, because the position chosen in this translated
    // list is used below as an index into the stored words.
    for (const QString& stored : kSignatureMeanings)
        meanings.append(ShownRecordWord(stored));
    const int meaning = AppDialogs().Choose(
        caption, facts + QStringLiteral("\n\n") + tr("Significado de la firma:"), meanings, 0);
    if (meaning < 0)
        return;
    const std::optional<QString> passphrase =
        AppDialogs().AskPassphrase(caption, tr("Frase de paso de su firma:"));
    if (!passphrase)
        return;
    // The stored word goes into the file, while the closing message shows the translated one from
    // the same position.
    const QByteArray signedBytes =
        SignedFileBytes(bytes, kSignatureMeanings[meaning], *passphrase, signers);
    // The dialogs may have stood open for a long time since the file was read, so the bytes read
    // then are passed along as the content expected on the disk.
    WriteMethodFile(saveFileName_, signedBytes, bytes);
    // The document takes over the signed bytes and the extras decoded from them. Without this, the
    // next signature or save would compare the disk with the content from before the signature and
    // find a difference.
    Document()->Saved(saveFileName_, signedBytes, DecodeExtras(SplitAtEndOfData(signedBytes).tail));
    AppDialogs().PlainMessage(tr("Método firmado: %1.").arg(meanings[meaning]));
}

// Prints the same report that FileHistory shows for a saved file. A method never saved has no file
// to report on and gets a message instead.
void TMainForm::FilePrintHistory() {
    if (Document() == nullptr)
        return;
    if (Finforma->windowTitle() == TFinforma::NewTitle()) {
        AppDialogs().PlainMessage(tr("El método no se ha guardado: no tiene historial "
                                     "que imprimir."));
        return;
    }
    PrintDevice& device = AppPrintDevice();
    // Set before the print dialog opens, so the job starts as portrait whatever an earlier one
    // left on the device.
    device.SetLandscape(false);
    if (!AppDialogs().PrintSetup())
        return;
    // Made after the dialog is accepted and kept to the end of the function, so the labels are in
    // place while PrintHistory runs.
    const ScopedJobLabels labels(device, [this] { return PrintLabels(); });
    // The file on the disk, as the history window reads it.
    QStringList lines =
        ReportHistory(ReadFileBytes(saveFileName_), QString(), LaboratorySigners()).lines;
    if (Document()->IsModified())
        lines.append(tr("Hay cambios sin guardar."));
    PrintHistory(device, QFileInfo(saveFileName_).fileName(), lines);
}

// Moves the lock to another file. If the lock already held is for this path, nothing changes, so a
// save under the same name does not let go of the file even for a moment.
void TMainForm::HoldFile(const QString& path) {
    if (lock_ && lock_->Path() == QFileInfo(path).absoluteFilePath())
        return;
    // The old lock is released and the facts about the old file are cleared before the new lock is
    // taken. Clearing reportedChange_ lets CheckFileOnDisk speak again for the new file.
    lock_.reset();
    heldBy_.clear();
    reportedChange_.clear();
    lock_ = MethodLock::Take(path, &heldBy_);
}

// Keeps the safety copy in step with the window: written while there are unsaved changes, removed
// when there are none or no method is open.
void TMainForm::AutosaveNow() {
    const MethodDocument* document = Document();
    if (document == nullptr || !Finforma->IsModified()) {
        autosave_.Clear();
        return;
    }
    try {
        // The path is empty for a method never saved, and OfferRecovery uses that to word its
        // question.
        autosave_.Write(document->SaveBytes(), document->Path(), document->methodName());
    } catch (const std::exception& error) {
        // Never in the way of the work: said where the user looks, once per failure.
        ShowHint(
            tr("No se pudo guardar la copia de seguridad del método: %1").arg(MessageOf(error)));
    }
}

// Goes through the copies left behind, asking about one at a time, until one is recovered. Since
// one method at most may be open, the copies after a recovered one are not asked about in this
// call.
void TMainForm::OfferRecovery() {
    for (const Autosave& left : LeftAutosaves()) {
        if (Document() != nullptr)
            return;
        const QString from =
            left.methodPath.isEmpty()
                ? tr("un método nunca guardado")
                : QStringLiteral("«%1»").arg(MessageExcerpt(QFileInfo(left.methodPath).fileName()));
        const QString name = left.methodName.trimmed().isEmpty()
                                 ? QString()
                                 : QStringLiteral(" («%1»)").arg(MessageExcerpt(left.methodName));
        const bool recover = AppDialogs().AskYesNo(
            tr("Recuperar un método"),
            tr("Hay un método sin guardar de %1%2, del %3, que el programa no llegó a "
               "guardar. ¿Recuperarlo?\n\nSe abre como un método nuevo: guárdelo con "
               "«Guardar como». Si no lo recupera, la copia se borra.")
                .arg(from, name, left.time.toString(QStringLiteral("yyyy-MM-dd HH:mm"))),
            Dialogs::Preset::Yes);
        if (recover) {
            try {
                // The document is built before the window, so bytes that cannot be read raise the
                // error with no capture window made.
                auto document =
                    std::make_shared<MethodDocument>(MethodDocument::FromBytes(left.bytes));
                AddCapture(new TFinforma, document);
                ApplyCommandEvent(CommandEvent::Imported);
                // The recovered method is in no file of its own yet. The mark is also what makes
                // AutosaveNow below write a copy of it instead of clearing.
                Finforma->SetModified(true);
            } catch (const std::exception& error) {
                AppDialogs().ErrorReport(ErrorReportText(MessageOf(error)));
            }
        }
        RemoveAutosave(left);
        // The copy just recovered from is gone, so a new one is written at once; otherwise the
        // work would have none until the next call of AutosaveNow.
        if (recover)
            AutosaveNow();
    }
}

// Compares the file on the disk with the bytes the document was read from or last saved as, and
// tells the user when they differ. It changes neither the document nor the file.
void TMainForm::CheckFileOnDisk() {
    const MethodDocument* document = Document();
    if (document == nullptr || document->Path().isEmpty() || saveFileName_ == TFinforma::NewTitle())
        return;
    QByteArray onDisk;
    try {
        onDisk = ReadFileBytes(document->Path());
    } catch (const std::exception&) {
        // A file that cannot be read just now, for instance on a network folder that is away, is
        // passed over in silence.
        return;
    }
    const QString fingerprint = Sha256Hex(onDisk);
    // The same changed content is reported once. If the file changes to A, the first check speaks
    // and the next stays silent; a further change to B has another fingerprint and is reported.
    if (onDisk == document->FileBytes() || fingerprint == reportedChange_)
        return;
    // Noted before the message opens, so a check that runs while it is on the screen does not
    // report the same change again.
    reportedChange_ = fingerprint;
    QString by;
    try {
        // Decoded only to name who saved last and when. If the tail cannot be decoded or holds no
        // history, the message appears without that part.
        const MethodExtras extras = DecodeExtras(SplitAtEndOfData(onDisk).tail);
        if (!extras.history.empty())
            by = tr(" (último guardado: %1, %2)")
                     .arg(MessageExcerpt(ShownText(extras.history.back().login)),
                          MessageExcerpt(ShownText(extras.history.back().time)));
    } catch (const std::exception&) {
    }
    AppDialogs().PlainMessage(
        tr("«%1» cambió en el disco desde que se abrió%2: «Guardar» no escribirá "
           "sobre ese cambio. Ciérrelo y ábralo de nuevo para verlo.")
            .arg(MessageExcerpt(QFileInfo(document->Path()).fileName()), by));
}

// The one path by which FileSave and FileSaveAs write. The parameter expected is the content the
// file should still have, or empty when there was no file. The document is marked as saved and the
// safety copy cleared after the write, so an error thrown by the write leaves both as they were.
void TMainForm::WriteDocument(const QString& path, const MethodExtras& extras,
                              const std::optional<QByteArray>& expected) {
    MethodDocument& document = *Document();
    const QByteArray bytes = document.SaveBytes(extras);
    WriteMethodFile(path, bytes, expected);
    document.Saved(path, bytes, extras);
    autosave_.Clear();
}

// Returns true only when the file was written. Invalid data, a file held by someone else and a
// cancelled question give false; errors while writing are thrown.
bool TMainForm::FileSave() {
    if (!CaptureValid())
        return false;
    if (Finforma->windowTitle() == TFinforma::NewTitle()) {
        // The save dialog starts with saveFileName_, so a new method is offered its own title and
        // not the name of a method opened earlier.
        saveFileName_ = TFinforma::NewTitle();
        return FileSaveAs();
    }
    if (!heldBy_.isEmpty()) {
        AppDialogs().PlainMessage(
            tr("«%1» lo tiene abierto %2: el método no se ha guardado. Guárdelo con "
               "«Guardar como» en otro archivo.")
                .arg(MessageExcerpt(QFileInfo(saveFileName_).fileName()), heldBy_));
        return false;
    }
    const std::optional<MethodExtras> extras = ExtrasOfSave();
    if (!extras)
        return false;
    // Made after ExtrasOfSave, which may ask for a reason, so that the question does not appear
    // under a busy cursor.
    BusyCursor busy;
    // The expected content is what was opened or last saved, not a fresh reading, so a change made
    // by another tool in the meantime can be noticed.
    WriteDocument(saveFileName_, *extras, Document()->FileBytes());
    ApplyCommandEvent(CommandEvent::Saved);
    return true;
}

// Writes the method under a chosen name and makes that file the method's own. Everything that can
// refuse or be cancelled comes before the write, so giving up leaves the name, the lock and the
// title unchanged.
bool TMainForm::FileSaveAs() {
    if (!CaptureValid())
        return false;
    FileDialogOptions options = W10Dialog(tr("Guardar como"), saveFileName_);
    options.folder = SaveFolder();
    options.confirmOverwrite = true;
    const QString path = AppDialogs().SaveFileName(options);
    if (path.isEmpty())
        return false;
    // The file the user agreed to replace, as it is now: never one that keeps another method's
    // record.
    std::optional<QByteArray> replaced;
    // When the chosen file is the method's own, the known bytes are expected instead of what is
    // there now; reading it afresh would hide a change made since it was opened.
    if (!Document()->Path().isEmpty() && SameFile(path, Document()->Path())) {
        replaced = Document()->FileBytes();
    } else if (QFileInfo::exists(path)) {
        // For another existing file, the content read here is both judged by ReplaceRefusal
        // against this method's history and passed on as the content to be replaced. A path with
        // no file leaves it empty.
        replaced = ReadFileBytes(path);
        if (const std::optional<QString> refusal =
                ReplaceRefusal(path, *replaced, Extras().history)) {
            AppDialogs().PlainMessage(*refusal);
            return false;
        }
    }
    const std::optional<MethodExtras> extras = ExtrasOfSave();
    if (!extras)
        return false;

    BusyCursor busy;
    WriteDocument(path, *extras, replaced);
    // Only a written file becomes the method's file, so "&Guardar" never writes where the
    // caption does not say.
    saveFileName_ = path;
    HoldFile(path);
    Finforma->setWindowTitle(QDir::toNativeSeparators(path));
    ApplyCommandEvent(CommandEvent::Saved);
    return true;
}

// Makes a new capture window from a spreadsheet or text table: the bytes are read up to a size
// limit, decoded as text, narrowed to lots in the chooser and then copied into the grid.
void TMainForm::FileImport() {
    FileDialogOptions options;
    options.title = tr("Importar datos");
    options.filter = tr("Datos de hoja de cálculo (*.csv *.tsv *.txt);;Todos los archivos (*)");
    options.fileName = importFileName_;
    const QString path = AppDialogs().OpenFileName(options);
    if (path.isEmpty())
        return;
    importFileName_ = path;
    QByteArray bytes;
    {
        // In a block of its own so that the normal cursor is back before the message or the
        // chooser opens.
        BusyCursor busy;
        bytes = ReadFileBytes(path, kImportFileLimit);
    }
    const std::optional<DecodedTable> text = DecodeTableBytes(bytes);
    if (!text) {
        AppDialogs().PlainMessage(
            tr("El archivo %1 no es de texto. Guárdelo desde la hoja de cálculo como "
               "CSV o como texto y vuelva a importarlo.")
                .arg(path));
        return;
    }
    ImportChooser chooser(tr("Importar datos"), path, *text, this);
    // The check returns the text of the fault, empty when the choice can be accepted. A fault in
    // the number of lots is reported before one in the length of the identifiers.
    chooser.SetCheck([](const ImportedLots& lots) {
        LotAnnotations notes;
        notes.ids = lots.ids;
        const QString count = ImportedLotCountFault(lots.Count());
        return count.isEmpty() ? notes.LengthFault() : count;
    });
    if (chooser.exec() != QDialog::Accepted)
        return;
    const ImportedLots lots = chooser.Lots();
    const int count = static_cast<int>(lots.Count());
    // Tested again on the final choice, since the grid is sized from this number.
    if (!LotCountInRange(count))
        return;

    auto* capture = new TFinforma;
    AddCapture(capture);
    capture->SetFields(QString(), QString(), QString(), QString::number(count));
    // One row more than the lots, because row 0 is not a lot: 30 lots need 31 rows, numbered 0 to
    // 30.
    capture->SetRowCount(count + 1);
    // Rows count from 1 and the values from 0, so lot 1 takes value 0 and lot 30 takes value 29,
    // all in column 1.
    for (int lot = 1; lot <= count; ++lot)
        capture->SetCellText(1, lot, lots.values.at(lot - 1));
    LotAnnotations annotations;
    annotations.ids = lots.ids;
    capture->SetAnnotations(annotations);
    ApplyCommandEvent(CommandEvent::Imported);
    // Nothing of it is in a file yet: closing asks whether to save it.
    capture->SetModified(true);
}
