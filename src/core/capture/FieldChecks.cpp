/*
 * Tests the number of lots and the lot values, returning the user's message for the first fault or
 * nullopt. The conversions are run for their exceptions, which are caught here and replaced by
 * that message.
 */
#include "FieldChecks.h"

#include "Conversions.h"
#include "platform/Errors.h"

#include <QCoreApplication>

std::optional<QString> LotCountFieldFault(const QString& text) {
    // Tested before StrToInt, which would refuse an empty text as not numeric.
    if (text.isEmpty())
        return QCoreApplication::translate("FieldChecks", "Falta capturar el número de lotes.");
    int count = 0;
    try {
        count = StrToInt(text);
    } catch (const ConversionError&) {
        return QCoreApplication::translate("FieldChecks",
                                           "El valor de captura no es un valor numérico.");
    }
    if (!LotCountInRange(count))
        return LotCountRangeMessage();
    return std::nullopt;
}

std::optional<QString> LotValuesFault(const MethodRecord& record) {
    // Row 0 holds the titles, so a grid of 11 rows has lots 1 to 10.
    for (int lot = 1; lot < record.rowCount(); ++lot) {
        const QString text = LotText(record, lot);
        if (text.isEmpty())
            return QCoreApplication::translate("FieldChecks", "Falta el dato %1").arg(lot);
        try {
            StrToFloat(text);
        } catch (const ConversionError&) {
            return QCoreApplication::translate("FieldChecks",
                                               "El dato del Lote%1 no es un valor numérico.")
                .arg(lot);
        }
    }
    return std::nullopt;
}
