#pragma once

// The program's run from start to end.

#include <functional>

// The whole run of the program from its command line: a batch report or the usage, else the
// windows until the user leaves. `whenShown`, when given, runs once the main window is shown and
// the event loop is idle; the start-up benchmark ends the run there.
int RunProgram(int argc, char* argv[], const std::function<void()>& whenShown = {});
