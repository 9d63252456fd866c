/*
 * Checks how failure messages are worded before the user sees them: a report text gets its closing
 * full stop, a quoted input is cut to an excerpt with its control characters made visible, and a
 * conversion error carries that excerpt. The table-driven tests call ErrorReportText and
 * MessageExcerpt directly; the later ones provoke real conversion failures and read the message
 * back from the exception. The last test sends throwing actions through RunGuarded and compares
 * what ScriptedDialogs collected.
 */
#include "capture/Conversions.h"
#include "platform/CommandGuard.h"
#include "platform/RegionalSettings.h"
#include "support/ScriptedDialogs.h"

#include <QTest>

#include <functional>
#include <stdexcept>

class TestErrors : public QObject {
    Q_OBJECT

private slots:
    // The last character decides: a letter or a digit, accented letters included, gains a full
    // stop, while a quote, a bracket or a full stop leaves the text alone. Empty text stays empty
    // instead of becoming a lone dot.
    void reportText_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("text");
        QTest::newRow("letter") << "File access denied"
                                << "File access denied.";
        QTest::newRow("digit") << "Error 5"
                               << "Error 5.";
        QTest::newRow("quote") << "'9 ' is not a valid integer value'"
                               << "'9 ' is not a valid integer value'";
        QTest::newRow("full stop") << "Done."
                                   << "Done.";
        QTest::newRow("closing bracket") << "Error (5)"
                                         << "Error (5)";
        QTest::newRow("accented letter") << "Acción"
                                         << "Acción.";
        QTest::newRow("empty") << ""
                               << "";
    }
    void reportText() {
        QFETCH(QString, message);
        QFETCH(QString, text);
        QCOMPARE(ErrorReportText(message), text);
    }

    void quotedTextsAreCut_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("excerpt");
        const QString a200(200, QLatin1Char('a'));
        QTest::newRow("200 characters, whole") << a200 << a200;
        // The boundary is exact: 200 units pass whole, 201 become the first 200 plus three dots.
        QTest::newRow("201 characters") << a200 + "b" << a200 + "...";
        QTest::newRow("a megabyte")
            << QString(1 << 20, QLatin1Char('9')) << QString(200, '9') + "...";
        // An emoji across the cut is left out whole rather than halved.
        const QString emoji = QStringLiteral("\U0001F600");
        // The emoji takes two UTF-16 units, here the 200th and 201st. A cut at 200 would keep half
        // of it, so the excerpt goes back to 199 units before the dots.
        QTest::newRow("pair across the cut")
            << QString(199, 'a') + emoji + "b" << QString(199, 'a') + "...";
        // Here the pair ends exactly at unit 200, so it stays and only the "b" is lost.
        QTest::newRow("pair before the cut")
            << QString(198, 'a') + emoji + "b" << QString(198, 'a') + emoji + "...";
    }
    void quotedTextsAreCut() {
        QFETCH(QString, text);
        QFETCH(QString, excerpt);
        QCOMPARE(MessageExcerpt(text), excerpt);
    }

    // A control character in a quoted text shows as its picture: a NUL no longer ends the
    // message, and a tab or a line end does not hide in it.
    void controlCharactersShowInQuotes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("excerpt");
        QTest::newRow("NUL") << QStringLiteral("1.") + QChar(0) + QStringLiteral("5")
                             << QStringLiteral("1.\u24005");
        QTest::newRow("tab, LF, CR")
            << QStringLiteral("a\tb\nc\rd") << QStringLiteral("a\u2409b\u240Ac\u240Dd");
        // The pictures stand at U+2400 plus the code, as 0x1F gives U+241F; DEL, 0x7F, breaks the
        // pattern and has U+2421.
        QTest::newRow("DEL and 0x1F")
            << QStringLiteral("\u007F\u001F") << QStringLiteral("\u2421\u241F");
        QTest::newRow("blank and accents stay") << QStringLiteral("é ñ") << QStringLiteral("é ñ");
    }
    void controlCharactersShowInQuotes() {
        QFETCH(QString, text);
        QFETCH(QString, excerpt);
        QCOMPARE(MessageExcerpt(text), excerpt);
    }

    // The whole text reaches the error report, whatever it holds.
    void conversionMessageCarriesTheWholeText() {
        SetDecimalSeparator(QLatin1Char('.'));
        const QString value = QStringLiteral("1.") + QChar(0) + QStringLiteral("25");
        try {
            StrToFloat(value);
            QFAIL("the conversion took a text with a NUL");
        } catch (const std::exception& error) {
            QCOMPARE(MessageOf(error),
                     QStringLiteral("'1.\u240025' is not a valid floating point value"));
        }
        QCOMPARE(MessageOf(std::runtime_error("plain")), QStringLiteral("plain"));
    }

    void conversionMessagesQuoteAnExcerpt() {
        const QString huge = QString(100000, QLatin1Char('x'));
        // Wrapping both lambdas in std::function gives them one type, which the braced list needs.
        for (const auto& convert : {std::function<void()>([&] { StrToInt(huge); }),
                                    std::function<void()>([&] { StrToFloat(huge); })}) {
            try {
                convert();
                QFAIL("the conversion took a text of letters");
            } catch (const ConversionError& error) {
                // Only the beginning is compared, so one check serves both conversions.
                QVERIFY(
                    error.message().startsWith("'" + QString(200, 'x') + "...' is not a valid "));
            }
        }
    }

    // An exception must end only its own action: the counter shows that the third one still runs,
    // and the dialogs list both messages in order, with the full stop added.
    void guardReportsAndGoesOn() {
        ScriptedDialogs dialogs;
        RunGuarded([] { throw FloatError(FloatMessages::kDivisionByZero); });
        RunGuarded([] { throw std::runtime_error("Out of memory"); });
        int ran = 0;
        RunGuarded([&] { ++ran; });
        QCOMPARE(ran, 1);
        QCOMPARE(dialogs.errors,
                 (QStringList{"Floating point division by zero.", "Out of memory."}));
    }
};

QTEST_GUILESS_MAIN(TestErrors)
#include "tst_errors.moc"
