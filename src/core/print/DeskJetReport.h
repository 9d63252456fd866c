#pragma once

// The DeskJet layout of the printed report: its three sections, one page each or more.

#include "ReportLayout.h"

class MethodRecord;
class PrintDevice;

// The DeskJet layout of the printed report. The margin choice of the printer options dialog
// (0 "1 cm", 1 "1.5 cm", 2 "2.0 cm") sets the column where the text starts.
namespace DeskJetReport {

int MarginFactor(int marginChoice);
ReportStyle Style(int marginChoice);
void PrintGeneralInfo(PrintDevice& device, const MethodRecord& record, int marginChoice);
void PrintMovingRangeValues(PrintDevice& device, const MethodRecord& record, MovingRanges ranges,
                            int marginChoice);
void PrintControlLimits(PrintDevice& device, const MethodRecord& record, TControlLimits limits,
                        int marginChoice);

} // namespace DeskJetReport
