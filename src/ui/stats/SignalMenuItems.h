#pragma once

// The two signal items that both the main window's Cálculos menu and the charts' pop-up menu carry.

#include <functional>

class QAction;
class QMenu;
class QWidget;

// The two signal items of a menu, "Reglas de señales..." and "Marcar señales en las cartas",
// added at its end; `changed` runs after the user changed either choice. The check item shows the
// stored choice whenever the menu opens.
struct SignalItems {
    QAction* rules = nullptr;
    QAction* mark = nullptr;
};
SignalItems AddSignalItems(QMenu* menu, const char* rulesName, const char* markName,
                           QWidget* dialogParent, const std::function<void()>& changed);
