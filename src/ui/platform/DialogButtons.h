#pragma once

// The "Aceptar" and "Cancelar" buttons that end the program's own dialogs, the same in each.

#include <QString>

#include <functional>

class QBoxLayout;
class QDialog;
class QPushButton;

// Adds them at the end of the row: "Aceptar" (btnaceptar) is the default button and runs accept
// inside the command guard; "Cancelar" (btncancelar) rejects the dialog. Returns "Aceptar".
QPushButton* AddAcceptCancel(QDialog* dialog, QBoxLayout* row, std::function<void()> accept);
