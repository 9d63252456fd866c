/*
 * Builds a fixed-size dialog with two radio groups and passes their choices on as plain indexes.
 * RadioGroup numbers the buttons, so the getters and SetChoices need no mapping of their own. "OK"
 * emits the printer type and then accepts the dialog; the margin is not part of the signal and has
 * to be read through MarginChoice.
 */
#include "PrinterOptionsDialog.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QButtonGroup* RadioGroup(QWidget* dialog, const char* name, const QString& caption,
                         const QRect& geometry, const QStringList& items, int selected) {
    auto* box = new QGroupBox(caption, dialog);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(geometry);
    auto* layout = new QVBoxLayout(box);
    auto* group = new QButtonGroup(dialog);
    // Ids follow the order of the items from 0, so reordering a list changes what its index means:
    // of the three margins, "1.5 cm" is 1.
    int id = 0;
    for (const QString& item : items) {
        auto* button = new QRadioButton(item, box);
        layout->addWidget(button);
        group->addButton(button, id++);
    }
    group->button(selected)->setChecked(true);
    return group;
}

} // namespace

TPrinterOptionsDialog::TPrinterOptionsDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("FOPRT"));
    setWindowTitle(tr("Opciones de impresión"));
    // Modal to the main window only, so that the help stays usable meanwhile.
    setWindowModality(Qt::WindowModal);
    QFont font(QStringLiteral("System"));
    font.setPixelSize(13);
    setFont(font);
    setFixedSize(316, 272);
    move(110, 114);
    selecprt_ = RadioGroup(this, "SELECPRT", tr("Tipo de Impresora :"), QRect(8, 16, 273, 97),
                           {tr("Impresora DeskJet"), tr("Impresora Laser Jet")}, 0);
    selecmar_ =
        RadioGroup(this, "SELECMAR", tr("Selecciona margen:"), QRect(8, 128, 169, 105),
                   {QStringLiteral("1 cm"), QStringLiteral("1.5 cm"), QStringLiteral("2.0 cm")}, 1);
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("BitBtn1"));
    ok->setGeometry(192, 168, 97, 25);
    ok->setDefault(true);
    // The signal goes out before accept(), so a directly connected slot runs while the dialog is
    // still open.
    connect(ok, &QPushButton::clicked, this, [this] {
        BitBtn1Click();
        accept();
    });
}

int TPrinterOptionsDialog::PrinterType() const {
    return selecprt_->checkedId();
}

int TPrinterOptionsDialog::MarginChoice() const {
    return selecmar_->checkedId();
}

// Both values must be ids that RadioGroup gave out: 0 or 1 for the printer, 0 to 2 for the margin.
void TPrinterOptionsDialog::SetChoices(int printerType, int margin) {
    selecprt_->button(printerType)->setChecked(true);
    selecmar_->button(margin)->setChecked(true);
}

void TPrinterOptionsDialog::BitBtn1Click() {
    emit ChooserWanted(PrinterType());
}
