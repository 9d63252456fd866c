#include "SectionChooser.h"

#include "capture/MethodRecord.h"
#include "capture/ValidateCapture.h"
#include "platform/CommandGuard.h"
#include "platform/Dialogs.h"
#include "platform/PrintDevice.h"
#include "stats/RecordLimits.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QStyle>
#include <QVBoxLayout>

TSectionChooser::TSectionChooser(QWidget* parent, const QString& groupCaption, QPoint position)
    : QWidget(parent, Qt::Window) {
    setWindowTitle(tr("opciones"));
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
    for (const char* item : {QT_TR_NOOP("Información y Datos Generales"),
                             QT_TR_NOOP("Amplitud Móvil"), QT_TR_NOOP("Evaluación Histórica")}) {
        auto* button = new QRadioButton(tr(item), group);
        layout->addWidget(button);
        opcion_->addButton(button, id++);
    }
    opcion_->button(0)->setChecked(true);

    auto* accept =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), tr("Aceptar"), this);
    accept->setObjectName(QStringLiteral("BitBtn1"));
    accept->setGeometry(40, 112, 89, 33);
    accept->setDefault(true);
    accept_ = accept;
    connect(accept, &QPushButton::clicked, this, Guarded([this] { BitBtn1Click(); }));
    auto* cancel =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), tr("Cancelar"), this);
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

namespace {

bool IsEnterKey(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

} // namespace

// The held key's repeats reach whatever has the focus: the default "Aceptar" clicks itself on each,
// and the print dialog that a job opens takes one as its own "Imprimir". So while the chooser is
// shown, a repeated Return or Enter that goes to the chooser or comes during its job is dropped.
// An X server repeats a key as a release and a press with the same time stamp, and Qt does not
// mark every such press as a repeat: a press at the time of the last release is one too, as no
// hand releases and presses a key within a few milliseconds.
bool TSectionChooser::eventFilter(QObject* watched, QEvent* event) {
    const bool press = event->type() == QEvent::KeyPress;
    if (press || event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (IsEnterKey(key)) {
            if (!press) {
                lastRelease_ = key->timestamp();
            } else {
                constexpr quint64 kSameStroke = 5; // ms
                const bool repeated =
                    key->isAutoRepeat() ||
                    (lastRelease_ != 0 && key->timestamp() - lastRelease_ <= kSameStroke);
                const auto* widget = qobject_cast<const QWidget*>(watched);
                const bool ours = widget != nullptr && (widget == this || isAncestorOf(widget));
                if (repeated && (ours || printing_)) {
                    event->accept();
                    return true;
                }
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TSectionChooser::showEvent(QShowEvent* event) {
    qApp->installEventFilter(this);
    QWidget::showEvent(event);
}

void TSectionChooser::hideEvent(QHideEvent* event) {
    qApp->removeEventFilter(this);
    QWidget::hideEvent(event);
}

void TSectionChooser::BitBtn1Click() {
    const QScopedValueRollback<bool> printing(printing_, true);
    // The record may have changed since the chooser opened.
    CaptureOperations* found = record_ ? record_() : nullptr;
    if (found == nullptr)
        return;
    CaptureOperations& record = *found;
    if (!ValidateCapture(record))
        return;
    PrintDevice& device = AppPrintDevice();
    // The report is laid out for a portrait page.
    device.SetLandscape(false);
    if (!AppDialogs().PrintSetup())
        return;
    const ReportStyle style = Style();
    const ScopedJobLabels labels(device, labels_);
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
    // Enter presses the focused button, else "Aceptar", as in a dialog; once for a key held down
    // (eventFilter drops its repeats).
    if (IsEnterKey(event)) {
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
