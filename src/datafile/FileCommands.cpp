// The main window's file commands: "&Abrir...", "&Guardar" and "Guardar &como...".
#include "W10File.h"
#include "app/Main.h"
#include "capture/Conversions.h"
#include "capture/Fdatos.h"
#include "platform/CommandGuard.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "plot/FrmPlot.h"
#include "plot/Opciones.h"
#include "plot/Options.h"
#include "plot/PlotForm.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

namespace {

const QString kNewName = QStringLiteral("Nuevo");

// The busy cursor for the whole application while a file command works, restored however the
// command ends.
class BusyCursor final {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

FileDialogOptions W10Dialog(const QString& title, const QString& fileName) {
    FileDialogOptions options;
    options.title = title;
    options.filter = QStringLiteral("Koldex v. w3.0 (*.w10)");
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

// The record and the six captions of the two options dialogs, as the file holds them.
W10Method CurrentMethod() {
    W10Method method;
    method.methodName = Finforma->methodName();
    method.analyst = Finforma->analyst();
    method.lotCountText = Finforma->lotCountText();
    method.date = Finforma->date();
    const int count = StrToInt(method.lotCountText);
    for (int lot = 1; lot <= count; ++lot)
        method.values.append(LotText(*Finforma, lot));
    method.captions = {OptionsDlg->TitleText(), OptionsDlg->XLabelText(), OptionsDlg->YLabelText(),
                       optdlg->TitleText(),     optdlg->XLabelText(),     optdlg->YLabelText()};
    return method;
}

} // namespace

void TMainForm::FileOpen() {
    FileDialogOptions options = W10Dialog(QStringLiteral("Abrir archivo"), openFileName_);
    const QString path = AppDialogs().OpenFileName(options);
    if (path.isEmpty())
        return;
    OpenFile(path);
}

void TMainForm::OpenFiles(const QStringList& paths) {
    if (paths.isEmpty())
        return;
    // The caption and a later "&Guardar" need the full path, as the dialog gives it.
    RunGuarded([this, &paths] { OpenFile(QFileInfo(paths.first()).absoluteFilePath()); });
    for (const QString& path : paths.mid(1))
        AppDialogs().PlainMessage(
            QStringLiteral("Sólo puede haber un método abierto a la vez: no se abrió %1")
                .arg(path));
}

void TMainForm::OpenFile(const QString& path) {
    openFileName_ = path;

    BusyCursor busy;
    // The file is read completely before the window exists, so that a file that cannot be read
    // leaves no window behind and the commands as they were.
    W10Method method;
    try {
        method = DecodeW10(ReadFileBytes(path));
    } catch (const RangeError& error) {
        AppDialogs().PlainMessage(error.message());
        return;
    }
    const int count = static_cast<int>(method.values.size());

    auto* capture = new TFinforma;
    capture->SetRowCount(count + 1);
    for (int lot = 1; lot <= count; ++lot)
        capture->SetCellText(0, lot, QString::number(lot));
    capture->setWindowTitle(path);
    saveFileName_ = path;
    capture->SetFields(method.methodName, method.analyst, method.date, method.lotCountText);
    for (int lot = 1; lot <= count; ++lot)
        capture->SetCellText(1, lot, method.values[lot - 1]);

    const auto& c = method.captions;
    PlotForm->Plotter().SetTitle(c[0]);
    PlotForm->Plotter().SetXLabel(c[1]);
    PlotForm->Plotter().SetYLabel(c[2]);
    FrmPlot->Plotter().SetTitle(c[3]);
    FrmPlot->Plotter().SetXLabel(c[4]);
    FrmPlot->Plotter().SetYLabel(c[5]);
    // A later save writes the captions of the options dialogs: they start as the file's.
    OptionsDlg->SetCaptions(c[0], c[1], c[2]);
    optdlg->SetCaptions(c[3], c[4], c[5]);

    capture->MakeReadOnly();
    AddCapture(capture);
    ApplyCommandEvent(CommandEvent::Open);
}

bool TMainForm::FileSave() {
    if (!CaptureValid())
        return false;
    if (Finforma->windowTitle() == kNewName) {
        saveFileName_ = kNewName;
        return FileSaveAs();
    }
    BusyCursor busy;
    WriteFileBytes(saveFileName_, EncodeW10(CurrentMethod()));
    Finforma->SetModified(false);
    return true;
}

bool TMainForm::FileSaveAs() {
    if (!CaptureValid())
        return false;
    FileDialogOptions options = W10Dialog(QStringLiteral("Guardar como"), saveFileName_);
    options.folder = SaveFolder();
    options.confirmOverwrite = true;
    const QString path = AppDialogs().SaveFileName(options);
    if (path.isEmpty())
        return false;

    BusyCursor busy;
    WriteFileBytes(path, EncodeW10(CurrentMethod()));
    // Only a written file becomes the method's file, so "&Guardar" never writes where the
    // caption does not say.
    saveFileName_ = path;
    Finforma->setWindowTitle(path);
    Finforma->SetModified(false);
    return true;
}
