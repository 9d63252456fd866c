/*
 * Checks how the choice of signal rules and the switch for marking signals are stored, read back,
 * summed up in words and parsed from the command line. Each test starts from fresh settings in the
 * temporary folder. Stored() opens the same file as the code under test, so a test can look at the
 * raw text or plant one of its own. Text from the settings file is read leniently and falls back
 * to rules 1 to 4, while a command line list is taken whole or refused.
 */
#include "platform/Settings.h"
#include "stats/ChartSettings.h"
#include "support/TestSettings.h"

#include <QDir>
#include <QSettings>
#include <QTest>

namespace {

// Does not check, sort or thin out the numbers, so the code under test receives them as the row
// wrote them.
std::vector<SignalRule> Rules(const QList<int>& numbers) {
    std::vector<SignalRule> rules;
    for (const int n : numbers)
        rules.push_back(static_cast<SignalRule>(n));
    return rules;
}

QList<int> Numbers(const std::vector<SignalRule>& rules) {
    QList<int> numbers;
    for (const SignalRule rule : rules)
        numbers.append(static_cast<int>(rule));
    return numbers;
}

// Opens the file anew at each call. QSettings cannot be copied; returning it works because the
// object is built directly in the caller's place.
QSettings Stored() {
    return QSettings(AccountSettingsFile(), QSettings::IniFormat);
}

} // namespace

class TestSignalSettings : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test and each row. When the check in it fails, Qt Test skips the test
    // function, so nothing is written outside the temporary folder.
    void init() {
        UseFreshSettings();
        // Never the user's own settings.
        QVERIFY(AccountSettingsFile().startsWith(QDir::tempPath() + u'/'));
    }

    void firstInstall() {
        QCOMPARE(Numbers(SignalRulesSetting()), (QList<int>{1, 2, 3, 4}));
        QVERIFY(!MarkSignalsSetting());
    }

    void keptBetweenRuns() {
        // Unsorted and with a repeat, to show that the setter stores the rules in order and once
        // each.
        SetSignalRulesSetting(Rules({8, 5, 5, 1}));
        SetMarkSignalsSetting(true);
        // A later run reads the file afresh.
        Stored().sync();
        // toString() on a list of several items gives an empty text, so this also fixes that the
        // rules are kept as one string joined by commas.
        QCOMPARE(Stored().value(QStringLiteral("senales/reglas")).toString(),
                 QStringLiteral("1,5,8"));
        QCOMPARE(Numbers(SignalRulesSetting()), (QList<int>{1, 5, 8}));
        QVERIFY(MarkSignalsSetting());
        SetMarkSignalsSetting(false);
        QVERIFY(!MarkSignalsSetting());
    }

    void storedTextEditedByHand_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QList<int>>("rules");
        QTest::newRow("spaces and repeats") << " 3, 2 ,3" << QList<int>{2, 3};
        // Unusable entries are skipped one by one: 0, 9 and x go and 7 stays. The default returns
        // when nothing is left, as in the next two rows.
        QTest::newRow("numbers that name no rule") << "0,9,7,x" << QList<int>{7};
        QTest::newRow("nothing usable") << "abc" << QList<int>{1, 2, 3, 4};
        QTest::newRow("empty") << "" << QList<int>{1, 2, 3, 4};
    }
    void storedTextEditedByHand() {
        QFETCH(QString, stored);
        QFETCH(QList<int>, rules);
        // QSettings objects on the same file in one process see each other's changes at once, so
        // the getter reads this text.
        Stored().setValue(QStringLiteral("senales/reglas"), stored);
        QCOMPARE(Numbers(SignalRulesSetting()), rules);
    }

    void summaries_data() {
        QTest::addColumn<QList<int>>("rules");
        QTest::addColumn<QString>("summary");
        QTest::newRow("classic") << QList<int>{1, 2, 3, 4} << "reglas 1-4";
        QTest::newRow("all") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8} << "reglas 1-8";
        QTest::newRow("one") << QList<int>{1} << "regla 1";
        QTest::newRow("two in a row") << QList<int>{3, 4} << "reglas 3, 4";
        // The rules are sorted first. A run of three or more becomes a range, as 5-8 here, while
        // two in a row are listed singly, as in the row above.
        QTest::newRow("mixed, unordered") << QList<int>{8, 1, 6, 3, 7, 5} << "reglas 1, 3, 5-8";
        QTest::newRow("none") << QList<int>{} << "ninguna regla";
    }
    void summaries() {
        QFETCH(QList<int>, rules);
        QFETCH(QString, summary);
        QCOMPARE(RulesSummary(Rules(rules)), summary);
    }

    void commandLineRules_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QList<int>>("rules");
        // The word for no rules is valid and gives an empty list, which differs from a refused
        // text, where there is no list at all. It must be in lower case, as the row with a capital
        // shows.
        QTest::newRow("none") << "no" << true << QList<int>{};
        QTest::newRow("classic") << "1-4" << true << QList<int>{1, 2, 3, 4};
        QTest::newRow("all") << "1-8" << true << QList<int>{1, 2, 3, 4, 5, 6, 7, 8};
        QTest::newRow("list") << "1,5,7" << true << QList<int>{1, 5, 7};
        QTest::newRow("mixed, unordered, repeated") << "8,1-3,2" << true << QList<int>{1, 2, 3, 8};
        QTest::newRow("one") << "6" << true << QList<int>{6};
        QTest::newRow("range of one") << "5-5" << true << QList<int>{5};
        QTest::newRow("empty") << "" << false << QList<int>{};
        QTest::newRow("rule 0") << "0-4" << false << QList<int>{};
        QTest::newRow("rule 9") << "1,9" << false << QList<int>{};
        QTest::newRow("backwards") << "4-1" << false << QList<int>{};
        // A blank is refused here, although the stored setting accepts it.
        QTest::newRow("blank") << "1, 5" << false << QList<int>{};
        QTest::newRow("trailing comma") << "1,5," << false << QList<int>{};
        QTest::newRow("open range") << "1-" << false << QList<int>{};
        QTest::newRow("two dashes") << "1-2-3" << false << QList<int>{};
        QTest::newRow("word") << "todas" << false << QList<int>{};
        QTest::newRow("No") << "No" << false << QList<int>{};
        QTest::newRow("two digits") << "12" << false << QList<int>{};
    }
    void commandLineRules() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QList<int>, rules);
        const std::optional<std::vector<SignalRule>> parsed = ParseRuleList(text);
        QCOMPARE(parsed.has_value(), valid);
        // Refused rows have no list to compare, and their third column is not used.
        if (parsed)
            QCOMPARE(Numbers(*parsed), rules);
    }
};

QTEST_GUILESS_MAIN(TestSignalSettings)
#include "tst_signalsettings.moc"
