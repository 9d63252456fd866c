/*
 * Checks that the Spanish and English help collections match each other and serve the program's
 * help numbers. Most tests read the collections directly through QHelpEngineCore, turning each
 * into a map from file name to page text and comparing languages, anchors and links with regular
 * expressions. The help numbers are gathered from the live program's widgets, actions and menu
 * tables, then resolved to a page and anchor in both collections. The last test opens the real
 * viewer on each collection instead. The program is started and stopped around every test.
 */
#include "app/HelpWindow.h"
#include "app/Main.h"
#include "app/MainCommands.h"
#include "platform/HelpContext.h"
#include "stats/LotSelectionDialog.h"
#include "stats/SignalRulesDialog.h"
#include "stats/SpecLimitsDialog.h"
#include "stats/StagesDialog.h"
#include "support/ScriptedDialogs.h"
#include "support/WindowTesting.h"

#include <QAction>
#include <QApplication>
#include <QHelpEngineCore>
#include <QHelpLink>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

#include <set>

// The help in each of the program's languages: one collection per language, the same topics
// under the same file names, so that a help context opens the same topic in either.
class TestHelpLanguages : public QObject, private WindowTesting::ProgramFixture {
    Q_OBJECT

    static QString Collection(const QString& language) {
        // "es" selects the Spanish collection; any other value gives the English one.
        return language == QLatin1String("es") ? QStringLiteral(EVALHIST_HELP_COLLECTION)
                                               : QStringLiteral(EVALHIST_HELP_COLLECTION_EN);
    }

    // A collection's topics by file name, with their text.
    static QMap<QString, QString> Pages(const QString& language) {
        // Returns an empty map when the collection cannot be opened, so callers first check for a
        // known page or a minimum size; a loop over no pages would pass.
        QHelpEngineCore core(Collection(language));
        core.setReadOnly(true);
        QMap<QString, QString> pages;
        if (!core.setupData())
            return pages;
        // The namespace is taken from the collection, as the first one registered, so the same
        // code reads either language. Pages are keyed by bare file name, without their folder.
        const QString space = core.registeredDocumentations().value(0);
        for (const QUrl& file : core.files(space, QString(), QStringLiteral("html")))
            pages.insert(file.fileName(), QString::fromUtf8(core.fileData(file)));
        return pages;
    }

    // Collects the first group of each match in page order and keeps duplicates, so comparing two
    // results also compares order and number.
    static QStringList Captures(const QString& page, const QString& pattern) {
        QStringList found;
        const QRegularExpression expression(pattern);
        for (auto match = expression.globalMatch(page); match.hasNext();)
            found.append(match.next().captured(1));
        return found;
    }
    static QStringList Anchors(const QString& page) {
        // The leading space keeps out longer attribute names such as data-id. The raw string needs
        // its own delimiter because the pattern contains a parenthesis followed by a quote, which
        // would end a plain one.
        return Captures(page, QStringLiteral(R"re(\s(?:id|name)="([^"]+)")re"));
    }
    static QStringList Links(const QString& page) {
        return Captures(page, QStringLiteral(R"re(\shref="([^"]+)")re"));
    }

    // Every help context the program's windows, dialogs and menu items carry.
    std::set<int> ProgramContexts() {
        // A new method is opened and the dialogs are constructed before the widgets are listed, so
        // that their controls are among them. The dialogs need not be shown, as allWidgets
        // includes hidden ones.
        main_->FileNew();
        TSignalRulesDialog rules(main_.get());
        TStagesDialog stages(main_.get());
        TSpecLimitsDialog limits(main_.get());
        TLotSelectionDialog lots(main_.get());
        std::set<int> numbers;
        const auto add = [&numbers](const QObject* object) {
            // Zero means that the object carries no number of its own, so it is left out.
            if (const int number = OwnHelpContext(object))
                numbers.insert(number);
        };
        // Looks at the actions attached to a widget as well as those it owns, since an action can
        // be one without the other. The same number met twice is stored once in the set.
        for (const QWidget* widget : QApplication::allWidgets()) {
            add(widget);
            for (const QAction* action : widget->actions())
                add(action);
            for (const QAction* action : widget->findChildren<QAction*>())
                add(action);
        }
        // The menu tables are read as well, so a number counts even if no action built from its
        // row was found above.
        for (const auto rows : {MainMenuRows(), CalculationTailRows()}) {
            for (const MenuRow& row : rows) {
                if (row.helpContext != 0)
                    numbers.insert(row.helpContext);
            }
        }
        return numbers;
    }

    // The topic of a context number, as file#anchor; empty for none.
    static QString Target(QHelpEngineCore& core, int number) {
        // Pages are registered under keywords such as "ctx-31" for number 31, and the first match
        // is used. Only file name and anchor are returned, which leaves out the namespace and
        // folder, so targets from both collections can be compared.
        const QList<QHelpLink> links =
            core.documentsForIdentifier(QStringLiteral("ctx-%1").arg(number));
        if (links.isEmpty())
            return {};
        const QUrl url = links.first().url;
        return url.hasFragment() ? url.fileName() + QLatin1Char('#') + url.fragment()
                                 : url.fileName();
    }

    static void Languages() {
        QTest::addColumn<QString>("language");
        QTest::newRow("Spanish") << "es";
        QTest::newRow("English") << "en";
    }

private slots:
    void init() { Start(); }
    void cleanup() { Stop(); }

    void everyPageDeclaresItsLanguage_data() { Languages(); }
    // The index page is required first because an empty map would pass the loop. The tag must
    // match exactly, for example <html lang="en">, with no further attributes.
    void everyPageDeclaresItsLanguage() {
        QFETCH(QString, language);
        const QMap<QString, QString> pages = Pages(language);
        QVERIFY(pages.contains(QStringLiteral("index.html")));
        const QString tag = QStringLiteral("<html lang=\"%1\">").arg(language);
        for (auto page = pages.cbegin(); page != pages.cend(); ++page)
            QVERIFY2(page.value().contains(tag), qPrintable(page.key()));
    }

    // F1 on any control opens a page of the collection, at an anchor that page holds, and the
    // same topic in either language.
    void everyContextOpensAPage_data() { Languages(); }
    // Resolves each of the program's numbers in the row's collection and compares the result with
    // the Spanish one. In the Spanish row that comparison is with the same collection, so what
    // counts there are the checks on page and anchor.
    void everyContextOpensAPage() {
        QFETCH(QString, language);
        QHelpEngineCore spanish(Collection(QStringLiteral("es")));
        QHelpEngineCore core(Collection(language));
        for (QHelpEngineCore* engine : {&spanish, &core}) {
            engine->setReadOnly(true);
            QVERIFY(engine->setupData());
        }
        const QMap<QString, QString> pages = Pages(language);
        const std::set<int> numbers = ProgramContexts();
        // Guards against gathering too few numbers, which would let the loop pass having checked
        // little.
        QVERIFY(numbers.size() > 30);
        for (const int number : numbers) {
            const QString target = Target(core, number);
            const QString context = QStringLiteral("ctx-%1 in %2").arg(number).arg(language);
            QVERIFY2(!target.isEmpty(), qPrintable(context));
            QCOMPARE(target, Target(spanish, number));
            const QString file = target.section(QLatin1Char('#'), 0, 0);
            QVERIFY2(pages.contains(file), qPrintable(context + QLatin1String(": ") + file));
            // A target without an anchor opens the top of its page, so there is nothing more to
            // look up.
            if (target.contains(QLatin1Char('#')))
                QVERIFY2(Anchors(pages.value(file)).contains(target.section(QLatin1Char('#'), 1)),
                         qPrintable(context + QLatin1String(": ") + target));
        }
    }

    // A topic written in Spanish only, or a link target missing from its translation, is a
    // page an English reader cannot reach.
    void englishHasEveryTopicWithItsAnchorsAndLinks() {
        const QMap<QString, QString> spanish = Pages(QStringLiteral("es"));
        const QMap<QString, QString> english = Pages(QStringLiteral("en"));
        QVERIFY(spanish.size() > 20);
        // Missing pages are gathered first so that one failure names them all. The comparison of
        // keys that follows also catches English pages with no Spanish counterpart; QMap returns
        // keys sorted, so the lists can be compared directly.
        QStringList missing;
        for (const QString& file : spanish.keys()) {
            if (!english.contains(file))
                missing.append(file);
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1String(", "))));
        QCOMPARE(english.keys(), spanish.keys());
        for (const QString& file : spanish.keys()) {
            // Runs both extractors through function pointers of the same type. The lists must
            // agree in order too: the same anchors in a different sequence fail, and the message
            // prints English first, then Spanish.
            for (const auto take : {&Anchors, &Links}) {
                const QStringList ours = take(english.value(file));
                const QStringList theirs = take(spanish.value(file));
                QVERIFY2(ours == theirs,
                         qPrintable(file + QLatin1String(": ") + ours.join(QLatin1Char(' ')) +
                                    QLatin1String(" / ") + theirs.join(QLatin1Char(' '))));
            }
        }
    }

    // The viewer opens each collection at its own start page.
    void contentsOpenTheLanguagesStartPage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::newRow("Spanish") << "es"
                                 << "Ayuda de Evaluación Histórica";
        QTest::newRow("English") << "en"
                                 << "Historical Evaluation Help";
    }
    // The window title is not what is compared: documentTitle comes from the loaded page, so it
    // shows which language's start page was opened.
    void contentsOpenTheLanguagesStartPage() {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QtHelpEngine engine(Collection(language));
        engine.Contents();
        QVERIFY(engine.Window() != nullptr);
        QCOMPARE(engine.Window()->CurrentTopic().fileName(), QStringLiteral("index.html"));
        auto* browser = engine.Window()->findChild<QTextBrowser*>(QStringLiteral("HelpBrowser"));
        QCOMPARE(browser->documentTitle(), title);
        // Number 31 must lead to the same file name in either language, and none of the requests
        // may have raised an error message.
        QVERIFY(engine.Window()->ShowContext(31));
        QCOMPARE(engine.Window()->CurrentTopic().fileName(), QStringLiteral("contenido.html"));
        QVERIFY(dialogs_->errors.isEmpty());
    }
};

QTEST_MAIN(TestHelpLanguages)
#include "tst_helplanguages.moc"
