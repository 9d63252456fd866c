/*
 * Connects the section chooser to the Uprint routines, passing each the record, its computed
 * figures and the margin in force.
 */
#include "Uopprt.h"

#include "Uprint.h"

TFopprt::TFopprt(QWidget* parent)
    : TSectionChooser(parent, QStringLiteral("Imprimir:"), QPoint(794, 251)) {
    setObjectName(QStringLiteral("Fopprt"));
}

void TFopprt::PrintGeneralInfo(PrintDevice& device, const MethodRecord& record) {
    // The margin is asked for anew at each print, so a changed choice takes effect; with no source
    // set it is 1.
    Uprint::PrintGeneralInfo(device, record, margin_ ? margin_() : 1);
}

void TFopprt::PrintMovingRangeValues(PrintDevice& device, const MethodRecord& record,
                                     const MovingRanges& ranges) {
    Uprint::PrintMovingRangeValues(device, record, ranges, margin_ ? margin_() : 1);
}

void TFopprt::PrintControlLimits(PrintDevice& device, const MethodRecord& record,
                                 const TControlLimits& limits) {
    Uprint::PrintControlLimits(device, record, limits, margin_ ? margin_() : 1);
}
