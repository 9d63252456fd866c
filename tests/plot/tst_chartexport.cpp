/*
 * Runs the program's main window with scripted dialogs, exports a chart through its pop-up menu
 * and examines the outcome. Before each test init() builds a fresh program with nine captured
 * values; Export() then opens the chart, answers the save dialog and lets the test look at the
 * window while it is still open. The tests compare the picture with a direct rendering, search
 * vector files for texts, or check that a refused export leaves the folder as it was.
 */
#include "app/Forms.h"
#include "app/Main.h"
#include "capture/Fdatos.h"
#include "plot/FrmPlot.h"
#include "plot/PlotForm.h"
#include "support/ScriptedDialogs.h"
#include "support/TestFiles.h"
#include "support/WindowTesting.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace WindowTesting;

// "Exportar imagen..." in the chart windows' pop-up menu.
class TestChartExport : public QObject {
    Q_OBJECT

    std::unique_ptr<ScriptedDialogs> dialogs_;
    std::unique_ptr<TMainForm> main_;
    // Shared by all the tests, unlike the program: files of earlier tests stay in it, so a test
    // cannot expect it to be empty.
    QTemporaryDir dir_;

    // Any item other than mnugcontrol gives FrmPlot. Call it only after StartProgram(), since both
    // windows are reached through global pointers.
    static TChartWindow* Window(const QString& item) {
        return item == QLatin1String("mnugcontrol") ? static_cast<TChartWindow*>(PlotForm)
                                                    : static_cast<TChartWindow*>(FrmPlot);
    }
    // The size of the drawing area, which the PNG doubles and the SVG takes as its viewBox.
    static QSize BoxSize(TChartWindow* window) {
        return window->findChild<QWidget*>(QStringLiteral("PlotterBox"))->size();
    }
    // Exports the chart of the menu item to the path, with the window open.
    void Export(const QString& item, const QString& path,
                const std::function<void(TChartWindow*)>& inspect = {}) {
        TChartWindow* window = Window(item);
        // Queued before the chart opens, because the save dialog asks for its answer while the
        // action is being triggered.
        dialogs_->saveAnswers = {path};
        // The bytes behind constData() live until this whole call ends, so the item's name stays
        // valid while RunChart() runs.
        RunChart(*main_, item.toLatin1().constData(), window, [window, inspect] {
            window->findChild<QAction*>(QStringLiteral("Exporta"))->trigger();
            if (inspect)
                inspect(window);
        });
    }

private slots:
    void init() {
        dialogs_ = std::make_unique<ScriptedDialogs>();
        main_ = StartProgram();
        main_->FileNew();
        FillCapture({"99.8", "100.4", "98.7", "101.2", "100.0", "99.5", "98.9", "100.7", "99.95"});
        main_->ApplyCommandEvent(CommandEvent::GridEntered);
        // The titles differ, so a file exported from the wrong chart fails the text search; their
        // accents also test the encoding.
        PlotForm->Plotter().SetTitle(QStringLiteral("Carta de valoración"));
        FrmPlot->Plotter().SetTitle(QStringLiteral("Amplitud de valoración"));
    }
    void cleanup() {
        // The program goes first, so that any dialog it raised while closing would still find the
        // scripted ones in place.
        main_.reset();
        dialogs_.reset();
    }

    void itemComesLast() {
        for (TChartWindow* window :
             {static_cast<TChartWindow*>(PlotForm), static_cast<TChartWindow*>(FrmPlot)}) {
            // Checks the first item and the last two, so an item appended after the export or
            // slipped in just before it fails the test.
            const QList<QAction*> actions = window->PlotterPopupMenu()->actions();
            QCOMPARE(actions.first()->objectName(), QStringLiteral("Opc"));
            QCOMPARE(actions.at(actions.size() - 2)->objectName(), QStringLiteral("Crr"));
            QCOMPARE(actions.last()->objectName(), QStringLiteral("Exporta"));
            QCOMPARE(actions.last()->text(), QStringLiteral("Exportar imagen..."));
            QCOMPARE(actions.last()->property("helpContext").toInt(), 18);
        }
    }

    // Twice the window's size, and exactly what the screen's drawing gives at that scale.
    void pngIsTheScreenDrawingTwiceAsLarge() {
        const QString path = dir_.filePath(QStringLiteral("carta.png"));
        QImage expected;
        Export(QStringLiteral("mnugcontrol"), path, [&expected](TChartWindow* window) {
            const QSize size = BoxSize(window);
            expected = QImage(size * 2, QImage::Format_RGB32);
            // With a ratio of 2 the painter still works in window units: a 400 by 300 box is drawn
            // as 400 by 300 but fills 800 by 600 pixels.
            expected.setDevicePixelRatio(2);
            expected.fill(Qt::white);
            QPainter painter(&expected);
            window->Render(painter, size);
        });
        QVERIFY(dialogs_->errors.isEmpty());
        QCOMPARE(dialogs_->saveDialogs.size(), 1);
        QCOMPARE(dialogs_->saveDialogs[0].filter,
                 QStringLiteral("Imagen PNG (*.png);;Dibujo SVG (*.svg);;Documento PDF (*.pdf)"));
        QImage png;
        QVERIFY(png.load(path, "PNG"));
        QCOMPARE(png.size(), expected.size());
        // Images of different formats never compare equal, and the loader may choose another one
        // than RGB32, hence the conversion.
        QVERIFY(png.convertToFormat(QImage::Format_RGB32) == expected);
        // Two blank images would be equal as well; the count of dark pixels proves that a chart
        // was drawn.
        int dark = 0;
        for (int y = 0; y < png.height(); ++y)
            for (int x = 0; x < png.width(); ++x)
                dark += qGray(png.pixel(x, y)) < 128 ? 1 : 0;
        QVERIFY(dark > 1000);
    }

    void vectorFilesHoldTheTexts_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QStringList>("texts");
        // The nine values of init() average 99.9056 and their moving ranges average 1.20625; the
        // limits lie 2.66 * 1.20625 = 3.2086 to either side, at 96.6969 and 103.114.
        const QStringList control = {
            "Carta de valoración", "LSC = 103.114", "LIC = 96.6969", "104", "97", "Lote"};
        // The eight ranges 0.6, 1.7, 2.5, 1.2, 0.5, 0.6, 1.8 and 0.75 add up to 9.65, which gives
        // the centre 1.20625; times 3.267 that is the limit 3.94082.
        const QStringList ranges = {"Amplitud de valoración", "LSC = 3.94082", "LC = 1.20625",
                                    "Lote"};
        QTest::newRow("control chart, SVG") << "mnugcontrol"
                                            << "svg" << control;
        QTest::newRow("control chart, PDF") << "mnugcontrol"
                                            << "pdf" << control;
        QTest::newRow("moving-range chart, SVG") << "mnugam"
                                                 << "svg" << ranges;
        QTest::newRow("moving-range chart, PDF") << "mnugam"
                                                 << "pdf" << ranges;
    }
    void vectorFilesHoldTheTexts() {
        QFETCH(QString, item);
        QFETCH(QString, suffix);
        QFETCH(QStringList, texts);
        const QString path = dir_.filePath(QStringLiteral("carta.") + suffix);
        QSize size;
        // The size is read in the callback, while the window is still open, and outlives it in the
        // local variable.
        Export(item, path, [&size](TChartWindow* window) { size = BoxSize(window); });
        QVERIFY(dialogs_->errors.isEmpty());
        QString text;
        if (suffix == QLatin1String("svg")) {
            // Splitting at the closing tags leaves each text at the end of a piece, after its last
            // ">": a piece ending in <tspan>Lote yields "Lote".
            const QString svg = QString::fromUtf8(FileContents(path));
            QVERIFY(svg.contains(
                QStringLiteral("viewBox=\"0 0 %1 %2\"").arg(size.width()).arg(size.height())));
            // Each text of the drawing stays a text element.
            for (const QString& part : svg.split(QStringLiteral("</text>")))
                text += part.mid(part.lastIndexOf(QLatin1Char('>')) + 1).trimmed() + u'\n';
        } else {
            // Checked before the search for pdftotext, so the file's signature is tested even
            // where the rest is skipped.
            QVERIFY(FileContents(path).startsWith("%PDF"));
            const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
            if (pdftotext.isEmpty())
                QSKIP("pdftotext (poppler-utils) is not installed");
            QProcess process;
            // The "-" sends the extracted text to standard output, which is read once the process
            // has finished.
            process.start(pdftotext, {path, QStringLiteral("-")});
            QVERIFY(process.waitForFinished(30000));
            text = QString::fromUtf8(process.readAllStandardOutput());
            // Spaces between words of a line may come out doubled.
            text.replace(QRegularExpression(QStringLiteral(" +")), QStringLiteral(" "));
        }
        for (const QString& expected : texts)
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in ") + text));
    }

    void failedWriteLeavesNoFile_data() {
        // Here %1 stands for the temporary folder, filled in by the test; a single arg() call
        // replaces both places in the second message.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("read-only file")
            << "solo-lectura.png"
            << "No se puede escribir la imagen exportada «%1/solo-lectura.png»: no hay permiso de "
               "acceso.";
        QTest::newRow("missing folder")
            << "falta/carta.svg"
            << "No se puede escribir la imagen exportada «%1/falta/carta.svg»: no existe la "
               "carpeta «%1/falta».";
    }
    void failedWriteLeavesNoFile() {
        QFETCH(QString, name);
        QFETCH(QString, message);
        const QString readOnly = dir_.filePath(QStringLiteral("solo-lectura.png"));
        // Made for both rows: in the first it is the target itself, in the second a bystander that
        // must keep its content.
        MakeReadOnlyFile(readOnly, "anterior");
        // Taken after the read-only file exists and with hidden entries, so even a leftover
        // temporary file with a dotted name would show.
        const QStringList before = QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden);
        Export(QStringLiteral("mnugcontrol"), dir_.filePath(name));
        QCOMPARE(dialogs_->errors, QStringList{message.arg(dir_.path())});
        QCOMPARE(FileContents(readOnly), QByteArray("anterior"));
        QCOMPARE(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden), before);
    }

    void unknownTypeWritesNothing() {
        const QString path = dir_.filePath(QStringLiteral("carta.bmp"));
        Export(QStringLiteral("mnugam"), path);
        // The refusal is expected among the messages, not the errors, and starts with the chosen
        // path on its own line.
        QCOMPARE(
            dialogs_->messages,
            QStringList{path + QStringLiteral("\nLa imagen se guarda como .png, .svg o .pdf.")});
        QVERIFY(!QFile::exists(path));
    }
};

QTEST_MAIN(TestChartExport)
#include "tst_chartexport.moc"
