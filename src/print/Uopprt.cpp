#include "Uopprt.h"

#include "Uoprt.h"
#include "Uprint.h"

TFopprt* Fopprt = nullptr;

namespace {

// The margin chosen in the printer options dialog, read at the start of every job.
int Margin() {
    return FOPRT != nullptr ? FOPRT->MarginChoice() : 1;
}

} // namespace

TFopprt::TFopprt(QWidget* parent)
    : TSectionChooser(parent, QStringLiteral("Imprimir:"), QPoint(794, 251)) {
    setObjectName(QStringLiteral("Fopprt"));
}

void TFopprt::PrintGeneralInfo(PrintDevice& device, const MethodRecord& record) {
    Uprint::PrintGeneralInfo(device, record, Margin());
}

void TFopprt::PrintMovingRangeValues(PrintDevice& device, const MethodRecord& record,
                                     const MovingRanges& ranges) {
    Uprint::PrintMovingRangeValues(device, record, ranges, Margin());
}

void TFopprt::PrintControlLimits(PrintDevice& device, const MethodRecord& record,
                                 const TControlLimits& limits) {
    Uprint::PrintControlLimits(device, record, limits, Margin());
}
