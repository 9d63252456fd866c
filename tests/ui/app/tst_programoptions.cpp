/*
 * Drives the options dialog through its own widgets, found by object name, and compares the
 * outcome with the stored language setting. The dialog shows the saved language, or the running
 * one when none is saved; accepting stores the choice and gives a message only if it differs from
 * the running language, and cancelling stores nothing. Each test begins with fresh settings.
 */
#include "app/ProgramOptions.h"
#include "platform/Language.h"
#include "support/ScriptedDialogs.h"
#include "support/TestSettings.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

// The language chosen in "Opciones" is saved for the next start and said to apply then.
class TestProgramOptions : public QObject {
    Q_OBJECT

    static QComboBox* Box(TProgramOptions& options) {
        return options.findChild<QComboBox*>(QStringLiteral("LanguageBox"));
    }

private slots:
    // The first test needs this: it expects the running language, which is shown only while no
    // choice is saved.
    void init() { UseFreshSettings(); }

    void showsTheSavedChoiceElseThisRunsLanguage() {
        {
            TProgramOptions options(nullptr);
            QCOMPARE(Box(options)->count(), 2);
            QCOMPARE(Box(options)->itemText(0), QStringLiteral("Español"));
            QCOMPARE(Box(options)->itemText(1), QStringLiteral("English"));
            QCOMPARE(options.ChosenLanguage(), CurrentLanguage());
        }
        SetLanguageSetting(Language::English);
        // A new dialog, built after the setting was stored, since what is tested is the choice
        // shown on opening.
        TProgramOptions options(nullptr);
        QCOMPARE(options.ChosenLanguage(), Language::English);
    }

    void acceptSavesAndSaysWhenItApplies() {
        ScriptedDialogs dialogs;
        TProgramOptions options(nullptr);
        const auto other =
            CurrentLanguage() == Language::Spanish ? Language::English : Language::Spanish;
        // Chosen by name, so the test works whichever language the run speaks. findText gives -1
        // for a missing name, which would leave nothing selected.
        Box(options)->setCurrentIndex(Box(options)->findText(LanguageName(other)));
        options.findChild<QPushButton*>(QStringLiteral("btnaceptar"))->click();
        QCOMPARE(options.result(), int(QDialog::Accepted));
        // The setting is an optional, so this also fails when nothing was saved.
        QCOMPARE(LanguageSetting(), std::optional(other));
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(dialogs.messages.first().contains(LanguageName(other)));

        // The language this run speaks, chosen again: saved, and nothing to say.
        TProgramOptions again(nullptr);
        Box(again)->setCurrentIndex(Box(again)->findText(LanguageName(CurrentLanguage())));
        again.SaveChoice();
        QCOMPARE(LanguageSetting(), std::optional(CurrentLanguage()));
        // Still the one message from the first dialog.
        QCOMPARE(dialogs.messages.size(), 1);
    }

    void cancelKeepsTheSavedChoice() {
        SetLanguageSetting(Language::Spanish);
        TProgramOptions options(nullptr);
        // Index 1 is English, different from the saved Spanish, so a choice stored by mistake
        // would show.
        Box(options)->setCurrentIndex(1);
        options.findChild<QPushButton*>(QStringLiteral("btncancelar"))->click();
        QCOMPARE(LanguageSetting(), std::optional(Language::Spanish));
    }

    // Alt+I reaches the list from the keyboard.
    void labelLeadsToTheList() {
        TProgramOptions options(nullptr);
        const QList<QLabel*> labels = options.findChildren<QLabel*>();
        // The label is recognised by having a buddy. The "&" in its text makes the shortcut, and
        // Qt passes the focus to the buddy when it is pressed.
        const auto label = std::find_if(labels.begin(), labels.end(),
                                        [](QLabel* l) { return l->buddy() != nullptr; });
        QVERIFY(label != labels.end());
        QCOMPARE((*label)->buddy(), Box(options));
        QVERIFY((*label)->text().contains(QLatin1Char('&')));
    }
};

QTEST_MAIN(TestProgramOptions)
#include "tst_programoptions.moc"
