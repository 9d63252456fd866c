#pragma once

// How a pasted column of values is split into lots for the capture grid.

#include <QList>
#include <QString>
#include <QStringList>

// A text copied from a spreadsheet or a laboratory system, as the grid takes it: one line per lot,
// fields ending at a tab or ";", blanks around each field trimmed. Empty lines at the end are
// dropped; an empty line before them is an empty value.
struct PastedText {
    QList<QStringList> lines;
    // The first line names the columns (IsHeaderLine).
    bool header = false;
    // Fields a line has at most, empty fields at the end of a line left out.
    int columnCount = 0;

    // The lines that hold values, the header left out.
    qsizetype ValueCount() const { return lines.size() - (header ? 1 : 0); }
    // One column's values, the header left out; a line too short for it gives an empty value.
    QStringList Column(int column) const;
    // Whether every value of the column converts, missing ones aside.
    bool IsNumeric(int column) const;
    // The column to offer first: the rightmost numeric one, else the first.
    int PresetColumn() const;
    // How a question names the column: its header, or else its first values.
    QString ColumnName(int column) const;
};

PastedText SplitPasted(const QString& text);
