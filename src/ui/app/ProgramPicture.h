#pragma once

// The program's picture, for its icon, the splash and the about box.

#include <QPixmap>

class QPainter;
class QRectF;

// The program's picture: a small control chart. Drawn in code, so it is sharp at every size.
void DrawProgramPicture(QPainter& painter, const QRectF& box);
QPixmap ProgramPicture(int width, int height);
