#include "Errors.h"

QString ErrorReportText(const QString& message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

QString MessageExcerpt(const QString& text) {
    constexpr qsizetype kLimit = 200;
    if (text.size() <= kLimit)
        return text;
    // Never half of a character outside the basic plane.
    const qsizetype cut = text.at(kLimit - 1).isHighSurrogate() ? kLimit - 1 : kLimit;
    return text.left(cut) + QStringLiteral("...");
}
