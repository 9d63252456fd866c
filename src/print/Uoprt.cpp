/*
 * Builds the print options dialog as a separate window, even when it has a parent.
 */
#include "Uoprt.h"

TFOPRT* FOPRT = nullptr;

TFOPRT::TFOPRT(QWidget* parent) : QDialog(parent, Qt::Window) {
    setObjectName(QStringLiteral("FOPRT"));
    setWindowTitle(QStringLiteral("Opciones de impresión"));
}
