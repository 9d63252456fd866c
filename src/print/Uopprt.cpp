#include "Uopprt.h"

TFopprt* Fopprt = nullptr;

TFopprt::TFopprt(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("Fopprt"));
    setWindowTitle(QStringLiteral("opciones"));
}
