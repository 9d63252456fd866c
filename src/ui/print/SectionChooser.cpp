#include "SectionChooser.h"

#include "capture/MethodRecord.h"
#include "capture/ValidateCapture.h"
#include "platform/CommandGuard.h"
#include "platform/Dialogs.h"
#include "platform/PrintDevice.h"
#include "stats/LotSelection.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

TSectionChooser::TSectionChooser(QWidget* parent, const QString& groupCaption, QPoint position)
    : QWidget(parent, Qt::Window) {
    setWindowTitle(QStringLiteral("opciones"));
    QFont font(QStringLiteral("System"));
    font.setPixelSize(13);
    setFont(font);
    setFixedSize(291, 191);
    move(position);

    auto* group = new QGroupBox(groupCaption, this);
    group->setObjectName(QStringLiteral("opcion"));
    group->setGeometry(0, 0, 283, 97);
    auto* layout = new QVBoxLayout(group);
    opcion_ = new QButtonGroup(this);
    int id = 0;
    for (const char* item :
         {"Información y Datos Generales", "Amplitud Móvil", "Evaluación Histórica"}) {
        auto* button = new QRadioButton(QString::fromUtf8(item), group);
        layout->addWidget(button);
        opcion_->addButton(button, id++);
    }
    opcion_->button(0)->setChecked(true);

    auto* accept = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton),
                                   QStringLiteral("Aceptar"), this);
    accept->setObjectName(QStringLiteral("BitBtn1"));
    accept->setGeometry(40, 112, 89, 33);
    accept->setDefault(true);
    accept_ = accept;
    connect(accept, &QPushButton::clicked, this, Guarded([this] { BitBtn1Click(); }));
    auto* cancel = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton),
                                   QStringLiteral("Cancelar"), this);
    cancel->setObjectName(QStringLiteral("BitBtn2"));
    cancel->setGeometry(152, 112, 97, 33);
    cancel->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(cancel, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
}

int TSectionChooser::Section() const {
    return opcion_->checkedId();
}

void TSectionChooser::SetSection(int section) {
    if (QAbstractButton* button = opcion_->button(section))
        button->setChecked(true);
}

void TSectionChooser::BitBtn1Click() {
    // The record may have changed since the chooser opened.
    CaptureOperations* found = record_ ? record_() : nullptr;
    if (found == nullptr)
        return;
    CaptureOperations& record = *found;
    ValidateCapture(record);
    if (CaptureError != 0)
        return;
    PrintDevice& device = AppPrintDevice();
    // The report is laid out for a portrait page.
    device.SetLandscape(false);
    if (!AppDialogs().PrintSetup())
        return;
    const ReportStyle style = Style();
    switch (Section()) {
    case 1:
        CalcMovingRanges(record, ranges_);
        PrintMovingRangeValues(device, style, record, ranges_);
        break;
    case 2:
        CalcRecordLimits(record, limits_, ranges_);
        PrintControlLimits(device, style, record, limits_);
        break;
    default:
        PrintGeneralInfo(device, style, record);
        break;
    }
}

void TSectionChooser::keyPressEvent(QKeyEvent* event) {
    // Enter presses the focused button, else "Aceptar", as in a dialog; once for a key held down,
    // whose repeats would each print the section again.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (event->isAutoRepeat()) {
            event->accept();
            return;
        }
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        (focused != nullptr ? focused : accept_)->click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TSectionChooser::BitBtn2Click() {
    hide();
}
