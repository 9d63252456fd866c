#include "CapabilityLots.h"

#include <QStringList>

#include <set>

namespace {

std::set<int> ExcludedWithin(const LotSelection& selection, int first, int last) {
    std::set<int> excluded;
    for (const int lot : selection.excluded) {
        if (lot >= first && lot <= last)
            excluded.insert(lot);
    }
    return excluded;
}

int LastOf(const LotSelection& selection, int lotCount) {
    return selection.last == 0 ? lotCount : selection.last;
}

} // namespace

LotSelection CapabilitySelection(const LotAnnotations& annotations, int lotCount,
                                 CapabilityLots lots) {
    const LotAnnotations within = annotations.Within(lotCount);
    LotSelection selection = SelectionOf(within);
    // The baseline sets the control limits; the period under review is every lot.
    if (lots == CapabilityLots::All || within.unreadable) {
        selection.first = 1;
        selection.last = 0;
    }
    CheckSelection(selection, lotCount);
    return selection;
}

QString CapabilityLotsLine(const LotSelection& selection, int lotCount, CapabilityLots lots) {
    QString text = lots == CapabilityLots::Limits
                       ? QStringLiteral("Capacidad con los lotes de los límites: %1 a %2")
                       : QStringLiteral("Capacidad con los lotes %1 a %2");
    const int last = LastOf(selection, lotCount);
    text = text.arg(selection.first).arg(last);
    const std::set<int> excluded = ExcludedWithin(selection, selection.first, last);
    if (!excluded.empty()) {
        QStringList numbers;
        for (const int lot : excluded)
            numbers.append(QString::number(lot));
        text += QStringLiteral("; excluidos: ") + numbers.join(QStringLiteral(", "));
    }
    return text;
}

QString CapabilityLotsShort(const LotSelection& selection, int lotCount) {
    const int last = LastOf(selection, lotCount);
    const auto excluded = static_cast<int>(ExcludedWithin(selection, selection.first, last).size());
    QString text = QStringLiteral("%1 a %2").arg(selection.first).arg(last);
    if (excluded == 1)
        text += QStringLiteral(" (1 excluido)");
    else if (excluded > 1)
        text += QStringLiteral(" (%1 excluidos)").arg(excluded);
    return text;
}
