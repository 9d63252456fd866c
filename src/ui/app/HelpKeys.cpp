/*
 * Answers F1 in open menus and modal windows by finding a help number and asking the help engine
 * for its topic. The event filter catches the key; MenuHelpContext climbs the chain of menus and
 * falls back on HelpContextOf, which climbs the parent widgets. In both searches 0 means that no
 * number was found.
 */
#include "HelpKeys.h"

#include "platform/HelpContext.h"

#include "platform/CommandGuard.h"
#include "platform/HelpEngine.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

namespace {

// The cast holds only for key events, so eventFilter tests the type first. F1 with Shift or
// another modifier does not count.
bool IsPlainF1(const QEvent* event) {
    const auto* key = static_cast<const QKeyEvent*>(event);
    return key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier;
}

} // namespace

int HelpContextOf(const QWidget* widget) {
    for (; widget != nullptr; widget = widget->parentWidget()) {
        if (const int number = OwnHelpContext(widget))
            return number;
    }
    return 0;
}

int MenuHelpContext(const QMenu* menu) {
    if (const int number = OwnHelpContext(menu->activeAction()))
        return number;
    const QWidget* owner = menu;
    // The climb ends at the first parent that is not a menu. owner keeps that parent, and the
    // search goes on from there through ordinary widgets.
    for (const QMenu* m = menu; m != nullptr; m = qobject_cast<const QMenu*>(m->parentWidget())) {
        if (const int number = OwnHelpContext(m->menuAction()))
            return number;
        owner = m->parentWidget();
    }
    if (const int number = HelpContextOf(owner))
        return number;
    return HelpContextOf(QApplication::activeWindow());
}

bool HelpKeyRouter::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type != QEvent::KeyPress && type != QEvent::ShortcutOverride) || !IsPlainF1(event))
        return QObject::eventFilter(watched, event);

    if (auto* menu = qobject_cast<QMenu*>(watched)) {
        if (type == QEvent::ShortcutOverride) {
            // The key belongs to the open menu, not to the shortcut of "&Contenido".
            event->accept();
            return true;
        }
        const int number = MenuHelpContext(menu);
        if (number != 0)
            RunGuarded([number] { AppHelp().Context(number); });
        return true;
    }
    QWidget* modal = QApplication::activeModalWidget();
    auto* widget = qobject_cast<QWidget*>(watched);
    if (type == QEvent::KeyPress && modal != nullptr && widget != nullptr &&
        (widget == modal || modal->isAncestorOf(widget))) {
        if (const int number = HelpContextOf(widget))
            RunGuarded([number] { AppHelp().Context(number); });
        // The key is consumed even when no number was found, so it goes no further than the modal
        // window.
        return true;
    }
    return QObject::eventFilter(watched, event);
}
