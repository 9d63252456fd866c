/*
 * Gives the shared section chooser the DeskJet layout, with margin 1 when no source is set.
 */
#include "Uopprt.h"

#include "print/Uprint.h"

TFopprt::TFopprt(QWidget* parent)
    : TSectionChooser(parent, QStringLiteral("Imprimir:"), QPoint(794, 251)) {
    setObjectName(QStringLiteral("Fopprt"));
}

ReportStyle TFopprt::Style() const {
    return Uprint::Style(margin_ ? margin_() : 1);
}
