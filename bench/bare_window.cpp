// The yardstick of the start-up: a bare Qt main window with a menu bar, a tool bar, a status bar
// and an MDI area, shown maximised and ended as soon as the event loop is idle, as startup is.
#include "StartupClock.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&Archivo"));
    QAction* open = file->addAction(QStringLiteral("&Abrir..."));
    window.addToolBar(QStringLiteral("Herramientas"))->addAction(open);
    window.statusBar()->showMessage(QStringLiteral("Listo"));
    window.setCentralWidget(new QMdiArea);
    window.showMaximized();
    QTimer::singleShot(0, &app, [] {
        PrintStartupClock();
        QApplication::quit();
    });
    return QApplication::exec();
}
