#include "Notices.h"

#include "platform/Errors.h"
#include "platform/RegionalSettings.h"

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
