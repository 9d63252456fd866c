/*
 * Gives the shared section chooser the laser layout, which takes no margin.
 */
#include "Uopprt1.h"

#include "print/Uprint1.h"

TFopprt1::TFopprt1(QWidget* parent)
    : TSectionChooser(parent, QStringLiteral("Imprimir en Lasser :"), QPoint(668, 266)) {
    setObjectName(QStringLiteral("Fopprt1"));
}

ReportStyle TFopprt1::Style() const {
    return Uprint1::Style();
}
