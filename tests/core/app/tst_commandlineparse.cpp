/*
 * Feeds argument lists to ParseCommandLine and checks the request that comes back, without running
 * it. A request carries an action, and the tests read the part that belongs to it: batch, summary,
 * or the text of a usage error. Rule lists are compared through RulesSummary, so the expected
 * values are short Spanish texts instead of lists of enumerators. ruleNumbers tests ParseRuleList
 * directly, as it is the reader of the rule syntax.
 */
#include "app/CommandLine.h"
#include "stats/RuleList.h"

#include <QTest>

// Needed so that the enumeration can be a test column and be fetched again in otherActions.
Q_DECLARE_METATYPE(CommandLineRequest::Action)

// The command line read into its request without a display: what each option asks of the batch.
class TestCommandLineParse : public QObject {
    Q_OBJECT

    static CommandLineRequest Parse(QStringList arguments) {
        // The parser expects the program name as the first element, as in a real argument list.
        // The list is taken by value, so the caller's row data is not changed.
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
        // Writing "no" gives the same result as leaving the option out: marks holds no value at
        // all.
        QTest::newRow("rules none")
            << QStringList{"--pdf", "a.pdf", "--senales", "no", "m.w10"} << "" << false << true;
        // The value may be joined to the option with an equals sign or follow as the next
        // argument, as in the row below.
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
        // An absent list gives an empty string, but a list that is present and empty would give
        // "ninguna regla". The rows that expect "" therefore also prove that marks is unset, not
        // just empty.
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
        // The whole number has to be read: stopping after one digit would turn 1-10 into the valid
        // range 1-1.
        QTest::newRow("two digits") << "1-10"
                                    << "";
        // This number does not fit in 64 bits, so it must be refused without wrapping round to a
        // small number that looks valid.
        QTest::newRow("huge") << "99999999999999999999"
                              << "";
        QTest::newRow("sign") << "+1"
                              << "";
        // Input allows no blank after the comma, although RulesSummary writes one, so a summary
        // such as "1-3, 8" is not itself valid input.
        QTest::newRow("blank") << "1, 2"
                               << "";
        QTest::newRow("backwards") << "4-1"
                                   << "";
        // U+0661 is a decimal digit in Unicode with the value one. It is refused, so a general
        // Unicode digit test would be too wide for the parser.
        QTest::newRow("Arabic-Indic digit") << QString(QChar(0x0661)) << "";
    }
    void ruleNumbers() {
        QFETCH(QString, text);
        QFETCH(QString, summary);
        const std::optional<std::vector<SignalRule>> rules = ParseRuleList(text);
        // A refused text gives no list and is compared as an empty string, which keeps both
        // outcomes in one column.
        QCOMPARE(rules ? RulesSummary(*rules) : QString(), summary);
        // Ties the highest rule number to the count. The rows above rely on both being 8, since
        // 1-8 is accepted and 9 is refused.
        QCOMPARE(kSignalRuleCount, static_cast<int>(SignalRule::EightOutsideOneSigma));
    }

    // A summary counts the classic rules unless told otherwise, and writes its outputs only.
    void summaryOptions_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("pdf");
        QTest::addColumn<QString>("csv");
        QTest::addColumn<QString>("rules");
        QTest::addColumn<bool>("trace");
        // Without --senales a summary uses rules 1 to 4, whereas a batch without it marks nothing.
        QTest::newRow("CSV") << QStringList{"--resumen", "archivo", "--csv", "r.csv"} << ""
                             << "r.csv"
                             << "reglas 1-4" << true;
        // A lone "-" is a valid output name and reaches the request unchanged, also in the joined
        // form.
        QTest::newRow("both, joined")
            << QStringList{"--resumen=archivo", "--pdf=-", "--csv", "r.csv"} << "-"
            << "r.csv"
            << "reglas 1-4" << true;
        QTest::newRow("rules, no trace")
            << QStringList{"--resumen", "archivo", "--pdf",      "r.pdf",
                           "--senales", "1,5-8",   "--sin-traza"}
            << "r.pdf"
            << ""
            << "reglas 1, 5-8" << false;
        // Here "no" replaces the default of rules 1 to 4 with an empty list. In a summary the
        // rules are a plain list, not an optional one as in a batch.
        QTest::newRow("no rules") << QStringList{"--resumen", "archivo",   "--csv",
                                                 "-",         "--senales", "no"}
                                  << ""
                                  << "-"
                                  << "ninguna regla" << true;
    }
    void summaryOptions() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, pdf);
        QFETCH(QString, csv);
        QFETCH(QString, rules);
        QFETCH(bool, trace);
        const CommandLineRequest request = Parse(arguments);
        QCOMPARE(request.action, CommandLineRequest::Action::Summary);
        QCOMPARE(request.summary.folder, QStringLiteral("archivo"));
        QCOMPARE(request.summary.pdf, pdf);
        QCOMPARE(request.summary.csv, csv);
        QCOMPARE(RulesSummary(request.summary.rules), rules);
        QCOMPARE(request.summary.trace, trace);
    }

    void summaryUsageErrors_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("no output") << QStringList{"--resumen", "archivo"}
                                   << "Falta la salida del resumen: --csv, --pdf o las dos.";
        QTest::newRow("a method too")
            << QStringList{"--resumen", "archivo", "--csv", "-", "m.w10"}
            << "Con --resumen no se indica ningún método: se resumen todos los de la carpeta.";
        // The option is present but its value is empty. That is still reported as a missing
        // folder, not treated as if --resumen had not been given.
        QTest::newRow("no folder")
            << QStringList{"--resumen=", "--csv", "-"} << "Falta la carpeta de --resumen.";
        QTest::newRow("twice") << QStringList{"--resumen", "a", "--resumen", "b", "--csv", "-"}
                               << "--resumen se indica una sola vez.";
        QTest::newRow("specification")
            << QStringList{"--resumen", "a", "--pdf", "-", "--especificacion"}
            << "--especificacion no vale con --resumen.";
        QTest::newRow("verify") << QStringList{"--resumen", "a", "--verify", "--csv", "-"}
                                << "--resumen no se combina con --verify.";
        // The message quotes the refused text, so the user can see which argument was wrong.
        QTest::newRow("bad rules")
            << QStringList{"--resumen", "a", "--csv", "-", "--senales", "9"}
            << "Reglas no válidas en --senales: «9» (por ejemplo \"1-4\", \"1,5,7\" o \"no\"; "
               "las reglas van de 1 a 8).";
        QTest::newRow("empty output")
            << QStringList{"--resumen", "a", "--csv="} << "Falta el nombre del archivo de --csv.";
    }
    void summaryUsageErrors() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const CommandLineRequest request = Parse(arguments);
        QCOMPARE(request.action, CommandLineRequest::Action::Usage);
        // The whole Spanish message is compared, so any change of wording in the parser has to be
        // made here as well.
        QCOMPARE(request.text, message);
    }

    void otherActions_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<CommandLineRequest::Action>("action");
        // File names without options ask for the window, and more than one is allowed.
        QTest::newRow("window") << QStringList{"a.w10", "b.w10"}
                                << CommandLineRequest::Action::Window;
        QTest::newRow("verify") << QStringList{"--verify", "a.w10"}
                                << CommandLineRequest::Action::Verify;
        QTest::newRow("help") << QStringList{"-h"} << CommandLineRequest::Action::Help;
        QTest::newRow("version") << QStringList{"--version"} << CommandLineRequest::Action::Version;
        // Rules make sense only with an output to draw or count them in, so --senales with just a
        // method is a usage error.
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

// Parsing needs no widgets, so this runs without a display.
QTEST_GUILESS_MAIN(TestCommandLineParse)
#include "tst_commandlineparse.moc"
