#include "platform/WindowKeys.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QtTest/qtestspontaneevent.h>

namespace {

// A key press as the window system delivers it, first or repeated while the key is held.
void Press(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers, bool repeated) {
    const QString text =
        key == Qt::Key_Return || key == Qt::Key_Enter ? QStringLiteral("\r") : QString();
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text, repeated);
    QApplication::sendEvent(widget, &press);
}

// Counts the pop-up requests a widget gets and where they point.
class PopupTarget final : public QWidget {
public:
    explicit PopupTarget(QWidget* parent) : QWidget(parent) {
        setFocusPolicy(Qt::StrongFocus);
        setContextMenuPolicy(Qt::CustomContextMenu);
        connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
            ++requests;
            last = pos;
        });
    }
    int requests = 0;
    QPoint last;
};

} // namespace

class TestWindowKeys : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        InstallWindowKeys();
        InstallWindowKeys(); // a second call adds no second filter
    }

    void heldEnterPressesTheDefaultButtonOnce_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }
    void heldEnterPressesTheDefaultButtonOnce() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QDialog dialog;
        auto* layout = new QVBoxLayout(&dialog);
        auto* edit = new QLineEdit(&dialog);
        auto* button = new QPushButton(QStringLiteral("Aceptar"), &dialog);
        layout->addWidget(edit);
        layout->addWidget(button);
        button->setDefault(true);
        int presses = 0;
        connect(button, &QPushButton::clicked, &dialog, [&presses] { ++presses; });
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        for (QWidget* focused : {static_cast<QWidget*>(edit), static_cast<QWidget*>(button)}) {
            presses = 0;
            focused->setFocus();
            // The repeats of a key whose first press went to another window do nothing here.
            for (int i = 0; i < 10; ++i)
                Press(focused, Qt::Key(key), Qt::KeyboardModifiers(modifiers), true);
            QCOMPARE(presses, 0);
            Press(focused, Qt::Key(key), Qt::KeyboardModifiers(modifiers), false);
            for (int i = 0; i < 10; ++i)
                Press(focused, Qt::Key(key), Qt::KeyboardModifiers(modifiers), true);
            QCOMPARE(presses, 1);
        }
    }

    // In the main window a held Return keeps moving, as in the capture grid.
    void heldEnterRepeatsInTheMainWindow() {
        QMainWindow window;
        auto* edit = new QLineEdit(&window);
        window.setCentralWidget(edit);
        int returns = 0;
        connect(edit, &QLineEdit::returnPressed, &window, [&returns] { ++returns; });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        edit->setFocus();
        Press(edit, Qt::Key_Return, Qt::NoModifier, false);
        for (int i = 0; i < 4; ++i)
            Press(edit, Qt::Key_Return, Qt::NoModifier, true);
        QCOMPARE(returns, 5);
    }

    void keysOpenThePopupOfTheFocusedControl_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
        QTest::newRow("Menu key") << int(Qt::Key_Menu) << int(Qt::NoModifier);
    }
    void keysOpenThePopupOfTheFocusedControl() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* other = new PopupTarget(&window);
        auto* target = new PopupTarget(&window);
        layout->addWidget(other);
        layout->addWidget(target);
        window.resize(200, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        target->setFocus();
        Press(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers), false);
        QCOMPARE(target->requests, 1);
        QCOMPARE(other->requests, 0);
        // At the middle of the control, wherever the mouse is.
        QCOMPARE(target->last, target->rect().center());
        // A held key opens it once.
        Press(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers), true);
        QCOMPARE(target->requests, 1);
        // F10 alone and Ctrl+F10 are other keys.
        Press(target, Qt::Key_F10, Qt::NoModifier, false);
        Press(target, Qt::Key_F10, Qt::ControlModifier, false);
        QCOMPARE(target->requests, 1);
    }

    // The window system's own event for the Menu key points where the mouse is; the pop-up
    // opens at the focused control instead, once.
    void systemMenuKeyEventGoesToTheFocusedControl() {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* other = new PopupTarget(&window);
        auto* target = new PopupTarget(&window);
        layout->addWidget(other);
        layout->addWidget(target);
        window.resize(200, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        target->setFocus();
        QContextMenuEvent open(QContextMenuEvent::Keyboard, QPoint(5, 5),
                               other->mapToGlobal(QPoint(5, 5)));
        QVERIFY(FilterWindowKey(other, &open) == false); // not from the window system
        QCOMPARE(other->requests + target->requests, 0);
        QContextMenuEvent fromSystem(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                     other->mapToGlobal(QPoint(5, 5)));
        QSpontaneKeyEvent::setSpontaneous(&fromSystem);
        // Sent as the window system sends it (sendEvent would make it a program's own event).
        QVERIFY(FilterWindowKey(other, &fromSystem));
        QCOMPARE(other->requests, 0);
        QCOMPARE(target->requests, 1);
        QCOMPARE(target->last, target->rect().center());
    }
};

QTEST_MAIN(TestWindowKeys)
#include "tst_windowkeys.moc"
