/*
 * Gathers what the capability report needs into one CapabilityData. MethodCapabilityData turns the
 * method's choice of lots into a selection, has SpecFault check the limits, and calls
 * CalcCapabilityData only when there is no fault. The texts that describe the lots are filled in
 * either way, so a report without figures still says which lots it is about.
 */
#include "CapabilityData.h"

#include "LotSelection.h"
#include "SpecLimitsInput.h"
#include "Ucalculo.h"
#include "capture/MethodRecord.h"
#include "platform/CheckedFloat.h"

#include <QCoreApplication>
#include <cmath>
#include <utility>

CapabilityData CalcCapabilityData(const MethodRecord& record, const LotSelection& selection,
                                  const SpecLimits& spec) {
    CapabilityData data;
    data.figures = CalcCapability(record, selection, spec);
    data.spec = spec;
    // Same selection, count and conversion as in CalcCapability, so these are the very values the
    // figures came from.
    for (const int lot : UsedLots(selection, CheckedLotCount(record)))
        data.values.push_back(Checked::Store(record.lotValue(lot)));
    return data;
}

CapabilityData MethodCapabilityData(const MethodRecord& record, const SpecLimits& spec,
                                    CapabilityLots lots, const QString& valueCaption) {
    const int count = CheckedLotCount(record);
    const LotSelection selection = CapabilitySelection(record.annotations(), count, lots);
    CapabilityData data;
    const QString fault = SpecFault(spec);
    // With a fault, values stays empty and figures keeps its defaults, so a reader of the result
    // must look at fault before using them.
    if (fault.isEmpty()) {
        data = CalcCapabilityData(record, selection, spec);
    } else {
        data.spec = spec;
        data.fault =
            QCoreApplication::translate("CapabilityData", "No se calcula la capacidad: ") + fault;
    }
    data.lotsLine = CapabilityLotsLine(record.annotations(), count, lots);
    data.lotsShort = CapabilityLotsShort(selection, count);
    data.valueCaption = valueCaption;
    return data;
}

// The checks run in order and the first one that fails gives the text. The order checks can
// compare freely because the magnitude check has already turned away anything that is not a finite
// number in range.
QString SpecFault(const SpecLimits& spec) {
    // A target alone is not enough: it gives no limit to measure a distance to.
    if (!spec.lower && !spec.upper)
        return QCoreApplication::translate("CapabilityData", "la especificación no tiene límites.");
    // Each limit named as the method keeps it, so that two limits near each other read apart.
    const QString lower = SpecStoredText(spec.lower, spec.texts.lower);
    const QString upper = SpecStoredText(spec.upper, spec.texts.upper);
    const QString target = SpecStoredText(spec.target, spec.texts.target);
    const std::pair<std::optional<double>, QString> named[] = {
        {spec.lower, lower}, {spec.upper, upper}, {spec.target, target}};
    for (const auto& [value, text] : named) {
        // Written as a negated comparison so that a NaN, which compares false with everything, is
        // refused too.
        if (value && !(std::fabs(*value) <= kMaxSpecMagnitude))
            return QCoreApplication::translate(
                       "CapabilityData", "los límites y el objetivo van de -1E15 a 1E15 (%1 no).")
                .arg(text);
    }
    // Equal limits are refused as well, since they leave no tolerance between them.
    if (spec.lower && spec.upper && !(*spec.lower < *spec.upper))
        return QCoreApplication::translate(
                   "CapabilityData",
                   "el límite inferior (%1) debe ser menor que el límite superior "
                   "(%2).")
            .arg(lower, upper);
    // The target must stand strictly inside: with a lower limit of 98, a target of 98 is refused.
    // Against a missing limit it is not checked.
    if (spec.target && spec.lower && !(*spec.lower < *spec.target))
        return QCoreApplication::translate(
                   "CapabilityData", "el objetivo (%1) debe ser mayor que el límite inferior (%2).")
            .arg(target, lower);
    if (spec.target && spec.upper && !(*spec.target < *spec.upper))
        return QCoreApplication::translate(
                   "CapabilityData", "el objetivo (%1) debe ser menor que el límite superior (%2).")
            .arg(target, upper);
    return QString();
}
