// The rows the main window builds its menus and tool bar from: a row copied and not fully edited,
// or one the loop skips, shows here rather than as a dead or doubled command.
#include "app/Forms.h"
#include "app/Main.h"
#include "app/MainCommands.h"
#include "capture/Fdatos.h"
#include "support/ScriptedDialogs.h"
#include "support/WindowTesting.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

#include <array>

using namespace WindowTesting;

// Checks the tables on their own first, for unique names, complete entries and distinct keys, and
// then against the window built from them. ProgramFixture supplies main_ and dialogs_ and the
// Start and Stop around each test; the English tests restart the program in mid-test.
class TestMainCommands : public QObject, private ProgramFixture {
    Q_OBJECT

    void StartInEnglish(QTranslator& english) {
        // The window started by init was built in Spanish, so it is stopped before the catalogue
        // is installed and built again after. The translator belongs to the caller and has to live
        // until StopInEnglish has removed it.
        Stop();
        QVERIFY(english.load(QStringLiteral(":/i18n/evalhist_en.qm")));
        QCoreApplication::installTranslator(&english);
        Start();
    }
    // Undoes StartInEnglish, window first and catalogue second, and starts the program again so
    // that cleanup stops a running one as usual.
    void StopInEnglish(QTranslator& english) {
        Stop();
        QCoreApplication::removeTranslator(&english);
        Start();
    }

private slots:
    void init() { Start(); }
    void cleanup() { Stop(); }

    void everyNameOnce() {
        QSet<QString> names;
        // One set serves menus and buttons, so a button may not bear an item's name either. A
        // failed check leaves only the lambda: the loops go on and report further duplicates.
        const auto add = [&names](const char* name) {
            QVERIFY2(!names.contains(QLatin1String(name)), name);
            names.insert(QLatin1String(name));
        };
        for (const MenuRow& row : MainMenuRows()) {
            if (row.entry != MenuEntry::Separator)
                add(row.name);
        }
        for (const ButtonRow& row : MainButtonRows())
            add(row.name);
        // Nothing else in the window, the signal rules' items included, takes a row's name.
        for (const QString& name : std::as_const(names)) {
            // None would mean a row that was not built, two a name used elsewhere. A menu's QMenu
            // bears the row's name as well, but it is neither an action nor a tool button and is
            // not counted.
            QCOMPARE(main_->findChildren<QAction*>(name).size() +
                         main_->findChildren<QToolButton*>(name).size(),
                     1);
        }
    }

    void everyEntryComplete() {
        // Holds the menus already passed, so a row that names its menu fails unless the menu's own
        // row stands earlier in the table.
        QSet<QByteArray> menusAbove;
        std::vector<MenuRow> rows(MainMenuRows().begin(), MainMenuRows().end());
        // The tail rows go last, so that they can name a menu declared in the main rows.
        rows.insert(rows.end(), CalculationTailRows().begin(), CalculationTailRows().end());
        for (const MenuRow& row : rows) {
            const QByteArray where = row.name != nullptr ? row.name : row.menu;
            if (row.menu != nullptr)
                QVERIFY2(menusAbove.contains(row.menu), where.constData());
            else
                QVERIFY2(row.entry == MenuEntry::Menu, where.constData());
            switch (row.entry) {
            case MenuEntry::Menu:
                QVERIFY2(row.command == nullptr, where.constData());
                QVERIFY2(*row.text != '\0' && row.helpContext != 0, where.constData());
                menusAbove.insert(row.name);
                break;
            case MenuEntry::Item:
                QVERIFY2(row.command != nullptr, where.constData());
                QVERIFY2(*row.text != '\0', where.constData());
                break;
            case MenuEntry::Separator:
                QVERIFY2(row.name == nullptr && row.command == nullptr, where.constData());
                break;
            // A setting has no command; its get and set pair takes that place, and both are
            // needed.
            case MenuEntry::Setting:
                QVERIFY2(row.command == nullptr && row.get != nullptr && row.set != nullptr,
                         where.constData());
                QVERIFY2(*row.text != '\0' && row.helpContext != 0, where.constData());
                break;
            }
        }
        for (const ButtonRow& row : MainButtonRows()) {
            QVERIFY2(row.command != nullptr, row.name);
            QVERIFY2(*row.hint != '\0', row.name);
        }
    }

    // A button and the menu item that run the same command are the same command: they are
    // enabled and disabled together.
    void buttonsFollowTheirMenuItem() {
        for (const ButtonRow& button : MainButtonRows()) {
            // Counted, so a button fails both when no item runs its command and when two do.
            // Groups may be empty, and two empty ones are equal, so a button outside the groups
            // needs an item outside them.
            int items = 0;
            for (const MenuRow& row : MainMenuRows()) {
                if (row.entry != MenuEntry::Item || row.command != button.command)
                    continue;
                ++items;
                QVERIFY2(row.group == button.group, button.name);
            }
            QVERIFY2(items == 1, button.name);
        }
    }

    void buttonsLeftToRight() {
        int left = 0;
        for (const ButtonRow& row : MainButtonRows()) {
            // Strictly increasing from 0: the first button must start right of the edge, and no
            // two may start at the same place.
            QVERIFY2(row.left > left, row.name);
            QVERIFY2(row.side > 5, row.name);
            left = row.left;
        }
    }

    void everyGroupHasMembers() {
        // The braces set the counts to 0. Group values serve as indexes, so they have to run from
        // 0 up to kCommandGroupCount - 1.
        std::array<int, kCommandGroupCount> members{};
        for (const MenuRow& row : MainMenuRows()) {
            if (row.group)
                ++members[static_cast<std::size_t>(*row.group)];
        }
        for (const ButtonRow& row : MainButtonRows()) {
            if (row.group)
                ++members[static_cast<std::size_t>(*row.group)];
        }
        for (std::size_t group = 0; group < kCommandGroupCount; ++group)
            QVERIFY2(members[group] > 0, qPrintable(QString::number(group)));
    }

    void shortcutsDistinct() {
        QSet<int> keys;
        for (const MenuRow& row : MainMenuRows()) {
            if (!row.shortcut)
                continue;
            // toCombined puts the key and its modifiers into one number, so F1 and Ctrl+F1 are
            // different entries.
            QVERIFY2(!keys.contains(row.shortcut->toCombined()), row.name);
            keys.insert(row.shortcut->toCombined());
        }
    }

    // The window holds every row, in the table's order.
    void windowBuiltFromEveryRow() {
        QStringList bar;
        for (const QAction* menu : main_->menuBar()->actions())
            bar.append(menu->objectName());
        QStringList barRows;
        QHash<QString, QStringList> entries;
        for (const MenuRow& row : MainMenuRows()) {
            if (row.menu == nullptr)
                barRows.append(QLatin1String(row.name));
            else
                entries[QLatin1String(row.menu)].append(row.entry == MenuEntry::Separator
                                                            ? QStringLiteral("-")
                                                            : QLatin1String(row.name));
            if (row.entry == MenuEntry::Separator)
                continue;
            const auto* action = main_->findChild<QAction*>(QLatin1String(row.name));
            QVERIFY2(action != nullptr, row.name);
            QCOMPARE(action->text(), QString::fromUtf8(row.text));
        }
        QCOMPARE(bar, barRows);
        for (auto menu = entries.cbegin(); menu != entries.cend(); ++menu) {
            const auto* built = main_->findChild<QMenu*>(menu.key());
            QVERIFY2(built != nullptr, qPrintable(menu.key()));
            const QStringList shown = MenuEntryNames(built);
            // Compares the first entries only, as many as the table has rows for the menu; a menu
            // with fewer comes out shorter and fails. The size check below then rules out extras.
            QCOMPARE(shown.mid(0, menu.value().size()), menu.value());
            // Only the calculations menu goes on, with the signal rules' own items.
            if (menu.key() != QLatin1String("mnucalculos"))
                QCOMPARE(shown.size(), menu.value().size());
        }
        QStringList buttons;
        QStringList buttonRows;
        // Relies on findChildren listing the buttons in the order they were added to the bar.
        for (const QToolButton* button :
             main_->findChild<QWidget*>(QStringLiteral("SpeedBar"))->findChildren<QToolButton*>())
            buttons.append(button->objectName());
        for (const ButtonRow& row : MainButtonRows())
            buttonRows.append(QLatin1String(row.name));
        QCOMPARE(buttons, buttonRows);
    }

    // In English the window shows every row through the catalogue, hints split as in Spanish,
    // and no two entries of one menu share their accelerator.
    void windowInEnglish() {
        QTranslator english;
        StartInEnglish(english);
        QCOMPARE(main_->windowTitle(),
                 QStringLiteral("Historical Evaluation of Analytical Methods by Control Charts"));
        std::vector<MenuRow> rows(MainMenuRows().begin(), MainMenuRows().end());
        rows.insert(rows.end(), CalculationTailRows().begin(), CalculationTailRows().end());
        for (const MenuRow& row : rows) {
            if (row.entry == MenuEntry::Separator)
                continue;
            const auto* action = main_->findChild<QAction*>(QLatin1String(row.name));
            QVERIFY2(action != nullptr, row.name);
            // translate gives back the source text where the catalogue has no entry, so it is the
            // literal English texts further down that show the catalogue in use.
            QCOMPARE(action->text(), QCoreApplication::translate("MainCommands", row.text));
        }
        const auto* item = main_->findChild<QAction*>(QStringLiteral("FileNewItem"));
        QCOMPARE(item->text(), QStringLiteral("&New"));
        QCOMPARE(item->toolTip(), QStringLiteral("File"));
        QCOMPARE(item->statusTip(), QStringLiteral("Creates a new file"));
        const auto* button = main_->findChild<QToolButton*>(QStringLiteral("spdnuevo"));
        QCOMPARE(button->toolTip(), QStringLiteral("New"));
        QCOMPARE(button->statusTip(), QStringLiteral("Creates a new file"));
        // The rows' own entries; the items other windows add are checked with their translations.
        QHash<QString, QSet<QChar>> keys;
        for (const MenuRow& row : rows) {
            if (row.entry == MenuEntry::Separator)
                continue;
            const QString text = QCoreApplication::translate("MainCommands", row.text);
            const qsizetype amp = text.indexOf(QLatin1Char('&'));
            if (amp < 0)
                continue;
            // Rows without a menu above them share one set, so the titles in the bar are held to
            // the same rule.
            QSet<QChar>& menu = keys[QLatin1String(row.menu != nullptr ? row.menu : "")];
            // For "&New" amp is 0 and the key is n; lower case makes N and n the same letter.
            const QChar key = text.at(amp + 1).toLower();
            QVERIFY2(!menu.contains(key), qPrintable(text));
            menu.insert(key);
        }
        StopInEnglish(english);
    }

    // In English a method not saved yet is still known as new: "&Save" asks where to save it and
    // proposes its caption.
    void newMethodInEnglish() {
        QTranslator english;
        StartInEnglish(english);
        TypeThreeLots();
        QCOMPARE(Finforma->windowTitle(), QStringLiteral("New"));
        QCOMPARE(main_->Marker(), QStringLiteral("Modified"));
        // No answer is scripted for the save dialog, so the save does not go through, but the
        // dialog is recorded. Its one entry shows that "&Save" took the path of a method without a
        // file.
        QVERIFY(!main_->FileSave());
        QCOMPARE(dialogs_->saveDialogs.size(), 1);
        QCOMPARE(dialogs_->saveDialogs[0].title, QStringLiteral("Save As"));
        QCOMPARE(dialogs_->saveDialogs[0].fileName, QStringLiteral("New"));
        StopInEnglish(english);
    }
};

QTEST_MAIN(TestMainCommands)
#include "tst_maincommands.moc"
