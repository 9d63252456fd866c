/*
 * Turns a chart drawing into PNG, SVG or PDF bytes and runs the export dialog that saves them. The
 * export command asks for a size and a path, takes the format from the path's suffix, has the
 * bytes made and writes them, then remembers the folder. Each format sets up its own paint device,
 * and DrawChart paints the chart and the trace line on it in the same coordinates, so the three
 * differ only in their container and metadata. Sizes are in pixels at kChartImageResolution
 * throughout.
 */
#include "ChartImage.h"

#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/OutputFiles.h"
#include "platform/PrintDevice.h"
#include "platform/ProgramVersion.h"
#include "platform/QtCanvas.h"
#include "platform/QtPrintDevice.h"
#include "platform/Settings.h"
#include "plot/ChartPrinting.h"
#include "plot/Plotter.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kPngScale = 2;

// The band under the drawing that holds the trace line: a small font, never below 8 pixels.
int TraceBand(const QSize& size, const QString& trace) {
    // An image 900 high gets a band of 20, and one 400 high gets the least, 10. Without a trace
    // the drawing keeps the full height.
    return trace.isEmpty() ? 0 : std::max(10, size.height() / 45);
}

void DrawChart(QPaintDevice& device, const ChartDrawing& draw, const QSize& size,
               const QString& trace) {
    QPainter painter;
    // The painter fails to begin on a device it cannot use, such as an image too large to
    // allocate.
    if (!painter.begin(&device))
        throw EvalError(QCoreApplication::translate("ChartImage", "No se pudo dibujar la gráfica"));
    {
        // The canvas lives in a block of its own so that it is gone before the painter ends, since
        // it may still hold lines to draw.
        QtCanvas canvas(painter);
        // A line one pixel wide on the screen is as wide, in proportion, in every format.
        canvas.SetScaledLines(true);
        const int band = TraceBand(size, trace);
        draw(canvas, CanvasRect{0, 0, size.width(), size.height() - band});
        if (band > 0) {
            // As large as the band allows where the image is wide enough for the whole line.
            int height = band - 2;
            // A band of 20 starts at 18 and shrinks until the text fits with 2 pixels free on each
            // side. At 8 the loop stops without measuring, and that size is used whatever the
            // width.
            for (; height > 8; --height) {
                canvas.SetFont(QStringLiteral("Arial"), height);
                if (canvas.TextWidth(trace) <= size.width() - 4)
                    break;
            }
            // Needed even after the loop: with a band of 10 the height is 8 at once, and the loop
            // body never sets a font.
            canvas.SetFont(QStringLiteral("Arial"), height);
            canvas.SetFontColor(kBlack);
            canvas.SetBrushStyle(BrushStyle::Clear);
            // Centred in the band: for an image 900 high, a band of 20 and text 18 high, the top
            // is at 881.
            canvas.TextOut(2, size.height() - band + (band - canvas.TextHeight(trace)) / 2, trace);
        }
    }
    if (!painter.end())
        throw EvalError(QCoreApplication::translate("ChartImage", "No se pudo dibujar la gráfica"));
}

// Where the save dialog starts: the folder of the last image of the same method, else the
// method's own folder; the name is the method's with the chart's caption.
QString SuggestedImagePath(const QString& methodFile, const QString& caption) {
    const QFileInfo method(methodFile);
    // A name whose file is no longer on disk counts as unsaved, so neither its name nor its folder
    // is suggested.
    const bool saved = !methodFile.isEmpty() && method.isFile();
    // completeBaseName drops only the last suffix: a method "Assay.v2.dat" with the caption "Plot"
    // gives "Assay.v2 - Plot.png".
    const QString name = (saved ? method.completeBaseName() + QStringLiteral(" - ") : QString()) +
                         caption + QStringLiteral(".png");
    QString folder = ReadSetting(Setting::ImageFolder).toString();
    // An unsaved method has an empty name, which matches the one remembered after exporting from
    // another unsaved method, so that folder is offered again. A folder deleted since is passed
    // over.
    if (ReadSetting(Setting::ImageMethod).toString() != methodFile || !QFileInfo(folder).isDir())
        folder = saved ? method.absolutePath() : QString();
    return folder.isEmpty() ? name : QDir(folder).filePath(name);
}

// The two settings form a pair: the folder counts only for the method stored with it.
void RememberImageFolder(const QString& methodFile, const QString& path) {
    WriteSetting(Setting::ImageFolder, QFileInfo(path).absolutePath());
    WriteSetting(Setting::ImageMethod, methodFile);
}

} // namespace

std::optional<ChartImageFormat> ChartImageFormatOf(const QString& path) {
    // Only the last suffix counts, in any case: "a.svg.PNG" is a PNG. A name without a suffix
    // gives none.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return ChartImageFormat::Png;
    if (suffix == QLatin1String("svg"))
        return ChartImageFormat::Svg;
    if (suffix == QLatin1String("pdf"))
        return ChartImageFormat::Pdf;
    return std::nullopt;
}

QSize PrintedChartSize(const TPlotter& plotter, const PrintDevice& device) {
    // The chart is printed on a landscape page, whichever way the printer is set now.
    const int long_ = std::max(device.PageWidth(), device.PageHeight());
    const int short_ = std::min(device.PageWidth(), device.PageHeight());
    const CanvasRect rect = PrintedChartRect(plotter, long_, short_);
    // 6000 dots at 600 per inch become 960 pixels. The division is done in double so that it
    // rounds, and a side never falls to 0.
    const auto pixels = [&device](int dots) {
        return std::max(1,
                        static_cast<int>(std::lround(static_cast<double>(dots) *
                                                     kChartImageResolution / device.Resolution())));
    };
    return QSize(pixels(rect.right - rect.left), pixels(rect.bottom - rect.top));
}

QByteArray ChartImageBytes(TPlotter& plotter, const MethodRecord& record, const QSize& size,
                           ChartImageFormat format) {
    return DrawingImageBytes(
        [&](Canvas& canvas, const CanvasRect& rect) { plotter.Draw(canvas, rect, record, true); },
        plotter.Title, size, format);
}

QByteArray DrawingImageBytes(const ChartDrawing& draw, const QString& title, const QSize& size,
                             ChartImageFormat format, const JobLabels& given) {
    // A copy, so that a missing title can be filled in without touching the caller's labels; trace
    // below refers into it.
    JobLabels labels = given;
    if (labels.title.isEmpty())
        labels.title = title;
    const QString creator = QStringLiteral("evalhist ") + ProgramVersion();
    const QString& trace = labels.trace;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // Each case has its own block, so its paint device is destroyed before the buffer is read at
    // the end.
    switch (format) {
    case ChartImageFormat::Png: {
        QImage image(size * kPngScale, QImage::Format_RGB32);
        // The chart is still drawn in the coordinates of size while the pixels double: 800 x 500
        // is stored as 1600 x 1000.
        image.setDevicePixelRatio(kPngScale);
        // 96 * 2 / 0.0254 rounds to 7559 dots per metre, so the doubled image keeps the physical
        // size that size stands for.
        const int dotsPerMetre =
            static_cast<int>(std::lround(kChartImageResolution * kPngScale / 0.0254));
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        // A new QImage holds undefined pixels, which would show wherever the drawing paints
        // nothing.
        image.fill(Qt::white);
        // The texts must be set before save, which writes them into the PNG.
        image.setText(QStringLiteral("Title"), labels.title);
        if (!labels.author.isEmpty())
            image.setText(QStringLiteral("Author"), labels.author);
        image.setText(QStringLiteral("Software"), creator);
        if (!trace.isEmpty())
            image.setText(QStringLiteral("Description"), trace);
        DrawChart(image, draw, size, trace);
        if (!image.save(&buffer, "PNG"))
            throw EvalError(
                QCoreApplication::translate("ChartImage", "No se pudo dibujar la gráfica"));
        break;
    }
    case ChartImageFormat::Svg: {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size);
        // The view box equals the size, so one unit of the drawing is one pixel.
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setResolution(kChartImageResolution);
        svg.setTitle(labels.title);
        svg.setDescription(trace.isEmpty() ? creator : trace);
        DrawChart(svg, draw, size, trace);
        break;
    }
    case ChartImageFormat::Pdf: {
        QPdfWriter pdf(&buffer);
        // Given before DrawChart begins painting, as for a printed PDF.
        DescribePdf(pdf, labels);
        pdf.setResolution(kChartImageResolution);
        // 800 x 500 pixels make a page of 600 x 375 points. ExactMatch keeps Qt from replacing it
        // with a standard paper size close to it.
        pdf.setPageSize(QPageSize(QSizeF(size) * 72.0 / kChartImageResolution, QPageSize::Point,
                                  QString(), QPageSize::ExactMatch));
        // With margins, the drawing would start inside them and run off the far edges of a page
        // made to its size.
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        DrawChart(pdf, draw, size, trace);
        break;
    }
    }
    return buffer.data();
}

void ExportChartImageCommand(const TPlotter& plotter, const QSize& window,
                             const QString& methodFile, const QString& caption,
                             const ChartDrawing& draw) {
    // Worked out before the dialog, which shows this size among its choices.
    const QSize printed = PrintedChartSize(plotter, AppPrintDevice());
    const auto millimetres = [](int pixels) {
        // 960 pixels at 96 per inch are 254 mm.
        return QString::number(qRound(pixels * 25.4 / kChartImageResolution));
    };
    const int size = AppDialogs().Choose(
        QCoreApplication::translate("ChartImage", "Exportar imagen"),
        QCoreApplication::translate("ChartImage", "Tamaño de la imagen:"),
        {QCoreApplication::translate("ChartImage", "Como la gráfica impresa (%1 × %2 mm)")
             .arg(millimetres(printed.width()), millimetres(printed.height())),
         QCoreApplication::translate("ChartImage", "Como la ventana (%1 × %2 píxeles)")
             .arg(window.width())
             .arg(window.height())},
        0);
    // A negative answer is a cancel; 0 is the printed size and 1 the window's, in the order of the
    // list above.
    if (size < 0)
        return;
    FileDialogOptions options;
    options.title = QCoreApplication::translate("ChartImage", "Exportar imagen");
    options.filter = QCoreApplication::translate(
        "ChartImage", "Imagen PNG (*.png);;Dibujo SVG (*.svg);;Documento PDF (*.pdf)");
    options.defaultSuffix = QStringLiteral("png");
    options.fileName = SuggestedImagePath(methodFile, caption);
    options.confirmOverwrite = true;
    const QString path = AppDialogs().SaveFileName(options);
    if (path.isEmpty())
        return;
    // The suffix decides, not the filter chosen in the dialog: a name ending in .svg gives an SVG
    // even under the PNG filter.
    const std::optional<ChartImageFormat> format = ChartImageFormatOf(path);
    // Stops before anything is drawn, so an unknown suffix leaves the disk and the remembered
    // folder as they were.
    if (!format) {
        AppDialogs().PlainMessage(
            QCoreApplication::translate("ChartImage",
                                        "%1\nLa imagen se guarda como .png, .svg o .pdf.")
                .arg(path));
        return;
    }
    // Made whole in memory first, so that a failed write leaves no partial file.
    WriteOutputs({{FileRole::ImageOutput, path,
                   DrawingImageBytes(draw, plotter.Title, size == 0 ? printed : window, *format,
                                     AppPrintDevice().NextLabels())}});
    // Reached only when drawing and writing did not throw, so a failed export does not change the
    // folder suggested next time.
    RememberImageFolder(methodFile, path);
}
