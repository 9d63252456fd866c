/*
 * Records drawing instead of painting it, in two forms: a list of calls as text, for comparison
 * call by call, and the cells, lines and shapes for checks of the layout. The setters also keep
 * the font height, pen style and brush style that later calls read, so they must come before the
 * drawing they apply to. Text is measured by a fixed rule rather than a real font, which keeps the
 * results independent of the installed fonts.
 */
#include "RecordingCanvas.h"

#include <algorithm>

namespace {

QString PenName(PenStyle style) {
    switch (style) {
    case PenStyle::Solid:
        return QStringLiteral("solid");
    case PenStyle::Dot:
        return QStringLiteral("dot");
    case PenStyle::Dash:
        return QStringLiteral("dash");
    case PenStyle::Clear:
        return QStringLiteral("clear");
    }
    return QString();
}

QString Colour(Rgb color) {
    // Padded to six hexadecimal digits, so 0xFF is written as 0000ff.
    return QStringLiteral("%1").arg(color, 6, 16, QLatin1Char('0'));
}

} // namespace

void RecordingCanvas::SetFont(const QString& face, int height) {
    fontHeight = height;
    calls.append(QStringLiteral("font %1 %2").arg(face).arg(height));
}

void RecordingCanvas::SetFontPoints(const QString& face, int points) {
    // A point is 1/72 inch, taken here at 600 units to the inch; multiplying first keeps the
    // precision, so 10 points give 6000 / 72 = 83.
    fontHeight = points * 600 / 72;
    calls.append(QStringLiteral("font %1 %2pt").arg(face).arg(points));
}

void RecordingCanvas::SetFontColor(Rgb color) {
    calls.append(QStringLiteral("fontcolor ") + Colour(color));
}

int RecordingCanvas::TextWidth(const QString& text) {
    // Each character is half the font height wide: four at height 12 measure 24. Measuring leaves
    // no entry in the calls.
    return static_cast<int>(text.size()) * fontHeight / 2;
}

int RecordingCanvas::TextHeight(const QString&) {
    return fontHeight;
}

void RecordingCanvas::TextOut(int x, int y, const QString& text) {
    calls.append(QStringLiteral("text %1,%2 %3").arg(x).arg(y).arg(text));
    // The cell uses the font height in force now: four characters at 10,20 with height 12 occupy
    // 10,20-34,32.
    texts.push_back({{x, y, x + TextWidth(text), y + fontHeight}, text});
}

void RecordingCanvas::SetPenColor(Rgb color) {
    calls.append(QStringLiteral("pencolor ") + Colour(color));
}

void RecordingCanvas::SetPenStyle(PenStyle style) {
    penStyle = style;
    calls.append(QStringLiteral("pen ") + PenName(style));
}

void RecordingCanvas::SetBrushColor(Rgb color) {
    calls.append(QStringLiteral("brushcolor ") + Colour(color));
}

void RecordingCanvas::SetBrushStyle(BrushStyle style) {
    brushStyle = style;
    calls.append(style == BrushStyle::Solid ? QStringLiteral("brush solid")
                                            : QStringLiteral("brush clear"));
}

void RecordingCanvas::MoveTo(int x, int y) {
    pen = {x, y};
    calls.append(QStringLiteral("move %1,%2").arg(x).arg(y));
}

void RecordingCanvas::LineTo(int x, int y) {
    calls.append(QStringLiteral("line %1,%2-%3,%4 %5")
                     .arg(pen.x)
                     .arg(pen.y)
                     .arg(x)
                     .arg(y)
                     .arg(PenName(penStyle)));
    // A line drawn with the clear pen is logged as a call but kept out of the visible lines.
    if (penStyle != PenStyle::Clear)
        lines.push_back({pen, {x, y}});
    // The position advances even after an invisible line, so the next LineTo() starts from here.
    pen = {x, y};
}

void RecordingCanvas::Rectangle(int left, int top, int right, int bottom) {
    calls.append(QStringLiteral("rect %1,%2-%3,%4").arg(left).arg(top).arg(right).arg(bottom));
    // Whether the shape counts as filled is fixed by the brush at this moment; later brush changes
    // do not alter it.
    shapes.push_back(
        {{left, top, right, bottom}, QStringLiteral("rect"), brushStyle == BrushStyle::Solid});
}

void RecordingCanvas::Ellipse(int left, int top, int right, int bottom) {
    calls.append(QStringLiteral("ellipse %1,%2-%3,%4").arg(left).arg(top).arg(right).arg(bottom));
    shapes.push_back(
        {{left, top, right, bottom}, QStringLiteral("ellipse"), brushStyle == BrushStyle::Solid});
}

void RecordingCanvas::Polygon(const std::vector<CanvasPoint>& points) {
    QStringList corners;
    for (const CanvasPoint& point : points)
        corners.append(QStringLiteral("%1,%2").arg(point.x).arg(point.y));
    calls.append(QStringLiteral("polygon ") + corners.join(QLatin1Char(' ')));
    // An empty polygon is logged but adds no shape, since front() needs at least one point.
    if (!points.empty()) {
        CanvasRect box{points.front().x, points.front().y, points.front().x, points.front().y};
        for (const CanvasPoint& point : points) {
            box.left = std::min(box.left, point.x);
            box.top = std::min(box.top, point.y);
            // The extra 1 puts right and bottom one past the outermost point: corners 2,3 and 6,8
            // give the box 2,3-7,9.
            box.right = std::max(box.right, point.x + 1);
            box.bottom = std::max(box.bottom, point.y + 1);
        }
        shapes.push_back({box, QStringLiteral("polygon"), brushStyle == BrushStyle::Solid});
    }
}

void RecordingCanvas::SetPixel(int x, int y, Rgb color) {
    // Pixels exist only as calls, so checks based on the recorded geometry do not see them.
    calls.append(QStringLiteral("pixel %1,%2 ").arg(x).arg(y) + Colour(color));
}

QStringList RecordingCanvas::Calls(const QString& prefix) const {
    QStringList matching;
    for (const QString& call : calls) {
        // The prefix is matched literally: "pen" also finds the pencolor calls, while "pen " with
        // a space finds only the styles.
        if (call.startsWith(prefix))
            matching.append(call);
    }
    return matching;
}
