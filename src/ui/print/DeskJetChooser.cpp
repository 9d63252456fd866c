/*
 * Section chooser whose report style follows the margin source, or a margin value of 1 without
 * one.
 */
#include "DeskJetChooser.h"

#include "print/DeskJetReport.h"

TDeskJetChooser::TDeskJetChooser(QWidget* parent)
    : TSectionChooser(parent, tr("Imprimir:"), QPoint(794, 251)) {
    setObjectName(QStringLiteral("Fopprt"));
}

ReportStyle TDeskJetChooser::Style() const {
    return DeskJetReport::Style(margin_ ? margin_() : 1);
}
