#include "Opciones.h"

TOptionsDlg* OptionsDlg = nullptr;

TOptionsDlg::TOptionsDlg(QWidget* parent) : QDialog(parent, Qt::Window) {
    setObjectName(QStringLiteral("OptionsDlg"));
    setWindowTitle(QStringLiteral("Opciones"));
}
