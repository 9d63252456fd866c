/*
 * Splits pasted text into lines of trimmed fields in one pass, then derives from those lines the
 * column count and whether the first is a header. The column methods read the same lines and start
 * after the header when there is one, so the three fields must be kept in step. Whether a text is
 * a number is asked of StrToFloat, by catching its ConversionError.
 */
#include "PasteColumn.h"

#include "Conversions.h"
#include "HeaderLine.h"
#include "MethodRecord.h"
#include "platform/Errors.h"
#include "platform/LineEnds.h"
#include "platform/TextExcerpt.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

bool Converts(const QString& text) {
    if (text.isEmpty())
        return false;
    try {
        StrToFloat(text);
        return true;
    } catch (const ConversionError&) {
        return false;
    }
}

QString FieldOf(const QStringList& line, int column) {
    return column < line.size() ? line.at(column) : QString();
}

// Whether the column's fields from the line on convert: a missing value is allowed, as long as
// one value is there.
bool AllConvert(const QList<QStringList>& lines, qsizetype from, int column) {
    // Stays false when no field holds a value, so a column of blanks does not pass as numeric.
    bool any = false;
    for (qsizetype i = from; i < lines.size(); ++i) {
        const QString field = FieldOf(lines.at(i), column);
        if (field.isEmpty())
            continue;
        if (!Converts(field))
            return false;
        any = true;
    }
    return any;
}

QStringList SplitLine(QStringView line) {
    QStringList fields;
    qsizetype start = 0;
    // The index runs one past the end so that the last field is closed too: "5;" gives "5" and an
    // empty field, and an empty line gives one empty field.
    for (qsizetype i = 0; i <= line.size(); ++i) {
        if (i < line.size() && line.at(i) != u'\t' && line.at(i) != u';')
            continue;
        fields.append(line.mid(start, i - start).trimmed().toString());
        start = i + 1;
    }
    return fields;
}

} // namespace

PastedText SplitPasted(const QString& text) {
    PastedText pasted;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !IsLineEnd(text.at(i)))
            continue;
        pasted.lines.append(SplitLine(QStringView(text).mid(start, i - start)));
        // Otherwise the LF of a CR LF would end a line of its own, and an empty value would follow
        // each lot.
        if (i + 1 < text.size() && text.at(i) == u'\r' && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    const auto blank = [](const QStringList& line) {
        return std::all_of(line.cbegin(), line.cend(),
                           [](const QString& f) { return f.isEmpty(); });
    };
    // A text that ends with a line end leaves one empty line here; a line of bare separators is
    // dropped as well.
    while (!pasted.lines.isEmpty() && blank(pasted.lines.constLast()))
        pasted.lines.removeLast();
    for (const QStringList& line : std::as_const(pasted.lines)) {
        qsizetype used = line.size();
        while (used > 0 && line.at(used - 1).isEmpty())
            --used;
        pasted.columnCount = std::max(pasted.columnCount, static_cast<int>(used));
    }
    pasted.header = IsHeaderLine(pasted.lines, Converts);
    return pasted;
}

QStringList PastedText::Column(int column) const {
    QStringList values;
    for (qsizetype i = header ? 1 : 0; i < lines.size(); ++i)
        values.append(FieldOf(lines.at(i), column));
    return values;
}

bool PastedText::IsNumeric(int column) const {
    return AllConvert(lines, header ? 1 : 0, column);
}

int PastedText::PresetColumn() const {
    // Column 0 is not tested, as it is the answer anyway when no column to its right is numeric.
    for (int column = columnCount - 1; column > 0; --column) {
        if (IsNumeric(column))
            return column;
    }
    return 0;
}

QString PastedText::ColumnName(int column) const {
    constexpr qsizetype kShown = 3;
    constexpr int kLength = 40;
    QString name;
    if (header) {
        name = FieldOf(lines.constFirst(), column);
    } else {
        QStringList values = Column(column);
        values.removeAll(QString());
        name = values.mid(0, kShown).join(QStringLiteral(", "));
        if (values.size() > kShown)
            name += QStringLiteral(", ...");
    }
    name = TextExcerpt(name, kLength);
    // The name goes in last, so a "%1" within the pasted text stays as it is.
    return QCoreApplication::translate("PasteColumn", "Columna %1: %2").arg(column + 1).arg(name);
}
