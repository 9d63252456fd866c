/*
 * Drives the menu commands for the capability window, the specification limits and their display
 * on the control chart, through the real main window. Tests that open a window first fill the
 * capture grid and apply GridEntered, which enables the commands. A modal dialog or chart blocks
 * the call that triggers it, so its answer is queued on a zero timer beforehand. The windows are
 * then found among the main window's children and their figures read directly.
 */
#include "app/Forms.h"
#include "app/Main.h"
#include "capture/Fdatos.h"
#include "datafile/MethodHistory.h"
#include "platform/HelpContext.h"
#include "platform/PrintDevice.h"
#include "plot/CapabilityWindow.h"
#include "plot/PlotForm.h"
#include "stats/ChartSettings.h"
#include "stats/SpecLimitsDialog.h"
#include "support/RecordingPrintDevice.h"
#include "support/ScriptedDialogs.h"
#include "support/TestFiles.h"
#include "support/TestSettings.h"
#include "support/WindowTesting.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace WindowTesting;

namespace {

// Answers the specification dialog once it is shown: the two texts, then Aceptar; an empty
// answer cancels it.
void AnswerSpecDialog(const QString& lower, const QString& upper, bool accept) {
    // Must be called before the command is triggered. The timer fires inside the dialog's own
    // loop, and the texts are captured by value because this function has returned by then.
    QTimer::singleShot(0, [=] {
        auto* dialog = qobject_cast<TSpecLimitsDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        dialog->findChild<QLineEdit*>(QStringLiteral("elie"))->setText(lower);
        dialog->findChild<QLineEdit*>(QStringLiteral("else"))->setText(upper);
        if (accept)
            dialog->AceptarClick();
        else
            dialog->reject();
    });
}

TCapabilityWindow* CapabilityWindow(const TMainForm& main) {
    // Returns the first in creation order, so with two open it is the older one, and null when
    // there is none.
    for (QMdiSubWindow* window : main.ClientArea()->subWindowList()) {
        if (auto* capability = qobject_cast<TCapabilityWindow*>(window->widget()))
            return capability;
    }
    return nullptr;
}

} // namespace

class TestCapabilityCommands final : public QObject {
    Q_OBJECT

    std::unique_ptr<ScriptedDialogs> dialogs_;
    // Declared after dialogs_, so it is destroyed first if cleanup has not run.
    std::unique_ptr<TMainForm> main_;

    QAction* Action(const char* name) const {
        return main_->findChild<QAction*>(QLatin1String(name));
    }

private slots:
    void init() {
        // Comes before StartProgram, so that start-up cannot read what an earlier test saved.
        UseFreshSettings();
        dialogs_ = std::make_unique<ScriptedDialogs>();
        main_ = StartProgram();
    }
    void cleanup() {
        // The windows are deleted while the scripted dialogs are still installed, since deleting
        // dialogs_ uninstalls them.
        main_.reset();
        dialogs_.reset();
    }

    void items() {
        QCOMPARE(Action("mnucapacidad")->text(), QStringLiteral("Capaci&dad del método"));
        QCOMPARE(Action("mnuespecificacion")->text(),
                 QStringLiteral("Límites de es&pecificación..."));
        QCOMPARE(Action("mnumostrarespec")->text(),
                 QStringLiteral("M&ostrar la especificación en la carta de control"));
        QCOMPARE(OwnHelpContext(Action("mnucapacidad")), 40);
        QCOMPARE(OwnHelpContext(Action("mnuespecificacion")), 41);
        QCOMPARE(OwnHelpContext(Action("mnumostrarespec")), 42);
        QVERIFY(Action("mnumostrarespec")->isCheckable());
        QVERIFY(!Action("mnumostrarespec")->isChecked());
    }

    // Enabled exactly when "&Evaluación Historica" is, through every event.
    void followsTheEvaluation() {
        // Compares with the evaluation's own item, mnuehistorica, so it holds both when all three
        // are enabled and when none is.
        const auto same = [this] {
            return Action("mnucapacidad")->isEnabled() == Action("mnuehistorica")->isEnabled() &&
                   Action("mnuespecificacion")->isEnabled() == Action("mnuehistorica")->isEnabled();
        };
        QVERIFY(same());
        QVERIFY(!Action("mnucapacidad")->isEnabled());
        main_->FileNew();
        QVERIFY(same());
        main_->ApplyCommandEvent(CommandEvent::GridEntered);
        QVERIFY(Action("mnucapacidad")->isEnabled());
        QVERIFY(same());
        main_->ApplyCommandEvent(CommandEvent::Accept);
        QVERIFY(same());
    }

    // With no specification the dialog comes first; the limits it takes are the method's and
    // mark it modified, and the window shows the figures against them.
    void specificationFirst() {
        main_->FileNew();
        FillCapture({"98.5", "101.2", "99.8", "100.4", "97.9", "100.9", "99.1", "100.2"});
        main_->ApplyCommandEvent(CommandEvent::GridEntered);
        // Cleared so that the "Modificado" found below can come only from the limits.
        Finforma->SetModified(false);
        const int before = OpenChildren(*main_);
        AnswerSpecDialog(QStringLiteral("95"), QStringLiteral("105"), true);
        Action("mnucapacidad")->trigger();
        Settle();
        QCOMPARE(main_->Extras().spec.lower, std::optional<double>(95.0));
        QCOMPARE(main_->Extras().spec.upper, std::optional<double>(105.0));
        QCOMPARE(main_->Marker(), QStringLiteral("Modificado"));
        QCOMPARE(OpenChildren(*main_), before + 1);
        TCapabilityWindow* window = CapabilityWindow(*main_);
        QVERIFY(window != nullptr);
        // Checks out by hand: the seven moving ranges add up to 13.1, a mean of 1.87143; divided
        // by 1.128 that is a sigma of 1.65907, and (105 - 95) / (6 × 1.65907) = 1.00458.
        QVERIFY(window->Lines().contains(QStringLiteral("Cp = 1.00458")));

        // Now it has one: no dialog, a new window at once.
        Action("mnucapacidad")->trigger();
        Settle();
        QCOMPARE(OpenChildren(*main_), before + 2);
    }

    // The window's page carries the trace of the method as the window shows it: after a later
    // save, its fingerprint still names the version the window was opened on.
    void thePageOfTheWindowAfterALaterSave() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("capacidad.w10"));
        main_->FileNew();
        FillCapture({"98.5", "101.2", "99.8", "100.4", "97.9", "100.9", "99.1", "100.2"});
        main_->ApplyCommandEvent(CommandEvent::GridEntered);
        AnswerSpecDialog(QStringLiteral("95"), QStringLiteral("105"), true);
        Action("mnucapacidad")->trigger();
        Settle();
        // One answer is enough: the first save asks for a name, and a second question would get a
        // cancel.
        dialogs_->saveAnswers = {path};
        Action("FileSaveItem")->trigger();
        Action("mnucapacidad")->trigger();
        Settle();
        // Two capability windows are open by now, the older from before the save; the list is in
        // creation order, so the last is the one opened on the saved version.
        QMdiSubWindow* newest = main_->ClientArea()->subWindowList().last();
        auto* window = qobject_cast<TCapabilityWindow*>(newest->widget());
        QVERIFY(window != nullptr);
        // The second save puts a different value, 101.3 for 101.2, into the same file as a new
        // version.
        Finforma->SetCellText(1, 2, QStringLiteral("101.3"));
        Finforma->SetModified(true);
        Action("FileSaveItem")->trigger();
        QCOMPARE(main_->Marker(), QString());

        RecordingPrintDevice printer;
        InstallPrintDevice(&printer);
        dialogs_->printAnswer = true;
        window->ImprimirClick();
        // The device is a local of this test, so it must be uninstalled before it goes.
        InstallPrintDevice(nullptr);
        QCOMPARE(printer.jobsEnded, 1);
        QString trace;
        for (const RecordingCanvas::Text& text : printer.pages.front().texts) {
            if (text.text.startsWith(QStringLiteral("capacidad.w10 · SHA-256 ")))
                trace = text.text;
        }
        QVERIFY2(!trace.isEmpty(), "no trace line on the capability page");
        // Split at spaces, the fields are the file name, "·", "SHA-256" and then the hash, number
        // 3 counting from 0; 64 is its length in hexadecimal digits.
        const QString fingerprint = trace.section(QLatin1Char(' '), 3, 3);
        QCOMPARE(fingerprint.size(), 64);
        // The file now holds both versions, and the fingerprint must still lead to entry 1.
        const QStringList lines = ReportHistory(FileContents(path), fingerprint).lines;
        QVERIFY2(lines.last().contains(QStringLiteral("es de la versión de la entrada 1")),
                 qPrintable(lines.join('\n')));
        // A print of the method itself now carries the newer version.
        QVERIFY(main_->PrintLabels().trace.section(QLatin1Char(' '), 3, 3) != fingerprint);
    }

    void cancelledDialogOpensNothing() {
        main_->FileNew();
        FillCapture({"98.5", "101.2", "99.8"});
        main_->ApplyCommandEvent(CommandEvent::GridEntered);
        const int before = OpenChildren(*main_);
        AnswerSpecDialog(QString(), QString(), false);
        Action("mnucapacidad")->trigger();
        Settle();
        QCOMPARE(OpenChildren(*main_), before);
        QVERIFY(!main_->Extras().spec.lower && !main_->Extras().spec.upper);
    }

    // The used lots are those of the method's limits: the excluded lot is left out.
    void usesTheSelection() {
        main_->FileNew();
        FillCapture({"98.5", "101.2", "99.8", "112", "100.4", "97.9"});
        main_->ApplyCommandEvent(CommandEvent::GridEntered);
        MethodExtras extras;
        extras.lots[4].exclusion = QStringLiteral("Columna dañada");
        // Set in advance, so the command opens its window without asking for limits.
        extras.spec = {96.0, 104.0};
        main_->SetExtras(extras);
        Action("mnucapacidad")->trigger();
        Settle();
        TCapabilityWindow* window = CapabilityWindow(*main_);
        QVERIFY(window != nullptr);
        QCOMPARE(window->Data().figures.n, 5);
    }

    // The option is kept in the settings and the control chart takes the method's limits.
    void chartOption() {
        // Each trigger flips the checkable item: off after fresh settings, on here, off again at
        // the end.
        Action("mnumostrarespec")->trigger();
        QVERIFY(ShowSpecSetting());
        main_->FileNew();
        FillCapture({"99.8", "100.1", "99.9", "100.2"});
        main_->ApplyCommandEvent(CommandEvent::GridEntered);
        main_->SetExtras([] {
            MethodExtras extras;
            extras.spec = {90.0, 110.0};
            return extras;
        }());
        RunChart(*main_, "mnugcontrol", PlotForm, [] {
            // A drawing takes the choice.
            PlotForm->grab();
            // A failed check returns from this lambda alone; RunChart then still closes the
            // window, so the modal loop ends.
            QVERIFY(PlotForm->Plotter().SpecLines.has_value());
            QCOMPARE(PlotForm->Plotter().SpecLines->upper, std::optional<double>(110.0));
            // The lots reach no higher than 100.2, so the axis must have been stretched to take in
            // the upper limit.
            QVERIFY(PlotForm->Plotter().YMax >= 110.0);
        });
        Action("mnumostrarespec")->trigger();
        QVERIFY(!ShowSpecSetting());
    }
};

QTEST_MAIN(TestCapabilityCommands)
#include "tst_capabilitycommands.moc"
