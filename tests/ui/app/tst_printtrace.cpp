#include "app/Forms.h"
#include "app/Main.h"
#include "app/Startup.h"
#include "capture/Fdatos.h"
#include "platform/PageTrace.h"
#include "platform/PrintDevice.h"
#include "platform/RecordSettings.h"
#include "plot/PlotForm.h"
#include "support/RecordingPrintDevice.h"
#include "support/ScriptedDialogs.h"
#include "support/TestFiles.h"
#include "support/TestSettings.h"
#include "support/WindowTesting.h"

#include <QAction>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace WindowTesting;

class TestPrintTrace : public QObject, private ProgramFixture {
    Q_OBJECT

    QTemporaryDir dir_;

    void Trigger(const char* name) { main_->findChild<QAction*>(QLatin1String(name))->trigger(); }

private slots:
    void init() {
        UseFreshSettings();
        Start();
        main_->ApplyCommandEvent(CommandEvent::LastChild);
    }
    void cleanup() {
        InstallPrintDevice(nullptr);
        Stop();
    }

    // Never saved, saved (the fingerprint is the file's), changed since.
    void theTraceFollowsTheFile() {
        TypeThreeLots();
        QVERIFY(main_->PrintLabels().trace.startsWith(QStringLiteral("(sin guardar) · SHA-256 ")));
        QCOMPARE(main_->PrintLabels().title, QStringLiteral("Método"));

        const QString path = dir_.filePath(QStringLiteral("metodo.w10"));
        dialogs_->saveAnswers = {path};
        Trigger("FileSaveItem");
        const QString saved = main_->PrintLabels().trace;
        QVERIFY2(saved.startsWith(QStringLiteral("metodo.w10 · SHA-256 ") +
                                  Sha256Hex(FileContents(path)) + QStringLiteral(" · impreso ")),
                 qPrintable(saved));
        QVERIFY(saved.contains(QStringLiteral(" por ") + CurrentUserAccount().login));

        Finforma->SetCellText(1, 2, QStringLiteral("100.5"));
        Finforma->SetModified(true);
        const QString changed = main_->PrintLabels().trace;
        QVERIFY2(changed.startsWith(QStringLiteral("metodo.w10 (modificado) · SHA-256 ")),
                 qPrintable(changed));
        QVERIFY(!changed.contains(Sha256Hex(FileContents(path))));

        // Saved again: the file's new fingerprint.
        Trigger("FileSaveItem");
        QVERIFY(main_->PrintLabels().trace.startsWith(QStringLiteral("metodo.w10 · SHA-256 ") +
                                                      Sha256Hex(FileContents(path))));

        // A title set in a chart's options is the method's, though not a change the closing
        // question asks about: the page no longer shows the file's fingerprint as its own.
        emit PlotForm->CaptionsChanged({QStringLiteral("Carta revisada"), QString(), QString()});
        QVERIFY(!Finforma->IsModified());
        const QString captioned = main_->PrintLabels().trace;
        QVERIFY2(captioned.startsWith(QStringLiteral("metodo.w10 (modificado) · SHA-256 ")),
                 qPrintable(captioned));
        Trigger("FileSaveItem");
        QVERIFY(FileContents(path).contains("\r\nCarta revisada\r\n"));
        QVERIFY(main_->PrintLabels().trace.startsWith(QStringLiteral("metodo.w10 · SHA-256 ") +
                                                      Sha256Hex(FileContents(path))));
    }

    void theSettingTurnsItOff() {
        TypeThreeLots();
        SetTraceSetting(false);
        QVERIFY(main_->PrintLabels().trace.isEmpty());
        QCOMPARE(main_->PrintLabels().title, QStringLiteral("Método"));
    }

    // A chart printed from its window carries the line under it.
    void aPrintedChartCarriesIt() {
        TypeThreeLots();
        RecordingPrintDevice device;
        device.bottomMargin = 300;
        InstallPrintDevice(&device);
        dialogs_->printAnswer = true;
        RunChart(*main_, "mnugcontrol", PlotForm, [] { PlotForm->ImprimeClick(); });
        QCOMPARE(device.pages.size(), 1);
        const QString last = device.Texts(0).last();
        QVERIFY2(last.contains(QStringLiteral("(sin guardar) · SHA-256 ")), qPrintable(last));
        QVERIFY(last.endsWith(QStringLiteral(" · página 1 de 1")));
        QVERIFY(last.section(QLatin1Char(' '), 0, 0).section(QLatin1Char(','), 1).toInt() >=
                device.pageHeight);
    }
};

QTEST_MAIN(TestPrintTrace)
#include "tst_printtrace.moc"
