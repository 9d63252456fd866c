/*
 * Turns the user's choice of lots, together with the method's stages, baseline and exclusions,
 * into the selection the capability is computed from, and puts that selection into words. The
 * choice is resolved first, so that Default becomes a concrete one; the selection is then built
 * from annotations cut to the lot count and checked before it is returned. CapabilityLotsLine goes
 * through the same steps, so it names the lots CapabilitySelection gives and throws when it does.
 */
#include "CapabilityLots.h"

#include "ExcludedNote.h"
#include "Stages.h"

#include <QStringList>

#include <QCoreApplication>
#include <set>

namespace {

int LastOf(const LotSelection& selection, int lotCount) {
    return selection.last == 0 ? lotCount : selection.last;
}

// Exclusions outside first..last take nothing away, so the texts leave them out: for lots 26 to 40
// with 10 and 31 excluded, only 31 is named and counted. The set sorts them and drops repeats.
std::set<int> ExcludedWithin(const LotSelection& selection, int lotCount) {
    std::set<int> excluded;
    for (const int lot : selection.excluded) {
        if (lot >= selection.first && lot <= LastOf(selection, lotCount))
            excluded.insert(lot);
    }
    return excluded;
}

} // namespace

CapabilityLots EffectiveLots(const LotAnnotations& annotations, int lotCount, CapabilityLots lots) {
    if (lots != CapabilityLots::Default)
        return lots;
    return annotations.Within(lotCount).stages.empty() ? CapabilityLots::All
                                                       : CapabilityLots::Stage;
}

LotSelection CapabilitySelection(const LotAnnotations& annotations, int lotCount,
                                 CapabilityLots lots) {
    const LotAnnotations within = annotations.Within(lotCount);
    LotSelection selection = SelectionOf(within);
    const CapabilityLots effective = EffectiveLots(within, lotCount, lots);
    const bool stages = !within.stages.empty();
    // With stages the limits are the current stage's, whatever the baseline says.
    if (effective == CapabilityLots::Stage || (effective == CapabilityLots::Limits && stages)) {
        const auto [first, last] = StageBounds(within, lotCount).back();
        selection.first = first;
        // A stage that reaches the last lot is stored with 0, which LastOf turns back into
        // lotCount; the exclusions from the annotations stay in the selection.
        selection.last = last == lotCount ? 0 : last;
    } else if (effective == CapabilityLots::All || within.unreadable) {
        // The baseline sets the control limits; the period under review is every lot.
        selection.first = 1;
        selection.last = 0;
    }
    CheckSelection(selection, lotCount);
    return selection;
}

QString CapabilityLotsLine(const LotAnnotations& annotations, int lotCount, CapabilityLots lots) {
    const LotAnnotations within = annotations.Within(lotCount);
    const LotSelection selection = CapabilitySelection(within, lotCount, lots);
    const CapabilityLots effective = EffectiveLots(within, lotCount, lots);
    QString text;
    // Each entry in stages adds one to the first stage, so a single entry makes the current one
    // "etapa 2".
    if (effective == CapabilityLots::Stage && !within.stages.empty())
        text =
            QCoreApplication::translate(
                "CapabilityLots", "Capacidad con los lotes de la etapa actual (etapa %1): %2 a %3")
                .arg(within.stages.size() + 1);
    else if (effective == CapabilityLots::Limits)
        text = QCoreApplication::translate("CapabilityLots",
                                           "Capacidad con los lotes de los límites: %1 a %2");
    else
        text = QCoreApplication::translate("CapabilityLots", "Capacidad con los lotes %1 a %2");
    // arg fills the lowest marker left: %2 and %3 in the stage text, whose %1 already holds the
    // stage number, and %1 and %2 in the others.
    text = text.arg(selection.first).arg(LastOf(selection, lotCount));
    return text + ExcludedNote(ExcludedWithin(selection, lotCount));
}

QString CapabilityLotsShort(const LotSelection& selection, int lotCount) {
    const auto excluded = static_cast<int>(ExcludedWithin(selection, lotCount).size());
    QString text = QCoreApplication::translate("CapabilityLots", "%1 a %2")
                       .arg(selection.first)
                       .arg(LastOf(selection, lotCount));
    if (excluded == 1)
        text += QCoreApplication::translate("CapabilityLots", " (1 excluido)");
    else if (excluded > 1)
        text += QCoreApplication::translate("CapabilityLots", " (%1 excluidos)").arg(excluded);
    return text;
}
