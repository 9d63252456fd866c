#include "MethodHistory.h"

#include "EndOfData.h"
#include "platform/PageTrace.h"
#include "platform/TextExcerpt.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <charconv>
#include <set>

namespace {

QString Shown(const QString& text) {
    return ShownText(TextExcerpt(text, kShownCharacters));
}

// A number of the block as JSON writes it, whatever the session's separator: the same text in
// every session that reads the history.
QString NumberText(const std::optional<double>& value) {
    if (!value)
        return QString();
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, *value);
    return QString::fromLatin1(text, end.ptr - text);
}

QString BaselineText(int first, int last) {
    return last == 0 ? QStringLiteral("%1 al último").arg(first)
                     : QStringLiteral("%1 a %2").arg(first).arg(last);
}

QString MemberText(const QJsonValue& value) {
    if (value.isUndefined())
        return QString();
    if (value.isString())
        return value.toString();
    return QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact))
        .mid(1)
        .chopped(1);
}

void AddChange(std::vector<HistoryChange>& changes, const QString& field, const QString& before,
               const QString& after) {
    if (before != after)
        changes.push_back({field, before, after, {}});
}

// The members of two objects that this version does not know, by name.
void AddMemberChanges(std::vector<HistoryChange>& changes, const QString& prefix,
                      const QJsonObject& before, const QJsonObject& after) {
    const QJsonObject plainBefore = WithNumbers(before);
    const QJsonObject plainAfter = WithNumbers(after);
    std::set<QString> keys;
    for (const QString& key : plainBefore.keys())
        keys.insert(key);
    for (const QString& key : plainAfter.keys())
        keys.insert(key);
    for (const QString& key : keys)
        AddChange(changes, prefix + key, MemberText(plainBefore.value(key)),
                  MemberText(plainAfter.value(key)));
}

QString Who(const HistoryEntry& entry) {
    QString who = Shown(entry.login);
    if (!entry.fullName.isEmpty())
        who += QStringLiteral(" (") + Shown(entry.fullName) + QLatin1Char(')');
    return who;
}

QString Entries(int count) {
    return count == 1 ? QStringLiteral("1 entrada") : QStringLiteral("%1 entradas").arg(count);
}

} // namespace

QString EntrySha256(const HistoryEntry& entry) {
    // Keys sorted by QJsonObject and no white space: the same entry gives the same bytes. The
    // members every version writes are there even when empty, as the first versions hashed them.
    QJsonObject object = WithNumbers(EntryObject(entry));
    object.insert(QStringLiteral("time"), entry.time);
    object.insert(QStringLiteral("user"), entry.login);
    object.insert(QStringLiteral("name"), entry.fullName);
    object.insert(QStringLiteral("computer"), entry.computer);
    object.insert(QStringLiteral("version"), entry.version);
    object.insert(QStringLiteral("reason"), entry.reason);
    object.insert(QStringLiteral("sha256"), entry.dataSha256);
    object.insert(QStringLiteral("previous"), entry.previousSha256);
    return Sha256Hex(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QString ContentSha256(const QByteArray& lines, const MethodExtras& extras) {
    return Sha256Hex(lines + CanonicalBlock(extras));
}

std::vector<HistoryChange> ContentChanges(const W10Method& beforeLines,
                                          const MethodExtras& beforeExtras,
                                          const W10Method& afterLines,
                                          const MethodExtras& afterExtras) {
    std::vector<HistoryChange> changes;
    AddChange(changes, QStringLiteral("Nombre del método"), beforeLines.methodName,
              afterLines.methodName);
    AddChange(changes, QStringLiteral("Analista"), beforeLines.analyst, afterLines.analyst);
    AddChange(changes, QStringLiteral("Fecha"), beforeLines.date, afterLines.date);
    AddChange(changes, QStringLiteral("Número de lotes"), beforeLines.lotCountText,
              afterLines.lotCountText);
    const qsizetype lots = std::max(beforeLines.values.size(), afterLines.values.size());
    for (qsizetype i = 0; i < lots; ++i)
        AddChange(changes, QStringLiteral("Lote %1").arg(i + 1), beforeLines.values.value(i),
                  afterLines.values.value(i));
    static const char16_t* const kCaptions[] = {
        u"Título de la carta de control",       u"Eje X de la carta de control",
        u"Eje Y de la carta de control",        u"Título de la carta de rangos móviles",
        u"Eje X de la carta de rangos móviles", u"Eje Y de la carta de rangos móviles"};
    for (std::size_t i = 0; i < beforeLines.captions.size(); ++i)
        AddChange(changes, QString::fromUtf16(kCaptions[i]), beforeLines.captions[i],
                  afterLines.captions[i]);
    std::set<int> noted;
    for (const auto& [lot, note] : beforeExtras.lots)
        noted.insert(lot);
    for (const auto& [lot, note] : afterExtras.lots)
        noted.insert(lot);
    for (const int lot : noted) {
        AddChange(changes, QStringLiteral("Identificación del lote %1").arg(lot),
                  beforeExtras.LotId(lot), afterExtras.LotId(lot));
        AddChange(changes, QStringLiteral("Exclusión del lote %1").arg(lot),
                  beforeExtras.ExclusionReason(lot), afterExtras.ExclusionReason(lot));
    }
    AddChange(changes, QStringLiteral("Lotes de los límites"),
              BaselineText(beforeExtras.first, beforeExtras.last),
              BaselineText(afterExtras.first, afterExtras.last));
    AddChange(changes, QStringLiteral("Límite inferior de especificación"),
              NumberText(beforeExtras.spec.lower), NumberText(afterExtras.spec.lower));
    AddChange(changes, QStringLiteral("Límite superior de especificación"),
              NumberText(beforeExtras.spec.upper), NumberText(afterExtras.spec.upper));
    AddMemberChanges(changes, QStringLiteral("Especificación: "), beforeExtras.specUnknown,
                     afterExtras.specUnknown);
    AddMemberChanges(changes, QStringLiteral("Lotes de los límites: "), beforeExtras.limitsUnknown,
                     afterExtras.limitsUnknown);
    AddMemberChanges(changes, QStringLiteral("Dato adicional: "), beforeExtras.unknown,
                     afterExtras.unknown);
    return changes;
}

void AppendHistory(MethodExtras& extras, const QByteArray& lines, const QByteArray& previousFile,
                   const SaveFacts& save) {
    HistoryEntry entry;
    entry.time = save.time.toOffsetFromUtc(save.time.offsetFromUtc()).toString(Qt::ISODate);
    entry.login = save.login;
    entry.fullName = save.fullName;
    entry.computer = save.computer;
    entry.version = save.version;
    entry.reason = save.reason;
    entry.dataSha256 = Sha256Hex(lines);
    entry.contentSha256 = ContentSha256(lines, extras);
    if (!previousFile.isEmpty()) {
        entry.fileSha256 = Sha256Hex(previousFile);
        try {
            const W10Method before = DecodeW10(previousFile);
            const MethodExtras beforeExtras = DecodeExtras(before.tail);
            if (!beforeExtras.history.empty())
                entry.changes = ContentChanges(before, beforeExtras, DecodeW10(lines), extras);
        } catch (const std::exception&) {
            // A file that no longer reads as a method has no texts to compare: the entry keeps
            // its fingerprint, which says what it was.
        }
    }
    entry.previousSha256 = extras.history.empty() ? QString() : EntrySha256(extras.history.back());
    extras.history.push_back(entry);
}

HistoryVerdict VerifyHistory(const QByteArray& fileBytes) {
    const auto [lines, tail] = SplitAtEndOfData(fileBytes);
    const MethodExtras extras = DecodeExtras(tail);
    if (!extras.kept.isEmpty() || !extras.WhyReadOnly().isEmpty())
        return {false, 0, QStringLiteral("El historial del método no se puede leer."), {}};
    const std::vector<HistoryEntry>& history = extras.history;
    if (history.empty())
        return {false, 0, QStringLiteral("El método no tiene historial."), {}};
    for (std::size_t i = 0; i < history.size(); ++i) {
        const QString expected = i == 0 ? QString() : EntrySha256(history[i - 1]);
        if (history[i].previousSha256 == expected)
            continue;
        // Entry i is not the one entry i + 1 was chained to: nothing vouches for it any more.
        if (i == 0)
            return {false,
                    0,
                    QStringLiteral("El historial cambió fuera de evalhist antes de su primera "
                                   "entrada."),
                    {}};
        const int vouched = static_cast<int>(i) - 1;
        return {false,
                vouched,
                vouched == 0
                    ? QStringLiteral("El historial cambió fuera de evalhist desde su primera "
                                     "entrada.")
                    : QStringLiteral("El historial cambió fuera de evalhist después de la entrada "
                                     "%1.")
                          .arg(vouched),
                {}};
    }
    const int count = static_cast<int>(history.size());
    const HistoryEntry& newest = history.back();
    const bool holds = newest.contentSha256.isEmpty()
                           ? newest.dataSha256 == Sha256Hex(lines)
                           : newest.contentSha256 == ContentSha256(lines, extras);
    if (!holds)
        return {false,
                count,
                QStringLiteral("El contenido cambió fuera de evalhist después de la entrada %1.")
                    .arg(count),
                {}};
    HistoryVerdict verdict{
        true, count, QStringLiteral("Historial íntegro: %1.").arg(Entries(count)), {}};
    int coveredFrom = count + 1;
    while (coveredFrom > 1 && !history[coveredFrom - 2].contentSha256.isEmpty())
        --coveredFrom;
    if (coveredFrom > count)
        verdict.notes.append(QStringLiteral("La entrada %1 cubre sólo las líneas del método: un "
                                            "cambio en sus identificaciones, exclusiones, lotes "
                                            "de los límites o especificación no se vería.")
                                 .arg(count));
    else if (coveredFrom > 1)
        verdict.notes.append(QStringLiteral("Desde la entrada %1 las entradas cubren todo el "
                                            "contenido del método; las anteriores, sólo sus "
                                            "líneas.")
                                 .arg(coveredFrom));
    return verdict;
}

QStringList HistoryLines(const std::vector<HistoryEntry>& history) {
    QStringList lines;
    int number = 0;
    for (const HistoryEntry& entry : history) {
        lines.append(QStringLiteral("%1. %2 · %3 en %4 · evalhist %5 · %6")
                         .arg(++number)
                         .arg(Shown(entry.time), Who(entry), Shown(entry.computer),
                              Shown(entry.version),
                              entry.reason.isEmpty() ? QStringLiteral("(sin motivo)")
                                                     : Shown(entry.reason)));
        if (number == 1 && !entry.contentSha256.isEmpty())
            lines.append(entry.fileSha256.isEmpty() ? QStringLiteral("   Creación")
                                                    : QStringLiteral("   Primera entrada"));
        for (const HistoryChange& change : entry.changes)
            lines.append(QStringLiteral("   %1: «%2» → «%3»")
                             .arg(Shown(change.field), Shown(change.before), Shown(change.after)));
    }
    return lines;
}

HistoryReport ReportHistory(const QByteArray& fileBytes, const QString& fingerprint) {
    HistoryReport report;
    const MethodExtras extras = DecodeExtras(SplitAtEndOfData(fileBytes).tail);
    report.lines = HistoryLines(extras.history);
    const HistoryVerdict verdict = VerifyHistory(fileBytes);
    report.lines.append(verdict.text);
    report.lines.append(verdict.notes);
    report.status = verdict.intact ? 0 : 1;
    if (fingerprint.isEmpty())
        return report;
    const QString sought = fingerprint.trimmed().toLower();
    const std::vector<HistoryEntry>& history = extras.history;
    // Version k is the file as the save of entry k wrote it: entry k + 1 keeps its fingerprint,
    // and the file itself is the newest.
    std::optional<std::size_t> version;
    if (!history.empty() && sought == Sha256Hex(fileBytes))
        version = history.size();
    for (std::size_t i = 0; !version && i < history.size(); ++i) {
        if (history[i].fileSha256 == sought)
            version = i;
    }
    if (!version) {
        report.lines.append(QStringLiteral("La huella %1 no es de ninguna versión del historial.")
                                .arg(Shown(fingerprint)));
        report.status = 1;
    } else if (*version == 0) {
        report.lines.append(QStringLiteral("La huella %1 es del archivo anterior a la primera "
                                           "entrada del historial.")
                                .arg(sought));
    } else {
        const HistoryEntry& entry = history[*version - 1];
        report.lines.append(QStringLiteral("La huella %1 es de la versión de la entrada %2: %3 · "
                                           "%4.")
                                .arg(sought)
                                .arg(*version)
                                .arg(Shown(entry.time), Who(entry)));
    }
    return report;
}
