#pragma once

// A canvas for tests that records every drawing call with fixed metrics.

#include "platform/Canvas.h"

#include <QStringList>

// Records every drawing call as a line of text, with fixed metrics that do not depend on any
// font: a text is as high as its font and half that wide per character.
class RecordingCanvas final : public Canvas {
public:
    void SetFont(const QString& face, int height) override;
    // Points become device units at 600 dots per inch.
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

    // The recorded calls whose text starts with the prefix.
    QStringList Calls(const QString& prefix = QString()) const;

    // What was drawn, by its geometry, for the checks of a layout.
    struct Text {
        CanvasRect box; // the text's cell
        QString text;
    };
    struct Line {
        CanvasPoint from;
        CanvasPoint to;
    };
    struct Shape {
        CanvasRect box; // right and bottom excluded
        QString kind;   // "rect", "ellipse" or "polygon"
        bool filled = false;
    };
    std::vector<Text> texts;
    std::vector<Line> lines; // drawn with a visible pen
    std::vector<Shape> shapes;

    QStringList calls;
    int fontHeight = 10;
    PenStyle penStyle = PenStyle::Solid;
    BrushStyle brushStyle = BrushStyle::Solid;
    CanvasPoint pen;
};
