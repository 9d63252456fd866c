// The program's real start-up (splash, help, every window made at start), ended as soon as the
// main window is shown and the event loop is idle: scripts/bench times whole runs of it, from
// process start to exit, beside runs of bare_window.
#include "app/Program.h"

#include <QApplication>

int main(int argc, char** argv) {
    return RunProgram(argc, argv, [] { QApplication::quit(); });
}
