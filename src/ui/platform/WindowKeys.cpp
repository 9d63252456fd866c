#include "WindowKeys.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>

namespace {

class WindowKeyFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        return FilterWindowKey(watched, event) || QObject::eventFilter(watched, event);
    }
};

QPointer<WindowKeyFilter> gFilter;

bool IsReturn(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

bool OpensPopup(const QKeyEvent* key) {
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    return (key->key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
           (key->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
}

// The pop-up of the focused control of the window, as its own right click would open it, at the
// middle of the control: the mouse may be anywhere.
void OpenPopup(QWidget* window) {
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr || target->window() != window)
        target = window;
    const QPoint middle = target->rect().center();
    QContextMenuEvent open(QContextMenuEvent::Keyboard, middle, target->mapToGlobal(middle),
                           QApplication::keyboardModifiers());
    QApplication::sendEvent(target, &open);
}

} // namespace

void InstallWindowKeys() {
    if (gFilter != nullptr || qApp == nullptr)
        return;
    gFilter = new WindowKeyFilter(qApp);
    qApp->installEventFilter(gFilter);
}

bool FilterWindowKey(QObject* receiver, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (widget == nullptr)
        return false;
    if (event->type() == QEvent::ContextMenu) {
        // The window system's own event for the Menu key, which the key press below already
        // answered, or which would open the menu where the mouse happens to be.
        const auto* open = static_cast<QContextMenuEvent*>(event);
        if (open->reason() != QContextMenuEvent::Keyboard || !event->spontaneous())
            return false;
        if (QApplication::activePopupWidget() == nullptr)
            OpenPopup(widget->window());
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // A key held down repeats its press; on a button that prints, each repeat would be one more
    // job. The main window's grid still moves down a row at each repeat.
    if (IsReturn(key) && key->isAutoRepeat())
        return qobject_cast<QMainWindow*>(widget->window()) == nullptr;
    if (OpensPopup(key) && qobject_cast<QMenu*>(widget) == nullptr &&
        QApplication::activePopupWidget() == nullptr) {
        if (!key->isAutoRepeat())
            OpenPopup(widget->window());
        return true;
    }
    return false;
}
