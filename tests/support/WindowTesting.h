#pragma once

#include <QStringList>

class TMainForm;

// Helpers for the tests that drive the program's windows.
namespace WindowTesting {

// Puts the lot values into the current capture window, with the number of lots and the grid's
// rows to match.
void FillCapture(const QStringList& values);

// Lets queued work and deferred deletions run.
void Settle();

// The child windows still open in the main window.
int OpenChildren(const TMainForm& main);

} // namespace WindowTesting
