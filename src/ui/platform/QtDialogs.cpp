#include "QtDialogs.h"

#include "platform/AppTitle.h"

#include "DialogButtons.h"
#include "QtPrintDevice.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {

// The window a box belongs to, so that the window manager stacks the box above it: the modal
// window in front (a chart, or a dialog above it), else the window that runs the command where it
// names itself (ScopedDialogOwner), else the active window of the program. A
// window of its own, such as the help, owns nothing: the main window does instead.
QWidget* Owner() {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (auto* owner = qobject_cast<QWidget*>(DialogOwner()); owner != nullptr && owner->isVisible())
        return owner->window();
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

// A box sizes itself to its text, and the window manager cuts a longer title in the middle; the
// program's title is longer than most messages. Room for the title in a bold face, the frame's
// icon and its buttons.
int TitleWidth(const QWidget& box) {
    QFont font = box.font();
    font.setBold(true);
    constexpr int kFrameButtons = 160;
    return QFontMetrics(font).horizontalAdvance(box.windowTitle()) + kFrameButtons;
}

void FitTitle(QMessageBox& box) {
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(TitleWidth(box), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
}

void ShowBox(QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, AppTitle(), text, QMessageBox::Ok, Owner());
    Own(box);
    FitTitle(box);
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
    FitTitle(box);
    return box.exec() == QMessageBox::Yes;
}

int QtDialogs::Choose(const QString& caption, const QString& text, const QStringList& choices,
                      int preset) {
    QDialog dialog(Owner());
    Own(dialog);
    dialog.setWindowTitle(caption);
    auto* layout = new QVBoxLayout(&dialog);
    // What comes before the last line explains the choice: wrapped above it, never as a group's
    // title that cannot break.
    const qsizetype lastBreak = text.lastIndexOf(QLatin1Char('\n'));
    if (lastBreak >= 0) {
        auto* explanation = new QLabel(text.left(lastBreak).trimmed(), &dialog);
        explanation->setObjectName(QStringLiteral("explanation"));
        explanation->setWordWrap(true);
        explanation->setTextInteractionFlags(Qt::TextSelectableByMouse);
        explanation->setMinimumWidth(explanation->fontMetrics().averageCharWidth() * 60);
        layout->addWidget(explanation);
    }
    auto* group = new QGroupBox(text.mid(lastBreak + 1), &dialog);
    auto* items = new QVBoxLayout(group);
    auto* buttons = new QButtonGroup(&dialog);
    for (int i = 0; i < choices.size(); ++i) {
        auto* button = new QRadioButton(choices[i], group);
        button->setObjectName(QStringLiteral("choice%1").arg(i));
        buttons->addButton(button, i);
        items->addWidget(button);
    }
    if (QAbstractButton* chosen = buttons->button(preset))
        chosen->setChecked(true);
    layout->addWidget(group);
    auto* box = new QHBoxLayout;
    box->addStretch();
    AddAcceptCancel(&dialog, box, [&dialog] { dialog.accept(); });
    layout->addLayout(box);
    if (dialog.exec() != QDialog::Accepted)
        return -1;
    return buttons->checkedId();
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
                        QCoreApplication::translate("QtDialogs",
                                                    "%1\nLa carpeta no existe.\nCompruebe que el "
                                                    "nombre de la carpeta es correcto.")
                            .arg(QDir::toNativeSeparators(folder.filePath())),
                        QMessageBox::Ok, owner);
        Own(box);
        FitTitle(box);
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

QString QtDialogs::FolderName(const FileDialogOptions& options) {
    QFileDialog dialog(Owner(), options.title);
    Own(dialog);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    if (!options.folder.isEmpty())
        dialog.setDirectory(options.folder);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

namespace {

std::optional<QString> AskLine(const QString& caption, const QString& label, const QString& preset,
                               QLineEdit::EchoMode echo) {
    QDialog dialog(Owner());
    Own(dialog);
    dialog.setWindowTitle(caption);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(label, &dialog));
    auto* field = new QLineEdit(preset, &dialog);
    field->setObjectName(QStringLiteral("text"));
    field->setEchoMode(echo);
    field->setMinimumWidth(360);
    layout->addWidget(field);
    auto* box = new QHBoxLayout;
    box->addStretch();
    AddAcceptCancel(&dialog, box, [&dialog] { dialog.accept(); });
    layout->addLayout(box);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return field->text();
}

} // namespace

std::optional<QString> QtDialogs::AskPassphrase(const QString& caption, const QString& label) {
    return AskLine(caption, label, QString(), QLineEdit::Password);
}

std::optional<QString> QtDialogs::AskText(const QString& caption, const QString& label,
                                          const QString& preset) {
    return AskLine(caption, label, preset, QLineEdit::Normal);
}
