/*
 * Paints through QtCanvas into small in-memory images and compares pixels or font metrics with
 * what the calls should leave. The pixel tests keep painter and canvas in an inner block: leaving
 * it destroys the canvas first and then the painter, so that lines held back for later drawing are
 * in the image before it is read.
 */
#include "platform/QtCanvas.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTest>

class TestQtCanvas : public QObject {
    Q_OBJECT

    static QImage Blank() {
        QImage image(100, 100, QImage::Format_RGB32);
        image.fill(Qt::white);
        return image;
    }

private slots:
    void fontCellHeight_data() {
        QTest::addColumn<int>("height");
        for (int height : {5, 7, 12, 19, 100})
            QTest::addRow("%d", height) << height;
    }
    void fontCellHeight() {
        QFETCH(int, height);
        QImage image = Blank();
        QPainter painter(&image);
        QtCanvas canvas(painter);
        canvas.SetFont(QStringLiteral("Arial"), height);
        const int cell = canvas.TextHeight(QStringLiteral("Ag"));
        QVERIFY(cell <= height);
        // The cell may fall short of the requested height by up to 2 pixels but not exceed it: for
        // 19, heights 17 to 19 pass.
        QVERIFY(cell >= height - 2);
        // Measures with the font found on the painter and with the image as device, so both widths
        // rest on the same font and resolution.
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
            // Affects only what follows: the line and the rectangle issued before must stay grey,
            // although a line may reach the image later.
            canvas.SetGrayscale(false);
            canvas.SetPixel(90, 90, red);
        }
        // Pure red weighs 255 * 11 / 32, so each channel of the grey is 87.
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
            // Without an outline the rectangle can only cover with its white fill; 45,45 lies on
            // the first diagonal inside it.
            canvas.SetPenStyle(PenStyle::Clear);
            canvas.SetBrushColor(kWhite);
            canvas.SetBrushStyle(BrushStyle::Solid);
            canvas.Rectangle(40, 40, 60, 60);
            canvas.SetPenStyle(PenStyle::Solid);
            // On this diagonal x + y is 99, so it passes 49,50, a pixel that the first diagonal
            // misses.
            canvas.MoveTo(0, 99);
            canvas.LineTo(99, 0);
        }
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
            // Full stops leave the top of the cell free of ink, so the pixel at 11,11 shows the
            // fill, while 5,5 lies outside the cell.
            canvas.TextOut(10, 10, QStringLiteral("...."));
        }
        QCOMPARE(image.pixel(11, 11), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(5, 5), qRgb(0, 0, 0));
    }

    void patternedLinesAlongAnAxis() {
        QImage image = Blank();
        {
            QPainter painter(&image);
            QtCanvas canvas(painter);
            // No pen colour is set here, so counting black pixels also relies on the canvas
            // starting with a black pen.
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
            // Counted from x = 30, where the clear line starts; this leaves out the dashed column
            // at x = 20, which also crosses row 50.
            clear += i >= 30 && image.pixel(i, 50) == qRgb(0, 0, 0) ? 1 : 0;
        }
        // Of 90 pixels about a third should be black for dots and about two thirds for dashes; the
        // margins allow for where the pattern starts and ends.
        QVERIFY(dots > 20 && dots < 40);
        QVERIFY(dashes > 50 && dashes < 70);
        QCOMPARE(clear, 0);
    }
};

QTEST_MAIN(TestQtCanvas)
#include "tst_qtcanvas.moc"
