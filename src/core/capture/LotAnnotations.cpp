/*
 * Looks up, trims and checks the notes kept by lot number. None of these methods changes the
 * object: Within works on a copy.
 */
#include "LotAnnotations.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

QString Find(const std::map<int, QString>& texts, int lot) {
    // find adds no entry, as operator[] would; a missing note and an empty one read the same.
    const auto it = texts.find(lot);
    return it == texts.end() ? QString() : it->second;
}

} // namespace

QString LotAnnotations::Id(int lot) const {
    return Find(ids, lot);
}

QString LotAnnotations::Exclusion(int lot) const {
    return Find(exclusions, lot);
}

bool LotAnnotations::HasIds() const {
    // An entry whose text is empty does not count as an identity.
    return std::any_of(ids.begin(), ids.end(),
                       [](const auto& item) { return !item.second.isEmpty(); });
}

QString LotAnnotations::Named(int lot) const {
    const QString id = Id(lot);
    // id goes in last, so a "%1" inside it is not taken for a place to fill.
    return id.isEmpty() ? QString::number(lot) : QStringLiteral("%1 (%2)").arg(lot).arg(id);
}

LotAnnotations LotAnnotations::Within(int count) const {
    LotAnnotations within = *this;
    std::erase_if(within.ids, [count](const auto& item) { return item.first > count; });
    std::erase_if(within.exclusions, [count](const auto& item) { return item.first > count; });
    // A stage at lot 1 goes too, since the first stage already starts there.
    std::erase_if(within.stages,
                  [count](const auto& item) { return item.first < 2 || item.first > count; });
    // An end equal to count also becomes 0: with 20 lots, a baseline of 1 to 20 turns into the
    // default, and SelectsAllLots can hold.
    if (within.last >= count)
        within.last = 0;
    return within;
}

QString LotAnnotations::LengthFault() const {
    const auto fault = [](const std::map<int, QString>& texts, const QString& what) {
        for (const auto& [lot, text] : texts) {
            // Exactly 200 passes and 201 is reported; the map's order makes it the lowest such
            // lot.
            if (text.size() > kMaxNoteLength)
                return QCoreApplication::translate(
                           "LotAnnotations",
                           "%1 del lote %2 tiene %3 caracteres: no puede pasar de %4.")
                    .arg(what)
                    .arg(lot)
                    .arg(text.size())
                    .arg(kMaxNoteLength);
        }
        return QString();
    };
    // Identities come first, then exclusions, then stages; only the first fault is returned.
    for (const QString& text :
         {fault(ids, QCoreApplication::translate("LotAnnotations", "La identificación")),
          fault(exclusions,
                QCoreApplication::translate("LotAnnotations", "El motivo de exclusión")),
          fault(stages, QCoreApplication::translate("LotAnnotations", "El motivo de la etapa"))}) {
        if (!text.isEmpty())
            return text;
    }
    return QString();
}
