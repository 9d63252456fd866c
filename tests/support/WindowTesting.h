#pragma once

#include <QStringList>

#include <memory>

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

// The child windows still open in the main window.
int OpenChildren(const TMainForm& main);

} // namespace WindowTesting
