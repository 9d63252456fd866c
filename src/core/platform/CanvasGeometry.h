#pragma once

// Where drawn things meet on a canvas: the checks that keep a layout's texts clear of each other
// and of its lines.

#include "Canvas.h"

// Whether the boxes share any inside point (right and bottom edges excluded).
bool BoxesOverlap(const CanvasRect& a, const CanvasRect& b);

// Whether the segment passes through the box, its edges excluded.
bool SegmentCrosses(CanvasPoint from, CanvasPoint to, const CanvasRect& box);
