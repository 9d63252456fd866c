/*
 * Pastes clipboard text into the capture grid of a running program and checks the cells, the
 * modified marker, the print action and the messages shown. For every test init starts the program
 * with a new record, and cleanup takes it down again. A test usually enters the grid at a row,
 * fills the clipboard, pastes with Ctrl+V or the pop-up item, and compares Values() with what it
 * expects. Several tests then leave the cell and compare again, because an open editor writes its
 * text back when it closes.
 */
#include "app/Forms.h"
#include "app/Main.h"
#include "capture/Fdatos.h"
#include "support/ScriptedDialogs.h"
#include "support/WindowTesting.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <memory>

using namespace WindowTesting;

// A column of values pasted into the capture grid.
class TestPasteGrid : public QObject {
    Q_OBJECT

    std::unique_ptr<ScriptedDialogs> dialogs_;
    // Declared after dialogs_, so the window would also be destroyed first if cleanup had not
    // already reset both.
    std::unique_ptr<TMainForm> main_;

    // The capture form is searched before the main window, so a name found in both gives the
    // form's object. A missing name ends the run through qFatal, which is why callers use the
    // result without a null check. Finforma must exist, so call this only after init has made a
    // record.
    template <typename T> T* Find(const char* name) const {
        T* widget = Finforma->findChild<T*>(QLatin1String(name));
        if (widget == nullptr)
            widget = main_->findChild<T*>(QLatin1String(name));
        if (widget == nullptr)
            qFatal("no control %s", name);
        return widget;
    }
    QTableWidget* Grid() const { return Find<QTableWidget>("stgdatos"); }
    // Reads the value column of the form from row 1 on. Form rows count from 1 and grid widget
    // rows from 0, so the cell entered with EnterGridAt(2) is read back as cellText(1, 3).
    QStringList Values() const {
        QStringList values;
        for (int row = 1; row < Finforma->rowCount(); ++row)
            values.append(Finforma->cellText(1, row));
        return values;
    }
    // The grid has the focus on the row's cell, its editor open.
    void EnterGridAt(int row) {
        // The grid's page has to be current before the grid can take the focus, since a widget on
        // a hidden page does not receive it.
        Find<QTabWidget>("Thojas")->setCurrentIndex(1);
        Grid()->setFocus(Qt::MouseFocusReason);
        Settle();
        Grid()->setCurrentCell(row, 0);
        Settle();
        // isAncestorOf is false for the grid itself, so this holds only when a child such as the
        // cell editor has the focus. The tests send their keys to that focus widget.
        QVERIFY(Grid()->isAncestorOf(QApplication::focusWidget()));
    }
    // Takes the focus out of the cell editor. Tests compare Values() afterwards to show that no
    // old editor text has overwritten a pasted cell.
    void LeaveGrid() {
        Find<QTabWidget>("Thojas")->tabBar()->setFocus(Qt::MouseFocusReason);
        Settle();
    }
    bool Modified() const { return main_->Marker() == QStringLiteral("Modificado"); }

private slots:
    void init() {
        dialogs_ = std::make_unique<ScriptedDialogs>();
        main_ = StartProgram();
        main_->FileNew();
        QVERIFY(Finforma != nullptr);
        main_->ClientArea()->currentSubWindow()->resize(660, 420);
        Settle();
    }
    void cleanup() {
        // The window goes before the scripted dialogs, the reverse of init, so the dialogs are in
        // place for as long as the program lives.
        main_.reset();
        dialogs_.reset();
    }

    void columnFromASpreadsheet() {
        EnterGridAt(0);
        // A value typed before the paste is in the open editor, which would write it back.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
        // Nine values fill the nine lots of the new record exactly. The unit added to each line
        // below is a second field, which must not reach the cells.
        const QStringList values = {"99.8", "100.4", "98.7",  "101.2", "100.0",
                                    "99.5", "98.9",  "100.7", "99.95"};
        QString text;
        for (const QString& value : values)
            text += value + QStringLiteral("\tmg/mL\r\n");
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Values(), values);
        QVERIFY(Modified());
        // The last row is filled: as when it is typed in, the record can be printed.
        QVERIFY(main_->findChild<QAction*>(QStringLiteral("PrintLasser"))->isEnabled());
        LeaveGrid();
        QCOMPARE(Values(), values);
        QVERIFY(dialogs_->messages.isEmpty());
    }

    void fromTheCurrentRowDown_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<bool>("lastRow");
        // Grid row 3 is lot 4, so lots 4 to 6 change and the others keep their numbers. The empty
        // lines at the end do not count as values, and printing stays disabled because lot 9 was
        // not reached.
        QTest::newRow("three from lot 4, decimal comma")
            << 3 << "98,5;A\n99,25;B\n100;C\n\n"
            << QStringList{"1", "2", "3", "98,5", "99,25", "100", "7", "8", "9"} << false;
        // Grid row 6 is lot 7. The empty line in the middle is a value, so it clears lot 8, and
        // the paste ends on lot 9, which enables printing.
        QTest::newRow("three down to the last lot")
            << 6 << " 98.5 \n\n100\r\n"
            << QStringList{"1", "2", "3", "4", "5", "6", "98.5", "", "100"} << true;
    }
    void fromTheCurrentRowDown() {
        QFETCH(int, row);
        QFETCH(QString, text);
        QFETCH(QStringList, values);
        QFETCH(bool, lastRow);
        // Each lot starts with its own number, so a cell the paste should not have touched is easy
        // to recognise.
        for (int lot = 1; lot <= 9; ++lot)
            Finforma->SetCellText(1, lot, QString::number(lot));
        EnterGridAt(row);
        QGuiApplication::clipboard()->setText(text);
        // Through the pop-up item this time.
        Find<QAction>("pmnupegar")->trigger();
        QCOMPARE(Values(), values);
        QVERIFY(Modified());
        QCOMPARE(main_->findChild<QAction*>(QStringLiteral("PrintLasser"))->isEnabled(), lastRow);
        // Moving to another cell closes the editor of the pasted one, and its text must agree with
        // the pasted value.
        Grid()->setCurrentCell(0, 0);
        Settle();
        QCOMPARE(Values(), values);
    }

    void tooManyLinesChangeNothing() {
        for (int lot = 1; lot <= 9; ++lot)
            Finforma->SetCellText(1, lot, QString::number(lot));
        const QStringList before = Values();
        EnterGridAt(6);
        QGuiApplication::clipboard()->setText(QStringLiteral("1\n2\n3\n4\n"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        // From lot 7 there is room for lots 7, 8 and 9, one fewer than the four values. The paste
        // is refused whole instead of being cut to three.
        QCOMPARE(dialogs_->messages,
                 QStringList{QStringLiteral("El portapapeles tiene 4 valores y desde el lote 7 "
                                            "quedan 3 lotes libres.\nAumente primero el número "
                                            "de lotes.")});
        QVERIFY(!Modified());
        QCOMPARE(qobject_cast<QLineEdit*>(QApplication::focusWidget())->text(),
                 QStringLiteral("7"));
        LeaveGrid();
        QCOMPARE(Values(), before);
    }

    void singleLineGoesIntoTheCell() {
        EnterGridAt(2);
        QGuiApplication::clipboard()->setText(QStringLiteral("99.5\r\n"));
        Find<QAction>("pmnupegar")->trigger();
        // A single line is not split as a column: its line end survives as one trailing blank, and
        // the next lot stays empty.
        QCOMPARE(Finforma->cellText(1, 3), QStringLiteral("99.5 "));
        QCOMPARE(Finforma->cellText(1, 4), QString());
        QVERIFY(Modified());
    }

    void readOnlyRecordTakesNoPaste() {
        Finforma->SetCellText(1, 1, QStringLiteral("1"));
        Finforma->MakeReadOnly();
        QVERIFY(!Find<QAction>("pmnupegar")->isEnabled());
        QGuiApplication::clipboard()->setText(QStringLiteral("5\n6\n"));
        // PasteColumn returns true here although it writes nothing, and no message appears.
        QVERIFY(Finforma->PasteColumn());
        QCOMPARE(Values(), (QStringList{"1", "", "", "", "", "", "", "", ""}));
        QVERIFY(!Modified());
        QVERIFY(dialogs_->messages.isEmpty());
    }

    void pegarComesLastInThePopup() {
        const QList<QAction*> actions = Finforma->PoMenu()->actions();
        QStringList names;
        for (const QAction* action : actions)
            names.append(action->isSeparator() ? QStringLiteral("-") : action->objectName());
        QCOMPARE(names, (QStringList{"pmnuamovil", "pmnuehistorica", "pmnusenales", "-",
                                     "pmnugcontrol", "pmnugam", "-", "pmnupegar"}));
        QCOMPARE(actions.last()->text(), QStringLiteral("Pegar"));
    }
};

// These tests need real widgets, focus and a clipboard, hence the main with a full QApplication.
QTEST_MAIN(TestPasteGrid)
#include "tst_pastegrid.moc"
