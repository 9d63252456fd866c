#include "stats/SignalSettings.h"
#include "support/TestSettings.h"

#include <QDir>
#include <QSettings>
#include <QTest>

namespace {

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

QSettings Stored() {
    return QSettings(SignalSettingsFile(), QSettings::IniFormat);
}

} // namespace

class TestSignalSettings : public QObject {
    Q_OBJECT

private slots:
    void init() {
        UseFreshSettings();
        // Never the user's own settings.
        QVERIFY(SignalSettingsFile().startsWith(QDir::tempPath() + u'/'));
    }

    void firstInstall() {
        QCOMPARE(Numbers(SignalRulesSetting()), (QList<int>{1, 2, 3, 4}));
        QVERIFY(!MarkSignalsSetting());
    }

    void keptBetweenRuns() {
        SetSignalRulesSetting(Rules({8, 5, 5, 1}));
        SetMarkSignalsSetting(true);
        // A later run reads the file afresh.
        Stored().sync();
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
        QTest::newRow("numbers that name no rule") << "0,9,7,x" << QList<int>{7};
        QTest::newRow("nothing usable") << "abc" << QList<int>{1, 2, 3, 4};
        QTest::newRow("empty") << "" << QList<int>{1, 2, 3, 4};
    }
    void storedTextEditedByHand() {
        QFETCH(QString, stored);
        QFETCH(QList<int>, rules);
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
        QTest::newRow("mixed, unordered") << QList<int>{8, 1, 6, 3, 7, 5} << "reglas 1, 3, 5-8";
        QTest::newRow("none") << QList<int>{} << "ninguna regla";
    }
    void summaries() {
        QFETCH(QList<int>, rules);
        QFETCH(QString, summary);
        QCOMPARE(RulesSummary(Rules(rules)), summary);
    }
};

QTEST_GUILESS_MAIN(TestSignalSettings)
#include "tst_signalsettings.moc"
