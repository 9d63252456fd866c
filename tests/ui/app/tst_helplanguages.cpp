#include "app/HelpWindow.h"
#include "support/ScriptedDialogs.h"
#include "support/WindowTesting.h"

#include <QHelpEngineCore>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

// The help in each of the program's languages: one collection per language, the same topics
// under the same file names, so that a help context opens the same topic in either.
class TestHelpLanguages : public QObject, private WindowTesting::ProgramFixture {
    Q_OBJECT

    static QString Collection(const QString& language) {
        return language == QLatin1String("es") ? QStringLiteral(EVALHIST_HELP_COLLECTION)
                                               : QStringLiteral(EVALHIST_HELP_COLLECTION_EN);
    }

    // A collection's topics by file name, with their text.
    static QMap<QString, QString> Pages(const QString& language) {
        QHelpEngineCore core(Collection(language));
        core.setReadOnly(true);
        QMap<QString, QString> pages;
        if (!core.setupData())
            return pages;
        const QString space = core.registeredDocumentations().value(0);
        for (const QUrl& file : core.files(space, QString(), QStringLiteral("html")))
            pages.insert(file.fileName(), QString::fromUtf8(core.fileData(file)));
        return pages;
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
    void everyPageDeclaresItsLanguage() {
        QFETCH(QString, language);
        const QMap<QString, QString> pages = Pages(language);
        QVERIFY(pages.contains(QStringLiteral("index.html")));
        const QString tag = QStringLiteral("<html lang=\"%1\">").arg(language);
        for (auto page = pages.cbegin(); page != pages.cend(); ++page)
            QVERIFY2(page.value().contains(tag), qPrintable(page.key()));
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
    void contentsOpenTheLanguagesStartPage() {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QtHelpEngine engine(Collection(language));
        engine.Contents();
        QVERIFY(engine.Window() != nullptr);
        QCOMPARE(engine.Window()->CurrentTopic().fileName(), QStringLiteral("index.html"));
        auto* browser = engine.Window()->findChild<QTextBrowser*>(QStringLiteral("HelpBrowser"));
        QCOMPARE(browser->documentTitle(), title);
        QVERIFY(engine.Window()->ShowContext(31));
        QCOMPARE(engine.Window()->CurrentTopic().fileName(), QStringLiteral("contenido.html"));
        QVERIFY(dialogs_->errors.isEmpty());
    }
};

QTEST_MAIN(TestHelpLanguages)
#include "tst_helplanguages.moc"
