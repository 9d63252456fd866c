#pragma once

// The drawing seam: what the charts and the report draw on, on screen, paper or image alike.

#include <QString>

#include <cstdint>
#include <vector>

// The drawing operations that the charts and the printed report need, on the screen, a printer
// or an image. Positions and sizes are device units.
using Rgb = std::uint32_t; // 0xRRGGBB
inline constexpr Rgb kBlack = 0x000000;
inline constexpr Rgb kWhite = 0xFFFFFF;

enum class PenStyle { Solid, Dot, Dash, Clear };
enum class BrushStyle { Solid, Clear };

struct CanvasPoint {
    int x = 0;
    int y = 0;
};

struct CanvasRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

class Canvas {
public:
    virtual ~Canvas() = default;

    // A regular font whose character cell, internal leading included, is height units high.
    virtual void SetFont(const QString& face, int height) = 0;
    // A regular font of the given size in points, as printed reports ask for it.
    virtual void SetFontPoints(const QString& face, int points) = 0;
    virtual void SetFontColor(Rgb color) = 0;
    virtual int TextWidth(const QString& text) = 0;
    virtual int TextHeight(const QString& text) = 0;
    // Places the text by the top left corner of its cell. With a solid brush the cell is filled
    // with the brush colour first.
    virtual void TextOut(int x, int y, const QString& text) = 0;

    // Pens are one device unit wide.
    virtual void SetPenColor(Rgb color) = 0;
    virtual void SetPenStyle(PenStyle style) = 0;
    virtual void SetBrushColor(Rgb color) = 0;
    virtual void SetBrushStyle(BrushStyle style) = 0;

    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0;
    // Outlined with the pen and filled with the brush; the right and bottom edges are excluded,
    // as in the classic device interfaces.
    virtual void Rectangle(int left, int top, int right, int bottom) = 0;
    virtual void Ellipse(int left, int top, int right, int bottom) = 0;
    virtual void Polygon(const std::vector<CanvasPoint>& points) = 0;
    virtual void SetPixel(int x, int y, Rgb color) = 0;
};
