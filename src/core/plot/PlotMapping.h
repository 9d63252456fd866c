#pragma once

// The ends of an axis in data units, as the axis scaling left them.
struct AxisRange {
    double min = 0;
    double max = 0;
};

// Data units to device positions on a chart's plot area: X grows to the right from its left
// edge, Y grows upwards from its bottom edge. Positions are rounded half to even and are not
// clipped to the area; a point outside the ranges lands where its coordinates fall.
class PlotMapping {
public:
    PlotMapping(int left, int top, int width, int height, AxisRange x, AxisRange y);

    int toX(double x) const;
    int toY(double y) const;
    // Lengths along an axis (the half-sizes of error bars), without the offset of a position.
    int toXLength(double dx) const;
    int toYLength(double dy) const;

private:
    int left_ = 0;
    int bottom_ = 0;
    AxisRange x_;
    AxisRange y_;
    // Units per data unit, kept as binary64 as the drawing has always kept them.
    double xScale_ = 0;
    double yScale_ = 0;
};
