/*
 * Tests the dialog that edits a method's specification: lower limit, upper limit, target and the
 * lots to use. No program is started; the tests build the dialog, fill it with Show, work its
 * fields, press a button or call AceptarClick, and then read the result and Chosen.
 * ScriptedDialogs records the messages of a refused entry so that they can be compared. The
 * decimal separator is shared by the whole process, so it is set before the dialog is filled and
 * put back after each test.
 */
#include "platform/RegionalSettings.h"
#include "stats/SpecLimitsDialog.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Finds a field by object name: "elie" holds the lower limit, "else" the upper one and "eobjetivo"
// the target. "else" is a C++ keyword, which does no harm inside a string.
QLineEdit* Field(const TSpecLimitsDialog& dialog, const char* name) {
    return dialog.findChild<QLineEdit*>(QLatin1String(name));
}

QPushButton* Button(const TSpecLimitsDialog& dialog, const char* name) {
    return dialog.findChild<QPushButton*>(QLatin1String(name));
}

} // namespace

class TestSpecLimitsDialog final : public QObject {
    Q_OBJECT

private slots:
    // Runs after a failed test as well, so a comma set by one test cannot change how the next one
    // reads its numbers.
    void cleanup() { SetDecimalSeparator(QLatin1Char('.')); }

    // The limits come back with the regional separator, and what is typed with it is taken.
    void showsAndReadsWithTheRegionalSeparator() {
        SetDecimalSeparator(QLatin1Char(','));
        ScriptedDialogs dialogs;
        TSpecLimitsDialog dialog;
        // The inner braces are the specification, in the order lower, upper, target; the members
        // left out keep their defaults.
        dialog.Show({{98.5, 102.0}});
        QCOMPARE(Field(dialog, "elie")->text(), QStringLiteral("98,5"));
        QCOMPARE(Field(dialog, "else")->text(), QStringLiteral("102"));
        Field(dialog, "elie")->setText(QStringLiteral("97,25"));
        // An emptied field means no limit on that side. The dialog accepts a single limit, and
        // Chosen gives the other as an optional without a value.
        Field(dialog, "else")->clear();
        QTest::mouseClick(Button(dialog, "btnaceptar"), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.Chosen().spec.lower, std::optional<double>(97.25));
        QVERIFY(!dialog.Chosen().spec.upper);
        QVERIFY(dialogs.messages.isEmpty());
    }

    // A text that is not a number: the message, the dialog stays, the focus on that field.
    void refusedTextKeepsTheDialog_data() {
        QTest::addColumn<QChar>("mark");
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focused");
        // The letter o makes this no number under either separator, so the message carries no hint
        // about the decimal mark.
        QTest::newRow("upper not a number")
            << QChar('.') << "98"
            << "1o2"
            << "" << QStringLiteral("El límite superior «1o2» no es un número.") << "else";
        // Here the text would be a number with the other separator, so the message names the right
        // mark and shows the text rewritten with it: 98.0 becomes 98,0.
        QTest::newRow("lower with the other mark")
            << QChar(',') << "98.0"
            << "102"
            << ""
            << QStringLiteral("El límite inferior «98.0» no es un número; use la coma decimal de "
                              "esta sesión: 98,0")
            << "elie";
        QTest::newRow("target with the other mark")
            << QChar('.') << "98"
            << "102"
            << "100,5"
            << QStringLiteral("El objetivo «100,5» no es un número; use el punto decimal de esta "
                              "sesión: 100.5")
            << "eobjetivo";
        // Both limits are readable numbers, but 102 is not below 98. The focus goes to the lower
        // limit, the first of the two.
        QTest::newRow("out of order") << QChar('.') << "102"
                                      << "98"
                                      << ""
                                      << "El límite inferior debe ser menor que el límite superior."
                                      << "elie";
        // The limits are in order, 98 to 102, and the target of 103 lies above both.
        QTest::newRow("target outside") << QChar('.') << "98"
                                        << "102"
                                        << "103"
                                        << "El objetivo debe estar entre los límites."
                                        << "eobjetivo";
    }
    void refusedTextKeepsTheDialog() {
        QFETCH(QChar, mark);
        QFETCH(QString, lower);
        QFETCH(QString, upper);
        QFETCH(QString, target);
        QFETCH(QString, message);
        QFETCH(QString, focused);
        SetDecimalSeparator(mark);
        ScriptedDialogs dialogs;
        TSpecLimitsDialog dialog;
        dialog.Show({});
        // Show fills the fields and show puts the window on screen. Without the second call the
        // dialog would not be visible in the first place, and the check that it stays open could
        // not pass.
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        Field(dialog, "elie")->setText(lower);
        Field(dialog, "else")->setText(upper);
        Field(dialog, "eobjetivo")->setText(target);
        dialog.AceptarClick();
        // Comparing the whole list also proves that a refusal brings up one message and no more.
        QCOMPARE(dialogs.messages, QStringList{message});
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.focusWidget()->objectName(), focused);
    }

    // A method whose extra data this version cannot change shows its limits only, with why.
    void readOnly() {
        ScriptedDialogs dialogs;
        TSpecLimitsDialog dialog;
        const QString why = QStringLiteral("Los datos adicionales son de una versión más nueva.");
        // The reason passed as the second argument is what turns the dialog read-only; the limits
        // are still shown.
        dialog.Show({{98.0, 102.0}}, why);
        QVERIFY(Field(dialog, "elie")->isReadOnly());
        QVERIFY(!Button(dialog, "btnaceptar")->isEnabled());
        QVERIFY(!Button(dialog, "btnquitar")->isEnabled());
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("lblmotivo"))->text(), why);
        // Called directly because the button is disabled: the handler must refuse by itself.
        // Rejected is also the value a dialog has before it is closed, so this shows that it was
        // not accepted.
        dialog.AceptarClick();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    // The target and the choice of lots come back as shown, and what is chosen is taken.
    void targetAndLots() {
        ScriptedDialogs dialogs;
        TSpecLimitsDialog dialog;
        dialog.Show({{98.0, 102.0, 100.5}, CapabilityLots::Limits});
        QCOMPARE(Field(dialog, "eobjetivo")->text(), QStringLiteral("100.5"));
        auto* lots = dialog.findChild<QComboBox*>(QStringLiteral("cblotes"));
        // The positions in the list are fixed by these tests: 0 is every lot, 1 the lots of the
        // limits and 2 the current stage.
        QCOMPARE(lots->currentIndex(), 1);
        Field(dialog, "eobjetivo")->setText(QStringLiteral("99"));
        lots->setCurrentIndex(0);
        QTest::mouseClick(Button(dialog, "btnaceptar"), Qt::LeftButton);
        QVERIFY(dialogs.messages.isEmpty());
        QCOMPARE(dialog.Chosen().spec.target, std::optional<double>(99.0));
        // The upper limit was not touched and must come back as it was given, next to the new
        // target.
        QCOMPARE(dialog.Chosen().spec.upper, std::optional<double>(102.0));
        QVERIFY(dialog.Chosen().lots == CapabilityLots::All);
    }

    // Without a choice made, the list shows what the default stands for (the current stage of a
    // method with stages) and, left as it is, the choice stays the default.
    void defaultLots_data() {
        QTest::addColumn<bool>("stages");
        QTest::addColumn<int>("shown");
        QTest::newRow("no stages: every lot") << false << 0;
        QTest::newRow("stages: the current stage") << true << 2;
    }
    void defaultLots() {
        QFETCH(bool, stages);
        QFETCH(int, shown);
        ScriptedDialogs dialogs;
        TSpecLimitsDialog dialog;
        // The third member says whether the method has stages, which decides what the default
        // choice is shown as.
        dialog.Show({{98.0, 102.0}, CapabilityLots::Default, stages});
        auto* lots = dialog.findChild<QComboBox*>(QStringLiteral("cblotes"));
        QCOMPARE(lots->currentIndex(), shown);
        dialog.AceptarClick();
        // The position alone cannot tell a default from a choice, since the list already stood at
        // 0 or 2. Left alone it must come back as Default and not as the entry on show.
        QVERIFY(dialog.Chosen().lots == CapabilityLots::Default);
        dialog.Show({{98.0, 102.0}, CapabilityLots::Default, stages});
        // Position 1 differs from both 0 and 2, so in either row this is a real change and counts
        // as a choice.
        lots->setCurrentIndex(1);
        dialog.AceptarClick();
        QVERIFY(dialog.Chosen().lots == CapabilityLots::Limits);
    }

    void removeTheSpecification() {
        TSpecLimitsDialog dialog;
        dialog.Show({{98.0, 102.0}});
        QVERIFY(Button(dialog, "btnquitar")->isEnabled());
        // The button closes the dialog as accepted by itself, with no click on "Aceptar". The
        // caller recognises the removal by both limits being empty.
        QTest::mouseClick(Button(dialog, "btnquitar"), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.Chosen().spec.lower && !dialog.Chosen().spec.upper);
    }
};

QTEST_MAIN(TestSpecLimitsDialog)
#include "tst_speclimitsdialog.moc"
