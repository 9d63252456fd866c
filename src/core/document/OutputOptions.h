#pragma once

// What every output of a method is built from besides the method: the charts' marks and lines
// and the trace line of printed pages. The windows take them from the account's settings, the
// batch from its command line only.

#include "plot/ChartOptions.h"

struct OutputOptions {
    ChartOptions charts;
    bool trace = true; // the trace line at the foot of every printed page
};

// The options the account's settings give, read now.
OutputOptions AccountOutputOptions();
