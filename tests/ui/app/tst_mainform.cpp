/*
 * Checks the main window without the real capture and result windows: the state its commands start
 * in, its menus, hints and layout, and how the commands follow the child windows as these open,
 * refuse or close. Tests set a state with ApplyCommandEvent, add children through AddChild, act as
 * a user would and read the outcome from actions and buttons found by name. A plain TChildForm
 * serves as a result window and CaptureStandIn as the capture. Every test has a new window, shown
 * and exposed before it starts, since visibility, mouse hints and keys depend on that.
 */
#include "app/Main.h"
#include "platform/ChildForm.h"
#include "platform/HelpContext.h"
#include "support/ScriptedDialogs.h"
#include "support/WindowTesting.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPalette>
#include <QTest>
#include <QToolButton>

#include <cstdlib>
#include <memory>

using namespace WindowTesting;

namespace {

// A child window that reports itself as the capture window and may refuse to close.
class CaptureStandIn final : public TChildForm {
public:
    bool IsCapture() const override { return true; }
    // Read again at every attempt to close, so a test can have the window refuse first and give
    // way later.
    bool mayClose = true;

protected:
    bool FormCloseQuery() override { return mayClose; }
};

} // namespace

class TestMainForm : public QObject {
    Q_OBJECT

    std::unique_ptr<ScriptedDialogs> dialogs_;
    std::unique_ptr<TMainForm> form_;

    // Ends the run with the missing name, so the callers use the result without a null check.
    QAction* Action(const char* name) const {
        auto* action = form_->findChild<QAction*>(QLatin1String(name));
        if (action == nullptr)
            qFatal("no action %s", name);
        return action;
    }
    QToolButton* Button(const char* name) const {
        auto* button = form_->findChild<QToolButton*>(QLatin1String(name));
        if (button == nullptr)
            qFatal("no button %s", name);
        return button;
    }
    QString StatusLine() const {
        return form_->findChild<QLabel*>(QStringLiteral("StatusLine"))->text();
    }
    // Only sizes the child and hands it over; the tests never delete it. The sub-window returned
    // is the frame, whose close() acts as its close button.
    QMdiSubWindow* AddChild(TChildForm* child) {
        child->resize(200, 100);
        return form_->AddChild(child);
    }

private slots:
    void init() {
        dialogs_ = std::make_unique<ScriptedDialogs>();
        form_ = std::make_unique<TMainForm>();
        form_->resize(800, 600);
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    }
    void cleanup() {
        form_.reset();
        dialogs_.reset();
    }

    void startState_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("visible");
        // Only names and enabled states, because the loop below marks each of them visible. The
        // two hidden ones have rows of their own after it.
        const std::pair<const char*, bool> actions[] = {
            {"FileMenu", true},       {"FileNewItem", true},      {"FileOpenItem", false},
            {"mnuclose", false},      {"FileSaveItem", false},    {"FileSaveAsItem", false},
            {"FilePrintItem", false}, {"PrintLasser", false},     {"FileExitItem", true},
            {"mnucalculos", false},   {"mnuamovil", false},       {"mnuehistorica", false},
            {"mnugcontrol", false},   {"mnugam", false},          {"mnuinforme", false},
            {"WindowMenu", true},     {"WindowTileItem", false},  {"WindowCascadeItem", false},
            {"HelpMenu", true},       {"HelpContentsItem", true}, {"HelpSearchItem", true},
            {"HelpAboutItem", true},  {"spdnuevo", true},         {"spdabrir", false},
            {"spdguardar", false},    {"spdprint", false},        {"spdclose", false},
            {"spdexit", true},        {"spdmosaico", false},      {"spdcascada", false},
            {"spdcontenido", false},
        };
        for (const auto& [name, enabled] : actions)
            QTest::newRow(name) << QString::fromLatin1(name) << enabled << true;
        QTest::newRow("PrintDeskjet") << "PrintDeskjet" << false << false;
        QTest::newRow("spdprint1") << "spdprint1" << false << false;
    }
    void startState() {
        QFETCH(QString, name);
        QFETCH(bool, enabled);
        QFETCH(bool, visible);
        // The names mix buttons and actions, so a button is looked for first; anything else must
        // be an action, or Action ends the run. isVisible on a button is true only while the
        // window is shown, which init sees to.
        if (auto* button = form_->findChild<QToolButton*>(name)) {
            QCOMPARE(button->isEnabled(), enabled);
            QCOMPARE(button->isVisible(), visible);
        } else {
            QAction* action = Action(name.toLatin1().constData());
            QCOMPARE(action->isEnabled(), enabled);
            QCOMPARE(action->isVisible(), visible);
        }
    }

    // Each item added to the menus has a letter of its own there.
    void acceleratorsOfTheAddedItems_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("text");
        // The file menu's rows take e, m, h, o, f, r, t, p and l, nine different letters.
        QTest::newRow("CSV") << "FileMenu"
                             << "FileExportCsvItem"
                             << "&Exportar datos (CSV)...";
        QTest::newRow("import") << "FileMenu"
                                << "FileImportItem"
                                << "I&mportar datos...";
        QTest::newRow("history") << "FileMenu"
                                 << "FileHistoryItem"
                                 << "&Historial del método";
        QTest::newRow("print history") << "FileMenu"
                                       << "FilePrintHistoryItem"
                                       << "Imprimir hist&orial...";
        QTest::newRow("my key") << "FileMenu"
                                << "FileMyKeyItem"
                                << "Mi &firma...";
        QTest::newRow("sign") << "FileMenu"
                              << "FileSignItem"
                              << "Fi&rmar...";
        QTest::newRow("trace") << "FileMenu"
                               << "FileTraceItem"
                               << "&Trazabilidad en las impresiones";
        QTest::newRow("reason") << "FileMenu"
                                << "FileReasonItem"
                                << "&Pedir el motivo al guardar";
        QTest::newRow("program options") << "FileMenu"
                                         << "FileOptionsItem"
                                         << "Opciones de&l programa...";
        // These take o, l, t, p, d, r and m. All but d occur in the file menu too, which does no
        // harm, as a letter needs to be unique only within its own menu.
        QTest::newRow("show spec") << "mnucalculos"
                                   << "mnumostrarespec"
                                   << "M&ostrar la especificación en la carta de control";
        QTest::newRow("lots") << "mnucalculos"
                              << "mnulotes"
                              << "&Lotes del cálculo...";
        QTest::newRow("stages") << "mnucalculos"
                                << "mnuetapas"
                                << "E&tapas...";
        QTest::newRow("spec") << "mnucalculos"
                              << "mnuespecificacion"
                              << "Límites de es&pecificación...";
        QTest::newRow("capability") << "mnucalculos"
                                    << "mnucapacidad"
                                    << "Capaci&dad del método";
        QTest::newRow("rules") << "mnucalculos"
                               << "mnureglas"
                               << "&Reglas de señales...";
        QTest::newRow("marks") << "mnucalculos"
                               << "mnumarcar"
                               << "&Marcar señales en las cartas";
    }
    void acceleratorsOfTheAddedItems() {
        QFETCH(QString, menu);
        QFETCH(QString, item);
        QFETCH(QString, text);
        QAction* action = Action(item.toLatin1().constData());
        QCOMPARE(action->text(), text);
        QCOMPARE(WindowTesting::AcceleratorClashes(form_->findChild<QMenu*>(menu), action),
                 QStringList());
    }

    // A disabled button's picture reads as unavailable on a dark tool bar too: it stands out from
    // the bar at most three fifths as much as the enabled picture (the form Qt derives, nearly as
    // much).
    void disabledPicturesAreFaintOnADarkBar() {
        // The palette belongs to the whole application, so it is kept here and put back at the end
        // for the tests that follow.
        const QPalette before = QApplication::palette();
        QPalette dark = before;
        dark.setColor(QPalette::Window, QColor(45, 45, 48));
        dark.setColor(QPalette::Button, QColor(45, 45, 48));
        dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
        QApplication::setPalette(dark);
        const QColor bar = dark.color(QPalette::Button);
        // Paints the picture on a bar-coloured image and adds up how far each pixel's grey is from
        // the bar's. Transparent pixels show the bar and add 0; a pixel of grey 230 on this bar,
        // whose grey is 45, adds 185.
        const auto contrast = [&bar](const QPixmap& picture) {
            QImage image(picture.size(), QImage::Format_RGB32);
            image.fill(bar);
            QPainter painter(&image);
            painter.drawPixmap(0, 0, picture);
            painter.end();
            qint64 sum = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    sum += std::abs(qGray(image.pixel(x, y)) - qGray(bar.rgb()));
            return sum;
        };
        // Not spdcontenido: its dark blue "?" hardly stands out from a dark bar either way.
        for (const char* name : {"spdnuevo", "spdabrir", "spdguardar", "spdprint", "spdclose",
                                 "spdexit", "spdmosaico", "spdcascada"}) {
            const QIcon icon = Button(name)->icon();
            const QSize size = Button(name)->iconSize();
            // The window was built before the dark palette was set, so its pictures have to suit
            // the palette of the moment and not the one at the start.
            const qint64 enabled = contrast(icon.pixmap(size, QIcon::Normal));
            const qint64 disabled = contrast(icon.pixmap(size, QIcon::Disabled));
            // Three fifths written in whole numbers: with 1000 for the enabled picture, 599 for
            // the disabled one passes (2995 < 3000) and 600 fails. An empty enabled picture gives
            // 0 and fails too.
            QVERIFY2(enabled > 0 && 5 * disabled < 3 * enabled,
                     qPrintable(
                         QStringLiteral("%1: %2 against %3").arg(name).arg(disabled).arg(enabled)));
        }
        QApplication::setPalette(before);
    }

    void layout() {
        QCOMPARE(
            form_->windowTitle(),
            QStringLiteral("Evaluación Histórica de Métodos Analíticos por Cartas de Control"));
        // The & signs are part of the comparison, so the letters a, c, v and y are fixed along
        // with the order.
        const QStringList titles = {"&Archivo", "&Cálculos", "&Ventana", "A&yuda"};
        QStringList shown;
        for (const QAction* menu : form_->menuBar()->actions())
            shown.append(menu->text());
        QCOMPARE(shown, titles);
        QCOMPARE(Action("FileNewItem")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
        QCOMPARE(Action("FileOpenItem")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
        QCOMPARE(Action("FileSaveItem")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
        QCOMPARE(Action("HelpContentsItem")->shortcut(), QKeySequence(Qt::Key_F1));
        QCOMPARE(Action("HelpSearchItem")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F1));
        QCOMPARE(OwnHelpContext(Action("FileSaveItem")), 5);
        QCOMPARE(OwnHelpContext(Action("FilePrintItem")), 7);
        QCOMPARE(OwnHelpContext(Action("mnuinforme")), 19);
        QCOMPARE(Button("spdprint")->geometry(), QRect(88, 4, 23, 23));
        QCOMPARE(Button("spdcontenido")->geometry(), QRect(268, 4, 25, 25));
        QCOMPARE(form_->findChild<QLabel*>(QStringLiteral("Paneld"))->text(),
                 QStringLiteral("F1 <Ayuda>"));
        QCOMPARE(form_->findChild<QLabel*>(QStringLiteral("estado"))->width(), 132);
        QCOMPARE(form_->findChild<QLabel*>(QStringLiteral("StatusLine"))->width(), 380);
    }

    void hints() {
        QToolButton* nuevo = Button("spdnuevo");
        QCOMPARE(nuevo->toolTip(), QStringLiteral("Nuevo"));
        QTest::mouseMove(nuevo);
        // The hint arrives with events the mouse move sets off, so the comparison is retried until
        // it holds or times out. The tooltip has the short text, the status line the long one.
        QTRY_COMPARE(StatusLine(), QStringLiteral("Crea un nuevo archivo"));
        QTest::mouseMove(Button("spdexit"));
        QTRY_COMPARE(
            StatusLine(),
            QStringLiteral("Salir del módulo Ev. Hist. de Met. Analít./ Cartas de Control"));
        // Over the client area no control has a hint.
        QTest::mouseMove(form_->ClientArea());
        QTRY_COMPARE(StatusLine(), QString());

        auto* file = form_->findChild<QMenu*>(QStringLiteral("FileMenu"));
        form_->menuBar()->setActiveAction(file->menuAction());
        // The menu must be on screen before it gets the key. Up leads to the last item whether
        // nothing or the first item is highlighted.
        QVERIFY(QTest::qWaitForWindowExposed(file));
        QTest::keyClick(file, Qt::Key_Up); // the last item, "&Salir"
        // The menu item has a text other than the tool button's for leaving, so a mix-up of the
        // two would show.
        QTRY_COMPARE(StatusLine(), QStringLiteral("Salir del módulo DOLN"));
        file->close();
    }

    // A notice longer than its panel ends in "…", whole in the panel's tooltip, never cut unseen.
    void longHintsAreWholeInTheTooltip() {
        auto* panel = form_->findChild<QLabel*>(QStringLiteral("StatusLine"));
        const QString notice = QStringLiteral(
            "«largo.w10» se escribió con el punto como separador decimal: sus valores se leen con "
            "él y se muestran con la coma de esta sesión.");
        form_->ShowHint(notice);
        QVERIFY2(panel->text().endsWith(QStringLiteral("…")), qPrintable(panel->text()));
        QCOMPARE(panel->toolTip(), notice);
        // The ellipsis is a single character, so chopped(1) leaves just the shown part, which must
        // be the notice's own beginning.
        QVERIFY(notice.startsWith(panel->text().chopped(1)));
        QVERIFY(panel->fontMetrics().horizontalAdvance(panel->text()) <=
                panel->contentsRect().width());
        // A hint that fits must also clear the tooltip, or the earlier notice would stay on the
        // panel.
        form_->ShowHint(QStringLiteral("Crea un nuevo archivo"));
        QCOMPARE(panel->text(), QStringLiteral("Crea un nuevo archivo"));
        QCOMPARE(panel->toolTip(), QString());
    }

    void cerrarOnAResultWindowChangesNoCommand() {
        form_->ApplyCommandEvent(CommandEvent::Open);
        AddChild(new CaptureStandIn);
        QMdiSubWindow* result = AddChild(new TChildForm);
        // Made active explicitly, because mnucloseClick acts on the active window and the capture
        // has to be the one that stays.
        form_->ClientArea()->setActiveSubWindow(result);
        // A copy, so closing the window cannot change it. The loop below compares every group,
        // those added later included.
        const CommandStates before = form_->States();
        form_->mnucloseClick();
        QCOMPARE(OpenChildren(*form_), 1);
        for (std::size_t group = 0; group < kCommandGroupCount; ++group) {
            const auto g = static_cast<CommandGroup>(group);
            QCOMPARE(form_->States().Enabled(g), before.Enabled(g));
        }
    }

    void captureClosedByItsFrameWhileAResultWindowIsOpen() {
        form_->ApplyCommandEvent(CommandEvent::Open);
        QMdiSubWindow* capture = AddChild(new CaptureStandIn);
        AddChild(new TChildForm);
        // Closed through the frame and not through mnucloseClick, so the main window has to notice
        // by itself. The capture's commands go off, and "&Nuevo" and "&Abrir..." stay off too
        // while the result window is open.
        QVERIFY(capture->close());
        QVERIFY(!Action("FileSaveItem")->isEnabled());
        QVERIFY(!Button("spdprint")->isEnabled());
        QVERIFY(!Action("mnuamovil")->isEnabled());
        QVERIFY(!Action("FileNewItem")->isEnabled());
        QVERIFY(!Action("FileOpenItem")->isEnabled());
        // The result window closing last brings back "&Nuevo" and "&Abrir...".
        form_->mnucloseClick();
        QCOMPARE(OpenChildren(*form_), 0);
        QVERIFY(Action("FileNewItem")->isEnabled());
        QVERIFY(Action("FileOpenItem")->isEnabled());
    }

    void cerrarOnTheOnlyCapture() {
        form_->ApplyCommandEvent(CommandEvent::Open);
        AddChild(new CaptureStandIn);
        form_->mnucloseClick();
        QCOMPARE(OpenChildren(*form_), 0);
        QVERIFY(Button("spdnuevo")->isEnabled());
        // "&Abrir..." is expected to stay off here, whereas in ctrlF4ClosesAsTheCloseButton a
        // single window closed by the key leaves it on.
        QVERIFY(!Button("spdabrir")->isEnabled());
        QVERIFY(!Action("mnuclose")->isEnabled());
        QVERIFY(Action("mnucalculos")->isEnabled()); // the menu keeps its state
        QVERIFY(!Action("mnuamovil")->isEnabled());
    }

    void captureThatRefusesStaysWithItsCommands() {
        form_->ApplyCommandEvent(CommandEvent::Open);
        // Kept as a raw pointer to flip mayClose later; after the last FileExit the window may be
        // gone, so nothing touches it there.
        auto* capture = new CaptureStandIn;
        capture->mayClose = false;
        AddChild(capture);
        form_->mnucloseClick();
        QCOMPARE(OpenChildren(*form_), 1);
        QVERIFY(Action("mnuamovil")->isEnabled());
        QVERIFY(!Action("FileNewItem")->isEnabled());
        // FileExit depends on the children too: one that refuses keeps the whole program open.
        form_->FileExit();
        QVERIFY(form_->isVisible()); // the program does not end
        capture->mayClose = true;
        form_->FileExit();
        QVERIFY(!form_->isVisible());
        QCOMPARE(OpenChildren(*form_), 0);
    }

    // Each shown item of a menu has a letter of its own there.
    void everyItemHasALetterOfItsOwn_data() {
        QTest::addColumn<QString>("menu");
        for (const char* menu : {"FileMenu", "mnucalculos", "WindowMenu", "HelpMenu"})
            QTest::newRow(menu) << QString::fromLatin1(menu);
    }
    void everyItemHasALetterOfItsOwn() {
        QFETCH(QString, menu);
        const auto* shown = form_->findChild<QMenu*>(menu);
        QVERIFY(shown != nullptr);
        for (const QAction* item : shown->actions()) {
            // A separator has no letter, and a hidden item cannot be reached by one, so neither is
            // checked.
            if (!item->isSeparator() && item->isVisible())
                QCOMPARE(AcceleratorClashes(shown, item), QStringList());
        }
    }

    // Ctrl+F4 closes the active window as its close button does, so that a user of the keyboard
    // reaches "&Abrir..." too; also where the system gives the window's own close item other keys
    // (Ctrl+W on some), and with no second owner where it gives that item Ctrl+F4.
    void ctrlF4ClosesAsTheCloseButton_data() {
        QTest::addColumn<bool>("otherKeys");  // the window's own close item without Ctrl+F4
        QTest::addColumn<bool>("withResult"); // a result window, the active one, beside the capture
        QTest::addColumn<bool>("mayClose");
        // Child windows still open after the key; with none left, "&Abrir..." is on in the rows
        // below, and with one left it is off.
        QTest::addColumn<int>("left");
        QTest::addColumn<bool>("abrir");
        QTest::newRow("the only window") << true << false << true << 0 << true;
        // Here the window's close item keeps Ctrl+F4 where the system gives it. Qt runs neither of
        // two active shortcuts with the same keys, so a second owner in the main window would
        // leave the window open and fail this row.
        QTest::newRow("the only window, the system's keys") << false << false << true << 0 << true;
        QTest::newRow("a result beside the capture") << true << true << true << 1 << false;
        QTest::newRow("a capture that stays open") << true << false << false << 1 << false;
    }
    void ctrlF4ClosesAsTheCloseButton() {
        QFETCH(bool, otherKeys);
        QFETCH(bool, withResult);
        QFETCH(bool, mayClose);
        QFETCH(int, left);
        QFETCH(bool, abrir);
        form_->ApplyCommandEvent(CommandEvent::New);
        auto* capture = new CaptureStandIn;
        capture->mayClose = mayClose;
        QList<QMdiSubWindow*> windows{AddChild(capture)};
        if (withResult)
            windows.append(AddChild(new TChildForm));
        const QKeySequence ctrlF4(Qt::CTRL | Qt::Key_F4);
        for (QMdiSubWindow* window : std::as_const(windows)) {
            for (QAction* action : window->actions()) {
                QList<QKeySequence> keys = action->shortcuts();
                if (otherKeys && keys.removeAll(ctrlF4) > 0)
                    action->setShortcuts(keys);
            }
        }
        form_->activateWindow();
        // Shortcuts work only in the active window, so the key waits for activation.
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        // The key goes to the widget with the focus, as a user's would, and to the main window
        // when none has it.
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused != nullptr ? focused : form_.get(), Qt::Key_F4,
                        Qt::ControlModifier);
        QCOMPARE(OpenChildren(*form_), left);
        // The first window is the capture. It is looked at only when something is left, because a
        // closed window may already be deleted.
        if (left > 0)
            QVERIFY(!windows.constFirst()->isHidden());
        QCOMPARE(Action("FileOpenItem")->isEnabled(), abrir);
        QCOMPARE(Button("spdabrir")->isEnabled(), abrir);
        QCOMPARE(Action("FileNewItem")->isEnabled(), left == 0);
    }

    void popupItemsFollowTheCalculations() {
        QMenu popup;
        QAction* item = popup.addAction(QStringLiteral("&Amplitud movil"));
        form_->ApplyCommandEvent(CommandEvent::New);
        // The item is checked before another event follows, so handing it over must apply the
        // present state at once: off, as the grid has not been entered.
        form_->SetCapturePopupItems({item});
        QVERIFY(!item->isEnabled());
        form_->ApplyCommandEvent(CommandEvent::GridEntered);
        QVERIFY(item->isEnabled());
        form_->ApplyCommandEvent(CommandEvent::Accept);
        QVERIFY(!item->isEnabled());
    }

    void mosaicoStacksFullWidth() {
        for (int i = 0; i < 3; ++i)
            AddChild(new TChildForm);
        form_->WindowTile();
        const QRect area = form_->ClientArea()->viewport()->rect();
        // Listed in the order of creation by default, which is the order the stack is expected in
        // from top to bottom.
        const QList<QMdiSubWindow*> windows = form_->ClientArea()->subWindowList();
        int top = 0;
        for (const QMdiSubWindow* window : windows) {
            QCOMPARE(window->x(), 0);
            QCOMPARE(window->width(), area.width());
            QCOMPARE(window->y(), top);
            top += window->height();
        }
        // The heights must fill the area exactly. In an area 500 high, three windows of 166 would
        // end at 498 and fail, so the division's remainder has to go to some window.
        QCOMPARE(top, area.height());
    }
};

QTEST_MAIN(TestMainForm)
#include "tst_mainform.moc"
