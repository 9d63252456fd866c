/*
 * Holds a real Return key down through the X server while the laser chooser is open, and checks
 * that one print dialog opens and is still waiting after the key is released. The program's own
 * dialogs are wrapped in a counter and installed in place of the scripted ones, while an
 * application-wide event filter proves that the repeats arrived. A timer looks at the modal dialog
 * and dismisses it. On a platform other than xcb the test is skipped.
 */
#include "app/Forms.h"
#include "app/Main.h"
#include "capture/Fdatos.h"
#include "platform/QtDialogs.h"
#include "platform/QtPrintDevice.h"
#include "print/LaserChooser.h"
#include "support/ScriptedDialogs.h"
#include "support/WindowTesting.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace WindowTesting;

namespace {

// The program's own dialogs, the print dialog counted.
class CountedDialogs final : public Dialogs {
public:
    void PlainMessage(const QString& text) override { dialogs_.PlainMessage(text); }
    void ErrorReport(const QString& text) override { dialogs_.ErrorReport(text); }
    bool AskYesNo(const QString& caption, const QString& text, Preset preset) override {
        return dialogs_.AskYesNo(caption, text, preset);
    }
    QString OpenFileName(const FileDialogOptions& options) override {
        return dialogs_.OpenFileName(options);
    }
    QString SaveFileName(const FileDialogOptions& options) override {
        return dialogs_.SaveFileName(options);
    }
    QString FolderName(const FileDialogOptions& options) override {
        return dialogs_.FolderName(options);
    }
    int Choose(const QString& caption, const QString& text, const QStringList& choices,
               int preset) override {
        return dialogs_.Choose(caption, text, choices, preset);
    }
    // The opening is counted before the call, which lasts as long as the dialog is open; an
    // acceptance is counted after it. A dialog that is rejected therefore raises printDialogs but
    // not printed.
    bool PrintSetup() override {
        ++printDialogs;
        const bool accepted = dialogs_.PrintSetup();
        printed += accepted ? 1 : 0;
        return accepted;
    }
    std::optional<QString> AskText(const QString& caption, const QString& label,
                                   const QString& preset) override {
        return dialogs_.AskText(caption, label, preset);
    }
    std::optional<QString> AskPassphrase(const QString& caption, const QString& label) override {
        return dialogs_.AskPassphrase(caption, label);
    }

    int printDialogs = 0;
    int printed = 0;

private:
    QtDialogs dialogs_;
};

// Counts the presses of Return, the X server's repeats among them, while the key is held.
class PressCounter final : public QObject {
public:
    int presses = 0;

private:
    // Time stamp of the last press counted. One press offered in turn to a radio button, its
    // parent and the window passes the filter three times with the same stamp and counts once.
    quint64 last_ = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        Q_UNUSED(watched)
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // A key event goes up the owners of the focused control: one press, one time stamp.
            // Qt marks some of the X server's repeats as presses, so every press is counted.
            if (key->key() == Qt::Key_Return && key->timestamp() != last_) {
                last_ = key->timestamp();
                ++presses;
            }
        }
        // The base class returns false, so the events still reach their targets and the filter
        // only watches.
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

// Return held down for three seconds in the laser section chooser, as the X server repeats it
// (xdotool on Xvfb, see heldreturn.sh): one print dialog, which the repeats do not confirm.
class TestHeldReturn : public QObject, private ProgramFixture {
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    void init() {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("Needs an X server: heldreturn.sh runs it under Xvfb");
        Start(Opening::NewMethod);
        main_->ApplyCommandEvent(CommandEvent::LastRowKey);
        FillCapture({"99.1", "99.2", "99.3", "99.4"});
        AppPrinter().setOutputFormat(QPrinter::PdfFormat);
        AppPrinter().setOutputFileName(dir_.filePath(QStringLiteral("informe.pdf")));
    }
    void cleanup() {
        // The test's CountedDialogs is a local that is gone by now, so the fixture's dialogs have
        // to be installed again before Stop() runs.
        InstallDialogs(dialogs_.get());
        Stop();
        AppPrinter().setOutputFileName(QString());
    }

    void heldReturnIsOnePress_data() {
        QTest::addColumn<QString>("focus");
        QTest::newRow("on a section") << "section";
        QTest::newRow("on Aceptar") << "BitBtn1";
    }
    void heldReturnIsOnePress() {
        QFETCH(QString, focus);
        CountedDialogs dialogs;
        InstallDialogs(&dialogs);
        main_->show();
        main_->PrintLaserReport();
        TLaserChooser* chooser = Fopprt1.Get();
        chooser->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(chooser));
        QWidget* focused = focus == QLatin1String("section")
                               ? static_cast<QWidget*>(chooser->findChildren<QRadioButton*>().at(1))
                               : chooser->findChild<QWidget*>(focus);
        focused->setFocus();
        QTest::qWait(200);
        // The X server sends the key to whatever has the focus, so the test makes sure of the
        // control before the key goes down.
        QCOMPARE(QApplication::focusWidget(), focused);

        PressCounter counter;
        qApp->installEventFilter(&counter);
        bool openAfterRelease = false;
        // After the key is up the print dialog is still waiting for the user.
        QTimer::singleShot(4500, this, [&openAfterRelease] {
            QWidget* modal = QApplication::activeModalWidget();
            openAfterRelease = modal != nullptr;
            // The queued call runs after this function has returned, and calling by name suits any
            // dialog class with a reject slot.
            if (modal != nullptr)
                QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
        });
        QProcess hold;
        // A separate process holds the key, which leaves this one free to handle the events that
        // arrive meanwhile.
        hold.start(QStringLiteral("bash"),
                   {QStringLiteral("-c"),
                    QStringLiteral("xdotool keydown Return; sleep 3; xdotool keyup Return")});
        QVERIFY(hold.waitForStarted());
        // Unlike a plain sleep, qWait keeps handling events, so the key presses, the dialog and
        // the timer all get their turn.
        QTest::qWait(5500);
        // waitForFinished() returns false for a process that has already ended, so the state is
        // asked first.
        QVERIFY(hold.state() == QProcess::NotRunning || hold.waitForFinished());
        QCOMPARE(hold.exitCode(), 0);
        qApp->removeEventFilter(&counter);
        // Without real repeats, a single print dialog would prove nothing.
        QVERIFY2(counter.presses > 10, qPrintable(QString::number(counter.presses)));
        QCOMPARE(dialogs.printDialogs, 1);
        QVERIFY(openAfterRelease);
        // None of the repeats accepted the dialog; it was closed by the timer's reject.
        QCOMPARE(dialogs.printed, 0);
    }
};

QTEST_MAIN(TestHeldReturn)
#include "tst_heldreturn.moc"
