#pragma once

// The rows from which the main window builds its menu bar and its tool bar: what each entry
// shows, its help topic, its shortcut, its command group and the command it runs.

#include "ToolPictures.h"
#include "app/CommandStates.h"

#include <QKeyCombination>

#include <optional>
#include <span>

class TMainForm;

using MainCommand = void (*)(TMainForm&);

// A setting is a check item that shows a stored choice and changes it.
enum class MenuEntry { Menu, Item, Separator, Setting };

// What sets an entry apart from its neighbours.
enum class RowExtra {
    None,
    Hidden,
    // The shortcut works whichever window of the program is active.
    ShortcutAnyWindow,
    // No event of the command-state table ever enables it.
    NeverEnabled,
};

struct MenuRow {
    MenuEntry entry;
    // The object name of the menu the entry goes in; none for a menu of the menu bar.
    const char* menu;
    // None for a separator.
    const char* name;
    // The Spanish source texts; the window shows them through the catalogue (context
    // "MainCommands"). A hint is "short|long": the tool tip and the status line.
    const char* text;
    const char* hint;
    int helpContext;
    std::optional<QKeyCombination> shortcut;
    std::optional<CommandGroup> group;
    // None for a menu or a separator.
    MainCommand command;
    RowExtra extra = RowExtra::None;
    // A setting's stored choice.
    bool (*get)() = nullptr;
    void (*set)(bool) = nullptr;
};

struct ButtonRow {
    const char* name;
    int left;
    int side;
    const char* hint;
    ToolPicture picture;
    std::optional<CommandGroup> group;
    MainCommand command;
    RowExtra extra = RowExtra::None;
};

// In the order the entries stand in their menus and the menus in the menu bar.
std::span<const MenuRow> MainMenuRows();
// The entries that end "&Cálculos", after the items the signal and specification settings add.
std::span<const MenuRow> CalculationTailRows();
// From left to right.
std::span<const ButtonRow> MainButtonRows();
