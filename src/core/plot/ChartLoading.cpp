#include "ChartLoading.h"

#include "Plotter.h"
#include "capture/MethodRecord.h"
#include "platform/CheckedFloat.h"
#include "stats/LotSelection.h"
#include "stats/RecordLimits.h"
#include "stats/StageLines.h"
#include "stats/Stages.h"
#include <QCoreApplication>

namespace {

constexpr std::uint8_t kSolid = 3;
constexpr std::uint8_t kOpenCircle = 1;
constexpr std::uint8_t kOpenDiamond = 3;
constexpr std::uint8_t kOpenTriangle = 4;

// Where the stage that starts at a lot begins on a chart: halfway between two lots on the control
// chart; on the moving-range chart, where the range across the start would stand.
double StageStart(int first, bool ranges) {
    return ranges ? first - 1 : first - 0.5;
}

// A line at each stage's level, from lot 1 to lot n, stepping at each stage's start; one
// horizontal line for a method without stages.
void AddLimitLine(TPlotter& plotter, const MethodRecord& record,
                  const std::vector<StageLimits>& stages, int curve, double TControlLimits::*level,
                  std::uint8_t symbol, bool ranges) {
    for (std::size_t i = 0; i < stages.size(); ++i) {
        const double from = i == 0 ? 1 : StageStart(stages[i].first, ranges);
        const double to =
            i + 1 < stages.size() ? StageStart(stages[i + 1].first, ranges) : LotCount(record);
        // A stage without limits has no line: the lines break over it.
        if (!stages[i].HasLimits()) {
            if (curve == 2)
                plotter.NoLimits.emplace_back(from, to);
            continue;
        }
        const double y = stages[i].limits.*level;
        plotter.AddPoint(curve, from, y, 0, 0);
        plotter.AddPoint(curve, to, y, 0, 0);
    }
    plotter.SetLineStyle(curve, kSolid);
    plotter.SetSymbol(curve, symbol);
}

// The stage limits, with the record's limits (those of the last stage) for the statistics, and
// where each later stage starts, with its label.
std::vector<StageLimits> LoadStages(TPlotter& plotter, const MethodRecord& record,
                                    TControlLimits& limits, MovingRanges& ranges, bool onRanges) {
    CalcRecordLimits(record, limits, ranges);
    std::vector<StageLimits> stages = CalcStageLimits(record);
    const LotAnnotations annotations = record.annotations();
    for (std::size_t i = 1; i < stages.size(); ++i)
        plotter.Stages.push_back({StageStart(stages[i].first, onRanges), static_cast<int>(i + 1),
                                  StageLabel(annotations, i, stages[i].first)});
    return stages;
}

// The data curve's styles and the axis captions, the same for both charts but for the Y caption.
void FinishDataCurve(TPlotter& plotter, const QString& yLabel) {
    plotter.SetLineStyle(1, kSolid);
    plotter.SetSymbol(1, kOpenTriangle);
    plotter.SetXLabel(QCoreApplication::translate("ChartLoading", "Lote"));
    plotter.SetYLabel(yLabel);
}

} // namespace

void LoadControlChart(TPlotter& plotter, const MethodRecord& record, TControlLimits& limits,
                      MovingRanges& ranges) {
    plotter.ClearPlot();
    const std::vector<StageLimits> stages = LoadStages(plotter, record, limits, ranges, false);
    AddLimitLine(plotter, record, stages, 2, &TControlLimits::Mean, kOpenCircle, false);
    AddLimitLine(plotter, record, stages, 3, &TControlLimits::UpperLimit, kOpenDiamond, false);
    AddLimitLine(plotter, record, stages, 4, &TControlLimits::LowerLimit, kOpenDiamond, false);
    for (int lot = 1; lot <= LotCount(record); ++lot)
        plotter.AddPoint(1, lot, Checked::Store(record.lotValue(lot)), 0, 0);
    FinishDataCurve(plotter, QCoreApplication::translate("ChartLoading", "Porcentaje Recuperado"));
}

void LoadMovingRangeChart(TPlotter& plotter, const MethodRecord& record, TControlLimits& limits,
                          MovingRanges& ranges) {
    plotter.ClearPlot();
    const std::vector<StageLimits> stages = LoadStages(plotter, record, limits, ranges, true);
    AddLimitLine(plotter, record, stages, 2, &TControlLimits::AverageRange, kOpenCircle, true);
    AddLimitLine(plotter, record, stages, 3, &TControlLimits::RangeUpperLimit, kOpenDiamond, true);
    // A range across a stage's start belongs to neither stage.
    for (int k = 1; k <= LotCount(record) - 1; ++k) {
        if (stages.size() == 1 || StageIndexOf(stages, k) == StageIndexOf(stages, k + 1))
            plotter.AddPoint(1, k, ranges[k], 0, 0);
    }
    FinishDataCurve(plotter, QCoreApplication::translate("ChartLoading", "Amplitud Movil"));
}
