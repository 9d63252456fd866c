/*
 * Checks how SplitPasted breaks clipboard text into lines and columns, decides whether the first
 * line is a header, and presets the column to paste. The tests read the result through Column,
 * PresetColumn, ValueCount and ColumnName. One test runs the same texts through IsHeaderLine,
 * TableOfLines and ReadTable, so that a paste and a file import cannot come to different answers
 * about the header. What counts as a number depends on the shared decimal separator, which must be
 * set before the text is split.
 */
#include "capture/HeaderLine.h"
#include "capture/PasteColumn.h"
#include "capture/TableImport.h"
#include "platform/RegionalSettings.h"

#include <QTest>

class TestPasteColumn : public QObject {
    Q_OBJECT

    QChar separator_;

private slots:
    // The separator is shared state, so it is saved before each test and put back afterwards,
    // whatever the test sets.
    void init() { separator_ = DecimalSeparator(); }
    void cleanup() { SetDecimalSeparator(separator_); }

    void firstColumn_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("spreadsheet, tabs and CR LF") << "99.5\tA\r\n100.25\tB\r\n98\tC\r\n"
                                                     << QStringList{"99.5", "100.25", "98"};
        QTest::newRow("semicolons, decimal comma") << "99,5;x;y\n100,25;z\n"
                                                   << QStringList{"99,5", "100,25"};
        QTest::newRow("blanks trimmed, inner blanks kept") << "  99.5 \t\n 1 000 ;\n"
                                                           << QStringList{"99.5", "1 000"};
        QTest::newRow("a comma is no separator") << "1,5,6\n2\n" << QStringList{"1,5,6", "2"};
        QTest::newRow("empty line inside is a value") << "1\n\n3" << QStringList{"1", "", "3"};
        QTest::newRow("empty lines at the end") << "1\n2\r\n\r\n \n\t\n" << QStringList{"1", "2"};
        QTest::newRow("lone CR and Unicode line ends")
            << QStringLiteral("1\r2\u20293\u00854") << QStringList{"1", "2", "3", "4"};
        QTest::newRow("CR CR LF is two line ends") << "1\r\r\n2" << QStringList{"1", "", "2"};
        QTest::newRow("one line") << "99.5\r\n" << QStringList{"99.5"};
        // An empty first field still counts as a value when the line holds something else, so the
        // values below keep their places.
        QTest::newRow("field empty, rest not") << "\tA\n2" << QStringList{"", "2"};
        QTest::newRow("nothing") << "" << QStringList{};
        QTest::newRow("only line ends") << "\r\n\n" << QStringList{};
        QTest::newRow("text kept as typed")
            << "1.5e3\nabc\n$10" << QStringList{"1.5e3", "abc", "$10"};
    }
    void firstColumn() {
        QFETCH(QString, text);
        QFETCH(QStringList, values);
        SetDecimalSeparator(QLatin1Char('.'));
        // Column 0 is asked for directly, so these rows do not depend on which column would be
        // preset.
        QCOMPARE(SplitPasted(text).Column(0), values);
    }

    // What a paste offers: whether its first line is a header, its columns, the column preset in
    // the question and that column's values.
    void headerAndColumns_data() {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("header");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("preset");
        QTest::addColumn<QStringList>("values");
        const QChar point = QLatin1Char('.');
        const QChar comma = QLatin1Char(',');
        QTest::newRow("a column under its header")
            << point << "Recobro (%)\r\n99.5\r\n100.2\r\n"
            << true << 1 << 0 << QStringList{"99.5", "100.2"};
        // Both columns hold numbers and the rightmost one is preset, so the lot numbers in column
        // 0 are passed over.
        QTest::newRow("lot and value under headers")
            << point << "Lote\tRecobro (%)\n1\t99.5\n2\t100.2\n"
            << true << 2 << 1 << QStringList{"99.5", "100.2"};
        QTest::newRow("lot and value, no header")
            << point << "1\t99.5\n2\t100.2" << false << 2 << 1 << QStringList{"99.5", "100.2"};
        // The identities in column 0 do not convert, so that column cannot show that the first
        // line is a header. Column 1 does: a word above two numbers.
        QTest::newRow("lot identities: the header seen in the value column")
            << point << "Lote\tRecobro\nL-001\t99.5\nL-002\t100.2" << true << 2 << 1
            << QStringList{"99.5", "100.2"};
        QTest::newRow("decimal comma, semicolons")
            << comma << "Lote;Recobro\n1;99,5\n2;100,25" << true << 2 << 1
            << QStringList{"99,5", "100,25"};
        // With the point set, 99,5 does not convert, but it has no letter either. It stays as a
        // value instead of being lost as a header.
        QTest::newRow("a value with the other separator is no header")
            << point << "99,5\n99.8\n100.1" << false << 1 << 0
            << QStringList{"99,5", "99.8", "100.1"};
        // Below the first line one value converts and one does not. That is no majority, so
        // Recobro stays in the list as a value.
        QTest::newRow("a value below that does not convert")
            << point << "Recobro\n99.5\nabc" << false << 1 << 0
            << QStringList{"Recobro", "99.5", "abc"};
        // Two of the three values below convert, which is enough for a header despite the abc. The
        // abc itself stays in the list.
        QTest::newRow("most values below convert") << point << "Valor\n98.5\nabc\n99.1" << true << 1
                                                   << 0 << QStringList{"98.5", "abc", "99.1"};
        QTest::newRow("a missing value below is allowed")
            << point << "Recobro\n99.5\n\n100" << true << 1 << 0 << QStringList{"99.5", "", "100"};
        // With no line below there is nothing to show that the word is a header.
        QTest::newRow("a word alone is a value") << point << "Recobro\r\n"
                                                 << false << 1 << 0 << QStringList{"Recobro"};
        QTest::newRow("units beside the values") << point << "99.5\tmg/mL\n100.4\tmg/mL" << false
                                                 << 2 << 0 << QStringList{"99.5", "100.4"};
        // Nota lies further right but holds no numbers, so Lote in column 1 is preset, although
        // Recobro is numeric too.
        QTest::newRow("the rightmost numeric column")
            << point << "Recobro\tLote\tNota\n99.5\t1\tok\n100\t2\tok" << true << 3 << 1
            << QStringList{"1", "2"};
        // Trailing separators add no column, even when the lines have different numbers of them.
        QTest::newRow("empty fields at the ends of lines are no column")
            << point << "99.5\t\t\n100\t\n"
            << false << 1 << 0 << QStringList{"99.5", "100"};
        // The line with only a 2 has no second field and gives an empty value, so 98 stays in
        // third place instead of moving up to the second lot.
        QTest::newRow("a short line gives an empty value")
            << point << "1\t99.5\n2\n3\t98" << false << 2 << 1 << QStringList{"99.5", "", "98"};
        QTest::newRow("one line of two fields")
            << point << "99.5\tmg" << false << 2 << 0 << QStringList{"99.5"};
    }
    void headerAndColumns() {
        QFETCH(QChar, separator);
        QFETCH(QString, text);
        QFETCH(bool, header);
        QFETCH(int, columns);
        QFETCH(int, preset);
        QFETCH(QStringList, values);
        SetDecimalSeparator(separator);
        const PastedText pasted = SplitPasted(text);
        QCOMPARE(pasted.header, header);
        QCOMPARE(pasted.columnCount, columns);
        QCOMPARE(pasted.PresetColumn(), preset);
        QCOMPARE(pasted.Column(preset), values);
        // ValueCount leaves the header out but counts missing values, so it equals the length of
        // the column.
        QCOMPARE(pasted.ValueCount(), values.size());
    }

    // A paste and an import of the same lines take the same first line for a header.
    void headerRuleSharedWithImport_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("header");
        QTest::newRow("a mistyped value below the header") << "Valor\n98.5\nabc\n99.1" << true;
        // One number against one word is a tie, and a tie is not enough.
        QTest::newRow("as many words as values below") << "Valor\n98.5\nabc" << false;
        // Empty fields count on neither side, so this is two numbers against none.
        QTest::newRow("a missing value is no word") << "Valor\n98.5\n\n99.1" << true;
        QTest::newRow("no letter in the first line") << "--\n98.5\n99.1" << false;
        // Column 1 holds the numbers, and its first field is itself a number, so the words in
        // column 0 do not make the line a header.
        QTest::newRow("a number in the first line") << "Lote 1\t98.5\nLote 2\t99.1" << false;
        QTest::newRow("a value with the other separator") << "99,5\n99.8\n100.1" << false;
        QTest::newRow("words in every line") << "Lote\tNota\nA\tok\nB\tmal" << false;
        // Only column 1 decides: two of its three values convert, and the x is outvoted.
        QTest::newRow("a header over identities and values")
            << "Lote\tRecobro\nL-1\t99.5\nL-2\tx\nL-3\t100" << true;
        QTest::newRow("one line alone") << "Valor" << false;
        // The name has to stand over the numbers. Here it stands over the words, and the first
        // field of the numeric column is empty.
        QTest::newRow("the column of numbers has no name") << "\tNota\n98.5\tok\n99.1\tok" << false;
    }
    void headerRuleSharedWithImport() {
        QFETCH(QString, text);
        QFETCH(bool, header);
        SetDecimalSeparator(QLatin1Char('.'));
        const PastedText pasted = SplitPasted(text);
        // IsHeaderLine gets its number test from the caller. This simple one is enough for the
        // rows above: a field counts as a number if it starts with a digit and has no comma.
        QCOMPARE(IsHeaderLine(pasted.lines,
                              [](const QString& field) {
                                  return !field.isEmpty() && field != QLatin1String("abc") &&
                                         field.front().isDigit() && !field.contains(u',');
                              }),
                 header);
        QCOMPARE(pasted.header, header);
        QCOMPARE(TableOfLines(pasted.lines).header, header);
        // The import reader gets the raw text with its field and decimal separators, so it does
        // its own splitting and must still agree.
        QCOMPARE(ReadTable(text, kTabSeparator, QLatin1Char('.')).header, header);
    }

    void columnNames_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("names");
        // The names count columns from 1, while ColumnName takes an index from 0.
        QTest::newRow("from the header")
            << "Lote\tRecobro (%)\n1\t99.5\n2\t100.2"
            << QStringList{"Columna 1: Lote", "Columna 2: Recobro (%)"};
        // Without a header the first three values serve as the name, and the dots show that more
        // follow.
        QTest::newRow("from the first values")
            << "1\t99.5\n2\t100.2\n3\t98.7\n4\t101"
            << QStringList{"Columna 1: 1, 2, 3, ...", "Columna 2: 99.5, 100.2, 98.7, ..."};
        // Exactly three values need no dots. The short line gives column 2 an empty value, which
        // is skipped, leaving 99.5 and 98.
        QTest::newRow("few values, a missing one left out")
            << "1\t99.5\n2\n3\t98" << QStringList{"Columna 1: 1, 2, 3", "Columna 2: 99.5, 98"};
    }
    void columnNames() {
        QFETCH(QString, text);
        QFETCH(QStringList, names);
        SetDecimalSeparator(QLatin1Char('.'));
        const PastedText pasted = SplitPasted(text);
        QStringList got;
        for (int column = 0; column < pasted.columnCount; ++column)
            got.append(pasted.ColumnName(column));
        QCOMPARE(got, names);
    }
};

QTEST_GUILESS_MAIN(TestPasteColumn)
#include "tst_pastecolumn.moc"
