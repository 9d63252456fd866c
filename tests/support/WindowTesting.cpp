/*
 * Starts the program's real windows for a test, fills the capture grid, drives menus and modal
 * charts, and takes it all down again. ProgramFixture ties these together: Start installs the
 * scripted dialogs and then calls StartProgram, the typing helpers work on the global Finforma,
 * and Stop undoes both in reverse. Filling or sizing the capture needs a capture window, which
 * FileNew opens.
 */
#include "WindowTesting.h"
#include "app/Forms.h"

#include "app/Main.h"
#include "app/Startup.h"
#include "capture/Fdatos.h"
#include "document/Autosave.h"
#include "plot/ChartWindow.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace WindowTesting {

std::unique_ptr<TMainForm> StartProgram() {
    // The autosaves of this test program stay in a folder of its own, never the account's.
    static const QTemporaryDir autosaves;
    SetAutosaveFolderForTests(autosaves.path());
    CreateForms();
    // CreateForms leaves the window in the global MainForm; from here the returned pointer owns it
    // and deletes it on reset.
    std::unique_ptr<TMainForm> main(MainForm);
    main->resize(1000, 700);
    main->show();
    if (!QTest::qWaitForWindowExposed(main.get()))
        qWarning("the main window was not shown");
    return main;
}

void FillCapture(const QStringList& values) {
    Finforma->findChild<QLineEdit*>(QStringLiteral("enumero"))
        ->setText(QString::number(values.size()));
    // Row 0 holds no lot, so three values need four rows.
    Finforma->SetRowCount(static_cast<int>(values.size()) + 1);
    for (int row = 1; row <= values.size(); ++row)
        Finforma->SetCellText(1, row, values[row - 1]);
}

void Settle() {
    // Handling one event can post another, hence the repeats; deferred deletions get their own
    // call because processEvents does not run them outside an event loop.
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

QStringList MenuEntryNames(const QMenu* menu) {
    QStringList names;
    for (const QAction* action : menu->actions())
        names.append(action->isSeparator() && action->objectName().isEmpty()
                         ? QStringLiteral("-")
                         : action->objectName());
    return names;
}

QStringList AcceleratorClashes(const QMenu* menu, const QAction* item) {
    const auto letter = [](const QString& text) {
        const qsizetype at = text.indexOf(u'&');
        return at >= 0 && at + 1 < text.size() ? text.at(at + 1).toLower() : QChar();
    };
    const QChar own = letter(item->text());
    // An empty list means no clash, so a missing accelerator has to return something.
    if (own.isNull())
        return {item->text()};
    QStringList clashes;
    for (const QAction* other : menu->actions()) {
        if (other != item && other->isVisible() && !other->isSeparator() &&
            letter(other->text()) == own)
            clashes.append(other->text());
    }
    return clashes;
}

int OpenChildren(const TMainForm& main) {
    int open = 0;
    for (const QMdiSubWindow* window : main.ClientArea()->subWindowList())
        open += window->isHidden() ? 0 : 1;
    return open;
}

void RunChart(TMainForm& main, const char* item, TChartWindow* window,
              const std::function<void()>& inspect) {
    // Queued before the trigger, because trigger does not return until the modal window closes;
    // the timer fires inside that window's loop, and CrrClick then ends it.
    QTimer::singleShot(0, window, [window, inspect] {
        inspect();
        window->CrrClick();
    });
    main.findChild<QAction*>(QLatin1String(item))->trigger();
}

ProgramFixture::ProgramFixture() = default;

ProgramFixture::~ProgramFixture() = default;

void ProgramFixture::Start(Opening opening) {
    dialogs_ = std::make_unique<ScriptedDialogs>();
    main_ = StartProgram();
    if (opening == Opening::NewMethod) {
        main_->FileNew();
        QVERIFY(Finforma != nullptr);
    }
}

void ProgramFixture::Stop() {
    // The windows go first, so that a box shown while they close still reaches the script.
    main_.reset();
    dialogs_.reset();
}

void ProgramFixture::SizeCapture() {
    main_->ClientArea()->currentSubWindow()->resize(660, 420);
    Settle();
}

void ProgramFixture::TypeThreeLots() {
    main_->FileNew();
    main_->ApplyCommandEvent(CommandEvent::GridEntered);
    Finforma->SetFields(QStringLiteral("Método"), QStringLiteral("Analista"), QStringLiteral("hoy"),
                        QStringLiteral("3"));
    Finforma->SetRowCount(4);
    Finforma->SetCellText(1, 1, QStringLiteral("98.50"));
    Finforma->SetCellText(1, 2, QStringLiteral("100"));
    Finforma->SetCellText(1, 3, QStringLiteral("101.2"));
    Finforma->SetModified(true);
}

} // namespace WindowTesting
