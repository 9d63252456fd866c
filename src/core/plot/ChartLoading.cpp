#include "ChartLoading.h"

#include "Plotter.h"
#include "capture/Conversions.h"
#include "capture/MethodRecord.h"
#include "platform/CheckedFloat.h"
#include "stats/LotSelection.h"

namespace {

constexpr std::uint8_t kSolid = 3;
constexpr std::uint8_t kOpenCircle = 1;
constexpr std::uint8_t kOpenDiamond = 3;
constexpr std::uint8_t kOpenTriangle = 4;

// A horizontal line from lot 1 to lot n.
void AddLimitLine(TPlotter& plotter, const MethodRecord& record, int curve, double level,
                  std::uint8_t symbol) {
    plotter.AddPoint(curve, 1, level, 0, 0);
    plotter.AddPoint(curve, LotCount(record), level, 0, 0);
    plotter.SetLineStyle(curve, kSolid);
    plotter.SetSymbol(curve, symbol);
}

// The data curve's styles and the axis captions, the same for both charts but for the Y caption.
void FinishDataCurve(TPlotter& plotter, const QString& yLabel) {
    plotter.SetLineStyle(1, kSolid);
    plotter.SetSymbol(1, kOpenTriangle);
    plotter.SetXLabel(QStringLiteral("Lote"));
    plotter.SetYLabel(yLabel);
}

} // namespace

void LoadControlChart(TPlotter& plotter, const MethodRecord& record, TControlLimits& limits,
                      MovingRanges& ranges) {
    plotter.ClearPlot();
    CalcRecordLimits(record, limits, ranges);
    AddLimitLine(plotter, record, 2, limits.Mean, kOpenCircle);
    AddLimitLine(plotter, record, 3, limits.UpperLimit, kOpenDiamond);
    AddLimitLine(plotter, record, 4, limits.LowerLimit, kOpenDiamond);
    for (int lot = 1; lot <= LotCount(record); ++lot)
        plotter.AddPoint(1, lot, Checked::Store(StrToFloat(LotText(record, lot))), 0, 0);
    FinishDataCurve(plotter, QStringLiteral("Porcentaje Recuperado"));
}

void LoadMovingRangeChart(TPlotter& plotter, const MethodRecord& record, TControlLimits& limits,
                          MovingRanges& ranges) {
    plotter.ClearPlot();
    CalcRecordLimits(record, limits, ranges);
    AddLimitLine(plotter, record, 2, limits.AverageRange, kOpenCircle);
    AddLimitLine(plotter, record, 3, limits.RangeUpperLimit, kOpenDiamond);
    for (int k = 1; k <= LotCount(record) - 1; ++k)
        plotter.AddPoint(1, k, ranges[k], 0, 0);
    FinishDataCurve(plotter, QStringLiteral("Amplitud Movil"));
}
