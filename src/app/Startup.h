#pragma once

// Creates the main window and the eight windows that live for the whole run, in their fixed
// order, and sets their global references. The splash is shown at once; the others stay hidden.
void CreateForms();

// The end of the run: the help is told to quit.
void ShutDown();
