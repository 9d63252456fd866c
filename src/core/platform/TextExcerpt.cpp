#include "TextExcerpt.h"

QString TextExcerpt(const QString& text, qsizetype limit) {
    if (text.size() <= limit)
        return text;
    // Never half of a character outside the basic plane.
    const qsizetype cut = text.at(limit - 1).isHighSurrogate() ? limit - 1 : limit;
    return text.left(cut) + QStringLiteral("...");
}
