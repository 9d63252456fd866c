#pragma once

class MethodRecord;
class PrintDevice;
class TPlotter;

// The chart on a landscape page, as a chart window prints it: one job, with the copies that the
// device leaves to the program. A failure aborts the job.
void PrintChart(PrintDevice& device, TPlotter& plotter, const MethodRecord& record);
