#include "ChartImage.h"

#include "plot/ChartPrinting.h"
#include "plot/Plotter.h"
#include "platform/Errors.h"
#include "platform/PrintDevice.h"
#include "platform/QtCanvas.h"

#include <QBuffer>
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

void DrawChart(QPaintDevice& device, TPlotter& plotter, const MethodRecord& record,
               const QSize& size) {
    QPainter painter;
    if (!painter.begin(&device))
        throw EvalError(QStringLiteral("No se pudo dibujar la gráfica"));
    {
        QtCanvas canvas(painter);
        // A line one pixel wide on the screen is as wide, in proportion, in every format.
        canvas.SetScaledLines(true);
        plotter.Draw(canvas, CanvasRect{0, 0, size.width(), size.height()}, record, true);
    }
    if (!painter.end())
        throw EvalError(QStringLiteral("No se pudo dibujar la gráfica"));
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
        DrawChart(image, plotter, record, size);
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
        svg.setTitle(plotter.Title);
        DrawChart(svg, plotter, record, size);
        break;
    }
    case ChartImageFormat::Pdf: {
        QPdfWriter pdf(&buffer);
        pdf.setCreator(QStringLiteral("evalhist"));
        pdf.setTitle(plotter.Title);
        pdf.setResolution(kChartImageResolution);
        pdf.setPageSize(QPageSize(QSizeF(size) * 72.0 / kChartImageResolution, QPageSize::Point,
                                  QString(), QPageSize::ExactMatch));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        DrawChart(pdf, plotter, record, size);
        break;
    }
    }
    return buffer.data();
}
