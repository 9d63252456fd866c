/*
 * Builds four dialogs with the English catalogue installed and compares the texts of their radio
 * buttons with the expected lists, in order. It also checks that no text is wider than its button.
 * The catalogue goes in once, before any dialog is built, and comes out after the last test.
 */
#include "plot/ControlChartOptions.h"
#include "print/DeskJetChooser.h"
#include "print/LaserChooser.h"
#include "print/PrinterOptionsDialog.h"

#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <QTranslator>

#include <memory>

// The choices the dialogs keep in tables, in English: each in the catalogue's words, in its own
// place and wholly readable there.
class TestEnglishChoosers final : public QObject {
    Q_OBJECT
    QTranslator english_;

private slots:
    void initTestCase() {
        QVERIFY(english_.load(QStringLiteral(":/i18n/evalhist_en.qm")));
        QCoreApplication::installTranslator(&english_);
    }
    void cleanupTestCase() { QCoreApplication::removeTranslator(&english_); }

    // The dialog number selects the case in choices(); 3 falls to its default branch.
    void choices_data() {
        QTest::addColumn<int>("dialog");
        QTest::addColumn<QStringList>("choices");
        QTest::newRow("laser sections")
            << 0
            << QStringList{"General Information and Data", "Moving Range", "Historical Evaluation"};
        QTest::newRow("DeskJet sections")
            << 1
            << QStringList{"General Information and Data", "Moving Range", "Historical Evaluation"};
        QTest::newRow("printer options")
            << 2 << QStringList{"DeskJet Printer", "LaserJet Printer", "1 cm", "1.5 cm", "2.0 cm"};
        QTest::newRow("chart references") << 3 << QStringList{"None", "Light", "Medium", "Heavy"};
    }
    void choices() {
        QFETCH(int, dialog);
        QFETCH(QStringList, choices);
        std::unique_ptr<QWidget> window;
        switch (dialog) {
        case 0:
            window = std::make_unique<TLaserChooser>(nullptr);
            break;
        case 1:
            window = std::make_unique<TDeskJetChooser>(nullptr);
            break;
        case 2:
            window = std::make_unique<TPrinterOptionsDialog>(nullptr);
            break;
        default:
            window = std::make_unique<TControlChartOptions>(nullptr);
            break;
        }
        window->show();
        // The widths read below are settled only once the window has been shown and laid out.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QStringList shown;
        // The buttons come in the order of the child tree, and separate groups run into one list:
        // two printers and three margins give five texts.
        for (QRadioButton* button : window->findChildren<QRadioButton*>()) {
            // The reference choices sit on a tab of their own: shown or not, they have their size.
            shown.append(button->text());
            // sizeHint() is the width the text needs in the current style; a wider hint than the
            // button means a cut-off label.
            QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(button->text()));
        }
        QCOMPARE(shown, choices);
    }
};

QTEST_MAIN(TestEnglishChoosers)
#include "tst_englishchoosers.moc"
