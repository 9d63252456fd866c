#pragma once

// F1: finding the help topic of the focused control or the highlighted menu item.

#include <QObject>

class QMenu;
class QWidget;

// The help context number of a widget: its own, or that of the nearest widget containing it
// that has one; 0 for none.
int HelpContextOf(const QWidget* widget);

// The number of a menu's highlighted item: its own, else the nearest menu above it that has one,
// else the window the menu belongs to.
int MenuHelpContext(const QMenu* menu);

// F1 while a menu is open asks for the highlighted item's topic; F1 in a modal window asks for
// the topic of the focused control. Elsewhere F1 is the shortcut of "&Contenido".
class HelpKeyRouter final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
