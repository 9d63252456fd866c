/*
 * Adds the two signal actions to a menu and connects them to the stored chart settings. One opens
 * a fresh rules dialog on each trigger, the other stores its check state at once; both then run
 * the caller's callback if there is one. The mark setting is shared state, so menus that carry
 * these items agree because each reads it again when it opens.
 */
#include "SignalMenuItems.h"

#include "SignalRulesDialog.h"
#include "platform/CommandGuard.h"
#include "platform/HelpContext.h"
#include "stats/ChartSettings.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

SignalItems AddSignalItems(QMenu* menu, const char* rulesName, const char* markName,
                           QWidget* dialogParent, const std::function<void()>& changed) {
    SignalItems items;
    items.rules =
        menu->addAction(QCoreApplication::translate("SignalMenuItems", "&Reglas de señales..."));
    items.rules->setObjectName(QLatin1String(rulesName));
    SetHelpContext(items.rules, kSignalRulesHelpContext);
    items.rules->setToolTip(QCoreApplication::translate("SignalMenuItems", "Cálculos"));
    items.rules->setStatusTip(QCoreApplication::translate(
        "SignalMenuItems", "Elige las reglas de las señales fuera de control"));
    // The callback runs only after the dialog was accepted, when the chosen rules are already
    // stored.
    QObject::connect(items.rules, &QAction::triggered, menu, Guarded([dialogParent, changed] {
                         TSignalRulesDialog dialog(dialogParent);
                         if (dialog.Run() && changed)
                             changed();
                     }));

    items.mark = menu->addAction(
        QCoreApplication::translate("SignalMenuItems", "&Marcar señales en las cartas"));
    items.mark->setObjectName(QLatin1String(markName));
    SetHelpContext(items.mark, kSignalRulesHelpContext + 1);
    items.mark->setCheckable(true);
    items.mark->setToolTip(QCoreApplication::translate("SignalMenuItems", "Cálculos"));
    items.mark->setStatusTip(QCoreApplication::translate(
        "SignalMenuItems", "Marca en las gráficas los lotes fuera de control"));
    items.mark->setChecked(MarkSignalsSetting());
    QAction* mark = items.mark;
    QObject::connect(menu, &QMenu::aboutToShow, mark,
                     [mark] { mark->setChecked(MarkSignalsSetting()); });
    // triggered comes from the user's action and not from setChecked, so the refresh in
    // aboutToShow neither stores the setting nor runs the callback.
    QObject::connect(mark, &QAction::triggered, menu, [changed](bool checked) {
        RunGuarded([&] {
            SetMarkSignalsSetting(checked);
            if (changed)
                changed();
        });
    });
    return items;
}
