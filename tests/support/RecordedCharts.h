#pragma once

// The method and the chart drawings recorded from it, which the chart tests compare a drawing
// with: a chart as drawn before an option existed must still be drawn call for call.

#include "FakeRecord.h"
#include "plot/ChartLoading.h"
#include "plot/Plotter.h"

#include <QFile>
#include <QStringList>

// Lot 7 lies above the upper limit, and the ranges on either side of it above their limit.
inline FakeRecord RecordedMethod() {
    FakeRecord record(QStringList{"99.8", "100.1", "99.9", "100.2", "100.0", "99.7", "103.1",
                                  "100.1", "99.9", "100.2", "99.8", "100.0"});
    record.name = QStringLiteral("Valoración por HPLC");
    record.analystName = QStringLiteral("Q. Pérez");
    record.dateText = QStringLiteral("14/12/2026");
    return record;
}

// A chart loaded as its command loads it, titled as the recordings were.
inline TPlotter LoadedChart(bool controlChart, const FakeRecord& record) {
    TPlotter plotter(controlChart ? ChartParameters::ControlChart()
                                  : ChartParameters::MovingRangeChart());
    TControlLimits limits;
    MovingRanges ranges;
    if (controlChart)
        LoadControlChart(plotter, record, limits, ranges);
    else
        LoadMovingRangeChart(plotter, record, limits, ranges);
    plotter.SetTitle(QStringLiteral("Carta de control"));
    return plotter;
}

// The calls of a recorded drawing, one per line; the file's name when it is missing.
inline QStringList RecordedDrawing(const QString& name) {
    QFile file(QStringLiteral(EVALHIST_FIXTURES "/charts/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("missing fixture ") + name};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

inline const CanvasRect kRecordedScreen{0, 0, 491, 315};
inline const CanvasRect kRecordedPage{250, 400, 6550, 5100};
