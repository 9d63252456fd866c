/*
 * Checks the conversion between Windows-1252 bytes and Unicode text in both directions. Characters
 * that have a byte must survive the round trip, and the rest must become the substitute 0x1A and
 * be reported through the complete flag. A last test compares all 256 bytes, and every 16-bit code
 * unit outside the surrogates, with the converter of Qt where that is available.
 */
#include "platform/Windows1252.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>

// The code page of the method files, the same bytes on every system: checked against the table
// of the code page, and against ICU's own where Qt has it (the Linux build), which wrote every
// file before.
class TestWindows1252 : public QObject {
    Q_OBJECT

private slots:
    void knownCharacters_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("ascii") << QByteArray("Lote 7") << QStringLiteral("Lote 7");
        QTest::newRow("accents") << QByteArray("Disoluci\xF3n \xD1")
                                 << QStringLiteral("Disolución Ñ");
        QTest::newRow("euro and quotes")
            << QByteArray("\x80 \x93x\x94 \x85") << QStringLiteral("€ “x” …");
        // These five bytes have no character in the code page. Each becomes the control with its
        // own number, so that decoding and encoding again gives back the same bytes.
        QTest::newRow("undefined bytes stay controls")
            << QByteArray("\x81\x8D\x8F\x90\x9D")
            << QStringLiteral("\u0081\u008D\u008F\u0090\u009D");
        // The length is given because the constructor would otherwise stop at the zero byte and
        // leave the array empty.
        QTest::newRow("nul and high") << QByteArray("\x00\xFF", 2) << QStringLiteral("\u0000ÿ");
    }
    void knownCharacters() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(DecodeWindows1252(bytes), text);
        // Starts as the opposite of what is expected, so the test fails if the encoder never sets
        // it.
        bool complete = false;
        QCOMPARE(EncodeWindows1252(text, &complete), bytes);
        QVERIFY(complete);
    }

    void charactersWithoutAByte_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        // U+0080 has no byte, since 0x80 stands for the euro sign. The expected literal is split
        // because "\x1Ab" would be read as one longer hexadecimal escape.
        QTest::newRow("control 0x80") << QStringLiteral("a\u0080b")
                                      << QByteArray("a\x1A"
                                                    "b");
        QTest::newRow("Greek") << QStringLiteral("α") << QByteArray("\x1A");
        // The character takes two UTF-16 units, a surrogate pair, but must give one substitute and
        // not two.
        QTest::newRow("outside the plane, one substitute")
            << QStringLiteral("x\U0001F600y") << QByteArray("x\x1Ay");
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << QByteArray("\x1A");
        QTest::newRow("zero width space") << QStringLiteral("a\u200Bb")
                                          << QByteArray("a\x1A"
                                                        "b");
    }
    void charactersWithoutAByte() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        bool complete = true;
        QCOMPARE(EncodeWindows1252(text, &complete), bytes);
        QVERIFY(!complete);
    }

    void sameAsIcu() {
        QStringDecoder icuDecoder("windows-1252");
        if (!icuDecoder.isValid())
            QSKIP("this Qt has no ICU code page to compare with");
        QByteArray all;
        for (int byte = 0; byte < 256; ++byte)
            all += static_cast<char>(byte);
        QCOMPARE(DecodeWindows1252(all), icuDecoder.decode(all));
        // The counter is wider than 16 bits because a char16_t would wrap to 0 before reaching the
        // limit, and the loop would never end.
        for (char32_t unit = 0; unit < 0x10000; ++unit) {
            // A surrogate is not a character on its own; the lone one is covered by the table
            // above.
            if (unit >= 0xD800 && unit < 0xE000)
                continue;
            const QString character(QChar(static_cast<char16_t>(unit)));
            // A new encoder for each character, so that an error or state left by one cannot
            // affect the next.
            QStringEncoder icuEncoder("windows-1252");
            const QByteArray icu = icuEncoder.encode(character);
            bool complete = false;
            const QByteArray ours = EncodeWindows1252(character, &complete);
            // Where a character has no byte, only the refusal matters (ICU writes nothing for
            // the invisible ones, a substitute for the rest).
            const bool same = icuEncoder.hasError() ? !complete : complete && ours == icu;
            if (!same)
                QFAIL(qPrintable(QStringLiteral("U+%1").arg(unit, 4, 16, QLatin1Char('0'))));
        }
    }
};

QTEST_GUILESS_MAIN(TestWindows1252)
#include "tst_windows1252.moc"
