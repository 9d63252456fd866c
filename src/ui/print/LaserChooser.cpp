/*
 * Gives the shared section chooser its laser caption, screen position, object name and report
 * style.
 */
#include "LaserChooser.h"

#include "print/LaserReport.h"

TLaserChooser::TLaserChooser(QWidget* parent)
    : TSectionChooser(parent, tr("Imprimir en Lasser :"), QPoint(668, 266)) {
    setObjectName(QStringLiteral("Fopprt1"));
}

ReportStyle TLaserChooser::Style() const {
    return LaserReport::Style();
}
