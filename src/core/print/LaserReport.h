#pragma once

// The laser layout of the printed report: its three sections, one page each or more.

#include "ReportLayout.h"

class MethodRecord;
class PrintDevice;

// The laser layout of the printed report.
namespace LaserReport {

ReportStyle Style();
void PrintGeneralInfo(PrintDevice& device, const MethodRecord& record);
void PrintMovingRangeValues(PrintDevice& device, const MethodRecord& record, MovingRanges ranges);
void PrintControlLimits(PrintDevice& device, const MethodRecord& record, TControlLimits limits);

} // namespace LaserReport
