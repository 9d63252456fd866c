#pragma once

// The Qt side of the drawing seam.

#include "platform/Canvas.h"

#include <QBrush>
#include <QFont>
#include <QFontMetrics>
#include <QPen>
#include <QPoint>

#include <optional>

class QPainter;

// The canvas on a QPainter: a widget, an image or a printer page. Lines and shapes are drawn
// without antialiasing, so a drawing comes out the same, unit for unit, on every device; texts
// are smoothed.
class QtCanvas final : public Canvas {
public:
    explicit QtCanvas(QPainter& painter);
    QtCanvas(const QtCanvas&) = delete;
    QtCanvas& operator=(const QtCanvas&) = delete;

    void SetFont(const QString& face, int height) override;
    void SetFontPoints(const QString& face, int points) override;
    void SetFontColor(Rgb color) override;
    int TextWidth(const QString& text) override;
    int TextHeight(const QString& text) override;
    void TextOut(int x, int y, const QString& text) override;
    void SetPenColor(Rgb color) override;
    void SetPenStyle(PenStyle style) override;
    void SetBrushColor(Rgb color) override;
    void SetBrushStyle(BrushStyle style) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void Polygon(const std::vector<CanvasPoint>& points) override;
    void SetPixel(int x, int y, Rgb color) override;

    // Every colour drawn as its grey, for a printer set to print in grey.
    void SetGrayscale(bool grayscale);
    // Lines one unit wide in the painter's own units, scaled with its transformation (an image
    // drawn at twice the size, a vector drawing at any zoom), instead of one device pixel.
    void SetScaledLines(bool scaled);

private:
    QColor Color(Rgb color) const;
    // Pen and brush as the canvas holds them, set on the painter before a line or a shape.
    void Sync();
    void UseFont(const QFont& font, int id);

    QPainter& painter_;
    bool raster_ = true;
    bool grayscale_ = false;
    bool scaledLines_ = false;
    QFont font_;
    std::optional<QFontMetrics> metrics_;
    int fontId_ = 0;
    int ascent_ = 0;
    int cellHeight_ = 0;
    QColor fontColor_ = Qt::black;
    QColor penColor_ = Qt::black;
    Qt::PenStyle penStyle_ = Qt::SolidLine;
    QColor brushColor_ = Qt::white;
    Qt::BrushStyle brushStyle_ = Qt::SolidPattern;
    QPoint position_;
};
