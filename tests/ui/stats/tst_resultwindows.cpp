/*
 * Runs the statistics commands from the main menu and checks the result windows they open in the
 * client area. A test fills the capture, calls Run with the name of a menu item and collects the
 * windows by caption with Windows; it then compares their lines or works the text control with
 * keys and mouse. Failed calculations are read from the scripted dialogs instead. The tests also
 * cover how a window opens, scrolls, lets its text be copied and, for the report, closes.
 */
#include "app/Forms.h"
#include "app/Main.h"
#include "capture/Fdatos.h"
#include "platform/RegionalSettings.h"
#include "stats/ResultForm.h"
#include "support/ScriptedDialogs.h"
#include "support/WindowTesting.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <memory>

using namespace WindowTesting;

class TestResultWindows : public QObject, private ProgramFixture {
    Q_OBJECT

    QList<TResultForm*> Windows(const QString& caption) const {
        QList<TResultForm*> windows;
        // The list comes in order of creation, so index 0 is the oldest window; eachRunIsASnapshot
        // relies on this to tell the runs apart.
        for (QMdiSubWindow* window : main_->ClientArea()->subWindowList()) {
            auto* form = qobject_cast<TResultForm*>(window->widget());
            // A closed window may still be in the list, so hidden ones are left out.
            if (form != nullptr && !window->isHidden() && form->windowTitle() == caption)
                windows.append(form);
        }
        return windows;
    }
    // Runs a command as the menu does, inside its guard.
    void Run(const char* item) {
        auto* action = main_->findChild<QAction*>(QLatin1String(item));
        // A failed check returns from Run only, not from the test that called it, though QtTest
        // still marks that test as failed.
        QVERIFY(action != nullptr && action->isEnabled());
        action->trigger();
    }

private slots:
    void init() {
        Start(Opening::NewMethod);
        main_->ApplyCommandEvent(CommandEvent::GridEntered);
    }
    void cleanup() { Stop(); }

    void eachRunIsASnapshot() {
        FillCapture({"98", "100", "99"});
        Run("mnuehistorica");
        Run("mnuehistorica");
        QList<TResultForm*> windows = Windows(QStringLiteral("Cartas de Control"));
        QCOMPARE(windows.size(), 2);
        QCOMPARE(windows[0]->Lines(), windows[1]->Lines());
        // Changes lot 3 while two windows are open. They must keep the old result, and only a new
        // run may show the new one.
        Finforma->SetCellText(1, 3, QStringLiteral("102"));
        Run("mnuehistorica");
        windows = Windows(QStringLiteral("Cartas de Control"));
        QCOMPARE(windows.size(), 3);
        // The mean of 98, 100 and 99 is 297 / 3 = 99; with 102 in place of 99 it is 300 / 3 = 100.
        QCOMPARE(windows[0]->Lines()[4], QStringLiteral("MEDIA ARITMÉTICA = 99"));
        QCOMPARE(windows[2]->Lines()[4], QStringLiteral("MEDIA ARITMÉTICA = 100"));
    }

    void allLotsZero() {
        FillCapture({"0", "0", "0"});
        Run("mnuehistorica");
        // The calculation fails on lots that are all zero, and then no empty or half-written
        // window may stay behind.
        QVERIFY(Windows(QStringLiteral("Cartas de Control")).isEmpty());
        QCOMPARE(dialogs_->errors,
                 QStringList{QStringLiteral("Invalid floating point operation.")});
        Run("mnuamovil");
        const QList<TResultForm*> windows = Windows(QStringLiteral("Amplitud Movil"));
        QCOMPARE(windows.size(), 1);
        // Three lots give two ranges, both 0 - 0 = 0. The first two lines are skipped because they
        // come before the values.
        QCOMPARE(windows[0]->Lines().mid(2),
                 (QStringList{"Amplitud Móvil (1 ) = 0", "Amplitud Móvil (2 ) = 0"}));
    }

    // The moving-range window says first which lots the limits come from, as the others do.
    void movingRangesSayTheirLotsFirst() {
        FillCapture({"98", "100", "99", "101"});
        // Only the exclusion is set; with no baseline given, the limits cover all the lots, 1 to
        // 4.
        LotAnnotations annotations;
        annotations.exclusions[3] = QStringLiteral("Columna dañada");
        Finforma->SetAnnotations(annotations);
        Run("mnuamovil");
        const QList<TResultForm*> windows = Windows(QStringLiteral("Amplitud Movil"));
        QCOMPARE(windows.size(), 1);
        const QStringList lines = windows[0]->Lines();
        QCOMPARE(
            lines.mid(0, 3),
            (QStringList{QStringLiteral("Límites calculados con los lotes 1 a 4; excluidos: 3"),
                         QStringLiteral("Lote 3 excluido: Columna dañada"), QString()}));
        QCOMPARE(lines.mid(3, 1),
                 QStringList{QStringLiteral(
                     "VALORES DE LA AMPLITUD MÓVIL DEL PORCENTAJE RECUPERADO DE LOS LOTES")});
    }

    void failedValidationOpensNoWindow() {
        // Lot 2 is empty, so both commands must stop at validation with one message each, two in
        // all.
        FillCapture({"98", "", "99"});
        Run("mnuamovil");
        Run("mnuinforme");
        QVERIFY(Windows(QStringLiteral("Amplitud Movil")).isEmpty());
        QVERIFY(Windows(QStringLiteral("Informe")).isEmpty());
        QCOMPARE(dialogs_->messages.size(), 2);
    }

    void hundredLotsCanBeScrolledTo() {
        QStringList values;
        for (int i = 0; i < 100; ++i)
            values.append(QStringLiteral("99.%1").arg(i));
        FillCapture(values);
        Run("mnuamovil");
        TResultForm* window = Windows(QStringLiteral("Amplitud Movil")).value(0);
        QVERIFY(window != nullptr);
        // A hundred lots give 99 ranges, and two lines come before them: 99 + 2 = 101.
        QCOMPARE(window->Lines().size(), 101);
        auto* memo = window->findChild<QPlainTextEdit*>(QStringLiteral("memoamovil"));
        QVERIFY(memo->isReadOnly());
        // Read-only but enabled: a disabled control would not take the mouse or keys needed to
        // scroll it.
        QVERIFY(memo->isEnabled());
        QScrollBar* bar = memo->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum());
        Settle();
        // Reads the text 5 pixels above the lower edge, which must be the last range: 99.99 -
        // 99.98 = 0.01.
        QCOMPARE(memo->cursorForPosition(QPoint(5, memo->viewport()->height() - 5)).block().text(),
                 QStringLiteral("Amplitud Móvil (99 ) = 0.01"));
    }

    void textCanBeSelectedAndCopied_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::newRow("moving ranges") << "mnuamovil"
                                       << "Amplitud Movil";
        QTest::newRow("control limits") << "mnuehistorica"
                                        << "Cartas de Control";
        QTest::newRow("signals") << "mnusenales"
                                 << "Señales fuera de control";
    }
    void textCanBeSelectedAndCopied() {
        QFETCH(QString, item);
        QFETCH(QString, caption);
        FillCapture({"98", "100", "99", "97", "112"});
        Run(item.toLatin1().constData());
        TResultForm* window = Windows(caption).value(0);
        QVERIFY(window != nullptr);
        auto* memo = window->findChild<QPlainTextEdit*>();
        QVERIFY(memo != nullptr);
        const QString text = memo->toPlainText();
        QVERIFY(text.size() > 20);
        // The window opened by its command takes the keys at once.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(memo));
        // Emptied first, so that text left by an earlier row cannot pass for a successful copy.
        QApplication::clipboard()->clear();
        QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), text);
        // Still read-only: typing, deleting and pasting change nothing.
        QTest::keyClicks(memo, QStringLiteral("x"));
        QTest::keyClick(memo, Qt::Key_Delete);
        QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(memo->toPlainText(), text);
        // A drag of the mouse over the first line selects its start.
        QTextCursor start = memo->textCursor();
        // Moving the cursor to the start also drops the selection, so what is selected afterwards
        // comes from the drag alone.
        start.movePosition(QTextCursor::Start);
        memo->setTextCursor(start);
        const QRect first = memo->cursorRect(start);
        QWidget* viewport = memo->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, first.center());
        // The drag is level and stays on the first line. A selection over two lines would hold a
        // paragraph separator in place of the line break and would not match the start of the
        // text.
        QTest::mouseMove(viewport, first.center() + QPoint(60, 0));
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier,
                            first.center() + QPoint(60, 0));
        const QString selected = memo->textCursor().selectedText();
        QVERIFY2(selected.size() >= 3, qPrintable(selected));
        QVERIFY(text.startsWith(selected));
    }

    void windowsOpenShowingWholeLines_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("lots");
        QTest::addColumn<QChar>("separator");
        QTest::newRow("moving ranges") << "mnuamovil"
                                       << "Amplitud Movil" << 9 << QChar('.');
        QTest::newRow("control limits, decimal comma") << "mnuehistorica"
                                                       << "Cartas de Control" << 9 << QChar(',');
        QTest::newRow("report") << "mnuinforme"
                                << "Informe" << 9 << QChar('.');
        QTest::newRow("100 moving ranges") << "mnuamovil"
                                           << "Amplitud Movil" << 100 << QChar('.');
        QTest::newRow("report of 100 lots, decimal comma") << "mnuinforme"
                                                           << "Informe" << 100 << QChar(',');
    }
    void windowsOpenShowingWholeLines() {
        QFETCH(QString, item);
        QFETCH(QString, caption);
        QFETCH(int, lots);
        QFETCH(QChar, separator);
        SetDecimalSeparator(separator);
        QStringList values;
        // Each value has three decimals, so all are equally wide: lot 1 gives 037 and lot 30 gives
        // 1110 % 1000 = 110. The decimal sign is the one just set, so the capture can read them.
        for (int lot = 0; lot < lots; ++lot)
            values.append(QStringLiteral("99%1%2").arg(separator).arg(lot * 37 % 1000, 3, 10,
                                                                      QLatin1Char('0')));
        FillCapture(values);
        Run(item.toLatin1().constData());
        // Put back before the first check that could end the test, since the setting would carry
        // over to the tests that follow. The window already has its text by then.
        SetDecimalSeparator(QLatin1Char('.'));
        Settle();
        TResultForm* window = Windows(caption).value(0);
        QVERIFY(window != nullptr);
        auto* memo = window->findChild<QPlainTextEdit*>();
        const int height = memo->viewport()->height();
        bool allShown = true;
        for (QTextBlock block = memo->document()->firstBlock(); block.isValid();
             block = block.next()) {
            // The rectangle is measured in the viewport, so it can be compared with the viewport's
            // height without allowing for scrolling.
            const QRect line = memo->cursorRect(QTextCursor(block));
            // A line may be drawn a fraction of a pixel from where its rectangle says.
            if (line.top() >= height - 1) {
                allShown = false;
                continue;
            }
            // Every line shown whole on one line: none wraps, at the comma or anywhere else.
            QCOMPARE(block.layout()->lineCount(), 1);
            QVERIFY2(line.bottom() <= height, qPrintable(block.text()));
        }
        // All of the text, or as much as the client area holds; the window is inside it.
        auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
        QVERIFY(main_->ClientArea()->viewport()->rect().contains(frame->geometry()));
        // If some text is out of sight, the window must have grown nearly to the bottom of the
        // client area. In an area 600 high with lines of 15, its lower edge has to be past 600 -
        // 30 - 40 = 530.
        QVERIFY(allShown || frame->geometry().bottom() > main_->ClientArea()->viewport()->height() -
                                                             2 * memo->fontMetrics().lineSpacing() -
                                                             40);
        // The text must be shown from its first line, not scrolled to the end by the writing.
        QCOMPARE(memo->verticalScrollBar()->value(), 0);
    }

    void reportClosesOnAnyKeyOrClick() {
        FillCapture({"98", "100", "99"});
        Run("mnuinforme");
        // Two reports are opened, so that closing one can be seen to leave the other alone.
        Run("mnuinforme");
        QList<TResultForm*> reports = Windows(QStringLiteral("Informe"));
        QCOMPARE(reports.size(), 2);
        QCOMPARE(reports[0]->Lines().size(), 37);
        auto* text = reports[1]->findChild<QPlainTextEdit*>(QStringLiteral("mminforme"));
        // The scroll bars are not the text.
        QTest::mousePress(text->verticalScrollBar(), Qt::LeftButton);
        QTest::mouseRelease(text->verticalScrollBar(), Qt::LeftButton);
        Settle();
        QCOMPARE(Windows(QStringLiteral("Informe")).size(), 2);
        // Shift types nothing, yet it counts as a key and closes the report that received it.
        QTest::keyClick(text, Qt::Key_Shift);
        Settle();
        QCOMPARE(Windows(QStringLiteral("Informe")).size(), 1);
        // Looked up again, because the earlier pointer belongs to the report that has just closed.
        text = Windows(QStringLiteral("Informe"))[0]->findChild<QPlainTextEdit*>(
            QStringLiteral("mminforme"));
        // The right button closes the report as well; the click goes to the viewport, which is
        // where the text gets its mouse events.
        QTest::mouseClick(text->viewport(), Qt::RightButton);
        Settle();
        QVERIFY(Windows(QStringLiteral("Informe")).isEmpty());
        QVERIFY(Finforma != nullptr); // the capture window stays
    }

    void failedReportKeepsItsWindow() {
        // The mean of -1 and 1 is 0, and the report ends in a division by zero partway through.
        FillCapture({"-1", "1"});
        Run("mnuinforme");
        const QList<TResultForm*> reports = Windows(QStringLiteral("Informe"));
        QCOMPARE(reports.size(), 1);
        // The lines written before the failure stay in the window: 14 fixed ones and two for each
        // of the two lots, 18 in all, against 37 for the complete report of three lots above.
        QCOMPARE(reports[0]->Lines().size(), 14 + 2 * 2);
        QCOMPARE(dialogs_->errors, QStringList{QStringLiteral("Floating point division by zero.")});
    }
};

QTEST_MAIN(TestResultWindows)
#include "tst_resultwindows.moc"
