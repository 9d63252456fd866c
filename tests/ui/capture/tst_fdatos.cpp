/*
 * Drives the capture window inside the running main window with simulated keys, clicks and focus
 * changes, and checks cells, menu commands, messages and the marker of unsaved changes. A fixture
 * starts the program on a new method before each test and stops it afterwards, so no test relies
 * on another. Questions and messages go to scripted dialogs: a test queues its answers before the
 * action and reads the recorded texts after it. Much of the behaviour hangs on focus, since
 * entering the grid, leaving it and leaving the lot count each run a check, so the order of focus
 * steps within a test matters.
 */
#include "app/Forms.h"
#include "app/Main.h"
#include "capture/Fdatos.h"
#include "datafile/ExtraData.h"
#include "stats/ResultForm.h"
#include "support/ScriptedDialogs.h"
#include "support/WindowTesting.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>

#include <memory>

using namespace WindowTesting;

// The private base brings main_, dialogs_ and the start and stop of the program. A test with a
// _data slot runs once for each row of that table, with init and cleanup around every row.
class TestFdatos : public QObject, private ProgramFixture {
    Q_OBJECT

    // A control of the current capture window, or else of the main window.
    template <typename T> T* Find(const char* name) const {
        // The capture window is searched first, so a name found there wins over the same name
        // elsewhere in the main window. Finforma may be null when no method is open, and then only
        // the main window is searched.
        T* widget = Finforma != nullptr ? Finforma->findChild<T*>(QLatin1String(name)) : nullptr;
        if (widget == nullptr)
            widget = main_->findChild<T*>(QLatin1String(name));
        // qFatal ends the whole run, so callers can use the result without testing for null; a
        // renamed control shows up here by its name.
        if (widget == nullptr)
            qFatal("no control %s", name);
        return widget;
    }
    QLineEdit* Field(const char* name) const { return Find<QLineEdit>(name); }
    QTableWidget* Grid() const { return Find<QTableWidget>("stgdatos"); }
    // Takes the name of a button or of a menu action. A widget is looked for first, and only if
    // there is none does Find look for an action, ending the run if that is missing too.
    bool Enabled(const char* name) const {
        if (auto* button = main_->findChild<QWidget*>(QLatin1String(name)))
            return button->isEnabled();
        return Find<QAction>(name)->isEnabled();
    }
    // The checks on entering and leaving a field are driven by focus, so tests move it through
    // here and look at messages and page only after Settle.
    void FocusAndSettle(QWidget* widget) {
        widget->setFocus(Qt::MouseFocusReason);
        Settle();
    }
    // The row is the grid's own, counted from zero: row 0 holds lot 1. Making the cell current is
    // expected to open its editor, which then has the focus and takes the keys. A failed QVERIFY
    // returns from this helper only, while the calling test goes on, already marked as failed.
    void TypeIntoGrid(int row, const QString& text) {
        Grid()->setCurrentCell(row, 0);
        Settle();
        QWidget* editor = QApplication::focusWidget();
        QVERIFY(editor != nullptr && Grid()->isAncestorOf(editor));
        QTest::keyClicks(editor, text);
    }

private slots:
    // Every test starts from a new, untouched method with nine empty lots.
    void init() {
        Start(Opening::NewMethod);
        SizeCapture();
    }
    // The global pointer to the capture window must be null once the program has stopped, or the
    // next test would find its controls through a window that is gone.
    void cleanup() {
        Stop();
        QVERIFY(Finforma == nullptr);
    }

    // Fixes the state the other tests build on. cellText and SetCellText take the column first and
    // the row second: column 0 is the titles, column 1 the values, and row 0 the heading. Nine
    // lots therefore make ten rows, and lot n is row n here but row n - 1 in the grid widget.
    void newWindow() {
        QCOMPARE(Finforma->windowTitle(), QStringLiteral("Nuevo"));
        QCOMPARE(Finforma->rowCount(), 10);
        QCOMPARE(Finforma->cellText(1, 0), QStringLiteral("Lotes"));
        QCOMPARE(Finforma->cellText(0, 0), QString());
        for (int row = 1; row <= 9; ++row) {
            QCOMPARE(Finforma->cellText(0, row), QStringLiteral("Lote %1").arg(row));
            QCOMPARE(Finforma->cellText(1, row), QString());
        }
        QCOMPARE(Field("enumero")->text(), QStringLiteral("9"));
        QCOMPARE(Field("emetodo")->maxLength(), 60);
        QCOMPARE(Field("efecha")->maxLength(), 20);
        QCOMPARE(Field("enumero")->maxLength(), 3);
        QVERIFY(Field("emetodo")->hasFocus());
        for (const char* item : {"pmnuamovil", "pmnuehistorica", "pmnugcontrol", "pmnugam"})
            QVERIFY(!Enabled(item));
        // While a method is open, no other can be begun, but it can be closed.
        QVERIFY(!Enabled("FileNewItem"));
        QVERIFY(Enabled("mnuclose"));
    }

    void rowTitlesAreReadableWhole_data() {
        QTest::addColumn<bool>("opened");
        QTest::addColumn<int>("pointSize"); // of the window's font; 20 as at 200 %
        QTest::newRow("typed") << false << 0;
        QTest::newRow("opened") << true << 0;
        QTest::newRow("typed, twice the font") << false << 20;
        QTest::newRow("opened, twice the font") << true << 20;
    }
    // Checks that the row titles fit their header however the hundred lots came about: read from a
    // file or made by the count field and its button.
    void rowTitlesAreReadableWhole() {
        QFETCH(bool, opened);
        QFETCH(int, pointSize);
        if (opened) {
            // The window that init opened has to go first; the file then opens in a new one, to
            // which Finforma points from here on.
            QVERIFY(main_->ClientArea()->currentSubWindow()->close());
            dialogs_->openAnswers = {QStringLiteral(EVALHIST_FIXTURES "/w10/cien-lotes.w10")};
            main_->findChild<QAction*>(QStringLiteral("FileOpenItem"))->trigger();
            QVERIFY(Finforma != nullptr);
        } else {
            Field("enumero")->setText(QStringLiteral("100"));
            Find<QPushButton>("btnsinumero")->click();
        }
        // The font changes after the rows exist, so the header has to widen for titles it already
        // holds.
        if (pointSize > 0) {
            QFont font = Finforma->font();
            font.setPointSize(pointSize);
            Finforma->setFont(font);
        }
        Find<QTabWidget>("Thojas")->setCurrentIndex(1);
        Settle();
        QCOMPARE(Finforma->rowCount(), 101);
        QHeaderView* titles = Grid()->verticalHeader();
        // The titles are measured in bold because a header can draw the highlighted row's title
        // that way, which takes more room than the plain face.
        QFont bold = titles->font();
        bold.setBold(true);
        // These lots cover titles with one, two and three digits, the last being the longest.
        for (const int lot : {1, 12, 99, 100}) {
            const QString title = Finforma->cellText(0, lot);
            QCOMPARE(title, QStringLiteral("Lote %1").arg(lot));
            QVERIFY2(QFontMetrics(bold).horizontalAdvance(title) < titles->width(),
                     qPrintable(title));
        }
        QVERIFY(titles->sizeHint().width() <= titles->width());
        // The value column and the scroll bar still fit in the grid.
        QVERIFY(Grid()->verticalScrollBar()->isVisible());
        QVERIFY(Grid()->viewport()->width() >= Grid()->columnWidth(0));
        // QRect::right() is the last column inside the rectangle, x + width - 1, so a grid that
        // fills a panel 300 wide ends at 299 and passes the strict comparison.
        QVERIFY(Grid()->geometry().right() < Find<QWidget>("pan")->width());
    }

    // A method opened or begun while the main window is still at its first size, as a double
    // click opens one before the window is maximised, shows its fields and the button whole: the
    // window takes its own size, not the narrower room of the area at that moment.
    void generalPageWholeInANarrowMainWindow_data() {
        QTest::addColumn<bool>("opened");
        QTest::newRow("typed") << false;
        QTest::newRow("opened") << true;
    }
    void generalPageWholeInANarrowMainWindow() {
        QFETCH(bool, opened);
        // init sized its window in a roomier main window, so that one is closed and a new one is
        // made after the main window has been narrowed.
        QVERIFY(main_->ClientArea()->currentSubWindow()->close());
        // The size the program gives its main window before the window manager maximises it.
        main_->resize(589, 419);
        Settle();
        if (opened) {
            dialogs_->openAnswers = {
                QStringLiteral(EVALHIST_FIXTURES "/w10/valoracion-9-lotes.w10")};
            main_->findChild<QAction*>(QStringLiteral("FileOpenItem"))->trigger();
        } else {
            main_->FileNew();
        }
        Settle();
        QVERIFY(Finforma != nullptr);
        // The area is narrower than the window wants: what a double click meets.
        QVERIFY(main_->ClientArea()->viewport()->width() < Finforma->sizeHint().width());
        // Each control inside the page with the margin the page keeps on its left, so that no
        // frame ends under the page's edge.
        const QWidget* page = Find<QWidget>("general");
        const int margin = Field("emetodo")->x();
        // Only the right and bottom edges move in. With a page 400 wide and a margin of 16, a
        // control may reach x = 383 and no further. The controls' geometry is relative to their
        // parent, so the check needs them placed directly on the page.
        const QRect inside = page->rect().adjusted(0, 0, -margin, -margin);
        for (const char* name : {"emetodo", "eanalista", "efecha", "enumero", "btnsinumero"}) {
            const QWidget* control = Find<QWidget>(name);
            QVERIFY2(inside.contains(control->geometry()),
                     qPrintable(QStringLiteral("%1 at %2, %3 to %4, %5 in a page of %6 × %7")
                                    .arg(QLatin1String(name))
                                    .arg(control->geometry().left())
                                    .arg(control->geometry().top())
                                    .arg(control->geometry().right())
                                    .arg(control->geometry().bottom())
                                    .arg(page->width())
                                    .arg(page->height())));
        }
    }

    // Return moves the focus on only when the field holds text. In an empty field it stays, yet
    // the key still marks the method as modified.
    void enterMovesOnFromAFilledField() {
        QLineEdit* method = Field("emetodo");
        QTest::keyClick(method, Qt::Key_Return);
        QVERIFY(method->hasFocus());
        QCOMPARE(main_->Marker(), QStringLiteral("Modificado"));
        QTest::keyClicks(method, QStringLiteral("Valoracion"));
        QTest::keyClick(method, Qt::Key_Return);
        QVERIFY(Field("eanalista")->hasFocus());
        // The lot count already holds 9, so Return passes straight on to the button that accepts
        // it.
        FocusAndSettle(Field("enumero"));
        QTest::keyClick(Field("enumero"), Qt::Key_Return);
        Settle();
        QVERIFY(Find<QPushButton>("btnsinumero")->hasFocus());
    }

    // The key decides the mark, not a change in the text: Escape alters nothing and still marks,
    // while an arrow or a function key does not.
    void keysThatMark_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("marks");
        QTest::newRow("letter") << int(Qt::Key_A) << true;
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << true;
        QTest::newRow("escape") << int(Qt::Key_Escape) << true;
        QTest::newRow("arrow") << int(Qt::Key_Left) << false;
        // Delete changes the text, so the reminder to save stays with it.
        QTest::newRow("delete") << int(Qt::Key_Delete) << true;
        QTest::newRow("function key") << int(Qt::Key_F5) << false;
    }
    void keysThatMark() {
        QFETCH(int, key);
        QFETCH(bool, marks);
        QTest::keyClick(Field("efecha"), Qt::Key(key));
        // Compares two truth values, so a row with marks false fails if the marker appears.
        QCOMPARE(main_->Marker() == QStringLiteral("Modificado"), marks);
    }

    // A pasted CR LF pair becomes a single blank, so "99.5\r\n" arrives as "99.5 " with one
    // trailing space, in the fields and in a cell alike.
    void pastedLineEndsBecomeBlanks() {
        QGuiApplication::clipboard()->setText(QStringLiteral("99.5\r\n"));
        const auto paste = [](QWidget* field) {
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        };
        for (const char* name : {"emetodo", "eanalista", "efecha"}) {
            Field(name)->clear();
            FocusAndSettle(Field(name));
            paste(Field(name));
            QCOMPARE(Field(name)->text(), QStringLiteral("99.5 "));
        }
        // The number of lots takes three characters: the CR that is left is a blank too.
        QGuiApplication::clipboard()->setText(QStringLiteral("12\r\n"));
        Field("enumero")->clear();
        paste(Field("enumero"));
        QCOMPARE(Field("enumero")->text(), QStringLiteral("12 "));
        // Each line end counts once, wherever it stands; the cursor stays after the pasted text.
        QGuiApplication::clipboard()->setText(QStringLiteral("a\nb\u2029c"));
        Field("efecha")->setText(QStringLiteral("[]"));
        Field("efecha")->setCursorPosition(1);
        paste(Field("efecha"));
        QCOMPARE(Field("efecha")->text(), QStringLiteral("[a b c]"));
        QCOMPARE(Field("efecha")->cursorPosition(), 6);

        Find<QTabWidget>("Thojas")->setCurrentIndex(1);
        FocusAndSettle(Grid());
        QGuiApplication::clipboard()->setText(QStringLiteral("99.5\r\n"));
        // Grid row 2 is lot 3, read back below as cellText(1, 3). The paste goes to whatever has
        // the focus, which is the cell's editor once the cell is current.
        Grid()->setCurrentCell(2, 0);
        Settle();
        paste(QApplication::focusWidget());
        QCOMPARE(Finforma->cellText(1, 3), QStringLiteral("99.5 "));
    }

    // An empty message stands for a count that is accepted. The "$10" row is hexadecimal, 16 in
    // decimal, and so lies within 2 to 100.
    void lotCountFieldTest_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << ""
                               << "Falta capturar el número de lotes.";
        QTest::newRow("not a number") << "1x"
                                      << "El valor de captura no es un valor numérico.";
        QTest::newRow("above 100") << "101"
                                   << "Datos fuera de rango, 2-100 Lotes";
        QTest::newRow("below 2") << "1"
                                 << "Datos fuera de rango, 2-100 Lotes";
        QTest::newRow("hex in range") << "$10"
                                      << "";
    }
    // The count is tested when the focus leaves its field. A refused count gives one message and
    // brings the focus back; an accepted one gives none and lets the focus go. The text stays as
    // typed in both cases.
    void lotCountFieldTest() {
        QFETCH(QString, text);
        QFETCH(QString, message);
        // The field must have the focus before the text is set, since it is the step to the next
        // field that runs the test.
        FocusAndSettle(Field("enumero"));
        Field("enumero")->setText(text);
        FocusAndSettle(Field("efecha"));
        QCOMPARE(dialogs_->messages, message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(Field("enumero")->hasFocus(), !message.isEmpty());
        QCOMPARE(Field("enumero")->text(), text);
    }

    // The button turns the count into grid rows, always one more than the lots because of the
    // heading, and values in lots that remain are kept.
    void acceptGivesTheGridItsLots() {
        Finforma->SetCellText(1, 2, QStringLiteral("99.1"));
        Field("enumero")->setText(QStringLiteral("12"));
        Find<QPushButton>("btnsinumero")->click();
        QCOMPARE(Finforma->rowCount(), 13);
        QCOMPARE(Finforma->cellText(0, 12), QStringLiteral("Lote 12"));
        QCOMPARE(Finforma->cellText(1, 2), QStringLiteral("99.1"));
        // Accepting the count opens the calculations menu, but the moving range and the save stay
        // disabled; they become available on entering the grid.
        QVERIFY(Enabled("mnucalculos"));
        QVERIFY(!Enabled("mnuamovil"));
        QVERIFY(!Enabled("FileSaveItem"));
        // Going from 12 lots to 3 drops only empty ones, as the one value is in lot 2, so nothing
        // needs to be asked.
        Field("enumero")->setText(QStringLiteral("3"));
        Find<QPushButton>("btnsinumero")->click();
        QCOMPARE(Finforma->rowCount(), 4);
        QCOMPARE(Finforma->cellText(1, 2), QStringLiteral("99.1"));
        // A number the field test refuses leaves the grid alone.
        Field("enumero")->setText(QStringLiteral("200"));
        Find<QPushButton>("btnsinumero")->click();
        QCOMPARE(Finforma->rowCount(), 4);
    }

    // Each row gives the new count, the values and the words expected for the lost lots. With
    // count 2 and values in lots 1 to 5, 7 and 9, the lost ones are 3 to 5, 7 and 9. Three or more
    // neighbours are written as a range, while two, such as 8 and 9, are named singly. A lot
    // holding only a space counts as empty.
    void fewerLotsAskBeforeValuesAreLost_data() {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QStringList>("values"); // lots 1 to 9
        QTest::addColumn<QString>("lost");
        const QString v = QStringLiteral("99");
        QTest::newRow("one lot") << "3" << QStringList{v, v, v, v} << "del lote 4";
        QTest::newRow("runs, an empty and a blank lot skipped")
            << "2" << QStringList{v, v, v, v, v, "", v, " ", v} << "de los lotes 3 a 5, 7 y 9";
        QTest::newRow("two in a row")
            << "7" << QStringList{v, "", "", "", "", "", "", v, v} << "de los lotes 8 y 9";
    }
    void fewerLotsAskBeforeValuesAreLost() {
        QFETCH(QString, count);
        QFETCH(QStringList, values);
        QFETCH(QString, lost);
        // The list may be shorter than the nine lots, and those it does not reach stay empty. Its
        // index is one less than the lot.
        for (int lot = 1; lot <= values.size(); ++lot)
            Finforma->SetCellText(1, lot, values[lot - 1]);
        Field("enumero")->setText(count);
        const QString question =
            QStringLiteral("Número de lotes: Con %1 lotes se pierden los valores capturados %2.\n"
                           "¿Quiere cambiar el número de lotes?")
                .arg(count, lost);
        // No, the preset answer: nothing changes.
        Find<QPushButton>("btnsinumero")->click();
        QCOMPARE(dialogs_->questions, QStringList{question});
        QCOMPARE(dialogs_->presets, QList<Dialogs::Preset>{Dialogs::Preset::No});
        QCOMPARE(Finforma->rowCount(), 10);
        for (int lot = 1; lot <= values.size(); ++lot)
            QCOMPARE(Finforma->cellText(1, lot), values[lot - 1]);
        // With yes queued, the same click asks a second time and then cuts the grid to the count
        // plus its heading row.
        dialogs_->yesNoAnswers = {true};
        Find<QPushButton>("btnsinumero")->click();
        QCOMPARE(dialogs_->questions.size(), 2);
        QCOMPARE(Finforma->rowCount(), count.toInt() + 1);
    }

    // The English question joins the lots in English word order.
    void fewerLotsAskInEnglish() {
        QTranslator english;
        // The translator is installed after the window was made, so the window's own labels do not
        // matter here; the question is put together at the click and comes out in English.
        QVERIFY(english.load(QStringLiteral(":/i18n/evalhist_en.qm")));
        QCoreApplication::installTranslator(&english);
        const QString v = QStringLiteral("99");
        const QStringList values{v, v, v, v, v, "", v, " ", v};
        for (int lot = 1; lot <= values.size(); ++lot)
            Finforma->SetCellText(1, lot, values[lot - 1]);
        // These are the values and the count of the second row of the Spanish test, so the same
        // lots must be named: 3 to 5, 7 and 9. No answer is queued, and the question's text is all
        // that is checked.
        Field("enumero")->setText(QStringLiteral("2"));
        Find<QPushButton>("btnsinumero")->click();
        // The question was recorded during the click, so the translator can be taken out before
        // the texts are compared.
        QCoreApplication::removeTranslator(&english);
        QCOMPARE(dialogs_->questions,
                 QStringList{QStringLiteral("Number of Lots: With 2 lots the captured values of "
                                            "lots 3 to 5, 7 and 9 are lost.\n"
                                            "Do you want to change the number of lots?")});
    }

    // The count says 12 but was never accepted, so the grid still has nine lots. Entering it gives
    // the warning and returns the user to the count on the general page.
    void gridEnteredWithAMismatchedCount() {
        Field("enumero")->setText(QStringLiteral("12"));
        FocusAndSettle(Field("emetodo"));
        FocusAndSettle(Grid());
        QCOMPARE(dialogs_->messages,
                 QStringList{QStringLiteral("El número de celdas de captura, no coincide con el "
                                            "número de lotes especificado.")});
        QCOMPARE(Find<QTabWidget>("Thojas")->currentIndex(), 0);
        QVERIFY(Field("enumero")->hasFocus());
        // The commands are enabled by the entering itself, even though the counts differ and the
        // user was sent back.
        QVERIFY(Enabled("FileSaveItem"));
        QVERIFY(Enabled("mnuamovil"));
        QVERIFY(Enabled("pmnuamovil"));
    }

    // Only the focus entering the grid runs the count test. Clicking the tab shows the page but
    // leaves the focus outside the grid, so there is no message and the save stays disabled.
    void turningToTheDataPageEntersNothing() {
        // A number not yet accepted would make the entering test complain.
        Field("enumero")->setText(QStringLiteral("12"));
        FocusAndSettle(Field("efecha"));
        QTabBar* tabs = Find<QTabWidget>("Thojas")->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        Settle();
        QCOMPARE(dialogs_->messages, QStringList());
        QCOMPARE(Find<QTabWidget>("Thojas")->currentIndex(), 1);
        QVERIFY(!Enabled("FileSaveItem"));
        // Both halves are needed: isAncestorOf is false for the grid itself, so the first covers a
        // cell's editor and the second the grid with no editor open.
        QVERIFY(!Grid()->isAncestorOf(QApplication::focusWidget()) &&
                QApplication::focusWidget() != Grid());
        // The user's own step into the grid runs the test.
        FocusAndSettle(Grid());
        QVERIFY(Enabled("FileSaveItem"));
        QCOMPARE(dialogs_->messages.size(), 1);
        QCOMPARE(Find<QTabWidget>("Thojas")->currentIndex(), 0);
    }

    // Walks through a whole session: name the method, type nine values, leave the grid and open
    // the control chart results.
    void typicalUse() {
        QTest::keyClicks(Field("emetodo"), QStringLiteral("Valoracion de acido"));
        FocusAndSettle(Field("emetodo"));
        Find<QTabWidget>("Thojas")->setCurrentIndex(1);
        FocusAndSettle(Grid());
        QVERIFY(Enabled("FileSaveItem"));
        // Printing waits for the values; with all nine typed, the laser button becomes available,
        // even before the last cell is left.
        QVERIFY(!Enabled("spdprint") && !Enabled("PrintLasser"));
        const QStringList values = {"99.8", "100.4", "98.7",  "101.2", "100.0",
                                    "99.5", "98.9",  "100.7", "99.95"};
        for (int row = 0; row < 9; ++row)
            TypeIntoGrid(row, values[row]);
        QVERIFY(Enabled("PrintLasser"));
        // In the last row Tab no longer steps between cells but leaves the grid. That runs the
        // value test, which finds nothing wrong and puts the current row back at the first.
        QVERIFY(!Finforma->TabBetweenCells());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        Settle();
        QVERIFY(!Grid()->isAncestorOf(QApplication::focusWidget()) &&
                QApplication::focusWidget() != Grid());
        QVERIFY(dialogs_->messages.isEmpty());
        QCOMPARE(Grid()->currentRow(), 0);
        for (int row = 1; row <= 9; ++row)
            QCOMPARE(Finforma->cellText(1, row), values[row - 1]);

        main_->mnuehistoricaClick();
        auto* window =
            qobject_cast<TResultForm*>(main_->ClientArea()->currentSubWindow()->widget());
        QVERIFY(window != nullptr);
        QCOMPARE(window->windowTitle(), QStringLiteral("Cartas de Control"));
        const QStringList lines = window->Lines();
        QCOMPARE(lines.size(), 17);
        // The nine values add up to 899.15, and 899.15 / 9 = 99.9056.
        QCOMPARE(lines[4], QStringLiteral("MEDIA ARITMÉTICA = 99.9056"));
        // The limits lie 2.66 times the average range from the mean: 2.66 × 1.20625 = 3.20863,
        // which gives 103.114 above and 96.6969 below.
        QCOMPARE(lines[5], QStringLiteral("LÍMITE SUPERIOR DE CONTROL = 103.114"));
        QCOMPARE(lines[6], QStringLiteral("LÍMITE INFERIOR DE CONTROL = 96.6969"));
        // Nine values have eight ranges between neighbours, from |100.4 - 99.8| = 0.6 to |99.95 -
        // 100.7| = 0.75. They add up to 9.65, and 9.65 / 8 = 1.20625.
        QCOMPARE(lines[10], QStringLiteral("AMPLITUD PROMEDIO = 1.20625"));
        // The upper limit of the ranges is 3.267 × 1.20625 = 3.94082.
        QCOMPARE(lines[11], QStringLiteral("LÍMITE SUPERIOR DE CONTROL = 3.94082"));
        // The deviation is estimated from the average range and not from the squared differences:
        // 1.20625 / 1.128 = 1.06937. The coefficient on the next line is that over the mean, in
        // percent: 1.06937 / 99.9056 × 100 = 1.07038.
        QCOMPARE(lines[15], QStringLiteral("DESVIACIÓN ESTÁNDAR = 1.06937"));
        QCOMPARE(lines[16], QStringLiteral("COEFICIENTE DE VARIACIÓN = 1.07038"));
    }

    // Above the last row, Tab stores what was typed and moves one cell down, keeping the focus in
    // the grid.
    void tabMovesBetweenCellsUntilTheLastRow() {
        Find<QTabWidget>("Thojas")->setCurrentIndex(1);
        FocusAndSettle(Grid());
        TypeIntoGrid(0, QStringLiteral("98"));
        QVERIFY(Finforma->TabBetweenCells());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        Settle();
        QCOMPARE(Grid()->currentRow(), 1);
        QVERIFY(Grid()->isAncestorOf(QApplication::focusWidget()));
        QCOMPARE(Finforma->cellText(1, 1), QStringLiteral("98"));
    }

    void leavingTheGridTestsTheValues_data() {
        QTest::addColumn<QString>("lot4");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << ""
                               << "Falta el dato 4";
        QTest::newRow("letters") << "abc"
                                 << "El dato del Lote4 no es un valor numérico.";
        QTest::newRow("comma where a point is the separator")
            << "98,5"
            << "El dato del Lote4 no es un valor numérico.";
    }
    // Leaving the grid checks the values. The first fault gives one message naming its lot, and
    // the focus returns to the grid.
    void leavingTheGridTestsTheValues() {
        QFETCH(QString, lot4);
        for (int row = 1; row <= 9; ++row)
            Finforma->SetCellText(1, row, QStringLiteral("99"));
        QFETCH(QString, message);
        Finforma->SetCellText(1, 4, lot4);
        Find<QTabWidget>("Thojas")->setCurrentIndex(1);
        FocusAndSettle(Grid());
        // The current cell is put on lot 7 first, so that finding row 0 at the end shows the cell
        // was reset and had not simply stayed there.
        Grid()->setCurrentCell(6, 0);
        FocusAndSettle(Find<QTabWidget>("Thojas")->tabBar());
        QCOMPARE(dialogs_->messages, QStringList{message});
        QVERIFY(Grid()->isAncestorOf(QApplication::focusWidget()) ||
                QApplication::focusWidget() == Grid());
        QCOMPARE(Grid()->currentRow(), 0);
    }

    // The focus leaves the grid whatever takes it: the value test runs.
    void leavingTheGridByATabClick_data() {
        QTest::addColumn<QString>("target"); // the tab clicked
        QTest::newRow("a click on the general tab") << "general";
        QTest::newRow("a click on the data tab") << "data";
    }
    void leavingTheGridByATabClick() {
        QFETCH(QString, target);
        for (int row = 1; row <= 9; ++row)
            Finforma->SetCellText(1, row, QStringLiteral("99"));
        // Written like a number, but far beyond the largest double, about 1.8e308; the value test
        // reports it as not numeric.
        Finforma->SetCellText(1, 7, QStringLiteral("1e4933"));
        Find<QTabWidget>("Thojas")->setCurrentIndex(1);
        FocusAndSettle(Grid());
        Grid()->setCurrentCell(6, 0);
        Settle();
        QTabBar* tabs = Find<QTabWidget>("Thojas")->tabBar();
        // The data tab is already the current one, so clicking it changes no page. It still takes
        // the focus from the grid, and the same test must run.
        const int index = target == QLatin1String("general") ? 0 : 1;
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
        Settle();
        QCOMPARE(dialogs_->messages,
                 QStringList{QStringLiteral("El dato del Lote7 no es un valor numérico.")});
        // The refused click must not leave the user on the general page: the data page is shown,
        // with the focus back in the grid.
        QCOMPARE(Find<QTabWidget>("Thojas")->currentIndex(), 1);
        QVERIFY(Grid()->isAncestorOf(QApplication::focusWidget()) ||
                QApplication::focusWidget() == Grid());
        QCOMPARE(Grid()->currentRow(), 0);
        // Corrected, the click passes.
        Finforma->SetCellText(1, 7, QStringLiteral("99"));
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
        Settle();
        QCOMPARE(dialogs_->messages.size(), 1);
        QCOMPARE(Find<QTabWidget>("Thojas")->currentIndex(), 0);
        QVERIFY(Field("emetodo")->hasFocus());
    }

    // Closing asks only when something was typed. Yes saves first and closes only if the save
    // works; no closes without saving.
    void closingQuestion() {
        // No typing: nothing is asked.
        QVERIFY(main_->ClientArea()->currentSubWindow()->close());
        QVERIFY(dialogs_->questions.isEmpty());
        QCOMPARE(main_->Marker(), QStringLiteral(" "));

        main_->FileNew();
        QTest::keyClick(Field("emetodo"), Qt::Key_X);
        dialogs_->yesNoAnswers = {true};
        // Yes, but the record does not pass the check: it stays, still modified.
        Field("enumero")->setText(QString());
        QVERIFY(!main_->ClientArea()->currentSubWindow()->close());
        QCOMPARE(dialogs_->questions,
                 QStringList{QStringLiteral(
                     "Guardar archivo?: Se realizaron cambios!\nQuiere guardar su información?")});
        QCOMPARE(dialogs_->messages,
                 QStringList{QStringLiteral("Falta capturar el número de lotes.")});
        QCOMPARE(main_->Marker(), QStringLiteral("Modificado"));
        QCOMPARE(OpenChildren(*main_), 1);
        QVERIFY(!Enabled("FileNewItem"));

        // The refused close asks again next time, so a new answer is queued. No discards the
        // changes, and the marker goes back to a blank.
        dialogs_->yesNoAnswers = {false};
        main_->mnucloseClick();
        QCOMPARE(OpenChildren(*main_), 0);
        QCOMPARE(main_->Marker(), QStringLiteral(" "));
        QVERIFY(Enabled("FileNewItem"));
        QVERIFY(!Enabled("FileOpenItem")); // Last child, then Cerrar on capture
    }

    // Read-only stops the text from changing, but the key still sets the marker, because the mark
    // comes from the key and not from the edit.
    void readOnlyFieldStillMarks() {
        Field("emetodo")->setText(QStringLiteral("Método"));
        Finforma->MakeReadOnly();
        QTest::keyClick(Field("emetodo"), Qt::Key_Z);
        QCOMPARE(Field("emetodo")->text(), QStringLiteral("Método"));
        QCOMPARE(main_->Marker(), QStringLiteral("Modificado"));
        QCOMPARE(Grid()->editTriggers(), QAbstractItemView::NoEditTriggers);
    }

    // An opened method's hundred lots are all reached from the keyboard and copied; none changes.
    void readOnlyGridScrollsAndCopies() {
        Field("enumero")->setText(QStringLiteral("100"));
        // One hundred lots and the heading. The count field is set to match, so entering the grid
        // later raises no warning.
        Finforma->SetRowCount(101);
        for (int lot = 1; lot <= 100; ++lot)
            Finforma->SetCellText(1, lot, QStringLiteral("%1.5").arg(lot));
        // Cleared after the cells are filled, so that the check further down speaks only of the
        // keys pressed in the read-only grid.
        Finforma->SetModified(false);
        Finforma->MakeReadOnly();
        Finforma->ShowPage(1);
        FocusAndSettle(Grid());
        QVERIFY(Grid()->isEnabled());
        QCOMPARE(QApplication::focusWidget(), Grid());
        QTest::keyClick(Grid(), Qt::Key_End, Qt::ControlModifier);
        Settle();
        // Ctrl+End reaches grid row 99, which is lot 100. The next checks make sure that the view
        // scrolled with it and that the cell can be seen.
        QCOMPARE(Grid()->currentRow(), 99);
        QVERIFY(Grid()->viewport()->rect().contains(
            Grid()->visualRect(Grid()->currentIndex()).center()));
        QVERIFY(Grid()->verticalScrollBar()->value() > 0);
        QTest::keyClicks(Grid(), QStringLiteral("7"));
        QTest::keyClick(Grid(), Qt::Key_Delete);
        Settle();
        // The grid itself still has the focus, which shows that neither key opened an editor.
        QCOMPARE(QApplication::focusWidget(), Grid());
        QCOMPARE(Finforma->cellText(1, 100), QStringLiteral("100.5"));
        QVERIFY(!Finforma->IsModified());
        // A typed character can move the current cell, as item views use it to search, so the
        // selection starts again from the last lot. Two steps up with Shift take in lots 98 to
        // 100, copied from top to bottom, one to a line and with no line end after the last.
        QTest::keyClick(Grid(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(Grid(), Qt::Key_Up, Qt::ShiftModifier);
        QTest::keyClick(Grid(), Qt::Key_Up, Qt::ShiftModifier);
        QTest::keyClick(Grid(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("98.5\n99.5\n100.5"));
        // Tab leaves the grid at once.
        QTest::keyClick(Grid(), Qt::Key_Tab);
        Settle();
        QVERIFY(!Grid()->isAncestorOf(QApplication::focusWidget()) &&
                QApplication::focusWidget() != Grid());
        QVERIFY(dialogs_->messages.isEmpty());
    }

    void popupItemsRunTheCommands() {
        Finforma->SetRowCount(3);
        Field("enumero")->setText(QStringLiteral("2"));
        Finforma->SetCellText(1, 1, QStringLiteral("98"));
        Finforma->SetCellText(1, 2, QStringLiteral("100"));
        // The event of entering the grid is applied directly, without moving the focus, and
        // enables the calculation commands.
        main_->ApplyCommandEvent(CommandEvent::GridEntered);
        QAction* item = Find<QAction>("pmnuamovil");
        QVERIFY(item->isEnabled());
        item->trigger();
        auto* window =
            qobject_cast<TResultForm*>(main_->ClientArea()->currentSubWindow()->widget());
        QVERIFY(window != nullptr);
        // Two lots have one range between them, |100 - 98| = 2, shown on the last of three lines.
        QCOMPARE(window->Lines().size(), 3);
        QCOMPARE(window->Lines().last(), QStringLiteral("Amplitud Móvil (1 ) = 2"));
    }

    void popupItemsHaveLettersOfTheirOwn() {
        // Each item's accelerator letter is compared with the rest of the same menu, and an empty
        // list means no clash. Separators have no letter and are skipped.
        for (const QAction* item : Finforma->PoMenu()->actions()) {
            if (!item->isSeparator())
                QCOMPARE(AcceleratorClashes(Finforma->PoMenu(), item), QStringList());
        }
    }

    // The general page's accelerators reach their control from the data page too, and an Alt
    // key types nothing into a cell: no value the user did not type, no message that holds the
    // focus. The button only takes the focus: nothing is pressed on a page the user does not see.
    void acceleratorsFromTheDataPage_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("onTabs"); // else in a cell
        QTest::addColumn<QString>("focused");
        QTest::newRow("Alt+L in a cell") << int(Qt::Key_L) << false << "enumero";
        QTest::newRow("Alt+M in a cell") << int(Qt::Key_M) << false << "emetodo";
        QTest::newRow("Alt+N in a cell") << int(Qt::Key_N) << false << "eanalista";
        QTest::newRow("Alt+F in a cell") << int(Qt::Key_F) << false << "efecha";
        QTest::newRow("Alt+E in a cell") << int(Qt::Key_E) << false << "btnsinumero";
        QTest::newRow("Alt+X in a cell, no accelerator") << int(Qt::Key_X) << false << "";
        QTest::newRow("Alt+L on the tabs") << int(Qt::Key_L) << true << "enumero";
    }
    void acceleratorsFromTheDataPage() {
        QFETCH(int, key);
        QFETCH(bool, onTabs);
        QFETCH(QString, focused);
        auto* pages = Find<QTabWidget>("Thojas");
        // For the tabs, the focus is set before the page is turned so that it stays on them; for a
        // cell, the page comes first and then the grid.
        if (onTabs) {
            pages->tabBar()->setFocus(Qt::TabFocusReason);
            pages->setCurrentIndex(1);
            Settle();
        } else {
            pages->setCurrentIndex(1);
            FocusAndSettle(Grid());
        }
        // Counts the signal that pressing the button would send. It has to stay 0 for Alt+E too,
        // which may only move the focus to the button.
        int accepted = 0;
        connect(Finforma, &TFinforma::Accepted, this, [&accepted] { ++accepted; });
        QWidget* before = QApplication::focusWidget();
        QVERIFY(before != nullptr);
        QTest::keyClick(before, Qt::Key(key), Qt::AltModifier);
        Settle();
        QCOMPARE(Finforma->cellText(1, 1), QString());
        QVERIFY(main_->Marker() != QStringLiteral("Modificado"));
        QCOMPARE(dialogs_->messages, QStringList());
        QCOMPARE(accepted, 0);
        if (focused.isEmpty()) {
            QCOMPARE(pages->currentIndex(), 1);
            QCOMPARE(QApplication::focusWidget(), before);
        } else {
            QCOMPARE(pages->currentIndex(), 0);
            QCOMPARE(QApplication::focusWidget()->objectName(), focused);
        }
    }

    // Each lot's identity stands beside its value, to be read there: its cell takes neither the
    // focus nor a key, and the values and the record's cells keep their meaning.
    void identitiesBesideTheValues_data() {
        QTest::addColumn<bool>("byExtras"); // else through the window, as "Lotes del cálculo..."
        QTest::addColumn<int>("pointSize"); // of the window's font; 20 as at 200 %
        QTest::newRow("lots of the calculation") << false << 0;
        QTest::newRow("the method's extras") << true << 0;
        QTest::newRow("twice the font") << false << 20;
    }
    // Runs the identities through both ways in, and once with a larger font, then checks how the
    // column is laid out, how it takes clicks and what happens when rows are added.
    void identitiesBesideTheValues() {
        QFETCH(bool, byExtras);
        QFETCH(int, pointSize);
        LotAnnotations notes;
        // Only lots 1 and 3 have an identity, so the loop below also covers lots without one.
        notes.ids = {{1, QStringLiteral("L-2301-045")}, {3, QStringLiteral("L-2301-047")}};
        if (byExtras) {
            // The extras are taken as a whole, given the annotations and set again on the main
            // window, which has to hand them on to the open capture window.
            MethodExtras extras = main_->Extras();
            extras.SetAnnotations(notes);
            main_->SetExtras(extras);
        } else {
            Finforma->SetAnnotations(notes);
        }
        if (pointSize > 0) {
            QFont font = Finforma->font();
            font.setPointSize(pointSize);
            Finforma->setFont(font);
        }
        Find<QTabWidget>("Thojas")->setCurrentIndex(1);
        Settle();
        QTableWidget* grid = Grid();
        const int ids = TFinforma::IdentityColumn;
        QCOMPARE(grid->horizontalHeaderItem(ids)->text(), QStringLiteral("Identificación"));
        for (int lot = 1; lot <= 9; ++lot) {
            const QTableWidgetItem* item = grid->item(lot - 1, ids);
            QVERIFY(item != nullptr);
            QCOMPARE(item->text(), notes.Id(lot));
            // An item that is neither enabled nor editable takes no current cell and opens no
            // editor, which keeps focus and typing in the value column.
            QCOMPARE(item->flags() & (Qt::ItemIsEnabled | Qt::ItemIsEditable), Qt::NoItemFlags);
            QCOMPARE(Finforma->cellText(0, lot), QStringLiteral("Lote %1").arg(lot));
        }
        // Beside the values, whole in the grid, the grid whole in its panel.
        const int valuesRight = grid->columnViewportPosition(0) + grid->columnWidth(0);
        QVERIFY(grid->columnViewportPosition(ids) >= valuesRight);
        QVERIFY(grid->columnViewportPosition(ids) + grid->columnWidth(ids) <=
                grid->viewport()->width());
        QVERIFY(QFontMetrics(grid->font()).horizontalAdvance(notes.Id(1)) < grid->columnWidth(ids));
        QVERIFY(grid->x() >= 0);
        QVERIFY(grid->geometry().right() < Find<QWidget>("pan")->width());
        // A click on an identity leaves the value's cell current; what is typed goes there.
        FocusAndSettle(grid);
        // Grid row 2 is lot 3, and the click lands on the identity in the same row. The column
        // must still be 0 afterwards, so the typed 98.5 goes into lot 3's value and its identity
        // is untouched.
        grid->setCurrentCell(2, 0);
        Settle();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->model()->index(2, ids)).center());
        Settle();
        QCOMPARE(grid->currentColumn(), 0);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("98.5"));
        QCOMPARE(Finforma->cellText(1, 3), QStringLiteral("98.5"));
        QCOMPARE(grid->item(2, ids)->text(), QStringLiteral("L-2301-047"));
        // More lots: the identities stay with their lots, the new ones have none.
        Finforma->SetRowCount(13);
        QCOMPARE(grid->item(0, ids)->text(), QStringLiteral("L-2301-045"));
        QVERIFY(grid->item(11, ids) != nullptr);
        QCOMPARE(grid->item(11, ids)->text(), QString());
    }
};

QTEST_MAIN(TestFdatos)
#include "tst_fdatos.moc"
