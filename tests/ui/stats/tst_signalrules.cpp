/*
 * Drives the dialog that picks the rules for out-of-control signals, and the menu items around it,
 * through real widgets, and checks the stored settings behind them. Some tests build the dialog
 * directly, fill it with Show and read it back with Chosen; others trigger the main window's
 * action and work the modal dialog from a timer queued beforehand. Fresh settings are put in place
 * before the program starts, so the defaults expected here, rules 1 to 4 and marking off, do not
 * depend on the order of the tests.
 */
#include "app/Forms.h"
#include "app/HelpKeys.h"
#include "app/Main.h"
#include "platform/HelpContext.h"
#include "plot/FrmPlot.h"
#include "plot/PlotForm.h"
#include "stats/ChartSettings.h"
#include "stats/SignalRulesDialog.h"
#include "support/ScriptedDialogs.h"
#include "support/TestSettings.h"
#include "support/WindowTesting.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeySequence>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace WindowTesting;

namespace {

// Turns the rules into the numbers used in the check box names, which works because the enum
// values are the rule numbers. The order of the vector is kept, so comparing with an ascending
// list also checks the order.
QList<int> Numbers(const std::vector<SignalRule>& rules) {
    QList<int> numbers;
    for (const SignalRule rule : rules)
        numbers.append(static_cast<int>(rule));
    return numbers;
}

// Reads the boxes chkregla1, chkregla2 and so on by number, so the result is ascending whatever
// the order of the clicks. A box must exist for each number up to kSignalRuleCount, as the pointer
// found is used at once.
QList<int> Checked(const TSignalRulesDialog& dialog) {
    QList<int> numbers;
    for (int n = 1; n <= kSignalRuleCount; ++n) {
        if (dialog.findChild<QCheckBox*>(QStringLiteral("chkregla%1").arg(n))->isChecked())
            numbers.append(n);
    }
    return numbers;
}

QPushButton* Button(const TSignalRulesDialog& dialog, const char* name) {
    return dialog.findChild<QPushButton*>(QLatin1String(name));
}

} // namespace

// QObject has to stay the first base, as moc requires. ProgramFixture supplies Start, Stop and the
// main window main_.
class TestSignalRules : public QObject, private ProgramFixture {
    Q_OBJECT

private slots:
    void init() {
        // Comes before Start so that the program comes up on fresh settings and not on what an
        // earlier test stored.
        UseFreshSettings();
        Start();
    }
    void cleanup() { Stop(); }

    void dialogLayout() {
        TSignalRulesDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Reglas de señales"));
        QCOMPARE(dialog.findChild<QCheckBox*>(QStringLiteral("chkregla6"))->text(),
                 QStringLiteral("Regla 6: 14 valores seguidos que suben y bajan alternadamente"));
        QCOMPARE(Button(dialog, "btnclasicas")->text(), QStringLiteral("&Clásicas (1-4)"));
        QCOMPARE(Button(dialog, "btntodas")->text(), QStringLiteral("&Todas"));
        QCOMPARE(Button(dialog, "btnregla1")->text(), QStringLiteral("&Sólo la regla 1"));
        QCOMPARE(Button(dialog, "btnaceptar")->text(), QStringLiteral("Aceptar"));
        QCOMPARE(Button(dialog, "btncancelar")->text(), QStringLiteral("Cancelar"));
        // F1 anywhere in the dialog asks for the signals topic.
        QCOMPARE(HelpContextOf(dialog.findChild<QCheckBox*>(QStringLiteral("chkregla3"))), 16);
    }

    void setButtons_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QList<int>>("rules");
        QTest::newRow("classic") << "btnclasicas" << QList<int>{1, 2, 3, 4};
        QTest::newRow("all") << "btntodas" << QList<int>{1, 2, 3, 4, 5, 6, 7, 8};
        QTest::newRow("rule 1 only") << "btnregla1" << QList<int>{1};
    }
    void setButtons() {
        QFETCH(QString, button);
        QFETCH(QList<int>, rules);
        TSignalRulesDialog dialog;
        // Two rules to start with, while the buttons must give four, eight or one: a button that
        // left the boxes alone would fail in all three rows, and in the last row so would one that
        // added rule 1 without clearing the others.
        dialog.Show({SignalRule::SixTrending, SignalRule::EightOutsideOneSigma});
        QTest::mouseClick(Button(dialog, button.toLatin1().constData()), Qt::LeftButton);
        QCOMPARE(Checked(dialog), rules);
        // Chosen follows the boxes as they stand; it does not wait for the dialog to be accepted.
        QCOMPARE(Numbers(dialog.Chosen()), rules);
    }

    // The dialog opens on the stored choice; "Aceptar" keeps the new one, "Cancelar" does not.
    void choiceKeptBetweenRuns() {
        // The timer is queued before trigger because trigger does not return until the modal
        // dialog closes. The lambda then runs inside the dialog's own event loop, where
        // activeModalWidget finds it; queued afterwards, it would come too late to close anything.
        QTimer::singleShot(0, this, [] {
            auto* dialog = qobject_cast<TSignalRulesDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog != nullptr);
            QCOMPARE(Checked(*dialog), (QList<int>{1, 2, 3, 4}));
            // A click toggles a box: from 1, 2, 3, 4 the first click takes out 2 and the second
            // adds 7, which leaves 1, 3, 4, 7.
            QTest::mouseClick(dialog->findChild<QCheckBox*>(QStringLiteral("chkregla2")),
                              Qt::LeftButton);
            QTest::mouseClick(dialog->findChild<QCheckBox*>(QStringLiteral("chkregla7")),
                              Qt::LeftButton);
            QTest::mouseClick(Button(*dialog, "btnaceptar"), Qt::LeftButton);
        });
        main_->findChild<QAction*>(QStringLiteral("mnureglas"))->trigger();
        // Reached once the dialog has closed, so this reads what accepting it stored.
        QCOMPARE(Numbers(SignalRulesSetting()), (QList<int>{1, 3, 4, 7}));

        QTimer::singleShot(0, this, [] {
            auto* dialog = qobject_cast<TSignalRulesDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog != nullptr);
            QCOMPARE(Checked(*dialog), (QList<int>{1, 3, 4, 7}));
            // All eight boxes are ticked before cancelling, so the stored 1, 3, 4, 7 below shows
            // that the ticks were dropped and not that nothing had changed.
            QTest::mouseClick(Button(*dialog, "btntodas"), Qt::LeftButton);
            QTest::mouseClick(Button(*dialog, "btncancelar"), Qt::LeftButton);
        });
        main_->findChild<QAction*>(QStringLiteral("mnureglas"))->trigger();
        QCOMPARE(Numbers(SignalRulesSetting()), (QList<int>{1, 3, 4, 7}));
    }

    void aceptarNeedsARule() {
        TSignalRulesDialog dialog;
        // With a single rule shown, one click on its box empties the choice.
        dialog.Show({SignalRule::BeyondLimits});
        QVERIFY(Button(dialog, "btnaceptar")->isEnabled());
        QTest::mouseClick(dialog.findChild<QCheckBox*>(QStringLiteral("chkregla1")),
                          Qt::LeftButton);
        QVERIFY(!Button(dialog, "btnaceptar")->isEnabled());
        // Called directly because the disabled button would swallow a click: the handler itself
        // has to refuse an empty choice. The setting still holds the defaults, neither an empty
        // list nor the rule passed to Show.
        dialog.AceptarClick();
        QCOMPARE(Numbers(SignalRulesSetting()), (QList<int>{1, 2, 3, 4}));
    }

    void menuItemsAfterTheOthers() {
        auto* calc = main_->findChild<QMenu*>(QStringLiteral("mnucalculos"));
        // Separators come back as "-", so this comparison fixes the grouping of the items as well
        // as their order.
        QCOMPARE(
            MenuEntryNames(calc),
            (QStringList{"mnuamovil", "mnuehistorica", "mnusenales", "-", "mnugcontrol", "mnugam",
                         "-", "mnuinforme", "-", "mnureglas", "mnumarcar", "mnumostrarespec", "-",
                         "mnulotes", "mnuetapas", "mnuespecificacion", "mnucapacidad"}));
        auto* rules = main_->findChild<QAction*>(QStringLiteral("mnureglas"));
        auto* mark = main_->findChild<QAction*>(QStringLiteral("mnumarcar"));
        QCOMPARE(rules->text(), QStringLiteral("&Reglas de señales..."));
        QCOMPARE(mark->text(), QStringLiteral("&Marcar señales en las cartas"));
        // The same topic number that F1 gives inside the dialog, so the menu item and the dialog
        // lead to the same help.
        QCOMPARE(OwnHelpContext(rules), 16);
        QCOMPARE(OwnHelpContext(mark), 17);
        QCOMPARE(rules->statusTip(),
                 QStringLiteral("Elige las reglas de las señales fuera de control"));
        QVERIFY(mark->isCheckable());
        QVERIFY(!mark->isChecked()); // off at first install
    }

    // Each item of the "Cálculos" menu has an accelerator letter of its own; the signal items of
    // a chart's pop-up share theirs with no other item.
    void accessKeysOfTheirOwn() {
        // Maps the object name of each item, not its text, to the key of its mnemonic. Separators
        // and hidden items are left out, since a letter shared with an item that cannot be seen
        // does no harm. An item without an ampersand letter gets an empty string.
        const auto keys = [](const QMenu* menu) {
            QMap<QString, QString> byText;
            for (const QAction* action : menu->actions()) {
                if (action->isSeparator() || !action->isVisible())
                    continue;
                // The specification, capability and chosen-lots items' texts are given without one.
                if (action->objectName().startsWith(QLatin1String("mnuespecificacion")) ||
                    action->objectName() == QLatin1String("mnucapacidad") ||
                    action->objectName() == QLatin1String("mnulotes") ||
                    action->objectName() == QLatin1String("mnumostrarespec"))
                    continue;
                byText.insert(action->objectName(),
                              QKeySequence::mnemonic(action->text()).toString());
            }
            return byText;
        };
        const QMap<QString, QString> calc =
            keys(main_->findChild<QMenu*>(QStringLiteral("mnucalculos")));
        // The menu has 13 items besides its separators; the four skipped above leave 9. A new item
        // in this menu changes this number as well as the list in menuItemsAfterTheOthers.
        QCOMPARE(calc.size(), 9);
        QSet<QString> distinct;
        for (auto it = calc.cbegin(); it != calc.cend(); ++it) {
            QVERIFY2(!it.value().isEmpty(), qPrintable(it.key()));
            distinct.insert(it.value());
        }
        // The set drops repeated letters, so two items sharing one would make it smaller than the
        // map.
        QCOMPARE(distinct.size(), calc.size());
        // The casts give both windows their common base type; a braced list of two different
        // pointer types would not compile in this loop.
        for (const TChartWindow* chart :
             {static_cast<TChartWindow*>(PlotForm), static_cast<TChartWindow*>(FrmPlot)}) {
            const QMap<QString, QString> popup = keys(chart->PlotterPopupMenu());
            for (const char* name : {"Reglas", "Marcar"}) {
                const QString key = popup.value(QLatin1String(name));
                QVERIFY2(!key.isEmpty(), name);
                // Looks the map up backwards: keys(key) lists the names of all items with this
                // letter, and a list of one name means that nobody else uses it.
                QCOMPARE(popup.keys(key), QStringList{QLatin1String(name)});
            }
        }
    }

    void markingKeptBetweenRuns() {
        auto* calc = main_->findChild<QMenu*>(QStringLiteral("mnucalculos"));
        auto* mark = main_->findChild<QAction*>(QStringLiteral("mnumarcar"));
        mark->trigger();
        QVERIFY(mark->isChecked());
        QVERIFY(MarkSignalsSetting());
        // Changed elsewhere (a chart's pop-up): the menu shows the stored state when it opens.
        SetMarkSignalsSetting(false);
        // Emitted by hand, this runs the refresh that opening the menu would run, without putting
        // the menu on screen.
        emit calc->aboutToShow();
        QVERIFY(!mark->isChecked());

        SetMarkSignalsSetting(true);
        // The old window is destroyed before the new one is started. Its item was last seen
        // unticked, so a ticked item in the new window has to come from the stored setting.
        main_.reset();
        main_ = StartProgram();
        QVERIFY(main_->findChild<QAction*>(QStringLiteral("mnumarcar"))->isChecked());
    }
};

QTEST_MAIN(TestSignalRules)
#include "tst_signalrules.moc"
