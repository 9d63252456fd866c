#include "QtDialogs.h"

#include "AppTitle.h"

#include "QtPrintDevice.h"

#include <QApplication>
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

bool QtDialogs::AskYesNo(const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No,
                    Owner());
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

bool QtDialogs::PrintSetup(PrintDevice& device) {
    auto& printer = dynamic_cast<QtPrintDevice&>(device).Printer();
    QPrintDialog dialog(&printer, Owner());
    return dialog.exec() == QDialog::Accepted;
}
