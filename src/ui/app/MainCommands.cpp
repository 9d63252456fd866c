/*
 * Describes the menus and the tool bar of the main window as constant tables, so that a command is
 * added by writing a row. A row ties its texts to a command group and, for an item or a button, to
 * a small function that calls one TMainForm method; a setting row carries a pair of setting
 * functions instead. The tables hold no window and no state: the form is passed in only when a
 * command runs. They are private to this unit, and three functions hand them out as read-only
 * spans. Rows refer to their menu by name, so the tail rows need the menu that the main table
 * declares.
 */
#include "MainCommands.h"

#include "Main.h"
#include "platform/RecordSettings.h"
#include "stats/ChartSettings.h"

#include <QtGlobal>

namespace {

// Turns a TMainForm method into an ordinary function that takes the form. The method is a template
// argument, not a run-time value, so each method gets its own function, whose address is a
// constant that a constexpr table can hold. The call passes no arguments, so a method such as
// OpenFile, which needs a path, cannot be used here. A result is dropped: FileSave returns whether
// the record was written, but a save started from the menu or the tool bar does not pass that on,
// and the method itself has to tell the user about a failure.
template <auto member> void Run(TMainForm& form) {
    (form.*member)();
}

using enum MenuEntry;
using G = CommandGroup;
// Stands for both "no shortcut" and "no command group". It keeps the type of std::nullopt and is
// not an optional of one kind, which is why the same name fits either field. In a menu row the
// shortcut comes first and the group second, so "kNone, G::Close" is an item without a shortcut
// that belongs to the Close group.
constexpr auto kNone = std::nullopt;

// Builds the row of a dividing line in the named menu. It is constexpr because its result is an
// element of the constexpr tables below. The line appears where the call stands among the rows of
// that menu, so moving the call moves the line.
constexpr MenuRow SeparatorIn(const char* menu) {
    // The name and the command are null and the texts are empty, so code that walks the rows has
    // to look at the kind before it uses them. The fields after the command are left out and take
    // their defaults, as they do in the plain item rows.
    return {Separator, menu, nullptr, "", "", 0, kNone, kNone, nullptr};
}

// Order matters: a menu's own row comes before the rows that name it as parent, as FilePrintItem
// does before PrintLasser, and a null parent marks a menu of the bar. Names are unique, but the
// numbers after the hints are not (Ventana and its two items all have 20), so only the name can
// identify a row. QT_TRANSLATE_NOOP merely marks a text for translation and leaves it as written;
// whoever shows it must translate it in the context "MainCommands". Letters after "&" differ
// within a menu: "I&mportar" uses m because "&Imprimir" has i.
constexpr MenuRow kMenuRows[] = {
    {Menu, nullptr, "FileMenu", QT_TRANSLATE_NOOP("MainCommands", "&Archivo"),
     QT_TRANSLATE_NOOP("MainCommands", "Crea,abre,guarda e imrpime un archivo"), 1, kNone, kNone,
     nullptr},
    {Item, "FileMenu", "FileNewItem", QT_TRANSLATE_NOOP("MainCommands", "&Nuevo"),
     QT_TRANSLATE_NOOP("MainCommands", "Archivo|Crea un nuevo archivo"), 2, Qt::CTRL | Qt::Key_N,
     G::New, Run<&TMainForm::FileNew>},
    {Item, "FileMenu", "FileOpenItem", QT_TRANSLATE_NOOP("MainCommands", "&Abrir..."),
     QT_TRANSLATE_NOOP("MainCommands", "Archivo|Abre un archivo ya existente"), 3,
     Qt::CTRL | Qt::Key_A, G::Open, Run<&TMainForm::FileOpen>},
    {Item, "FileMenu", "mnuclose", QT_TRANSLATE_NOOP("MainCommands", "&Cerrar"),
     QT_TRANSLATE_NOOP("MainCommands", "Archivo|Cierra la ventana activa"), 4, kNone, G::Close,
     Run<&TMainForm::mnucloseClick>},
    SeparatorIn("FileMenu"),
    {Item, "FileMenu", "FileSaveItem", QT_TRANSLATE_NOOP("MainCommands", "&Guardar"),
     QT_TRANSLATE_NOOP("MainCommands", "Archivo|Guarda el archivo"), 5, Qt::CTRL | Qt::Key_G,
     G::Save, Run<&TMainForm::FileSave>},
    {Item, "FileMenu", "FileSaveAsItem", QT_TRANSLATE_NOOP("MainCommands", "Guar&dar como..."),
     QT_TRANSLATE_NOOP("MainCommands",
                       "Archivo|Guarda el archivo con un nuevo nombre y/o trayectoria"),
     6, kNone, G::Save, Run<&TMainForm::FileSaveAs>},
    SeparatorIn("FileMenu"),
    {Menu, "FileMenu", "FilePrintItem", QT_TRANSLATE_NOOP("MainCommands", "&Imprimir..."),
     QT_TRANSLATE_NOOP("MainCommands", "Archivo|Imprime el archivo actual"), 7, kNone, G::Print,
     nullptr},
    {Item, "FilePrintItem", "PrintLasser", QT_TRANSLATE_NOOP("MainCommands", "Lasser"), "", 0,
     kNone, G::Print, Run<&TMainForm::PrintLaserReport>},
    {Item, "FilePrintItem", "PrintDeskjet", QT_TRANSLATE_NOOP("MainCommands", "Deskjet"), "", 0,
     kNone, G::Print, Run<&TMainForm::FilePrint>, RowExtra::Hidden},
    {Item, "FileMenu", "FileExportCsvItem",
     QT_TRANSLATE_NOOP("MainCommands", "&Exportar datos (CSV)..."),
     QT_TRANSLATE_NOOP("MainCommands",
                       "Archivo|Exporta los datos y resultados a una hoja de cálculo"),
     9, kNone, G::Print, Run<&TMainForm::FileExportCsv>},
    {Item, "FileMenu", "FileImportItem", QT_TRANSLATE_NOOP("MainCommands", "I&mportar datos..."),
     QT_TRANSLATE_NOOP("MainCommands",
                       "Archivo|Importa los datos de una hoja de cálculo a un método nuevo"),
     50, kNone, G::New, Run<&TMainForm::FileImport>},
    {Item, "FileMenu", "FileHistoryItem",
     QT_TRANSLATE_NOOP("MainCommands", "&Historial del método"),
     QT_TRANSLATE_NOOP("MainCommands", "Archivo|Muestra quién guardó el método, cuándo y por qué, "
                                       "y si el archivo coincide con su "
                                       "historial"),
     43, kNone, G::Close, Run<&TMainForm::FileHistory>},
    {Item, "FileMenu", "FilePrintHistoryItem",
     QT_TRANSLATE_NOOP("MainCommands", "Imprimir hist&orial..."),
     QT_TRANSLATE_NOOP(
         "MainCommands",
         "Archivo|Imprime el historial del método con sus cambios y firmas, para su revisión"),
     62, kNone, G::Close, Run<&TMainForm::FilePrintHistory>},
    {Item, "FileMenu", "FileMyKeyItem", QT_TRANSLATE_NOOP("MainCommands", "Mi &firma..."),
     QT_TRANSLATE_NOOP(
         "MainCommands",
         "Archivo|Crea la firma electrónica de la cuenta o muestra y exporta su clave pública"),
     60, kNone, kNone, Run<&TMainForm::FileMyKey>},
    {Item, "FileMenu", "FileSignItem", QT_TRANSLATE_NOOP("MainCommands", "Fi&rmar..."),
     QT_TRANSLATE_NOOP(
         "MainCommands",
         "Archivo|Firma el método guardado con la firma de la cuenta: realizó, revisó o aprobó"),
     61, kNone, G::Close, Run<&TMainForm::FileSign>},
    {Item, "FileMenu", "FileSummaryItem",
     QT_TRANSLATE_NOOP("MainCommands", "Res&umen de una carpeta..."),
     QT_TRANSLATE_NOOP("MainCommands", "Archivo|Resume todos los métodos de una carpeta: límites, "
                                       "señales, capacidad e historial"),
     63, kNone, kNone, Run<&TMainForm::FileSummary>},
    {Setting, "FileMenu", "FileTraceItem",
     QT_TRANSLATE_NOOP("MainCommands", "&Trazabilidad en las impresiones"),
     QT_TRANSLATE_NOOP(
         "MainCommands",
         "Archivo|Imprime al pie de cada página el archivo, su huella, la fecha, el usuario y la "
         "versión"),
     44, kNone, kNone, nullptr, RowExtra::None, &TraceSetting, &SetTraceSetting},
    {Setting, "FileMenu", "FileReasonItem",
     QT_TRANSLATE_NOOP("MainCommands", "&Pedir el motivo al guardar"),
     QT_TRANSLATE_NOOP("MainCommands",
                       "Archivo|Pregunta el motivo del cambio cada vez que se guarda el método"),
     45, kNone, kNone, nullptr, RowExtra::None, &AskReasonSetting, &SetAskReasonSetting},
    {Item, "FileMenu", "FileOptionsItem",
     QT_TRANSLATE_NOOP("MainCommands", "Opciones de&l programa..."),
     QT_TRANSLATE_NOOP("MainCommands", "Archivo|Elige el idioma de los textos del programa"), 64,
     kNone, kNone, Run<&TMainForm::FileOptions>},
    SeparatorIn("FileMenu"),
    {Item, "FileMenu", "FileExitItem", QT_TRANSLATE_NOOP("MainCommands", "&Salir"),
     QT_TRANSLATE_NOOP("MainCommands", "Salir del módulo DOLN"), 8, kNone, kNone,
     Run<&TMainForm::FileExit>},

    {Menu, nullptr, "mnucalculos", QT_TRANSLATE_NOOP("MainCommands", "&Cálculos"),
     QT_TRANSLATE_NOOP("MainCommands", "Cálculos de Precisión del sistema"), 10, kNone, G::CalcMenu,
     nullptr},
    {Item, "mnucalculos", "mnuamovil", QT_TRANSLATE_NOOP("MainCommands", "&Amplitud movil"),
     QT_TRANSLATE_NOOP("MainCommands", "Cálculos|Cálcula la Amplitud Movil"), 11, kNone,
     G::Calculations, Run<&TMainForm::mnuamovilClick>},
    {Item, "mnucalculos", "mnuehistorica",
     QT_TRANSLATE_NOOP("MainCommands", "&Evaluación Historica"),
     QT_TRANSLATE_NOOP(
         "MainCommands",
         "Cálculos|Calcula la evaluación historica de métodos analíticos por cartas de control"),
     12, kNone, G::Calculations, Run<&TMainForm::mnuehistoricaClick>},
    {Item, "mnucalculos", "mnusenales",
     QT_TRANSLATE_NOOP("MainCommands", "&Señales fuera de control"),
     QT_TRANSLATE_NOOP("MainCommands", "Cálculos|Busca las señales fuera de control en los lotes"),
     15, kNone, G::Calculations, Run<&TMainForm::ShowSignals>},
    SeparatorIn("mnucalculos"),
    {Item, "mnucalculos", "mnugcontrol",
     QT_TRANSLATE_NOOP("MainCommands", "Gráfica de &cartas de control"),
     QT_TRANSLATE_NOOP("MainCommands", "Cálculos|Presenta la Gráfica de carta de control "), 13,
     kNone, G::Calculations, Run<&TMainForm::mnugcontrolClick>},
    {Item, "mnucalculos", "mnugam", QT_TRANSLATE_NOOP("MainCommands", "&Gráfica de Amplitud Movil"),
     QT_TRANSLATE_NOOP("MainCommands", "Cálculos|Presenta la Gráfica para la Amplitud Movil"), 14,
     kNone, G::Calculations, Run<&TMainForm::mnugamClick>},
    SeparatorIn("mnucalculos"),
    {Item, "mnucalculos", "mnuinforme", QT_TRANSLATE_NOOP("MainCommands", "&Informe"),
     QT_TRANSLATE_NOOP("MainCommands", "Cálculos|Presenta datos y resultados"), 19, kNone,
     G::Calculations, Run<&TMainForm::mnuinformeClick>},
    // The signal rules' own two items follow this separator.
    SeparatorIn("mnucalculos"),

    {Menu, nullptr, "WindowMenu", QT_TRANSLATE_NOOP("MainCommands", "&Ventana"),
     QT_TRANSLATE_NOOP("MainCommands", "Arregla las ventanas presentes"), 20, kNone, kNone,
     nullptr},
    {Item, "WindowMenu", "WindowTileItem", QT_TRANSLATE_NOOP("MainCommands", "&Mosaico"),
     QT_TRANSLATE_NOOP("MainCommands", "Ventana|Arregla las ventanas en mosaico"), 20, kNone,
     G::Windows, Run<&TMainForm::WindowTile>},
    {Item, "WindowMenu", "WindowCascadeItem", QT_TRANSLATE_NOOP("MainCommands", "&Cascada"),
     QT_TRANSLATE_NOOP("MainCommands", "Ventana|Arregla las ventanas en cascada"), 20, kNone,
     G::Windows, Run<&TMainForm::WindowCascade>},

    {Menu, nullptr, "HelpMenu", QT_TRANSLATE_NOOP("MainCommands", "A&yuda"),
     QT_TRANSLATE_NOOP("MainCommands", "Ayuda del módulo DOLN"), 30, kNone, kNone, nullptr},
    {Item, "HelpMenu", "HelpContentsItem", QT_TRANSLATE_NOOP("MainCommands", "&Contenido"),
     QT_TRANSLATE_NOOP("MainCommands", "Ayuda|Presenta el contenido de la ayuda"), 31, Qt::Key_F1,
     kNone, Run<&TMainForm::HelpContents>, RowExtra::ShortcutAnyWindow},
    {Item, "HelpMenu", "HelpSearchItem",
     QT_TRANSLATE_NOOP("MainCommands", "&Buscar ayuda sobre..."),
     QT_TRANSLATE_NOOP("MainCommands", "Ayuda|Busca ayuda sobre"), 32, Qt::CTRL | Qt::Key_F1, kNone,
     Run<&TMainForm::HelpSearch>, RowExtra::ShortcutAnyWindow},
    SeparatorIn("HelpMenu"),
    {Item, "HelpMenu", "HelpAboutItem", QT_TRANSLATE_NOOP("MainCommands", "&Acerca..."),
     QT_TRANSLATE_NOOP("MainCommands", "Ayuda|Presenta información del programa"), 33, kNone, kNone,
     Run<&TMainForm::HelpAbout>},
};

// Each button runs a command that also has a row in the main menu table, with the same group in
// both: spdguardar and FileSaveItem both call FileSave under G::Save. A change of group or command
// therefore belongs in both tables, or the button and the item would no longer agree. The Deskjet
// entry is likewise marked Hidden in both. The help button is the exception in its last field,
// which is NeverEnabled here only. The first number after the name rises from row to row (8, 32,
// 56, 88), and a row added in between should keep that order.
constexpr ButtonRow kButtonRows[] = {
    {"spdnuevo", 8, 25, QT_TRANSLATE_NOOP("MainCommands", "Nuevo|Crea un nuevo archivo"),
     ToolPicture::NewSheet, G::New, Run<&TMainForm::FileNew>},
    {"spdabrir", 32, 25, QT_TRANSLATE_NOOP("MainCommands", "Abrir|Abre un archivo ya existente"),
     ToolPicture::OpenFolder, G::Open, Run<&TMainForm::FileOpen>},
    {"spdguardar", 56, 25, QT_TRANSLATE_NOOP("MainCommands", "Guardar|Guarda el archivo"),
     ToolPicture::Diskette, G::Save, Run<&TMainForm::FileSave>},
    {"spdprint", 88, 23,
     QT_TRANSLATE_NOOP("MainCommands", "Imprimir en Lasser|Imprime el archivo actual"),
     ToolPicture::Printer, G::Print, Run<&TMainForm::PrintLaserReport>},
    {"spdprint1", 112, 23,
     QT_TRANSLATE_NOOP("MainCommands", "Imprimir en Deskjet|Imprime el Archivo Actual"),
     ToolPicture::Printer, G::Print, Run<&TMainForm::FilePrint>, RowExtra::Hidden},
    {"spdclose", 156, 25, QT_TRANSLATE_NOOP("MainCommands", "Cerrar|Cierra la ventana activa"),
     ToolPicture::CloseWindow, G::Close, Run<&TMainForm::mnucloseClick>},
    {"spdexit", 182, 25,
     QT_TRANSLATE_NOOP("MainCommands",
                       "Salir|Salir del módulo Ev. Hist. de Met. Analít./ Cartas de Control"),
     ToolPicture::Door, kNone, Run<&TMainForm::FileExit>},
    {"spdmosaico", 204, 25,
     QT_TRANSLATE_NOOP("MainCommands", "Mosaico|Arregla las ventanas en mosaico"),
     ToolPicture::Tiled, G::Windows, Run<&TMainForm::WindowTile>},
    {"spdcascada", 228, 25,
     QT_TRANSLATE_NOOP("MainCommands", "Cascada|Arregla las ventanas en cascada"),
     ToolPicture::Cascaded, G::Windows, Run<&TMainForm::WindowCascade>},
    // "&Contenido" in the menu is always available.
    {"spdcontenido", 268, 25,
     QT_TRANSLATE_NOOP("MainCommands", "Contenido|Presenta el contenido de la ayuda"),
     ToolPicture::Question, kNone, Run<&TMainForm::HelpContents>, RowExtra::NeverEnabled},
};

// After the signal items at the end of "&Cálculos".
constexpr MenuRow kCalculationTailRows[] = {
    {Setting, "mnucalculos", "mnumostrarespec",
     QT_TRANSLATE_NOOP("MainCommands", "M&ostrar la especificación en la carta de control"),
     QT_TRANSLATE_NOOP("MainCommands",
                       "Cálculos|Dibuja los límites de especificación en la carta de control"),
     42, kNone, kNone, nullptr, RowExtra::None, &ShowSpecSetting, &SetShowSpecSetting},
    SeparatorIn("mnucalculos"),
    {Item, "mnucalculos", "mnulotes", QT_TRANSLATE_NOOP("MainCommands", "&Lotes del cálculo..."),
     QT_TRANSLATE_NOOP(
         "MainCommands",
         "Cálculos|Elige los lotes con los que se calculan los límites y anota su identificación"),
     46, kNone, G::Calculations, Run<&TMainForm::ChooseLots>},
    {Item, "mnucalculos", "mnuetapas", QT_TRANSLATE_NOOP("MainCommands", "E&tapas..."),
     QT_TRANSLATE_NOOP("MainCommands", "Cálculos|Divide los lotes en etapas, cada una con sus "
                                       "propios límites, tras un cambio en el "
                                       "método"),
     47, kNone, G::Calculations, Run<&TMainForm::EditStages>},
    {Item, "mnucalculos", "mnuespecificacion",
     QT_TRANSLATE_NOOP("MainCommands", "Límites de es&pecificación..."),
     QT_TRANSLATE_NOOP("MainCommands", "Cálculos|Escribe los límites de especificación del método"),
     41, kNone, G::Calculations, Run<&TMainForm::EditSpecLimits>},
    {Item, "mnucalculos", "mnucapacidad",
     QT_TRANSLATE_NOOP("MainCommands", "Capaci&dad del método"),
     QT_TRANSLATE_NOOP("MainCommands",
                       "Cálculos|Calcula la capacidad del método frente a su especificación"),
     40, kNone, G::Calculations, Run<&TMainForm::ShowCapability>},
};

} // namespace

// The span points straight into the constant table, which lasts for the whole run, so callers may
// keep it or the addresses of its rows. Its length comes from the array, so a new row needs no
// count changed elsewhere. These rows must be turned into menus first, since they declare
// "mnucalculos", which the tail rows use as their parent.
std::span<const MenuRow> MainMenuRows() {
    return kMenuRows;
}

// Kept apart from the main rows because the signal items come between the two: main rows, then
// signal items, then these. Adding them earlier would put them above the signal items, and adding
// them before the main rows would leave them without a parent menu. The first row is a setting
// with no command and no group, so it does not follow the Calculations group as the items after it
// do. It holds the functions ShowSpecSetting and SetShowSpecSetting, not a value, so the table
// itself never goes out of date when the setting changes.
std::span<const MenuRow> CalculationTailRows() {
    return kCalculationTailRows;
}

// The span has the same lifetime as the menu ones. Button rows name no parent and have no shortcut
// field, so they can be read without the menu tables; what links a button to its menu item is the
// shared command group and the shared TMainForm method.
std::span<const ButtonRow> MainButtonRows() {
    return kButtonRows;
}
