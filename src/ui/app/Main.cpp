#include "Main.h"

#include "Forms.h"
#include "Ufacerca.h"
#include "capture/Conversions.h"
#include "capture/Fdatos.h"
#include "datafile/ExportCommands.h"
#include "platform/ChildForm.h"
#include "platform/CommandGuard.h"
#include "platform/HelpContext.h"
#include "platform/HelpEngine.h"
#include "platform/Hints.h"
#include "platform/RecordSettings.h"
#include "plot/CapabilityWindow.h"
#include "plot/ChartLoading.h"
#include "plot/FrmPlot.h"
#include "plot/PlotForm.h"
#include "print/Uopprt.h"
#include "print/Uopprt1.h"
#include "print/Uoprt.h"
#include "stats/LotSelection.h"
#include "stats/ResultLines.h"
#include "stats/SignalLines.h"
#include "stats/SignalSettings.h"
#include "stats/SpecLimitsDialog.h"
#include "stats/Ucontrol.h"
#include "stats/Ufamovil.h"
#include "stats/Uinforme.h"
#include "stats/Ureglas.h"
#include "stats/Usenales.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusTipEvent>
#include <QToolButton>
#include <QVBoxLayout>

TMainForm* MainForm = nullptr;

namespace {

void SetHint(QObject* object, const QString& hint) {
    if (auto* action = qobject_cast<QAction*>(object)) {
        action->setToolTip(HintShort(hint));
        action->setStatusTip(HintLong(hint));
    } else if (auto* widget = qobject_cast<QWidget*>(object)) {
        widget->setToolTip(HintShort(hint));
        widget->setStatusTip(HintLong(hint));
    }
}

QMenu* AddMenu(QMenuBar* bar, const char* name, const QString& title, const QString& hint,
               int helpContext) {
    QMenu* menu = bar->addMenu(title);
    menu->setObjectName(QLatin1String(name));
    menu->menuAction()->setObjectName(QLatin1String(name));
    SetHelpContext(menu->menuAction(), helpContext);
    SetHint(menu->menuAction(), hint);
    return menu;
}

void SetEnabled(QObject* object, bool enabled) {
    if (auto* action = qobject_cast<QAction*>(object))
        action->setEnabled(enabled);
    else if (auto* widget = qobject_cast<QWidget*>(object))
        widget->setEnabled(enabled);
}

} // namespace

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent) {
    MainForm = this;
    setObjectName(QStringLiteral("MainForm"));
    InstallLabelSource([this] { return PrintLabels(); });
    setWindowTitle(
        QStringLiteral("Evaluación Histórica de Métodos Analíticos por Cartas de Control"));

    auto* central = new QWidget(this);
    QFont font(QStringLiteral("MS Sans Serif"), 8);
    font.setBold(true);
    central->setFont(font);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* speedBar = new QFrame(central);
    speedBar->setObjectName(QStringLiteral("SpeedBar"));
    speedBar->setFrameShape(QFrame::Panel);
    speedBar->setFrameShadow(QFrame::Raised);
    speedBar->setFixedHeight(33);
    layout->addWidget(speedBar);

    clientArea_ = new QMdiArea(central);
    clientArea_->setObjectName(QStringLiteral("ClientArea"));
    clientArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    clientArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    layout->addWidget(clientArea_, 1);

    auto* statusBar = new QFrame(central);
    statusBar->setObjectName(QStringLiteral("Panel1"));
    statusBar->setFixedHeight(33);
    layout->addWidget(statusBar);
    setCentralWidget(central);

    BuildMenus();
    BuildSpeedBar(speedBar);
    BuildStatusBar(statusBar);

    // The normal size, centred; start-up shows the window maximised.
    resize(589, 419);
    if (const QScreen* screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    SyncCommandStates();
}

TMainForm::~TMainForm() {
    // The child windows go first: they still reach the main window while they close.
    delete clientArea_;
    clientArea_ = nullptr;
    if (MainForm == this)
        MainForm = nullptr;
    InstallLabelSource({});
}

QAction* TMainForm::AddItem(QMenu* menu, const char* name, const QString& text, const QString& hint,
                            int helpContext) {
    QAction* action = menu->addAction(text);
    action->setObjectName(QLatin1String(name));
    if (helpContext != 0)
        SetHelpContext(action, helpContext);
    if (!hint.isEmpty())
        SetHint(action, hint);
    return action;
}

void TMainForm::BuildMenus() {
    QMenuBar* bar = menuBar();
    using G = CommandGroup;
    const auto member = [this](G group, QObject* object) {
        groupMembers_[static_cast<std::size_t>(group)].append(object);
    };
    const auto command = [this](QAction* action, void (TMainForm::*handler)()) {
        connect(action, &QAction::triggered, this,
                Guarded([this, handler] { (this->*handler)(); }));
    };

    QMenu* file = AddMenu(bar, "FileMenu", QStringLiteral("&Archivo"),
                          QStringLiteral("Crea,abre,guarda e imrpime un archivo"), 1);
    QAction* item = AddItem(file, "FileNewItem", QStringLiteral("&Nuevo"),
                            QStringLiteral("Archivo|Crea un nuevo archivo"), 2);
    item->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    command(item, &TMainForm::FileNew);
    member(G::New, item);
    item = AddItem(file, "FileOpenItem", QStringLiteral("&Abrir..."),
                   QStringLiteral("Archivo|Abre un archivo ya existente"), 3);
    item->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    command(item, &TMainForm::FileOpen);
    member(G::Open, item);
    item = AddItem(file, "mnuclose", QStringLiteral("&Cerrar"),
                   QStringLiteral("Archivo|Cierra la ventana activa"), 4);
    command(item, &TMainForm::mnucloseClick);
    member(G::Close, item);
    file->addSeparator();
    item = AddItem(file, "FileSaveItem", QStringLiteral("&Guardar"),
                   QStringLiteral("Archivo|Guarda el archivo"), 5);
    item->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    connect(item, &QAction::triggered, this, Guarded([this] { FileSave(); }));
    member(G::Save, item);
    item =
        AddItem(file, "FileSaveAsItem", QStringLiteral("Guardar &como..."),
                QStringLiteral("Archivo|Guarda el archivo con un nuevo nombre y/o trayectoria"), 6);
    connect(item, &QAction::triggered, this, Guarded([this] { FileSaveAs(); }));
    member(G::Save, item);
    file->addSeparator();
    QMenu* print = file->addMenu(QStringLiteral("&Imprimir..."));
    print->setObjectName(QStringLiteral("FilePrintItem"));
    print->menuAction()->setObjectName(QStringLiteral("FilePrintItem"));
    SetHelpContext(print->menuAction(), 7);
    SetHint(print->menuAction(), QStringLiteral("Archivo|Imprime el archivo actual"));
    member(G::Print, print->menuAction());
    item = AddItem(print, "PrintLasser", QStringLiteral("Lasser"), QString(), 0);
    command(item, &TMainForm::PrintLasserClick);
    member(G::Print, item);
    item = AddItem(print, "PrintDeskjet", QStringLiteral("Deskjet"), QString(), 0);
    command(item, &TMainForm::FilePrint);
    item->setVisible(false);
    member(G::Print, item);
    item =
        AddItem(file, "FileExportCsvItem", QStringLiteral("Exportar datos (CSV)..."),
                QStringLiteral("Archivo|Exporta los datos y resultados a una hoja de cálculo"), 9);
    command(item, &TMainForm::FileExportCsv);
    member(G::Print, item);
    item = AddItem(file, "FileHistoryItem", QStringLiteral("Historial del método"),
                   QStringLiteral("Archivo|Muestra quién guardó el método, cuándo y por qué, y si "
                                  "el archivo coincide con su historial"),
                   43);
    command(item, &TMainForm::FileHistory);
    member(G::Close, item);
    // Two settings, always available; each item shows the setting as it is when the menu opens.
    const auto setting = [&](const char* name, const QString& text, const QString& hint,
                             int context, bool (*get)(), void (*set)(bool)) {
        QAction* check = AddItem(file, name, text, hint, context);
        check->setCheckable(true);
        check->setChecked(get());
        connect(file, &QMenu::aboutToShow, check, [check, get] { check->setChecked(get()); });
        connect(check, &QAction::triggered, this,
                [set](bool checked) { RunGuarded([&] { set(checked); }); });
    };
    setting("FileTraceItem", QStringLiteral("Trazabilidad en las impresiones"),
            QStringLiteral("Archivo|Imprime al pie de cada página el archivo, su huella, la fecha, "
                           "el usuario y la versión"),
            44, &TraceSetting, &SetTraceSetting);
    setting(
        "FileReasonItem", QStringLiteral("Pedir el motivo al guardar"),
        QStringLiteral("Archivo|Pregunta el motivo del cambio cada vez que se guarda el método"),
        45, &AskReasonSetting, &SetAskReasonSetting);
    file->addSeparator();
    item = AddItem(file, "FileExitItem", QStringLiteral("&Salir"),
                   QStringLiteral("Salir del módulo DOLN"), 8);
    command(item, &TMainForm::FileExit);

    QMenu* calc = AddMenu(bar, "mnucalculos", QStringLiteral("&Cálculos"),
                          QStringLiteral("Cálculos de Precisión del sistema"), 10);
    member(G::CalcMenu, calc->menuAction());
    item = AddItem(calc, "mnuamovil", QStringLiteral("&Amplitud movil"),
                   QStringLiteral("Cálculos|Cálcula la Amplitud Movil"), 11);
    command(item, &TMainForm::mnuamovilClick);
    member(G::Calculations, item);
    item = AddItem(calc, "mnuehistorica", QStringLiteral("&Evaluación Historica"),
                   QStringLiteral("Cálculos|Calcula la evaluación historica de métodos analíticos "
                                  "por cartas de control"),
                   12);
    command(item, &TMainForm::mnuehistoricaClick);
    member(G::Calculations, item);
    item = AddItem(calc, "mnusenales", QStringLiteral("&Señales fuera de control"),
                   QStringLiteral("Cálculos|Busca las señales fuera de control en los lotes"), 15);
    command(item, &TMainForm::mnusenalesClick);
    member(G::Calculations, item);
    calc->addSeparator();
    item = AddItem(calc, "mnugcontrol", QStringLiteral("Gráfica de &cartas de control"),
                   QStringLiteral("Cálculos|Presenta la Gráfica de carta de control "), 13);
    command(item, &TMainForm::mnugcontrolClick);
    member(G::Calculations, item);
    item = AddItem(calc, "mnugam", QStringLiteral("&Gráfica de Amplitud Movil"),
                   QStringLiteral("Cálculos|Presenta la Gráfica para la Amplitud Movil"), 14);
    command(item, &TMainForm::mnugamClick);
    member(G::Calculations, item);
    calc->addSeparator();
    item = AddItem(calc, "mnuinforme", QStringLiteral("&Informe"),
                   QStringLiteral("Cálculos|Presenta datos y resultados"), 19);
    command(item, &TMainForm::mnuinformeClick);
    member(G::Calculations, item);
    calc->addSeparator();
    AddSignalItems(calc, "mnureglas", "mnumarcar", this, nullptr);
    item = AddItem(calc, "mnumostrarespec",
                   QStringLiteral("Mostrar la especificación en la carta de control"),
                   QStringLiteral("Cálculos|Dibuja los límites de especificación en la carta de "
                                  "control"),
                   42);
    item->setCheckable(true);
    item->setChecked(ShowSpecSetting());
    connect(calc, &QMenu::aboutToShow, item, [item] { item->setChecked(ShowSpecSetting()); });
    connect(item, &QAction::triggered, this,
            [](bool checked) { RunGuarded([&] { SetShowSpecSetting(checked); }); });
    calc->addSeparator();
    item = AddItem(calc, "mnuespecificacion", QStringLiteral("Límites de especificación..."),
                   QStringLiteral("Cálculos|Escribe los límites de especificación del método"), 41);
    command(item, &TMainForm::mnuespecificacionClick);
    member(G::Calculations, item);
    item = AddItem(calc, "mnucapacidad", QStringLiteral("Capacidad del método"),
                   QStringLiteral("Cálculos|Calcula la capacidad del método frente a su "
                                  "especificación"),
                   40);
    command(item, &TMainForm::mnucapacidadClick);
    member(G::Calculations, item);

    QMenu* window = AddMenu(bar, "WindowMenu", QStringLiteral("&Ventana"),
                            QStringLiteral("Arregla las ventanas presentes"), 20);
    item = AddItem(window, "WindowTileItem", QStringLiteral("&Mosaico"),
                   QStringLiteral("Ventana|Arregla las ventanas en mosaico"), 20);
    command(item, &TMainForm::WindowTile);
    member(G::Windows, item);
    item = AddItem(window, "WindowCascadeItem", QStringLiteral("&Cascada"),
                   QStringLiteral("Ventana|Arregla las ventanas en cascada"), 20);
    command(item, &TMainForm::WindowCascade);
    member(G::Windows, item);

    QMenu* help = AddMenu(bar, "HelpMenu", QStringLiteral("A&yuda"),
                          QStringLiteral("Ayuda del módulo DOLN"), 30);
    item = AddItem(help, "HelpContentsItem", QStringLiteral("&Contenido"),
                   QStringLiteral("Ayuda|Presenta el contenido de la ayuda"), 31);
    item->setShortcut(QKeySequence(Qt::Key_F1));
    // F1 shows the contents whichever window of the program is active.
    item->setShortcutContext(Qt::ApplicationShortcut);
    command(item, &TMainForm::HelpContents);
    item = AddItem(help, "HelpSearchItem", QStringLiteral("&Buscar ayuda sobre..."),
                   QStringLiteral("Ayuda|Busca ayuda sobre"), 32);
    item->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1));
    item->setShortcutContext(Qt::ApplicationShortcut);
    command(item, &TMainForm::HelpSearch);
    help->addSeparator();
    item = AddItem(help, "HelpAboutItem", QStringLiteral("&Acerca..."),
                   QStringLiteral("Ayuda|Presenta información del programa"), 33);
    command(item, &TMainForm::HelpAbout);
}

QToolButton* TMainForm::AddButton(QWidget* bar, const char* name, int left, int side,
                                  const QString& hint, ToolPicture picture) {
    auto* button = new QToolButton(bar);
    button->setObjectName(QLatin1String(name));
    button->setAutoRaise(true);
    button->setGeometry(left, 4, side, side);
    button->setIcon(MakeToolPicture(picture));
    button->setIconSize(QSize(side - 5, side - 5));
    SetHint(button, hint);
    return button;
}

void TMainForm::BuildSpeedBar(QWidget* bar) {
    using G = CommandGroup;
    const auto member = [this](G group, QObject* object) {
        groupMembers_[static_cast<std::size_t>(group)].append(object);
    };
    const auto command = [this](QToolButton* button, void (TMainForm::*handler)()) {
        connect(button, &QToolButton::clicked, this,
                Guarded([this, handler] { (this->*handler)(); }));
    };

    QToolButton* button =
        AddButton(bar, "spdnuevo", 8, 25, QStringLiteral("Nuevo|Crea un nuevo archivo"),
                  ToolPicture::NewSheet);
    command(button, &TMainForm::FileNew);
    member(G::New, button);
    button =
        AddButton(bar, "spdabrir", 32, 25, QStringLiteral("Abrir|Abre un archivo ya existente"),
                  ToolPicture::OpenFolder);
    command(button, &TMainForm::FileOpen);
    member(G::Open, button);
    button = AddButton(bar, "spdguardar", 56, 25, QStringLiteral("Guardar|Guarda el archivo"),
                       ToolPicture::Diskette);
    connect(button, &QToolButton::clicked, this, Guarded([this] { FileSave(); }));
    member(G::Save, button);
    button = AddButton(bar, "spdprint", 88, 23,
                       QStringLiteral("Imprimir en Lasser|Imprime el archivo actual"),
                       ToolPicture::Printer);
    command(button, &TMainForm::PrintLasserClick);
    member(G::Print, button);
    button = AddButton(bar, "spdprint1", 112, 23,
                       QStringLiteral("Imprimir en Deskjet|Imprime el Archivo Actual"),
                       ToolPicture::Printer);
    command(button, &TMainForm::FilePrint);
    button->setVisible(false);
    member(G::Print, button);
    button = AddButton(bar, "spdclose", 156, 25, QStringLiteral("Cerrar|Cierra la ventana activa"),
                       ToolPicture::CloseWindow);
    command(button, &TMainForm::mnucloseClick);
    member(G::Close, button);
    button = AddButton(
        bar, "spdexit", 182, 25,
        QStringLiteral("Salir|Salir del módulo Ev. Hist. de Met. Analít./ Cartas de Control"),
        ToolPicture::Door);
    command(button, &TMainForm::FileExit);
    button =
        AddButton(bar, "spdmosaico", 204, 25,
                  QStringLiteral("Mosaico|Arregla las ventanas en mosaico"), ToolPicture::Tiled);
    command(button, &TMainForm::WindowTile);
    member(G::Windows, button);
    button =
        AddButton(bar, "spdcascada", 228, 25,
                  QStringLiteral("Cascada|Arregla las ventanas en cascada"), ToolPicture::Cascaded);
    command(button, &TMainForm::WindowCascade);
    member(G::Windows, button);
    // Starts disabled and no event enables it; "&Contenido" in the menu is always available.
    button = AddButton(bar, "spdcontenido", 268, 25,
                       QStringLiteral("Contenido|Presenta el contenido de la ayuda"),
                       ToolPicture::Question);
    command(button, &TMainForm::HelpContents);
    button->setEnabled(false);
}

void TMainForm::BuildStatusBar(QWidget* bar) {
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    const auto panel = [bar, layout](const char* name, int width, const QString& text) {
        auto* label = new QLabel(text, bar);
        label->setObjectName(QLatin1String(name));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        if (width > 0)
            label->setFixedWidth(width);
        layout->addWidget(label, width > 0 ? 0 : 1);
        return label;
    };
    statusLine_ = panel("StatusLine", 380, QString());
    panel("Paneld", 0, QStringLiteral("F1 <Ayuda>"));
    estado_ = panel("estado", 132, QString());
}

void TMainForm::ShowHint(const QString& hint) {
    statusLine_->setText(hint);
}

QString TMainForm::Marker() const {
    return estado_->text();
}

void TMainForm::SetMarker(const QString& text) {
    estado_->setText(text);
}

bool TMainForm::event(QEvent* event) {
    if (event->type() == QEvent::StatusTip) {
        ShowHint(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

void TMainForm::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        emit FormActivate();
    QMainWindow::changeEvent(event);
}

void TMainForm::closeEvent(QCloseEvent* event) {
    clientArea_->closeAllSubWindows();
    // A capture window that could not save what the user chose to save keeps the program open.
    for (const QMdiSubWindow* window : clientArea_->subWindowList()) {
        if (!window->isHidden()) {
            event->ignore();
            return;
        }
    }
    event->accept();
    emit FormClosed();
}

QMdiSubWindow* TMainForm::AddChild(TChildForm* form) {
    QMdiSubWindow* window = clientArea_->addSubWindow(form);
    window->setAttribute(Qt::WA_DeleteOnClose);
    connect(form, &TChildForm::Closing, this, &TMainForm::ChildClosing);
    window->show();
    clientArea_->setActiveSubWindow(window);
    return window;
}

void TMainForm::ChildClosing(TChildForm* form) {
    qsizetype open = 0;
    for (const QMdiSubWindow* window : clientArea_->subWindowList()) {
        if (!window->isHidden())
            ++open;
    }
    if (open <= 1)
        ApplyCommandEvent(CommandEvent::LastChild);
    else if (form->IsCapture())
        ApplyCommandEvent(CommandEvent::CaptureGone);
    // A chooser never outlives the record it prints.
    if (form->IsCapture()) {
        SetMarker(QStringLiteral(" "));
        for (QWidget* chooser :
             {static_cast<QWidget*>(Fopprt1.IfMade()), static_cast<QWidget*>(Fopprt.IfMade())}) {
            if (chooser != nullptr)
                chooser->hide();
        }
    }
}

void TMainForm::FileNew() {
    AddCapture(new TFinforma);
    ApplyCommandEvent(CommandEvent::New);
}

void TMainForm::SetExtras(const MethodExtras& extras) {
    extras_ = extras;
    if (Finforma != nullptr)
        Finforma->SetModified(true);
}

void TMainForm::AddCapture(TFinforma* capture, const MethodExtras& extras) {
    Finforma = capture;
    extras_ = extras;
    connect(capture, &QObject::destroyed, this, [capture] {
        if (Finforma == capture)
            Finforma = nullptr;
    });
    connect(capture, &TFinforma::ModifiedChanged, this, [this](bool modified) {
        SetMarker(modified ? QStringLiteral("Modificado") : QString());
    });
    connect(capture, &TFinforma::Accepted, this,
            [this] { ApplyCommandEvent(CommandEvent::Accept); });
    connect(capture, &TFinforma::GridEntered, this,
            [this] { ApplyCommandEvent(CommandEvent::GridEntered); });
    connect(capture, &TFinforma::LastRowKeyTyped, this,
            [this] { ApplyCommandEvent(CommandEvent::LastRowKey); });
    connect(capture, &TFinforma::HintChanged, this, &TMainForm::ShowHint);
    capture->SetSaveHandler([this] { return FileSave(); });
    const std::pair<const char*, void (TMainForm::*)()> commands[] = {
        {"pmnuamovil", &TMainForm::mnuamovilClick},
        {"pmnuehistorica", &TMainForm::mnuehistoricaClick},
        {"pmnusenales", &TMainForm::mnusenalesClick},
        {"pmnugcontrol", &TMainForm::mnugcontrolClick},
        {"pmnugam", &TMainForm::mnugamClick}};
    for (QAction* item : capture->PopupItems()) {
        for (const auto& [name, command] : commands) {
            if (item->objectName() == QLatin1String(name))
                connect(item, &QAction::triggered, this,
                        Guarded([this, command = command] { (this->*command)(); }));
        }
    }
    SetCapturePopupItems(capture->PopupItems());
    AddChild(capture);
}

bool TMainForm::CaptureValid() const {
    if (Finforma == nullptr)
        return false;
    ValidateCapture(*Finforma);
    return CaptureError == 0;
}

void TMainForm::mnuamovilClick() {
    if (!CaptureValid())
        return;
    CalcMovingRanges(*Finforma, ranges_);
    auto* window = new TFamovil;
    window->AppendLines(MovingRangeLines(ranges_, StrToInt(Finforma->lotCountText())));
    AddChild(window);
}

void TMainForm::mnuehistoricaClick() {
    if (!CaptureValid())
        return;
    CalcRecordLimits(*Finforma, controlLimits_, ranges_);
    auto* window = new TFcontrol;
    window->AppendLines(ControlLimitLines(controlLimits_));
    AddChild(window);
}

void TMainForm::mnusenalesClick() {
    if (!CaptureValid())
        return;
    CalcRecordLimits(*Finforma, controlLimits_, ranges_);
    auto* window = new TFsenales;
    window->AppendLines(SignalLines(*Finforma, controlLimits_, ranges_, SignalRulesSetting()));
    AddChild(window);
}

bool TMainForm::EditSpecification() {
    if (Finforma == nullptr)
        return false;
    MethodExtras extras = Extras();
    TSpecLimitsDialog dialog(this);
    const std::optional<SpecLimits> chosen = dialog.Run(extras.spec, extras.WhyReadOnly());
    if (!chosen)
        return false;
    if (chosen->lower != extras.spec.lower || chosen->upper != extras.spec.upper) {
        extras.spec = *chosen;
        SetExtras(extras);
    }
    return true;
}

void TMainForm::mnuespecificacionClick() {
    EditSpecification();
}

void TMainForm::mnucapacidadClick() {
    if (!CaptureValid())
        return;
    // Without a specification there is nothing to compare with: the user gives one first.
    const auto specified = [this] {
        const SpecLimits& spec = Extras().spec;
        return spec.lower || spec.upper;
    };
    if (!specified() && (!EditSpecification() || Finforma == nullptr || !specified()))
        return;
    const MethodExtras& extras = Extras();
    CapabilityData data = CalcCapabilityData(*Finforma, extras.Selection(), extras.spec);
    AddChild(new TCapabilityWindow(*Finforma, std::move(data), [] {
        return Finforma != nullptr ? Finforma->windowTitle() : QString();
    }));
}

void TMainForm::mnugcontrolClick() {
    if (!CaptureValid() || PlotForm == nullptr)
        return;
    LoadControlChart(PlotForm->Plotter(), *Finforma, controlLimits_, ranges_);
    PlotForm->ShowModal();
}

void TMainForm::mnugamClick() {
    if (!CaptureValid() || FrmPlot == nullptr)
        return;
    LoadMovingRangeChart(FrmPlot->Plotter(), *Finforma, controlLimits_, ranges_);
    FrmPlot->ShowModal();
}

void TMainForm::PrintLasserClick() {
    if (!CaptureValid() || Fopprt1 == nullptr)
        return;
    Fopprt1->show();
    Fopprt1->raise();
}

void TMainForm::FileExportCsv() {
    if (!CaptureValid())
        return;
    ExportCsvCommand(*Finforma, Finforma->windowTitle());
}

void TMainForm::FilePrint() {
    if (!CaptureValid() || Fopprt == nullptr)
        return;
    Fopprt->show();
    Fopprt->raise();
}

void TMainForm::mnuoprtClick() {
    if (FOPRT != nullptr)
        FOPRT->exec();
}

void TMainForm::mnuinformeClick() {
    if (!CaptureValid())
        return;
    // The window exists before the computations: a failure leaves the lines already written.
    auto* window = new Tfrminforme;
    AddChild(window);
    // The lines already written stay when a computation fails.
    try {
        WriteReport(*Finforma, ranges_, controlLimits_,
                    [window](const QString& line) { window->AppendLine(line); });
    } catch (...) {
        window->ShowFromTop();
        throw;
    }
    window->ShowFromTop();
}

void TMainForm::mnucloseClick() {
    QMdiSubWindow* window = clientArea_->currentSubWindow();
    if (window == nullptr)
        return;
    const auto* form = qobject_cast<TChildForm*>(window->widget());
    const bool capture = form != nullptr && form->IsCapture();
    if (!window->close())
        return;
    if (capture)
        ApplyCommandEvent(CommandEvent::CloseOnCapture);
}

void TMainForm::FileExit() {
    close();
}

void TMainForm::HelpContents() {
    AppHelp().Contents();
}

void TMainForm::HelpSearch() {
    AppHelp().Search(QString());
}

void TMainForm::HelpAbout() {
    // A new box each time; it stays in memory, hidden, once closed.
    auto* box = new TAboutBox(this);
    box->show();
}

void TMainForm::WindowTile() {
    // One above the other, each as wide as the client area (QMdiArea::tileSubWindows makes a
    // grid instead).
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* window : clientArea_->subWindowList()) {
        if (!window->isHidden())
            windows.append(window);
    }
    if (windows.isEmpty())
        return;
    const QRect area = clientArea_->viewport()->rect();
    const int count = static_cast<int>(windows.size());
    const int height = area.height() / count;
    for (int i = 0; i < count; ++i) {
        QMdiSubWindow* window = windows[i];
        window->showNormal();
        const int top = i * height;
        const int bottom = i == count - 1 ? area.height() : top + height;
        window->setGeometry(0, top, area.width(), bottom - top);
    }
}

void TMainForm::WindowCascade() {
    clientArea_->cascadeSubWindows();
}

void TMainForm::ApplyCommandEvent(CommandEvent event) {
    states_.Apply(event);
    SyncCommandStates();
}

void TMainForm::SetCapturePopupItems(const QList<QAction*>& items) {
    popupItems_.clear();
    for (QAction* item : items) {
        item->setEnabled(false);
        popupItems_.append(item);
    }
}

void TMainForm::SyncCommandStates() {
    for (std::size_t group = 0; group < kCommandGroupCount; ++group) {
        const bool enabled = states_.Enabled(static_cast<CommandGroup>(group));
        for (QObject* member : groupMembers_[group])
            SetEnabled(member, enabled);
    }
    const bool calculations = states_.Enabled(CommandGroup::Calculations);
    for (const QPointer<QAction>& item : popupItems_) {
        if (item)
            item->setEnabled(calculations);
    }
}
