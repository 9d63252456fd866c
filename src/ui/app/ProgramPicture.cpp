/*
 * Paints the program's picture as vector shapes on a fixed grid of 100 by 100 units, scaled to the
 * box the caller gives. The pixmap version only prepares a clear surface and hands it to the same
 * drawing.
 */
#include "ProgramPicture.h"

#include <QPainter>
#include <QPainterPath>

void DrawProgramPicture(QPainter& painter, const QRectF& box) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(box.topLeft());
    // Pen widths and dots scale with the grid too: in a 64 by 64 box one unit is 0.64 pixels. A
    // box that is not square stretches the picture.
    painter.scale(box.width() / 100.0, box.height() / 100.0);

    painter.setPen(QPen(QColor(0x12, 0x3c, 0x69), 3));
    painter.setBrush(QColor(0xf4, 0xf8, 0xfc));
    painter.drawRoundedRect(QRectF(4, 4, 92, 92), 8, 8);

    // Centre line and control limits.
    painter.setPen(QPen(QColor(0x2e, 0x7d, 0x32), 2));
    painter.drawLine(QPointF(14, 50), QPointF(86, 50));
    QPen limit(QColor(0xc6, 0x28, 0x28), 2, Qt::DashLine);
    painter.setPen(limit);
    painter.drawLine(QPointF(14, 24), QPointF(86, 24));
    painter.drawLine(QPointF(14, 76), QPointF(86, 76));

    // The lot values, within their limits.
    const QPointF points[] = {{16, 56}, {26, 40}, {36, 60}, {46, 44},
                              {56, 54}, {66, 34}, {76, 58}, {84, 46}};
    painter.setPen(QPen(QColor(0x12, 0x3c, 0x69), 2.5));
    QPainterPath path(points[0]);
    for (const QPointF& point : points)
        path.lineTo(point);
    // The frame's brush is still set here and would fill the area under the open line.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.setBrush(QColor(0x12, 0x3c, 0x69));
    for (const QPointF& point : points)
        painter.drawEllipse(point, 3, 3);
    painter.restore();
}

QPixmap ProgramPicture(int width, int height) {
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    DrawProgramPicture(painter, QRectF(0, 0, width, height));
    return pixmap;
}
