#pragma once

#include "ToolPictures.h"
#include "app/CommandStates.h"
#include "datafile/ExtraData.h"
#include "platform/PrintDevice.h"
#include "stats/Ucalculo.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include <array>
#include <optional>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolButton;
class TChildForm;
class TFinforma;

// The main window: a multiple-document frame with the menu bar, the tool bar and the status bar.
class TMainForm final : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    // Commands of the main window.
    void FileNew();
    void mnucloseClick();
    void FileExit();
    void HelpContents();
    void HelpSearch();
    void HelpAbout();
    void WindowTile();
    void WindowCascade();
    void mnuamovilClick();
    void mnuehistoricaClick();
    void mnusenalesClick();
    void mnuespecificacionClick();
    void mnucapacidadClick();
    void mnuinformeClick();
    void mnugcontrolClick();
    void mnugamClick();
    void PrintLasserClick();
    void FilePrint();
    void FileExportCsv();
    void FileHistory();
    void mnuoprtClick();
    // The file commands; the save commands return true when the record was written.
    void FileOpen();
    // Reads the file into a new, read-only capture window, as "&Abrir..." does after its dialog.
    void OpenFile(const QString& path);
    // The files named on the command line: the first is opened (a failure is reported as a
    // command's would be); only one method is open at a time, so each other one gets a message.
    void OpenFiles(const QStringList& paths);
    bool FileSave();
    bool FileSaveAs();

    // Shows a new child window inside the client area and makes it the active one.
    QMdiSubWindow* AddChild(TChildForm* form);
    // Shows a capture window with its signals, its closing question and its pop-up items
    // connected to this window's commands; extras are what its method holds beyond its lines.
    void AddCapture(TFinforma* capture, const MethodExtras& extras = {});

    // What the current method holds beyond its lines (lot identities, exclusions, the baseline
    // of the limits, the specification, the history of its saves). A change marks the record
    // modified, as a change of its texts does.
    const MethodExtras& Extras() const { return extras_; }
    void SetExtras(const MethodExtras& extras);
    // The extras a save writes: the ones kept here with the capture window's lot annotations.
    MethodExtras ExtrasToSave() const;
    // The extras a save writes: with the save's history entry, its reason asked when the setting
    // says so; nothing when the user cancels the question.
    std::optional<MethodExtras> ExtrasOfSave() const;
    QMdiArea* ClientArea() const { return clientArea_; }

    // Applies an event of the command-state table to every action, button and pop-up item.
    void ApplyCommandEvent(CommandEvent event);
    const CommandStates& States() const { return states_; }
    // The current capture window's pop-up items, which follow the calculation group.
    void SetCapturePopupItems(const QList<QAction*>& items);

    // The record's modified marker in the status panel estado.
    QString Marker() const;
    void SetMarker(const QString& text);

    void ShowHint(const QString& hint);

    // What the current record's prints say of themselves: its title, the user, and the trace
    // line when the setting asks for it, read at the moment a job begins.
    JobLabels PrintLabels() const;

signals:
    // The main window itself has become the focused window.
    void FormActivate();
    // The main window has closed: the run ends, whatever other windows (help) are open.
    void FormClosed();

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QAction* AddItem(QMenu* menu, const char* name, const QString& text, const QString& hint,
                     int helpContext);
    QToolButton* AddButton(QWidget* bar, const char* name, int left, int side, const QString& hint,
                           ToolPicture picture);
    void BuildMenus();
    void BuildSpeedBar(QWidget* bar);
    void BuildStatusBar(QWidget* bar);
    void ChildClosing(TChildForm* form);
    void SyncCommandStates();

    // "Límites de especificación...": false when the user cancelled.
    bool EditSpecification();
    // Validates the current record; false when the command must stop.
    bool CaptureValid() const;

    CommandStates states_;
    MovingRanges ranges_;
    // What the two file dialogs keep from one use to the next.
    QString openFileName_;
    QString saveFileName_ = QStringLiteral("Nuevo");
    MethodExtras extras_;
    TControlLimits controlLimits_;
    std::array<QList<QObject*>, kCommandGroupCount> groupMembers_;
    QList<QPointer<QAction>> popupItems_;
    QMdiArea* clientArea_ = nullptr;
    QLabel* statusLine_ = nullptr;
    QLabel* estado_ = nullptr;
};

extern TMainForm* MainForm;
