/*
 * Draws canvas calls through a QPainter, which must already be active on its device and must
 * outlive the canvas. Pen, brush, font and text colour are kept here as separate settings, and
 * ApplyPenAndBrush turns the pen and brush settings into the painter's state. Text and single
 * pixels borrow the painter's pen for their own colour, then call it again so that the next shape
 * is drawn with the chosen pen. The current position for lines is also held here, since a QPainter
 * has none.
 */
#include "QtCanvas.h"

#include <QFontMetrics>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QPolygon>

#include <algorithm>

namespace {

QColor ToColor(Rgb color) {
    return QColor::fromRgb(color);
}

struct SizedFont {
    QFont font;
    int ascent = 0;
    int height = 0;
};

// The largest pixel size whose character cell is no higher than the height asked for. The
// search runs once per face, height and resolution.
const SizedFont& FontOfCellHeight(const QString& face, int height, const QPaintDevice* device) {
    // The resolution is part of the key because the same pixel size can measure differently on a
    // screen and on a printer. The reference returned points into this cache, and a later insert
    // may move the entry, so copy what you need before asking for another font, as SetFont does.
    static QHash<QString, SizedFont> cache;
    const int dpi = device != nullptr ? device->logicalDpiY() : 96;
    const QString key = QStringLiteral("%1|%2|%3").arg(face).arg(height).arg(dpi);
    auto found = cache.find(key);
    if (found != cache.end())
        return *found;
    QFont font(face);
    font.setStyleStrategy(QFont::NoAntialias);
    int pixels = std::max(1, height);
    // For a height of 12 the sizes tried are 12, 11, 10 and so on down to 2. Size 1 is taken
    // without measuring, so the search always ends with a usable size, even for a height of zero
    // or less.
    for (; pixels > 1; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font, device).height() <= height)
            break;
    }
    font.setPixelSize(pixels);
    const QFontMetrics metrics(font, device);
    return *cache.insert(key, SizedFont{font, metrics.ascent(), metrics.height()});
}

} // namespace

QtCanvas::QtCanvas(QPainter& painter) : painter_(painter) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, false);
    SetFont(QStringLiteral("Arial"), 12);
    ApplyPenAndBrush();
}

void QtCanvas::SetFont(const QString& face, int height) {
    const SizedFont& sized = FontOfCellHeight(face, height, painter_.device());
    font_ = sized.font;
    ascent_ = sized.ascent;
    cellHeight_ = sized.height;
    painter_.setFont(font_);
}

void QtCanvas::SetFontColor(Rgb color) {
    fontColor_ = ToColor(color);
}

int QtCanvas::TextWidth(const QString& text) {
    return QFontMetrics(font_, painter_.device()).horizontalAdvance(text);
}

int QtCanvas::TextHeight(const QString&) {
    return cellHeight_;
}

void QtCanvas::TextOut(int x, int y, const QString& text) {
    // A solid brush also paints the background of the text's cell; with a clear brush, what lies
    // beneath stays visible.
    if (brushStyle_ == Qt::SolidPattern)
        painter_.fillRect(QRect(x, y, TextWidth(text), cellHeight_), brushColor_);
    painter_.setPen(fontColor_);
    // y is the top of the cell, but drawText wants the baseline, hence the ascent.
    painter_.drawText(x, y + ascent_, text);
    ApplyPenAndBrush();
}

void QtCanvas::SetPenColor(Rgb color) {
    penColor_ = ToColor(color);
    ApplyPenAndBrush();
}

void QtCanvas::SetPenStyle(PenStyle style) {
    switch (style) {
    case PenStyle::Solid:
        penStyle_ = Qt::SolidLine;
        break;
    case PenStyle::Dot:
        penStyle_ = Qt::DotLine;
        break;
    case PenStyle::Dash:
        penStyle_ = Qt::DashLine;
        break;
    case PenStyle::Clear:
        penStyle_ = Qt::NoPen;
        break;
    }
    ApplyPenAndBrush();
}

void QtCanvas::SetBrushColor(Rgb color) {
    brushColor_ = ToColor(color);
    ApplyPenAndBrush();
}

void QtCanvas::SetBrushStyle(BrushStyle style) {
    brushStyle_ = style == BrushStyle::Solid ? Qt::SolidPattern : Qt::NoBrush;
    ApplyPenAndBrush();
}

void QtCanvas::ApplyPenAndBrush() {
    QPen pen(penColor_, 1, penStyle_);
    // A cosmetic pen keeps its width whatever scale the painter has.
    pen.setCosmetic(true);
    painter_.setPen(pen);
    painter_.setBrush(QBrush(brushColor_, brushStyle_));
}

void QtCanvas::MoveTo(int x, int y) {
    position_ = QPoint(x, y);
}

void QtCanvas::LineTo(int x, int y) {
    const QPoint to(x, y);
    // A clear pen draws nothing, yet the position still moves, so the next line starts from the
    // right point.
    if (penStyle_ != Qt::NoPen)
        painter_.drawLine(position_, to);
    position_ = to;
}

void QtCanvas::Rectangle(int left, int top, int right, int bottom) {
    // An outline one pixel wide reaches one pixel past the size given to drawRect. With left 0 and
    // right 10 the width passed is 9 and columns 0 to 9 are drawn: right and bottom are excluded.
    painter_.drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
}

void QtCanvas::Ellipse(int left, int top, int right, int bottom) {
    painter_.drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1));
}

void QtCanvas::Polygon(const std::vector<CanvasPoint>& points) {
    QPolygon polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const CanvasPoint& point : points)
        polygon.append(QPoint(point.x, point.y));
    painter_.drawPolygon(polygon);
}

void QtCanvas::SetPixel(int x, int y, Rgb color) {
    // The temporary pen is solid, so the pixel appears even while the pen style is clear.
    painter_.setPen(ToColor(color));
    painter_.drawPoint(x, y);
    ApplyPenAndBrush();
}
