#pragma once

// The method as a CSV file for spreadsheets and laboratory systems.

#include <QByteArray>
#include <QString>
#include <QStringList>

class MethodRecord;

// The method file a CSV comes from: its name as the trace line reads it ("metodo.w10",
// "metodo.w10 (modificado)", "(sin guardar)") and the bytes whose SHA-256 identifies it.
struct CsvSource {
    QString fileName;
    QByteArray data;
};

// The method for a spreadsheet: a title row, one row per lot (lot, value as typed, moving range,
// empty for lot 1), then the control limits and precision figures, one "name, value" row each.
// Fields are split by ";" where the decimal separator is a comma, else by ","; numbers as the
// result windows show them; UTF-8 with a byte-order mark. A value that does not convert throws
// as the calculations do, before anything is written. With a source, two more "name, value" rows
// end the figures: "Archivo de origen" and "SHA-256 del archivo de origen", so that a spreadsheet
// still opens one table.
QByteArray EncodeCsv(const MethodRecord& record, const CsvSource& source = {});

// What every CSV the program writes shares: the field separator of the session (";" where the
// decimal separator is a comma, else ","), a row's fields quoted where they hold the separator
// or a quote, control characters and line breaks as their pictures, a text that begins as a
// formula would ("=", "+", "-", "@") behind an apostrophe while numbers stay numbers, each row
// ended by CR LF, and the UTF-8 byte-order mark first.
QChar CsvSeparator();
QByteArray CsvRow(const QStringList& fields, QChar separator);
inline constexpr char kCsvStart[] = "\xEF\xBB\xBF";
