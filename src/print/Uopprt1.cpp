/*
 * Hands each report section that the base chooser asks for to the Uprint1 function of the same
 * name. The layout therefore lives in Uprint1, and the batch book in Batch.cpp prints the same
 * pages through the same calls.
 */
#include "Uopprt1.h"

#include "Uprint1.h"

TFopprt1::TFopprt1(QWidget* parent)
    : TSectionChooser(parent, QStringLiteral("Imprimir en Lasser :"), QPoint(668, 266)) {
    setObjectName(QStringLiteral("Fopprt1"));
}

void TFopprt1::PrintGeneralInfo(PrintDevice& device, const MethodRecord& record) {
    Uprint1::PrintGeneralInfo(device, record);
}

void TFopprt1::PrintMovingRangeValues(PrintDevice& device, const MethodRecord& record,
                                      const MovingRanges& ranges) {
    Uprint1::PrintMovingRangeValues(device, record, ranges);
}

void TFopprt1::PrintControlLimits(PrintDevice& device, const MethodRecord& record,
                                  const TControlLimits& limits) {
    Uprint1::PrintControlLimits(device, record, limits);
}
