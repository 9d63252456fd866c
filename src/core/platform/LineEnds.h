#pragma once

// The characters that end a line, and a text with each of them made a blank: every item of a
// method is one line of its file, so a line end typed or pasted into a field becomes a blank.

#include <QString>

// Every item of the record is one line of its file: a text holds no line end. These are CR, LF
// and the other characters Unicode treats as line or paragraph ends.
inline bool IsLineEnd(QChar c) {
    switch (c.unicode()) {
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case 0x0085:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

// The text with each line end made a blank; a CR LF pair is one line end.
inline QString LineEndsAsBlanks(const QString& text) {
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!IsLineEnd(c)) {
            result.append(c);
            continue;
        }
        result.append(QLatin1Char(' '));
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            ++i;
    }
    return result;
}
