#pragma once

// Main, the main window: the frame that holds the child windows, its menus and tool bar, and
// the commands it owns.

#include "MainCommands.h"
#include "app/CommandStates.h"
#include "datafile/CsvExport.h"
#include "document/Autosave.h"
#include "document/MethodDocument.h"
#include "document/MethodLock.h"
#include "platform/PrintDevice.h"
#include "stats/Ucalculo.h"

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>
#include <span>

class QAction;
class QMenu;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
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
    // "Señales fuera de control": the out-of-control signals of the lots in a window.
    void ShowSignals();
    // "Límites de especificación...".
    void EditSpecLimits();
    // "Capacidad del método": against the specification, asked first when there is none.
    void ShowCapability();
    // "Lotes del cálculo...": the lots the limits use, and their identities.
    void ChooseLots();
    // "Etapas...", and from the grid's pop-up a new stage from the current lot.
    void EditStages();
    void StageFromCurrentLot();
    void mnuinformeClick();
    void mnugcontrolClick();
    void mnugamClick();
    void PrintLaserReport();
    void FilePrint();
    void FileExportCsv();
    // "Importar datos...": a table from a spreadsheet file into a new capture window.
    void FileImport();
    // "Historial del método": the method's saves and whether the file still matches them.
    void FileHistory();
    // "Resumen de una carpeta...": every method of a chosen folder in a window of its own.
    void FileSummary();
    void FileOptions();
    // A method a summary's row names, opened read-only as "&Abrir..." opens it, or the window
    // that shows it already, brought in front of the summary; while another method is open, a
    // message says why it is not.
    void OpenSummaryMethod(const QString& path);
    // The main window, and its capture window, in front of the program's other windows.
    void BringForward();
    // "Mi firma...": the account's signing key made, or its public key shown and exported.
    void FileMyKey();
    // "Firmar...": the saved, unchanged method signed with a meaning and the account's key.
    void FileSign();
    // "Imprimir historial": the history of the saved file, as the history window says it, on
    // paper for the periodic review.
    void FilePrintHistory();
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
    // connected to this window's commands, editing the method's document (a new one when none is
    // given).
    void AddCapture(TFinforma* capture, std::shared_ptr<MethodDocument> document = {});

    // The current method, which the capture window edits; null while there is none.
    MethodDocument* Document() const;
    // What the current method holds beyond its lines (lot identities, exclusions, the baseline
    // of the limits, the specification, the history of its saves). A change marks the record
    // modified, as a change of its texts does.
    MethodExtras Extras() const;
    void SetExtras(const MethodExtras& extras);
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
    // The method's file as an exported CSV names it, as the trace line does.
    CsvSource CsvOrigin() const;

    // On activation: says once when the method's file changed on the disk since it was read.
    void CheckFileOnDisk();
    // Keeps the method in the account's autosave while it is new or modified; clears it once
    // there is nothing a crash could lose.
    void AutosaveNow();
    // At start: offers each method a program that ended left unsaved, opened as a new method.
    void OfferRecovery();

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
    void AddMenuRows(std::span<const MenuRow> rows, QHash<QByteArray, QMenu*>& menus);
    void BuildMenus();
    void BuildSpeedBar(QWidget* bar);
    void BuildStatusBar(QWidget* bar);
    void ChildClosing(TChildForm* form);
    void SyncCommandStates();

    // "Límites de especificación...": false when the user cancelled.
    bool RunSpecDialog();
    // "Etapas", with a new stage from the lot when one is given.
    void RunStagesDialog(int newStart);
    // Validates the current record; false when the command must stop.
    bool CaptureValid() const;
    // The current method once its record passes the check; null when the command must stop.
    const MethodDocument* ValidDocument() const;
    // Writes the current method to the file with the extras of the save, while the file still
    // holds `expected` (none: no file there yet).
    void WriteDocument(const QString& path, const MethodExtras& extras,
                       const std::optional<QByteArray>& expected);
    // Holds the lock of the method's file at path while it is open here; says who holds it when
    // another program does.
    void HoldFile(const QString& path);
    // A new passphrase, refused at once when too short, then typed again; none when cancelled or
    // when the two differ (the message says so and ends with what was not done).
    std::optional<QString> AskNewPassphrase(const QString& caption, const QString& notDone);
    // "Mi firma...": the account's key sealed under a new passphrase, the old one asked.
    void ChangeMyPassphrase();
    // The captions in force for a new method: those the charts show now.
    MethodCaptions CurrentCaptions() const;

    CommandStates states_;
    MovingRanges ranges_;
    // What the two file dialogs keep from one use to the next.
    QString openFileName_;
    QString importFileName_;
    QString summaryFolder_;
    // A method not saved yet proposes the capture window's caption as its name.
    QString saveFileName_;
    // The lock of the method's file while it is open here; who holds it when another program
    // does (the method is then open for reading only).
    std::unique_ptr<MethodLock> lock_;
    QString heldBy_;
    // The fingerprint of the file on the disk last reported as changed since it was read.
    QString reportedChange_;
    AutosaveSlot autosave_;
    std::shared_ptr<MethodDocument> document_;
    TControlLimits controlLimits_;
    std::array<QList<QObject*>, kCommandGroupCount> groupMembers_;
    QList<QPointer<QAction>> popupItems_;
    QMdiArea* clientArea_ = nullptr;
    QLabel* statusLine_ = nullptr;
    QLabel* estado_ = nullptr;
};

extern TMainForm* MainForm;
