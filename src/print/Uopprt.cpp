#include "Uopprt.h"

#include "Uoprt.h"
#include "Uprint.h"

TFopprt* Fopprt = nullptr;

TFopprt::TFopprt(QWidget* parent)
    : TSectionChooser(parent, QStringLiteral("Imprimir:"), QPoint(794, 251)) {
    setObjectName(QStringLiteral("Fopprt"));
}

void TFopprt::PrintSection(int section, PrintDevice& device, const MethodRecord& record) {
    const int margin = FOPRT != nullptr ? FOPRT->MarginChoice() : 1;
    switch (section) {
    case 1:
        CalcMovingRanges(record, ranges_);
        Uprint::PrintMovingRangeValues(device, record, ranges_, margin);
        break;
    case 2:
        CalcControlLimits(record, limits_, ranges_);
        Uprint::PrintControlLimits(device, record, limits_, margin);
        break;
    default:
        Uprint::PrintGeneralInfo(device, record, margin);
        break;
    }
}
