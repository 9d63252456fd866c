/*
 * Drives the laser and DeskJet section choosers inside a started program and checks what a press
 * of their buttons leaves behind: a PDF on disk, a message, an error or nothing. Before a test
 * runs, a nine-lot capture is filled and the printer from AppPrinter() is pointed at one PDF path
 * in a temporary directory. The tests then open a chooser, press its buttons, and read the result
 * from that file's page count or from the scripted dialogs, whose printAnswer decides whether the
 * print dialog is accepted.
 */
#include "app/Forms.h"
#include "app/Main.h"
#include "app/Startup.h"
#include "capture/Fdatos.h"
#include "platform/Errors.h"
#include "platform/QtPrintDevice.h"
#include "print/DeskJetChooser.h"
#include "print/LaserChooser.h"
#include "print/PrinterOptionsDialog.h"
#include "support/ScriptedDialogs.h"
#include "support/TestFiles.h"
#include "support/WindowTesting.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace WindowTesting;

// QObject has to stay the first base, as moc requires. The fixture supplies the program under
// test, reached through main_, and the scripted dialogs in dialogs_.
class TestChoosers : public QObject, private ProgramFixture {
    Q_OBJECT

    QTemporaryDir dir_;
    // The one path that the tests in this class print to; init() sets it and clears away the file
    // of the test before.
    QString pdf_;

    // Writes "99.1", "99.2" and so on, one value per lot. Lot 10 gets "99.10", which as a number
    // equals lot 1's "99.1", so the values differ as text only.
    static void Capture(int lots) {
        QStringList values;
        for (int row = 1; row <= lots; ++row)
            values.append(QStringLiteral("99.%1").arg(row));
        FillCapture(values);
    }
    // Counts page objects in the raw bytes of the PDF. The line feed or space required after
    // "Page" keeps the "/Type /Pages" tree node out of the count. A file that cannot be opened
    // gives 0, so a job that wrote nothing fails the comparison.
    static qsizetype Pages(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return 0;
        const QByteArray bytes = file.readAll();
        return bytes.count("/Type /Page\n") + bytes.count("/Type /Page ");
    }

private slots:
    void init() {
        Start(Opening::NewMethod);
        main_->ApplyCommandEvent(CommandEvent::LastRowKey);
        Capture(9);
        pdf_ = dir_.filePath(QStringLiteral("informe.pdf"));
        // The directory lives as long as the test object, so a PDF from an earlier test would
        // otherwise answer the exists() checks.
        QFile::remove(pdf_);
        AppPrinter().setOutputFormat(QPrinter::PdfFormat);
        AppPrinter().setOutputFileName(pdf_);
        AppPrinter().setPageSize(QPageSize(QPageSize::Letter));
        // Landscape is set on purpose: printsOneJobPerPress expects the job itself to turn the
        // page to portrait.
        AppPrinter().setPageOrientation(QPageLayout::Landscape);
    }
    void cleanup() {
        Stop();
        AppPrinter().setOutputFileName(QString());
    }

    void invalidRecordOpensNoChooser() {
        // The second index is the lot: emptying (1, 4) is answered by the message about lote4.
        Finforma->SetCellText(1, 4, QString());
        main_->findChild<QAction*>(QStringLiteral("PrintLasser"))->trigger();
        QVERIFY(!Fopprt1->isVisible());
        QCOMPARE(dialogs_->messages,
                 QStringList{QStringLiteral("Falta capturar el valor del lote4.")});
    }

    void printsOneJobPerPress() {
        main_->findChild<QAction*>(QStringLiteral("PrintLasser"))->trigger();
        QVERIFY(Fopprt1->isVisible());
        QCOMPARE(Fopprt1->Section(), 0);

        // A declined print dialog writes no file and leaves the chooser open for another press.
        dialogs_->printAnswer = false;
        Fopprt1->BitBtn1Click();
        QVERIFY(!QFile::exists(pdf_));
        QVERIFY(Fopprt1->isVisible());

        dialogs_->printAnswer = true;
        Fopprt1->BitBtn1Click();
        QCOMPARE(Pages(pdf_), qsizetype{1});
        QCOMPARE(AppPrinter().pageLayout().orientation(), QPageLayout::Portrait);
        // With the first PDF gone, the next page count can only come from the second job.
        QVERIFY(QFile::remove(pdf_));
        Fopprt1->SetSection(2);
        Fopprt1->BitBtn1Click();
        QCOMPARE(Pages(pdf_), qsizetype{1});
        // Three presses, one declined and two accepted, each asked once.
        QCOMPARE(dialogs_->printDialogs, 3);
    }

    void longListingContinuesInThePdf() {
        // The nine lots of init() fit on one page; forty run over onto a second.
        Capture(40);
        main_->PrintLaserReport();
        Fopprt1->BitBtn1Click();
        QCOMPARE(Pages(pdf_), qsizetype{2});
    }

    void enterPressesAceptar_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        // A keypad Enter arrives with KeypadModifier set, so a handler that compared the modifiers
        // with none would miss it.
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }
    void enterPressesAceptar() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        main_->PrintLaserReport();
        // Declining keeps the chooser open after the first key, which the second half of the test
        // needs.
        dialogs_->printAnswer = false;
        QWidget* item = Fopprt1->findChildren<QRadioButton*>().at(1);
        item->setFocus();
        QTest::keyClick(item, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(dialogs_->printDialogs, 1);
        QVERIFY(Fopprt1->isVisible());
        // On "Cancelar" Enter presses "Cancelar".
        QWidget* cancel = Fopprt1->findChild<QWidget*>(QStringLiteral("BitBtn2"));
        cancel->setFocus();
        QTest::keyClick(cancel, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(dialogs_->printDialogs, 1);
        QVERIFY(!Fopprt1->isVisible());
    }

    // A key held down is one press: its repeats would each print the section once more.
    void heldEnterPrintsOnce_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::newRow("on a section, Return") << "section" << int(Qt::Key_Return);
        QTest::newRow("on a section, keypad Enter") << "section" << int(Qt::Key_Enter);
        QTest::newRow("on Aceptar, Return") << "BitBtn1" << int(Qt::Key_Return);
    }
    void heldEnterPrintsOnce() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        main_->PrintLaserReport();
        dialogs_->printAnswer = false;
        QWidget* focused = focus == QLatin1String("section")
                               ? static_cast<QWidget*>(Fopprt1->findChildren<QRadioButton*>().at(1))
                               : Fopprt1->findChild<QWidget*>(focus);
        QVERIFY(focused != nullptr);
        focused->setFocus();
        const auto press = [&](bool repeated) {
            // The last argument is the auto-repeat flag, which QTest::keyClick cannot set, so the
            // event is built by hand.
            QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, QStringLiteral("\r"), repeated);
            QApplication::sendEvent(focused, &event);
        };
        press(false);
        for (int i = 0; i < 30; ++i)
            press(true);
        QCOMPARE(dialogs_->printDialogs, 1);
        // The next press of the key is a press again.
        press(false);
        // No release was sent in between: the missing repeat flag alone makes this a new press,
        // and the count goes from 1 to 2.
        QCOMPARE(dialogs_->printDialogs, 2);
    }

    void failedPrintIsReportedAndLeavesNoFile() {
        Capture(40);
        main_->PrintLaserReport();
        QFile old(pdf_);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("%PDF-1.4 anterior\n");
        old.close();
        {
            // The limit lives only inside this block, so the checks further down run after it has
            // ended.
            const FileSizeLimit limit(4096);
            QVERIFY(limit.IsSet());
            // This is a real click, because a direct BitBtn1Click() lets exceptions out to its
            // caller, as recordChangedSinceTheChooserOpened shows. Here the failure has to end as
            // a report.
            Fopprt1->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
        }
        QCOMPARE(dialogs_->errors, QStringList{QStringLiteral("Disk full.")});
        QVERIFY(Fopprt1->isVisible());
        // The file that was there stays as it was, and nothing else is left beside it.
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("%PDF-1.4 anterior\n"));
        // Hidden files are listed too, so a temporary file with a leading dot would also be found.
        QCOMPARE(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("informe.pdf")});
    }

    void copiesInAPdf_data() {
        QTest::addColumn<bool>("collate");
        QTest::newRow("collated") << true;
        QTest::newRow("page by page") << false;
    }
    void copiesInAPdf() {
        QFETCH(bool, collate);
        Capture(40);
        AppPrinter().setCopyCount(2);
        AppPrinter().setCollateCopies(collate);
        main_->PrintLaserReport();
        Fopprt1->BitBtn1Click();
        // Put back before the comparison: a failing QCOMPARE returns at once and would leave two
        // copies set for the tests that follow.
        AppPrinter().setCopyCount(1);
        // Two pages for forty lots, times two copies, make 4 in either order. Only the count is
        // compared, not the order of the pages.
        QCOMPARE(Pages(pdf_), qsizetype{4});
    }

    void selectionKeptAfterCancelar() {
        main_->PrintLaserReport();
        // Section 1 differs from the initial 0, so finding it again proves that the choice was
        // kept.
        Fopprt1->SetSection(1);
        Fopprt1->BitBtn2Click();
        QVERIFY(!Fopprt1->isVisible());
        main_->PrintLaserReport();
        QVERIFY(Fopprt1->isVisible());
        QCOMPARE(Fopprt1->Section(), 1);
    }

    void recordChangedSinceTheChooserOpened() {
        main_->PrintLaserReport();
        // The value is emptied after the chooser has opened, so the press itself has to check the
        // record again.
        Finforma->SetCellText(1, 2, QString());
        Fopprt1->BitBtn1Click();
        QCOMPARE(dialogs_->messages,
                 QStringList{QStringLiteral("Falta capturar el valor del lote2.")});
        QCOMPARE(dialogs_->printDialogs, 0);
        // A value that is not a number fails before any job begins.
        Finforma->SetCellText(1, 2, QStringLiteral("abc"));
        Fopprt1->SetSection(1);
        QVERIFY_THROWS_EXCEPTION(ConversionError, Fopprt1->BitBtn1Click());
        QVERIFY(!QFile::exists(pdf_));
    }

    void choosersCloseWithTheCapture() {
        main_->PrintLaserReport();
        // Both choosers stand open together, as neither call waits for its window to close.
        main_->FilePrint();
        QVERIFY(Fopprt->isVisible());
        main_->mnucloseClick();
        QVERIFY(!Fopprt1->isVisible());
        QVERIFY(!Fopprt->isVisible());
    }

    void printerOptionsOpenTheirChooser() {
        // The initial choices, 0 and 1, lead to Fopprt; printer type 1, set below, leads to
        // Fopprt1.
        QCOMPARE(FOPRT->PrinterType(), 0);
        QCOMPARE(FOPRT->MarginChoice(), 1);
        FOPRT->BitBtn1Click();
        QVERIFY(Fopprt->isVisible());
        FOPRT->SetChoices(1, 2);
        FOPRT->BitBtn1Click();
        QVERIFY(Fopprt1->isVisible());
        // Fopprt is still open from the first press and prints although the options have since
        // moved on to the other chooser.
        Fopprt->SetSection(0);
        Fopprt->BitBtn1Click();
        QCOMPARE(Pages(pdf_), qsizetype{1});
    }
};

QTEST_MAIN(TestChoosers)
#include "tst_choosers.moc"
