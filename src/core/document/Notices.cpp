#include "Notices.h"

#include "capture/Conversions.h"
#include "capture/MethodRecord.h"
#include "platform/Errors.h"
#include "platform/RegionalSettings.h"
#include "platform/TextExcerpt.h"

QString UnreadableExtrasNotice(const QString& fileName) {
    return QStringLiteral("Los datos adicionales de «%1» (identificaciones, exclusiones, lotes de "
                          "los límites, especificación, historial) no se pueden leer: se "
                          "conservan tal como están, y se calculan todos los lotes.")
        .arg(MessageExcerpt(fileName));
}

QString OtherMarkNotice(const QString& fileName) {
    const bool comma = DecimalSeparator() == QLatin1Char(',');
    return QStringLiteral("«%1» se escribió con %2 como separador decimal: sus valores se leen "
                          "así y se guardan tal como están.")
        .arg(MessageExcerpt(fileName),
             comma ? QStringLiteral("el punto") : QStringLiteral("la coma"));
}

QString ValueFaultMessage(const MethodRecord& record, const QString& fileName) {
    const QString place = LotFaultPlace(record, fileName);
    if (place.isEmpty())
        return QString();
    for (int lot = 1; lot < record.rowCount(); ++lot) {
        try {
            StrToFloat(LotText(record, lot));
        } catch (const ConversionError&) {
            return place + QStringLiteral("el valor «%1» no es un número.")
                               .arg(MessageExcerpt(ShownText(LotText(record, lot))));
        }
    }
    return QString();
}

QString LotFaultPlace(const MethodRecord& record, const QString& fileName) {
    int count = 0;
    try {
        count = CheckedLotCount(record);
    } catch (const std::exception&) {
        return QString();
    }
    for (int lot = 1; lot <= count && lot < record.rowCount(); ++lot) {
        try {
            StrToFloat(LotText(record, lot));
        } catch (const ConversionError&) {
            return QStringLiteral("«%1», lote %2: ").arg(MessageExcerpt(fileName)).arg(lot);
        }
    }
    return QString();
}
