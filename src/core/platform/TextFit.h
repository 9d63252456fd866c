#pragma once

// Texts made to fit a width on a canvas: cut with "...", or broken into lines.

#include "Canvas.h"

#include <QString>
#include <QStringList>

#include <functional>

// The text, cut and ended by "..." where it would be wider than the width.
QString Elided(Canvas& canvas, const QString& text, int width);

// The text in lines no wider than the width: broken at blanks, a word wider than a line at any
// character.
QStringList WrapText(const QString& text, int width,
                     const std::function<int(const QString&)>& measure);
