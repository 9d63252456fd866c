#include "Uopprt1.h"

#include "Uprint1.h"

TFopprt1* Fopprt1 = nullptr;

TFopprt1::TFopprt1(QWidget* parent)
    : TSectionChooser(parent, QStringLiteral("Imprimir en Lasser :"), QPoint(668, 266)) {
    setObjectName(QStringLiteral("Fopprt1"));
}

void TFopprt1::PrintSection(int section, PrintDevice& device, const MethodRecord& record) {
    switch (section) {
    case 1:
        CalcMovingRanges(record, ranges_);
        Uprint1::PrintMovingRangeValues(device, record, ranges_);
        break;
    case 2:
        CalcControlLimits(record, limits_, ranges_);
        Uprint1::PrintControlLimits(device, record, limits_);
        break;
    default:
        Uprint1::PrintGeneralInfo(device, record);
        break;
    }
}
