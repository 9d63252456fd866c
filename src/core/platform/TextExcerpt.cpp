#include "TextExcerpt.h"

// The dots come on top of limit, which must be at least 1 for a longer text.
QString TextExcerpt(const QString& text, qsizetype limit) {
    if (text.size() <= limit)
        return text;
    // Never half of a character outside the basic plane.
    const qsizetype cut = text.at(limit - 1).isHighSurrogate() ? limit - 1 : limit;
    return text.left(cut) + QStringLiteral("...");
}

QString ShownText(const QString& text) {
    QString shown = text;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        QChar& c = shown[i];
        const char16_t code = c.unicode();
        // A surrogate without its other half (a file name's byte that is not UTF-8) is no
        // character at all.
        const bool lone =
            (c.isHighSurrogate() && (i + 1 == shown.size() || !shown[i + 1].isLowSurrogate())) ||
            (c.isLowSurrogate() && (i == 0 || !shown[i - 1].isHighSurrogate()));
        if (code < 0x20)
            c = QChar(char16_t(0x2400 + code));
        else if (code == 0x7F)
            c = QChar(char16_t(0x2421));
        else if (lone || code == 0x85 || code == 0x2028 || code == 0x2029 || code == 0x061C ||
                 (code >= 0x200E && code <= 0x200F) || (code >= 0x202A && code <= 0x202E) ||
                 (code >= 0x2066 && code <= 0x2069))
            c = QChar(char16_t(0xFFFD));
    }
    return shown;
}
