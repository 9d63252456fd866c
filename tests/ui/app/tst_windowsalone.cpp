// Each window is made and used without the rest of the program: it gets what it needs when it is
// made and reports by its signals.
#include "capture/Fdatos.h"
#include "plot/ChartLoading.h"
#include "plot/ControlChartOptions.h"
#include "plot/PlotForm.h"
#include "print/DeskJetChooser.h"
#include "print/DeskJetReport.h"
#include "print/LaserChooser.h"
#include "support/FakeRecord.h"
#include "support/RecordingPrintDevice.h"
#include "support/ScriptedDialogs.h"

#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// Qt Test runs each private slot as a test of its own. The windows, records and recorders are
// locals of the slot that uses them, so there is no init or cleanup to keep in step.
class TestWindowsAlone : public QObject {
    Q_OBJECT

private slots:
    void captureWindow() {
        ScriptedDialogs dialogs;
        TFinforma capture;
        capture.show();
        QVERIFY(QTest::qWaitForWindowExposed(&capture));
        QSignalSpy modified(&capture, &TFinforma::ModifiedChanged);
        QSignalSpy accepted(&capture, &TFinforma::Accepted);
        // One typed letter must set the modified state and announce it once, with true as the
        // signal's argument.
        QTest::keyClick(capture.findChild<QLineEdit*>(QStringLiteral("emetodo")), Qt::Key_A);
        QVERIFY(capture.IsModified());
        QCOMPARE(modified.size(), 1);
        QCOMPARE(modified[0][0].toBool(), true);
        capture.findChild<QPushButton*>(QStringLiteral("btnsinumero"))->click();
        QCOMPARE(accepted.size(), 1);
        QStringList items;
        for (const QAction* item : capture.PopupItems())
            items.append(item->objectName());
        QCOMPARE(items, (QStringList{"pmnuamovil", "pmnuehistorica", "pmnusenales", "pmnugcontrol",
                                     "pmnugam", "pmnulotes", "pmnuetapa"}));

        // Yes to the closing question runs the save it was given; a save that fails keeps it.
        int saves = 0;
        // The handler returns false on its first call (saves becomes 1) and true on its second
        // (saves becomes 2), so the first close is refused and the second goes through. Each close
        // asks once, hence the two prepared answers.
        capture.SetSaveHandler([&saves] { return ++saves > 1; });
        dialogs.yesNoAnswers = {true, true};
        QVERIFY(!capture.close());
        QVERIFY(capture.close());
        QCOMPARE(saves, 2);
    }

    void chartWindow() {
        TControlChartOptions options(nullptr);
        TPlotForm chart(nullptr, [&options] { return &options; });
        FakeRecord record({"98", "100", "99", "101", "97"});
        record.name = QStringLiteral("Valoración");
        // The image starts black, so a white pixel at its centre proves that Render painted the
        // surface even without a record. The same lambda then gives two images of equal size that
        // can be compared whole.
        const auto paint = [&chart] {
            QImage image(400, 300, QImage::Format_RGB32);
            image.fill(Qt::black);
            QPainter painter(&image);
            chart.Render(painter, image.size());
            painter.end();
            return image;
        };
        TControlLimits limits;
        MovingRanges ranges;
        LoadControlChart(chart.Plotter(), record, limits, ranges);
        // No record to read: a blank surface.
        QImage blank = paint();
        QCOMPARE(blank.pixel(200, 150), QColor(Qt::white).rgb());
        chart.SetCaptureSource([&record] { return &record; });
        chart.SetCaptions({QStringLiteral("Carta"), QStringLiteral("Lote"), QStringLiteral("%")});
        QCOMPARE(chart.Plotter().Title, QStringLiteral("Carta"));
        QVERIFY(paint() != blank);
    }

    // The section chooser checks the record before it shows the print dialog: an empty value gives
    // a message naming its lot, and the dialog count stays at 0. The values are indexed from zero,
    // so values[1] is lot 2.
    void sectionChooser() {
        ScriptedDialogs dialogs;
        TLaserChooser chooser(nullptr);
        chooser.BitBtn1Click(); // no record: nothing happens
        QCOMPARE(dialogs.printDialogs, 0);
        FakeRecord record({"98", "", "99"});
        chooser.SetCaptureSource([&record] { return &record; });
        chooser.BitBtn1Click();
        QCOMPARE(dialogs.messages,
                 QStringList{QStringLiteral("Falta capturar el valor del lote2.")});
        QCOMPARE(dialogs.printDialogs, 0);
        record.values[1] = QStringLiteral("100");
        // A complete record reaches the dialog, which is answered with a refusal here.
        dialogs.printAnswer = false;
        chooser.BitBtn1Click();
        QCOMPARE(dialogs.printDialogs, 1);

        // The chooser prints on the installed printer, in portrait, the section chosen.
        RecordingPrintDevice printer;
        // Set to landscape beforehand, so that finding it portrait afterwards shows that the
        // chooser changed it.
        printer.landscape = true;
        InstallPrintDevice(&printer);
        dialogs.printAnswer = true;
        chooser.SetSection(2);
        chooser.BitBtn1Click();
        QCOMPARE(printer.jobsEnded, 1);
        QVERIFY(!printer.landscape);
        QVERIFY(printer.Texts(0).join(u'\n').contains(QStringLiteral("Desviación Estándar = ")));

        // The DeskJet chooser prints what its layout's routine prints, at the margin it reads.
        TDeskJetChooser deskJet(nullptr);
        deskJet.SetCaptureSource([&record] { return &record; });
        int margin = 0;
        deskJet.SetMarginSource([&margin] { return margin; });
        // The pages are cleared before each run, so Texts(0) is the page of that run and not of an
        // earlier job.
        const auto chooserPage = [&] {
            printer.pages.clear();
            deskJet.BitBtn1Click();
            return printer.Texts(0);
        };
        const QStringList narrow = chooserPage();
        // The margin is captured by reference and changed after the source was set. The two pages
        // differ only if the chooser asks for the margin at each print.
        margin = 2;
        const QStringList wide = chooserPage();
        InstallPrintDevice(nullptr);
        // This second recorder is handed straight to the layout's routine, and its text is the
        // reference for the page printed through the chooser with the same margin of 2.
        RecordingPrintDevice direct;
        DeskJetReport::PrintGeneralInfo(direct, record, 2);
        QCOMPARE(wide, direct.Texts(0));
        QVERIFY(narrow != wide);
    }
};

QTEST_MAIN(TestWindowsAlone)
#include "tst_windowsalone.moc"
