#include "MainCommands.h"

#include "Main.h"
#include "platform/RecordSettings.h"
#include "stats/ChartSettings.h"

namespace {

template <auto member> void Run(TMainForm& form) {
    (form.*member)();
}

using enum MenuEntry;
using G = CommandGroup;
constexpr auto kNone = std::nullopt;

constexpr MenuRow SeparatorIn(const char* menu) {
    return {Separator, menu, nullptr, u"", u"", 0, kNone, kNone, nullptr};
}

constexpr MenuRow kMenuRows[] = {
    {Menu, nullptr, "FileMenu", u"&Archivo", u"Crea,abre,guarda e imrpime un archivo", 1, kNone,
     kNone, nullptr},
    {Item, "FileMenu", "FileNewItem", u"&Nuevo", u"Archivo|Crea un nuevo archivo", 2,
     Qt::CTRL | Qt::Key_N, G::New, Run<&TMainForm::FileNew>},
    {Item, "FileMenu", "FileOpenItem", u"&Abrir...", u"Archivo|Abre un archivo ya existente", 3,
     Qt::CTRL | Qt::Key_A, G::Open, Run<&TMainForm::FileOpen>},
    {Item, "FileMenu", "mnuclose", u"&Cerrar", u"Archivo|Cierra la ventana activa", 4, kNone,
     G::Close, Run<&TMainForm::mnucloseClick>},
    SeparatorIn("FileMenu"),
    {Item, "FileMenu", "FileSaveItem", u"&Guardar", u"Archivo|Guarda el archivo", 5,
     Qt::CTRL | Qt::Key_G, G::Save, Run<&TMainForm::FileSave>},
    {Item, "FileMenu", "FileSaveAsItem", u"Guar&dar como...",
     u"Archivo|Guarda el archivo con un nuevo nombre y/o trayectoria", 6, kNone, G::Save,
     Run<&TMainForm::FileSaveAs>},
    SeparatorIn("FileMenu"),
    {Menu, "FileMenu", "FilePrintItem", u"&Imprimir...", u"Archivo|Imprime el archivo actual", 7,
     kNone, G::Print, nullptr},
    {Item, "FilePrintItem", "PrintLasser", u"Lasser", u"", 0, kNone, G::Print,
     Run<&TMainForm::PrintLaserReport>},
    {Item, "FilePrintItem", "PrintDeskjet", u"Deskjet", u"", 0, kNone, G::Print,
     Run<&TMainForm::FilePrint>, RowExtra::Hidden},
    {Item, "FileMenu", "FileExportCsvItem", u"&Exportar datos (CSV)...",
     u"Archivo|Exporta los datos y resultados a una hoja de cálculo", 9, kNone, G::Print,
     Run<&TMainForm::FileExportCsv>},
    {Item, "FileMenu", "FileImportItem", u"I&mportar datos...",
     u"Archivo|Importa los datos de una hoja de cálculo a un método nuevo", 50, kNone, G::New,
     Run<&TMainForm::FileImport>},
    {Item, "FileMenu", "FileHistoryItem", u"&Historial del método",
     u"Archivo|Muestra quién guardó el método, cuándo y por qué, y si el archivo coincide con su "
     u"historial",
     43, kNone, G::Close, Run<&TMainForm::FileHistory>},
    {Item, "FileMenu", "FilePrintHistoryItem", u"Imprimir hist&orial...",
     u"Archivo|Imprime el historial del método con sus cambios y firmas, para su revisión", 62,
     kNone, G::Close, Run<&TMainForm::FilePrintHistory>},
    {Item, "FileMenu", "FileMyKeyItem", u"Mi &firma...",
     u"Archivo|Crea la firma electrónica de la cuenta o muestra y exporta su clave pública", 60,
     kNone, kNone, Run<&TMainForm::FileMyKey>},
    {Item, "FileMenu", "FileSignItem", u"Fi&rmar...",
     u"Archivo|Firma el método guardado con la firma de la cuenta: realizó, revisó o aprobó", 61,
     kNone, G::Close, Run<&TMainForm::FileSign>},
    {Item, "FileMenu", "FileSummaryItem", u"Res&umen de una carpeta...",
     u"Archivo|Resume todos los métodos de una carpeta: límites, señales, capacidad e historial",
     63, kNone, kNone, Run<&TMainForm::FileSummary>},
    {Setting, "FileMenu", "FileTraceItem", u"&Trazabilidad en las impresiones",
     u"Archivo|Imprime al pie de cada página el archivo, su huella, la fecha, el usuario y la "
     u"versión",
     44, kNone, kNone, nullptr, RowExtra::None, &TraceSetting, &SetTraceSetting},
    {Setting, "FileMenu", "FileReasonItem", u"&Pedir el motivo al guardar",
     u"Archivo|Pregunta el motivo del cambio cada vez que se guarda el método", 45, kNone, kNone,
     nullptr, RowExtra::None, &AskReasonSetting, &SetAskReasonSetting},
    {Item, "FileMenu", "FileOptionsItem", u"Opciones de&l programa...",
     u"Archivo|Elige el idioma de los textos del programa", 64, kNone, kNone,
     Run<&TMainForm::FileOptions>},
    SeparatorIn("FileMenu"),
    {Item, "FileMenu", "FileExitItem", u"&Salir", u"Salir del módulo DOLN", 8, kNone, kNone,
     Run<&TMainForm::FileExit>},

    {Menu, nullptr, "mnucalculos", u"&Cálculos", u"Cálculos de Precisión del sistema", 10, kNone,
     G::CalcMenu, nullptr},
    {Item, "mnucalculos", "mnuamovil", u"&Amplitud movil", u"Cálculos|Cálcula la Amplitud Movil",
     11, kNone, G::Calculations, Run<&TMainForm::mnuamovilClick>},
    {Item, "mnucalculos", "mnuehistorica", u"&Evaluación Historica",
     u"Cálculos|Calcula la evaluación historica de métodos analíticos por cartas de control", 12,
     kNone, G::Calculations, Run<&TMainForm::mnuehistoricaClick>},
    {Item, "mnucalculos", "mnusenales", u"&Señales fuera de control",
     u"Cálculos|Busca las señales fuera de control en los lotes", 15, kNone, G::Calculations,
     Run<&TMainForm::ShowSignals>},
    SeparatorIn("mnucalculos"),
    {Item, "mnucalculos", "mnugcontrol", u"Gráfica de &cartas de control",
     u"Cálculos|Presenta la Gráfica de carta de control ", 13, kNone, G::Calculations,
     Run<&TMainForm::mnugcontrolClick>},
    {Item, "mnucalculos", "mnugam", u"&Gráfica de Amplitud Movil",
     u"Cálculos|Presenta la Gráfica para la Amplitud Movil", 14, kNone, G::Calculations,
     Run<&TMainForm::mnugamClick>},
    SeparatorIn("mnucalculos"),
    {Item, "mnucalculos", "mnuinforme", u"&Informe", u"Cálculos|Presenta datos y resultados", 19,
     kNone, G::Calculations, Run<&TMainForm::mnuinformeClick>},
    // The signal rules' own two items follow this separator.
    SeparatorIn("mnucalculos"),

    {Menu, nullptr, "WindowMenu", u"&Ventana", u"Arregla las ventanas presentes", 20, kNone, kNone,
     nullptr},
    {Item, "WindowMenu", "WindowTileItem", u"&Mosaico", u"Ventana|Arregla las ventanas en mosaico",
     20, kNone, G::Windows, Run<&TMainForm::WindowTile>},
    {Item, "WindowMenu", "WindowCascadeItem", u"&Cascada",
     u"Ventana|Arregla las ventanas en cascada", 20, kNone, G::Windows,
     Run<&TMainForm::WindowCascade>},

    {Menu, nullptr, "HelpMenu", u"A&yuda", u"Ayuda del módulo DOLN", 30, kNone, kNone, nullptr},
    {Item, "HelpMenu", "HelpContentsItem", u"&Contenido",
     u"Ayuda|Presenta el contenido de la ayuda", 31, Qt::Key_F1, kNone,
     Run<&TMainForm::HelpContents>, RowExtra::ShortcutAnyWindow},
    {Item, "HelpMenu", "HelpSearchItem", u"&Buscar ayuda sobre...", u"Ayuda|Busca ayuda sobre", 32,
     Qt::CTRL | Qt::Key_F1, kNone, Run<&TMainForm::HelpSearch>, RowExtra::ShortcutAnyWindow},
    SeparatorIn("HelpMenu"),
    {Item, "HelpMenu", "HelpAboutItem", u"&Acerca...", u"Ayuda|Presenta información del programa",
     33, kNone, kNone, Run<&TMainForm::HelpAbout>},
};

constexpr ButtonRow kButtonRows[] = {
    {"spdnuevo", 8, 25, u"Nuevo|Crea un nuevo archivo", ToolPicture::NewSheet, G::New,
     Run<&TMainForm::FileNew>},
    {"spdabrir", 32, 25, u"Abrir|Abre un archivo ya existente", ToolPicture::OpenFolder, G::Open,
     Run<&TMainForm::FileOpen>},
    {"spdguardar", 56, 25, u"Guardar|Guarda el archivo", ToolPicture::Diskette, G::Save,
     Run<&TMainForm::FileSave>},
    {"spdprint", 88, 23, u"Imprimir en Lasser|Imprime el archivo actual", ToolPicture::Printer,
     G::Print, Run<&TMainForm::PrintLaserReport>},
    {"spdprint1", 112, 23, u"Imprimir en Deskjet|Imprime el Archivo Actual", ToolPicture::Printer,
     G::Print, Run<&TMainForm::FilePrint>, RowExtra::Hidden},
    {"spdclose", 156, 25, u"Cerrar|Cierra la ventana activa", ToolPicture::CloseWindow, G::Close,
     Run<&TMainForm::mnucloseClick>},
    {"spdexit", 182, 25, u"Salir|Salir del módulo Ev. Hist. de Met. Analít./ Cartas de Control",
     ToolPicture::Door, kNone, Run<&TMainForm::FileExit>},
    {"spdmosaico", 204, 25, u"Mosaico|Arregla las ventanas en mosaico", ToolPicture::Tiled,
     G::Windows, Run<&TMainForm::WindowTile>},
    {"spdcascada", 228, 25, u"Cascada|Arregla las ventanas en cascada", ToolPicture::Cascaded,
     G::Windows, Run<&TMainForm::WindowCascade>},
    // "&Contenido" in the menu is always available.
    {"spdcontenido", 268, 25, u"Contenido|Presenta el contenido de la ayuda", ToolPicture::Question,
     kNone, Run<&TMainForm::HelpContents>, RowExtra::NeverEnabled},
};

// After the signal items at the end of "&Cálculos".
constexpr MenuRow kCalculationTailRows[] = {
    {Setting, "mnucalculos", "mnumostrarespec",
     u"M&ostrar la especificación en la carta de control",
     u"Cálculos|Dibuja los límites de especificación en la carta de control", 42, kNone, kNone,
     nullptr, RowExtra::None, &ShowSpecSetting, &SetShowSpecSetting},
    SeparatorIn("mnucalculos"),
    {Item, "mnucalculos", "mnulotes", u"&Lotes del cálculo...",
     u"Cálculos|Elige los lotes con los que se calculan los límites y anota su identificación", 46,
     kNone, G::Calculations, Run<&TMainForm::ChooseLots>},
    {Item, "mnucalculos", "mnuetapas", u"E&tapas...",
     u"Cálculos|Divide los lotes en etapas, cada una con sus propios límites, tras un cambio en el "
     u"método",
     47, kNone, G::Calculations, Run<&TMainForm::EditStages>},
    {Item, "mnucalculos", "mnuespecificacion", u"Límites de es&pecificación...",
     u"Cálculos|Escribe los límites de especificación del método", 41, kNone, G::Calculations,
     Run<&TMainForm::EditSpecLimits>},
    {Item, "mnucalculos", "mnucapacidad", u"Capaci&dad del método",
     u"Cálculos|Calcula la capacidad del método frente a su especificación", 40, kNone,
     G::Calculations, Run<&TMainForm::ShowCapability>},
};

} // namespace

std::span<const MenuRow> MainMenuRows() {
    return kMenuRows;
}

std::span<const MenuRow> CalculationTailRows() {
    return kCalculationTailRows;
}

std::span<const ButtonRow> MainButtonRows() {
    return kButtonRows;
}
