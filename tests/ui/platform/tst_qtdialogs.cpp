/*
 * Drives the real Qt dialogs while they block in their modal loops. A test hands WhileModal a
 * callback and then makes the blocking call. A timer runs the callback on the open dialog, where
 * it notes what it sees in the test's locals and closes the dialog, so that the call returns and
 * the checks can run. The callback has to be armed first, since nothing else here would close the
 * dialog. Around each test the dialogs are installed and a whole program is started and ended.
 */
#include "app/Forms.h"
#include "app/Main.h"
#include "platform/AppTitle.h"
#include "platform/QtDialogs.h"
#include "platform/QtPrintDevice.h"
#include "plot/PlotForm.h"
#include "support/WindowTesting.h"

#include <QApplication>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>

using namespace WindowTesting;

// The Qt dialogs themselves, driven inside their modal loops.
class TestQtDialogs : public QObject {
    Q_OBJECT

    QtDialogs dialogs_;
    std::unique_ptr<TMainForm> main_;

    // Calls act on every modal widget that comes up, until it returns false.
    static void WhileModal(const std::function<bool(QWidget*)>& act) {
        // The timer outlives this call, which returns at once, and frees itself when act returns
        // false. Whatever act captures by reference must live until then.
        auto* timer = new QTimer;
        QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
            QWidget* modal = QApplication::activeModalWidget();
            // With no modal widget, or one not shown yet, the timer just runs on and looks again
            // 10 ms later.
            if (modal == nullptr || !modal->isVisible())
                return;
            // Stopped while act runs: a click in act may open another modal loop, where further
            // ticks would enter act again.
            timer->stop();
            // start() keeps the 10 ms interval. On the other branch deleteLater is needed, because
            // this code runs inside the timer's own signal.
            if (act(modal))
                timer->start();
            else
                timer->deleteLater();
        });
        timer->start(10);
    }

private slots:
    void init() {
        // Installed before the program starts and removed after it has ended, so the program has
        // them for its whole life.
        InstallDialogs(&dialogs_);
        main_ = StartProgram();
    }
    void cleanup() {
        main_.reset();
        InstallDialogs(nullptr);
    }

    void boxesBelongToTheModalWindow() {
        QWidget* owner = nullptr;
        QWindow* transientParent = nullptr;
        // Starts at a value the check below rejects, so a box that never came up fails the test.
        Qt::WindowModality modality = Qt::NonModal;
        QWidget other; // a window of its own, such as the help, active meanwhile
        // ShowModal blocks, so the steps are queued first and run inside its loop. ErrorReport
        // blocks in turn until the callback accepts the box; only then does CrrClick let ShowModal
        // return.
        QTimer::singleShot(0, PlotForm, [&] {
            other.show();
            other.activateWindow();
            WhileModal([&](QWidget* box) {
                // PlotForm is modal too and may be found first; returning true waits on for the
                // box.
                if (qobject_cast<QMessageBox*>(box) == nullptr)
                    return true;
                // Read before accept(), which ends the box's loop: the box may be gone when the
                // checks run.
                owner = box->parentWidget();
                transientParent = box->windowHandle()->transientParent();
                modality = box->windowModality();
                static_cast<QMessageBox*>(box)->accept();
                return false;
            });
            dialogs_.ErrorReport(QStringLiteral("Falla"));
            PlotForm->CrrClick();
        });
        PlotForm->ShowModal();
        QCOMPARE(owner, PlotForm);
        QCOMPARE(transientParent, PlotForm->windowHandle());
        QCOMPARE(modality, Qt::WindowModal);
    }

    // A window of its own that names itself for its command owns the command's boxes, even
    // while the main window is the active one, so that they never hide it behind the main window.
    void boxesBelongToTheWindowThatNamesThem() {
        // The window flag makes it a top-level window although it has a parent. It is a local, so
        // it goes before cleanup destroys the main window.
        QWidget own(main_.get(), Qt::Window);
        own.show();
        main_->activateWindow();
        QWidget* owner = nullptr;
        WhileModal([&](QWidget* box) {
            if (qobject_cast<QMessageBox*>(box) == nullptr)
                return true;
            owner = box->parentWidget();
            static_cast<QMessageBox*>(box)->accept();
            return false;
        });
        {
            // The name holds for this block only; DialogOwner() being null afterwards shows that
            // leaving the scope withdraws it.
            const ScopedDialogOwner named(&own);
            dialogs_.ErrorReport(QStringLiteral("Falla"));
        }
        QCOMPARE(owner, &own);
        QCOMPARE(DialogOwner(), nullptr);
    }

    // The window manager cuts a title wider than its window: every box is wide enough for the
    // program's title in the bold face of title bars, beside the frame's buttons.
    void boxesShowTheWholeTitle_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("message") << "message";
        QTest::newRow("error") << "error";
        QTest::newRow("question") << "question";
    }
    void boxesShowTheWholeTitle() {
        QFETCH(QString, kind);
        int width = 0;
        int needed = 0;
        QString title;
        WhileModal([&](QWidget* box) {
            title = box->windowTitle();
            QFont bold = box->font();
            bold.setBold(true);
            // The 100 pixels stand for the frame's buttons: a title 180 pixels wide in bold asks
            // for a box of at least 280.
            needed = QFontMetrics(bold).horizontalAdvance(title) + 100;
            width = box->width();
            // reject() closes all three kinds alike, as each is a QDialog; the answer to the
            // question is not looked at.
            static_cast<QDialog*>(box)->reject();
            return false;
        });
        if (kind == QLatin1String("message"))
            dialogs_.PlainMessage(QStringLiteral("Falta"));
        else if (kind == QLatin1String("error"))
            dialogs_.ErrorReport(QStringLiteral("Falla."));
        else
            dialogs_.AskYesNo(AppTitle(), QStringLiteral("¿Sí?"), Dialogs::Preset::Yes);
        QCOMPARE(title, AppTitle());
        QVERIFY2(width >= needed, qPrintable(QStringLiteral("%1 < %2").arg(width).arg(needed)));
    }

    void choiceStartsAtThePresetAndCancels() {
        QStringList texts;
        bool presetChecked = false;
        int round = 0;
        // One callback serves both calls of Choose. Round 1 moves the choice from 1 to 0 and
        // accepts, giving 0; round 2 cancels, giving -1 and not the preset.
        WhileModal([&](QWidget* modal) {
            ++round;
            for (auto* button : modal->findChildren<QRadioButton*>())
                texts.append(button->text());
            auto* second = modal->findChild<QRadioButton*>(QStringLiteral("choice1"));
            // Read before the choice is changed, and overwritten in round 2, so the check after
            // the first call is about round 1.
            presetChecked = second != nullptr && second->isChecked();
            if (round == 1) {
                modal->findChild<QRadioButton*>(QStringLiteral("choice0"))->setChecked(true);
                modal->findChild<QPushButton*>(QStringLiteral("btnaceptar"))->click();
                return true;
            }
            modal->findChild<QPushButton*>(QStringLiteral("btncancelar"))->click();
            return false;
        });
        const QStringList choices{QStringLiteral("Uno"), QStringLiteral("Dos")};
        QCOMPARE(dialogs_.Choose(QStringLiteral("Elegir"), QStringLiteral("Cuál:"), choices, 1), 0);
        QVERIFY(presetChecked);
        QCOMPARE(dialogs_.Choose(QStringLiteral("Elegir"), QStringLiteral("Cuál:"), choices, 1),
                 -1);
        // The buttons are collected in both rounds, hence Uno, Dos, Uno, Dos.
        QCOMPARE(texts, choices + choices);
    }

    // A choice explained at length ("Firmar...": what is signed and who signs) shows the
    // explanation wrapped above the choices, the last line as their title, in a dialog that fits
    // a 1366 pixels wide screen.
    void aLongExplanationWraps() {
        QString explanation;
        QString groupTitle;
        bool wraps = false;
        int width = 0;
        WhileModal([&](QWidget* modal) {
            // A missing label leaves an empty text and false, so the checks fail instead of the
            // callback crashing.
            auto* label = modal->findChild<QLabel*>(QStringLiteral("explanation"));
            explanation = label != nullptr ? label->text() : QString();
            wraps = label != nullptr && label->wordWrap();
            auto* group = modal->findChild<QGroupBox*>();
            groupTitle = group != nullptr ? group->title() : QString();
            width = modal->width();
            modal->findChild<QPushButton*>(QStringLiteral("btncancelar"))->click();
            return false;
        });
        const QString first = QStringLiteral("Su clave no está en el registro del laboratorio: la "
                                             "firma no se imprimirá ni se tendrá por válida.");
        // The 200 letters have no space to break at. At 7 pixels each they take 1400, so wrapping
        // at spaces alone would pass the 1366 limit.
        const QString second = QStringLiteral("Se firma «metodo.w10», método «%1», contenido "
                                              "0123456789abcdef.")
                                   .arg(QString(200, QLatin1Char('M')));
        dialogs_.Choose(QStringLiteral("Firmar"),
                        first + QStringLiteral("\n\n") + second +
                            QStringLiteral("\n\nSignificado de la firma:"),
                        {QStringLiteral("Realizó"), QStringLiteral("Revisó")}, 0);
        // The blank line before the last paragraph goes with it to the group title, so the
        // explanation ends with the second paragraph.
        QCOMPARE(explanation, first + QStringLiteral("\n\n") + second);
        QVERIFY(wraps);
        QCOMPARE(groupTitle, QStringLiteral("Significado de la firma:"));
        QVERIFY2(width > 0 && width < 1366, qPrintable(QString::number(width)));
    }

    void textAskedIsTakenByAceptarOnly() {
        int round = 0;
        WhileModal([&](QWidget* modal) {
            ++round;
            // Typed in both rounds and different from the "x" passed in: accepting must return the
            // typed text, and cancelling must drop it.
            modal->findChild<QLineEdit*>(QStringLiteral("text"))->setText(QStringLiteral("Motivo"));
            modal
                ->findChild<QPushButton*>(round == 1 ? QStringLiteral("btnaceptar")
                                                     : QStringLiteral("btncancelar"))
                ->click();
            return round == 1;
        });
        QCOMPARE(dialogs_.AskText(QStringLiteral("Motivo"), QStringLiteral("Por qué:"),
                                  QStringLiteral("x")),
                 std::optional<QString>(QStringLiteral("Motivo")));
        QCOMPARE(dialogs_.AskText(QStringLiteral("Motivo"), QStringLiteral("Por qué:"),
                                  QStringLiteral("x")),
                 std::nullopt);
    }

    void printDialogOffersNoPageRange() {
        // Set to the opposite of what is expected at the end: PrintSetup has to put the order back
        // even when the dialog is cancelled, as the user can't see the option.
        AppPrinter().setPageOrder(QPrinter::LastPageFirst);
        QStringList shown;
        bool copies = false;
        WhileModal([&](QWidget* dialog) {
            // The range group holds the page range, the current page, the selection and the
            // page set.
            for (const char* name : {"gbPrintRange", "reverse"}) {
                // A widget that isn't found counts as shown, so a changed object name fails the
                // test. isHidden() tells a widget hidden on purpose from one that is merely out of
                // view.
                const auto* widget = dialog->findChild<QWidget*>(QLatin1String(name));
                if (widget == nullptr || !widget->isHidden())
                    shown.append(QLatin1String(name));
            }
            const auto* spin = dialog->findChild<QWidget*>(QStringLiteral("copies"));
            copies = spin != nullptr && !spin->isHidden() && spin->isEnabled();
            static_cast<QDialog*>(dialog)->reject();
            return false;
        });
        QVERIFY(!dialogs_.PrintSetup());
        QCOMPARE(shown, QStringList());
        QVERIFY(copies);
        QCOMPARE(AppPrinter().pageOrder(), QPrinter::FirstPageFirst);
    }

    void saveDialogRefusesAMissingFolder() {
        QTemporaryDir dir;
        const QString missing = dir.filePath(QStringLiteral("no-existe/metodo.w10"));
        QStringList boxes;
        int fileDialogs = 0;
        WhileModal([&](QWidget* modal) {
            // Boxes are accepted and counted whenever they come up, between the two file dialogs
            // as well.
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                boxes.append(box->text());
                box->accept();
                return true;
            }
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            if (dialog == nullptr)
                return true;
            // The first file dialog gets a path in a folder that doesn't exist; the second,
            // offered after the refusal, is cancelled and ends the callback.
            if (++fileDialogs == 1) {
                dialog->selectFile(missing);
                // accept is protected in QFileDialog, so it is called by name. The timer stands
                // still until this callback returns, so the box is answered on a later tick.
                QMetaObject::invokeMethod(dialog, "accept");
                return true;
            }
            dialog->reject();
            return false;
        });
        FileDialogOptions options;
        options.title = QStringLiteral("Guardar como");
        options.filter = QStringLiteral("Koldex v. w3.0 (*.w10)");
        options.defaultSuffix = QStringLiteral("w10");
        options.folder = dir.path();
        QCOMPARE(dialogs_.SaveFileName(options), QString());
        QCOMPARE(fileDialogs, 2);
        // Checked before first() is used, which needs a box in the list.
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes.first().contains(QStringLiteral("no-existe")), qPrintable(boxes.first()));
        QVERIFY(!QFileInfo::exists(missing));
    }
};

QTEST_MAIN(TestQtDialogs)
#include "tst_qtdialogs.moc"
