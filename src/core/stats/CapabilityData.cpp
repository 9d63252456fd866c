#include "CapabilityData.h"

#include "LotSelection.h"
#include "capture/Conversions.h"
#include "capture/MethodRecord.h"
#include "platform/CheckedFloat.h"

CapabilityData CalcCapabilityData(const MethodRecord& record, const LotSelection& selection,
                                  const SpecLimits& spec) {
    CapabilityData data;
    data.figures = CalcCapability(record, selection, spec);
    data.spec = spec;
    for (const int lot : UsedLots(selection, CheckedLotCount(record)))
        data.values.push_back(Checked::Store(StrToFloat(LotText(record, lot))));
    return data;
}
