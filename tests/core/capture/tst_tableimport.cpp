/*
 * Checks the way from a file's bytes to the lots of a method: bytes are decoded to text, the text
 * is split into a table whose separator, decimal mark and header line are found or given, and a
 * choice of columns turns the table into values, identities and a list of faulty lots. The
 * session's decimal separator is shared state that affects both reading and the form of the
 * values, so tests that depend on it set it before they read. Whole fixture files run through the
 * full path, while short texts test single decisions. Pasted lines enter at the table, without
 * decoding or splitting.
 */
#include "capture/TableImport.h"
#include "platform/RegionalSettings.h"

#include <QFile>
#include <QTest>

// Lets a choice be a column of test data. It has to stand at global scope, before the first use of
// the type in addColumn or QFETCH.
Q_DECLARE_METATYPE(ImportChoice)

namespace {

// The macro must expand to a string literal, as it is joined to the path at compile time. The file
// is opened without text translation, so line ends reach the decoder as they are stored.
QByteArray Fixture(const QString& name) {
    QFile file(QStringLiteral(EVALHIST_FIXTURES "/import/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no fixture %s", qPrintable(name));
    return file.readAll();
}

// Begins with a byte order mark. The bytes of each unit lie in the machine's own order.
constexpr char16_t kUtf16[] = u"\uFEFFRecuperación\n99\n";

// The identities as "lot=id".
QStringList IdList(const ImportedLots& lots) {
    // The lot number stands beside each identity, so one given to the wrong lot shows as well as
    // one that is lost.
    QStringList ids;
    for (const auto& [lot, id] : lots.ids)
        ids.append(QStringLiteral("%1=%2").arg(lot).arg(id));
    return ids;
}

} // namespace

// Tables written by spreadsheets read into the lots of a new method.
class TestTableImport : public QObject {
    Q_OBJECT

    QChar separator_;

private slots:
    // Qt Test runs init and cleanup around every data row, also when the row fails, so a separator
    // set by one row does not reach the next.
    void init() { separator_ = DecimalSeparator(); }
    void cleanup() { SetDecimalSeparator(separator_); }

    // The files as the spreadsheets write them, read with what is found in them and the columns
    // offered first, in a session with a decimal comma and in one with a point.
    void spreadsheetExports_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QChar>("session");
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QChar>("mark");
        QTest::addColumn<bool>("header");
        QTest::addColumn<int>("columns");
        // Columns count from 0, and -1 stands for no identity column.
        QTest::addColumn<int>("valueColumn");
        QTest::addColumn<int>("idColumn");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QList<int>>("faulty");
        const QChar comma = u',';
        const QChar point = u'.';
        // Both sessions read the same file and expect these identities. The fourth contains the
        // semicolon that also separates the fields, and must stay whole.
        const QStringList semicolonIds{
            "1=L-2301-045", "2=L-2301-046", "3=L-2301-047", "4=L-2301-048; reanálisis",
            "5=L-2301-049", "6=L-2301-050", "7=L-2301-051", "8=L-2301-052",
            "9=L-2301-053", "10=L-2301-054"};
        QTest::newRow("LibreOffice, Spanish, semicolons, in a Spanish session")
            << "libreoffice-es-semicolon.csv" << comma << "UTF-8" << QChar(u';') << comma << true
            << 4 << 2 << 1 << QStringList{"99,8", "100,4", "98,7",  "101,2", "100",
                                          "99,5", "98,9",  "100,7", "99,95", "100,1"}
            << semicolonIds << QList<int>{};
        // The file's mark is still found to be a comma, but the values are given with the
        // session's mark: "99,8" comes out as "99.8".
        QTest::newRow("LibreOffice, Spanish, semicolons, in a session with a point")
            << "libreoffice-es-semicolon.csv" << point << "UTF-8" << QChar(u';') << comma << true
            << 4 << 2 << 1 << QStringList{"99.8", "100.4", "98.7",  "101.2", "100",
                                          "99.5", "98.9",  "100.7", "99.95", "100.1"}
            << semicolonIds << QList<int>{};
        // The comma is both separator and decimal mark here, so only the quotes keep "99,8" from
        // becoming two fields.
        QTest::newRow("LibreOffice, Spanish, commas: numbers in quotes")
            << "libreoffice-es-comma.csv" << comma << "UTF-8" << QChar(u',') << comma << true << 2
            << 1 << -1 << QStringList{"99,8", "100,4", "98,7", "101,2", "100", "99,5"}
            << QStringList{} << QList<int>{};
        // The reverse conversion: points in the file become the session's commas. With no header,
        // the first line is lot 1.
        QTest::newRow("LibreOffice, English, no header, in a Spanish session")
            << "libreoffice-en-noheader.csv" << comma << "UTF-8" << QChar(u',') << point << false
            << 2 << 1 << 0 << QStringList{"99,8", "100,4", "98,7", "101,2", "100"}
            << QStringList{"1=B-101", "2=B-102", "3=B-103, retest", "4=B-104", "5=B-105"}
            << QList<int>{};
        // With values in column 2 and identities in column 0, the dates between them are offered
        // as neither. The quotes around "rework" belong to the identity and are kept.
        QTest::newRow("Gnumeric, English, a date column")
            << "gnumeric-en.csv" << point << "UTF-8" << QChar(u',') << point << true << 3 << 2 << 0
            << QStringList{"99.81", "100.02", "98.64", "101.3", "100", "99.47", "99.9"}
            << QStringList{"1=G-7731", "2=G-7732", "3=G-7733", "4=G-7734 \"rework\"",
                           "5=G-7735", "6=G-7736", "7=G-7737"}
            << QList<int>{};
        // Lot 4 stays as an empty value and is listed as faulty. Leaving it out would move "101"
        // from lot 5 to lot 4.
        QTest::newRow("Gnumeric, Spanish, tabs, Windows-1252, a missing value")
            << "gnumeric-es-tab.txt" << comma << "Windows-1252" << QChar(u'\t') << comma << true
            << 3 << 2 << 0 << QStringList{"99,2", "100,35", "98,8", "", "101"}
            << QStringList{"1=A-01", "2=A-02", "3=A-03", "4=A-04", "5=A-05"} << QList<int>{4};
        // The byte order mark changes the name of the encoding. With no separator found, the comma
        // is free to be the decimal mark.
        QTest::newRow("one column, decimal comma, UTF-8 with BOM, in a session with a point")
            << "column-es-bom.txt" << point << "UTF-8 con BOM" << kNoSeparator << comma << false
            << 1 << 0 << -1 << QStringList{"99.5", "100.25", "98.75"} << QStringList{}
            << QList<int>{};
    }
    void spreadsheetExports() {
        QFETCH(QString, file);
        QFETCH(QChar, session);
        QFETCH(QString, encoding);
        QFETCH(QChar, separator);
        QFETCH(QChar, mark);
        QFETCH(bool, header);
        QFETCH(int, columns);
        QFETCH(int, valueColumn);
        QFETCH(int, idColumn);
        QFETCH(QStringList, values);
        QFETCH(QStringList, ids);
        QFETCH(QList<int>, faulty);
        // Set before reading, because the values are written with the session's mark.
        SetDecimalSeparator(session);
        const std::optional<DecodedTable> decoded = DecodeTableBytes(Fixture(file));
        // Ends the test when nothing was decoded, so the optional is not read while empty.
        QVERIFY(decoded.has_value());
        QCOMPARE(decoded->encoding, encoding);
        const ImportedTable table = ReadTable(decoded->text);
        QCOMPARE(table.separator, separator);
        QCOMPARE(table.decimalMark, mark);
        QCOMPARE(table.header, header);
        QCOMPARE(table.columnCount, columns);
        const ImportChoice choice = table.PresetChoice();
        QCOMPARE(choice.valueColumn, valueColumn);
        QCOMPARE(choice.idColumn, idColumn);
        QCOMPARE(choice.header, header);
        const ImportedLots lots = table.Lots(choice);
        QCOMPARE(lots.values, values);
        QCOMPARE(IdList(lots), ids);
        QCOMPARE(lots.faulty, faulty);
        // An empty text means that the count is accepted. The lot with a missing value counts as a
        // lot here.
        QCOMPARE(ImportedLotCountFault(lots.Count()), QString());
    }

    void accentsInEveryEncoding_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("encoding");
        // A hex escape runs on over any hex digits that follow it. It ends here because "n" is not
        // one; a letter from a to f would need the literal split.
        QTest::newRow("UTF-8") << QByteArray("Recuperaci\xc3\xb3n\n99\n") << "UTF-8";
        QTest::newRow("UTF-8 with BOM")
            << QByteArray("\xef\xbb\xbfRecuperaci\xc3\xb3n\n99\n") << "UTF-8 con BOM";
        // The byte F3 followed by a plain "n" is not valid UTF-8, so these bytes cannot be taken
        // for the first case.
        QTest::newRow("Windows-1252") << QByteArray("Recuperaci\xf3n\n99\n") << "Windows-1252";
        // One unit is taken off the size to leave out the literal's terminating zero, which would
        // otherwise be part of the file.
        QTest::newRow("UTF-16, little end first")
            << QByteArray(reinterpret_cast<const char*>(kUtf16), sizeof kUtf16 - sizeof kUtf16[0])
            << "UTF-16";
    }
    void accentsInEveryEncoding() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, encoding);
        const std::optional<DecodedTable> decoded = DecodeTableBytes(bytes);
        QVERIFY(decoded.has_value());
        QCOMPARE(decoded->encoding, encoding);
        // The same text is expected in every row, so a byte order mark must be gone and not left
        // as a first character.
        QCOMPARE(decoded->text, QStringLiteral("Recuperación\n99\n"));
    }

    void bytesThatAreNoText_data() {
        QTest::addColumn<QByteArray>("bytes");
        // The lengths are given because the bytes contain zeros, and a QByteArray made from a bare
        // literal would end at the first one.
        QTest::newRow("a workbook") << QByteArray("PK\x03\x04\x14\x00\x06\x00", 8);
        QTest::newRow("a NUL among values") << QByteArray("99.5\n\0\n100\n", 11);
    }
    void bytesThatAreNoText() {
        QFETCH(QByteArray, bytes);
        QVERIFY(!DecodeTableBytes(bytes).has_value());
    }

    // What is found in texts that are not whole exports: the separator, the decimal mark and the
    // header line.
    void separatorMarkAndHeader_data() {
        QTest::addColumn<QChar>("session");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QChar>("mark");
        QTest::addColumn<bool>("header");
        QTest::addColumn<QList<QStringList>>("rows");
        const QChar comma = u',';
        const QChar point = u'.';
        // The comma could be a separator here too. The numbers before it, 99 and 100, do not count
        // the lines from 1, and the text is read as two decimals.
        QTest::newRow("decimal commas, one per line, are one column")
            << point << "99,5\n100,25\n"
            << kNoSeparator << comma << false << QList<QStringList>{{"99,5"}, {"100,25"}};
        QTest::newRow("under a header too")
            << point << "Recobro\n99,5\n100\n"
            << kNoSeparator << comma << true << QList<QStringList>{{"Recobro"}, {"99,5"}, {"100"}};
        // Here the numbers before the comma run 1, 2, 3, so they are lot numbers and the comma
        // separates. No fraction is left to show a mark, and the session's point is used.
        QTest::newRow("lot numbers and integer values split at the comma")
            << point << "1,99\n2,101\n3,100\n"
            << comma << point << false
            << QList<QStringList>{{"1", "99"}, {"2", "101"}, {"3", "100"}};
        // The session's mark is used again, so separator and mark are both a comma.
        QTest::newRow("and under a header")
            << comma << "Valor\n1,99\n2,101\n"
            << comma << comma << true << QList<QStringList>{{"Valor"}, {"1", "99"}, {"2", "101"}};
        // Two commas in a line cannot belong to one decimal number.
        QTest::newRow("a comma with three fields splits")
            << point << "1,99,5\n2,100,3\n"
            << comma << point << false << QList<QStringList>{{"1", "99", "5"}, {"2", "100", "3"}};
        QTest::newRow("decimal comma between semicolons")
            << point << "1;99,5\n2;100\n"
            << QChar(u';') << comma << false << QList<QStringList>{{"1", "99,5"}, {"2", "100"}};
        QTest::newRow("tabs before semicolons in texts")
            << comma << "Lote\tNota\n1\ta;b\n2\tc;d\n"
            << QChar(u'\t') << comma << true
            << QList<QStringList>{{"Lote", "Nota"}, {"1", "a;b"}, {"2", "c;d"}};
        // Nothing in the text shows a mark, so the answer changes with the session.
        QTest::newRow("only integers: the session's mark")
            << comma << "1;99\n2;100\n"
            << QChar(u';') << comma << false << QList<QStringList>{{"1", "99"}, {"2", "100"}};
        // Two numbers have a point and one has a comma, so the point wins over the session's
        // comma.
        QTest::newRow("more points than commas")
            << comma << "\"1,5\";99.5\n2;100.25\n"
            << QChar(u';') << point << false
            << QList<QStringList>{{"1,5", "99.5"}, {"2", "100.25"}};
        QTest::newRow("a line end in quotes is a blank")
            << point << "\"Lote\nfabricante\",Recobro\nA,99.5\nB,100\n"
            << comma << point << true
            << QList<QStringList>{{"Lote fabricante", "Recobro"}, {"A", "99.5"}, {"B", "100"}};
        // An inner blank line is kept as a row with one empty field, so the lots after it keep
        // their places.
        QTest::newRow("blank lines at the start and end left out, inside kept")
            << point << "\r\n\r\n99.5\r\n\r\n100\r\n\r\n"
            << kNoSeparator << point << false << QList<QStringList>{{"99.5"}, {""}, {"100"}};
        // Taking "99.5.1" for a header would silently drop a lot. As data it remains in the rows,
        // where it can be reported.
        QTest::newRow("a mistyped number is no header")
            << point << "99.5.1\n99.5\n100\n"
            << kNoSeparator << point << false << QList<QStringList>{{"99.5.1"}, {"99.5"}, {"100"}};
        // Two of the three lines below the word are numbers, which is enough for a header. In the
        // next row only one of three is, and the word counts as data.
        QTest::newRow("a mistyped value under a header")
            << point << "Recobro\n99.5\nabc\n100\n"
            << kNoSeparator << point << true
            << QList<QStringList>{{"Recobro"}, {"99.5"}, {"abc"}, {"100"}};
        QTest::newRow("a word over mostly words is no header")
            << point << "Recobro\n99.5\nabc\nxyz\n"
            << kNoSeparator << point << false
            << QList<QStringList>{{"Recobro"}, {"99.5"}, {"abc"}, {"xyz"}};
        QTest::newRow("a word over words is no header")
            << point << "Lote;Nota\nA;x\nB;y\n"
            << QChar(u';') << point << false
            << QList<QStringList>{{"Lote", "Nota"}, {"A", "x"}, {"B", "y"}};
        // "Lote" alone would pass for a heading, but the number beside it makes the line data.
        QTest::newRow("a header with a number is no header")
            << point << "Lote;2024\nA;99.5\nB;100\n"
            << QChar(u';') << point << false
            << QList<QStringList>{{"Lote", "2024"}, {"A", "99.5"}, {"B", "100"}};
        // A quote counts as quoting only where it opens the field: a"b keeps its quote, while "c"d
        // loses both of its own and keeps the d.
        QTest::newRow("a quote inside a field is kept, one after a closing quote too")
            << point << "a\"b;\"c\"d;99.5\ne;f;100\n"
            << QChar(u';') << point << false
            << QList<QStringList>{{"a\"b", "cd", "99.5"}, {"e", "f", "100"}};
        // Three of the four lines have a tab, which settles the separator. The short line is not
        // filled up to two fields.
        QTest::newRow("lines of differing fields, most split")
            << point << "1\t99.5\n2\t100.2\n3\n4\t98\n"
            << QChar(u'\t') << point << false
            << QList<QStringList>{{"1", "99.5"}, {"2", "100.2"}, {"3"}, {"4", "98"}};
    }
    void separatorMarkAndHeader() {
        QFETCH(QChar, session);
        QFETCH(QString, text);
        QFETCH(QChar, separator);
        QFETCH(QChar, mark);
        QFETCH(bool, header);
        QFETCH(QList<QStringList>, rows);
        // Needed before reading: where the text shows no decimal mark, the session's is taken.
        SetDecimalSeparator(session);
        const ImportedTable table = ReadTable(text);
        QCOMPARE(table.separator, separator);
        QCOMPARE(table.decimalMark, mark);
        QCOMPARE(table.header, header);
        QCOMPARE(table.rows, rows);
    }

    // The user's own separator and mark, where the chooser changes them.
    void separatorAndMarkGiven() {
        SetDecimalSeparator(u'.');
        // The numbers before the commas are 3 and 2, which do not count up from 1. Left to itself
        // the reader sees one column, 3.99 and 2.100; only the given separator splits it. The
        // final zeros of "2.100" show that the text is converted and not the number.
        const QString text = QStringLiteral("3,99\n2,100\n");
        const ImportedTable found = ReadTable(text);
        QCOMPARE(found.columnCount, 1);
        QCOMPARE(found.Lots(found.PresetChoice()).values, (QStringList{"3.99", "2.100"}));
        const ImportedTable split = ReadTable(text, kCommaSeparator, QChar(u'.'));
        QCOMPARE(split.columnCount, 2);
        QCOMPARE(split.PresetChoice().valueColumn, 1);
        QCOMPARE(split.Lots(split.PresetChoice()).values, (QStringList{"99", "100"}));
    }

    void valueColumnOffered_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("valueColumn");
        QTest::addColumn<int>("idColumn");
        // Fractions count for more than position: column 0 wins although column 1 is numeric and
        // further right. In these rows a column of plain numbers is not offered as identity
        // either, hence the -1.
        QTest::newRow("the column with fractions, not a numeric batch to its right")
            << "Recobro;Lote\n99.5;230145\n100;230146\n"
            << 0 << -1;
        QTest::newRow("the rightmost numeric one without fractions")
            << "Lote;Recobro\n1;99\n2;100\n"
            << 1 << -1;
        // Without numbers a choice is still offered, with the other column as identity.
        QTest::newRow("no numbers: the first") << "a;b\nc;d\n" << 0 << 1;
        // Two of the three values are still numbers with fractions, so one mistyped entry does not
        // make the column of lot numbers the better choice.
        QTest::newRow("a mistyped value does not move the values to the lot numbers")
            << "1;99.5\n2;abc\n3;100.2\n"
            << 1 << -1;
        // "mg/mL" is the same on both lines and tells no lots apart, so the search goes on to
        // column 2.
        QTest::newRow("a unit on every line is no identity") << "99.5;mg/mL;A\n100.4;mg/mL;B\n"
                                                             << 0 << 2;
        QTest::newRow("a repeated identity is none") << "A;99.5\nA;100.4\n" << 1 << -1;
        QTest::newRow("lot numbers and integer values") << "1;99\n2;101\n3;100\n" << 1 << -1;
        QTest::newRow("lot numbers right of the values") << "99.5;1\n100.5;2\n98;3\n" << 0 << -1;
        // "1.099,5" has both marks and does not read as a number under the session's point. The
        // column of lot numbers, the only numeric one, must still not be taken for the values.
        QTest::newRow("lot numbers beside a value that is no number") << "Lote;Valor\n1;1.099,5\n"
                                                                      << 1 << -1;
        // 7 and 3 do not number the lines, but the rightmost numeric column is offered all the
        // same.
        QTest::newRow("integers that do not count are values") << "7;99\n3;101\n" << 1 << -1;
        // The column just left of the values is chosen. The first column is empty and the comment
        // is filled on one line only.
        QTest::newRow("identity left of the values, a note to their right")
            << "Nota;Lote;Recobro;Comentario\n;A;99.5;ok\n;B;100.5;\n"
            << 2 << 1;
    }
    void valueColumnOffered() {
        QFETCH(QString, text);
        QFETCH(int, valueColumn);
        QFETCH(int, idColumn);
        SetDecimalSeparator(u'.');
        const ImportChoice choice = ReadTable(text).PresetChoice();
        QCOMPARE(choice.valueColumn, valueColumn);
        QCOMPARE(choice.idColumn, idColumn);
    }

    // Lots as a choice gives them: a header taken or not, rows without a value at the end left
    // out, a value that is no number kept as written.
    void lotsOfAChoice_data() {
        QTest::addColumn<ImportChoice>("choice");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QList<int>>("faulty");
        // The fields are value column, identity column and header. Of five data lines the last has
        // no value and is left out; the empty one before lot 4 stays, as a value follows it. Lots
        // 2 and 3 are faulty, one for its letters and one for being empty.
        QTest::newRow("as offered")
            << ImportChoice{2, 0, true} << QStringList{"99,5", "abc", "", "100"}
            << QStringList{"1=A", "2=B", "3=C", "4=D"} << QList<int>{2, 3};
        // The heading becomes lot 1 and moves the others down by one, so the faults 2 and 3 become
        // 3 and 4, joined by the heading itself.
        QTest::newRow("the header taken as a lot")
            << ImportChoice{2, 0, false} << QStringList{"Recobro", "99,5", "abc", "", "100"}
            << QStringList{"1=Lote", "2=A", "3=B", "4=C", "5=D"} << QList<int>{1, 3, 4};
        QTest::newRow("no identity")
            << ImportChoice{2, -1, true} << QStringList{"99,5", "abc", "", "100"} << QStringList{}
            << QList<int>{2, 3};
        QTest::newRow("the identity column is the value column: none")
            << ImportChoice{2, 2, true} << QStringList{"99,5", "abc", "", "100"} << QStringList{}
            << QList<int>{2, 3};
        // Every value is missing, so every row counts as one without a value at the end. No lots
        // remain, and with them go the identities of column 0.
        QTest::newRow("a column beyond the lines")
            << ImportChoice{5, 0, true} << QStringList{} << QStringList{} << QList<int>{};
    }
    void lotsOfAChoice() {
        QFETCH(ImportChoice, choice);
        QFETCH(QStringList, values);
        QFETCH(QStringList, ids);
        QFETCH(QList<int>, faulty);
        // The table is read with a point and the session has a comma, so "99.5" is expected as
        // "99,5". The texts "abc" and "Recobro" are no numbers and stay as written.
        SetDecimalSeparator(u',');
        const ImportedTable table =
            ReadTable(QStringLiteral("Lote;Nº;Recobro\nA;1;99.5\nB;2;abc\nC;3;\nD;4;100\nE;5;\n"),
                      kSemicolonSeparator, QChar(u'.'));
        const ImportedLots lots = table.Lots(choice);
        QCOMPARE(lots.values, values);
        QCOMPARE(IdList(lots), ids);
        QCOMPARE(lots.faulty, faulty);
    }

    void lotCountFault_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("fault");
        // The counts lie on both sides of each limit, 2 and 100. Zero and one have wordings of
        // their own, without a number and in the singular.
        QTest::newRow("none") << 0
                              << "El archivo no tiene filas de datos; un método tiene de 2 a 100 "
                                 "lotes.";
        QTest::newRow("one") << 1
                             << "El archivo tiene 1 fila de datos; un método tiene de 2 a 100 "
                                "lotes.";
        QTest::newRow("two") << 2 << "";
        QTest::newRow("a hundred") << 100 << "";
        QTest::newRow("a hundred and one")
            << 101 << "El archivo tiene 101 filas de datos; un método tiene de 2 a 100 lotes.";
    }
    void lotCountFault() {
        QFETCH(int, count);
        QFETCH(QString, fault);
        QCOMPARE(ImportedLotCountFault(count), fault);
    }

    void columnNames() {
        SetDecimalSeparator(u'.');
        // The third column has an empty heading and no text until the fourth lot, to see what
        // names a column then.
        const ImportedTable table =
            ReadTable(QStringLiteral("Lote;Recobro;\n1;99.5;\n2;100;\n3;98;\n4;97;x\n"));
        // The index counts from 0, the name shown from 1.
        QCOMPARE(table.ColumnName(0, true), QStringLiteral("Columna 1: Lote"));
        // Without a header the first three texts stand for the column, and the dots say that more
        // follow.
        QCOMPARE(table.ColumnName(1, false), QStringLiteral("Columna 2: Recobro, 99.5, 100, ..."));
        // An empty heading is passed over for the first text found below it, so the result is the
        // same with and without a header.
        QCOMPARE(table.ColumnName(2, true), QStringLiteral("Columna 3: x"));
        QCOMPARE(table.ColumnName(2, false), QStringLiteral("Columna 3: x"));
        // With no text at all in the column, only its number is left.
        QCOMPARE(ReadTable(QStringLiteral("a;;b\n")).ColumnName(1, false),
                 QStringLiteral("Columna 2"));
    }

    // A paste is split already and keeps its values as copied.
    void linesOfAPaste() {
        SetDecimalSeparator(u',');
        const ImportedTable table =
            TableOfLines({{"Lote", "Recobro"}, {"L-1", "99,5"}, {"L-2", "100"}});
        QVERIFY(table.header);
        // The mark of a paste is the session's, not one found in the lines, as the second table
        // below shows.
        QCOMPARE(table.decimalMark, QChar(u','));
        const ImportChoice choice = table.PresetChoice();
        QCOMPARE(choice, (ImportChoice{1, 0, true}));
        QCOMPARE(table.Lots(choice).values, (QStringList{"99,5", "100"}));
        // The same text in a file would be read with a decimal point. Here the session's comma
        // applies, so "99.5" is kept unchanged and lot 1 is faulty, while "100" is a number under
        // either mark.
        const ImportedTable points = TableOfLines({{"99.5", "x"}, {"100", "y"}});
        QCOMPARE(points.decimalMark, QChar(u','));
        const ImportedLots lots = points.Lots({0, 1, false});
        QCOMPARE(lots.values, (QStringList{"99.5", "100"}));
        QCOMPARE(lots.faulty, QList<int>{1});
    }
};

QTEST_GUILESS_MAIN(TestTableImport)
#include "tst_tableimport.moc"
