// The computations and the data file: control limits and capability of 100 lots, the out-of-control
// signals of all eight rules on them, result and tick texts, axis scaling, and a 100-lot .w10 file
// written and read.
#include "datafile/W10File.h"
#include "platform/FileBytes.h"
#include "plot/AxisScale.h"
#include "stats/Capability.h"
#include "stats/Signals.h"
#include "stats/Ucalculo.h"
#include "support/FakeRecord.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Times the calculations, the number formatting and the data file without any window. HundredLots
// gives the same 100 values on each call, from 98.0 to 102.0 in steps of 0.1. The statistics
// benchmarks wrap them in a FakeRecord before the timed loop, and W10WriteRead100 stores them in a
// method. Results go through DoNotOptimize, so that the compiler cannot drop calculations nobody
// reads.
QStringList HundredLots() {
    QStringList lots;
    for (int i = 1; i <= 100; ++i)
        lots.append(QString::number(98.0 + (i * 37 % 41) / 10.0));
    return lots;
}

void CalcControlLimits100(benchmark::State& state) {
    const FakeRecord record(HundredLots());
    TControlLimits limits;
    MovingRanges ranges;
    for (auto _ : state) {
        CalcControlLimits(record, limits, ranges);
        benchmark::DoNotOptimize(limits);
    }
}
BENCHMARK(CalcControlLimits100);

void CalcCapability100(benchmark::State& state) {
    const FakeRecord record(HundredLots());
    const LotSelection selection{1, 0, {7, 40}};
    // These limits equal the smallest and largest generated lots, so no lot falls outside them.
    const SpecLimits spec{98.0, 102.0};
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcCapability(record, selection, spec));
}
BENCHMARK(CalcCapability100);

void FindSignalsAllRules100(benchmark::State& state) {
    const FakeRecord record(HundredLots());
    TControlLimits limits;
    MovingRanges ranges;
    // Both searches take the limits as input, and the second takes the ranges too; they are
    // calculated once here so that the loop times the searches alone.
    CalcControlLimits(record, limits, ranges);
    const std::vector<SignalRule> rules{SignalRule::BeyondLimits,
                                        SignalRule::TwoOfThreeBeyondTwoSigma,
                                        SignalRule::FourOfFiveBeyondOneSigma,
                                        SignalRule::EightOnOneSide,
                                        SignalRule::SixTrending,
                                        SignalRule::FourteenAlternating,
                                        SignalRule::FifteenWithinOneSigma,
                                        SignalRule::EightOutsideOneSigma};
    for (auto _ : state) {
        benchmark::DoNotOptimize(FindSignals(record, limits, rules));
        benchmark::DoNotOptimize(FindRangeSignals(ranges, 100, limits));
    }
}
BENCHMARK(FindSignalsAllRules100);

void FormatGeneral6(benchmark::State& state) {
    double value = 99.90555555555555;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatGeneral(value, 6));
        // A new number in each pass keeps the work from being one repeated conversion. The value
        // climbs by 1000 in a million passes, from 99.9 to about 1099.9, so long runs also format
        // longer whole parts.
        value += 0.001;
    }
}
BENCHMARK(FormatGeneral6);

void ScaleAxisTypical(benchmark::State& state) {
    for (auto _ : state) {
        // ScaleAxis changes its arguments to the scaled ends, so they are set again in each pass;
        // otherwise later passes would scale an axis already scaled.
        double min = 95.01;
        double max = 104.99;
        benchmark::DoNotOptimize(ScaleAxis(min, max));
    }
}
BENCHMARK(ScaleAxisTypical);

void W10WriteRead100(benchmark::State& state) {
    W10Method method;
    method.methodName = QStringLiteral("Valoración de ácido acetilsalicílico por HPLC");
    method.analyst = QStringLiteral("Q. Pérez");
    // Must agree with the number of values below.
    method.lotCountText = QStringLiteral("100");
    method.date = QStringLiteral("14/12/2026");
    method.values = HundredLots();
    method.captions = {QStringLiteral("Carta de control"),
                       QStringLiteral("Lote"),
                       QStringLiteral("Porcentaje Recuperado"),
                       QString(),
                       QStringLiteral("Lote"),
                       QStringLiteral("Amplitud Movil")};
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cien.w10"));
    for (auto _ : state) {
        // Encoding, writing, reading and decoding are timed together, over the same path in each
        // pass.
        WriteFileBytes(path, EncodeW10(method));
        benchmark::DoNotOptimize(DecodeW10(ReadFileBytes(path)));
    }
}
BENCHMARK(W10WriteRead100)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
