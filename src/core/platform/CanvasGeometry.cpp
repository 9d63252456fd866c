/*
 * Integer box overlap and a parametric clip of a segment against a box; boxes or lines that merely
 * touch an edge do not count.
 */
#include "CanvasGeometry.h"

#include <algorithm>
#include <utility>

bool BoxesOverlap(const CanvasRect& a, const CanvasRect& b) {
    return std::max(a.left, b.left) < std::min(a.right, b.right) &&
           std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
}

// Whether the segment passes through the box, its edges excluded.
bool SegmentCrosses(CanvasPoint from, CanvasPoint to, const CanvasRect& box) {
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    double enter = 0;
    double leave = 1;
    // Each pair bounds t, the fraction of the way along the segment: p < 0 raises enter, p > 0
    // lowers leave.
    const std::pair<double, double> sides[] = {{-dx, from.x - box.left},
                                               {dx, box.right - from.x},
                                               {-dy, from.y - box.top},
                                               {dy, box.bottom - from.y}};
    for (const auto& [p, q] : sides) {
        if (p == 0) {
            // Parallel to this side and on or beyond it.
            if (q <= 0)
                return false;
            continue;
        }
        const double t = q / p;
        if (p < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
    }
    if (enter > leave)
        return false;
    // The midpoint rejects segments that only run along an edge or touch a corner.
    const double t = (enter + leave) / 2;
    const double x = from.x + t * dx;
    const double y = from.y + t * dy;
    return x > box.left && x < box.right && y > box.top && y < box.bottom;
}
