#include "app/CommandLine.h"
#include "stats/RuleList.h"

#include <QTest>

Q_DECLARE_METATYPE(CommandLineRequest::Action)

// The command line read into its request without a display: what each option asks of the batch.
class TestCommandLineParse : public QObject {
    Q_OBJECT

    static CommandLineRequest Parse(QStringList arguments) {
        arguments.prepend(QStringLiteral("evalhist"));
        return ParseCommandLine(arguments);
    }

private slots:
    void batchOptions_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("marks"); // as RulesSummary writes them; empty: no marks
        QTest::addColumn<bool>("specLines");
        QTest::addColumn<bool>("trace");
        QTest::newRow("plain PDF") << QStringList{"--pdf", "a.pdf", "m.w10"} << "" << false << true;
        QTest::newRow("rules none")
            << QStringList{"--pdf", "a.pdf", "--senales", "no", "m.w10"} << "" << false << true;
        QTest::newRow("rules") << QStringList{"--pdf", "a.pdf", "--senales=1-3,8", "m.w10"}
                               << "reglas 1-3, 8" << false << true;
        QTest::newRow("every option")
            << QStringList{"--pdf",       "a.pdf", "--senales", "5", "--especificacion",
                           "--sin-traza", "m.w10"}
            << "regla 5" << true << false;
        QTest::newRow("CSV alone") << QStringList{"--csv", "-", "m.w10"} << "" << false << true;
    }
    void batchOptions() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, marks);
        QFETCH(bool, specLines);
        QFETCH(bool, trace);
        const CommandLineRequest request = Parse(arguments);
        QCOMPARE(request.action, CommandLineRequest::Action::Batch);
        QCOMPARE(request.batch.method, QStringLiteral("m.w10"));
        const std::optional<std::vector<SignalRule>>& chosen = request.batch.options.charts.marks;
        QCOMPARE(chosen ? RulesSummary(*chosen) : QString(), marks);
        QCOMPARE(request.batch.options.charts.specLines, specLines);
        QCOMPARE(request.batch.options.trace, trace);
    }

    // Rule numbers of any width are read, and only those from 1 to the rule count are rules.
    void ruleNumbers_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("summary"); // empty: refused
        QTest::newRow("every rule") << "1-8"
                                    << "reglas 1-8";
        QTest::newRow("leading zero") << "08"
                                      << "regla 8";
        QTest::newRow("beyond the rules") << "9"
                                          << "";
        QTest::newRow("two digits") << "1-10"
                                    << "";
        QTest::newRow("huge") << "99999999999999999999"
                              << "";
        QTest::newRow("sign") << "+1"
                              << "";
        QTest::newRow("blank") << "1, 2"
                               << "";
        QTest::newRow("backwards") << "4-1"
                                   << "";
        QTest::newRow("Arabic-Indic digit") << QString(QChar(0x0661)) << "";
    }
    void ruleNumbers() {
        QFETCH(QString, text);
        QFETCH(QString, summary);
        const std::optional<std::vector<SignalRule>> rules = ParseRuleList(text);
        QCOMPARE(rules ? RulesSummary(*rules) : QString(), summary);
        QCOMPARE(kSignalRuleCount, static_cast<int>(SignalRule::EightOutsideOneSigma));
    }

    void otherActions_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<CommandLineRequest::Action>("action");
        QTest::newRow("window") << QStringList{"a.w10", "b.w10"}
                                << CommandLineRequest::Action::Window;
        QTest::newRow("verify") << QStringList{"--verify", "a.w10"}
                                << CommandLineRequest::Action::Verify;
        QTest::newRow("help") << QStringList{"-h"} << CommandLineRequest::Action::Help;
        QTest::newRow("version") << QStringList{"--version"} << CommandLineRequest::Action::Version;
        QTest::newRow("rules alone")
            << QStringList{"--senales", "1", "a.w10"} << CommandLineRequest::Action::Usage;
        QTest::newRow("verify and PDF") << QStringList{"--verify", "--pdf", "x.pdf", "a.w10"}
                                        << CommandLineRequest::Action::Usage;
    }
    void otherActions() {
        QFETCH(QStringList, arguments);
        QFETCH(CommandLineRequest::Action, action);
        QCOMPARE(Parse(arguments).action, action);
    }
};

QTEST_GUILESS_MAIN(TestCommandLineParse)
#include "tst_commandlineparse.moc"
