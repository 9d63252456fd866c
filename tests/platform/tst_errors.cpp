/*
 * Checks the wording of error reports and that a command which throws does not stop the next one.
 * The table rows feed reportText(), while the guard test runs throwing and normal commands and
 * reads the collected reports back from the scripted dialogs.
 */
#include "platform/CommandGuard.h"
#include "support/ScriptedDialogs.h"

#include <QTest>

#include <stdexcept>

class TestErrors : public QObject {
    Q_OBJECT

private slots:
    void reportText_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("text");
        QTest::newRow("letter") << "File access denied"
                                << "File access denied.";
        QTest::newRow("digit") << "Error 5"
                               << "Error 5.";
        // Only the rows ending in a letter or a digit gain a full stop; a closing quote stays the
        // last character.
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

    void guardReportsAndGoesOn() {
        // Set up before the first guarded call, so that both reports land in its list.
        ScriptedDialogs dialogs;
        RunGuarded([] { throw FloatError(FloatMessages::kDivisionByZero); });
        RunGuarded([] { throw std::runtime_error("Out of memory"); });
        int ran = 0;
        // Runs after two failures: the count of 1 shows that they left the guard usable.
        RunGuarded([&] { ++ran; });
        QCOMPARE(ran, 1);
        QCOMPARE(dialogs.errors,
                 (QStringList{"Floating point division by zero.", "Out of memory."}));
    }
};

QTEST_GUILESS_MAIN(TestErrors)
#include "tst_errors.moc"
