/*
 * Renders a chart into an in-memory PNG, SVG or PDF. ChartImageBytes sets up a paint device for
 * the format, and DrawChart runs the plotter on it with the same logical size in each case. The
 * bytes are read from the buffer only after the painter has ended, because the vector formats
 * complete their output then.
 */
#include "ChartImage.h"

#include "Plotter.h"
#include "platform/Errors.h"
#include "platform/QtCanvas.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace {

// Screen pixels for the vector formats: 96 to the inch.
constexpr int kScreenResolution = 96;

void DrawChart(QPaintDevice& device, TPlotter& plotter, const MethodRecord& record,
               const QSize& size) {
    QPainter painter;
    if (!painter.begin(&device))
        throw EvalError(QStringLiteral("No se pudo dibujar la gráfica"));
    {
        // The inner scope destroys the canvas before its painter is ended.
        QtCanvas canvas(painter);
        plotter.Draw(canvas, CanvasRect{0, 0, size.width(), size.height()}, record, true);
    }
    // Some devices report a failure only when they finish, so the end is checked as well as the
    // beginning.
    if (!painter.end())
        throw EvalError(QStringLiteral("No se pudo dibujar la gráfica"));
}

} // namespace

std::optional<ChartImageFormat> ChartImageFormatOf(const QString& path) {
    // Only the last suffix counts, in either case: "a.PNG" gives Png and "a.svg.pdf" gives Pdf.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return ChartImageFormat::Png;
    if (suffix == QLatin1String("svg"))
        return ChartImageFormat::Svg;
    if (suffix == QLatin1String("pdf"))
        return ChartImageFormat::Pdf;
    return std::nullopt;
}

QByteArray ChartImageBytes(TPlotter& plotter, const MethodRecord& record, const QSize& size,
                           ChartImageFormat format) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    switch (format) {
    case ChartImageFormat::Png: {
        // A size of 400 by 300 makes an image of 800 by 600 pixels. The pixel ratio of 2 lets the
        // plotter go on drawing in 400 by 300 coordinates.
        QImage image(size * 2, QImage::Format_RGB32);
        image.setDevicePixelRatio(2);
        // A new QImage holds undefined pixels until it is filled.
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
        svg.setResolution(kScreenResolution);
        svg.setTitle(plotter.Title);
        DrawChart(svg, plotter, record, size);
        break;
    }
    case ChartImageFormat::Pdf: {
        QPdfWriter pdf(&buffer);
        pdf.setCreator(QStringLiteral("evalhist"));
        pdf.setTitle(plotter.Title);
        pdf.setResolution(kScreenResolution);
        // Pixels become points at 72 to the inch: 960 by 480 gives a page of 720 by 360 points.
        // ExactMatch keeps Qt from replacing that with a standard paper size of nearly the same
        // measures.
        pdf.setPageSize(QPageSize(QSizeF(size) * 72.0 / kScreenResolution, QPageSize::Point,
                                  QString(), QPageSize::ExactMatch));
        // Without margins the drawing's origin is the page corner and the whole size fits.
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        DrawChart(pdf, plotter, record, size);
        break;
    }
    }
    return buffer.data();
}
