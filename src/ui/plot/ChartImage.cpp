#include "ChartImage.h"

#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/OutputFiles.h"
#include "platform/PrintDevice.h"
#include "platform/QtCanvas.h"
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

#include <algorithm>
#include <cmath>

namespace {

constexpr int kPngScale = 2;

void DrawChart(QPaintDevice& device, const ChartDrawing& draw, const QSize& size) {
    QPainter painter;
    if (!painter.begin(&device))
        throw EvalError(QStringLiteral("No se pudo dibujar la gráfica"));
    {
        QtCanvas canvas(painter);
        // A line one pixel wide on the screen is as wide, in proportion, in every format.
        canvas.SetScaledLines(true);
        draw(canvas, CanvasRect{0, 0, size.width(), size.height()});
    }
    if (!painter.end())
        throw EvalError(QStringLiteral("No se pudo dibujar la gráfica"));
}

// Where the save dialog starts: the folder of the last image of the same method, else the
// method's own folder; the name is the method's with the chart's caption.
QString SuggestedImagePath(const QString& methodFile, const QString& caption) {
    const QFileInfo method(methodFile);
    const bool saved = !methodFile.isEmpty() && method.isFile();
    const QString name = (saved ? method.completeBaseName() + QStringLiteral(" - ") : QString()) +
                         caption + QStringLiteral(".png");
    QString folder = ReadSetting(Setting::ImageFolder).toString();
    if (ReadSetting(Setting::ImageMethod).toString() != methodFile || !QFileInfo(folder).isDir())
        folder = saved ? method.absolutePath() : QString();
    return folder.isEmpty() ? name : QDir(folder).filePath(name);
}

void RememberImageFolder(const QString& methodFile, const QString& path) {
    WriteSetting(Setting::ImageFolder, QFileInfo(path).absolutePath());
    WriteSetting(Setting::ImageMethod, methodFile);
}

} // namespace

std::optional<ChartImageFormat> ChartImageFormatOf(const QString& path) {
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
                             ChartImageFormat format) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    switch (format) {
    case ChartImageFormat::Png: {
        QImage image(size * kPngScale, QImage::Format_RGB32);
        image.setDevicePixelRatio(kPngScale);
        const int dotsPerMetre =
            static_cast<int>(std::lround(kChartImageResolution * kPngScale / 0.0254));
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        image.fill(Qt::white);
        DrawChart(image, draw, size);
        if (!image.save(&buffer, "PNG"))
            throw EvalError(QStringLiteral("No se pudo dibujar la gráfica"));
        break;
    }
    case ChartImageFormat::Svg: {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setResolution(kChartImageResolution);
        svg.setTitle(title);
        DrawChart(svg, draw, size);
        break;
    }
    case ChartImageFormat::Pdf: {
        QPdfWriter pdf(&buffer);
        pdf.setCreator(QStringLiteral("evalhist"));
        pdf.setTitle(title);
        pdf.setResolution(kChartImageResolution);
        pdf.setPageSize(QPageSize(QSizeF(size) * 72.0 / kChartImageResolution, QPageSize::Point,
                                  QString(), QPageSize::ExactMatch));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        DrawChart(pdf, draw, size);
        break;
    }
    }
    return buffer.data();
}

void ExportChartImageCommand(const TPlotter& plotter, const QSize& window,
                             const QString& methodFile, const QString& caption,
                             const ChartDrawing& draw) {
    const QSize printed = PrintedChartSize(plotter, AppPrintDevice());
    const auto millimetres = [](int pixels) {
        return QString::number(qRound(pixels * 25.4 / kChartImageResolution));
    };
    const int size = AppDialogs().Choose(
        QStringLiteral("Exportar imagen"), QStringLiteral("Tamaño de la imagen:"),
        {QStringLiteral("Como la gráfica impresa (%1 × %2 mm)")
             .arg(millimetres(printed.width()), millimetres(printed.height())),
         QStringLiteral("Como la ventana (%1 × %2 píxeles)")
             .arg(window.width())
             .arg(window.height())},
        0);
    if (size < 0)
        return;
    FileDialogOptions options;
    options.title = QStringLiteral("Exportar imagen");
    options.filter =
        QStringLiteral("Imagen PNG (*.png);;Dibujo SVG (*.svg);;Documento PDF (*.pdf)");
    options.defaultSuffix = QStringLiteral("png");
    options.fileName = SuggestedImagePath(methodFile, caption);
    options.confirmOverwrite = true;
    const QString path = AppDialogs().SaveFileName(options);
    if (path.isEmpty())
        return;
    const std::optional<ChartImageFormat> format = ChartImageFormatOf(path);
    if (!format) {
        AppDialogs().PlainMessage(
            QStringLiteral("%1\nLa imagen se guarda como .png, .svg o .pdf.").arg(path));
        return;
    }
    // Made whole in memory first, so that a failed write leaves no partial file.
    WriteOutputs({{FileRole::ImageOutput, path,
                   DrawingImageBytes(draw, plotter.Title, size == 0 ? printed : window, *format)}});
    RememberImageFolder(methodFile, path);
}
