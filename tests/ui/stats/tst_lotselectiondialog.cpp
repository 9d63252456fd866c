/*
 * Checks the dialog in which lots are left out of the limits, with a reason, and a baseline range
 * is chosen. Most tests give a made-up record to Show(), edit the table cells and spin boxes as a
 * user would, and read back Chosen(), the state of "Aceptar" or the dialog's result. The last one
 * opens the dialog from the program's menu and follows the choice into the record and on to the
 * text of the results window.
 */
#include "app/Forms.h"
#include "app/Main.h"
#include "capture/Fdatos.h"
#include "stats/LotSelectionDialog.h"
#include "stats/ResultForm.h"
#include "support/FakeRecord.h"
#include "support/ScriptedDialogs.h"
#include "support/TestSettings.h"
#include "support/WindowTesting.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

using namespace WindowTesting;

namespace {

// Eight lots whose notes are keyed by lot number, counted from 1: lot 2 has an identity, and lot
// 5, with the outlying 30, is excluded. Only the end of the baseline is set; the dialog shows its
// start as 1.
FakeRecord Record() {
    FakeRecord record(QStringList{"10", "12", "11", "15", "30", "13", "12", "14"});
    record.notes.ids[2] = QStringLiteral("L-02");
    record.notes.exclusions[5] = QStringLiteral("Columna dañada");
    record.notes.last = 7;
    return record;
}

// Lots count from 1 and table rows from 0, so lot 5 is row 4. The item still belongs to the table.
QTableWidgetItem* Cell(const TLotSelectionDialog& dialog, int lot, int column) {
    return dialog.findChild<QTableWidget*>(QStringLiteral("tbllotes"))->item(lot - 1, column);
}

QPushButton* Aceptar(const TLotSelectionDialog& dialog) {
    return dialog.findChild<QPushButton*>(QStringLiteral("btnaceptar"));
}

} // namespace

class TestLotSelectionDialog final : public QObject, public ProgramFixture {
    Q_OBJECT

private slots:
    void init() { UseFreshSettings(); }
    void cleanup() { Stop(); }

    void showsTheLotsAndTheirNotes() {
        TLotSelectionDialog dialog;
        dialog.Show(Record());
        using D = TLotSelectionDialog;
        QCOMPARE(Cell(dialog, 2, D::IdColumn)->text(), QStringLiteral("L-02"));
        QCOMPARE(Cell(dialog, 5, D::ValueColumn)->text(), QStringLiteral("30"));
        QCOMPARE(Cell(dialog, 5, D::ExcludedColumn)->checkState(), Qt::Checked);
        QCOMPARE(Cell(dialog, 5, D::ReasonColumn)->text(), QStringLiteral("Columna dañada"));
        QCOMPARE(Cell(dialog, 4, D::ExcludedColumn)->checkState(), Qt::Unchecked);
        // The values are only shown.
        QVERIFY(!(Cell(dialog, 5, D::ValueColumn)->flags() & Qt::ItemIsEditable));
        QCOMPARE(dialog.findChild<QSpinBox*>(QStringLiteral("spnprimero"))->value(), 1);
        QCOMPARE(dialog.findChild<QSpinBox*>(QStringLiteral("spnultimo"))->value(), 7);
        // Showing a record and reading it back without an edit has to give equal notes; Record()
        // builds the same ones on each call.
        QVERIFY(dialog.Chosen() == Record().notes);
    }

    // An excluded lot needs its reason; a selection that leaves no limits is refused, saying why.
    void aceptarNeedsAReason() {
        // This test does not call Start(), so it makes the scripted dialogs itself; the refusal
        // below is read from them.
        dialogs_ = std::make_unique<ScriptedDialogs>();
        TLotSelectionDialog dialog;
        dialog.Show(Record());
        using D = TLotSelectionDialog;
        QVERIFY(Aceptar(dialog)->isEnabled());
        Cell(dialog, 7, D::ExcludedColumn)->setCheckState(Qt::Checked);
        QVERIFY(!Aceptar(dialog)->isEnabled());
        // A reason made of spaces counts as none.
        Cell(dialog, 7, D::ReasonColumn)->setText(QStringLiteral("   "));
        QVERIFY(!Aceptar(dialog)->isEnabled());
        Cell(dialog, 7, D::ReasonColumn)->setText(QStringLiteral("Estándar vencido"));
        QVERIFY(Aceptar(dialog)->isEnabled());
        QCOMPARE(dialog.Chosen().Exclusion(7), QStringLiteral("Estándar vencido"));

        // Lots 6 and 7 as the baseline, lot 7 left out: one lot remains.
        dialog.findChild<QSpinBox*>(QStringLiteral("spnprimero"))->setValue(6);
        dialog.AceptarClick();
        QCOMPARE(dialogs_->messages,
                 QStringList{"Quedan menos de dos lotes para calcular los límites."});
        // Rejected is also the result of a dialog that has not been closed, so this shows that the
        // refusal did not accept it.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    // From the menu: the choice marks the record modified and the results say which lots the
    // limits come from.
    // Tab leaves the table for the baseline and the buttons; the baseline has its letters.
    void keyboardOnly() {
        TLotSelectionDialog dialog;
        dialog.Show(Record());
        dialog.show();
        // Keyboard focus moves between controls only in an active window, hence the wait for
        // activation and not just for exposure.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("tbllotes"));
        auto* first = dialog.findChild<QSpinBox*>(QStringLiteral("spnprimero"));
        auto* last = dialog.findChild<QSpinBox*>(QStringLiteral("spnultimo"));
        table->setFocus();
        // The start is a cell with neighbours on both sides. By default Tab in a table goes to the
        // next cell, so landing on the spin box shows that this table lets it go.
        table->setCurrentCell(1, TLotSelectionDialog::IdColumn);
        QTest::keyClick(table, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), first);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), last);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Aceptar(dialog));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("btncancelar"));
        table->setFocus();
        // Alt+A has to reach the end of the baseline from the table, and Alt+L its start from
        // there.
        QTest::keyClick(table, Qt::Key_A, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), last);
        QTest::keyClick(last, Qt::Key_L, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), first);
        QTest::keyClick(first, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), table);
        // An identity typed in goes with Tab, which leaves the table.
        table->setCurrentCell(3, TLotSelectionDialog::IdColumn);
        // The first letter opens the cell's editor, which takes the focus; the rest has to be
        // typed into that editor and not into the table.
        QTest::keyClick(table, 'L');
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("-04"));
        // The editor is a descendant of the table, so the focus is still inside it until Tab.
        QVERIFY(table->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), first);
        QCOMPARE(Cell(dialog, 4, TLotSelectionDialog::IdColumn)->text(), QStringLiteral("L-04"));
        // The earlier Tab out of lot 2's cell must not have changed its identity.
        QCOMPARE(Cell(dialog, 2, TLotSelectionDialog::IdColumn)->text(), QStringLiteral("L-02"));
    }

    // With stages the baseline is not offered: a note says that the stages set the limits and
    // the baseline is set aside, whole within the dialog; the baseline is kept as it was.
    void stagesSetTheLimits_data() {
        QTest::addColumn<bool>("staged");
        QTest::newRow("stages") << true;
        QTest::newRow("no stages") << false;
    }
    void stagesSetTheLimits() {
        QFETCH(bool, staged);
        FakeRecord record = Record();
        // One stage start at lot 5 makes two stages of the eight lots: 1 to 4 and 5 to 8.
        if (staged)
            record.notes.stages[5] = QStringLiteral("Columna nueva");
        TLotSelectionDialog dialog;
        dialog.Show(record);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* first = dialog.findChild<QSpinBox*>(QStringLiteral("spnprimero"));
        auto* last = dialog.findChild<QSpinBox*>(QStringLiteral("spnultimo"));
        auto* note = dialog.findChild<QLabel*>(QStringLiteral("lbletapas"));
        QVERIFY(note != nullptr);
        QCOMPARE(first->isVisible(), !staged);
        QCOMPARE(last->isVisible(), !staged);
        QCOMPARE(note->isVisible(), staged);
        // This holds in both cases: with stages the spin boxes are hidden, yet the baseline's end
        // at 7 comes back unchanged.
        QVERIFY(dialog.Chosen() == record.notes);
        if (!staged)
            return;
        QCOMPARE(note->text(),
                 QStringLiteral("Los límites se calculan por etapas, cada una con sus lotes no "
                                "excluidos (etapa 1: lotes 1 a 4; etapa 2: lotes 5 a 8); la base "
                                "de los lotes 1 a 7 no se usa mientras haya etapas."));
        // The note's rectangle is in its parent's coordinates, and right() and bottom() name the
        // last pixel inside it, hence the strict comparisons.
        const QRect box = note->geometry();
        QVERIFY(box.left() >= 0 && box.right() < dialog.width() && box.bottom() < dialog.height());
        // The wrapped text, at the width the label got, needs no more height than the label has,
        // so no line is cut off.
        QVERIFY(note->heightForWidth(box.width()) <= box.height());
        const QRect table = dialog.findChild<QTableWidget*>(QStringLiteral("tbllotes"))->geometry();
        QVERIFY(!box.intersects(table));
    }

    void fromTheMenu() {
        Start(Opening::NewMethod);
        FillCapture({"10", "12", "11", "15", "30", "13", "12", "14"});
        main_->ApplyCommandEvent(CommandEvent::GridEntered);
        // Filling the capture may have marked the record, so the mark is cleared; being modified
        // later can then only come from the dialog.
        Finforma->SetModified(false);
        // trigger() does not return while the modal dialog is open, so the user's part is queued
        // beforehand and runs in the dialog's own event loop.
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<TLotSelectionDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr)
                return;
            Cell(*dialog, 5, TLotSelectionDialog::ExcludedColumn)->setCheckState(Qt::Checked);
            Cell(*dialog, 5, TLotSelectionDialog::ReasonColumn)->setText(QStringLiteral("Columna"));
            dialog->AceptarClick();
        });
        // By the time this returns, the queued steps have excluded lot 5 and pressed "Aceptar".
        main_->findChild<QAction*>(QStringLiteral("mnulotes"))->trigger();
        QVERIFY(Finforma->IsModified());
        QCOMPARE(Finforma->annotations().Exclusion(5), QStringLiteral("Columna"));
        QCOMPARE(main_->Marker(), QStringLiteral("Modificado"));

        main_->findChild<QAction*>(QStringLiteral("mnuehistorica"))->trigger();
        Settle();
        QString text;
        // The results window is found by its type among the open ones; without one, text stays
        // empty and the checks below fail.
        for (QMdiSubWindow* window : main_->ClientArea()->subWindowList()) {
            if (auto* result = qobject_cast<TResultForm*>(window->widget()))
                text = result->Lines().join(QLatin1Char('\n'));
        }
        QVERIFY2(text.startsWith(QStringLiteral("Límites calculados con los lotes 1 a 8; "
                                                "excluidos: 5\nLote 5 excluido: Columna\n")),
                 qPrintable(text));
        // Without lot 5 the sum is 10 + 12 + 11 + 15 + 13 + 12 + 14 = 87, and 87 / 7 = 12.4286;
        // with it the mean would be 117 / 8 = 14.625. The decimal sign may be either one.
        QVERIFY2(text.contains(QStringLiteral("MEDIA ARITMÉTICA = 12,4286")) ||
                     text.contains(QStringLiteral("MEDIA ARITMÉTICA = 12.4286")),
                 qPrintable(text));
    }
};

QTEST_MAIN(TestLotSelectionDialog)
#include "tst_lotselectiondialog.moc"
