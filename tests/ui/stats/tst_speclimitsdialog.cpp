#include "platform/RegionalSettings.h"
#include "stats/SpecLimitsDialog.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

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
    void cleanup() { SetDecimalSeparator(QLatin1Char('.')); }

    // The limits come back with the regional separator, and what is typed with it is taken.
    void showsAndReadsWithTheRegionalSeparator() {
        SetDecimalSeparator(QLatin1Char(','));
        ScriptedDialogs dialogs;
        TSpecLimitsDialog dialog;
        dialog.Show({98.5, 102.0});
        QCOMPARE(Field(dialog, "elie")->text(), QStringLiteral("98,5"));
        QCOMPARE(Field(dialog, "else")->text(), QStringLiteral("102"));
        Field(dialog, "elie")->setText(QStringLiteral("97,25"));
        Field(dialog, "else")->clear();
        QTest::mouseClick(Button(dialog, "btnaceptar"), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.Chosen().lower, std::optional<double>(97.25));
        QVERIFY(!dialog.Chosen().upper);
        QVERIFY(dialogs.messages.isEmpty());
    }

    // A text that is not a number: the message, the dialog stays, the focus on that field.
    void refusedTextKeepsTheDialog_data() {
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focused");
        QTest::newRow("upper not a number") << "98"
                                            << "1o2"
                                            << "'1o2' is not a valid floating point value"
                                            << "else";
        QTest::newRow("lower not a number") << "9x"
                                            << "102"
                                            << "'9x' is not a valid floating point value"
                                            << "elie";
        QTest::newRow("out of order") << "102"
                                      << "98"
                                      << "El límite inferior debe ser menor que el límite superior."
                                      << "elie";
    }
    void refusedTextKeepsTheDialog() {
        QFETCH(QString, lower);
        QFETCH(QString, upper);
        QFETCH(QString, message);
        QFETCH(QString, focused);
        ScriptedDialogs dialogs;
        TSpecLimitsDialog dialog;
        dialog.Show({});
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        Field(dialog, "elie")->setText(lower);
        Field(dialog, "else")->setText(upper);
        dialog.AceptarClick();
        QCOMPARE(dialogs.messages, QStringList{message});
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.focusWidget()->objectName(), focused);
    }

    // A method whose extra data this version cannot change shows its limits only, with why.
    void readOnly() {
        ScriptedDialogs dialogs;
        TSpecLimitsDialog dialog;
        const QString why = QStringLiteral("Los datos adicionales son de una versión más nueva.");
        dialog.Show({98.0, 102.0}, why);
        QVERIFY(Field(dialog, "elie")->isReadOnly());
        QVERIFY(!Button(dialog, "btnaceptar")->isEnabled());
        QVERIFY(!Button(dialog, "btnquitar")->isEnabled());
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("lblmotivo"))->text(), why);
        dialog.AceptarClick();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    void removeTheSpecification() {
        TSpecLimitsDialog dialog;
        dialog.Show({98.0, 102.0});
        QVERIFY(Button(dialog, "btnquitar")->isEnabled());
        QTest::mouseClick(Button(dialog, "btnquitar"), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.Chosen().lower && !dialog.Chosen().upper);
    }
};

QTEST_MAIN(TestSpecLimitsDialog)
#include "tst_speclimitsdialog.moc"
