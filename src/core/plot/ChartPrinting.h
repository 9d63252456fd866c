#pragma once

// A chart printed on a landscape page.

#include "platform/Canvas.h"

#include <QString>

class MethodRecord;
class PrintDevice;
class TPlotter;

// Where the chart lies on a landscape page of the given printable size, in the page's dots.
CanvasRect PrintedChartRect(const TPlotter& plotter, int pageWidth, int pageHeight);

// The chart on a landscape page, as a chart window prints it: one job, with the copies that the
// device leaves to the program. A failure aborts the job. A chart that cannot be drawn has the
// plotter's message on its page, as on the screen; that message is returned, else nothing.
QString PrintChart(PrintDevice& device, TPlotter& plotter, const MethodRecord& record);
