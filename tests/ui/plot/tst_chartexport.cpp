/*
 * Runs the image export of the two chart windows through their menu action and examines the files
 * it writes. Before each test the program is started with nine results and a recording printer,
 * and both are taken down afterwards. The exporting tests script the dialogs' answers, call Export
 * and read the outcome back: pixels from a PNG, markup from an SVG, extracted text from a PDF. The
 * sizes to compare with are read from the chart while its window is still open.
 */
#include "app/Forms.h"
#include "app/Main.h"
#include "capture/Fdatos.h"
#include "platform/HelpContext.h"
#include "platform/ProgramVersion.h"
#include "plot/FrmPlot.h"
#include "plot/PlotForm.h"
#include "support/RecordingPrintDevice.h"
#include "support/ScriptedDialogs.h"
#include "support/TestFiles.h"
#include "support/TestSettings.h"
#include "support/WindowTesting.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace WindowTesting;

// "Exportar imagen..." in the chart windows' pop-up menu.
class TestChartExport : public QObject, private ProgramFixture {
    Q_OBJECT

    RecordingPrintDevice printer_; // a letter page at 600 dots per inch
    // One folder serves the whole test object, so files of earlier tests are still there. Names
    // such as carta.png are overwritten again and again; a test that checks that no file exists
    // needs a name no other test writes, as with cancelada.png and carta.bmp.
    QTemporaryDir dir_;

    // Every item other than mnugcontrol gives FrmPlot, so a misspelt name goes unnoticed here. The
    // casts give both branches of the conditional the same base type.
    static TChartWindow* Window(const QString& item) {
        return item == QLatin1String("mnugcontrol") ? static_cast<TChartWindow*>(PlotForm)
                                                    : static_cast<TChartWindow*>(FrmPlot);
    }
    // The drawing area alone, without the rest of the window; this is the size that choice 1
    // exports.
    static QSize BoxSize(TChartWindow* window) {
        return window->findChild<QWidget*>(QStringLiteral("PlotterBox"))->size();
    }
    // The chart as printed on the landscape letter page, in pixels at 96 to the inch.
    static QSize PrintedSize(TChartWindow* window) {
        // A letter page on its side is 11 × 8.5 inches, or 6600 × 5100 dots. The height is (5100 -
        // 400) × 96 / 600 = 752 pixels. A right margin of 350 dots would give a width of 6000 × 96
        // / 600 = 960.
        const int margin = window->Plotter().Parameters().PrintRightMargin;
        return QSize(qRound((6600 - margin - 250) * 96.0 / 600), qRound((5100 - 400) * 96.0 / 600));
    }
    // The widest run of columns each holding a dark vertical run of at least `length` pixels.
    static int VerticalLineWidth(const QImage& image, int length) {
        int widest = 0;
        int columns = 0;
        for (int x = 0; x < image.width(); ++x) {
            int run = 0;
            int longest = 0;
            for (int y = 0; y < image.height(); ++y) {
                // A single light pixel starts the run again, so dashes and letters stay short and
                // just an unbroken line reaches the length asked for.
                run = qGray(image.pixel(x, y)) < 100 ? run + 1 : 0;
                longest = std::max(longest, run);
            }
            // Neighbouring columns that qualify count as one line, and a column that does not ends
            // it. Long lines in columns 10 and 11 give 2; in columns 10 and 12 they give 1.
            columns = longest >= length ? columns + 1 : 0;
            widest = std::max(widest, columns);
        }
        return widest;
    }
    // Exports the chart of the menu item to the path, with the window open.
    void Export(const QString& item, const QString& path,
                const std::function<void(TChartWindow*)>& inspect = {}) {
        TChartWindow* window = Window(item);
        // Scripted before the action is triggered, because the save dialog is answered while the
        // export runs. A choice of size, where a test needs one, has to be set by the caller
        // before this call.
        dialogs_->saveAnswers = {path};
        RunChart(*main_, item.toLatin1().constData(), window, [window, inspect] {
            window->findChild<QAction*>(QStringLiteral("Exporta"))->trigger();
            // Runs after the export but with the window still open, so it sees the layout that was
            // exported. Calling an empty function object would throw, hence the test for the
            // default argument.
            if (inspect)
                inspect(window);
        });
    }

private slots:
    void init() {
        UseFreshSettings();
        // Installed before the program starts and removed after it stops, so the program has this
        // printer for its whole run.
        InstallPrintDevice(&printer_);
        Start(Opening::NewMethod);
        // The limits expected in vectorFilesHoldTheTexts are computed from these nine values and
        // their order; changing one here means computing those again.
        FillCapture({"99.8", "100.4", "98.7", "101.2", "100.0", "99.5", "98.9", "100.7", "99.95"});
        main_->ApplyCommandEvent(CommandEvent::GridEntered);
        PlotForm->Plotter().SetTitle(QStringLiteral("Carta de valoración"));
        FrmPlot->Plotter().SetTitle(QStringLiteral("Amplitud de valoración"));
    }
    void cleanup() {
        Stop();
        InstallPrintDevice(nullptr);
    }

    void itemComesBeforeCerrar() {
        for (TChartWindow* window :
             {static_cast<TChartWindow*>(PlotForm), static_cast<TChartWindow*>(FrmPlot)}) {
            const QList<QAction*> actions = window->PlotterPopupMenu()->actions();
            QCOMPARE(actions.first()->objectName(), QStringLiteral("Opc"));
            // Counted from the end, so items may be added after the first one without disturbing
            // this check.
            QAction* exporta = actions.at(actions.size() - 2);
            QCOMPARE(exporta->objectName(), QStringLiteral("Exporta"));
            QCOMPARE(exporta->text(), QStringLiteral("&Exportar imagen..."));
            QCOMPARE(OwnHelpContext(exporta), 18);
            QCOMPARE(actions.last()->objectName(), QStringLiteral("Crr"));
            QCOMPARE(actions.last()->text(), QStringLiteral("&Cerrar"));
        }
    }

    // The size offered first is the printed chart's; the window's is the other choice.
    void pngSizes_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("choice");
        QTest::newRow("control chart, printed size") << "mnugcontrol" << 0;
        QTest::newRow("control chart, window's size") << "mnugcontrol" << 1;
        QTest::newRow("moving-range chart, printed size") << "mnugam" << 0;
    }
    void pngSizes() {
        QFETCH(QString, item);
        QFETCH(int, choice);
        const QString path = dir_.filePath(QStringLiteral("carta.png"));
        dialogs_->choiceAnswers = {choice};
        QSize window;
        QSize printed;
        Export(item, path, [&](TChartWindow* chart) {
            window = BoxSize(chart);
            printed = PrintedSize(chart);
        });
        QVERIFY(dialogs_->errors.isEmpty());
        QCOMPARE(dialogs_->choices.size(), 1);
        // The printed size is offered first, and preset.
        const QStringList offered = dialogs_->choices[0];
        // Entry 0 is not one of the sizes: choice 0, the printed size, stands at entry 1 and
        // choice 1, the window's, at entry 2.
        QCOMPARE(offered.size(), 3);
        QVERIFY2(offered[1].startsWith(QLatin1Char('*')), qPrintable(offered[1]));
        // At 96 pixels to 25.4 mm, the printed height of 752 pixels is 198.97 mm and is offered as
        // 199.
        QVERIFY2(offered[1].contains(QStringLiteral("(%1 × %2 mm)")
                                         .arg(qRound(printed.width() * 25.4 / 96))
                                         .arg(qRound(printed.height() * 25.4 / 96))),
                 qPrintable(offered[1]));
        QVERIFY2(offered[2].contains(
                     QStringLiteral("%1 × %2 píxeles").arg(window.width()).arg(window.height())),
                 qPrintable(offered[2]));
        QCOMPARE(dialogs_->saveDialogs.size(), 1);
        QCOMPARE(dialogs_->saveDialogs[0].filter,
                 QStringLiteral("Imagen PNG (*.png);;Dibujo SVG (*.svg);;Documento PDF (*.pdf)"));
        QImage png;
        QVERIFY(png.load(path, "PNG"));
        // The file has twice the pixels of the size chosen, in both directions: a printed height
        // of 752 becomes 1504.
        QCOMPARE(png.size(), (choice == 0 ? printed : window) * 2);
        // Printed at twice 96 dots to the inch.
        QCOMPARE(qRound(png.dotsPerMeterX() * 0.0254), 192);
        // The printer was not turned for it.
        QVERIFY(!printer_.landscape);
    }

    // Lines keep their width in proportion: the axis of a PNG twice the window's size is two
    // pixels wide, where the screen draws one.
    void pngLinesInProportion() {
        const QString path = dir_.filePath(QStringLiteral("carta.png"));
        dialogs_->choiceAnswers = {1};
        QImage screen;
        Export(QStringLiteral("mnugcontrol"), path, [&screen](TChartWindow* window) {
            screen = QImage(BoxSize(window), QImage::Format_RGB32);
            // A new QImage has undefined contents. Without the fill, leftover dark pixels could be
            // counted as lines.
            screen.fill(Qt::white);
            QPainter painter(&screen);
            window->Render(painter, screen.size());
        });
        QImage png;
        QVERIFY(png.load(path, "PNG"));
        // Two thirds of the height leaves out everything but a long upright line. For a chart 600
        // pixels high that is a run of 400, and 800 in the PNG, so both images are asked for the
        // same part of the drawing.
        const int axis = screen.height() * 2 / 3;
        QCOMPARE(VerticalLineWidth(screen, axis), 1);
        QCOMPARE(VerticalLineWidth(png, axis * 2), 2);
    }

    // The SVG declares the physical size of what it draws: the printed chart's by default.
    void svgHasItsPhysicalSize_data() {
        QTest::addColumn<int>("choice");
        QTest::newRow("printed size") << 0;
        QTest::newRow("window's size") << 1;
    }
    void svgHasItsPhysicalSize() {
        QFETCH(int, choice);
        const QString path = dir_.filePath(QStringLiteral("carta.svg"));
        dialogs_->choiceAnswers = {choice};
        QSize size;
        Export(QStringLiteral("mnugcontrol"), path, [&](TChartWindow* window) {
            size = choice == 0 ? PrintedSize(window) : BoxSize(window);
        });
        const QString svg = QString::fromUtf8(FileContents(path));
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("<svg[^>]* width=\"([0-9.]+)mm\" "
                                              "height=\"([0-9.]+)mm\""))
                .match(svg);
        QVERIFY2(match.hasMatch(), qPrintable(svg.left(400)));
        // Compared in whole millimetres, so the decimals the file writes do not matter.
        QCOMPARE(qRound(match.captured(1).toDouble()), qRound(size.width() * 25.4 / 96));
        QCOMPARE(qRound(match.captured(2).toDouble()), qRound(size.height() * 25.4 / 96));
        // The drawing's own units stay pixels at 96 to the inch, while width and height give the
        // same extent in millimetres. The two together fix the scale.
        QVERIFY(svg.contains(
            QStringLiteral("viewBox=\"0 0 %1 %2\"").arg(size.width()).arg(size.height())));
    }

    void cancelledSizeAsksForNoFile() {
        const QString path = dir_.filePath(QStringLiteral("cancelada.png"));
        // -1 cancels the question about the size. Export still scripts a path, so a save dialog
        // would have had an answer; its absence shows that the export stopped before asking.
        dialogs_->choiceAnswers = {-1};
        Export(QStringLiteral("mnugcontrol"), path);
        QCOMPARE(dialogs_->choices.size(), 1);
        QVERIFY(dialogs_->saveDialogs.isEmpty());
        QVERIFY(!QFile::exists(path));
    }

    // The save dialog starts from the method's file name and folder, then from the folder the
    // last image of that method went to.
    void suggestsTheMethodsNameAndTheLastFolder() {
        QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("metodos")));
        QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("imagenes")));
        const QString method = dir_.filePath(QStringLiteral("metodos/valoracion.w10"));
        const QString other = dir_.filePath(QStringLiteral("otro.w10"));
        for (const QString& file : {method, other}) {
            QFile created(file);
            QVERIFY(created.open(QIODevice::WriteOnly));
        }
        // The title of Finforma is all this test changes to go from one method to another, and the
        // suggested names follow it.
        Finforma->setWindowTitle(QDir::toNativeSeparators(method));
        const QString image = dir_.filePath(QStringLiteral("imagenes/carta.svg"));
        Export(QStringLiteral("mnugcontrol"), image);
        QVERIFY(QFile::exists(image));
        // The same method but the other chart and another file type: the folder remembered from
        // the export before must still be offered.
        Export(QStringLiteral("mnugam"), dir_.filePath(QStringLiteral("imagenes/amplitud.pdf")));
        Finforma->setWindowTitle(QDir::toNativeSeparators(other));
        // An empty answer leaves the dialog without a file. These last two exports are made just
        // for the name they suggest.
        Export(QStringLiteral("mnugcontrol"), QString());
        Finforma->setWindowTitle(QStringLiteral("Nuevo"));
        Export(QStringLiteral("mnugcontrol"), QString());
        QCOMPARE(dialogs_->saveDialogs.size(), 4);
        QCOMPARE(dialogs_->saveDialogs[0].fileName,
                 dir_.filePath(QStringLiteral("metodos/valoracion - Gráfica de Control.png")));
        QCOMPARE(dialogs_->saveDialogs[1].fileName,
                 dir_.filePath(
                     QStringLiteral("imagenes/valoracion - Gráfica de la Amplitud Movil.png")));
        // The remembered folder belongs to one method, so this one is offered the folder it lies
        // in and not imagenes.
        QCOMPARE(dialogs_->saveDialogs[2].fileName,
                 dir_.filePath(QStringLiteral("otro - Gráfica de Control.png")));
        // The title Nuevo holds no path, so neither a folder nor a method name goes before the
        // chart's name. The suggestion ends in .png in all four cases, even after an SVG was
        // saved.
        QCOMPARE(dialogs_->saveDialogs[3].fileName, QStringLiteral("Gráfica de Control.png"));
    }

    void vectorFilesHoldTheTexts_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QStringList>("texts");
        // The nine results have mean 99.9056 and their eight neighbouring differences mean
        // 1.20625. The limits are 99.9056 ± 2.66 × 1.20625, that is 103.114 and 96.6969.
        const QStringList control = {
            "Carta de valoración", "LSC = 103.114", "LIC = 96.6969", "104", "97", "Lote"};
        // The differences 0.6, 1.7, 2.5, 1.2, 0.5, 0.6, 1.8 and 0.75 sum to 9.65, and 9.65 / 8 =
        // 1.20625 is the centre line. The upper limit is 3.267 × 1.20625 = 3.94082.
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
        dialogs_->choiceAnswers = {1};
        Export(item, path, [&size](TChartWindow* window) { size = BoxSize(window); });
        QVERIFY(dialogs_->errors.isEmpty());
        QString text;
        if (suffix == QLatin1String("svg")) {
            // Cut at each closing text tag, the file falls into parts that end with the words of
            // one element. What follows the last angle bracket of a part is therefore the text
            // alone, such as Lote, and each goes on a line of its own.
            const QString svg = QString::fromUtf8(FileContents(path));
            QVERIFY(svg.contains(
                QStringLiteral("viewBox=\"0 0 %1 %2\"").arg(size.width()).arg(size.height())));
            // Each text of the drawing stays a text element.
            for (const QString& part : svg.split(QStringLiteral("</text>")))
                text += part.mid(part.lastIndexOf(QLatin1Char('>')) + 1).trimmed() + u'\n';
        } else {
            // Checked before looking for pdftotext, so a machine without the tool still verifies
            // that a PDF was written and skips just the reading of its text.
            QVERIFY(FileContents(path).startsWith("%PDF"));
            const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
            if (pdftotext.isEmpty())
                QSKIP("pdftotext (poppler-utils) is not installed");
            QProcess process;
            process.start(pdftotext, {path, QStringLiteral("-")});
            QVERIFY(process.waitForFinished(30000));
            text = QString::fromUtf8(process.readAllStandardOutput());
            // Spaces between words of a line may come out doubled.
            text.replace(QRegularExpression(QStringLiteral(" +")), QStringLiteral(" "));
        }
        for (const QString& expected : texts)
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in ") + text));
    }

    // An exported chart carries what a printed page carries: the trace line under the drawing,
    // and the title, author and program with its version in the file's own description.
    void exportsCarryTheTraceAndTheirOrigin_data() {
        QTest::addColumn<QString>("suffix");
        QTest::newRow("png") << "png";
        QTest::newRow("svg") << "svg";
        QTest::newRow("pdf") << "pdf";
    }
    void exportsCarryTheTraceAndTheirOrigin() {
        QFETCH(QString, suffix);
        // A fixed sample. The version inside it is plain text and has nothing to do with the
        // running program's version, which is checked apart through creator.
        const QString trace = QStringLiteral("metodo.w10 · SHA-256 0123abcd · impreso "
                                             "2026-12-14 15:20 +01:00 por jperez · evalhist 3.1");
        // The labels the chart's window gives for the method it shows.
        PlotForm->SetLabelsSource([trace] {
            // The window keeps this function and calls it later, so it holds its own copy of trace
            // instead of a reference to a local of this test.
            return JobLabels{QStringLiteral("Valoración por HPLC"), QStringLiteral("Q. Pérez"),
                             trace};
        });
        const QString path = dir_.filePath(QStringLiteral("carta.") + suffix);
        dialogs_->choiceAnswers = {1};
        Export(QStringLiteral("mnugcontrol"), path);
        QVERIFY(dialogs_->errors.isEmpty());
        const QString creator = QStringLiteral("evalhist ") + ProgramVersion();
        if (suffix == QLatin1String("png")) {
            QImage png;
            QVERIFY(png.load(path, "PNG"));
            QCOMPARE(png.text(QStringLiteral("Title")), QStringLiteral("Valoración por HPLC"));
            QCOMPARE(png.text(QStringLiteral("Software")), creator);
            QCOMPARE(png.text(QStringLiteral("Description")), trace);
            // The line is drawn in the band under the chart: dark pixels in its bottom rows.
            int dark = 0;
            // The band is the bottom 1/45 of the image, 30 rows of a height of 1350, and its left
            // half is enough to find the line. Asking for more than 20 dark pixels keeps a few
            // stray ones from passing as text.
            for (int y = png.height() - png.height() / 45; y < png.height(); ++y)
                for (int x = 0; x < png.width() / 2; ++x)
                    dark += qGray(png.pixel(x, y)) < 128 ? 1 : 0;
            QVERIFY(dark > 20);
            return;
        }
        const QString file = QString::fromUtf8(FileContents(path));
        if (suffix == QLatin1String("svg")) {
            QVERIFY(file.contains(QStringLiteral("<title>Valoración por HPLC</title>")));
            QVERIFY(file.contains(QStringLiteral("<desc>") + trace.toHtmlEscaped()));
            // The drawn line may stand directly between its tags or be followed by a line break.
            // Failing both, a second occurrence will do, since the description checked above
            // accounts for just one.
            QVERIFY(file.contains(QStringLiteral(">") + trace.toHtmlEscaped() +
                                  QStringLiteral("</text>")) ||
                    file.contains(trace.toHtmlEscaped() + QStringLiteral("\n</text>")) ||
                    file.count(trace.toHtmlEscaped()) >= 2);
            return;
        }
        const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        // The PDF's contents can be read back just with these tools, so without either of them
        // this row is skipped, not failed.
        if (pdfinfo.isEmpty() || pdftotext.isEmpty())
            QSKIP("pdfinfo and pdftotext (poppler-utils) are not installed");
        QProcess info;
        info.start(pdfinfo, {path});
        QVERIFY(info.waitForFinished(30000));
        const QString facts = QString::fromUtf8(info.readAllStandardOutput());
        // pdfinfo pads its labels with spaces to line up the values, so the pattern accepts any
        // number of them.
        QVERIFY2(facts.contains(QRegularExpression(QStringLiteral("Title: +Valoración por HPLC"))),
                 qPrintable(facts));
        // Escaped because the points in a version number would otherwise match any character.
        QVERIFY2(facts.contains(QRegularExpression(QStringLiteral("Creator: +") +
                                                   QRegularExpression::escape(creator))),
                 qPrintable(facts));
        QProcess text;
        text.start(pdftotext, {path, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(30000));
        QString words = QString::fromUtf8(text.readAllStandardOutput());
        // The extracted text may break the long trace over several lines. All white space becomes
        // single spaces, and a short piece of the trace is enough to recognise it.
        words.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
        QVERIFY2(words.contains(QStringLiteral("SHA-256 0123abcd")), qPrintable(words));
    }

    void failedWriteLeavesNoFile_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        // The folder is known at run time alone, so %1 stands for it; one arg() call fills in
        // every %1, both of them in the second message.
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
        MakeReadOnlyFile(readOnly, "anterior");
        // Listed after the read-only file is made and with hidden entries, so a temporary file
        // left by the failed export would show up as a difference. The folder need not be empty,
        // as earlier tests left files in it.
        const QStringList before = QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden);
        Export(QStringLiteral("mnugcontrol"), dir_.filePath(name));
        QCOMPARE(dialogs_->errors, QStringList{message.arg(dir_.path())});
        // The old contents must survive: a failed export may neither empty nor replace the file it
        // was aimed at.
        QCOMPARE(FileContents(readOnly), QByteArray("anterior"));
        QCOMPARE(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden), before);
    }

    void unknownTypeWritesNothing() {
        // The file name's ending decides the type. The save dialog is answered with a path
        // directly, so an ending outside its filters can reach the export.
        const QString path = dir_.filePath(QStringLiteral("carta.bmp"));
        Export(QStringLiteral("mnugam"), path);
        QCOMPARE(
            dialogs_->messages,
            QStringList{path + QStringLiteral("\nLa imagen se guarda como .png, .svg o .pdf.")});
        QVERIFY(!QFile::exists(path));
    }
};

QTEST_MAIN(TestChartExport)
#include "tst_chartexport.moc"
