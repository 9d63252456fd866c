/*
 * Turns failures and quoted values into text fit for a message box.
 */
#include "Errors.h"

#include "TextExcerpt.h"

QString ErrorReportText(const QString& message) {
    // "Disk full" gains a stop; texts ending in "." or ")" stay as they are.
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

QString MessageOf(const std::exception& error) {
    if (const auto* own = dynamic_cast<const EvalError*>(&error))
        return own->message();
    return QString::fromUtf8(error.what());
}

QString MessageExcerpt(const QString& text) {
    QString excerpt = TextExcerpt(text, 200);
    for (QChar& c : excerpt) {
        // A tab (0x09) becomes U+2409.
        if (c.unicode() < 0x20)
            c = QChar(0x2400 + c.unicode());
        else if (c.unicode() == 0x7F)
            c = QChar(0x2421);
    }
    return excerpt;
}
