#pragma once

// Helpers for the tests that drive the program's windows.

#include "ScriptedDialogs.h"

#include <QStringList>

#include <functional>
#include <memory>

class QAction;
class QMenu;
class TChartWindow;
class TMainForm;

// Helpers for the tests that drive the program's windows.
namespace WindowTesting {

// Creates the program's windows as the start-up does and shows the main window, 1000 × 700.
std::unique_ptr<TMainForm> StartProgram();

// Puts the lot values into the current capture window, with the number of lots and the grid's
// rows to match.
void FillCapture(const QStringList& values);

// Lets queued work and deferred deletions run.
void Settle();

// The object names of a menu's entries in their order, "-" for a separator without a name.
QStringList MenuEntryNames(const QMenu* menu);

// The texts of the menu's other shown items whose accelerator letter is the item's own; the item's
// text alone when it has no accelerator.
QStringList AcceleratorClashes(const QMenu* menu, const QAction* item);

// The child windows still open in the main window.
int OpenChildren(const TMainForm& main);

// Runs a menu command that shows a chart window modally; inspect runs inside the modal loop, then
// the window closes.
void RunChart(TMainForm& main, const char* item, TChartWindow* window,
              const std::function<void()>& inspect);

// The program as a window test drives it: its init() starts it, its cleanup() stops it. Dialogs
// are answered from dialogs_ while it runs.
class ProgramFixture {
public:
    ProgramFixture();
    ~ProgramFixture();
    ProgramFixture(const ProgramFixture&) = delete;
    ProgramFixture& operator=(const ProgramFixture&) = delete;

protected:
    enum class Opening {
        Nothing,
        // "&Nuevo" chosen: an empty capture window is the active child.
        NewMethod,
    };
    void Start(Opening opening = Opening::Nothing);
    void Stop();
    // Gives the capture window the size the grid tests lay their cells out for.
    void SizeCapture();
    // "&Nuevo", then a method of three lots typed in and marked modified, as the save and print
    // tests start from.
    void TypeThreeLots();

    std::unique_ptr<ScriptedDialogs> dialogs_;
    std::unique_ptr<TMainForm> main_;
};

} // namespace WindowTesting
