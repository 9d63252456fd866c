// The program run in English shows no Spanish text of its own: every text each window, dialog,
// menu, message and printed page shows is compared with the catalogue's Spanish sources.
#include "app/BatchRun.h"
#include "app/Forms.h"
#include "app/Main.h"
#include "app/SummaryRun.h"
#include "capture/Fdatos.h"
#include "document/MethodDocument.h"
#include "print/DeskJetReport.h"
#include "print/LaserReport.h"
#include "stats/Ucalculo.h"
#include "support/RecordingPrintDevice.h"
#include "support/WindowTesting.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTextStream>
#include <QTimer>
#include <QTranslator>
#include <QXmlStreamReader>

#include <functional>

using namespace WindowTesting;

namespace {

// Gives a menu or button text as the user reads it. A doubled "&&" is a real ampersand, so it is
// parked as \x01 while the single marks go: "A && &B" becomes "A \x01 &B", then "A \x01 B", and
// ends as "A & B".
QString WithoutAccelerator(QString text) {
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// The Spanish texts whose English differs, whole and as patterns where they take arguments.
class SpanishSources {
public:
    // Reads a Qt Linguist catalogue. In each message the source comes before its translation, so
    // the last source read is the one a translation belongs to. A translation with elements inside
    // it, such as plural forms, makes readElementText raise an error, and the load then fails.
    bool Load(const QString& tsFile) {
        QFile file(tsFile);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        QXmlStreamReader xml(&file);
        QString source;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                const QString english = xml.readElementText();
                // A text that is the same in both languages, or has no English yet, cannot tell
                // them apart: it would be reported even in a correct window.
                if (!english.isEmpty() && english != source)
                    Add(source);
            }
        }
        // A catalogue that gives no texts counts as a failure, because with nothing to look for
        // every check would pass.
        return !xml.hasError() && (!whole_.isEmpty() || !patterns_.empty());
    }

    // The Spanish source a shown text is, or contains as one of its lines; empty for none.
    QString Find(const QString& shown) const {
        // Works line by line, as Add stores the sources, and treats each line the same way:
        // accelerator and outer spaces off. The result is therefore the matching source line
        // without its "&", not the full source.
        for (const QString& line : shown.split(QLatin1Char('\n'))) {
            const QString plain = WithoutAccelerator(line).trimmed();
            if (plain.isEmpty())
                continue;
            if (whole_.contains(plain))
                return plain;
            // Tried after the exact texts, in the order of the catalogue; the first pattern that
            // fits gives the answer.
            for (const auto& [pattern, source] : patterns_)
                if (pattern.match(plain).hasMatch())
                    return source;
        }
        return {};
    }

    // Files each line of a source either as an exact text or, when it takes arguments, as a
    // pattern. "Lote %1 de %2: %3" is cut into "Lote ", " de ", ": " and an empty end, and becomes
    // a pattern that fits "Lote 3 de 12: 98,5".
    void Add(const QString& source) {
        for (const QString& line : source.split(QLatin1Char('\n'))) {
            const QString plain = WithoutAccelerator(line).trimmed();
            // An argument is a percent sign and one digit, with or without the "L" that asks for
            // the locale's number format.
            static const QRegularExpression argument(QStringLiteral("%L?\\d"));
            QString words = plain;
            words.remove(argument);
            // A line of a few letters beside its arguments ("%1 a %2") says nothing of its
            // language.
            if (words.count(QRegularExpression(QStringLiteral("\\w"))) < 4)
                continue;
            if (!plain.contains(argument)) {
                whole_.insert(plain);
                continue;
            }
            // Beside a single word an argument is one token ("%1 lotes" is "12 lotes", not every
            // sentence that ends in "lotes").
            const bool oneWord = !words.trimmed().contains(QLatin1Char(' '));
            const QString filled = oneWord ? QStringLiteral("\\S+") : QStringLiteral(".+");
            // The split keeps empty pieces, so an argument at either end keeps its place: "%1
            // lotes" gives an empty piece and " lotes", and the pattern begins with the argument.
            const QStringList pieces = plain.split(argument);
            // The fixed pieces are escaped, as a source may hold full stops, brackets or question
            // marks that would otherwise act as pattern signs.
            QString pattern = QRegularExpression::escape(pieces.first());
            for (qsizetype i = 1; i < pieces.size(); ++i)
                pattern += filled + QRegularExpression::escape(pieces.at(i));
            // The anchors make the pattern fit a whole line; without them a short source would be
            // found inside longer texts.
            patterns_.emplace_back(
                QRegularExpression(QLatin1Char('^') + pattern + QLatin1Char('$')), plain);
        }
    }

    QSet<QString> whole_;
    // Each pattern with the source line it was made from, which is what a report quotes.
    std::vector<std::pair<QRegularExpression, QString>> patterns_;
};

// Every text a window shows: titles, labels, buttons, menus and their hints, lists, tables,
// tabs, texts in fields.
QStringList ShownTexts(const QWidget* top) {
    QStringList texts{top->windowTitle()};
    // The window itself is looked at along with its descendants at every depth. Hidden children
    // count too, so a text is checked even when its tab or panel is not on show.
    QList<const QWidget*> widgets{top};
    for (const QWidget* child : top->findChildren<QWidget*>())
        widgets.append(child);
    for (const QWidget* widget : widgets) {
        texts << widget->toolTip() << widget->statusTip() << widget->whatsThis();
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            texts << label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            texts << button->text();
        if (const auto* group = qobject_cast<const QGroupBox*>(widget))
            texts << group->title();
        if (const auto* line = qobject_cast<const QLineEdit*>(widget))
            texts << line->placeholderText();
        if (const auto* text = qobject_cast<const QPlainTextEdit*>(widget))
            texts << text->toPlainText();
        if (const auto* text = qobject_cast<const QTextEdit*>(widget))
            texts << text->toPlainText();
        // Every entry is read, not just the one selected, since the others appear as soon as the
        // list drops down.
        if (const auto* combo = qobject_cast<const QComboBox*>(widget))
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
        if (const auto* tabs = qobject_cast<const QTabWidget*>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
        if (const auto* view = qobject_cast<const QAbstractItemView*>(widget);
            view != nullptr && view->model() != nullptr) {
            const QAbstractItemModel* model = view->model();
            for (int column = 0; column < model->columnCount(); ++column)
                texts << model->headerData(column, Qt::Horizontal).toString();
            // Reads at most the first 50 rows, with the text and the tooltip of each cell. The
            // indexes have no parent, so in a tree this covers the top level.
            for (int row = 0; row < model->rowCount() && row < 50; ++row)
                for (int column = 0; column < model->columnCount(); ++column)
                    texts << model->index(row, column).data().toString()
                          << model->index(row, column).data(Qt::ToolTipRole).toString();
        }
        // Menus carry their entries as actions of the widget, and this is where their texts come
        // from.
        for (const QAction* action : widget->actions())
            texts << action->text() << action->toolTip() << action->statusTip();
    }
    return texts;
}

} // namespace

// Runs the program in English, a new one for each test. The checks do not fail by themselves: they
// gather what they find in left_, and a test asserts at its end that it is empty, so one failure
// lists all the Spanish found up to then. QObject must remain the first base, as moc requires.
class TestEnglish : public QObject, public ProgramFixture {
    Q_OBJECT

    QTranslator english_;
    // Loaded once in initTestCase and just read by the checks after that.
    SpanishSources spanish_;
    // "where: shown text (Spanish source)" for every Spanish text left.
    QStringList left_;

    void Check(const QString& where, const QStringList& texts) {
        for (const QString& text : texts) {
            const QString source = spanish_.Find(text);
            // The three values go into one call of arg, which fills them in together. Chained
            // calls would also replace a "%2" that happened to stand in the shown text.
            const QString fault =
                QStringLiteral("%1: «%2» (Spanish «%3»)").arg(where, text, source);
            // The same text found again at the same place is listed once.
            if (!source.isEmpty() && !left_.contains(fault))
                left_.append(fault);
        }
    }

    void CheckWindows(const QString& where) {
        // Child windows of the main window are not top-level ones; their texts come in as
        // descendants of the main window.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible())
                Check(where + QLatin1String(" / ") + top->objectName(), ShownTexts(top));
    }

    // Runs a menu command that opens a modal window, checks what it shows, and closes it.
    bool CheckModal(const char* item) {
        return CheckModal(
            item, [this, item] { main_->findChild<QAction*>(QLatin1String(item))->trigger(); });
    }
    // Opens a window through open and checks it from inside its own modal loop. Returns false when
    // no modal window was active as the timer fired. In this overload item is no more than the
    // name used in reports.
    bool CheckModal(const char* item, const std::function<void()>& open) {
        bool seen = false;
        // The timer has to be set before open is called: a modal window keeps that call from
        // returning, and its loop is what runs the timer. Closing the window there lets open
        // return.
        QTimer::singleShot(50, this, [this, item, &seen] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                seen = true;
                Check(QLatin1String(item), ShownTexts(modal));
                modal->close();
            }
        });
        open();
        Settle();
        return seen;
    }

    // Leaves a capture window with twelve lots, which the result windows and dialogs need as data.
    // The typed title and analyst are English, so the check does not take the user's own words for
    // Spanish left by the program.
    void TypeMethod() {
        main_->FileNew();
        Finforma->SetFields(QStringLiteral("Assay"), QStringLiteral("Analyst"),
                            QStringLiteral("2027-01-05"), QString());
        FillCapture({"98.5", "100.2", "99.1", "101.0", "97.8", "100.5", "99.9", "98.7", "101.4",
                     "99.3", "100.0", "96.1"});
        main_->ApplyCommandEvent(CommandEvent::GridEntered);
    }

private slots:
    void initTestCase() {
        QVERIFY(english_.load(QStringLiteral(":/i18n/evalhist_en.qm")));
        // Installed before init starts the program, so the windows are built with the English
        // texts. The translator is a member because it has to outlive them.
        QCoreApplication::installTranslator(&english_);
        QVERIFY(spanish_.Load(QStringLiteral(EVALHIST_SOURCE_DIR "/translations/evalhist_en.ts")));
    }
    void init() {
        // Starts each test with an empty list, so that it answers just for its own findings.
        left_.clear();
        Start();
    }
    void cleanup() { Stop(); }

    // The finder itself: a Spanish text is found whole, as a line, with its arguments filled in
    // and with its accelerator; an English one is not.
    void findsWhatIsLeft() {
        SpanishSources spanish;
        spanish.Add(QStringLiteral("&Archivo"));
        spanish.Add(QStringLiteral("Lote %1 de %2: %3"));
        spanish.Add(QStringLiteral("%1 a %2"));
        spanish.Add(QStringLiteral("%1 lotes"));
        // The source is reported without its accelerator, whichever of the two texts had one.
        QCOMPARE(spanish.Find(QStringLiteral("&Archivo")), QStringLiteral("Archivo"));
        QCOMPARE(spanish.Find(QStringLiteral("Archivo")), QStringLiteral("Archivo"));
        // The first line fits nothing; the second fits with 3, 12 and "98,5" as its arguments.
        QCOMPARE(spanish.Find(QStringLiteral("first\nLote 3 de 12: 98,5")),
                 QStringLiteral("Lote %1 de %2: %3"));
        QCOMPARE(spanish.Find(QStringLiteral("&File")), QString());
        QCOMPARE(spanish.Find(QStringLiteral("Lot 3 of 12: 98,5")), QString());
        // "%1 a %2" has one letter beside its arguments, so Add dropped it and "3 a 7" goes
        // unnoticed, as it should.
        QCOMPARE(spanish.Find(QStringLiteral("3 a 7")), QString());
        QCOMPARE(spanish.Find(QStringLiteral("12 lotes")), QStringLiteral("%1 lotes"));
        // Ends in "lotes", but the argument of "%1 lotes" cannot stretch over spaces to cover the
        // five words before it.
        QCOMPARE(spanish.Find(QStringLiteral("Busca las señales en los lotes")), QString());
        // The program's own catalogue: its Spanish sources, and their English installed.
        QVERIFY(
            !spanish_.Find(QStringLiteral("--idioma espera \"es\" o \"en\", no «fr».")).isEmpty());
        QCOMPARE(
            QCoreApplication::translate("CommandLine", "--idioma espera \"es\" o \"en\", no «%1»."),
            QStringLiteral("--idioma expects \"es\" or \"en\", not «%1»."));
    }

    void mainWindowAndMenus() {
        Check(QStringLiteral("main window"), ShownTexts(main_.get()));
        // Each menu is checked again under its own name, so that a report tells which one holds
        // the text.
        for (const QMenu* menu : main_->menuBar()->findChildren<QMenu*>())
            Check(QStringLiteral("menu ") + menu->objectName(), ShownTexts(menu));
        TypeMethod();
        CheckWindows(QStringLiteral("capture"));
        QVERIFY2(left_.isEmpty(), qPrintable(left_.join(QLatin1Char('\n'))));
    }

    // The English words keep a letter of their own for each shown item of a menu.
    void menuLettersInEnglish() {
        for (const char* name : {"FileMenu", "mnucalculos", "WindowMenu", "HelpMenu"}) {
            const auto* menu = main_->findChild<QMenu*>(QLatin1String(name));
            QVERIFY(menu != nullptr);
            for (const QAction* item : menu->actions())
                if (!item->isSeparator() && item->isVisible())
                    QVERIFY2(AcceleratorClashes(menu, item).isEmpty(),
                             qPrintable(menu->objectName() + QLatin1String(": ") +
                                        AcceleratorClashes(menu, item).join(QLatin1String(", "))));
        }
    }

    void resultWindows() {
        TypeMethod();
        for (const char* item : {"mnuamovil", "mnuehistorica", "mnusenales", "mnuinforme"}) {
            // Counted anew for each command, because the windows opened before stay open. Without
            // a new window the check would look again at the old ones and pass.
            const qsizetype before = main_->ClientArea()->subWindowList().size();
            main_->findChild<QAction*>(QLatin1String(item))->trigger();
            Settle();
            QVERIFY2(main_->ClientArea()->subWindowList().size() > before, item);
            CheckWindows(QLatin1String(item));
        }
        Check(QStringLiteral("messages"), dialogs_->messages);
        QVERIFY2(left_.isEmpty(), qPrintable(left_.join(QLatin1Char('\n'))));
    }

    void dialogs() {
        TypeMethod();
        for (const char* item : {"FileOptionsItem", "mnulotes", "mnuespecificacion", "mnureglas"})
            QVERIFY2(CheckModal(item), item);
        // Called directly rather than through a menu entry; the text given first serves as the
        // name in reports.
        QVERIFY(CheckModal("printer options", [this] { main_->mnuoprtClick(); }));
        for (const char* item : {"HelpAboutItem", "PrintLasser", "PrintDeskjet"}) {
            QAction* action = main_->findChild<QAction*>(QLatin1String(item));
            QVERIFY2(action != nullptr, item);
            action->trigger();
            Settle();
            CheckWindows(QLatin1String(item));
        }
        Check(QStringLiteral("messages"), dialogs_->messages);
        QVERIFY2(left_.isEmpty(), qPrintable(left_.join(QLatin1Char('\n'))));
    }

    // What the command line writes: the batch's pages and CSV, the summary's, the history's check.
    void withoutWindow() {
        // The summary reads this whole folder of methods, and its own outputs go to the other one.
        QTemporaryDir dir;
        QTemporaryDir outputs;
        const QString method = dir.filePath(QStringLiteral("valoracion.w10"));
        QVERIFY(
            QFile::copy(QStringLiteral(EVALHIST_FIXTURES "/w10/valoracion-9-lotes.w10"), method));
        QStringList pages;
        // Takes the place of the real PDF maker: it prints onto a recording device and collects
        // the texts in pages. What it returns is a mere token for the file, so the files' contents
        // are not looked at.
        const PdfMaker maker = [&pages](const std::function<void(PrintDevice&)>& print) {
            RecordingPrintDevice device;
            print(device);
            // Each recorded entry has a prefix before its first space. It is cut off, since the
            // finder compares whole lines; the later spaces belong to the text and stay.
            for (qsizetype page = 0; page < device.pages.size(); ++page)
                for (const QString& placed : device.Texts(page))
                    pages << placed.section(QLatin1Char(' '), 1);
            return QByteArray("PDF");
        };
        QString errors;
        QTextStream errorStream(&errors);
        BatchRequest batch{method,
                           dir.filePath(QStringLiteral("a.pdf")),
                           dir.filePath(QStringLiteral("a.csv")),
                           {}};
        batch.options.charts.specLines = true;
        QCOMPARE(RunBatch(batch, errorStream, maker), 0);
        // The list holds texts, not sheets. More than 20 of them shows that the pages were really
        // printed, as an empty list would pass the language check.
        QVERIFY(pages.size() > 20);
        Check(QStringLiteral("batch pages"), pages);
        QFile csv(batch.csv);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        // Cells are checked one by one, because a source such as a heading would not fit a whole
        // row with its semicolons and numbers.
        Check(QStringLiteral("batch CSV"),
              QString::fromUtf8(csv.readAll()).split(QLatin1Char(';')));

        // The maker keeps adding to this same list, so the batch's texts must go before the
        // summary prints.
        pages.clear();
        SummaryRequest summary{dir.path(),
                               outputs.filePath(QStringLiteral("s.pdf")),
                               outputs.filePath(QStringLiteral("s.csv")),
                               {},
                               true};
        QCOMPARE(RunSummary(summary, errorStream, maker), 0);
        QVERIFY(!pages.isEmpty());
        Check(QStringLiteral("summary pages"), pages);
        QFile summaryCsv(summary.csv);
        QVERIFY(summaryCsv.open(QIODevice::ReadOnly));
        Check(QStringLiteral("summary CSV"),
              QString::fromUtf8(summaryCsv.readAll()).split(QLatin1Char(';')));

        QString out;
        QTextStream outStream(&out);
        RunVerify(method, QString(), outStream, errorStream);
        outStream.flush();
        QVERIFY(!out.isEmpty());
        Check(QStringLiteral("verify"), {out});
        // One stream served the three runs, so their messages are checked together here.
        errorStream.flush();
        Check(QStringLiteral("errors"), {errors});
        QVERIFY2(left_.isEmpty(), qPrintable(left_.join(QLatin1Char('\n'))));
    }

    // Both layouts of the printed report, of a method as its file gives it.
    void printedReport() {
        const MethodDocument record = MethodDocument::FromFile(
            QStringLiteral(EVALHIST_FIXTURES "/w10/valoracion-9-lotes.w10"));
        MovingRanges ranges;
        TControlLimits limits{};
        // Fills both the limits and the moving ranges that the two layouts print, so it has to
        // come before them.
        CalcControlLimits(record, limits, ranges);
        RecordingPrintDevice laser;
        LaserReport::PrintGeneralInfo(laser, record);
        LaserReport::PrintMovingRangeValues(laser, record, ranges);
        LaserReport::PrintControlLimits(laser, record, limits);
        RecordingPrintDevice deskJet;
        DeskJetReport::PrintGeneralInfo(deskJet, record, 0);
        DeskJetReport::PrintMovingRangeValues(deskJet, record, ranges, 0);
        DeskJetReport::PrintControlLimits(deskJet, record, limits, 0);
        for (const auto& [name, device] : {std::pair{"laser", &laser}, {"DeskJet", &deskJet}}) {
            // Three parts were printed on each device; fewer than three pages would mean that some
            // text was never there to check.
            QVERIFY(device->pages.size() >= 3);
            for (qsizetype page = 0; page < device->pages.size(); ++page) {
                QStringList texts;
                for (const QString& placed : device->Texts(page))
                    texts << placed.section(QLatin1Char(' '), 1);
                Check(QStringLiteral("%1 page %2").arg(QLatin1String(name)).arg(page + 1), texts);
            }
        }
        QVERIFY2(left_.isEmpty(), qPrintable(left_.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestEnglish)
#include "tst_english.moc"
