#pragma once

#include <QString>

class MethodRecord;
class PrintDevice;
class TPlotter;

// The chart on a landscape page, as a chart window prints it: one job, with the copies that the
// device leaves to the program. A failure aborts the job. A chart that cannot be drawn has the
// plotter's message on its page, as on the screen; that message is returned, else nothing.
QString PrintChart(PrintDevice& device, TPlotter& plotter, const MethodRecord& record);
