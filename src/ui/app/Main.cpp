/*
 * Runs the main window: it builds the menus and the speed bar from tables of rows, holds the child
 * windows in an MDI area and carries out the commands. Menu items and buttons join command groups;
 * a CommandEvent changes states_, and SyncCommandStates then switches the members of the groups
 * and the capture's popup items. The result and chart commands take the record from ValidDocument,
 * compute into the shared ranges_ and controlLimits_, and show a new child window or a chart
 * window. AddCapture ties a capture window to its document, which is let go when that window is
 * destroyed.
 */
#include "Main.h"

#include <QTimer>

#include "Forms.h"
#include "MainCommands.h"
#include "Ufacerca.h"
#include "capture/Conversions.h"
#include "capture/Fdatos.h"
#include "capture/ImportChooser.h"
#include "datafile/ExportCommands.h"
#include "document/JobLabels.h"
#include "document/OutputOptions.h"
#include "platform/ChildForm.h"
#include "platform/CommandGuard.h"
#include "platform/HelpContext.h"
#include "platform/HelpEngine.h"
#include "platform/Hints.h"
#include "platform/RecordSettings.h"
#include "platform/SignerRegister.h"
#include "plot/CapabilityWindow.h"
#include "plot/ChartLoading.h"
#include "plot/FrmPlot.h"
#include "plot/PlotForm.h"
#include "print/DeskJetChooser.h"
#include "print/LaserChooser.h"
#include "print/PrinterOptionsDialog.h"
#include "stats/ChartSettings.h"
#include "stats/LotSelectionDialog.h"
#include "stats/RecordLimits.h"
#include "stats/ResultLines.h"
#include "stats/SignalLines.h"
#include "stats/SignalMenuItems.h"
#include "stats/SignalWindow.h"
#include "stats/SpecLimitsDialog.h"
#include "stats/Stages.h"
#include "stats/StagesDialog.h"
#include "stats/Ucontrol.h"
#include "stats/Ufamovil.h"
#include "stats/Uinforme.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHash>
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

// One hint text serves two places: its short form becomes the tooltip, and its long form the
// status tip that event() shows in the status line. An object that is neither an action nor a
// widget is left alone.
void SetHint(QObject* object, const QString& hint) {
    if (auto* action = qobject_cast<QAction*>(object)) {
        action->setToolTip(HintShort(hint));
        action->setStatusTip(HintLong(hint));
    } else if (auto* widget = qobject_cast<QWidget*>(object)) {
        widget->setToolTip(HintShort(hint));
        widget->setStatusTip(HintLong(hint));
    }
}

// Groups mix menu actions and buttons, which share no setEnabled below QObject, so the kind is
// found at run time.
void SetEnabled(QObject* object, bool enabled) {
    if (auto* action = qobject_cast<QAction*>(object))
        action->setEnabled(enabled);
    else if (auto* widget = qobject_cast<QWidget*>(object))
        widget->setEnabled(enabled);
}

} // namespace

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent) {
    // Set first, so that the global already points here while the menus and bars are built.
    MainForm = this;
    setObjectName(QStringLiteral("MainForm"));
    saveFileName_ = TFinforma::NewTitle();
    setWindowTitle(tr("Evaluación Histórica de Métodos Analíticos por Cartas de Control"));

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

    // Needs the menus and the speed bar to be built already: they fill groupMembers_, and this
    // call gives those members their first enabled state.
    SyncCommandStates();
    // Every minute, the method as a save would write it, where a crash cannot take it.
    auto* autosave = new QTimer(this);
    autosave->setObjectName(QStringLiteral("autosaveTimer"));
    connect(autosave, &QTimer::timeout, this, [this] { AutosaveNow(); });
    autosave->start(60 * 1000);
}

TMainForm::~TMainForm() {
    // The child windows go first: they still reach the main window while they close.
    delete clientArea_;
    clientArea_ = nullptr;
    // Another main window made later would have taken the global over in its constructor; it is
    // cleared only if it still points here.
    if (MainForm == this)
        MainForm = nullptr;
}

// Adds the rows in their order. The map goes from a menu's row name to its QMenu, so the row of a
// menu must come before the rows that belong in it, also across calls that share the map. A Menu
// row whose parent is not given goes on the menu bar; the other kinds need a parent that is in the
// map.
void TMainForm::AddMenuRows(std::span<const MenuRow> rows, QHash<QByteArray, QMenu*>& menus) {
    for (const MenuRow& row : rows) {
        const QString text = QCoreApplication::translate("MainCommands", row.text);
        QMenu* menu = row.menu != nullptr ? menus.value(row.menu) : nullptr;
        QAction* action = nullptr;
        switch (row.entry) {
        case MenuEntry::Separator:
            menu->addSeparator();
            // Goes on to the next row: a separator has no action to name, hint or put in a group.
            continue;
        case MenuEntry::Menu: {
            QMenu* added = menu != nullptr ? menu->addMenu(text) : menuBar()->addMenu(text);
            added->setObjectName(QLatin1String(row.name));
            menus.insert(row.name, added);
            action = added->menuAction();
            break;
        }
        case MenuEntry::Item:
            action = menu->addAction(text);
            connect(action, &QAction::triggered, this,
                    Guarded([this, command = row.command] { command(*this); }));
            break;
        case MenuEntry::Setting: {
            // Shows the setting as it is whenever its menu opens.
            action = menu->addAction(text);
            action->setCheckable(true);
            action->setChecked(row.get());
            connect(menu, &QMenu::aboutToShow, action,
                    [action, get = row.get] { action->setChecked(get()); });
            // A setting the laboratory fixes refuses the change, and shows as it stays.
            connect(action, &QAction::triggered, this,
                    [action, set = row.set, get = row.get](bool checked) {
                        RunGuarded([&] { set(checked); });
                        // Qt has already flipped the check mark when triggered arrives, so the
                        // mark is set again from the stored setting.
                        action->setChecked(get());
                    });
            break;
        }
        }
        action->setObjectName(QLatin1String(row.name));
        if (row.helpContext != 0)
            SetHelpContext(action, row.helpContext);
        // An empty hint means none. The pointer itself must not be null, as its first character is
        // read.
        if (*row.hint != '\0')
            SetHint(action, QCoreApplication::translate("MainCommands", row.hint));
        if (row.shortcut)
            action->setShortcut(QKeySequence(*row.shortcut));
        if (row.extra == RowExtra::ShortcutAnyWindow)
            action->setShortcutContext(Qt::ApplicationShortcut);
        if (row.extra == RowExtra::Hidden)
            action->setVisible(false);
        // A row without a group is not touched by SyncCommandStates and keeps the enabled state it
        // has.
        if (row.group)
            groupMembers_[static_cast<std::size_t>(*row.group)].append(action);
    }
}

void TMainForm::BuildMenus() {
    QHash<QByteArray, QMenu*> menus;
    AddMenuRows(MainMenuRows(), menus);
    QMenu* calc = menus.value("mnucalculos");
    // Placed between the two tables because the first one makes the "mnucalculos" menu, and
    // whatever the tail rows add to that menu has to come below these items.
    AddSignalItems(calc, "mnureglas", "mnumarcar", this, nullptr);
    AddMenuRows(CalculationTailRows(), menus);
    // Ctrl+F4 is the keyboard's way to the close button of the active window, and closes it as
    // that button does: the last window closed so leaves "&Abrir..." available, where
    // "&Cerrar" leaves it as the older installations did.
    auto* closeKey = new QAction(this);
    closeKey->setObjectName(QStringLiteral("ChildCloseKey"));
    closeKey->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4));
    connect(closeKey, &QAction::triggered, this, Guarded([this] {
                if (QMdiSubWindow* window = clientArea_->currentSubWindow())
                    window->close();
            }));
    // The action stands in no menu, so its shortcut works only once the action is added to the
    // window itself.
    addAction(closeKey);
}

void TMainForm::BuildSpeedBar(QWidget* bar) {
    for (const ButtonRow& row : MainButtonRows()) {
        auto* button = new QToolButton(bar);
        button->setObjectName(QLatin1String(row.name));
        button->setAutoRaise(true);
        // Buttons are placed in pixels, without a layout. A button of side 25 gets an icon of 20
        // and ends at 4 + 25 = 29, inside the bar's height of 33.
        button->setGeometry(row.left, 4, row.side, row.side);
        button->setIcon(MakeToolPicture(row.picture));
        button->setIconSize(QSize(row.side - 5, row.side - 5));
        SetHint(button, QCoreApplication::translate("MainCommands", row.hint));
        connect(button, &QToolButton::clicked, this,
                Guarded([this, command = row.command] { command(*this); }));
        if (row.extra == RowExtra::Hidden)
            button->setVisible(false);
        // Holds only while the row names no group, because SyncCommandStates sets the state of
        // group members again at each event.
        if (row.extra == RowExtra::NeverEnabled)
            button->setEnabled(false);
        if (row.group)
            groupMembers_[static_cast<std::size_t>(*row.group)].append(button);
    }
}

void TMainForm::BuildStatusBar(QWidget* bar) {
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    // A width above 0 fixes the panel; 0 gives it stretch 1 and so the rest of the row. The hint
    // line thus takes 380 pixels, the marker 132, and the F1 text whatever remains between them.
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
    panel("Paneld", 0, tr("F1 <Ayuda>"));
    estado_ = panel("estado", 132, QString());
}

void TMainForm::ShowHint(const QString& hint) {
    // A hint wider than its panel ends in "…" and is whole in the panel's tooltip: never cut
    // where the user cannot tell.
    const int room = statusLine_->maximumWidth() - 2 * statusLine_->frameWidth() -
                     2 * statusLine_->margin() - statusLine_->fontMetrics().averageCharWidth();
    // The room comes from maximumWidth, which setFixedWidth has set, so it is right even before
    // the first layout. With a frame of 1, no margin and characters 6 wide on average, 380 - 2 - 0
    // - 6 leaves 372 pixels.
    const QString shown = statusLine_->fontMetrics().elidedText(hint, Qt::ElideRight, room);
    statusLine_->setText(shown);
    statusLine_->setToolTip(shown == hint ? QString() : hint);
}

QString TMainForm::Marker() const {
    return estado_->text();
}

void TMainForm::SetMarker(const QString& text) {
    estado_->setText(text);
}

bool TMainForm::event(QEvent* event) {
    // The status tips given by SetHint arrive here as events. Qt also sends an empty tip when the
    // pointer leaves, and that clears the line.
    if (event->type() == QEvent::StatusTip) {
        ShowHint(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

void TMainForm::changeEvent(QEvent* event) {
    // ActivationChange comes on losing the activation as well as on gaining it; the test lets only
    // the gain through, so the file is checked when the user comes back.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        emit FormActivate();
        RunGuarded([this] { CheckFileOnDisk(); });
    }
    QMainWindow::changeEvent(event);
}

void TMainForm::closeEvent(QCloseEvent* event) {
    clientArea_->closeAllSubWindows();
    // A capture window that could not save what the user chose to save keeps the program open.
    for (const QMdiSubWindow* window : clientArea_->subWindowList()) {
        // A closed child is hidden at once but deleted later, so it can still be in the list. A
        // child that is not hidden is one that refused to close.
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
    // Closing deletes the frame together with the form inside it. For a capture window this is
    // what sets off the destroyed handler of AddCapture.
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The window's own close item has Ctrl+F4 on some systems only; the key is the main
    // window's on every one, and has a single owner.
    const QKeySequence closeKey(Qt::CTRL | Qt::Key_F4);
    for (QAction* action : window->actions()) {
        QList<QKeySequence> keys = action->shortcuts();
        // Only Ctrl+F4 is taken away and other shortcuts of the item stay. Qt treats a key held by
        // two active actions as ambiguous and triggers neither.
        if (keys.removeAll(closeKey) > 0)
            action->setShortcuts(keys);
    }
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
    // The closing window may itself still be counted, so 1 already means that no other is open. A
    // capture that closes beside two result windows, still visible itself, counts 3 and gives
    // CaptureGone; a result window closing alone counts 1 and gives LastChild.
    if (open <= 1)
        ApplyCommandEvent(CommandEvent::LastChild);
    else if (form->IsCapture())
        ApplyCommandEvent(CommandEvent::CaptureGone);
    // A chooser never outlives the record it prints.
    if (form->IsCapture()) {
        SetMarker(QStringLiteral(" "));
        // IfMade rather than the plain reference, which would make a chooser only to hide it.
        for (QWidget* chooser :
             {static_cast<QWidget*>(Fopprt1.IfMade()), static_cast<QWidget*>(Fopprt.IfMade())}) {
            if (chooser != nullptr)
                chooser->hide();
        }
    }
}

void TMainForm::FileNew() {
    AddCapture(new TFinforma);
    // Applied after AddCapture, which switches the new popup items off: this event brings them to
    // the state of their group.
    ApplyCommandEvent(CommandEvent::New);
}

// Needs both the current capture window and its document; a document alone, without a window,
// gives null.
MethodDocument* TMainForm::Document() const {
    return Finforma != nullptr ? document_.get() : nullptr;
}

// Returns a copy, empty when there is no document. Changing it does not reach the document; that
// takes a setter such as SetExtras.
MethodExtras TMainForm::Extras() const {
    const MethodDocument* document = Document();
    return document != nullptr ? document->Extras() : MethodExtras();
}

void TMainForm::SetExtras(const MethodExtras& extras) {
    if (MethodDocument* document = Document()) {
        {
            const RecordTexts::Quiet quiet(*document);
            document->SetExtras(extras);
        }
        // Stands outside the inner block on purpose of order: the Quiet object has ended by then,
        // so the change of state is made without it.
        document->SetModified(true);
    }
}

// Makes the capture the current one. The main window and the capture are given the same document,
// a fresh one with the current captions if the caller passes none. The signals are connected
// before AddChild shows the window, so that nothing it emits on showing is missed.
void TMainForm::AddCapture(TFinforma* capture, std::shared_ptr<MethodDocument> document) {
    if (!document) {
        document = std::make_shared<MethodDocument>();
        document->SetCaptions(CurrentCaptions());
    }
    document_ = document;
    capture->ShowRecord(document);
    Finforma = capture;
    connect(capture, &QObject::destroyed, this, [this, capture] {
        // Deletion comes later than closing, so an older capture can be destroyed when a newer one
        // is already current. The comparison then leaves the newer one's document, lock and
        // autosave alone. The captured pointer serves only as an address here, because the object
        // is already being destroyed.
        if (Finforma == capture) {
            Finforma = nullptr;
            document_.reset();
            lock_.reset();
            heldBy_.clear();
            reportedChange_.clear();
            // Saved, or its changes refused on closing: nothing left to recover.
            autosave_.Clear();
        }
    });
    connect(capture, &TFinforma::ModifiedChanged, this, [this, capture](bool modified) {
        SetMarker(modified ? tr("Modificado") : QString());
        if (modified && capture->IsReadOnly())
            ApplyCommandEvent(CommandEvent::OpenedChanged);
    });
    connect(capture, &TFinforma::Accepted, this, [this, capture] {
        ApplyCommandEvent(CommandEvent::Accept);
        // A method of a file with changes not saved stays savable: the table's Accept is for a
        // method being typed, whose values are checked again before a save.
        if (Document() != nullptr && !Document()->Path().isEmpty() && capture->IsModified())
            ApplyCommandEvent(CommandEvent::OpenedChanged);
        // Saves the accepted values at once, not up to a minute later at the next tick of the
        // timer.
        AutosaveNow();
    });
    connect(capture, &TFinforma::GridEntered, this,
            [this] { ApplyCommandEvent(CommandEvent::GridEntered); });
    connect(capture, &TFinforma::LastRowKeyTyped, this,
            [this] { ApplyCommandEvent(CommandEvent::LastRowKey); });
    connect(capture, &TFinforma::HintChanged, this, &TMainForm::ShowHint);
    capture->SetSaveHandler([this] { return FileSave(); });
    // Popup items are matched to commands by object name, so renaming an item without changing
    // this table leaves it without its command.
    const std::pair<const char*, void (TMainForm::*)()> commands[] = {
        {"pmnuamovil", &TMainForm::mnuamovilClick},
        {"pmnuehistorica", &TMainForm::mnuehistoricaClick},
        {"pmnusenales", &TMainForm::ShowSignals},
        {"pmnugcontrol", &TMainForm::mnugcontrolClick},
        {"pmnugam", &TMainForm::mnugamClick},
        {"pmnulotes", &TMainForm::ChooseLots},
        {"pmnuetapa", &TMainForm::StageFromCurrentLot}};
    for (QAction* item : capture->PopupItems()) {
        for (const auto& [name, command] : commands) {
            if (item->objectName() == QLatin1String(name))
                connect(item, &QAction::triggered, this,
                        Guarded([this, command = command] { (this->*command)(); }));
        }
    }
    SetCapturePopupItems(capture->PopupItems());
    QMdiSubWindow* window = AddChild(capture);
    // Its controls stand where its own size puts them: an area narrower at this moment, as the
    // main window is before it is maximised, would cut them.
    window->resize(window->size().expandedTo(window->sizeHint()));
}

// The gate for the commands that compute, print or export: null when there is no capture or when
// ValidateCapture turns its contents down. Callers return on null before they touch any result or
// window.
const MethodDocument* TMainForm::ValidDocument() const {
    if (Finforma == nullptr || !ValidateCapture(*Finforma))
        return nullptr;
    return Document();
}

bool TMainForm::CaptureValid() const {
    return ValidDocument() != nullptr;
}

void TMainForm::mnuamovilClick() {
    const MethodDocument* document = ValidDocument();
    if (document == nullptr)
        return;
    // ranges_ and controlLimits_ are shared by the commands and hold only the latest results, so
    // each command computes again before it reads them. Result windows already open keep the lines
    // they were given.
    CalcMovingRanges(*document, ranges_);
    auto* window = new TFamovil;
    window->AppendLines(WithSelection(
        *document, MovingRangeLines(ranges_, CheckedLotCount(*document), document->annotations(),
                                    UnusedRanges(*document))));
    AddChild(window);
}

void TMainForm::mnuehistoricaClick() {
    const MethodDocument* document = ValidDocument();
    if (document == nullptr)
        return;
    CalcRecordLimits(*document, controlLimits_, ranges_);
    auto* window = new TFcontrol;
    window->AppendLines(WithSelection(*document, RecordLimitLines(*document, controlLimits_)));
    AddChild(window);
}

void TMainForm::ShowSignals() {
    const MethodDocument* document = ValidDocument();
    if (document == nullptr)
        return;
    CalcRecordLimits(*document, controlLimits_, ranges_);
    auto* window = new TSignalWindow;
    window->AppendLines(SignalLines(*document, controlLimits_, ranges_, SignalRulesSetting()));
    AddChild(window);
}

// True when the dialog gave a choice, even one equal to the old values. The choice is compared
// with the copy taken before the dialog, and SetSpec is called only on a difference, so confirming
// unchanged values leaves the document as it was.
bool TMainForm::RunSpecDialog() {
    if (Finforma == nullptr)
        return false;
    MethodExtras extras = Extras();
    TSpecLimitsDialog dialog(this);
    const std::optional<SpecChoice> chosen = dialog.Run(
        {extras.spec, extras.capabilityLots, !extras.stages.empty()}, extras.WhyReadOnly());
    if (!chosen)
        return false;
    const SpecLimits& spec = chosen->spec;
    if (spec.lower != extras.spec.lower || spec.upper != extras.spec.upper ||
        spec.target != extras.spec.target || chosen->lots != extras.capabilityLots)
        Document()->SetSpec(spec, chosen->lots);
    return true;
}

void TMainForm::ChooseLots() {
    if (Finforma == nullptr)
        return;
    // Notes this version cannot write back are kept as they came, so they cannot change.
    const QString readOnly = Extras().WhyReadOnly();
    if (!readOnly.isEmpty()) {
        AppDialogs().PlainMessage(readOnly);
        return;
    }
    TLotSelectionDialog dialog(this);
    if (const std::optional<LotAnnotations> chosen = dialog.Run(*Finforma))
        Finforma->SetAnnotations(*chosen);
}

void TMainForm::EditStages() {
    RunStagesDialog(0);
}

void TMainForm::StageFromCurrentLot() {
    if (Finforma != nullptr)
        RunStagesDialog(Finforma->CurrentLot());
}

// Serves the menu command, which passes 0, and the popup command, which passes the capture's
// current lot. The read-only test comes before the dialog, so the user learns the reason before
// editing anything.
void TMainForm::RunStagesDialog(int newStart) {
    if (Finforma == nullptr)
        return;
    const QString readOnly = Extras().WhyReadOnly();
    if (!readOnly.isEmpty()) {
        AppDialogs().PlainMessage(readOnly);
        return;
    }
    TStagesDialog dialog(this);
    if (const std::optional<LotAnnotations> chosen = dialog.Run(*Finforma, newStart))
        Finforma->SetAnnotations(*chosen);
}

void TMainForm::EditSpecLimits() {
    RunSpecDialog();
}

void TMainForm::ShowCapability() {
    if (ValidDocument() == nullptr)
        return;
    // Without a specification there is nothing to compare with: the user gives one first.
    const auto specified = [this] {
        const SpecLimits spec = Extras().spec;
        return spec.lower || spec.upper;
    };
    // Each call of specified() reads the extras again, so the second one sees what the dialog
    // stored. The command ends if the dialog gave no choice, if the document went away while it
    // was open, or if both limits are still missing; a target alone is not enough.
    if (!specified() && (!RunSpecDialog() || Document() == nullptr || !specified()))
        return;
    const MethodDocument& document = *Document();
    const MethodExtras& extras = document.Extras();
    CapabilityData data = MethodCapabilityData(document, extras.spec, extras.capabilityLots,
                                               document.Captions()[0].yLabel);
    // The labels of the method as the window shows it: a later save changes the method, not
    // what this window prints.
    auto snapshot = std::make_shared<const MethodDocument>(document);
    // Only the method is frozen in the snapshot; the trace option and the signers are read at the
    // time of each call.
    std::function<JobLabels()> labels = [snapshot] {
        return MethodJobLabels(*snapshot, AccountOutputOptions().trace, LaboratorySigners());
    };
    // The title is also looked up when it is asked for, and is empty once no capture is open.
    AddChild(new TCapabilityWindow(
        document, std::move(data),
        [] { return Finforma != nullptr ? Finforma->windowTitle() : QString(); },
        std::move(labels)));
}

void TMainForm::mnugcontrolClick() {
    const MethodDocument* document = ValidDocument();
    if (document == nullptr || PlotForm == nullptr)
        return;
    // The same chart window is shown each time, so its plotter must be loaded before ShowModal, or
    // it would still hold what was loaded before.
    LoadControlChart(PlotForm->Plotter(), *document, controlLimits_, ranges_);
    PlotForm->ShowModal();
}

void TMainForm::mnugamClick() {
    const MethodDocument* document = ValidDocument();
    if (document == nullptr || FrmPlot == nullptr)
        return;
    LoadMovingRangeChart(FrmPlot->Plotter(), *document, controlLimits_, ranges_);
    FrmPlot->ShowModal();
}

void TMainForm::PrintLaserReport() {
    // Comparing the LazyForm with null converts it to its pointer, and that makes the chooser on
    // first use. The record is tested first, so one that is turned down does not cause the window
    // to be made.
    if (!CaptureValid() || Fopprt1 == nullptr)
        return;
    Fopprt1->show();
    Fopprt1->raise();
}

void TMainForm::FileExportCsv() {
    const MethodDocument* document = ValidDocument();
    if (document == nullptr)
        return;
    ExportCsvCommand(*document, Finforma->windowTitle(), CsvOrigin());
}

void TMainForm::FilePrint() {
    if (!CaptureValid() || Fopprt == nullptr)
        return;
    Fopprt->show();
    // A chooser already open behind other windows would stay there with show() alone.
    Fopprt->raise();
}

void TMainForm::mnuoprtClick() {
    if (FOPRT != nullptr)
        FOPRT->exec();
}

void TMainForm::mnuinformeClick() {
    const MethodDocument* document = ValidDocument();
    if (document == nullptr)
        return;
    // The window exists before the computations: a failure leaves the lines already written.
    auto* window = new Tfrminforme;
    AddChild(window);
    // The lines already written stay when a computation fails.
    try {
        WriteReport(*document, ranges_, controlLimits_,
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
    // Read before close(), after which the window and its form are on their way to deletion.
    const bool capture = form != nullptr && form->IsCapture();
    if (!window->close())
        return;
    // Reached only when the window agreed to close. This event comes after whatever ChildClosing
    // applied during close(), so it has the last word on the command states.
    if (capture)
        ApplyCommandEvent(CommandEvent::CloseOnCapture);
}

void TMainForm::FileExit() {
    // Goes through closeEvent, so a capture window that refuses to close stops this way out too.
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
        // Closed windows that still await deletion are left out, or they would take up a strip of
        // the area.
        if (!window->isHidden())
            windows.append(window);
    }
    // Also keeps the division by count below from dividing by zero.
    if (windows.isEmpty())
        return;
    const QRect area = clientArea_->viewport()->rect();
    const int count = static_cast<int>(windows.size());
    const int height = area.height() / count;
    for (int i = 0; i < count; ++i) {
        QMdiSubWindow* window = windows[i];
        // A maximised or minimised window has to return to its normal state first for the geometry
        // below to take effect.
        window->showNormal();
        const int top = i * height;
        // The last window takes the pixels lost in the division: in an area 400 high, three
        // windows start at 0, 133 and 266, and the last reaches to 400, so it is 134 high.
        const int bottom = i == count - 1 ? area.height() : top + height;
        window->setGeometry(0, top, area.width(), bottom - top);
    }
}

void TMainForm::WindowCascade() {
    clientArea_->cascadeSubWindows();
}

// Keeps the states and what the user sees together: an event applied to states_ without the sync
// would leave menus and buttons showing the old state.
void TMainForm::ApplyCommandEvent(CommandEvent event) {
    states_.Apply(event);
    SyncCommandStates();
}

// The items replace those of the previous capture and start switched off; the next command event
// sets them by the Calculations group.
void TMainForm::SetCapturePopupItems(const QList<QAction*>& items) {
    popupItems_.clear();
    for (QAction* item : items) {
        item->setEnabled(false);
        popupItems_.append(item);
    }
}

void TMainForm::SyncCommandStates() {
    for (std::size_t group = 0; group < kCommandGroupCount; ++group) {
        // The index is used as the enum value, so CommandGroup must run from 0 without gaps up to
        // kCommandGroupCount - 1.
        const bool enabled = states_.Enabled(static_cast<CommandGroup>(group));
        for (QObject* member : groupMembers_[group])
            SetEnabled(member, enabled);
    }
    const bool calculations = states_.Enabled(CommandGroup::Calculations);
    for (const QPointer<QAction>& item : popupItems_) {
        // The QPointer is null when the item has been deleted, as can happen once its capture
        // window is gone.
        if (item)
            item->setEnabled(calculations);
    }
}
