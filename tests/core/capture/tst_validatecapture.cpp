/*
 * Checks the test a record must pass before it is worked on: the number of lots stated has to be
 * within range and equal to the values captured, and no value may be empty. Each case runs
 * ValidateCapture on a fake record while scripted dialogs collect what the user would see. The
 * outcome is read from the return value, the global CaptureError, the message, and the page and
 * control the record was told to show. A count that is not an integer goes another way: it ends
 * the guarded command with an error.
 */
#include "capture/ValidateCapture.h"
#include "platform/CommandGuard.h"
#include "support/FakeRecord.h"
#include "support/ScriptedDialogs.h"

#include <QTest>

namespace {

// The texts differ by lot and none is empty, which is all that the check asks of a value.
QStringList Values(int count) {
    QStringList values;
    for (int i = 1; i <= count; ++i)
        values.append(QStringLiteral("99.%1").arg(i));
    return values;
}

const QString kMismatch = QStringLiteral(
    "El número de celdas de captura, no coincide con el número de lotes especificado.");
const QString kRange = QStringLiteral("Datos fuera de rango, 2-100 Lotes");

} // namespace

class TestValidateCapture : public QObject {
    Q_OBJECT

private slots:
    void faults_data() {
        QTest::addColumn<QString>("countText");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("message"); // empty: the record passes
        // Page 0 goes with the count field and page 1 with the grid of values; -1 means that no
        // page was shown.
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("focused");

        QTest::newRow("nine values pass") << "9" << Values(9) << "" << -1 << "";
        QTest::newRow("2 passes") << "2" << Values(2) << "" << -1 << "";
        QTest::newRow("100 passes") << "100" << Values(100) << "" << -1 << "";
        QTest::newRow("leading blank passes") << " 9" << Values(9) << "" << -1 << "";
        // A leading dollar sign marks a hexadecimal number, so "$9" is nine and agrees with the
        // nine values.
        QTest::newRow("hex count passes") << "$9" << Values(9) << "" << -1 << "";
        QTest::newRow("empty count")
            << "" << Values(9) << "Falta capturar el número de lotes." << 0 << "enumero";
        // None of these counts equals the nine values either. The range message is expected, so
        // the range is judged before the comparison with the grid.
        for (const char* count : {"1", "0", "-5", "101"})
            QTest::newRow(count) << count << Values(9) << kRange << 0 << "enumero";
        QTest::newRow("count above grid") << "12" << Values(9) << kMismatch << 0 << "enumero";
        QTest::newRow("count below grid") << "8" << Values(9) << kMismatch << 0 << "enumero";
        QStringList gaps = Values(9);
        // Index 2 is lot 3 and index 4 is lot 5. Only the first gap is reported.
        gaps[2].clear();
        gaps[4].clear();
        QTest::newRow("lots 3 and 5 empty")
            << "9" << gaps << "Falta capturar el valor del lote3." << 1 << "stgdatos";
        QStringList last = Values(100);
        last[99].clear();
        QTest::newRow("last of 100 empty")
            << "100" << last << "Falta capturar el valor del lote100." << 1 << "stgdatos";
        QStringList oddValues = Values(9);
        // A value passes when it is not empty, even if it is blank or no number; the check does
        // not convert it.
        oddValues[0] = QStringLiteral("   ");
        oddValues[1] = QStringLiteral("abc");
        QTest::newRow("blanks and letters pass") << "9" << oddValues << "" << -1 << "";
    }
    void faults() {
        QFETCH(QString, countText);
        QFETCH(QStringList, values);
        QFETCH(QString, message);
        QFETCH(int, page);
        QFETCH(QString, focused);

        ScriptedDialogs dialogs;
        FakeRecord record(values);
        record.countText = countText;
        CaptureError = 1; // left over from an earlier failed check
        const bool passed = ValidateCapture(record);

        QCOMPARE(passed, message.isEmpty());
        QCOMPARE(CaptureError, message.isEmpty() ? 0 : 1);
        // Exactly one message for a fault and none for a pass, so the check has to stop at the
        // first fault.
        QCOMPARE(dialogs.messages, message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(record.shownPage, page);
        QCOMPARE(record.focused, focused);
        QVERIFY(dialogs.errors.isEmpty());
    }

    void emptyFieldsPass() {
        ScriptedDialogs dialogs;
        FakeRecord record(Values(9));
        // Makes sure that the fake record leaves these fields empty, as the test would otherwise
        // prove nothing.
        QVERIFY(record.name.isEmpty() && record.analystName.isEmpty() && record.dateText.isEmpty());
        ValidateCapture(record);
        QCOMPARE(CaptureError, 0);
    }

    void countThatIsNoIntegerEndsTheCommand_data() {
        QTest::addColumn<QString>("countText");
        QTest::newRow("letters") << "abc";
        // A blank before the number is accepted in the table above, but one after it is not.
        QTest::newRow("trailing blank") << "9 ";
    }
    void countThatIsNoIntegerEndsTheCommand() {
        QFETCH(QString, countText);
        ScriptedDialogs dialogs;
        FakeRecord record(Values(9));
        record.countText = countText;
        // Stays false only if ValidateCapture does not return, so that nothing after it in the
        // command runs.
        bool commandWentOn = false;
        RunGuarded([&] {
            ValidateCapture(record);
            commandWentOn = true;
        });
        QVERIFY(!commandWentOn);
        // CaptureError is 0 here as well, so it does not tell this case from a pass; leaving the
        // command is what stops the work.
        QCOMPARE(CaptureError, 0);
        QCOMPARE(dialogs.errors,
                 QStringList{QStringLiteral("'%1' is not a valid integer value.").arg(countText)});
        // The error is shown as a command error, without a capture message and without moving the
        // user to another page or control.
        QVERIFY(dialogs.messages.isEmpty());
        QCOMPARE(record.shownPage, -1);
        QVERIFY(record.focused.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestValidateCapture)
#include "tst_validatecapture.moc"
