#pragma once

// A chart saved as a PNG, SVG or PDF image.

#include <QByteArray>
#include <QSize>
#include <QString>

#include "platform/Canvas.h"
#include "platform/PrintDevice.h"

#include <functional>

#include <optional>

class MethodRecord;
class PrintDevice;
class TPlotter;

enum class ChartImageFormat { Png, Svg, Pdf };

// An exported chart is drawn in screen pixels, 96 to the inch, whatever its format: its texts and
// lines keep the proportions they have on the screen, and the size gives its physical size.
inline constexpr int kChartImageResolution = 96;

// The format a file name asks for by its suffix, or none.
std::optional<ChartImageFormat> ChartImageFormatOf(const QString& path);

// The size of the chart as it is printed on a landscape page of the device, in screen pixels.
QSize PrintedChartSize(const TPlotter& plotter, const PrintDevice& device);

// The chart drawn by the plotter as on the screen, in a drawing of the given size: a PNG of twice
// the size (sharper for documents, with lines two pixels wide), or an SVG or a one-page PDF of
// the size's physical dimensions as vector drawings with their texts. A drawing that fails throws;
// nothing is returned then.
QByteArray ChartImageBytes(TPlotter& plotter, const MethodRecord& record, const QSize& size,
                           ChartImageFormat format);

// A drawing of a whole chart on a canvas, in the given rectangle.
using ChartDrawing = std::function<void(Canvas&, const CanvasRect&)>;

// Any chart drawing as ChartImageBytes makes the plotter's. With labels, the image says what a
// printed page says of itself: a trace line under the drawing (which then takes the rest of the
// size) and, in the file's metadata, the title (else the chart's), the author and the program
// with its version.
QByteArray DrawingImageBytes(const ChartDrawing& draw, const QString& title, const QSize& size,
                             ChartImageFormat format, const JobLabels& labels = {});

// "Exportar imagen...": asks for the size (as the chart is printed, or as the window shows it)
// and the file, and writes the drawing there with the labels the windows' prints take;
// nothing when the user cancels either.
void ExportChartImageCommand(const TPlotter& plotter, const QSize& window,
                             const QString& methodFile, const QString& caption,
                             const ChartDrawing& draw);
