/*
 * Carries out the canvas operations on a QPainter. The setters keep colours and styles in the
 * canvas, and Sync hands pen and brush to the painter just before a line or shape, because texts
 * and pixels put a pen of their own there. Fonts sized by cell height, laid-out texts and dotted
 * or dashed strips are cached in function statics that the canvases share. On a raster engine text
 * goes through the layout cache; elsewhere it is drawn directly.
 */
#include "QtCanvas.h"

#include "platform/TextExcerpt.h"

#include <QFontMetrics>
#include <QHash>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPolygon>
#include <QStaticText>

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

namespace {

struct SizedFont {
    QFont font;
    QFontMetrics metrics;
    int ascent = 0;
    int height = 0;
    int id = 0;
};

// The largest pixel size whose character cell is no higher than the height asked for. The
// search runs once per face, height and resolution.
const SizedFont& FontOfCellHeight(const QString& face, int height, const QPaintDevice* device) {
    static std::map<std::tuple<QString, int, int>, SizedFont> cache;
    const int dpi = device != nullptr ? device->logicalDpiY() : 96;
    const auto key = std::make_tuple(face, height, dpi);
    if (const auto found = cache.find(key); found != cache.end())
        return found->second;
    QFont font(face);
    font.setStyleStrategy(QFont::PreferAntialias);
    // Starts at the height itself and steps down: for 12, if 12 and 11 pixels give cells that are
    // too high and 10 fits, 10 is taken. The size never drops below 1, even when that cell is
    // still too high.
    int pixels = std::max(1, height);
    for (; pixels > 1; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font, device).height() <= height)
            break;
    }
    font.setPixelSize(pixels);
    const QFontMetrics metrics(font, device);
    // The cache only grows, so its size before the insertion is an id no earlier entry has: 0, 1,
    // 2 and so on.
    const int id = static_cast<int>(cache.size());
    return cache.emplace(key, SizedFont{font, metrics, metrics.ascent(), metrics.height(), id})
        .first->second;
}

struct LaidOutText {
    QStaticText text;
    int width = 0;
};

const LaidOutText& LaidOut(int fontId, const QFont& font, const QFontMetrics& metrics,
                           const QString& text) {
    static QHash<std::pair<int, QString>, LaidOutText> cache;
    constexpr qsizetype kLimit = 4096;
    const auto key = std::make_pair(fontId, text);
    auto found = cache.find(key);
    if (found != cache.end())
        return *found;
    // Emptied whole when full. A returned reference may therefore die at the next call, and
    // callers must use it at once.
    if (cache.size() >= kLimit)
        cache.clear();
    QStaticText laidOut(text);
    laidOut.setTextFormat(Qt::PlainText);
    laidOut.setPerformanceHint(QStaticText::AggressiveCaching);
    laidOut.prepare(QTransform(), font);
    return *cache.insert(key, LaidOutText{laidOut, metrics.horizontalAdvance(text)});
}

// A dotted or dashed line along an axis as a strip of pixels, with the on and off runs of Qt's
// own patterns (dots 1 on 2 off, dashes 4 on 2 off).
const QImage& PatternStrip(int length, bool horizontal, Qt::PenStyle style, QRgb color) {
    static QHash<QString, QImage> cache;
    const QString key =
        QStringLiteral("%1|%2|%3|%4").arg(length).arg(horizontal).arg(style).arg(color);
    auto found = cache.find(key);
    if (found != cache.end())
        return *found;
    if (cache.size() >= 64)
        cache.clear();
    const int on = style == Qt::DotLine ? 1 : 4;
    const int period = on + 2;
    QImage strip(horizontal ? length : 1, horizontal ? 1 : length,
                 QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::transparent);
    for (int i = 0; i < length; ++i) {
        // Dots repeat every 3 pixels (0, 3, 6 are on), dashes every 6 (0 to 3 on, 4 and 5 off).
        // The alpha is forced to opaque, which also makes the colour valid in the premultiplied
        // format.
        if (i % period < on)
            strip.setPixel(horizontal ? i : 0, horizontal ? 0 : i, color | 0xff000000u);
    }
    return *cache.insert(key, strip);
}

} // namespace

QtCanvas::QtCanvas(QPainter& painter)
    : painter_(painter), raster_(painter.paintEngine() != nullptr &&
                                 painter.paintEngine()->type() == QPaintEngine::Raster) {
    // Lines stay sharp and where they were; small texts need smoothing to be read right.
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    // Fills the optional metrics, which the text methods use without a check.
    SetFont(QStringLiteral("Arial"), 12);
    Sync();
}

void QtCanvas::SetFont(const QString& face, int height) {
    const SizedFont& sized = FontOfCellHeight(face, height, painter_.device());
    UseFont(sized.font, sized.id);
}

void QtCanvas::SetFontPoints(const QString& face, int points) {
    // Point-sized fonts get ids of their own, apart from the cell-height ones.
    QFont font(face);
    font.setPointSize(std::max(1, points));
    font.setStyleStrategy(QFont::PreferAntialias);
    UseFont(font, -points);
}

void QtCanvas::UseFont(const QFont& font, int id) {
    font_ = font;
    // Measured for the painter's device, so that widths and heights follow its resolution.
    metrics_ = QFontMetrics(font_, painter_.device());
    ascent_ = metrics_->ascent();
    cellHeight_ = metrics_->height();
    fontId_ = id;
    painter_.setFont(font_);
}

// Colours are turned to grey as they are set, so this has to come before the colour setters; those
// already stored stay as they were.
void QtCanvas::SetGrayscale(bool grayscale) {
    grayscale_ = grayscale;
}

void QtCanvas::SetScaledLines(bool scaled) {
    scaledLines_ = scaled;
    Sync();
}

QColor QtCanvas::Color(Rgb color) const {
    if (grayscale_) {
        // The grey is weighted, not a plain average: pure red (255, 0, 0) gives 255 * 11 / 32 = 87
        // in each channel.
        const int gray = qGray(color);
        return QColor(gray, gray, gray);
    }
    return QColor::fromRgb(color);
}

void QtCanvas::SetFontColor(Rgb color) {
    fontColor_ = Color(color);
}

int QtCanvas::TextWidth(const QString& whole) {
    // The same cut as in TextOut, so a long text is measured as it is drawn.
    const QString text = TextExcerpt(whole, kShownCharacters);
    if (!raster_)
        return metrics_->horizontalAdvance(text);
    return LaidOut(fontId_, font_, *metrics_, text).width;
}

int QtCanvas::TextHeight(const QString&) {
    return cellHeight_;
}

void QtCanvas::TextOut(int x, int y, const QString& whole) {
    const QString text = TextExcerpt(whole, kShownCharacters);
    // The text calls below paint no background, so a solid brush fills the cell first; y is the
    // top of that cell.
    if (brushStyle_ == Qt::SolidPattern)
        painter_.fillRect(QRect(x, y, TextWidth(text), cellHeight_), brushColor_);
    // This pen stays on the painter afterwards. In the two calls below, drawStaticText takes the
    // top of the text but drawText takes its baseline, hence the added ascent.
    painter_.setPen(fontColor_);
    // Laid-out texts are kept for the screen; a printer lays each text out for its own
    // resolution.
    if (raster_)
        painter_.drawStaticText(QPoint(x, y), LaidOut(fontId_, font_, *metrics_, text).text);
    else
        painter_.drawText(x, y + ascent_, text);
}

void QtCanvas::SetPenColor(Rgb color) {
    penColor_ = Color(color);
}

// Only stored here; the painter gets it at the next Sync.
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
}

void QtCanvas::SetBrushColor(Rgb color) {
    brushColor_ = Color(color);
}

// Without a solid brush shapes stay unfilled, and TextOut leaves what is behind the text visible.
void QtCanvas::SetBrushStyle(BrushStyle style) {
    brushStyle_ = style == BrushStyle::Solid ? Qt::SolidPattern : Qt::NoBrush;
}

void QtCanvas::Sync() {
    QPen pen(penColor_, 1, penStyle_);
    pen.setCosmetic(!scaledLines_);
    painter_.setPen(pen);
    painter_.setBrush(QBrush(brushColor_, brushStyle_));
}

void QtCanvas::MoveTo(int x, int y) {
    position_ = QPoint(x, y);
}

void QtCanvas::LineTo(int x, int y) {
    const QPoint to(x, y);
    // Only dotted or dashed lines along an axis become strips; slanted ones go through the pen
    // like solid lines.
    if ((penStyle_ == Qt::DotLine || penStyle_ == Qt::DashLine) &&
        (position_.x() == x || position_.y() == y)) {
        // The rectangle includes both end points: from (10, 5) to (14, 5) it is 5 wide and 1 high,
        // so a horizontal strip of 5 pixels is drawn.
        const QRect line = QRect(position_, to).normalized();
        const bool horizontal = line.height() == 1;
        const int length = horizontal ? line.width() : line.height();
        painter_.drawImage(line.topLeft(),
                           PatternStrip(length, horizontal, penStyle_, penColor_.rgb()));
    } else if (penStyle_ != Qt::NoPen) {
        Sync();
        painter_.drawLine(position_, to);
    }
    // The position moves even when a clear pen drew nothing, so the next line starts from here.
    position_ = to;
}

void QtCanvas::Rectangle(int left, int top, int right, int bottom) {
    Sync();
    // The right and bottom edges are left out: with left 10 and right 20 the width is 9, and the
    // one-unit outline covers 10 to 19.
    painter_.drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
}

void QtCanvas::Ellipse(int left, int top, int right, int bottom) {
    Sync();
    painter_.drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1));
}

void QtCanvas::Polygon(const std::vector<CanvasPoint>& points) {
    Sync();
    QPolygon polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const CanvasPoint& point : points)
        polygon.append(QPoint(point.x, point.y));
    // Qt joins the last point to the first, so callers need not repeat it.
    painter_.drawPolygon(polygon);
}

void QtCanvas::SetPixel(int x, int y, Rgb color) {
    // A pen for this point alone: the stored pen colour does not change, and the next Sync puts it
    // back on the painter.
    QPen pen(Color(color), 1);
    pen.setCosmetic(!scaledLines_);
    painter_.setPen(pen);
    painter_.drawPoint(x, y);
}
