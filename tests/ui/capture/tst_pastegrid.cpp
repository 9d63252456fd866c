/*
 * Pastes text from the clipboard into the capture grid of the running program and checks what the
 * user would then see: the cells, the record's modified mark, the status line and the questions
 * and messages raised. Every test starts from a fresh new method with nine lots, enters the grid
 * at a row, pastes by key or by the pop-up item, and compares the whole value column. The import
 * chooser and the yes/no question block while open, so their answers are prepared before the
 * paste. Many tests end by leaving the cell or the grid, because an editor still open could write
 * old text over the pasted values.
 */
#include "app/Forms.h"
#include "app/Main.h"
#include "capture/Fdatos.h"
#include "capture/ImportChooser.h"
#include "platform/RegionalSettings.h"
#include "support/ScriptedDialogs.h"
#include "support/WindowTesting.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace WindowTesting;

// A column of values pasted into the capture grid.
class TestPasteGrid : public QObject, private ProgramFixture {
    Q_OBJECT

    QChar separator_;

    // Looks under the capture form first and then under the whole main window, so a name present
    // in both gives the form's control. It ends the run when neither has it, which is why callers
    // use the result without a null check.
    template <typename T> T* Find(const char* name) const {
        T* widget = Finforma->findChild<T*>(QLatin1String(name));
        if (widget == nullptr)
            widget = main_->findChild<T*>(QLatin1String(name));
        if (widget == nullptr)
            qFatal("no control %s", name);
        return widget;
    }
    QTableWidget* Grid() const { return Find<QTableWidget>("stgdatos"); }
    QStringList Values() const {
        QStringList values;
        // Row 0 of the form holds the headings, so lot n is row n and nine lots give a rowCount of
        // 10. The values are in column 1, column 0 holding the lot's label.
        for (int row = 1; row < Finforma->rowCount(); ++row)
            values.append(Finforma->cellText(1, row));
        return values;
    }
    // The grid has the focus on the row's cell, its editor open.
    void EnterGridAt(int row) {
        // The page has to be in front before the focus is asked for: a widget on a hidden tab page
        // cannot take it.
        Find<QTabWidget>("Thojas")->setCurrentIndex(1);
        Grid()->setFocus(Qt::MouseFocusReason);
        Settle();
        // The grid widget counts from 0 without the headings, unlike cellText: row 3 here is lot
        // 4, read back as cellText(1, 4).
        Grid()->setCurrentCell(row, 0);
        Settle();
        // The focus must be inside the grid, as the keys of the tests go to whatever widget has
        // it. A failure here is recorded and leaves only this helper, not the test that called it.
        QVERIFY(Grid()->isAncestorOf(QApplication::focusWidget()));
    }
    // Moves the focus to the tab bar, so that the open editor closes and has its chance to write
    // back. Comparing Values() after it shows that what was pasted survives that.
    void LeaveGrid() {
        Find<QTabWidget>("Thojas")->tabBar()->setFocus(Qt::MouseFocusReason);
        Settle();
    }
    // Reads the mark shown by the main window rather than a flag of the form, so a change that
    // never reaches the window counts as not marked.
    bool Modified() const { return main_->Marker() == QStringLiteral("Modificado"); }
    QString StatusLine() const { return Find<QLabel>("StatusLine")->text(); }
    // Each lot holds its own number, so a cell the paste should have left alone is recognised at
    // once: lot 7 must still read "7".
    void FillLots() {
        for (int lot = 1; lot <= 9; ++lot)
            Finforma->SetCellText(1, lot, QString::number(lot));
    }
    // What the import chooser offered: its caption, its value columns with the preset one marked
    // "*", and the preset identity column.
    struct Offer {
        QString caption;
        QStringList columns;
        QString id;
    };
    // Grows by one for each chooser answered, in order, so its size also tells whether a chooser
    // opened at all. The same test object serves every test, hence the clearing in cleanup().
    QList<Offer> offers_;
    // The next chooser the paste opens is read into offers_, then set by act (a value column,
    // say) and accepted, or cancelled when act returns false.
    void AnswerChooser(std::function<bool(ImportChooser&)> act = {}) {
        // The chooser runs its own event loop inside the paste, and the zero timer fires in that
        // loop. So this call must come before the paste, with no events processed in between:
        // fired earlier, the timer finds no chooser and fails. The action is captured by copy
        // because it runs after this method has returned.
        QTimer::singleShot(0, this, [this, act] {
            auto* chooser = qobject_cast<ImportChooser*>(QApplication::activeModalWidget());
            QVERIFY(chooser != nullptr);
            auto* values = chooser->findChild<QComboBox*>(QStringLiteral("valores"));
            Offer offer{chooser->windowTitle(), {}, {}};
            // Read before act runs, so the offer holds the presets and not what the test then
            // picks.
            for (int i = 0; i < values->count(); ++i)
                offer.columns.append(
                    (i == values->currentIndex() ? QStringLiteral("*") : QString()) +
                    values->itemText(i));
            offer.id = chooser->findChild<QComboBox*>(QStringLiteral("identidad"))->currentText();
            offers_.append(offer);
            // With no act given the presets are accepted as they stand.
            if (act && !act(*chooser)) {
                chooser->reject();
                return;
            }
            // Clicking the real button goes through the chooser's own rules: a disabled one
            // ignores the click and the chooser would stay open. An act that may leave it disabled
            // has to return false.
            chooser->findChild<QPushButton*>(QStringLiteral("btnaceptar"))->click();
        });
    }
    // The column counts from 0, as the combo box does: 0 picks "Columna 1".
    static std::function<bool(ImportChooser&)> PickValues(int column) {
        return [column](ImportChooser& chooser) {
            chooser.findChild<QComboBox*>(QStringLiteral("valores"))->setCurrentIndex(column);
            return true;
        };
    }
    static bool Cancel(ImportChooser&) { return false; }

    // The key goes to the focused widget, normally the cell's open editor and not the grid itself,
    // so EnterGridAt comes first. If the text makes a chooser open, AnswerChooser must be called
    // just before.
    void PasteByKey(const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        // A chooser shown gives the focus back to the grid once it has closed.
        Settle();
    }

private slots:
    // The separator is saved before it is replaced, and the point is set before the program
    // starts, so that the form is built with it and the results do not depend on the machine's
    // regional settings.
    void init() {
        separator_ = DecimalSeparator();
        SetDecimalSeparator(QLatin1Char('.'));
        Start(Opening::NewMethod);
        SizeCapture();
    }
    // QTest runs this after a failed test too, so the separator found at the start comes back in
    // any case. The program is stopped first and never sees it change.
    void cleanup() {
        offers_.clear();
        Stop();
        SetDecimalSeparator(separator_);
    }

    // Nine lines of value, tab and unit make two columns, so the chooser opens; the numeric column
    // is its preset.
    void columnFromASpreadsheet() {
        EnterGridAt(0);
        // A value typed before the paste is in the open editor, which would write it back.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
        const QStringList values = {"99.8", "100.4", "98.7",  "101.2", "100.0",
                                    "99.5", "98.9",  "100.7", "99.95"};
        QString text;
        for (const QString& value : values)
            text += value + QStringLiteral("\tmg/mL\r\n");
        QGuiApplication::clipboard()->setText(text);
        AnswerChooser();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Values(), values);
        QCOMPARE(offers_.size(), 1);
        QCOMPARE(offers_[0].caption, QStringLiteral("Pegar"));
        // Each entry shows the first three values and an ellipsis, since nine lines are more than
        // it lists. With just three lines there is no ellipsis, as twoColumnsAskWhichOne shows.
        QCOMPARE(offers_[0].columns, (QStringList{"*Columna 1: 99.8, 100.4, 98.7, ...",
                                                  "Columna 2: mg/mL, mg/mL, mg/mL, ..."}));
        // A unit repeated on every line is no identity.
        QCOMPARE(offers_[0].id, QStringLiteral("(ninguna)"));
        QVERIFY(Finforma->annotations().ids.empty());
        QCOMPARE(dialogs_->choices, QList<QStringList>{});
        QVERIFY(Modified());
        // The last row is filled: as when it is typed in, the record can be printed.
        QVERIFY(main_->findChild<QAction*>(QStringLiteral("PrintLasser"))->isEnabled());
        // Had the paste left the typed "5" in the editor, closing it now would put that back into
        // lot 1.
        LeaveGrid();
        QCOMPARE(Values(), values);
        QVERIFY(dialogs_->messages.isEmpty());
    }

    void fromTheCurrentRowDown_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<bool>("lastRow");
        QTest::addColumn<bool>("columns");
        // Row 3 is lot 4, so lots 4 to 6 change. The semicolon parts the fields, which leaves the
        // comma to the decimals, and the cells keep it as copied. The blank line at the end is no
        // value: lot 7 stays "7".
        QTest::newRow("three from lot 4, decimal comma")
            << 3 << "98,5;A\n99,25;B\n100;C\n\n"
            << QStringList{"1", "2", "3", "98,5", "99,25", "100", "7", "8", "9"} << false << true;
        // A blank line between values does count, as an empty value: the lines go to lots 7, 8 and
        // 9, and lot 8 loses its "8". Spaces around a number are dropped.
        QTest::newRow("three down to the last lot")
            << 6 << " 98.5 \n\n100\r\n"
            << QStringList{"1", "2", "3", "4", "5", "6", "98.5", "", "100"} << true << false;
    }
    void fromTheCurrentRowDown() {
        QFETCH(int, row);
        QFETCH(QString, text);
        QFETCH(QStringList, values);
        QFETCH(bool, lastRow);
        QFETCH(bool, columns);
        for (int lot = 1; lot <= 9; ++lot)
            Finforma->SetCellText(1, lot, QString::number(lot));
        EnterGridAt(row);
        QGuiApplication::clipboard()->setText(text);
        // Queued only for text with two columns. For a single column no chooser opens, and the
        // waiting timer would fail the test.
        if (columns)
            AnswerChooser();
        // Through the pop-up item this time.
        Find<QAction>("pmnupegar")->trigger();
        QCOMPARE(Values(), values);
        QCOMPARE(offers_.size(), columns ? 1 : 0);
        QVERIFY(Modified());
        // Lot 9 has a value in both cases, put there by SetCellText. What enables printing is the
        // paste itself reaching the last row, as in the second case.
        QCOMPARE(main_->findChild<QAction*>(QStringLiteral("PrintLasser"))->isEnabled(), lastRow);
        // Moving to another cell closes the editor of the row pasted into, which must not bring
        // its earlier text back.
        Grid()->setCurrentCell(0, 0);
        Settle();
        QCOMPARE(Values(), values);
    }

    // More lines than lots left: the count grows when the user says so, else nothing changes.
    void tooManyLinesAskToRaiseTheCount_data() {
        QTest::addColumn<bool>("raise");
        QTest::newRow("no") << false;
        QTest::newRow("yes") << true;
    }
    void tooManyLinesAskToRaiseTheCount() {
        QFETCH(bool, raise);
        FillLots();
        const QStringList before = Values();
        // Row 6 is lot 7, so three lots are left for four lines. The count asked for is the six
        // lots above plus the four values: 10.
        EnterGridAt(6);
        // The answer has to be in place before the key, as the question is asked during the paste.
        dialogs_->yesNoAnswers = {raise};
        QGuiApplication::clipboard()->setText(QStringLiteral("1\n2\n3\n4\n"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(dialogs_->questions,
                 QStringList{QStringLiteral("Número de lotes: El portapapeles tiene 4 valores; el "
                                            "método, 9 lotes. ¿Aumentar a 10?")});
        QCOMPARE(dialogs_->presets, QList<Dialogs::Preset>{Dialogs::Preset::Yes});
        QCOMPARE(dialogs_->messages, QStringList());
        // A refused paste must leave the record unmarked as well as unchanged.
        QCOMPARE(Modified(), raise);
        LeaveGrid();
        if (!raise) {
            QCOMPARE(Values(), before);
            QCOMPARE(Finforma->lotCountText(), QStringLiteral("9"));
            return;
        }
        QCOMPARE(Finforma->lotCountText(), QStringLiteral("10"));
        QCOMPARE(Finforma->cellText(0, 10), QStringLiteral("Lote 10"));
        QCOMPARE(Values(), (QStringList{"1", "2", "3", "4", "5", "6", "1", "2", "3", "4"}));
        QVERIFY(dialogs_->messages.isEmpty());
    }

    // The trap of a new method: forty values in nine lots, then back to the count.
    void fortyValuesIntoANewMethod() {
        EnterGridAt(0);
        QStringList lines;
        for (int lot = 1; lot <= 40; ++lot)
            lines.append(QStringLiteral("99.%1").arg(lot));
        PasteByKey(lines.join(QLatin1Char('\n')));
        QCOMPARE(dialogs_->questions,
                 QStringList{QStringLiteral("Número de lotes: El portapapeles tiene 40 valores; el "
                                            "método, 9 lotes. ¿Aumentar a 40?")});
        // No yes was prepared, so the count stays at nine. None of the forty values may go in, not
        // even the first nine that would fit.
        QCOMPARE(Values(), QStringList(9, QString()));
        // The empty grid lets the focus go, on its way back to the number of lots.
        LeaveGrid();
        // The focus could be on the grid or on a cell editor within it, so both are ruled out.
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus != Grid() && !Grid()->isAncestorOf(focus));
        QCOMPARE(dialogs_->messages, QStringList());
    }

    // Beyond a hundred lots the paste is refused and says why.
    void neverMoreThanAHundredLots() {
        EnterGridAt(6);
        // From lot 7 to lot 100 there are 94 places, so 95 lines are one too many. As no count can
        // take them, the user is told and not asked.
        QGuiApplication::clipboard()->setText(QStringLiteral("1\n").repeated(95));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(dialogs_->messages,
                 QStringList{QStringLiteral("El portapapeles tiene 95 valores y desde el lote 7 "
                                            "caben 94; un método tiene de 2 a 100 lotes.")});
        QVERIFY(dialogs_->questions.isEmpty());
        QVERIFY(!Modified());
        QCOMPARE(Finforma->rowCount(), 10);
    }

    // One line with no tab is not treated as a column: it goes in as ordinary text, and the line
    // end becomes the one space seen in "99.5 ".
    void singleLineGoesIntoTheCell() {
        EnterGridAt(2);
        QGuiApplication::clipboard()->setText(QStringLiteral("99.5\r\n"));
        Find<QAction>("pmnupegar")->trigger();
        QCOMPARE(Finforma->cellText(1, 3), QStringLiteral("99.5 "));
        QCOMPARE(Finforma->cellText(1, 4), QString());
        QVERIFY(Modified());
    }

    void readOnlyRecordTakesNoPaste() {
        Finforma->SetCellText(1, 1, QStringLiteral("1"));
        Finforma->MakeReadOnly();
        QVERIFY(!Find<QAction>("pmnupegar")->isEnabled());
        QGuiApplication::clipboard()->setText(QStringLiteral("5\n6\n"));
        // Called directly because the disabled menu item would do nothing when triggered. The
        // result is true although no cell changes, so true does not mean that values went in.
        QVERIFY(Finforma->PasteColumn());
        QCOMPARE(Values(), (QStringList{"1", "", "", "", "", "", "", "", ""}));
        QVERIFY(!Modified());
        QVERIFY(dialogs_->messages.isEmpty());
    }

    void headerIsLeftOut_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QString>("status");
        const QString header = QStringLiteral("Recobro (%)");
        QTest::newRow("a column") << 0 << "Recobro (%)\r\n99.5\r\n100.2\r\n98.7\r\n"
                                  << QStringList{"99.5", "100.2", "98.7", "", "", "", "", "", ""}
                                  << false
                                  << "Pegados 3 valores desde el lote 1; sin el encabezado.";
        // Two columns, so the chooser is asked, and its preset takes the second one. The heading
        // line is left out as in the single column: three values from four lines.
        QTest::newRow("lot and value")
            << 0 << "Lote\tRecobro (%)\n1\t99.5\n2\t100.2\n3\t98.7\n"
            << QStringList{"99.5", "100.2", "98.7", "", "", "", "", "", ""} << true
            << "Pegados 3 valores desde el lote 1; sin el encabezado.";
        // The header is not counted against the three lots left.
        QTest::newRow("into the last three lots")
            << 6 << "Recobro (%)\n99.5\n100.2\n98.7"
            << QStringList{"", "", "", "", "", "", "99.5", "100.2", "98.7"} << false
            << "Pegados 3 valores desde el lote 7; sin el encabezado.";
    }
    void headerIsLeftOut() {
        QFETCH(int, row);
        QFETCH(QString, text);
        QFETCH(QStringList, values);
        QFETCH(bool, asked);
        QFETCH(QString, status);
        EnterGridAt(row);
        if (asked)
            AnswerChooser();
        PasteByKey(text);
        QCOMPARE(Values(), values);
        QCOMPARE(StatusLine(), status);
        // Whole in the status line, with the widest numbers it can hold.
        const QLabel* line = Find<QLabel>("StatusLine");
        // Every run of digits becomes 100, the highest count and lot number a method allows, so
        // the width is checked for the longest form of the message and not just for this one.
        const QString widest = QString(status).replace(QRegularExpression(QStringLiteral("\\d+")),
                                                       QStringLiteral("100"));
        QVERIFY2(line->fontMetrics().horizontalAdvance(widest) <= line->contentsRect().width(),
                 qPrintable(widest));
        QCOMPARE(dialogs_->messages, QStringList());
        QCOMPARE(offers_.size(), asked ? 1 : 0);
        QVERIFY(Modified());
        LeaveGrid();
        QCOMPARE(Values(), values);
    }

    void twoColumnsAskWhichOne() {
        EnterGridAt(0);
        const QString text = QStringLiteral("1\t99.5\r\n2\t100.2\r\n3\t98.7\r\n");
        // Both columns are numbers, yet the preset is the second: the first merely counts 1, 2, 3.
        const QStringList columns{"Columna 1: 1, 2, 3", "*Columna 2: 99.5, 100.2, 98.7"};
        // Cancelled: nothing changes.
        AnswerChooser(Cancel);
        PasteByKey(text);
        QCOMPARE(offers_.size(), 1);
        QCOMPARE(offers_[0].columns, columns);
        QCOMPARE(Values(), QStringList(9));
        QVERIFY(!Modified());
        // After the cancelled chooser the focus must be back in the grid, or the next Ctrl+V would
        // go elsewhere.
        QVERIFY(Grid()->isAncestorOf(QApplication::focusWidget()));
        // The user's choice goes in, even the lot numbers.
        AnswerChooser(PickValues(0));
        PasteByKey(text);
        QCOMPARE(offers_.size(), 2);
        QCOMPARE(Values(), (QStringList{"1", "2", "3", "", "", "", "", "", ""}));
        QVERIFY(Modified());
        // The current cell has not moved, so this paste starts again at lot 1 and overwrites the
        // three values of the one before.
        AnswerChooser(PickValues(1));
        PasteByKey(text);
        QCOMPARE(Values(), (QStringList{"99.5", "100.2", "98.7", "", "", "", "", "", ""}));
        QCOMPARE(dialogs_->messages, QStringList());
        QCOMPARE(dialogs_->choices, QList<QStringList>{});
    }

    // The identities of the copied lots go with their values, and the undo of the paste takes
    // both back.
    void identitiesPastedWithTheValues() {
        FillLots();
        LotAnnotations before;
        // Lot 3 lies inside the paste and lot 9 outside it: the first identity must be replaced
        // and the second kept.
        before.ids = {{3, QStringLiteral("Anterior")}, {9, QStringLiteral("L-9")}};
        Finforma->SetAnnotations(before);
        // Clears the mark left by the preparation, so that Modified() answers for the paste alone.
        Finforma->SetModified(false);
        EnterGridAt(2);
        AnswerChooser();
        // The second line has a value but an empty identity, so lot 4 takes 100.2 and stays
        // without an entry in ids.
        PasteByKey(QStringLiteral("Lote\tRecobro (%)\nL-2301-045\t99.5\n\t100.2\n"
                                  "L-2301-047\t98.7\n"));
        QCOMPARE(offers_.size(), 1);
        QCOMPARE(offers_[0].id, QStringLiteral("Columna 1: Lote"));
        const QStringList pasted{"1", "2", "99.5", "100.2", "98.7", "6", "7", "8", "9"};
        QCOMPARE(Values(), pasted);
        const std::map<int, QString> ids{{3, QStringLiteral("L-2301-045")},
                                         {5, QStringLiteral("L-2301-047")},
                                         {9, QStringLiteral("L-9")}};
        QCOMPARE(Finforma->annotations().ids, ids);
        QVERIFY(Modified());
        QCOMPARE(StatusLine(),
                 QStringLiteral("Pegados 3 valores desde el lote 3; sin el encabezado."));
        QVERIFY(Finforma->UndoPaste());
        QCOMPARE(Values(), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
        // Compares the annotations whole, so that "Anterior" must be back on lot 3 and the entry
        // of lot 5 gone.
        QCOMPARE(Finforma->annotations(), before);
    }

    // The chooser keeps to a hundred lots from the current one: a header taken as a value is one
    // too many; the count then grows to take the values.
    void chooserKeepsToAHundredLots() {
        EnterGridAt(6);
        bool refused = false;
        // The flag is captured by reference and set while the chooser is open. It stays false if
        // the act never runs, so QVERIFY(refused) also proves that the chooser appeared.
        AnswerChooser([&refused](ImportChooser& chooser) {
            auto* header = chooser.findChild<QCheckBox*>(QStringLiteral("encabezado"));
            auto* accept = chooser.findChild<QPushButton*>(QStringLiteral("btnaceptar"));
            // Unticked, the heading becomes a value: 95 lines for the 94 places from lot 7. Ticked
            // again, the 94 that remain just fit.
            header->setChecked(false);
            refused = !accept->isEnabled() &&
                      chooser.Summary() ==
                          QStringLiteral("El portapapeles tiene 95 valores y desde el lote 7 "
                                         "caben 94; un método tiene de 2 a 100 lotes.");
            header->setChecked(true);
            // If the button were still disabled, false makes AnswerChooser cancel, so the modal
            // chooser cannot hold the test.
            return accept->isEnabled();
        });
        dialogs_->yesNoAnswers = {true};
        QString lines = QStringLiteral("Lote\tRecobro\n");
        for (int line = 1; line <= 94; ++line)
            lines += QStringLiteral("L-%1\t1.5\n").arg(line);
        PasteByKey(lines);
        QVERIFY(refused);
        QCOMPARE(dialogs_->questions,
                 QStringList{QStringLiteral("Número de lotes: El portapapeles tiene 94 valores; el "
                                            "método, 9 lotes. ¿Aumentar a 100?")});
        // A hundred lots and the row of headings.
        QCOMPARE(Finforma->rowCount(), 101);
        QCOMPARE(Finforma->cellText(1, 7), QStringLiteral("1.5"));
        QCOMPARE(Finforma->cellText(1, 100), QStringLiteral("1.5"));
        QCOMPARE(Finforma->annotations().Id(100), QStringLiteral("L-94"));
        QCOMPARE(dialogs_->messages, QStringList());
    }

    // A tab sends even a single line through the column paste. "99.5" then arrives without the
    // trailing space that singleLineGoesIntoTheCell gets, and an empty second field opens no
    // chooser.
    void singleLineWithATab_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("questions");
        QTest::newRow("a value and an empty field") << "99.5\t\r\n" << 0;
        QTest::newRow("a value and its unit") << "99.5\tmg/mL" << 1;
        // The 4 is not used as a destination: the value goes to the current lot, which is lot 3.
        QTest::newRow("a lot and its value") << "4\t99.5\n" << 1;
    }
    void singleLineWithATab() {
        QFETCH(QString, text);
        QFETCH(int, questions);
        EnterGridAt(2);
        if (questions > 0)
            AnswerChooser();
        PasteByKey(text);
        QCOMPARE(Values(), (QStringList{"", "", "99.5", "", "", "", "", "", ""}));
        // The open editor must show the pasted value as well as the cell, or it would write its
        // older text back on closing.
        QCOMPARE(qobject_cast<QLineEdit*>(QApplication::focusWidget())->text(),
                 QStringLiteral("99.5"));
        QCOMPARE(offers_.size(), questions);
        QVERIFY(Modified());
    }

    void ctrlZUndoesTheLastPaste() {
        FillLots();
        EnterGridAt(3);
        // A heading over a single column opens no chooser, so none is queued; 98.5, 99.25 and 100
        // go to lots 4 to 6.
        PasteByKey(QStringLiteral("Recobro\n98.5\n99.25\n100\n"));
        const QStringList pasted{"1", "2", "3", "98.5", "99.25", "100", "7", "8", "9"};
        QCOMPARE(Values(), pasted);
        // From another pasted cell, whose editor holds a pasted value.
        Grid()->setCurrentCell(4, 0);
        Settle();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        const QStringList before{"1", "2", "3", "4", "5", "6", "7", "8", "9"};
        QCOMPARE(Values(), before);
        // Row 4 is lot 5, so the editor open there must go from 99.25 back to "5" along with its
        // cell.
        QCOMPARE(qobject_cast<QLineEdit*>(QApplication::focusWidget())->text(),
                 QStringLiteral("5"));
        // Undoing restores the values but does not take the mark away.
        QVERIFY(Modified());
        // Once only.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Values(), before);
        LeaveGrid();
        QCOMPARE(Values(), before);
        QVERIFY(dialogs_->messages.isEmpty());
    }

    void typingAfterAPasteIsUndoneAlone() {
        FillLots();
        EnterGridAt(3);
        PasteByKey(QStringLiteral("98.5\n99.25\n100\n"));
        Grid()->setCurrentCell(7, 0);
        Settle();
        // Puts the cursor behind the "8" of lot 8 with nothing selected, so the key adds to the
        // text and gives "85" instead of replacing it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
        QCOMPARE(Finforma->cellText(1, 8), QStringLiteral("85"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        // The first undo takes back the typed 5. The second must not go on to the paste, whose
        // values stay in lots 4 to 6.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Values(), (QStringList{"1", "2", "3", "98.5", "99.25", "100", "7", "8", "9"}));
    }

    // A right click on the current cell opens the grid's menu, whose "Pegar" fills the column.
    void currentCellHasTheGridsMenu() {
        EnterGridAt(2);
        QWidget* editor = QApplication::focusWidget();
        QVERIFY(qobject_cast<QLineEdit*>(editor) != nullptr);
        QPointer<QWidget> shown;
        // A menu run modally would hold the test here: it is closed as soon as it shows.
        QTimer::singleShot(0, this, [&shown] {
            shown = QApplication::activePopupWidget();
            if (shown != nullptr)
                shown->close();
        });
        const QPoint pos(5, 5);
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, editor->mapToGlobal(pos));
        // Sent straight to the editor, since that is the widget under the mouse on the current
        // cell. A line edit has a standard menu of its own, and the check below makes sure the
        // form's menu came up instead.
        QApplication::sendEvent(editor, &event);
        Settle();
        QCOMPARE(shown.data(), static_cast<QWidget*>(Finforma->PoMenu()));
        QGuiApplication::clipboard()->setText(QStringLiteral("99.1\n99.2\n99.3\n"));
        Find<QAction>("pmnupegar")->trigger();
        QCOMPARE(Values(), (QStringList{"", "", "99.1", "99.2", "99.3", "", "", "", ""}));
        QVERIFY(Modified());
    }

    // Every change of a cell marks the record, not only a key typed.
    void changesInTheEditorMark_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("value");
        // The "97.5" is dropped at the left edge, ahead of the "97" already there, which makes
        // "97.597".
        QTest::newRow("drop") << "drop"
                              << "97.597";
        // The value ends as it began, so only the mark can tell that the undo was noticed.
        QTest::newRow("the editor's undo") << "undo"
                                           << "97";
        QTest::newRow("the editor's paste") << "paste"
                                            << "9799.5";
    }
    void changesInTheEditorMark() {
        QFETCH(QString, route);
        QFETCH(QString, value);
        Finforma->SetCellText(1, 2, QStringLiteral("97"));
        EnterGridAt(1);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor != nullptr);
        if (route == QLatin1String("undo")) {
            editor->setCursorPosition(2);
            editor->insert(QStringLiteral("1"));
            // The insertion has marked the record already; clearing that here leaves the undo as
            // the only thing that can mark it again.
            Finforma->SetModified(false);
            editor->undo();
        } else if (route == QLatin1String("paste")) {
            QGuiApplication::clipboard()->setText(QStringLiteral("99.5"));
            editor->setCursorPosition(2);
            // The editor's own paste, not Ctrl+V: the text goes in at the cursor, after the "97",
            // and gives "9799.5".
            editor->paste();
        } else {
            QMimeData data;
            data.setText(QStringLiteral("97.5"));
            // A drop follows a drag that has entered the widget, so the editor gets the enter
            // event first, as it would from a real drag.
            QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(editor, &enter);
            QDropEvent drop(QPointF(1, 1), Qt::CopyAction, &data, Qt::LeftButton, {});
            editor->setCursorPosition(0);
            QApplication::sendEvent(editor, &drop);
        }
        QCOMPARE(dialogs_->messages, QStringList());
        QCOMPARE(Finforma->cellText(1, 2), value);
        QVERIFY(Modified());
    }

    void pegarComesLastInThePopup() {
        const QList<QAction*> actions = Finforma->PoMenu()->actions();
        // The list is exact and in order, so an entry added to the menu or moved in it has to be
        // changed here as well.
        QCOMPARE(MenuEntryNames(Finforma->PoMenu()),
                 (QStringList{"pmnuamovil", "pmnuehistorica", "pmnusenales", "-", "pmnugcontrol",
                              "pmnugam", "-", "pmnulotes", "pmnuetapa", "-", "pmnupegar"}));
        QCOMPARE(actions.last()->text(), QStringLiteral("&Pegar"));
    }
};

// Supplies the main function with a QApplication, which the widgets need. The moc file is included
// because the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(TestPasteGrid)
#include "tst_pastegrid.moc"
