#include "Options.h"

Toptdlg* optdlg = nullptr;

Toptdlg::Toptdlg(QWidget* parent) : QDialog(parent, Qt::Window) {
    setObjectName(QStringLiteral("optdlg"));
    setWindowTitle(QStringLiteral("Opciones"));
}
