/*
 * Draws through QtCanvas on in-memory images, a printed PDF and a PDF writer, then checks the
 * resulting pixels or the painter's state. Since lines are collected and drawn later, the image
 * tests that read pixels keep painter and canvas in an inner block. The canvas, declared last, is
 * destroyed first, while its painter still exists, and the image is read only after both are gone.
 * The page test goes through PrintJob instead and needs the pdftoppm program to turn its pages
 * into images.
 */
#include "platform/QtCanvas.h"
#include "platform/QtPrintDevice.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestQtCanvas : public QObject {
    Q_OBJECT

    static QImage Blank() {
        QImage image(100, 100, QImage::Format_RGB32);
        // A new QImage holds uninitialised pixels, so it must be filled before tests compare its
        // background.
        image.fill(Qt::white);
        return image;
    }

private slots:
    // The last line of a page, held back to be drawn with the others, stays on that page.
    void linesStayOnTheirPage() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("dos.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        QtPrintDevice device(printer);
        // PrintJob numbers pages from 0. Only page 0 draws, ten lines at y = 1000, 1020 ... 1180,
        // so ink on the second page could only be a line that was flushed too late.
        PrintJob(device, 2, [](Canvas& canvas, int page) {
            if (page == 0) {
                canvas.SetPenColor(kBlack);
                for (int y = 1000; y < 1200; y += 20) {
                    canvas.MoveTo(300, y);
                    canvas.LineTo(4000, y);
                }
            }
        });
        // Renders one page of the PDF to a PNG and counts its pixels darker than mid-grey. Pages
        // count from 1 here, as pdftoppm does, so the callback's page 0 is page 1.
        const auto darkOnPage = [&](int page) {
            const QString prefix = dir.filePath(QStringLiteral("p%1").arg(page));
            // The same number for first and last page renders just that page, and -singlefile
            // keeps the page number out of the file name, so the image is exactly the prefix plus
            // ".png". A failed run shows up as a null image below.
            QProcess::execute(QStringLiteral("pdftoppm"),
                              {QStringLiteral("-r"), QStringLiteral("20"), QStringLiteral("-f"),
                               QString::number(page), QStringLiteral("-l"), QString::number(page),
                               QStringLiteral("-singlefile"), QStringLiteral("-png"), path,
                               prefix});
            const QImage image(prefix + QStringLiteral(".png"));
            if (image.isNull())
                qFatal("pdftoppm gave no page %d", page);
            int dark = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
            return dark;
        };
        // Ink on page 1 must be proved first: a document with nothing drawn would also leave page
        // 2 empty.
        QVERIFY(darkOnPage(1) > 0);
        QCOMPARE(darkOnPage(2), 0);
    }

    void fontCellHeight_data() {
        QTest::addColumn<int>("height");
        for (int height : {5, 7, 12, 19, 100})
            QTest::addRow("%d", height) << height;
    }
    // The height asked for is an upper limit for the text cell, which may fall short by at most 2
    // pixels: for 12, a cell of 10, 11 or 12 passes.
    void fontCellHeight() {
        QFETCH(int, height);
        QImage image = Blank();
        QPainter painter(&image);
        QtCanvas canvas(painter);
        canvas.SetFont(QStringLiteral("Arial"), height);
        const int cell = canvas.TextHeight(QStringLiteral("Ag"));
        QVERIFY(cell <= height);
        QVERIFY(cell >= height - 2);
        // The expected width comes from the painter's own font measured for the same image, so the
        // canvas must both set that font on the painter and measure with it.
        QCOMPARE(canvas.TextWidth(QStringLiteral("Ag")),
                 QFontMetrics(painter.font(), &image).horizontalAdvance(QStringLiteral("Ag")));
    }

    void grayscaleDrawsEveryColourAsItsGrey() {
        QImage image = Blank();
        const Rgb red = 0xFF0000;
        {
            QPainter painter(&image);
            QtCanvas canvas(painter);
            canvas.SetGrayscale(true);
            canvas.SetPenColor(red);
            canvas.MoveTo(0, 10);
            canvas.LineTo(99, 10);
            canvas.SetBrushColor(red);
            canvas.SetBrushStyle(BrushStyle::Solid);
            canvas.Rectangle(20, 20, 60, 60);
            // Turning grayscale off must affect later drawing only: the line and rectangle above
            // stay grey, while the pixel set next is pure red.
            canvas.SetGrayscale(false);
            canvas.SetPixel(90, 90, red);
        }
        // qGray weighs the channels as (11 r + 16 g + 5 b) / 32, so pure red gives 2805 / 32 = 87
        // in integers.
        const int grey = qGray(QRgb(red));
        QCOMPARE(QColor(image.pixel(50, 10)), QColor(grey, grey, grey));
        QCOMPARE(QColor(image.pixel(40, 40)), QColor(grey, grey, grey));
        QCOMPARE(QColor(image.pixel(90, 90)), QColor(Qt::red));
    }

    void laterPaintCoversEarlierLines() {
        QImage image = Blank();
        {
            QPainter painter(&image);
            QtCanvas canvas(painter);
            canvas.SetPenColor(kBlack);
            canvas.MoveTo(0, 0);
            canvas.LineTo(99, 99); // a diagonal line, collected for later drawing
            // Without an outline, only the white fill of the rectangle can cover the first
            // diagonal.
            canvas.SetPenStyle(PenStyle::Clear);
            canvas.SetBrushColor(kWhite);
            canvas.SetBrushStyle(BrushStyle::Solid);
            canvas.Rectangle(40, 40, 60, 60);
            canvas.SetPenStyle(PenStyle::Solid);
            canvas.MoveTo(0, 99);
            canvas.LineTo(99, 0);
        }
        // (10, 10) lies on the first diagonal outside the rectangle. (45, 45) is on it but inside
        // the rectangle, and off the second diagonal, where x + y = 99. (49, 50) is on the second
        // one only.
        QCOMPARE(image.pixel(10, 10), qRgb(0, 0, 0));
        QCOMPARE(image.pixel(45, 45), qRgb(255, 255, 255)); // the white rectangle is on top
        QCOMPARE(image.pixel(49, 50), qRgb(0, 0, 0));       // the line after it is on top again
    }

    void textCellIsFilledWithTheSolidBrush() {
        QImage image(100, 40, QImage::Format_RGB32);
        image.fill(Qt::black);
        {
            QPainter painter(&image);
            QtCanvas canvas(painter);
            canvas.SetFont(QStringLiteral("Arial"), 20);
            canvas.SetBrushColor(kWhite);
            canvas.SetBrushStyle(BrushStyle::Solid);
            canvas.TextOut(10, 10, QStringLiteral("...."));
        }
        // The dots sit near the bottom of the cell, so a pixel just inside its top left corner
        // shows the fill and not a glyph. (5, 5) lies outside the cell and must keep the black
        // background.
        QCOMPARE(image.pixel(11, 11), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(5, 5), qRgb(0, 0, 0));
    }

    // Small texts are smoothed; lines keep their pixels exactly, as the drawing's geometry says.
    void textsAreSmoothedAndLinesAreNot() {
        QImage image(200, 60, QImage::Format_RGB32);
        image.fill(Qt::white);
        int textWidth = 0;
        {
            QPainter painter(&image);
            QtCanvas canvas(painter);
            canvas.SetFont(QStringLiteral("Arial"), 12);
            canvas.SetBrushStyle(BrushStyle::Clear);
            canvas.TextOut(2, 2, QStringLiteral("LSC = 102.504"));
            textWidth = canvas.TextWidth(QStringLiteral("LSC = 102.504"));
            canvas.SetPenColor(kBlack);
            canvas.MoveTo(0, 59);
            canvas.LineTo(199, 30);
        }
        // Greys from 41 to 214 count as smoothed edges, 0 to 40 as glyph cores. The 12 rows
        // scanned are the text's cell and end well above the line, which stays in rows 30 to 59.
        int between = 0;
        int dark = 0;
        for (int y = 2; y < 14; ++y) {
            for (int x = 2; x < 2 + textWidth; ++x) {
                const int grey = qGray(image.pixel(x, y));
                between += grey > 40 && grey < 215 ? 1 : 0;
                dark += grey <= 40 ? 1 : 0;
            }
        }
        QVERIFY(dark > 10);
        QVERIFY2(between > 10, qPrintable(QString::number(between)));
        // The line slopes gently, so smoothing would leave greys at its many steps; a single pixel
        // neither black nor white fails.
        int lineGrey = 0;
        for (int y = 30; y < 60; ++y)
            for (int x = 0; x < 200; ++x)
                lineGrey +=
                    image.pixel(x, y) != qRgb(0, 0, 0) && image.pixel(x, y) != qRgb(255, 255, 255)
                        ? 1
                        : 0;
        QCOMPARE(lineGrey, 0);
    }

    void everyDeviceSmoothsTexts() {
        QBuffer bytes;
        bytes.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&bytes);
        QPainter painter(&pdf);
        QtCanvas canvas(painter);
        // A PDF has no pixels to read, so the painter's hints are checked instead, straight after
        // the canvas is constructed and before anything is drawn.
        QVERIFY(painter.testRenderHint(QPainter::TextAntialiasing));
        QVERIFY(!painter.testRenderHint(QPainter::Antialiasing));
        canvas.SetFont(QStringLiteral("Arial"), 40);
        QVERIFY(painter.font().styleStrategy() != QFont::NoAntialias);
    }

    void patternedLinesAlongAnAxis() {
        QImage image = Blank();
        {
            QPainter painter(&image);
            QtCanvas canvas(painter);
            canvas.SetPenStyle(PenStyle::Dot);
            canvas.MoveTo(0, 10);
            canvas.LineTo(90, 10);
            canvas.SetPenStyle(PenStyle::Dash);
            canvas.MoveTo(20, 0);
            canvas.LineTo(20, 90);
            canvas.SetPenStyle(PenStyle::Clear);
            canvas.MoveTo(30, 50);
            canvas.LineTo(90, 50);
        }
        int dots = 0;
        int dashes = 0;
        int clear = 0;
        for (int i = 0; i < 90; ++i) {
            dots += image.pixel(i, 10) == qRgb(0, 0, 0) ? 1 : 0;
            dashes += image.pixel(20, i + 1) == qRgb(0, 0, 0) ? 1 : 0;
            // Counting starts at x = 30, where the clear line begins, because the dashed line at x
            // = 20 also crosses row 50.
            clear += i >= 30 && image.pixel(i, 50) == qRgb(0, 0, 0) ? 1 : 0;
        }
        // Of 90 pixels, 21 to 39 must be black for dots and 51 to 69 for dashes. A solid line
        // would blacken about 90 and fail both, and swapped patterns fail too.
        QVERIFY(dots > 20 && dots < 40);
        QVERIFY(dashes > 50 && dashes < 70);
        QCOMPARE(clear, 0);
    }
};

// The Q_OBJECT class is defined in a .cpp file, so its moc output has to be included here, after
// the class.
QTEST_MAIN(TestQtCanvas)
#include "tst_qtcanvas.moc"
