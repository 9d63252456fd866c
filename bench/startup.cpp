// The program's real start-up (splash, help, every window made at start), ended as soon as the
// main window is shown and the event loop is idle, where it prints its times: scripts/bench runs
// it in turn with bare_window and compares the two.
#include "StartupClock.h"
#include "app/Program.h"

#include <QApplication>

int main(int argc, char** argv) {
    return RunProgram(argc, argv, [] {
        PrintStartupClock();
        QApplication::quit();
    });
}
