#pragma once

// The title and axis captions of a chart.

#include <QString>

// A chart's title and axis captions: what its options dialog edits, its plotter draws and a
// method file keeps.
struct ChartCaptions {
    QString title;
    QString xLabel;
    QString yLabel;

    friend bool operator==(const ChartCaptions&, const ChartCaptions&) = default;
};
