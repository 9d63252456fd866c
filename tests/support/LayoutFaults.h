#pragma once

// The check that a drawn layout is legible: what a chart or a page drew, by its geometry.

#include "RecordingCanvas.h"

#include <QStringList>

// Every fault of a drawing recorded on the canvas, described for a test's failure message: two
// texts whose cells overlap, a visible line or a shape that crosses a text, a text not wholly
// inside the frame. A shape that covers the whole frame (a background) and lines along the
// frame's edges are not faults; an outlined rectangle is taken by its four sides.
QStringList LayoutFaults(const RecordingCanvas& canvas, const CanvasRect& frame);
