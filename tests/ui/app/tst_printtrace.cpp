/*
 * Checks the trace, the line with file name, SHA-256 fingerprint and printing date that is put
 * under printed pages. One test prints a report to a PDF and measures the trace's place with
 * pdftotext; the others read PrintLabels() as a method is typed, saved, changed and retitled, or
 * print a chart into a recording device. ProgramFixture supplies the running program (main_) and
 * the scripted dialogs (dialogs_), started afresh for each test. The state on disk matters:
 * expected fingerprints are computed from the file as it stands at that moment.
 */
#include "app/Forms.h"
#include "app/Main.h"
#include "app/Startup.h"
#include "capture/Fdatos.h"
#include "platform/PageTrace.h"
#include "platform/PrintDevice.h"
#include "platform/QtPrintDevice.h"
#include "platform/RecordSettings.h"
#include "plot/PlotForm.h"
#include "print/LaserReport.h"
#include "support/FakeRecord.h"
#include "support/RecordingPrintDevice.h"
#include "support/ScriptedDialogs.h"
#include "support/TestFiles.h"
#include "support/TestSettings.h"
#include "support/WindowTesting.h"

#include <QAction>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace WindowTesting;

class TestPrintTrace : public QObject, private ProgramFixture {
    Q_OBJECT

    QTemporaryDir dir_;

    // Works a menu command by its object name. findChild gives null for a name that does not
    // exist, and the call through it would then crash instead of failing the test.
    void Trigger(const char* name) { main_->findChild<QAction*>(QLatin1String(name))->trigger(); }

private slots:
    // The settings are replaced before the program starts, so whatever it reads while starting
    // comes from the fresh ones.
    void init() {
        UseFreshSettings();
        Start();
        main_->ApplyCommandEvent(CommandEvent::LastChild);
    }
    // Runs after a failed test too. The chart test installs a device that lives on its own stack,
    // so the pointer is dropped here before the program is stopped.
    void cleanup() {
        InstallPrintDevice(nullptr);
        Stop();
    }

    // On paper, through the program's printer written as a PDF: whatever the bottom margin (none,
    // as "Propiedades" can set it, or the usual ones), the trace is on every page, its foot 6 mm
    // or more above the paper's edge, below the page's last text.
    void theTraceStandsClearOfThePapersEdge_data() {
        // Only the bottom margin varies; the other three stay at 5 mm.
        QTest::addColumn<double>("margin"); // millimetres
        QTest::newRow("none") << 0.0;
        QTest::newRow("0.7 mm") << 0.7;
        QTest::newRow("2.7 mm") << 2.7;
        QTest::newRow("12.7 mm") << 12.7;
    }
    void theTraceStandsClearOfThePapersEdge() {
        QFETCH(double, margin);
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString path = dir_.filePath(QStringLiteral("traza.pdf"));
        printer.setOutputFileName(path);
        printer.setPageSize(QPageSize(QPageSize::Letter));
        printer.setPageMargins(QMarginsF(5, 5, 5, margin), QPageLayout::Millimeter);
        QtPrintDevice device(printer);
        device.SetLabels({QStringLiteral("Método"), QStringLiteral("analista"),
                          QStringLiteral("metodo.w10 · SHA-256 0123 · impreso hoy")});
        QStringList values;
        // Sixty values are enough to push the report onto a second page, which the page count
        // below relies on.
        for (int i = 0; i < 60; ++i)
            values.append(QStringLiteral("99.%1").arg(i));
        FakeRecord record(values);
        record.name = QStringLiteral("Valoración");
        LaserReport::PrintGeneralInfo(device, record);

        QProcess process;
        // With -bbox pdftotext writes each word as an element with its box, and "-" sends the
        // result to standard output, where the test reads it.
        process.start(pdftotext, {QStringLiteral("-bbox"), path, QStringLiteral("-")});
        QVERIFY(process.waitForFinished(30000));
        const QString html = QString::fromUtf8(process.readAllStandardOutput());
        // Each page: its height, then its words with their boxes in points from the top.
        const QStringList pages = html.split(QStringLiteral("<page "));
        // The split leaves the document's head as element 0, so the loop below skips it with
        // mid(1).
        QCOMPARE(pages.size(), 3); // what comes before the first page, and two pages
        // Captures 1 and 2 are the top and bottom of the word's box, capture 3 its text. Tops and
        // bottoms grow downwards, so a larger yMax is nearer the paper's foot.
        const QRegularExpression word(QStringLiteral(
            "yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
        for (const QString& page : pages.mid(1)) {
            const double height = QRegularExpression(QStringLiteral("height=\"([0-9.]+)\""))
                                      .match(page)
                                      .captured(1)
                                      .toDouble();
            // Letter is 11 inches high, 792 points, so the trace's bottom may be at 775 at most. A
            // height that was not found converts to 0 and fails here, before it is used in a
            // subtraction.
            QVERIFY(height > 700);
            double traceTop = -1;
            double traceBottom = -1;
            double lowestText = 0;
            for (auto it = word.globalMatch(page); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                // Words are split at spaces, so one word has to stand for the line. "SHA-256" is
                // surrounded by spaces in the label and serves to find it.
                if (m.captured(3) == QLatin1String("SHA-256")) {
                    traceTop = m.captured(1).toDouble();
                    traceBottom = m.captured(2).toDouble();
                }
            }
            QVERIFY2(traceBottom > 0, qPrintable(page.left(300)));
            // A second pass, because the trace's top is known only once the first has seen the
            // whole page. Only words that end above that top are counted; if there are none,
            // lowestText stays 0 and the check below fails.
            for (auto it = word.globalMatch(page); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                if (m.captured(2).toDouble() < traceTop)
                    lowestText = std::max(lowestText, m.captured(2).toDouble());
            }
            // 6 mm are 17 points.
            QVERIFY2(height - traceBottom >= 17.0,
                     qPrintable(QStringLiteral("%1 of %2").arg(traceBottom).arg(height)));
            QVERIFY(lowestText > 0 && lowestText <= traceTop);
        }
    }

    // Never saved, saved (the fingerprint is the file's), changed since.
    void theTraceFollowsTheFile() {
        TypeThreeLots();
        QVERIFY(main_->PrintLabels().trace.startsWith(QStringLiteral("(sin guardar) · SHA-256 ")));
        QCOMPARE(main_->PrintLabels().title, QStringLiteral("Método"));

        const QString path = dir_.filePath(QStringLiteral("metodo.w10"));
        // The one answer given for the save dialog. The later saves in this test get no new one
        // and must go to the same file.
        dialogs_->saveAnswers = {path};
        Trigger("FileSaveItem");
        const QString saved = main_->PrintLabels().trace;
        QVERIFY2(saved.startsWith(QStringLiteral("metodo.w10 · SHA-256 ") +
                                  Sha256Hex(FileContents(path)) + QStringLiteral(" · impreso ")),
                 qPrintable(saved));
        QVERIFY(saved.contains(QStringLiteral(" por ") + CurrentUserAccount().login));

        Finforma->SetCellText(1, 2, QStringLiteral("100.5"));
        // The mark is set explicitly here; the test does not depend on SetCellText setting it.
        Finforma->SetModified(true);
        const QString changed = main_->PrintLabels().trace;
        QVERIFY2(changed.startsWith(QStringLiteral("metodo.w10 (modificado) · SHA-256 ")),
                 qPrintable(changed));
        // The file on disk has not been written since, so its hash is still the old one, and a
        // changed method must not show it.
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
        // This save must write although IsModified() is false, or the new title would not reach
        // the file. It is looked for as a whole line, between two CRLFs.
        Trigger("FileSaveItem");
        QVERIFY(FileContents(path).contains("\r\nCarta revisada\r\n"));
        QVERIFY(main_->PrintLabels().trace.startsWith(QStringLiteral("metodo.w10 · SHA-256 ") +
                                                      Sha256Hex(FileContents(path))));
    }

    void theSettingTurnsItOff() {
        TypeThreeLots();
        // Set while the program is already running, so the labels must follow the setting without
        // a restart. Only the trace goes; the title stays.
        SetTraceSetting(false);
        QVERIFY(main_->PrintLabels().trace.isEmpty());
        QCOMPARE(main_->PrintLabels().title, QStringLiteral("Método"));
    }

    // A chart printed from its window carries the line under it.
    void aPrintedChartCarriesIt() {
        TypeThreeLots();
        RecordingPrintDevice device;
        // Leaves room below the printable height, where the last check expects the trace to be.
        device.bottomMargin = 300;
        InstallPrintDevice(&device);
        dialogs_->printAnswer = true;
        RunChart(*main_, "mnugcontrol", PlotForm, [] { PlotForm->ImprimeClick(); });
        QCOMPARE(device.pages.size(), 1);
        // The trace is expected to be the last text drawn on the page.
        const QString last = device.Texts(0).last();
        QVERIFY2(last.contains(QStringLiteral("(sin guardar) · SHA-256 ")), qPrintable(last));
        QVERIFY(last.endsWith(QStringLiteral(" · página 1 de 1")));
        // A recorded text begins with its position, "x,y", then a space. From "120,6650 (sin
        // guardar)..." the first section gives "120,6650" and the second "6650", the height on the
        // page, which must be at or past pageHeight.
        QVERIFY(last.section(QLatin1Char(' '), 0, 0).section(QLatin1Char(','), 1).toInt() >=
                device.pageHeight);
    }
};

QTEST_MAIN(TestPrintTrace)
#include "tst_printtrace.moc"
