/*
 * Prepares message texts for display, closing them with a full stop or shortening them.
 */
#include "Errors.h"

#include "TextExcerpt.h"

QString ErrorReportText(const QString& message) {
    // Letters and digits sort after '.', so they gain one; '!' and ')' do not.
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

QString MessageExcerpt(const QString& text) {
    return TextExcerpt(text, 200);
}
