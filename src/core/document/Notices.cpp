/*
 * Words the notices about a method that could not be read quite as written. Two of them are set
 * texts around the file's name. The other two rest on one search for the first lot whose value
 * does not convert: one gives only its place, the other the place and the value.
 */
#include "Notices.h"

#include <QCoreApplication>

#include "capture/MethodRecord.h"
#include "platform/Errors.h"
#include "platform/RegionalSettings.h"
#include "platform/TextExcerpt.h"

#include <optional>

QString UnreadableExtrasNotice(const QString& fileName) {
    return QCoreApplication::translate(
               "Notices", "Los datos adicionales de «%1» (identificaciones, exclusiones, lotes de "
                          "los límites, especificación, historial) no se pueden leer: se "
                          "conservan tal como están, y se calculan todos los lotes.")
        .arg(MessageExcerpt(fileName));
}

QString OtherMarkNotice(const QString& fileName) {
    // The mark named is the opposite of the one set here: with a comma set, the file was written
    // with the point.
    const bool comma = DecimalSeparator() == QLatin1Char(',');
    return QCoreApplication::translate(
               "Notices", "«%1» se escribió con %2 como separador decimal: sus valores se leen "
                          "así y se guardan tal como están.")
        .arg(MessageExcerpt(fileName), comma ? QCoreApplication::translate("Notices", "el punto")
                                             : QCoreApplication::translate("Notices", "la coma"));
}

namespace {

// The first lot the count names whose value converts with neither decimal mark; none when every
// one converts or the count itself is at fault.
std::optional<int> UnreadableLot(const MethodRecord& record) {
    int count = 0;
    try {
        count = CheckedLotCount(record);
    } catch (const std::exception&) {
        // A count that fails its own check is a fault of no single lot, so no lot is blamed.
        return std::nullopt;
    }
    // Lots start at 1 and stay below rowCount(): with 6 rows and a count of 8, lots 1 to 5 are
    // tried.
    for (int lot = 1; lot <= count && lot < record.rowCount(); ++lot) {
        try {
            // Called only to see whether it throws; the value is not used.
            record.lotValue(lot);
        } catch (const ConversionError&) {
            return lot;
        }
    }
    return std::nullopt;
}

} // namespace

QString ValueFaultMessage(const MethodRecord& record, const QString& fileName) {
    // LotFaultPlace() repeats this search on the same record, so the place and the value quoted
    // belong to the same lot.
    const std::optional<int> lot = UnreadableLot(record);
    if (!lot)
        return QString();
    return LotFaultPlace(record, fileName) +
           QCoreApplication::translate("Notices", "el valor «%1» no es un número.")
               .arg(MessageExcerpt(ShownText(LotText(record, *lot))));
}

QString LotFaultPlace(const MethodRecord& record, const QString& fileName) {
    const std::optional<int> lot = UnreadableLot(record);
    return lot ? QCoreApplication::translate("Notices", "«%1», lote %2: ")
                     .arg(MessageExcerpt(fileName))
                     .arg(*lot)
               : QString();
}
