/*
 * Splits pasted text into lines in one pass and keeps each line's trimmed first field.
 */
#include "PasteColumn.h"

#include "MethodRecord.h"

QStringList ColumnValues(const QString& text) {
    QStringList values;
    qsizetype start = 0;
    // The index runs one past the text so that a last line without a line end is stored.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !IsLineEnd(text.at(i)))
            continue;
        const QStringView line = QStringView(text).mid(start, i - start);
        qsizetype fieldEnd = 0;
        while (fieldEnd < line.size() && line.at(fieldEnd) != u'\t' && line.at(fieldEnd) != u';')
            ++fieldEnd;
        values.append(line.left(fieldEnd).trimmed().toString());
        // Otherwise CR LF would add an empty value.
        if (i + 1 < text.size() && text.at(i) == u'\r' && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    while (!values.isEmpty() && values.constLast().isEmpty())
        values.removeLast();
    return values;
}
