#pragma once

// Lot values read from a table that a spreadsheet or a laboratory system wrote (a CSV, TSV or text
// file, or several columns copied to the clipboard): its encoding, field separator and decimal mark
// found from the text, quoted fields, a header line recognised, and the lots that a value column
// and an optional identity column give.

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>

// A file's bytes as text.
struct DecodedTable {
    QString text;
    QString encoding; // "UTF-8", "UTF-8 con BOM", "UTF-16" or "Windows-1252"
};

// UTF-8 with or without its byte order mark, UTF-16 with its mark, else Windows-1252 (bytes that
// are no UTF-8). No value for bytes that are no text at all (a NUL byte: a workbook, an image).
std::optional<DecodedTable> DecodeTableBytes(const QByteArray& bytes);

// The field separators a table may use; kNoSeparator reads each line as one field.
inline constexpr QChar kTabSeparator = u'\t';
inline constexpr QChar kSemicolonSeparator = u';';
inline constexpr QChar kCommaSeparator = u',';
inline constexpr QChar kNoSeparator = QChar();

// What the user picks of a table: the column of the values, the column of the lots' identities
// (-1 for none) and whether the first row is a header, left out.
struct ImportChoice {
    int valueColumn = 0;
    int idColumn = -1;
    bool header = false;
    bool operator==(const ImportChoice&) const = default;
};

// The lots a choice gives: one per data row, blank rows at the end left out.
struct ImportedLots {
    // Each value in the user's decimal separator; a field that is no number in the table's
    // terms stays as the table writes it, for the capture check to point at.
    QStringList values;
    std::map<int, QString> ids; // by lot number, only where the identity is not empty
    QList<int> faulty;          // lots whose value is empty or no number
    qsizetype Count() const { return values.size(); }
};

struct ImportedTable {
    // Each line's fields, unquoted and trimmed; blank lines at the start and end left out, and a
    // line end inside a quoted field made a blank.
    QList<QStringList> rows;
    QChar separator = kNoSeparator;
    QChar decimalMark = u'.';
    int columnCount = 0;
    // The first row names the columns (IsHeaderLine, numbers in the table's decimal mark).
    bool header = false;

    // A field as a lot value: a number in the table's decimal mark becomes a text in the user's
    // separator; anything else stays as it is.
    QString ValueText(const QString& field) const;
    bool IsNumber(const QString& field) const;
    // Most fields of the column below the header (if any) are numbers, empty ones aside: a
    // mistyped value leaves it a column of values.
    bool IsNumeric(int column, bool header) const;
    // Whether the column below the header counts 1, 2, 3, ...: the lots' numbers.
    bool CountsLots(int column, bool header) const;
    // The column to offer for the values, never one that counts the lots: the rightmost numeric
    // one that holds a fraction, else the rightmost numeric one, else the leftmost other one.
    int PresetValueColumn(bool header) const;
    // The column to offer for the identities: the leftmost other one whose texts differ from lot
    // to lot, one of them no number (not a unit or a note repeated on every line); -1 for none.
    int PresetIdColumn(int valueColumn, bool header) const;
    // The presets of a table as it was read.
    ImportChoice PresetChoice() const;
    // How a chooser names the column: "Columna 2: " and its header, else its first values.
    QString ColumnName(int column, bool header) const;
    ImportedLots Lots(const ImportChoice& choice) const;
};

// Reads a table. With no separator or decimal mark given, each is found from the text: the
// separator (tab, ";" or ",") that splits every line into the same number of fields, more than
// one; lines that are each one number with a decimal comma are one column, unless the numbers
// before the commas count 1, 2, 3, ... The decimal mark that
// more fields use as a number, else the user's own.
ImportedTable ReadTable(const QString& text, std::optional<QChar> separator = std::nullopt,
                        std::optional<QChar> decimalMark = std::nullopt);

// A table of lines already split (a paste), in the user's decimal separator.
ImportedTable TableOfLines(const QList<QStringList>& lines);

// Empty when a method can have that many lots; else what the user is told.
QString ImportedLotCountFault(qsizetype count);
