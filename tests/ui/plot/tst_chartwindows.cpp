/*
 * Drives the two chart windows and the options dialog inside a running program, and checks what
 * they plot, draw, print and hand back. A typical test fills the capture grid, triggers a menu
 * command and looks at the window from inside its modal loop, then compares the results once the
 * loop has ended. The windows, the dialog and the printer are reached through globals, so what a
 * test sets on the printer has to be put back by that test. Messages and errors are read from the
 * scripted dialogs, which record them as lists.
 */
#include "app/Forms.h"
#include "app/Main.h"
#include "app/Startup.h"
#include "capture/Fdatos.h"
#include "platform/CommandGuard.h"
#include "platform/Errors.h"
#include "platform/QtPrintDevice.h"
#include "plot/ChartLoading.h"
#include "plot/ControlChartOptions.h"
#include "plot/FrmPlot.h"
#include "plot/PlotForm.h"
#include "support/ScriptedDialogs.h"
#include "support/TestFiles.h"
#include "support/WindowTesting.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>

using namespace WindowTesting;

// ProgramFixture supplies the running program, with main_ as its main window and dialogs_ as the
// scripted answers and recorded messages. PlotForm, FrmPlot and OptionsDlg are usable only between
// Start and Stop.
class TestChartWindows : public QObject, private ProgramFixture {
    Q_OBJECT

    // Runs a command whose window is modal; inspect runs inside the modal loop, then the window
    // closes.
    void RunModal(const char* item, TChartWindow* window, const std::function<void()>& inspect) {
        // The timer has to be queued before the trigger, because trigger() does not return until
        // the modal window closes. It fires in the first pass of the window's own event loop. A
        // failed QCOMPARE inside inspect returns from inspect alone, so CrrClick still runs and
        // the loop still ends.
        QTimer::singleShot(0, window, [window, inspect] {
            inspect();
            window->CrrClick();
        });
        main_->findChild<QAction*>(QLatin1String(item))->trigger();
    }
    // Looks the field up by object name among the dialog's descendants. An unknown name gives
    // null, which the callers dereference unchecked, so renaming a field in the dialog means
    // renaming it here.
    QLineEdit* Field(TOptionsDialog* dialog, const char* name) {
        return dialog->findChild<QLineEdit*>(QLatin1String(name));
    }
    // Draws the chart as a paint does.
    static QImage Paint(TChartWindow* window, QSize size) {
        // QImage leaves its pixels uninitialised, so a pixel count on the result means something
        // only because Render paints the background as well.
        QImage image(size, QImage::Format_RGB32);
        QPainter painter(&image);
        window->Render(painter, size);
        return image;
    }
    // Counts pixels darker than mid-grey, so text and lines count and a light background does not.
    // Callers compare with a rough threshold, since fonts and smoothing change the exact number.
    static int DarkPixels(const QImage& image) {
        int dark = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        return dark;
    }

private slots:
    // Qt Test calls init and cleanup around each test function and each of its data rows, so
    // plotter contents and dialog texts do not carry over from one case to the next.
    void init() {
        Start(Opening::NewMethod);
        main_->ApplyCommandEvent(CommandEvent::GridEntered);
    }
    void cleanup() { Stop(); }

    void controlChartCommand() {
        FillCapture({"98", "100", "99"});
        // Set inside the modal loop and checked after it: if the command opened no window, the
        // lambda and its comparisons would never run, and without this flag they would be missed
        // in silence.
        bool shown = false;
        RunModal("mnugcontrol", PlotForm, [&] {
            shown = PlotForm->isVisible();
            TPlotter& plotter = PlotForm->Plotter();
            QCOMPARE(plotter.Data[1].Count, 3);
            QCOMPARE(plotter.Data[2].Point(2).X, 3.0);
            // The lots 98, 100 and 99 average 99, and their moving ranges 2 and 1 average 1.5, so
            // the lower limit is 99 - 2.66 * 1.5 = 95.01.
            QCOMPARE(plotter.Data[4].Point(1).Y, 99 - 2.66 * 1.5);
            QCOMPARE(plotter.YLabel, QStringLiteral("Porcentaje Recuperado"));
            QVERIFY(DarkPixels(Paint(PlotForm, QSize(491, 315))) > 500);
            QVERIFY(plotter.RangesKnown);
        });
        QVERIFY(shown);
        QVERIFY(!PlotForm->isVisible());
        QCOMPARE(PlotForm->Plotter().Data[1].Count, 0); // closing empties it
        // Closing drops the points but keeps the axis captions.
        QCOMPARE(PlotForm->Plotter().XLabel, QStringLiteral("Lote"));
    }

    void movingRangeChartCommand() {
        FillCapture({"98", "100"});
        RunModal("mnugam", FrmPlot, [&] {
            TPlotter& plotter = FrmPlot->Plotter();
            // Two lots give a single moving range, yet the line in series 3 runs on to x = 2, the
            // number of the last lot.
            QCOMPARE(plotter.Data[1].Count, 1);
            QCOMPARE(plotter.Data[3].Point(2).X, 2.0);
            QCOMPARE(plotter.YLabel, QStringLiteral("Amplitud Movil"));
        });
    }

    void failedComputationShowsNoWindow() {
        // The two results average 0, which makes the computation divide by zero. The command is
        // triggered directly, not through RunModal, because no modal loop opens to serve the
        // queued close.
        FillCapture({"-1", "1"});
        main_->findChild<QAction*>(QStringLiteral("mnugcontrol"))->trigger();
        QVERIFY(!PlotForm->isVisible());
        QCOMPARE(dialogs_->errors, QStringList{QStringLiteral("Floating point division by zero.")});
        QCOMPARE(PlotForm->Plotter().Data[1].Count, 0);
    }

    // Pressing OK again on untouched fields must not move the axis a second time. The first round
    // takes the lower end from 95 to 94, and the second has to leave it at 94.
    void optionsOkTwice() {
        FillCapture({"95.01", "104.99"});
        TPlotter& plotter = PlotForm->Plotter();
        LoadControlChart(plotter, *Finforma, PlotForm->Plotter().Limits,
                         PlotForm->Plotter().Ranges);
        // The loaded series are replaced by two bare points, so the limit lines cannot widen the Y
        // range.
        plotter.ClearPlot();
        plotter.AddPoint(1, 1, 95.01, 0, 0);
        plotter.AddPoint(1, 2, 104.99, 0, 0);
        Paint(PlotForm, QSize(491, 315));
        OptionsDlg->Fill(plotter);
        QCOMPARE(Field(OptionsDlg, "YMinEdit")->text(), QStringLiteral("95"));
        QCOMPARE(Field(OptionsDlg, "YMaxEdit")->text(), QStringLiteral("105"));
        for (int press = 0; press < 2; ++press) {
            OptionsDlg->TakeBack(plotter);
            // The range is settled while drawing, so each transfer is followed by a paint before
            // the fields are filled again or YMin is read.
            Paint(PlotForm, QSize(491, 315));
            OptionsDlg->Fill(plotter);
            QCOMPARE(Field(OptionsDlg, "YMinEdit")->text(), QStringLiteral("94"));
            QCOMPARE(Field(OptionsDlg, "YMaxEdit")->text(), QStringLiteral("105"));
        }
        Field(OptionsDlg, "YMinEdit")->setText(QStringLiteral("90"));
        Field(OptionsDlg, "YMaxEdit")->setText(QStringLiteral("110"));
        OptionsDlg->TakeBack(plotter);
        Paint(PlotForm, QSize(491, 315));
        // The typed range is not the drawn one: 90 to 110 spans 20 and its lower end is drawn at
        // 88, while the upper end stays as typed.
        QCOMPARE(plotter.YMin, 88.0);
        QCOMPARE(plotter.YMax, 110.0);
    }

    // Pasting into a caption turns a trailing CR LF pair into one space, so the text stays on one
    // line.
    void captionsKeepLongTextsAndPasteNoLineEnds() {
        QGuiApplication::clipboard()->setText(QStringLiteral("Lote\r\n"));
        for (const char* name : {"TitleEdit", "XLblEdit", "YLblEdit"}) {
            QLineEdit* field = Field(OptionsDlg, name);
            field->clear();
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(field->text(), QStringLiteral("Lote "));
        }
        // Typing stops at the field's limit, or at the length of a longer text it was given.
        QLineEdit* y = Field(OptionsDlg, "YLblEdit");
        QTest::keyClick(y, Qt::Key_End);
        // The field holds "Lote ", 5 characters, and its limit is 40, so only 35 of the 50 typed
        // letters fit.
        QTest::keyClicks(y, QString(50, QLatin1Char('z')));
        QCOMPARE(y->text(), QStringLiteral("Lote ") + QString(35, QLatin1Char('z')));

        const QString longTitle(90, QLatin1Char('t'));
        // Both texts exceed their fields' limits of 60 and 40. Set by the program they must
        // survive uncut, or opening the dialog and pressing OK would shorten a stored caption.
        OptionsDlg->SetCaptions({longTitle, QStringLiteral("X"), QString(45, QLatin1Char('y'))});
        QCOMPARE(OptionsDlg->TitleText(), longTitle);
        QCOMPARE(OptionsDlg->YLabelText(), QString(45, QLatin1Char('y')));
        // The limit has grown to the 45 characters given. Backspace leaves 44, so the first z fits
        // and the second is refused.
        QTest::keyClick(y, Qt::Key_Backspace);
        QTest::keyClicks(y, QStringLiteral("zz"));
        QCOMPARE(y->text(), QString(44, QLatin1Char('y')) + "z");
    }

    // TakeBack works through the fields in order and throws at the first one that does not
    // convert. What came before it is kept (title, X minimum) and what comes after is untouched (Y
    // maximum, grid level), so the order of the transfer is part of its behaviour.
    void optionsTransferStopsAtAFieldThatDoesNotConvert() {
        TPlotter& plotter = PlotForm->Plotter();
        plotter.ClearPlot();
        plotter.SavedXMin = 1;
        plotter.SavedYMin = 2;
        plotter.SavedXMax = 3;
        plotter.SavedYMax = 4;
        OptionsDlg->Fill(plotter);
        OptionsDlg->SetCaptions(
            {QStringLiteral("Nuevo título"), QStringLiteral("X"), QStringLiteral("Y")});
        Field(OptionsDlg, "XMinEdit")->setText(QStringLiteral("0"));
        Field(OptionsDlg, "YMinEdit")->setText(QStringLiteral("abc"));
        // The last button stands for a non-zero grid level; that GridLevel is still 0 afterwards
        // shows the transfer never got that far.
        OptionsDlg->findChildren<QRadioButton*>().last()->setChecked(true);
        try {
            OptionsDlg->TakeBack(plotter);
            QFAIL("no failure");
        } catch (const ConversionError& error) {
            QCOMPARE(error.message(), QStringLiteral("'abc' is not a valid floating point value"));
        }
        QCOMPARE(plotter.Title, QStringLiteral("Nuevo título"));
        QCOMPARE(plotter.SavedXMin, 0.0);
        QCOMPARE(plotter.SavedYMin, 2.0);
        QCOMPARE(plotter.SavedYMax, 4.0);
        QCOMPARE(plotter.GridLevel, std::uint8_t{0});
    }

    void optionsRefuseRangesThatCannotBeScaled() {
        TPlotter& plotter = PlotForm->Plotter();
        plotter.ClearPlot();
        plotter.SavedXMin = 1;
        plotter.SavedXMax = 3;
        OptionsDlg->Fill(plotter);
        // Doubles of this size are 16 apart, so 1e17 and 1e17 + 16 are neighbours. The minimum is
        // below the maximum, yet no value lies between them for a scale to use, and a plain
        // comparison of the two would let the range through.
        Field(OptionsDlg, "XMinEdit")->setText(QStringLiteral("1e17"));
        Field(OptionsDlg, "XMaxEdit")->setText(QStringLiteral("100000000000000016"));
        Field(OptionsDlg, "YMinEdit")->setText(QStringLiteral("0"));
        Field(OptionsDlg, "YMaxEdit")->setText(QStringLiteral("10"));
        OptionsDlg->findChildren<QRadioButton*>()[3]->setChecked(true);
        OptionsDlg->TakeBack(plotter);
        QCOMPARE(dialogs_->messages,
                 QStringList{QStringLiteral("No es posible escalar el eje X con esos límites.")});
        // The refused X range goes back to 1 and 3 as a pair. Unlike a conversion failure, the
        // refusal does not stop the transfer, so the grid level chosen in the same dialog is still
        // taken.
        QCOMPARE(plotter.SavedXMin, 1.0);
        QCOMPARE(plotter.SavedXMax, 3.0);
        QCOMPARE(plotter.GridLevel, std::uint8_t{3});
    }

    void partialTransferKeepsOnlyScalableRanges() {
        TPlotter& plotter = PlotForm->Plotter();
        plotter.ClearPlot();
        plotter.SavedXMin = 1;
        // Scalable together with a minimum of 1. It becomes unusable only when the new minimum of
        // 1e17 is taken and the failure at YMinEdit then keeps the maximum from being replaced.
        plotter.SavedXMax = 100000000000000016.0;
        plotter.SavedYMin = 2;
        plotter.SavedYMax = 4;
        OptionsDlg->Fill(plotter);
        Field(OptionsDlg, "XMinEdit")->setText(QStringLiteral("1e17"));
        Field(OptionsDlg, "YMinEdit")->setText(QStringLiteral("abc"));
        QVERIFY_THROWS_EXCEPTION(ConversionError, OptionsDlg->TakeBack(plotter));
        // The minimum already taken is undone, because a failed transfer must not leave the
        // plotter with a range it cannot draw.
        QCOMPARE(plotter.SavedXMin, 1.0);
        QCOMPARE(plotter.SavedXMax, 100000000000000016.0);
        // A range that still scales is kept, as before.
        Field(OptionsDlg, "XMinEdit")->setText(QStringLiteral("10"));
        QVERIFY_THROWS_EXCEPTION(ConversionError, OptionsDlg->TakeBack(plotter));
        QCOMPARE(plotter.SavedXMin, 10.0);
        // A failure further on checks the Y range taken so far too.
        plotter.SavedYMax = 100000000000000016.0;
        Field(OptionsDlg, "YMinEdit")->setText(QStringLiteral("1e17"));
        // XMaxEdit is read after YMinEdit, so the new Y minimum has been taken by the time this
        // text fails. It would pair 1e17 with the saved maximum of 1e17 + 16, so it returns to 2,
        // while the X minimum of 10 still scales and stays.
        Field(OptionsDlg, "XMaxEdit")->setText(QStringLiteral("x"));
        QVERIFY_THROWS_EXCEPTION(ConversionError, OptionsDlg->TakeBack(plotter));
        QCOMPARE(plotter.SavedXMin, 10.0);
        QCOMPARE(plotter.SavedYMin, 2.0);
        // The undoing is silent: the exception is the one report the user gets, with no second
        // message about the limits.
        QVERIFY(dialogs_->messages.isEmpty());
    }

    // Positions are relative to each widget's parent, so widgets on different pages may have
    // nearly the same coordinates, as TitleEdit and XMinEdit do.
    void optionsPagesUseTheTablePositions_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry"); // an empty size: a label, whose size follows its text
        QTest::newRow("Label1") << "Label1" << QRect(16, 44, 0, 0);
        QTest::newRow("Label2") << "Label2" << QRect(16, 84, 0, 0);
        QTest::newRow("Label3") << "Label3" << QRect(16, 124, 0, 0);
        QTest::newRow("TitleEdit") << "TitleEdit" << QRect(80, 40, 298, 27);
        QTest::newRow("XLblEdit") << "XLblEdit" << QRect(80, 80, 298, 27);
        QTest::newRow("YLblEdit") << "YLblEdit" << QRect(80, 120, 298, 27);
        QTest::newRow("Label11") << "Label11" << QRect(16, 45, 0, 0);
        QTest::newRow("XMinEdit") << "XMinEdit" << QRect(72, 40, 121, 28);
        QTest::newRow("YMaxEdit") << "YMaxEdit" << QRect(256, 96, 121, 28);
        QTest::newRow("ReferenceGroup") << "ReferenceGroup" << QRect(168, 33, 121, 112);
    }
    void optionsPagesUseTheTablePositions() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        const auto* widget = OptionsDlg->findChild<QWidget*>(name);
        QVERIFY(widget != nullptr);
        // QRect counts as empty when its width or height is 0, which selects the rows that give a
        // position only.
        if (geometry.isEmpty())
            QCOMPARE(widget->pos(), geometry.topLeft());
        else
            QCOMPARE(widget->geometry(), geometry);
    }

    void referenceCaptionsDrawnWhole() {
        OptionsDlg->show();
        // Sizes and styles are settled once the dialog is really shown, so the measurements wait
        // for that.
        QVERIFY(QTest::qWaitForWindowExposed(OptionsDlg));
        const auto* group = OptionsDlg->findChild<QWidget*>(QStringLiteral("ReferenceGroup"));
        const QList<QRadioButton*> items = OptionsDlg->findChildren<QRadioButton*>();
        QCOMPARE(items.size(), 4);
        int bottom = 0;
        for (QRadioButton* item : items) {
            QStyleOptionButton option;
            option.initFrom(item);
            const QRect text =
                item->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, item);
            QVERIFY2(text.height() >= item->fontMetrics().height(), qPrintable(item->text()));
            QVERIFY(group->contentsRect().contains(item->geometry()));
            // Relies on findChildren listing the buttons from top to bottom. QRect::bottom() is
            // the last row inside the rectangle, hence the + 1: a button at top 20 with height 17
            // ends at 36, and the next may start at 37.
            QVERIFY(item->geometry().top() >= bottom);
            bottom = item->geometry().bottom() + 1;
        }
        // The labels too, on every page.
        for (const QLabel* label : OptionsDlg->findChildren<QLabel*>()) {
            // isHidden is true only for a widget hidden explicitly. A label on a page that is not
            // in front is not visible but still gets checked, which isVisible would prevent.
            if (label->isHidden())
                continue;
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
            QVERIFY2(label->height() >= label->sizeHint().height(), qPrintable(label->text()));
            // No edit field of its row is drawn over a caption's last letters.
            for (const QLineEdit* edit :
                 label->parentWidget()->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly)) {
                // An edit field belongs to the label's row when its vertical centre falls within
                // the label's height. Only direct children of the same parent are compared, so
                // both rectangles use the same coordinates.
                const int middle = edit->geometry().center().y();
                if (middle < label->geometry().top() || middle > label->geometry().bottom())
                    continue;
                QVERIFY2(!label->geometry().intersects(edit->geometry()),
                         qPrintable(label->text() + QStringLiteral(" / ") + edit->objectName()));
            }
        }
        OptionsDlg->hide();
    }

    void exportItemHasALetterOfItsOwn() {
        for (TChartWindow* window :
             {static_cast<TChartWindow*>(PlotForm), static_cast<TChartWindow*>(FrmPlot)}) {
            // The clash check needs the whole pop-up, since a letter is unique only in relation to
            // the other entries of its menu.
            QMenu* popup = window->PlotterPopupMenu();
            auto* exporta = window->findChild<QAction*>(QStringLiteral("Exporta"));
            QVERIFY(exporta != nullptr);
            QCOMPARE(exporta->text(), QStringLiteral("&Exportar imagen..."));
            QCOMPARE(AcceleratorClashes(popup, exporta), QStringList());
        }
    }

    void escDoesNotCloseTheChart() {
        FillCapture({"98", "100", "99"});
        bool open = false;
        RunModal("mnugcontrol", PlotForm, [&] {
            // The key goes to the focusable chart area and to the window itself, as either could
            // handle it. The visibility is read here because RunModal closes the window right
            // afterwards.
            QTest::keyClick(PlotForm->findChild<QWidget*>(QStringLiteral("PlotterBox")),
                            Qt::Key_Escape);
            QTest::keyClick(PlotForm, Qt::Key_Escape);
            open = PlotForm->isVisible();
        });
        QVERIFY(open);
    }

    void popupFromTheKeyboard_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("control chart, Shift+F10")
            << "mnugcontrol" << int(Qt::Key_F10) << int(Qt::ShiftModifier);
        QTest::newRow("control chart, Menu key")
            << "mnugcontrol" << int(Qt::Key_Menu) << int(Qt::NoModifier);
        QTest::newRow("moving-range chart, Shift+F10")
            << "mnugam" << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    }
    void popupFromTheKeyboard() {
        QFETCH(QString, item);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        FillCapture({"98", "100", "99"});
        TChartWindow* window = item == QLatin1String("mnugcontrol")
                                   ? static_cast<TChartWindow*>(PlotForm)
                                   : static_cast<TChartWindow*>(FrmPlot);
        bool focused = false;
        bool opened = false;
        bool overTheChart = false;
        // The temporary byte array lives until the end of this full expression, so the pointer
        // stays valid for the whole modal run.
        RunModal(item.toLatin1().constData(), window, [&] {
            QWidget* box = window->findChild<QWidget*>(QStringLiteral("PlotterBox"));
            focused = QTest::qWaitFor([box] { return QApplication::focusWidget() == box; });
            // Without a focused widget the key goes to the window, so a focus failure shows up in
            // its own check and not as a null pointer.
            QWidget* target = QApplication::focusWidget() != nullptr
                                  ? QApplication::focusWidget()
                                  : static_cast<QWidget*>(window);
            QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            QMenu* popup = window->PlotterPopupMenu();
            opened = QTest::qWaitFor([popup] { return popup->isVisible(); });
            // Both positions are in screen coordinates, the menu being a window of its own.
            overTheChart = window->frameGeometry().contains(popup->pos());
            // The menu has to be gone before RunModal closes the chart beneath it.
            popup->hide();
        });
        QVERIFY(focused);
        QVERIFY(opened);
        QVERIFY(overTheChart);
    }

    void optionsDialogBelongsToItsChart() {
        FillCapture({"98", "100", "99"});
        QWidget* owner = nullptr;
        QWindow* transientParent = nullptr;
        QWindow* chart = nullptr;
        RunModal("mnugcontrol", PlotForm, [&] {
            // A second modal loop runs inside the first: OpcClick returns only when the dialog
            // closes, so the rejection is queued beforehand. The window handles are read while
            // both windows are on screen.
            QTimer::singleShot(0, OptionsDlg, [&] {
                owner = OptionsDlg->parentWidget();
                transientParent = OptionsDlg->windowHandle()->transientParent();
                chart = PlotForm->windowHandle();
                OptionsDlg->reject();
            });
            PlotForm->OpcClick();
        });
        QCOMPARE(owner, PlotForm);
        QVERIFY(chart != nullptr);
        QCOMPARE(transientParent, chart);
        QCOMPARE(OptionsDlg->windowModality(), Qt::WindowModal);
        QCOMPARE(PlotForm->windowModality(), Qt::WindowModal);
    }

    // Cancelling neither changes the plotter nor calls the redraw callback, but the dialog keeps
    // the text that was typed.
    void optionsCancelKeepsThePlotter() {
        TPlotter& plotter = PlotForm->Plotter();
        plotter.SetTitle(QStringLiteral("Viejo"));
        QTimer::singleShot(0, OptionsDlg, [this] {
            Field(OptionsDlg, "TitleEdit")->setText(QStringLiteral("Tecleado"));
            OptionsDlg->reject();
        });
        bool redrawn = false;
        OptionsDlg->Run(plotter, [&] { redrawn = true; });
        QVERIFY(!redrawn);
        QCOMPARE(plotter.Title, QStringLiteral("Viejo"));
        QCOMPARE(OptionsDlg->TitleText(), QStringLiteral("Tecleado"));
    }

    // Ctrl+M works as Enter does within the fields: it moves on to the next one, unless the
    // current field is empty. Return in a field accepts the dialog.
    void optionsKeyboard() {
        QLineEdit* title = Field(OptionsDlg, "TitleEdit");
        QCOMPARE(title->maxLength(), 60);
        QCOMPARE(Field(OptionsDlg, "YLblEdit")->maxLength(), 40);
        OptionsDlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(OptionsDlg));
        title->setFocus();
        title->clear();
        QTest::keyClick(title, Qt::Key_M, Qt::ControlModifier);
        QVERIFY(title->hasFocus()); // an empty field keeps the focus
        title->setText(QStringLiteral("T"));
        QTest::keyClick(title, Qt::Key_M, Qt::ControlModifier);
        QVERIFY(Field(OptionsDlg, "XLblEdit")->hasFocus());
        QTest::keyClick(Field(OptionsDlg, "XLblEdit"), Qt::Key_Return);
        QCOMPARE(OptionsDlg->result(), int(QDialog::Accepted));
        QVERIFY(!OptionsDlg->isVisible());
    }

    void failedPrintIsReported() {
        FillCapture({"98", "100", "99"});
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("carta.pdf"));
        AppPrinter().setOutputFormat(QPrinter::PdfFormat);
        AppPrinter().setOutputFileName(file);
        // A file size limit makes the disk take fewer bytes than are written, as a full disk does.
        bool open = false;
        {
            // The limit lies below the size of a printed chart, which printToPdf expects to exceed
            // 2000 bytes. Its block ends before the checks, so it covers the print run alone.
            const FileSizeLimit limit(1000);
            QVERIFY(limit.IsSet());
            RunModal("mnugcontrol", PlotForm, [&] {
                // RunGuarded turns the exception into a recorded error dialog. Otherwise it would
                // escape into the event loop, and neither the next line nor the closing of the
                // window would run.
                RunGuarded([] { PlotForm->ImprimeClick(); });
                open = PlotForm->isVisible();
            });
        }
        AppPrinter().setOutputFileName(QString());
        QCOMPARE(dialogs_->errors, QStringList{QStringLiteral("Disk full.")});
        QVERIFY(open);
        // Hidden files are listed too, so a partly written temporary file would also be noticed.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    void copiesOfAChartInAPdf() {
        FillCapture({"98", "100", "99"});
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("carta.pdf"));
        AppPrinter().setOutputFormat(QPrinter::PdfFormat);
        AppPrinter().setOutputFileName(file);
        AppPrinter().setCopyCount(3);
        RunModal("mnugcontrol", PlotForm, [&] { PlotForm->ImprimeClick(); });
        // The printer is shared, and printToPdf counts on a single page, so the number of copies
        // is put back.
        AppPrinter().setCopyCount(1);
        AppPrinter().setOutputFileName(QString());
        QFile pdf(file);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        // The character after "/Type /Page" tells a page object from the "/Type /Pages" node,
        // which would otherwise be counted too.
        QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page "), qsizetype{3});
        QVERIFY(dialogs_->errors.isEmpty());
    }

    void printToPdf() {
        FillCapture({"98", "100", "99"});
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("carta.pdf"));
        AppPrinter().setOutputFormat(QPrinter::PdfFormat);
        AppPrinter().setOutputFileName(file);
        // Starting from portrait proves that the chart command itself turns the page. It does so
        // before asking, so the landscape setting remains even when the print dialog is cancelled.
        AppPrinter().setPageOrientation(QPageLayout::Portrait);
        dialogs_->printAnswer = false;
        RunModal("mnugcontrol", PlotForm, [&] { PlotForm->ImprimeClick(); });
        QVERIFY(!QFile::exists(file));
        QCOMPARE(AppPrinter().pageLayout().orientation(), QPageLayout::Landscape);

        dialogs_->printAnswer = true;
        RunModal("mnugcontrol", PlotForm, [&] { PlotForm->ImprimeClick(); });
        QFile pdf(file);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        QVERIFY(bytes.startsWith("%PDF"));
        QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page "), qsizetype{1});
        // A PDF with an empty page would pass the checks above, so a minimum size stands for a
        // drawing being there.
        QVERIFY(bytes.size() > 2000);
        AppPrinter().setOutputFileName(QString());
    }
};

// The test class is declared in a .cpp file, so its moc output has to be included after the class
// for the test slots to be found.
QTEST_MAIN(TestChartWindows)
#include "tst_chartwindows.moc"
