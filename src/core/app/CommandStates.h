#pragma once

// The command-state table: which commands are available after which event.

#include <array>
#include <cstddef>

// The groups of commands that are always enabled or disabled together. The two settings of
// "Archivo" ("Trazabilidad en las impresiones", "Pedir el motivo al guardar") and "Resumen de una
// carpeta...", which reads no open method, belong to none: they are always available.
enum class CommandGroup {
    New,          // N: "&Nuevo", spdnuevo, and "Importar datos...", which makes a new method
    Open,         // A: "&Abrir...", spdabrir
    Close,        // C: "&Cerrar", spdclose, "Historial del método"
    Save,         // G: "&Guardar", spdguardar, "Guar&dar como..."
    Print,        // P: "&Imprimir..." with its items, spdprint, spdprint1, and
                  // "Exportar datos (CSV)...", which writes what the report prints
    CalcMenu,     // K: the menu "&Cálculos"
    Calculations, // R: the calculation commands, "&Señales fuera de control",
                  // "Límites de especificación..." and "Capacidad del método" among them, and
                  // the capture window's pop-up items
    Windows,      // W: "&Mosaico", "&Cascada" and their buttons
};
inline constexpr std::size_t kCommandGroupCount = 8;

// The moments at which command availability changes.
enum class CommandEvent {
    Start,
    New,            // the capture window has been created by "&Nuevo"
    Open,           // a file has been read into a new capture window
    Accept,         // "Ac&eptar número de lotes" pressed
    GridEntered,    // the focus enters the capture grid
    LastRowKey,     // a key typed in the grid's last row
    CloseOnCapture, // "&Cerrar" on the capture window, after it has closed
    LastChild,      // a child window closes while it is the only one
    CaptureGone,    // the capture window closes while other child windows stay
    Imported,       // "Importar datos..." has made a capture window holding every lot's value
    Saved,          // the record has been written to its file, whole and valid
    OpenedChanged,  // what an opened record lets be changed (annotations, specification) changed
};

class CommandStates {
public:
    CommandStates() { Apply(CommandEvent::Start); }

    void Apply(CommandEvent event);
    bool Enabled(CommandGroup group) const { return enabled_[static_cast<std::size_t>(group)]; }

private:
    std::array<bool, kCommandGroupCount> enabled_{};
};
