/*
 * Decides whether a table's first line is a title line by comparing it with the lines below. The
 * caller supplies the test for a number, so the rule itself knows nothing of separators or
 * formats.
 */
#include "HeaderLine.h"

#include <algorithm>

bool MostlyNumbers(const QList<QStringList>& lines, qsizetype from, int column,
                   const IsNumberText& isNumber) {
    qsizetype fields = 0;
    qsizetype numbers = 0;
    for (qsizetype i = from; i < lines.size(); ++i) {
        // value() gives an empty string for a line too short to have the column, so ragged lines
        // count as missing values.
        const QString field = lines.at(i).value(column);
        if (field.isEmpty())
            continue;
        ++fields;
        if (isNumber(field))
            ++numbers;
    }
    // Strictly more than half: two numbers in three fields pass (4 > 3), one in two does not (2 >
    // 2 fails).
    return numbers > 0 && 2 * numbers > fields;
}

bool IsHeaderLine(const QList<QStringList>& lines, const IsNumberText& isNumber) {
    if (lines.size() < 2)
        return false;
    const QStringList& first = lines.constFirst();
    const auto hasLetter = [](const QString& field) {
        return std::any_of(field.cbegin(), field.cend(), [](QChar c) { return c.isLetter(); });
    };
    if (std::none_of(first.cbegin(), first.cend(), hasLetter) ||
        std::any_of(first.cbegin(), first.cend(), isNumber))
        return false;
    qsizetype columns = 0;
    for (const QStringList& line : lines)
        columns = std::max(columns, line.size());
    for (int column = 0; column < columns; ++column) {
        if (!first.value(column).isEmpty() && MostlyNumbers(lines, 1, column, isNumber))
            return true;
    }
    return false;
}
