#include "MethodHistory.h"

#include "EndOfData.h"
#include "platform/PageTrace.h"

#include <QJsonDocument>
#include <QJsonObject>

QString EntrySha256(const HistoryEntry& entry) {
    // Keys sorted by QJsonObject and no white space: the same entry gives the same bytes.
    QJsonObject object = WithNumbers(entry.unknown);
    object.insert(QStringLiteral("time"), entry.time);
    object.insert(QStringLiteral("login"), entry.login);
    object.insert(QStringLiteral("name"), entry.fullName);
    object.insert(QStringLiteral("computer"), entry.computer);
    object.insert(QStringLiteral("version"), entry.version);
    object.insert(QStringLiteral("reason"), entry.reason);
    object.insert(QStringLiteral("data"), entry.dataSha256);
    object.insert(QStringLiteral("previous"), entry.previousSha256);
    return Sha256Hex(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

void AppendHistory(MethodExtras& extras, const QByteArray& lines, const SaveFacts& save) {
    HistoryEntry entry;
    entry.time = save.time.toOffsetFromUtc(save.time.offsetFromUtc()).toString(Qt::ISODate);
    entry.login = save.login;
    entry.fullName = save.fullName;
    entry.computer = save.computer;
    entry.version = save.version;
    entry.reason = save.reason;
    entry.dataSha256 = Sha256Hex(lines);
    entry.previousSha256 = extras.history.empty() ? QString() : EntrySha256(extras.history.back());
    extras.history.push_back(entry);
}

HistoryVerdict VerifyHistory(const QByteArray& fileBytes) {
    const auto [lines, tail] = SplitAtEndOfData(fileBytes);
    const MethodExtras extras = DecodeExtras(tail);
    if (!extras.kept.isEmpty() || !extras.WhyReadOnly().isEmpty())
        return {false, 0, QStringLiteral("El historial del método no se puede leer.")};
    const std::vector<HistoryEntry>& history = extras.history;
    if (history.empty())
        return {false, 0, QStringLiteral("El método no tiene historial.")};
    for (std::size_t i = 0; i < history.size(); ++i) {
        const QString expected = i == 0 ? QString() : EntrySha256(history[i - 1]);
        if (history[i].previousSha256 != expected) {
            const int after = static_cast<int>(i);
            return {false, after,
                    after == 0
                        ? QStringLiteral("El historial cambió fuera de evalhist antes de su "
                                         "primera entrada.")
                        : QStringLiteral("El historial cambió fuera de evalhist después de la "
                                         "entrada %1.")
                              .arg(after)};
        }
    }
    const int count = static_cast<int>(history.size());
    if (history.back().dataSha256 != Sha256Hex(lines)) {
        return {false, count,
                QStringLiteral("El contenido cambió fuera de evalhist después de la entrada %1.")
                    .arg(count)};
    }
    return {true, count,
            count == 1 ? QStringLiteral("Historial íntegro: 1 entrada.")
                       : QStringLiteral("Historial íntegro: %1 entradas.").arg(count)};
}

QStringList HistoryLines(const std::vector<HistoryEntry>& history) {
    QStringList lines;
    int number = 0;
    for (const HistoryEntry& entry : history) {
        QString who = entry.login;
        if (!entry.fullName.isEmpty())
            who += QStringLiteral(" (") + entry.fullName + QLatin1Char(')');
        lines.append(
            QStringLiteral("%1. %2 · %3 en %4 · evalhist %5 · %6")
                .arg(++number)
                .arg(entry.time, who, entry.computer, entry.version,
                     entry.reason.isEmpty() ? QStringLiteral("(sin motivo)") : entry.reason));
    }
    return lines;
}
