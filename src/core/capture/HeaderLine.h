#pragma once

// Whether the first line of a pasted or imported table names its columns: the one rule that the
// paste into the grid and "Importar datos..." share.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

using IsNumberText = std::function<bool(const QString&)>;

// Whether more than half of the column's fields from the line on are numbers, empty ones aside: a
// mistyped value leaves it a column of values.
bool MostlyNumbers(const QList<QStringList>& lines, qsizetype from, int column,
                   const IsNumberText& isNumber);

// The first line is a header when one of its fields holds a letter, none of them is a number, and
// it names a column that below it holds mostly numbers. A single line is never one.
bool IsHeaderLine(const QList<QStringList>& lines, const IsNumberText& isNumber);
