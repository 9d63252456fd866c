#include "Uopprt1.h"

TFopprt1* Fopprt1 = nullptr;

TFopprt1::TFopprt1(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("Fopprt1"));
    setWindowTitle(QStringLiteral("opciones"));
}
