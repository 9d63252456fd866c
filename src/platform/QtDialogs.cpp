#include "QtDialogs.h"

#include "AppTitle.h"

#include "QtPrintDevice.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>

namespace {

QWidget* Owner() {
    return QApplication::activeWindow();
}

void ShowBox(QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, AppTitle(), text, QMessageBox::Ok, Owner());
    box.exec();
}

} // namespace

void QtDialogs::PlainMessage(const QString& text) {
    ShowBox(QMessageBox::NoIcon, text);
}

void QtDialogs::ErrorReport(const QString& text) {
    ShowBox(QMessageBox::Critical, text);
}

bool QtDialogs::AskYesNo(const QString& caption, const QString& text, Preset preset) {
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No,
                    Owner());
    box.setDefaultButton(preset == Preset::Yes ? QMessageBox::Yes : QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

bool QtDialogs::PrintSetup(PrintDevice& device) {
    auto& printer = dynamic_cast<QtPrintDevice&>(device).Printer();
    QPrintDialog dialog(&printer, Owner());
    return dialog.exec() == QDialog::Accepted;
}

namespace {

QString RunFileDialog(const FileDialogOptions& options, bool save) {
    QFileDialog dialog(Owner(), options.title);
    dialog.setNameFilter(options.filter);
    dialog.setDefaultSuffix(options.defaultSuffix);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::ReadOnly, false);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !options.confirmOverwrite);
    if (!options.folder.isEmpty())
        dialog.setDirectory(options.folder);
    if (!options.fileName.isEmpty())
        dialog.selectFile(options.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

} // namespace

QString QtDialogs::OpenFileName(const FileDialogOptions& options) {
    return RunFileDialog(options, false);
}

QString QtDialogs::SaveFileName(const FileDialogOptions& options) {
    return RunFileDialog(options, true);
}
