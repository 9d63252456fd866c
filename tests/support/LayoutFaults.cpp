/*
 * Judges a recorded drawing by geometry alone. Blank texts and background shapes are dropped and
 * the other shapes are sorted into lines and areas; then each text is tested against the frame,
 * the texts after it, the lines and the areas. Each hit adds one description, so one text can
 * appear in several faults and an empty list means that none was found.
 */
#include "LayoutFaults.h"

#include "platform/CanvasGeometry.h"

#include <algorithm>
#include <utility>

namespace {

QString Describe(const RecordingCanvas::Text& text) {
    return QStringLiteral("«%1» at %2,%3-%4,%5")
        .arg(text.text)
        .arg(text.box.left)
        .arg(text.box.top)
        .arg(text.box.right)
        .arg(text.box.bottom);
}

// Touching counts as inside: a box whose right edge equals the frame's passes.
bool Inside(const CanvasRect& box, const CanvasRect& frame) {
    return box.left >= frame.left && box.top >= frame.top && box.right <= frame.right &&
           box.bottom <= frame.bottom;
}

bool Covers(const CanvasRect& shape, const CanvasRect& frame) {
    return shape.left <= frame.left && shape.top <= frame.top && shape.right >= frame.right &&
           shape.bottom >= frame.bottom;
}

} // namespace

QStringList LayoutFaults(const RecordingCanvas& canvas, const CanvasRect& frame) {
    std::vector<RecordingCanvas::Text> texts;
    for (const RecordingCanvas::Text& text : canvas.texts) {
        // A text of spaces shows nothing, so its cell may overlap anything.
        if (!text.text.trimmed().isEmpty())
            texts.push_back(text);
    }
    // A copy, since the sides of outlined rectangles are added to it.
    std::vector<RecordingCanvas::Line> lines = canvas.lines;
    std::vector<RecordingCanvas::Shape> areas;
    for (const RecordingCanvas::Shape& shape : canvas.shapes) {
        // Comes before the outline case, so a rectangle around the whole frame adds no sides
        // either.
        if (Covers(shape.box, frame))
            continue;
        if (shape.kind == QLatin1String("rect") && !shape.filled) {
            const CanvasRect& b = shape.box;
            // Right and bottom lie one past the last pixel, so a rectangle 10,10-20,15 has its
            // sides at x = 10 and 19 and at y = 10 and 14.
            lines.push_back({{b.left, b.top}, {b.right - 1, b.top}});
            lines.push_back({{b.right - 1, b.top}, {b.right - 1, b.bottom - 1}});
            lines.push_back({{b.right - 1, b.bottom - 1}, {b.left, b.bottom - 1}});
            lines.push_back({{b.left, b.bottom - 1}, {b.left, b.top}});
        } else {
            // Ellipses and polygons land here even when unfilled, and count with their whole
            // bounding box.
            areas.push_back(shape);
        }
    }

    QStringList faults;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const RecordingCanvas::Text& text = texts[i];
        if (!Inside(text.box, frame))
            faults.append(QStringLiteral("outside the frame: ") + Describe(text));
        // Starting at i + 1 reports each pair once and never sets a text against itself.
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            if (BoxesOverlap(text.box, texts[j].box))
                faults.append(QStringLiteral("texts overlap: %1 and %2")
                                  .arg(Describe(text), Describe(texts[j])));
        }
        for (const RecordingCanvas::Line& line : lines) {
            if (SegmentCrosses(line.from, line.to, text.box))
                faults.append(QStringLiteral("line %1,%2-%3,%4 crosses %5")
                                  .arg(line.from.x)
                                  .arg(line.from.y)
                                  .arg(line.to.x)
                                  .arg(line.to.y)
                                  .arg(Describe(text)));
        }
        for (const RecordingCanvas::Shape& shape : areas) {
            if (BoxesOverlap(shape.box, text.box))
                faults.append(QStringLiteral("%1 %2,%3-%4,%5 covers %6")
                                  .arg(shape.kind)
                                  .arg(shape.box.left)
                                  .arg(shape.box.top)
                                  .arg(shape.box.right)
                                  .arg(shape.box.bottom)
                                  .arg(Describe(text)));
        }
    }
    return faults;
}
