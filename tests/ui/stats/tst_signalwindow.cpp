/*
 * Tests the command that looks for out-of-control signals in the captured lots and lists them in a
 * result window: where its items sit, when they are enabled and what it writes. The tests that run
 * it open a capture window, fill the grid, trigger the action and then gather the result windows
 * by caption from the main window's MDI area. The expected lines are calculated from the same
 * values with CalcControlLimits and SignalLines, while refused values must leave no window and be
 * reported through the scripted dialogs.
 */
#include "app/Forms.h"
#include "app/Main.h"
#include "capture/Fdatos.h"
#include "platform/HelpContext.h"
#include "stats/ChartSettings.h"
#include "stats/ResultForm.h"
#include "stats/SignalLines.h"
#include "support/FakeRecord.h"
#include "support/ScriptedDialogs.h"
#include "support/TestSettings.h"
#include "support/WindowTesting.h"

#include <QAction>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>

#include <memory>
#include <vector>

// Lets a QVariant hold the vector, which addColumn and QFETCH need. The macro has to stand outside
// any namespace and before the first use of the type as a column.
Q_DECLARE_METATYPE(std::vector<CommandEvent>)

using namespace WindowTesting;

namespace {

const QString kCaption = QStringLiteral("Señales fuera de control");

} // namespace

class TestSignalWindow : public QObject, private ProgramFixture {
    Q_OBJECT

    QAction* Action(const char* name) const {
        return main_->findChild<QAction*>(QLatin1String(name));
    }
    // Collects the visible result windows that carry this command's caption. The area also holds
    // windows of other kinds, for which the cast gives null, so the order of the tests in the
    // condition matters. subWindowList goes by creation order unless told otherwise, so the newest
    // result is the last.
    QList<TResultForm*> Windows() const {
        QList<TResultForm*> windows;
        for (QMdiSubWindow* window : main_->ClientArea()->subWindowList()) {
            auto* form = qobject_cast<TResultForm*>(window->widget());
            if (form != nullptr && !window->isHidden() && form->windowTitle() == kCaption)
                windows.append(form);
        }
        return windows;
    }
    void Run(const char* item) {
        QAction* action = Action(item);
        // Triggering a disabled action does nothing and says nothing, so the state is checked
        // first. A failure here leaves this helper but not the test that called it, which goes on
        // to its own checks.
        QVERIFY(action != nullptr && action->isEnabled());
        action->trigger();
    }

private slots:
    void init() {
        UseFreshSettings();
        Start();
    }
    void cleanup() { Stop(); }

    void itemsFollowEvaluacionHistorica() {
        auto* calc = main_->findChild<QMenu*>(QStringLiteral("mnucalculos"));
        const QStringList names = MenuEntryNames(calc);
        QCOMPARE(names.mid(0, 8), (QStringList{"mnuamovil", "mnuehistorica", "mnusenales", "-",
                                               "mnugcontrol", "mnugam", "-", "mnuinforme"}));
        QCOMPARE(Action("mnusenales")->text(), QStringLiteral("&Señales fuera de control"));
        QCOMPARE(Action("mnusenales")->toolTip(), QStringLiteral("Cálculos"));
        QCOMPARE(Action("mnusenales")->statusTip(),
                 QStringLiteral("Busca las señales fuera de control en los lotes"));
        QCOMPARE(OwnHelpContext(Action("mnusenales")), 15);

        // The pop-up belongs to the capture window, so one is opened before its entries are read.
        main_->FileNew();
        const QStringList popup = MenuEntryNames(Finforma->PoMenu());
        QCOMPARE(popup,
                 (QStringList{"pmnuamovil", "pmnuehistorica", "pmnusenales", "-", "pmnugcontrol",
                              "pmnugam", "-", "pmnulotes", "pmnuetapa", "-", "pmnupegar"}));
    }

    void enabledExactlyWithEvaluacionHistorica_data() {
        using E = CommandEvent;
        // Each row is a sequence of command events, applied in order. There is no column for the
        // expected state, because the test compares two items with each other.
        QTest::addColumn<std::vector<CommandEvent>>("events");
        QTest::newRow("start") << std::vector<E>{};
        QTest::newRow("new") << std::vector<E>{E::New};
        QTest::newRow("grid entered") << std::vector<E>{E::New, E::GridEntered};
        QTest::newRow("accept") << std::vector<E>{E::New, E::GridEntered, E::Accept};
        QTest::newRow("last-row key after accept")
            << std::vector<E>{E::New, E::Accept, E::LastRowKey};
        QTest::newRow("opened") << std::vector<E>{E::Open};
        QTest::newRow("capture gone") << std::vector<E>{E::Open, E::CaptureGone};
        QTest::newRow("last child") << std::vector<E>{E::Open, E::LastChild};
    }
    void enabledExactlyWithEvaluacionHistorica() {
        QFETCH(std::vector<CommandEvent>, events);
        if (!events.empty())
            main_->FileNew(); // a capture window, and the event New
        // New is skipped because FileNew has already raised it: the row New, GridEntered calls
        // FileNew and then applies GridEntered alone. A row that begins with Open also gets its
        // capture window from FileNew.
        for (const CommandEvent event : events) {
            if (event != CommandEvent::New)
                main_->ApplyCommandEvent(event);
        }
        // The neighbouring item is the reference: the test ties the two together and does not say
        // in which states they are on.
        const bool enabled = Action("mnuehistorica")->isEnabled();
        QCOMPARE(Action("mnusenales")->isEnabled(), enabled);
        // Without events FileNew is not called, so there may be no capture window whose pop-up
        // could be compared.
        if (Finforma != nullptr) {
            auto* popupItem =
                Finforma->PoMenu()->findChild<QAction*>(QStringLiteral("pmnusenales"));
            auto* neighbour =
                Finforma->PoMenu()->findChild<QAction*>(QStringLiteral("pmnuehistorica"));
            QVERIFY(popupItem != nullptr && neighbour != nullptr);
            QCOMPARE(popupItem->isEnabled(), neighbour->isEnabled());
        }
    }

    void listsTheSignals() {
        main_->FileNew();
        main_->ApplyCommandEvent(CommandEvent::GridEntered);
        // Seven lots at 100 and two at 110.5 give a mean of 921 / 9 = 102.33. Of the eight moving
        // ranges a single one is not zero, 10.5, so their average is about 1.31; the limits stay
        // narrow and lot 8 falls outside them.
        const QStringList values{"100", "100", "100", "100", "100", "100", "100", "110.5", "110.5"};
        FillCapture(values);
        Finforma->findChild<QLineEdit*>(QStringLiteral("emetodo"))
            ->setText(QStringLiteral("Valoración por HPLC"));
        Run("mnusenales");
        const QList<TResultForm*> windows = Windows();
        QCOMPARE(windows.size(), 1);

        // Built from the same values and the same name as the capture window, so that the two
        // lists of lines can be compared whole.
        FakeRecord record(values);
        record.name = QStringLiteral("Valoración por HPLC");
        TControlLimits limits;
        MovingRanges ranges;
        CalcControlLimits(record, limits, ranges);
        // The first run goes by the fresh settings, whose rules are the classic ones.
        const QStringList expected = SignalLines(record, limits, ranges, ClassicSignalRules());
        QCOMPARE(windows[0]->Lines(), expected);
        // One line is written out in full, because the comparison above would also pass if both
        // sides came out empty.
        QVERIFY(expected.contains(
            QStringLiteral("Lote 8 = 110.5   Regla 1: un valor fuera de los límites de control")));
        QCOMPARE(OwnHelpContext(windows[0]), 15);

        // The rules chosen in the dialog apply to the next run.
        SetSignalRulesSetting({SignalRule::BeyondLimits});
        // The second run goes through the pop-up, so that way in is covered too. It adds a window
        // and leaves the first one open, hence two windows and the new one at index 1.
        Finforma->PoMenu()->findChild<QAction*>(QStringLiteral("pmnusenales"))->trigger();
        QCOMPARE(Windows().size(), 2);
        QCOMPARE(Windows()[1]->Lines(),
                 SignalLines(record, limits, ranges, {SignalRule::BeyondLimits}));
    }

    void badValueOpensNoWindow() {
        main_->FileNew();
        main_->ApplyCommandEvent(CommandEvent::GridEntered);
        // The middle lot is not a number. The fault shows up as an error with the text quoted in
        // it, and no half-finished result window may remain.
        FillCapture({"98", "9x9", "99"});
        Run("mnusenales");
        QVERIFY(Windows().isEmpty());
        QCOMPARE(dialogs_->errors,
                 QStringList{QStringLiteral("'9x9' is not a valid floating point value.")});
    }

    void failedValidationOpensNoWindow() {
        main_->FileNew();
        main_->ApplyCommandEvent(CommandEvent::GridEntered);
        // An empty lot between two filled ones arrives as a message, unlike the unreadable number
        // above, which arrives as an error.
        FillCapture({"98", "", "99"});
        Run("mnusenales");
        QVERIFY(Windows().isEmpty());
        QCOMPARE(dialogs_->messages.size(), 1);
    }
};

QTEST_MAIN(TestSignalWindow)
#include "tst_signalwindow.moc"
