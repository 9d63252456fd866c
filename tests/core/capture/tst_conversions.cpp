/*
 * Pins down which texts StrToInt and StrToFloat accept, the value they return, and the message of
 * the ConversionError they throw. Accepted and refused texts are kept in separate tables. Decimal
 * reading depends on a separator held as shared state, so the decimal tests set it before
 * converting and cleanup puts the point back after every test.
 */
#include "capture/Conversions.h"
#include "platform/Errors.h"
#include "platform/RegionalSettings.h"
#include "support/CNumbers.h"

#include <QTest>

#include <limits>

class TestConversions : public QObject {
    Q_OBJECT

private slots:
    // The separator outlives a single row. Without this, a row with a comma would change how the
    // rows after it are read.
    void cleanup() { SetDecimalSeparator(QLatin1Char('.')); }

    void integerAccepted_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("plain") << "9" << 9;
        QTest::newRow("leading blanks") << "   9" << 9;
        QTest::newRow("plus") << "+7" << 7;
        QTest::newRow("minus") << "-5" << -5;
        QTest::newRow("leading zeros") << "0012" << 12;
        // A dollar sign, x or 0x introduces hexadecimal digits: 64 in base 16 is 6 * 16 + 4 = 100.
        QTest::newRow("dollar hex") << "$64" << 100;
        QTest::newRow("x hex") << "x64" << 100;
        QTest::newRow("capital X hex") << "X64" << 100;
        QTest::newRow("0x hex") << "0x64" << 100;
        QTest::newRow("0X hex, mixed letters") << "0XfF" << 255;
        QTest::newRow("blank before hex") << " $a" << 10;
        QTest::newRow("largest") << "2147483647" << std::numeric_limits<int>::max();
        // The lower limit lies one further from zero than the upper one: 2147483648 is accepted
        // with a minus and refused without it.
        QTest::newRow("smallest") << "-2147483648" << std::numeric_limits<int>::min();
        QTest::newRow("largest hex") << "$7FFFFFFF" << std::numeric_limits<int>::max();
    }
    void integerAccepted() {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(StrToInt(text), value);
    }

    void integerRefused_data() {
        QTest::addColumn<QString>("text");
        // Blanks may come before a number but not after it or after its sign, and a tab does not
        // count as a blank. The hexadecimal $80000000 is 2147483648, one above the largest int,
        // and is refused instead of wrapping to a negative value. A sign before a hexadecimal
        // number is refused too.
        for (const char* text :
             {"", "   ", "9 ", "abc", "1x", "1.0", "+", "-", "- 5", "2147483648", "-2147483649",
              "99999999999999999999", "$80000000", "$", "0x", "$1g", "-$10", "9\t", "\t9"})
            QTest::newRow(text) << QString::fromLatin1(text);
        // Arabic-Indic three is a digit in Unicode, but only the digits 0 to 9 count here.
        QTest::newRow("arabic-indic digit") << QStringLiteral("\u0663");
    }
    void integerRefused() {
        QFETCH(QString, text);
        try {
            StrToInt(text);
            // Reached only when the conversion returns normally. The expected exception jumps past
            // it to the handler.
            QFAIL("no failure");
        } catch (const ConversionError& error) {
            // A tab shows as its picture.
            QCOMPARE(error.message(), QStringLiteral("'%1' is not a valid integer value")
                                          .arg(QString(text).replace(u'\t', QChar(0x2409))));
        }
    }

    void decimalAccepted_data() {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected"); // the same number in C notation
        QTest::newRow("plain") << "."
                               << "98.5"
                               << "98.5";
        QTest::newRow("blanks both sides") << "."
                                           << "  98.5  "
                                           << "98.5";
        QTest::newRow("integer") << "."
                                 << "100"
                                 << "100";
        QTest::newRow("signs") << "."
                               << "-2.5"
                               << "-2.5";
        QTest::newRow("plus") << "."
                              << "+2.5"
                              << "2.5";
        QTest::newRow("no integer part") << "."
                                         << ".5"
                                         << "0.5";
        QTest::newRow("no fraction") << "."
                                     << "5."
                                     << "5";
        QTest::newRow("exponent") << "."
                                  << "1E3"
                                  << "1000";
        QTest::newRow("exponent with sign") << "."
                                            << "2.5e-1"
                                            << "0.25";
        QTest::newRow("exponent plus") << "."
                                       << "1e+2"
                                       << "100";
        QTest::newRow("comma") << ","
                               << "98,5"
                               << "98.5";
        // The separator changes only the decimal mark; the exponent works as before: -1,25E1 is
        // -1.25 * 10 = -12.5.
        QTest::newRow("comma exponent") << ","
                                        << "-1,25E1"
                                        << "-12.5";
        // 1e400 is far above the binary64 limit of about 1.8e308 but fits an extended value, so
        // the conversion must not pass through double.
        QTest::newRow("beyond binary64") << "."
                                         << "1e400"
                                         << "1e400";
        // Too small a number becomes zero without an error, while one too large, such as 1e5000 in
        // the refused list, fails.
        QTest::newRow("underflow to zero") << "."
                                           << "1e-5000"
                                           << "0";
    }
    void decimalAccepted() {
        QFETCH(QString, separator);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        SetDecimalSeparator(separator.front());
        QCOMPARE(StrToFloat(text), CParse(expected));
    }

    void decimalIsNearestExtended() {
        // 0.1 as an extended value, not the binary64 0.1 widened: the statistics depend on it.
        QVERIFY(StrToFloat(QStringLiteral("0.1")) == 0.1L);
        // Holds only where long double is wider than double. It would fail if the text were first
        // read as a double and then widened.
        QVERIFY(StrToFloat(QStringLiteral("0.1")) != static_cast<long double>(0.1));
        QVERIFY(StrToFloat(QStringLiteral("99.95")) == 99.95L);
    }

    void decimalRefused_data() {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("text");
        // These are read with the point as separator, so "1,5" fails. Forms that other number
        // readers accept, such as inf, nan and 0x10, are refused as well.
        for (const char* text :
             {"", "   ", ".", "-", "abc", "1.2.3", "1,5", "1e", "1e+", "e5", "1 2", "--1", "0x10",
              "inf", "nan", "1e5000", "12a", "1.5.", "1d3"})
            QTest::newRow(text) << "." << QString::fromLatin1(text);
        // The point is no fallback: once the comma is set, 98.5 is an error.
        QTest::newRow("point with comma separator") << ","
                                                    << "98.5";
    }
    void decimalRefused() {
        QFETCH(QString, separator);
        QFETCH(QString, text);
        SetDecimalSeparator(separator.front());
        try {
            StrToFloat(text);
            QFAIL("no failure");
        } catch (const ConversionError& error) {
            QCOMPARE(error.message(),
                     QStringLiteral("'%1' is not a valid floating point value").arg(text));
        }
    }
};

QTEST_GUILESS_MAIN(TestConversions)
#include "tst_conversions.moc"
