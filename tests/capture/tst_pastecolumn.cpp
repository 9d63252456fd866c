/*
 * Checks how ColumnValues reduces pasted text to the values of its first column. Each data row
 * pairs a text with the list it must give, and Qt Test runs columnValues once per row. Together
 * the rows settle what ends a field (a tab or a semicolon), what ends a line, and which empty
 * values are kept.
 */
#include "capture/PasteColumn.h"

#include <QTest>

class TestPasteColumn : public QObject {
    Q_OBJECT

private slots:
    void columnValues_data() {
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
        // The lines after 2 are empty or hold just a blank or a tab, and all of them drop out. The
        // empty line in the row above stays because a value follows it.
        QTest::newRow("empty lines at the end") << "1\n2\r\n\r\n \n\t\n" << QStringList{"1", "2"};
        QTest::newRow("lone CR and Unicode line ends")
            << QStringLiteral("1\r2\u20293\u00854") << QStringList{"1", "2", "3", "4"};
        // The first CR ends a line alone and the second pairs with the LF, so one empty value
        // remains between 1 and 2.
        QTest::newRow("CR CR LF is two line ends") << "1\r\r\n2" << QStringList{"1", "", "2"};
        QTest::newRow("one line") << "99.5\r\n" << QStringList{"99.5"};
        QTest::newRow("field empty, rest not") << "\tA\n2" << QStringList{"", "2"};
        QTest::newRow("nothing") << "" << QStringList{};
        QTest::newRow("only line ends") << "\r\n\n" << QStringList{};
        QTest::newRow("text kept as typed")
            << "1.5e3\nabc\n$10" << QStringList{"1.5e3", "abc", "$10"};
    }
    void columnValues() {
        QFETCH(QString, text);
        QFETCH(QStringList, values);
        QCOMPARE(ColumnValues(text), values);
    }
};

QTEST_GUILESS_MAIN(TestPasteColumn)
#include "tst_pastecolumn.moc"
