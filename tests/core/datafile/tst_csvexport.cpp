/*
 * Encodes fake records as CSV and compares the result with the expected bytes, rows or error text.
 * A file is a UTF-8 byte-order mark, a heading, one row per lot with its moving range, an empty
 * row and the figures, followed by the source file's name and hash when one is given. The decimal
 * separator of the session governs how values are read and written, and also the field separator,
 * which is a semicolon beside a decimal comma. It must be set before EncodeCsv is called, and
 * cleanup puts the point back.
 */
#include "capture/MethodRecord.h"
#include "datafile/CsvExport.h"
#include "platform/Errors.h"
#include "platform/RegionalSettings.h"
#include "support/FakeRecord.h"

#include <QCryptographicHash>
#include <QTest>

namespace {

const QStringList kNineLots = {"99.8", "100.4", "98.7",  "101.2", "100.0",
                               "99.5", "98.9",  "100.7", "99.95"};

// The list is taken by value, so the shared constants keep their points.
QStringList WithSeparator(QStringList texts, QChar separator) {
    for (QString& text : texts)
        text.replace(QLatin1Char('.'), separator);
    return texts;
}

// The rows of the file after its byte-order mark, split at the field separator.
QList<QStringList> Rows(const QByteArray& bytes, QChar separator) {
    // Skips the three bytes of the byte-order mark. A text that does not end in a line break gives
    // no rows, so the size checks fail. The split ignores quotes and is right only for rows whose
    // fields do not contain the separator.
    QList<QStringList> rows;
    const QString text = QString::fromUtf8(bytes.mid(3));
    if (!text.endsWith(QStringLiteral("\r\n")))
        return rows;
    // The last line break is cut off first, since splitting with it would add an empty row at the
    // end.
    for (const QString& line : text.chopped(2).split(QStringLiteral("\r\n")))
        rows.append(line.split(separator));
    return rows;
}

} // namespace

class TestCsvExport : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { SetDecimalSeparator(QLatin1Char('.')); }

    void nineLots_data() {
        QTest::addColumn<QChar>("decimal");
        QTest::addColumn<QChar>("separator");
        QTest::newRow("decimal point") << QChar(u'.') << QChar(u',');
        QTest::newRow("decimal comma") << QChar(u',') << QChar(u';');
    }
    void nineLots() {
        QFETCH(QChar, decimal);
        QFETCH(QChar, separator);
        SetDecimalSeparator(decimal);
        const FakeRecord record(WithSeparator(kNineLots, decimal));
        const QByteArray bytes = EncodeCsv(record);
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        const QList<QStringList> rows = Rows(bytes, separator);
        // The heading, nine lots, the empty row and seven figures make 18 rows.
        QCOMPARE(rows.size(), 1 + 9 + 1 + 7);
        QCOMPARE(rows[0], (QStringList{"Lote", "Valor", "Amplitud móvil (lote anterior a este)"}));
        // Values as typed, moving ranges as the moving-range window shows them.
        const QStringList ranges =
            WithSeparator({"", "0.6", "1.7", "2.5", "1.2", "0.5", "0.6", "1.8", "0.75"}, decimal);
        // Row 0 is the heading, so a lot's number is also its row. Lot 1 has no lot before it and
        // an empty range; lot 2 has 100.4 - 99.8 = 0.6, and lot 9 has 0.75 from 100.7 down to
        // 99.95, without a sign.
        for (int lot = 1; lot <= 9; ++lot)
            QCOMPARE(rows[lot],
                     (QStringList{QString::number(lot), record.values[lot - 1], ranges[lot - 1]}));
        QCOMPARE(rows[10], QStringList{QString()});
        const QStringList names = {"Media aritmética",
                                   "Límite superior de control",
                                   "Límite inferior de control",
                                   "Amplitud promedio",
                                   "Límite superior de control de la amplitud",
                                   "Desviación estándar",
                                   "Coeficiente de variación"};
        // Figures have six significant digits. The average range is 9.65 over eight ranges, not
        // nine lots, which gives 1.20625. The coefficient of variation is a percentage: 1.06937 /
        // 99.9056 * 100 = 1.07038.
        const QStringList figures = WithSeparator(
            {"99.9056", "103.114", "96.6969", "1.20625", "3.94082", "1.06937", "1.07038"}, decimal);
        for (int i = 0; i < 7; ++i)
            QCOMPARE(rows[11 + i], (QStringList{names[i], figures[i]}));
    }

    // Whatever form a value was typed in comes back the same from the file.
    // The file it comes from and that file's SHA-256 end the figures, as two more "name, value"
    // rows of the same table; without a source the file is as before.
    void namesItsSourceFile_data() {
        QTest::addColumn<QChar>("decimal");
        QTest::newRow("point") << QChar(u'.');
        QTest::newRow("comma") << QChar(u',');
    }
    void namesItsSourceFile() {
        QFETCH(QChar, decimal);
        SetDecimalSeparator(decimal);
        const QChar separator = decimal == u',' ? u';' : u',';
        const FakeRecord record(WithSeparator(kNineLots, decimal));
        const QByteArray plain = EncodeCsv(record);
        const QByteArray method("contenido del método; con separador");
        // The name contains both a comma and a semicolon, so it needs quotes whichever of them
        // separates the fields.
        const QByteArray sourced =
            EncodeCsv(record, {QStringLiteral("valoración, lote; 2.w10 (modificado)"), method});
        // The source only adds to the end; everything before it must match byte for byte.
        QVERIFY(sourced.startsWith(plain));
        const QString added = QString::fromUtf8(sourced.mid(plain.size()));
        QCOMPARE(added,
                 QStringLiteral("Archivo de origen%1\"valoración, lote; 2.w10 (modificado)\"\r\n"
                                "SHA-256 del archivo de origen%1%2\r\n")
                     .arg(separator)
                     .arg(QString::fromLatin1(
                         QCryptographicHash::hash(method, QCryptographicHash::Sha256).toHex())));
        // Two fields each, as the figures' rows above them.
        const QList<QStringList> rows = Rows(sourced, separator);
        // Third from the end is the last of the figures. The row with the file name is not
        // counted, because its quoted separator would make Rows split it into three.
        QCOMPARE(rows.at(rows.size() - 3).size(), 2);
        QCOMPARE(rows.last().size(), 2);
        // SHA-256 gives 32 bytes, written as 64 hex digits.
        QCOMPARE(rows.last().last().size(), 64);
    }

    // Texts from a method or a file never act in a spreadsheet: a formula's start is kept behind
    // an apostrophe, control characters and line breaks show as their pictures, so no text makes
    // a row or a cell of its own; numbers, negative ones too, stay numbers.
    void cellsASpreadsheetCannotRun_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("written");
        // Two steps show here: the apostrophe goes before the equals sign, then the field is
        // quoted because it contains quotes and the separator, with each inner quote doubled.
        QTest::newRow("a link") << "=HYPERLINK(\"http://x\";\"y\")"
                                << "\"'=HYPERLINK(\"\"http://x\"\";\"\"y\"\")\"";
        QTest::newRow("plus") << "+cmd|' /C calc'!A0"
                              << "'+cmd|' /C calc'!A0";
        // Begins like a number but is not one as a whole, so it gets the apostrophe that
        // "-1.25E-3" does not.
        QTest::newRow("minus") << "-2+3"
                               << "'-2+3";
        QTest::newRow("at") << "@SUM(A1)"
                            << "'@SUM(A1)";
        // The picture that replaces the tab is now the first character, so the equals sign no
        // longer starts the cell and no apostrophe is added.
        QTest::newRow("a tab first") << "\t=1" << QStringLiteral("\u2409=1");
        QTest::newRow("a carriage return first") << "\r=1" << QStringLiteral("\u240D=1");
        QTest::newRow("a line break inside") << "Juan\nPérez" << QStringLiteral("Juan\u240APérez");
        QTest::newRow("escape") << "a\x1B[31m" << QStringLiteral("a\u241B[31m");
        // This character has no picture of its own, so the replacement character U+FFFD stands in
        // for it.
        QTest::newRow("right-to-left override")
            << QStringLiteral("w01.\u202Efdp") << QStringLiteral("w01.\uFFFDfdp");
        // Comma and point are both accepted in a number here, though the session has only one of
        // them as its separator.
        QTest::newRow("a negative number, comma") << "-0,5"
                                                  << "-0,5";
        QTest::newRow("a negative number, point") << "-1.25E-3"
                                                  << "-1.25E-3";
        QTest::newRow("a signed number") << "+5"
                                         << "+5";
        QTest::newRow("plain text") << "Valoración"
                                    << "Valoración";
    }
    void cellsASpreadsheetCannotRun() {
        QFETCH(QString, field);
        QFETCH(QString, written);
        QCOMPARE(QString::fromUtf8(CsvRow({field, QStringLiteral("x")}, QLatin1Char(';'))),
                 written + QStringLiteral(";x\r\n"));
    }

    void valuesRoundTrip() {
        SetDecimalSeparator(QLatin1Char(','));
        // Blanks, signs, exponents and final zeros would be lost if the values were converted and
        // written anew. They are read as numbers only for the ranges: lot 2 has 100 - 99.5 = 0.5.
        const QStringList values = {"100,0", " 99,5", "1,015E2", "+98", "99,50 ", "-0,0", "1e2"};
        const QByteArray bytes = EncodeCsv(FakeRecord(values));
        const QList<QStringList> rows = Rows(bytes, QLatin1Char(';'));
        QStringList back;
        for (int lot = 1; lot <= values.size(); ++lot)
            back.append(rows[lot][1]);
        QCOMPARE(back, values);
        QCOMPARE(rows[2][2], QStringLiteral("0,5"));
    }

    void badValueWritesNothing_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        QTest::newRow("letters") << "abc"
                                 << "'abc' is not a valid floating point value";
        QTest::newRow("comma where a point is the separator")
            << "99,5"
            << "'99,5' is not a valid floating point value";
    }
    void badValueWritesNothing() {
        QFETCH(QString, value);
        QFETCH(QString, message);
        // The session has the decimal point here, so "99,5" fails as surely as letters do. One bad
        // value among nine, at lot 4, is enough.
        FakeRecord record(kNineLots);
        record.values[3] = value;
        try {
            // The failure must come as an exception whose text names the value; a normal return
            // reaches QFAIL.
            EncodeCsv(record);
            QFAIL("no failure");
        } catch (const std::exception& error) {
            QCOMPARE(QString::fromUtf8(error.what()), message);
        }
    }
};

QTEST_GUILESS_MAIN(TestCsvExport)
#include "tst_csvexport.moc"
