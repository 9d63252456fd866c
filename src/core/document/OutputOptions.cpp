/*
 * Fills the chart options and the trace flag from the settings at each call.
 */
#include "OutputOptions.h"

#include "platform/RecordSettings.h"
#include "stats/ChartSettings.h"

OutputOptions AccountOutputOptions() {
    return {{ChartMarkRules(), ShowSpecSetting()}, TraceSetting()};
}
