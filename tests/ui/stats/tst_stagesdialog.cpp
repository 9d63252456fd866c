/*
 * Checks the dialog that divides the lots into stages, each with limits of its own. The notes hold
 * a stage as its starting lot and a reason, and what comes before the first such start is stage 1,
 * which has no entry. The tests fill the dialog through Show(), add and remove rows with its
 * buttons, and compare Chosen() with the expected notes. Others reach it from the grid's pop-up
 * and the menu, or check that the lot selection dialog respects the stages.
 */
#include "app/Forms.h"
#include "app/Main.h"
#include "capture/Fdatos.h"
#include "platform/HelpContext.h"
#include "stats/LotSelectionDialog.h"
#include "stats/ResultForm.h"
#include "stats/StagesDialog.h"
#include "support/FakeRecord.h"
#include "support/ScriptedDialogs.h"
#include "support/TestSettings.h"
#include "support/WindowTesting.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

using namespace WindowTesting;

namespace {

// Ten lots, numbered from 1, so a stage that starts at lot 6 covers lots 6 to 10.
const QStringList kLots{"10", "12", "11", "15", "30", "13", "12", "14", "13", "12"};

// Two stages, lots 1 to 5 and 6 to 10. The excluded lot 2 lies in the first, which keeps four lots
// and so its limits.
FakeRecord Record() {
    FakeRecord record(kLots);
    record.notes.stages[6] = QStringLiteral("Columna nueva");
    record.notes.exclusions[2] = QStringLiteral("Error de dilución");
    return record;
}

QTableWidget* Table(const TStagesDialog& dialog) {
    return dialog.findChild<QTableWidget*>(QStringLiteral("tbletapas"));
}

QPushButton* Button(const TStagesDialog& dialog, const char* name) {
    return dialog.findChild<QPushButton*>(QLatin1String(name));
}

// Gives each table row as the lot, one space and the reason. A new stage whose reason is still
// empty reads "3 ", with the space at its end, and the comparisons below depend on that.
QStringList Rows(const TStagesDialog& dialog) {
    QStringList rows;
    const QTableWidget* table = Table(dialog);
    for (int row = 0; row < table->rowCount(); ++row)
        rows.append(table->item(row, TStagesDialog::LotColumn)->text() + QLatin1Char(' ') +
                    table->item(row, TStagesDialog::ReasonColumn)->text());
    return rows;
}

} // namespace

class TestStagesDialog final : public QObject, public ProgramFixture {
    Q_OBJECT

private slots:
    void init() { UseFreshSettings(); }
    void cleanup() { Stop(); }

    // Each control that adds or removes a stage has a letter of its own, and one that shows: on a
    // button the underline under a small g, j, p, q or y runs into the letter's tail.
    void acceleratorsShow() {
        TStagesDialog dialog;
        QStringList texts{Button(dialog, "btnagregar")->text(),
                          Button(dialog, "btnquitar")->text()};
        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
            // A label's letter works only through its buddy, the control that gets the focus, so
            // labels without one are left out.
            if (label->buddy() != nullptr)
                texts.append(label->text());
        }
        // The two buttons and the one label with a buddy.
        QCOMPARE(texts.size(), 3);
        QString letters;
        for (const QString& text : std::as_const(texts)) {
            // The ampersand marks the letter that follows it. A text without one, or with one at
            // its very end, has no letter to press and fails.
            const qsizetype at = text.indexOf(u'&');
            QVERIFY2(at >= 0 && at + 1 < text.size(), qPrintable(text));
            // The comparison is case-sensitive: a capital G or P has no tail in the way and
            // passes.
            QVERIFY2(!QStringLiteral("gjpqy").contains(text.at(at + 1)), qPrintable(text));
            // Alt with a letter takes no account of case, so "A" and "a" would clash and are
            // compared as one.
            const QChar letter = text.at(at + 1).toLower();
            QVERIFY2(!letters.contains(letter), qPrintable(text));
            letters.append(letter);
        }
    }

    // The stage starts in lot order with their reasons; a new one asks for its reason, and
    // "Aceptar" waits for it; "Quitar" joins a stage to the one before.
    void addAndRemove() {
        dialogs_ = std::make_unique<ScriptedDialogs>();
        TStagesDialog dialog;
        dialog.Show(Record());
        QCOMPARE(Rows(dialog), QStringList{"6 Columna nueva"});
        QVERIFY(Button(dialog, "btnaceptar")->isEnabled());
        QVERIFY(dialog.Chosen() == Record().notes);

        dialog.findChild<QSpinBox*>(QStringLiteral("spnlote"))->setValue(3);
        QVERIFY(Button(dialog, "btnagregar")->isEnabled());
        QTest::mouseClick(Button(dialog, "btnagregar"), Qt::LeftButton);
        // The new start goes in by lot order, before 6, and not at the end of the table.
        QCOMPARE(Rows(dialog), (QStringList{"3 ", "6 Columna nueva"}));
        // The new row's reason becomes the current cell, ready for typing.
        QCOMPARE(Table(dialog)->currentRow(), 0);
        QCOMPARE(Table(dialog)->currentColumn(), int(TStagesDialog::ReasonColumn));
        QVERIFY(!Button(dialog, "btnaceptar")->isEnabled());
        QVERIFY(!Button(dialog, "btnagregar")->isEnabled()); // lot 3 starts one already
        // Spaces alone do not count as a reason, so "Aceptar" stays disabled.
        Table(dialog)->item(0, TStagesDialog::ReasonColumn)->setText(QStringLiteral("  "));
        QVERIFY(!Button(dialog, "btnaceptar")->isEnabled());
        Table(dialog)->item(0, TStagesDialog::ReasonColumn)->setText(QStringLiteral("Estándar"));
        QVERIFY(Button(dialog, "btnaceptar")->isEnabled());
        QCOMPARE(dialog.Chosen().stages,
                 (std::map<int, QString>{{3, QStringLiteral("Estándar")},
                                         {6, QStringLiteral("Columna nueva")}}));
        // Lots 1 and 2 make the first stage, and lot 2 is left out: it has no limits.
        dialog.AceptarClick();
        QCOMPARE(dialogs_->messages,
                 QStringList{"La etapa 1 (lotes 1 a 2) no deja límites: quedan menos de dos lotes "
                             "para calcular los límites."});
        // The refusal leaves the dialog's result at its initial value.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));

        // "Quitar" works on the current row. Without the start at lot 3, lots 3 to 5 go back to
        // the first stage and only the row for lot 6 remains.
        Table(dialog)->setCurrentCell(0, TStagesDialog::LotColumn);
        QTest::mouseClick(Button(dialog, "btnquitar"), Qt::LeftButton);
        QCOMPARE(Rows(dialog), QStringList{"6 Columna nueva"});
        // The current cell is set again, because the row that held it has been removed.
        Table(dialog)->setCurrentCell(0, TStagesDialog::LotColumn);
        QTest::mouseClick(Button(dialog, "btnquitar"), Qt::LeftButton);
        QVERIFY(Rows(dialog).isEmpty());
        QVERIFY(dialog.Chosen().stages.empty());
        // Adding and removing stages leaves the exclusions of the record as they were.
        QCOMPARE(dialog.Chosen().Exclusion(2), QStringLiteral("Error de dilución"));
        dialog.AceptarClick();
        // With no stages left, the exclusion of lot 2 still leaves nine lots, so the same press is
        // now accepted.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // From the grid's pop-up: a stage from the current lot, whose reason is typed, marks the
    // record modified, and the results give each stage's figures.
    void fromThePopup() {
        Start(Opening::NewMethod);
        FillCapture(kLots);
        main_->ApplyCommandEvent(CommandEvent::GridEntered);
        // Cleared here so that the check for a modified record answers for the dialog alone.
        Finforma->SetModified(false);
        // Row 5 of the grid is lot 6, as rows count from 0.
        Finforma->findChild<QTableWidget*>(QStringLiteral("stgdatos"))->setCurrentCell(5, 0);
        QCOMPARE(Finforma->CurrentLot(), 6);
        // Queued before the pop-up's action is triggered, since trigger() returns only when the
        // modal dialog has closed.
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<TStagesDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr)
                return;
            // From the pop-up the dialog opens with the stage for lot 6 already added, and
            // "Aceptar" waits for its reason.
            if (Rows(*dialog) != QStringList{"6 "} || Button(*dialog, "btnaceptar")->isEnabled())
                return;
            // The reason's cell is the current one, where the user types.
            QTableWidget* table = Table(*dialog);
            if (table->currentRow() != 0 || table->currentColumn() != TStagesDialog::ReasonColumn)
                return;
            table->currentItem()->setText(QStringLiteral("Columna nueva"));
            dialog->AceptarClick();
        });
        auto* item = Finforma->findChild<QAction*>(QStringLiteral("pmnuetapa"));
        QVERIFY(item != nullptr);
        QCOMPARE(item->text(), QStringLiteral("&Nueva etapa desde este lote..."));
        item->trigger();
        QCOMPARE(Finforma->annotations().stages,
                 (std::map<int, QString>{{6, QStringLiteral("Columna nueva")}}));
        QVERIFY(Finforma->IsModified());
        QCOMPARE(main_->Marker(), QStringLiteral("Modificado"));

        main_->findChild<QAction*>(QStringLiteral("mnuehistorica"))->trigger();
        Settle();
        QString text;
        for (QMdiSubWindow* window : main_->ClientArea()->subWindowList()) {
            if (auto* result = qobject_cast<TResultForm*>(window->widget()))
                text = result->Lines().join(QLatin1Char('\n'));
        }
        QVERIFY2(text.startsWith(QStringLiteral("Límites calculados por etapas (2 etapas)\n")),
                 qPrintable(text));
        // Stage 1 has no reason to show, so its heading ends at the bracket; that of stage 2 goes
        // on with a colon and the reason.
        QVERIFY2(text.contains(QStringLiteral("\nEtapa 1 (lotes 1 a 5)\n")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("\nEtapa 2 (lotes 6 a 10): Columna nueva\n")),
                 qPrintable(text));
    }

    // "Lotes del cálculo..." keeps the stages as they are, and refuses a lot left out that would
    // leave a stage without limits.
    void lotSelectionKeepsTheStages() {
        dialogs_ = std::make_unique<ScriptedDialogs>();
        FakeRecord record = Record();
        // Starts at 6 and 9 make three stages: lots 1 to 5, 6 to 8 and 9 to 10.
        record.notes.stages[9] = QStringLiteral("Otro analista");
        TLotSelectionDialog dialog;
        dialog.Show(record);
        QVERIFY(dialog.Chosen() == record.notes);
        auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("tbllotes"));
        // Row 9 is lot 10. Leaving it out keeps only lot 9 in stage 3, one fewer than the two that
        // limits need.
        table->item(9, TLotSelectionDialog::ExcludedColumn)->setCheckState(Qt::Checked);
        table->item(9, TLotSelectionDialog::ReasonColumn)->setText(QStringLiteral("Derrame"));
        // Excluding a lot must not touch the stage starts, although this dialog does not edit
        // them.
        QCOMPARE(dialog.Chosen().stages, record.notes.stages);
        dialog.AceptarClick();
        QCOMPARE(dialogs_->messages,
                 QStringList{"La etapa 3 (lotes 9 a 10) no deja límites: quedan menos de dos lotes "
                             "para calcular los límites."});
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    // "Etapas..." in Cálculos, after "Lotes del cálculo...", with its help topic.
    void fromTheMenu() {
        Start(Opening::NewMethod);
        FillCapture(kLots);
        main_->ApplyCommandEvent(CommandEvent::GridEntered);
        auto* item = main_->findChild<QAction*>(QStringLiteral("mnuetapas"));
        QVERIFY(item != nullptr);
        QCOMPARE(item->text(), QStringLiteral("E&tapas..."));
        QVERIFY(item->isEnabled());
        // The menu item and the dialog it opens have the same help topic; the second is checked
        // while the dialog is open.
        QCOMPARE(OwnHelpContext(item), 47);
        // Stays false if the dialog never appears, so the check after trigger() catches that too.
        bool shown = false;
        QTimer::singleShot(0, [&shown] {
            auto* dialog = qobject_cast<TStagesDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr)
                return;
            // Opened from the menu, the dialog starts with no rows, unlike from the pop-up, which
            // adds one for the current lot.
            shown = Rows(*dialog).isEmpty() && OwnHelpContext(dialog) == 47;
            // Closing the dialog lets trigger() return; a rejected dialog has to leave the record
            // without stages.
            dialog->reject();
        });
        item->trigger();
        QVERIFY(shown);
        QVERIFY(Finforma->annotations().stages.empty());
    }
};

QTEST_MAIN(TestStagesDialog)
#include "tst_stagesdialog.moc"
