#include "QtDialogs.h"

#include "AppTitle.h"

#include "QtPrintDevice.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>

namespace {

// The window a box belongs to, so that the window manager stacks the box above it: the modal
// window in front (a chart, or a dialog above it), else the active window of the program. A
// window of its own, such as the help, owns nothing: the main window does instead.
QWidget* Owner() {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    QWidget* active = QApplication::activeWindow();
    if (active != nullptr &&
        (active->parentWidget() != nullptr || qobject_cast<QMainWindow*>(active)))
        return active;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow*>(window) != nullptr && window->isVisible())
            return window;
    }
    return nullptr;
}

// Modal to the owner's windows only, so that the help window stays usable meanwhile.
void Own(QDialog& dialog) {
    if (dialog.parentWidget() != nullptr)
        dialog.setWindowModality(Qt::WindowModal);
}

void ShowBox(QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, AppTitle(), text, QMessageBox::Ok, Owner());
    Own(box);
    box.exec();
}

// The print dialog offers only what the program does: no page range, selection or current page
// (which the dialog would otherwise show for the printing system's own page selection), and no
// reverse order.
class PrintDialog final : public QPrintDialog {
public:
    PrintDialog(QPrinter* printer, QWidget* parent) : QPrintDialog(printer, parent) {
        setOption(QAbstractPrintDialog::PrintPageRange, false);
        setOption(QAbstractPrintDialog::PrintSelection, false);
        setOption(QAbstractPrintDialog::PrintCurrentPage, false);
        setOption(QAbstractPrintDialog::PrintCollateCopies, true);
    }

    void setVisible(bool visible) override {
        // The dialog shows its page range again each time it is shown.
        QPrintDialog::setVisible(visible);
        if (visible) {
            for (const char* name : {"gbPrintRange", "reverse"}) {
                if (auto* widget = findChild<QWidget*>(QLatin1String(name)))
                    widget->hide();
            }
        }
    }
};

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
    Own(box);
    box.setDefaultButton(preset == Preset::Yes ? QMessageBox::Yes : QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

int QtDialogs::ChooseOne(const QString& caption, const QString& text, const QStringList& options,
                         int preset) {
    QInputDialog dialog(Owner());
    Own(dialog);
    dialog.setWindowTitle(caption);
    dialog.setLabelText(text);
    dialog.setComboBoxItems(options);
    dialog.setComboBoxEditable(false);
    if (preset >= 0 && preset < options.size())
        dialog.setTextValue(options.at(preset));
    dialog.setOkButtonText(QStringLiteral("Aceptar"));
    dialog.setCancelButtonText(QStringLiteral("Cancelar"));
    if (dialog.exec() != QDialog::Accepted)
        return -1;
    return static_cast<int>(options.indexOf(dialog.textValue()));
}

bool QtDialogs::PrintSetup() {
    QPrinter& printer = AppPrinter();
    printer.setPageOrder(QPrinter::FirstPageFirst);
    printer.setPrintRange(QPrinter::AllPages);
    PrintDialog dialog(&printer, Owner());
    Own(dialog);
    return dialog.exec() == QDialog::Accepted;
}

namespace {

QString RunFileDialog(const FileDialogOptions& options, bool save) {
    QWidget* owner = Owner();
    QFileDialog dialog(owner, options.title);
    Own(dialog);
    dialog.setNameFilter(options.filter);
    dialog.setDefaultSuffix(options.defaultSuffix);
    // With several types to choose from, a name typed without a suffix takes the chosen type's.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& filter) {
                         const QRegularExpressionMatch match =
                             QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(filter);
                         if (match.hasMatch())
                             dialog.setDefaultSuffix(match.captured(1));
                     });
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::ReadOnly, false);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !options.confirmOverwrite);
    if (!options.folder.isEmpty())
        dialog.setDirectory(options.folder);
    if (!options.fileName.isEmpty())
        dialog.selectFile(options.fileName);
    while (true) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        const QString chosen = dialog.selectedFiles().constFirst();
        // The folder must exist: the dialog would accept a name in a folder that does not.
        const QFileInfo folder(QFileInfo(chosen).absolutePath());
        if (folder.isDir())
            return QDir::toNativeSeparators(chosen);
        QMessageBox box(QMessageBox::Warning, AppTitle(),
                        QStringLiteral("%1\nLa carpeta no existe.\nCompruebe que el nombre de la "
                                       "carpeta es correcto.")
                            .arg(QDir::toNativeSeparators(folder.filePath())),
                        QMessageBox::Ok, owner);
        Own(box);
        box.exec();
        dialog.selectFile(QFileInfo(chosen).fileName());
    }
}

} // namespace

QString QtDialogs::OpenFileName(const FileDialogOptions& options) {
    return RunFileDialog(options, false);
}

QString QtDialogs::SaveFileName(const FileDialogOptions& options) {
    return RunFileDialog(options, true);
}
