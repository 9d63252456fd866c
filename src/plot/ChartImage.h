#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include <optional>

class MethodRecord;
class TPlotter;

enum class ChartImageFormat { Png, Svg, Pdf };

// The format a file name asks for by its suffix, or none.
std::optional<ChartImageFormat> ChartImageFormatOf(const QString& path);

// The chart as a window of the given size shows it, drawn by the plotter as on the screen: a PNG
// of twice the size (the same drawing, sharper for documents), or an SVG or a one-page PDF of the
// size as vector drawings with their texts. A drawing that fails throws; nothing is returned then.
QByteArray ChartImageBytes(TPlotter& plotter, const MethodRecord& record, const QSize& size,
                           ChartImageFormat format);
