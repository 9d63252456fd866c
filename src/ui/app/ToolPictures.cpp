/*
 * Paints each tool bar picture on a transparent square and returns an icon that holds it twice, in
 * colour and in a greyed form for the disabled state. The drawing sets pens and brushes on one
 * shared painter and they stay set, so a helper that changes them is either the last step of a
 * picture or followed by code that sets its own.
 */
#include "ToolPictures.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// The shapes are placed by fixed coordinates for this side; changing it alone moves only the
// question mark, which is centred in the square.
constexpr int kSide = 20;

// The gold pen stays set on return, so the callers draw their outlines first and the rays last.
void Rays(QPainter& p, QPointF centre) {
    p.setPen(QPen(QColor(200, 150, 0), 1.2));
    p.drawLine(centre + QPointF(-4, 0), centre + QPointF(4, 0));
    p.drawLine(centre + QPointF(0, -4), centre + QPointF(0, 4));
    p.drawLine(centre + QPointF(-3, -3), centre + QPointF(3, 3));
    p.drawLine(centre + QPointF(-3, 3), centre + QPointF(3, -3));
}

void Window(QPainter& p, const QRectF& r) {
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(r);
    p.setBrush(QColor(0, 0, 128));
    p.drawRect(QRectF(r.left(), r.top(), r.width(), 3));
}

void Draw(QPainter& p, ToolPicture picture) {
    p.setPen(QPen(Qt::black, 1));
    switch (picture) {
    case ToolPicture::NewSheet: {
        QPainterPath sheet;
        // Straight edges lie on .5 so that a line one wide fills a single column or row of pixels:
        // centred on 4.5 it covers 4 to 5, while on 4 antialiasing would blur it over two.
        sheet.moveTo(4.5, 4.5);
        sheet.lineTo(11.5, 4.5);
        sheet.lineTo(15.5, 8.5);
        sheet.lineTo(15.5, 18.5);
        sheet.lineTo(4.5, 18.5);
        sheet.closeSubpath();
        p.setBrush(Qt::white);
        p.drawPath(sheet);
        Rays(p, QPointF(15, 4.5));
        break;
    }
    case ToolPicture::OpenFolder: {
        p.setBrush(QColor(230, 200, 80));
        p.drawRect(QRectF(2.5, 6.5, 13, 11));
        QPolygonF flap{{5.5, 10.5}, {18.5, 10.5}, {15.5, 17.5}, {2.5, 17.5}};
        p.setBrush(QColor(250, 225, 120));
        p.drawPolygon(flap);
        break;
    }
    case ToolPicture::Diskette:
        p.setBrush(QColor(40, 40, 140));
        p.drawRect(QRectF(3.5, 3.5, 13, 13));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6.5, 3.5, 7, 5));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(5.5, 11.5, 9, 5));
        break;
    case ToolPicture::Printer:
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6.5, 2.5, 8, 7));
        p.setBrush(QColor(170, 170, 170));
        p.drawRect(QRectF(2.5, 8.5, 16, 7));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(5.5, 13.5, 10, 4));
        break;
    case ToolPicture::CloseWindow:
        Window(p, QRectF(3.5, 6.5, 11, 10));
        Rays(p, QPointF(15, 5));
        break;
    case ToolPicture::Door:
        p.setBrush(QColor(140, 80, 30));
        p.drawRect(QRectF(5.5, 2.5, 10, 16));
        p.setBrush(Qt::yellow);
        p.drawEllipse(QPointF(13, 11), 1, 1);
        break;
    case ToolPicture::Tiled:
        Window(p, QRectF(2.5, 2.5, 15, 7));
        Window(p, QRectF(2.5, 10.5, 15, 7));
        break;
    case ToolPicture::Cascaded:
        // Drawn from back to front, each window covering part of the one before; the last reaches
        // 18.5, still inside the square.
        Window(p, QRectF(2.5, 2.5, 10, 8));
        Window(p, QRectF(5.5, 6.5, 10, 8));
        Window(p, QRectF(8.5, 10.5, 10, 8));
        break;
    case ToolPicture::Question: {
        QFont font = p.font();
        // Sized in pixels, not points, so that the sign fits the square at any screen resolution.
        font.setPixelSize(16);
        font.setBold(true);
        p.setFont(font);
        p.setPen(QColor(0, 0, 160));
        p.drawText(QRectF(0, 0, kSide, kSide), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    }
}

// The greyed form: grey and faint, so that it reads as unavailable on a light or a dark tool bar
// alike (the form Qt derives keeps black outlines and white faces, which look enabled on a dark
// one).
QPixmap Greyed(const QPixmap& pixmap) {
    // In this format the colour is not multiplied by the alpha, so the two can be changed
    // separately.
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Black becomes 96 and white 96 + 255 / 3 = 181; an opaque pixel drops to alpha 85 and
            // a transparent one stays at 0.
            const int grey = 96 + qGray(line[x]) / 3;
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]) / 3);
        }
    }
    return QPixmap::fromImage(image);
}

} // namespace

QIcon MakeToolPicture(ToolPicture picture) {
    QPixmap pixmap(kSide, kSide);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    Draw(painter, picture);
    // Painting ends before the pixmap is copied into the icon and read for the greyed form.
    painter.end();
    QIcon icon(pixmap);
    icon.addPixmap(Greyed(pixmap), QIcon::Disabled);
    return icon;
}
