// The program's start-up, ended as soon as the main window is shown and the event loop is idle:
// scripts/bench times whole runs of it, from process start to exit.
#include "app/Startup.h"
#include "app/Main.h"
#include "platform/QtDialogs.h"
#include "platform/RegionalSettings.h"

#include <QApplication>
#include <QTimer>

#include <memory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    LoadRegionalSettings();
    QtDialogs dialogs;
    InstallDialogs(&dialogs);
    CreateForms();
    const std::unique_ptr<TMainForm> mainForm(MainForm);
    MainForm->showMaximized();
    QTimer::singleShot(0, &app, &QApplication::quit);
    const int result = QApplication::exec();
    ShutDown();
    InstallDialogs(nullptr);
    return result;
}
