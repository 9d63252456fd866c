/*
 * Turns the bytes of a table into text, the text into rows of fields, and the rows into lots.
 * ReadTable settles the separator first, because the decimal mark is judged on split fields, and
 * the mark before the header, because recognising a header needs to know which fields are numbers.
 * The presets then propose columns from the finished table, and Lots applies a choice to it.
 * Columns and rows are counted from 0, lots from 1 at the first data row.
 */
#include "TableImport.h"

#include "Conversions.h"
#include "HeaderLine.h"
#include "MethodRecord.h"
#include "platform/Errors.h"
#include "platform/LineEnds.h"
#include "platform/RegionalSettings.h"
#include "platform/TextExcerpt.h"
#include "platform/Windows1252.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <algorithm>

namespace {

// One line of the table as split with a given separator.
struct Record {
    QStringList fields;
    bool quoted = false; // a field of it was in quotes
    // A line of bare separators, such as ";;", is blank too.
    bool IsBlank() const {
        return std::all_of(fields.cbegin(), fields.cend(),
                           [](const QString& field) { return field.isEmpty(); });
    }
};

// Fields end at the separator, records at a line end (CR LF is one); a field that starts with a
// quote runs to the next lone quote, separators and line ends included, and a doubled quote in it
// is one quote. What follows the closing quote up to the separator belongs to the field.
QList<Record> SplitRecords(QStringView text, QChar separator) {
    QList<Record> records;
    Record record;
    QString field;
    // Start lasts while the field has nothing but blanks, and only there does a quote open a
    // quoted field. In Plain a quote is an ordinary character, so 5" keeps it. AfterQuote takes
    // further text without opening quotes again.
    enum class State { Start, Plain, Quoted, AfterQuote } state = State::Start;
    const auto endField = [&] {
        // Trimming comes after unquoting, so blanks just inside the quotes are lost as well.
        record.fields.append(LineEndsAsBlanks(field).trimmed());
        field.clear();
        state = State::Start;
    };
    const auto endRecord = [&] {
        endField();
        records.append(std::move(record));
        record = Record();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // This comes before the tests for separators and line ends, which are plain text inside
        // quotes. A quote that is never closed therefore takes in the rest of the text as one
        // field.
        if (state == State::Quoted) {
            if (c != u'"') {
                field.append(c);
            } else if (i + 1 < text.size() && text.at(i + 1) == u'"') {
                field.append(c);
                // Steps over the second quote of the pair, which would otherwise be taken for the
                // closing one.
                ++i;
            } else {
                state = State::AfterQuote;
            }
            continue;
        }
        if (c == u'"' && state == State::Start && field.trimmed().isEmpty()) {
            // Drops the blanks between the separator and the opening quote.
            field.clear();
            state = State::Quoted;
            // kNoSeparator is the null character, so without the first test a null character in
            // the text would split a field.
            record.quoted = true;
        } else if (separator != kNoSeparator && c == separator) {
            endField();
        } else if (IsLineEnd(c)) {
            endRecord();
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
        } else {
            field.append(c);
            if (state == State::Start && !c.isSpace())
                state = State::Plain;
        }
    }
    // Closes a last line that has no line end. After "a;" the field is empty but the record
    // already holds "a", so the empty second field is still added; after a final line end nothing
    // is pending and no blank record appears.
    if (state != State::Start || !field.isEmpty() || !record.fields.isEmpty())
        endRecord();
    return records;
}

// False when nothing is left from that position on, so a lone sign is no integer and "99," has no
// decimal part.
bool IsDigits(const QString& text, qsizetype from) {
    return from < text.size() && std::all_of(text.cbegin() + from, text.cend(),
                                             [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool IsInteger(const QString& text) {
    const qsizetype sign = !text.isEmpty() && (text[0] == u'-' || text[0] == u'+') ? 1 : 0;
    return IsDigits(text, sign);
}

// Lines such as 99,5 or 100 split at the comma: one column of numbers with a decimal comma, which
// a spreadsheet writing commas between fields would have put in quotes. The first line may be its
// header.
bool IsDecimalCommaLine(const Record& record) {
    if (record.quoted)
        return false;
    // A whole number among decimals, such as 100, has no comma and stays one field. The part after
    // the comma may have no sign, so 99,-5 is not read as a decimal.
    if (record.fields.size() == 1)
        return IsInteger(record.fields.at(0));
    return record.fields.size() == 2 && IsInteger(record.fields.at(0)) &&
           IsDigits(record.fields.at(1), 0);
}

// Texts that count 1, 2, 3, ... from the first on: lot numbers, never values.
bool CountsFromOne(const QStringList& texts) {
    if (texts.isEmpty())
        return false;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        // The comparison is of texts, so "01" or an empty field breaks the count.
        if (texts.at(i) != QString::number(i + 1))
            return false;
    }
    return true;
}

// Lines such as 1,99 2,101 3,100 are two integer columns, the lots' numbers and their values.
bool IsDecimalCommaColumn(const QList<Record>& records) {
    // The caller must pass at least one record.
    const Record& first = records.constFirst();
    if (!(first.fields.size() == 1 || IsDecimalCommaLine(first)) ||
        !std::all_of(records.cbegin() + 1, records.cend(), IsDecimalCommaLine))
        return false;
    // The parts before the commas are tested with and without the first line, which may be a
    // header: "Valor", "1,99", "2,101" gives "Valor", "1", "2", and the last two count. A single
    // number is no evidence of counting, so a lone "1,99" stays a decimal.
    QStringList wholes;
    for (const Record& record : records)
        wholes.append(record.fields.constFirst());
    const auto counts = [](const QStringList& numbers) {
        return numbers.size() > 1 && CountsFromOne(numbers);
    };
    return !counts(wholes) && !counts(wholes.mid(1));
}

QChar DetectSeparator(const QString& text) {
    QChar best = kNoSeparator;
    qsizetype bestLines = 0;
    for (const QChar separator : {kTabSeparator, kSemicolonSeparator, kCommaSeparator}) {
        QList<Record> records = SplitRecords(text, separator);
        // A blank line has one field under most separators and would spoil the test for equal
        // field counts.
        records.removeIf([](const Record& record) { return record.IsBlank(); });
        if (records.isEmpty())
            continue;
        if (separator == kCommaSeparator && IsDecimalCommaColumn(records))
            continue;
        const qsizetype first = records.constFirst().fields.size();
        // An even split wins at once, even over an uneven one found for an earlier separator. As
        // the semicolon is tried before the comma, lines such as "1;99,5" are split at the
        // semicolon and keep their decimals.
        if (first > 1 && std::all_of(records.cbegin(), records.cend(),
                                     [first](const Record& r) { return r.fields.size() == first; }))
            return separator;
        // Lines typed by hand may differ in their fields; most of them must be split.
        const qsizetype split = std::count_if(records.cbegin(), records.cend(),
                                              [](const Record& r) { return r.fields.size() > 1; });
        // More than half of the lines must be split: 2 of 3 will do, 2 of 4 will not. On equal
        // counts the separator tried earlier stays.
        if (2 * split > records.size() && split > bestLines) {
            best = separator;
            bestLines = split;
        }
    }
    return best;
}

// The field as a text in the user's decimal separator when it is a number written with the mark;
// a field that holds the user's separator while the mark is another is none.
std::optional<QString> NumberText(const QString& field, QChar mark) {
    if (field.isEmpty())
        return std::nullopt;
    const QChar own = DecimalSeparator();
    // With a point as the table's mark and a comma as the user's, "99.5" becomes "99,5". A field
    // already written "99,5" is refused here, since StrToFloat would accept it although it does
    // not follow the table's mark.
    if (mark != own && field.contains(own))
        return std::nullopt;
    QString text = field;
    if (mark != own)
        text.replace(mark, own);
    try {
        StrToFloat(text);
    } catch (const EvalError&) {
        return std::nullopt;
    }
    return text;
}

QChar DetectDecimalMark(const QList<QStringList>& rows) {
    qsizetype points = 0;
    qsizetype commas = 0;
    for (const QStringList& row : rows) {
        for (const QString& field : row) {
            // A field votes only if it contains the mark, so whole numbers count for neither side.
            if (field.contains(u'.') && NumberText(field, u'.'))
                ++points;
            if (field.contains(u',') && NumberText(field, u','))
                ++commas;
        }
    }
    if (points != commas)
        return points > commas ? QChar(u'.') : QChar(u',');
    // Reached on a tie, which includes a table without decimals. A user's separator other than the
    // comma gives the point.
    const QChar own = DecimalSeparator();
    return own == u',' ? own : QChar(u'.');
}

QString FieldOf(const QStringList& row, int column) {
    // A column of -1, meaning none, gives an empty text, as does a row too short.
    return column >= 0 && column < row.size() ? row.at(column) : QString();
}

// Must run after the rows and the decimal mark are set, because IsNumber, used to recognise the
// header, reads the mark.
void Complete(ImportedTable& table) {
    table.columnCount = 0;
    for (const QStringList& row : std::as_const(table.rows)) {
        qsizetype used = row.size();
        // Separators left over at the end of a line make no columns: "1;99;;" uses two.
        while (used > 0 && row.at(used - 1).isEmpty())
            --used;
        table.columnCount = std::max(table.columnCount, static_cast<int>(used));
    }
    table.header =
        IsHeaderLine(table.rows, [&table](const QString& field) { return table.IsNumber(field); });
}

} // namespace

std::optional<DecodedTable> DecodeTableBytes(const QByteArray& bytes) {
    static constexpr char kUtf8Mark[] = "\xEF\xBB\xBF";
    // Tested before the search for NUL bytes, because plain Latin text in UTF-16 is full of them.
    const bool utf16 = bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
    if (utf16) {
        QStringDecoder decoder(QStringDecoder::Utf16, QStringDecoder::Flag::Default);
        QString text = decoder.decode(bytes);
        if (!decoder.hasError() && !text.contains(QChar(u'\0')))
            return DecodedTable{std::move(text), QStringLiteral("UTF-16")};
        return std::nullopt;
    }
    if (bytes.contains('\0'))
        return std::nullopt;
    const bool marked = bytes.startsWith(kUtf8Mark);
    // Stateless makes a sequence cut off at the end of the bytes an error, instead of one kept
    // waiting for more input.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(marked ? bytes.mid(3) : bytes);
    if (!utf8.hasError())
        return DecodedTable{std::move(text),
                            marked ? QCoreApplication::translate("TableImport", "UTF-8 con BOM")
                                   : QStringLiteral("UTF-8")};
    // Comes last because bytes of this encoding are recognised only by failing as UTF-8: in
    // "método" the single byte of "é" is followed by a "t", which UTF-8 does not allow.
    return DecodedTable{DecodeWindows1252(bytes), QStringLiteral("Windows-1252")};
}

ImportedTable ReadTable(const QString& text, std::optional<QChar> separator,
                        std::optional<QChar> decimalMark) {
    ImportedTable table;
    table.separator = separator.value_or(DetectSeparator(text));
    QList<Record> records = SplitRecords(text, table.separator);
    while (!records.isEmpty() && records.constLast().IsBlank())
        records.removeLast();
    qsizetype start = 0;
    // The header is looked for in the first row, so blank lines must not stand before it. Blank
    // lines between data rows stay, since each holds a lot's place.
    while (start < records.size() && records.at(start).IsBlank())
        ++start;
    for (qsizetype i = start; i < records.size(); ++i)
        table.rows.append(std::move(records[i].fields));
    table.decimalMark = decimalMark.value_or(DetectDecimalMark(table.rows));
    Complete(table);
    return table;
}

ImportedTable TableOfLines(const QList<QStringList>& lines) {
    ImportedTable table;
    table.rows = lines;
    table.separator = kTabSeparator;
    // The mark equals the user's own, so NumberText checks the fields without replacing anything.
    table.decimalMark = DecimalSeparator();
    Complete(table);
    return table;
}

QString ImportedTable::ValueText(const QString& field) const {
    return NumberText(field, decimalMark).value_or(field);
}

bool ImportedTable::IsNumber(const QString& field) const {
    return NumberText(field, decimalMark).has_value();
}

bool ImportedTable::IsNumeric(int column, bool withHeader) const {
    return MostlyNumbers(rows, withHeader ? 1 : 0, column,
                         [this](const QString& field) { return IsNumber(field); });
}

bool ImportedTable::CountsLots(int column, bool withHeader) const {
    QStringList texts;
    for (qsizetype i = withHeader ? 1 : 0; i < rows.size(); ++i)
        texts.append(FieldOf(rows.at(i), column));
    return CountsFromOne(texts);
}

int ImportedTable::PresetValueColumn(bool withHeader) const {
    int numeric = -1;
    int other = -1;
    // Going from right to left, numeric keeps the first column found, the rightmost, while other
    // is overwritten down to the leftmost. With lot numbers, 99.5 and 2024 in three columns, 2024
    // is noted as numeric, but the column of 99.5 holds a fraction and is returned.
    for (int column = columnCount - 1; column >= 0; --column) {
        if (CountsLots(column, withHeader))
            continue;
        other = column;
        if (!IsNumeric(column, withHeader))
            continue;
        if (numeric < 0)
            numeric = column;
        for (qsizetype i = withHeader ? 1 : 0; i < rows.size(); ++i) {
            const QString field = FieldOf(rows.at(i), column);
            if (field.contains(decimalMark) && IsNumber(field))
                return column;
        }
    }
    // When there are no columns, or each one counts the lots, the answer is column 0.
    return numeric >= 0 ? numeric : std::max(other, 0);
}

int ImportedTable::PresetIdColumn(int valueColumn, bool withHeader) const {
    for (int column = 0; column < columnCount; ++column) {
        if (column == valueColumn)
            continue;
        QStringList texts;
        bool word = false;
        for (qsizetype i = withHeader ? 1 : 0; i < rows.size(); ++i) {
            const QString field = FieldOf(rows.at(i), column);
            // A missing identity does not rule the column out; only the texts present must differ.
            if (field.isEmpty())
                continue;
            texts.append(field);
            word = word || !IsNumber(field);
        }
        const qsizetype count = texts.size();
        texts.removeDuplicates();
        // A unit such as "mg" on each line shrinks to one text and fails; a column of plain
        // numbers fails for lack of a word.
        if (word && texts.size() == count)
            return column;
    }
    return -1;
}

ImportChoice ImportedTable::PresetChoice() const {
    ImportChoice choice;
    choice.header = header;
    choice.valueColumn = PresetValueColumn(header);
    // Needs the value column already chosen, so that it can be passed over.
    choice.idColumn = PresetIdColumn(choice.valueColumn, header);
    return choice;
}

QString ImportedTable::ColumnName(int column, bool withHeader) const {
    constexpr qsizetype kShown = 3;
    constexpr int kLength = 40;
    QString name = withHeader && !rows.isEmpty() ? FieldOf(rows.constFirst(), column) : QString();
    if (name.isEmpty()) {
        QStringList values;
        // Gathers up to four values: three to show, and a fourth that only tells whether the dots
        // are needed.
        for (qsizetype i = withHeader ? 1 : 0; i < rows.size() && values.size() <= kShown; ++i) {
            const QString field = FieldOf(rows.at(i), column);
            if (!field.isEmpty())
                values.append(field);
        }
        name = values.mid(0, kShown).join(QStringLiteral(", "));
        if (values.size() > kShown)
            name += QStringLiteral(", ...");
    }
    return name.isEmpty() ? QCoreApplication::translate("TableImport", "Columna %1").arg(column + 1)
                          : QCoreApplication::translate("TableImport", "Columna %1: %2")
                                .arg(column + 1)
                                .arg(TextExcerpt(name, kLength));
}

ImportedLots ImportedTable::Lots(const ImportChoice& choice) const {
    ImportedLots lots;
    qsizetype end = rows.size();
    const qsizetype first = choice.header ? 1 : 0;
    // Only the value column decides the end, so a last row with an identity but no value is
    // dropped too. Of the values 99, empty, 101, empty, three lots remain, and lot 2 is listed as
    // faulty.
    while (end > first && FieldOf(rows.at(end - 1), choice.valueColumn).isEmpty())
        --end;
    for (qsizetype i = first; i < end; ++i) {
        const int lot = static_cast<int>(i - first + 1);
        const QString field = FieldOf(rows.at(i), choice.valueColumn);
        lots.values.append(ValueText(field));
        if (!IsNumber(field))
            lots.faulty.append(lot);
        // The value column chosen as identity too counts as no identity.
        if (choice.idColumn >= 0 && choice.idColumn != choice.valueColumn) {
            const QString id = FieldOf(rows.at(i), choice.idColumn);
            if (!id.isEmpty())
                lots.ids.emplace(lot, id);
        }
    }
    return lots;
}

// The messages spell out the limits 2 and 100, so they have to change together with kMinLots and
// kMaxLots.
QString ImportedLotCountFault(qsizetype count) {
    if (count >= kMinLots && count <= kMaxLots)
        return QString();
    if (count == 0)
        return QCoreApplication::translate(
            "TableImport", "El archivo no tiene filas de datos; un método tiene de 2 a 100 lotes.");
    if (count == 1)
        return QCoreApplication::translate(
            "TableImport", "El archivo tiene 1 fila de datos; un método tiene de 2 a 100 lotes.");
    return QCoreApplication::translate(
               "TableImport",
               "El archivo tiene %1 filas de datos; un método tiene de 2 a 100 lotes.")
        .arg(count);
}
