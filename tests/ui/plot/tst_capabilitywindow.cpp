/*
 * Checks what the capability window shows, prints, exports and lays out. Each test builds a
 * FakeRecord, has the figures computed from it, and gives both to a TCapabilityWindow. Scripted
 * dialogs and a recording print device stand in for the user and the printer. The layout test
 * renders the drawing once more through a canvas that notes where each text begins and ends, which
 * shows whether a line would be cut off.
 */
#include "platform/PrintDevice.h"
#include "platform/QtCanvas.h"
#include "platform/RegionalSettings.h"
#include "plot/CapabilityWindow.h"
#include "stats/CapabilityLines.h"
#include "support/FakeRecord.h"
#include "support/RecordingPrintDevice.h"
#include "support/ScriptedDialogs.h"
#include "support/TestFiles.h"
#include "support/TestSettings.h"

#include <QFile>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

FakeRecord Method() {
    // Eight results from 97.9 to 101.2, all inside the limits 95 and 105 used below, written with
    // the decimal point that init sets.
    FakeRecord record(
        QStringList{"98.5", "101.2", "99.8", "100.4", "97.9", "100.9", "99.1", "100.2"});
    record.name = QStringLiteral("Valoración");
    return record;
}

// Draws on the screen's canvas and keeps each text with where it ended, by the screen's metrics.
class MeasuringCanvas final : public Canvas {
public:
    // Keeps only a reference, so the inner canvas must outlive this one.
    explicit MeasuringCanvas(Canvas& inner) : inner_(inner) {}
    struct Text {
        int left = 0;
        int right = 0;
        QString text;
    };
    // In drawing order; nothing clears it, so one canvas serves one rendering.
    std::vector<Text> texts;

    void SetFont(const QString& face, int height) override { inner_.SetFont(face, height); }
    void SetFontPoints(const QString& face, int points) override {
        inner_.SetFontPoints(face, points);
    }
    void SetFontColor(Rgb color) override { inner_.SetFontColor(color); }
    // Answered by the inner canvas, so that a layout worked out from these widths is the one the
    // screen gets.
    int TextWidth(const QString& text) override { return inner_.TextWidth(text); }
    int TextHeight(const QString& text) override { return inner_.TextHeight(text); }
    void TextOut(int x, int y, const QString& text) override {
        // Measured at the moment of drawing, as a later SetFont would change the width. A text 50
        // wide drawn at x = 20 is kept as 20 to 70.
        texts.push_back({x, x + inner_.TextWidth(text), text});
        inner_.TextOut(x, y, text);
    }
    void SetPenColor(Rgb color) override { inner_.SetPenColor(color); }
    void SetPenStyle(PenStyle style) override { inner_.SetPenStyle(style); }
    void SetBrushColor(Rgb color) override { inner_.SetBrushColor(color); }
    void SetBrushStyle(BrushStyle style) override { inner_.SetBrushStyle(style); }
    void MoveTo(int x, int y) override { inner_.MoveTo(x, y); }
    void LineTo(int x, int y) override { inner_.LineTo(x, y); }
    void Rectangle(int left, int top, int right, int bottom) override {
        inner_.Rectangle(left, top, right, bottom);
    }
    void Ellipse(int left, int top, int right, int bottom) override {
        inner_.Ellipse(left, top, right, bottom);
    }
    void Polygon(const std::vector<CanvasPoint>& points) override { inner_.Polygon(points); }
    void SetPixel(int x, int y, Rgb color) override { inner_.SetPixel(x, y, color); }

private:
    Canvas& inner_;
};

} // namespace

class TestCapabilityWindow final : public QObject {
    Q_OBJECT

private slots:
    void init() {
        UseFreshSettings();
        // Set anew before each test and each data row, so the comma chosen by the layout test
        // doesn't carry over.
        SetDecimalSeparator(QLatin1Char('.'));
    }

    // The figures as computed when the command ran, whatever happens to the record after.
    void showsASnapshot() {
        FakeRecord record = Method();
        const SpecLimits spec{95.0, 105.0};
        const CapabilityData data = MethodCapabilityData(record, spec, CapabilityLots::All, {});
        TCapabilityWindow window(record, data, {});
        // Taken before the record changes, while the window is asked for its lines only
        // afterwards: a window that read the record again would give others.
        const QStringList expected = CapabilityLines(data);
        record.values[0] = QStringLiteral("50");
        record.name = QStringLiteral("Otro");
        QCOMPARE(window.Lines(), expected);
        // The seven differences between neighbouring results add up to 13.1, a mean of 1.8714.
        // Divided by 1.128 that gives a deviation of 1.6591, and 10 / (6 × 1.6591) = 1.00458.
        QVERIFY(window.Lines().contains(QStringLiteral("Cp = 1.00458")));
    }

    // "Imprimir...": the print dialog, then one landscape page.
    void prints() {
        const FakeRecord record = Method();
        ScriptedDialogs dialogs;
        RecordingPrintDevice device;
        InstallPrintDevice(&device);
        TCapabilityWindow window(record, CalcCapabilityData(record, {}, {95.0, 105.0}), {});
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("btnimprimir")),
                          Qt::LeftButton);
        // Taken out before the checks: a failing QCOMPARE returns at once and would leave a
        // pointer to the destroyed local device installed.
        InstallPrintDevice(nullptr);
        QCOMPARE(dialogs.printDialogs, 1);
        QCOMPARE(device.jobsEnded, 1);
        QVERIFY(device.landscape);
        QVERIFY(device.Texts(0).filter(QStringLiteral("LSE")).size() >= 1);
    }

    void exportsThePicture() {
        const FakeRecord record = Method();
        ScriptedDialogs dialogs;
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("capacidad.png"));
        // The answers must be in place before the click, which runs the whole export before it
        // returns.
        dialogs.saveAnswers = {path};
        dialogs.choiceAnswers = {1};
        TCapabilityWindow window(record, CalcCapabilityData(record, {}, {95.0, 105.0}), {});
        window.resize(800, 500);
        window.show();
        // The window is really shown so that its layout has given PictureBox the size the image is
        // compared with.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("btnexportar")),
                          Qt::LeftButton);
        QVERIFY(dialogs.errors.isEmpty());
        QImage image(path);
        QVERIFY(!image.isNull());
        QWidget* box = window.findChild<QWidget*>(QStringLiteral("PictureBox"));
        // Choice 1 gives twice the size on screen: a box of 600 × 420 makes an image of 1200 ×
        // 840.
        QCOMPARE(image.size(), box->size() * 2);
    }

    // In the client area of a main window on a 1366 × 768 screen, the window opens with the
    // drawing as wide as its lines need, the line under the probability plot ("A² = …") and the
    // legend whole inside it, and the text pane beside it with every line whole, wrapped where
    // the drawing leaves it less than its longest line: the meaning of a rejected normality test
    // is the longest.
    void opensWithEveryLineWhole_data() {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<bool>("normal");
        QStringList even;
        QStringList skewed;
        for (int lot = 1; lot <= 40; ++lot) {
            // lot * 7 % 11 runs through 0 to 10 in every 11 lots, so the values spread from 99 to
            // 101.5 in steps of 0.25. Lot 1 gives 99 + 7 / 4 = "100,75".
            even.append(QString::number(99 + (lot * 7 % 11) / 4.0).replace('.', ','));
            // Every eighth lot lies far above the rest: lot 8 gives 101.7 and lot 40 gives 102.5,
            // while the other 35 stay at 99, 99.1 or 99.2.
            skewed.append(QString::number(lot % 8 == 0 ? 101.5 + lot / 40.0 : 99 + lot % 3 / 10.0)
                              .replace('.', ','));
        }
        QTest::newRow("spread evenly") << even << true;
        QTest::newRow("not normal") << skewed << false;
    }
    void opensWithEveryLineWhole() {
        QFETCH(QStringList, values);
        QFETCH(bool, normal);
        // Must match the commas in the rows' values.
        SetDecimalSeparator(QLatin1Char(','));
        FakeRecord record(values);
        const CapabilityData data =
            MethodCapabilityData(record, {98.0, 102.0, 100.0}, CapabilityLots::All, {});
        // Checked first, since the value is dereferenced here and again for the expected text.
        QVERIFY(data.figures.adPValue);
        // Makes sure the row's data really are on the side of 0.05 that its name says, or the long
        // text of a rejected test would go untried.
        QCOMPARE(*data.figures.adPValue >= 0.05, normal);
        QMdiArea area;
        // Leaves 26 pixels of the screen's width and 128 of its height to what surrounds the
        // client area.
        area.resize(1340, 640);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        // Owned by the subwindow once added, and through it by the area, so nothing here deletes
        // it.
        auto* window = new TCapabilityWindow(record, data, {});
        QMdiSubWindow* frame = area.addSubWindow(window);
        frame->show();
        // Lets the pending layout and resize events run before sizes are read.
        QTest::qWait(50);
        QVERIFY(frame->width() <= area.viewport()->width());
        QVERIFY(frame->height() <= area.viewport()->height());

        auto* memo = window->findChild<QPlainTextEdit*>(QStringLiteral("memocapacidad"));
        const QFontMetrics metrics(memo->font());
        int widest = 0;
        for (const QString& line : window->Lines())
            widest = std::max(widest, metrics.horizontalAdvance(line));
        // A range of zero means that no text reaches past the pane's edge.
        QCOMPARE(memo->horizontalScrollBar()->maximum(), 0);
        // With a widest line of 520 pixels, a pane of 400 passes only if it wraps.
        QVERIFY2(memo->viewport()->width() >= widest ||
                     memo->lineWrapMode() != QPlainTextEdit::NoWrap,
                 qPrintable(QStringLiteral("%1 < %2").arg(memo->viewport()->width()).arg(widest)));
        QVERIFY(memo->x() + memo->width() <= window->width());

        QWidget* box = window->findChild<QWidget*>(QStringLiteral("PictureBox"));
        QVERIFY2(box->width() >= 600 && box->height() >= 420,
                 qPrintable(QStringLiteral("%1 × %2").arg(box->width()).arg(box->height())));
        // The drawing wholly visible in the window, and its lines whole inside it.
        QVERIFY(box->x() >= 0 && box->x() + box->width() <= window->width());
        // The image only gives the painter something to draw on; its pixels are never read. Image,
        // painter and both canvases each refer to the one before, so this order also lets them go
        // safely in reverse.
        QImage image(box->size(), QImage::Format_RGB32);
        QPainter painter(&image);
        QtCanvas screen(painter);
        MeasuringCanvas canvas(screen);
        window->Render(canvas, box->size());
        const Capability& c = data.figures;
        // Built with the same formatting functions and figures, so the text follows the comma and
        // the row's data. The match below is exact: a shortened line isn't found.
        const QString expected[] = {
            QStringLiteral("Línea: normal con la media y S general; A² = ") +
                FigureText(c.adStatistic) + QStringLiteral(", ") + PValueClause(*c.adPValue),
            QStringLiteral("Normal (S dentro)"), QStringLiteral("Normal (S general)")};
        for (const QString& line : expected) {
            const auto drawn = std::find_if(canvas.texts.begin(), canvas.texts.end(),
                                            [&](const auto& t) { return t.text == line; });
            // Returns when the line is missing, so drawn is not dereferenced at the end of the
            // list.
            QVERIFY2(drawn != canvas.texts.end(), qPrintable(line));
            // In a box 600 wide, a text 130 wide drawn at 480 ends at 610 and fails.
            QVERIFY2(drawn->left >= 0 && drawn->right <= box->width(), qPrintable(line));
        }
    }
};

QTEST_MAIN(TestCapabilityWindow)
#include "tst_capabilitywindow.moc"
