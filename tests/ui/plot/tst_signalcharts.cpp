#include "app/Forms.h"
#include "app/Main.h"
#include "capture/Fdatos.h"
#include "platform/QtPrintDevice.h"
#include "plot/FrmPlot.h"
#include "plot/PlotForm.h"
#include "stats/ChartSettings.h"
#include "support/ScriptedDialogs.h"
#include "support/TestSettings.h"
#include "support/WindowTesting.h"

#include <QAction>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace WindowTesting;

namespace {

// Lot 7 lies above the upper limit; the ranges on either side of it above their limit.
const QStringList kLots{"99.8",  "100.1", "99.9", "100.2", "100.0", "99.7",
                        "103.1", "100.1", "99.9", "100.2", "99.8",  "100.0"};

QImage Paint(TChartWindow* window) {
    QImage image(QSize(491, 315), QImage::Format_RGB32);
    QPainter painter(&image);
    window->Render(painter, image.size());
    return image;
}

// The pixels with more red than anything else, by column.
QList<int> RedColumns(const QImage& image) {
    QList<int> columns;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) > 200 && qGreen(p) < 80 && qBlue(p) < 80) {
                columns.append(x);
                break;
            }
        }
    }
    return columns;
}

// The content streams of a PDF file that Qt wrote, inflated.
QByteArray PageContent(const QByteArray& pdf) {
    QByteArray content;
    qsizetype at = 0;
    while ((at = pdf.indexOf("stream\n", at)) >= 0) {
        const qsizetype start = at + 7;
        const qsizetype end = pdf.indexOf("endstream", start);
        if (end < 0)
            break;
        const QByteArray data = pdf.mid(start, end - start);
        // Past the whole "endstream", whose own "stream" would otherwise start a stream.
        at = end + 9;
        if (!data.startsWith('\x78')) // not a zlib stream: a font or an image
            continue;
        // qUncompress wants the inflated size first; a generous guess is enough.
        QByteArray sized(4, '\0');
        sized[0] = '\x01';
        const QByteArray inflated = qUncompress(sized + data);
        content += inflated;
    }
    return content;
}

} // namespace

class TestSignalCharts : public QObject, private ProgramFixture {
    Q_OBJECT

private slots:
    void init() {
        UseFreshSettings();
        Start(Opening::NewMethod);
        main_->ApplyCommandEvent(CommandEvent::GridEntered);
        FillCapture(kLots);
    }
    void cleanup() { Stop(); }

    void popupItems_data() {
        QTest::addColumn<bool>("controlChart");
        QTest::newRow("control chart") << true;
        QTest::newRow("moving ranges") << false;
    }
    void popupItems() {
        QFETCH(bool, controlChart);
        TChartWindow* window = controlChart ? static_cast<TChartWindow*>(PlotForm) : FrmPlot;
        QCOMPARE(MenuEntryNames(window->PlotterPopupMenu()),
                 (QStringList{"Opc", "Recalc", "Imprime", "-", "Reglas", "Marcar", "N1", "Exporta",
                              "Crr"}));
        auto* mark = window->PlotterPopupMenu()->findChild<QAction*>(QStringLiteral("Marcar"));
        QCOMPARE(mark->text(), QStringLiteral("&Marcar señales en las cartas"));
        QVERIFY(mark->isCheckable());
    }

    // Off, the chart has no red at all; on, a red mark sits on the flagged lot (7) of the control
    // chart and on the flagged ranges (6 and 7) of the moving-range chart.
    void marksOnScreen_data() {
        QTest::addColumn<bool>("controlChart");
        QTest::addColumn<QList<int>>("flagged");
        QTest::newRow("control chart") << true << QList<int>{7};
        QTest::newRow("moving ranges") << false << QList<int>{6, 7};
    }
    void marksOnScreen() {
        QFETCH(bool, controlChart);
        QFETCH(QList<int>, flagged);
        TChartWindow* window = controlChart ? static_cast<TChartWindow*>(PlotForm) : FrmPlot;
        const char* command = controlChart ? "mnugcontrol" : "mnugam";
        QList<int> off;
        QList<int> on;
        int left = 0;
        int width = 0;
        int fontHeight = 0;
        double xMin = 0;
        double xMax = 0;
        RunChart(*main_, command, window, [&] {
            off = RedColumns(Paint(window));
            // The user switches the marking on from the chart's own pop-up.
            window->PlotterPopupMenu()->findChild<QAction*>(QStringLiteral("Marcar"))->trigger();
            on = RedColumns(Paint(window));
            left = window->Plotter().PlotLeft;
            width = window->Plotter().PlotWidth;
            fontHeight = window->Plotter().FontHeight;
            xMin = window->Plotter().XMin;
            xMax = window->Plotter().XMax;
        });
        QVERIFY(MarkSignalsSetting());
        QVERIFY(off.isEmpty());
        QVERIFY(!on.isEmpty());
        // Every red column lies on a flagged point or on its rule number, just right of it, and
        // every flagged point has red.
        const auto column = [&](int x) {
            return left + static_cast<int>(std::lround((x - xMin) * width / (xMax - xMin)));
        };
        for (const int x : on) {
            bool near = false;
            for (const int f : flagged)
                near = near || (x >= column(f) - 3 && x <= column(f) + 3 + fontHeight);
            QVERIFY2(near, qPrintable(QString::number(x)));
        }
        for (const int f : flagged)
            QVERIFY2(on.contains(column(f)), qPrintable(QString::number(f)));
    }

    void marksOnPaper_data() {
        QTest::addColumn<bool>("mark");
        QTest::newRow("off") << false;
        QTest::newRow("on") << true;
    }
    void marksOnPaper() {
        QFETCH(bool, mark);
        SetMarkSignalsSetting(mark);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("carta.pdf"));
        AppPrinter().setOutputFormat(QPrinter::PdfFormat);
        AppPrinter().setOutputFileName(file);
        dialogs_->printAnswer = true;
        RunChart(*main_, "mnugcontrol", PlotForm, [&] { PlotForm->ImprimeClick(); });
        AppPrinter().setOutputFileName(QString());
        QFile pdf(file);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray content = PageContent(pdf.readAll());
        QVERIFY(content.contains(" scn\n")); // the page's drawing was read
        // A red fill is set only for the marks.
        const bool red = QRegularExpression(QStringLiteral("(^|\\s)1 0 0 scn\\s"))
                             .match(QString::fromLatin1(content))
                             .hasMatch();
        QCOMPARE(red, mark);
    }
};

QTEST_MAIN(TestSignalCharts)
#include "tst_signalcharts.moc"
