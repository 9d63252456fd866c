#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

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
