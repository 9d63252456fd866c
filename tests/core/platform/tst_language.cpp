/*
 * Checks how a run's language is picked and how it changes the parser's messages. Two tables feed
 * LanguageOfSession and LanguageArgument on their own, then one test sets the line, the saved
 * choice and the session against each other in ChosenLanguage. The last test parses one bad line
 * before and after English is installed. The saved choice is shared state, so the tests start from
 * fresh settings.
 */
#include "app/CommandLine.h"
#include "platform/Language.h"
#include "platform/Settings.h"
#include "support/TestSettings.h"

#include <QCoreApplication>
#include <QTest>

#include <optional>

// QTest keeps its data columns as QVariant, which needs this type declared. The column has to tell
// an absent argument from an empty one, so a plain QString would not do.
Q_DECLARE_METATYPE(std::optional<QString>)

// Which language a run speaks: the line's --idioma, the saved choice, the session; and the English
// catalogue built into the program.
class TestLanguage : public QObject {
    Q_OBJECT

private slots:
    // QTest calls this before each data row too, not just before each test function.
    void init() { UseFreshSettings(); }

    void sessionLanguage_data() {
        QTest::addColumn<QString>("uiLanguage");
        QTest::addColumn<bool>("english");
        QTest::newRow("en") << "en" << true;
        QTest::newRow("en-US") << "en-US" << true;
        QTest::newRow("en_GB") << "en_GB" << true;
        QTest::newRow("es-ES") << "es-ES" << false;
        QTest::newRow("es-MX") << "es-MX" << false;
        QTest::newRow("C") << "C" << false;
        QTest::newRow("empty") << "" << false;
        // A match on the first two letters alone would take this for English.
        QTest::newRow("eng is not en") << "eng" << false;
        QTest::newRow("de") << "de-DE" << false;
    }
    void sessionLanguage() {
        QFETCH(QString, uiLanguage);
        QFETCH(bool, english);
        QCOMPARE(LanguageOfSession(uiLanguage) == Language::English, english);
    }

    void lineArgument_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<std::optional<QString>>("value");
        QTest::newRow("none") << QStringList{"evalhist", "a.w10"} << std::optional<QString>();
        QTest::newRow("spaced") << QStringList{"evalhist", "--idioma", "en", "a.w10"}
                                << std::optional<QString>("en");
        QTest::newRow("joined") << QStringList{"evalhist", "--idioma=es"}
                                << std::optional<QString>("es");
        QTest::newRow("one dash") << QStringList{"evalhist", "-idioma", "en"}
                                  << std::optional<QString>("en");
        // The option is there without its value: an optional that holds an empty string, unlike
        // the rows that expect no optional value at all.
        QTest::newRow("missing value")
            << QStringList{"evalhist", "--idioma"} << std::optional<QString>(QString());
        QTest::newRow("after --") << QStringList{"evalhist", "--", "--idioma", "en"}
                                  << std::optional<QString>();
        // The first element is the program's name and is not read as an option, even when it looks
        // like one.
        QTest::newRow("program name alone") << QStringList{"--idioma"} << std::optional<QString>();
    }
    void lineArgument() {
        QFETCH(QStringList, arguments);
        QFETCH(std::optional<QString>, value);
        QCOMPARE(LanguageArgument(arguments), value);
    }

    void lineOverSettingOverSession() {
        const QStringList plain{"evalhist"};
        QCOMPARE(ChosenLanguage(plain, "en-US"), Language::English);
        QCOMPARE(ChosenLanguage(plain, "es-ES"), Language::Spanish);
        // From here the saved English beats a Spanish session, and "es" on the line beats both.
        SetLanguageSetting(Language::English);
        QCOMPARE(LanguageSetting(), std::optional(Language::English));
        QCOMPARE(ChosenLanguage(plain, "es-ES"), Language::English);
        QCOMPARE(ChosenLanguage({"evalhist", "--idioma", "es"}, "en-US"), Language::Spanish);
        // A value the line cannot mean is the parser's to refuse; the choice falls through.
        QCOMPARE(ChosenLanguage({"evalhist", "--idioma", "fr"}, "es-ES"), Language::English);
        // Storing nullopt clears the choice, so the session decides again and es-ES gives Spanish.
        SetLanguageSetting(std::nullopt);
        QCOMPARE(LanguageSetting(), std::nullopt);
        QCOMPARE(ChosenLanguage(plain, "es-ES"), Language::Spanish);
    }

    void englishCatalogueSpeaksToTheParser() {
        // This parse has to come before InstallLanguage, while messages are still in Spanish. The
        // action is Usage both times; the wording is what changes.
        const CommandLineRequest spanish = ParseCommandLine({"evalhist", "--idioma", "fr"});
        QCOMPARE(spanish.action, CommandLineRequest::Action::Usage);
        QVERIFY(spanish.text.contains(QStringLiteral("--idioma espera")));
        QVERIFY(InstallLanguage(Language::English, QString()));
        QCOMPARE(CurrentLanguage(), Language::English);
        const CommandLineRequest english = ParseCommandLine({"evalhist", "--idioma", "fr"});
        QCOMPARE(english.action, CommandLineRequest::Action::Usage);
        QVERIFY2(english.text.contains(QStringLiteral("--idioma expects")),
                 qPrintable(english.text));
        // Either style of quotation mark around the refused value is accepted.
        QVERIFY(english.text.contains(QStringLiteral("«fr»")) || english.text.contains("\"fr\""));
        QCOMPARE(ParseCommandLine({"evalhist", "--idioma", "en", "a.w10"}).action,
                 CommandLineRequest::Action::Window);
    }
};

QTEST_GUILESS_MAIN(TestLanguage)
#include "tst_language.moc"
