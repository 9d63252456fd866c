// The summary of an archive of 5,000 methods (2 to 100 lots each, a third with extra data and a
// history of saves, 1 in 100 damaged), on every core and on one: the time of the whole summary
// and per file. With "--archive FOLDER" it only makes the archive there, for timing the command.
#include "datafile/MethodHistory.h"
#include "document/ArchiveSummary.h"
#include "document/MethodDocument.h"
#include "platform/FileBytes.h"
#include "stats/RuleList.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QThread>
#include <QTimeZone>

#include <benchmark/benchmark.h>

#include <cstring>
#include <random>

namespace {

// Builds a reproducible archive of method files and times its summary. MakeArchive draws every
// random choice from one seeded generator, which MethodLines and WithHistory advance in turn, so
// adding or reordering a draw changes all files after it. Archive builds the folder once per
// process, and both thread settings of Summary5000 read that same folder.
constexpr int kMethods = 5000;

// Writes four heading lines, one line per lot and six captions. The count in the third line is the
// number of lots that follow, and mark replaces the decimal point, so 99.25 becomes 99,25 with a
// comma.
QByteArray MethodLines(std::mt19937& random, int number, char mark) {
    std::uniform_int_distribution<int> lotCount(2, 100);
    std::normal_distribution<double> value(100.0, 0.8);
    const int lots = lotCount(random);
    QByteArray lines =
        QStringLiteral("Valoración del producto %1\r\nAnalista %2\r\n%3\r\n14/12/2026\r\n")
            .arg(number)
            .arg(number % 17)
            .arg(lots)
            .toLatin1();
    for (int lot = 0; lot < lots; ++lot)
        lines += QByteArray::number(value(random), 'f', 2).replace('.', mark) + "\r\n";
    return lines + "Carta de control\r\nLote\r\n% Recuperado\r\nAmplitud\r\nLote\r\nAmplitud\r\n";
}

QByteArray WithHistory(std::mt19937& random, const QByteArray& lines) {
    const MethodDocument document = MethodDocument::FromBytes(lines);
    MethodExtras extras = document.Extras();
    const int lots = document.lotCountText().toInt();
    extras.lots[1].id = QStringLiteral("L-2301-001");
    // With 11 lots or more, last is at least 11 / 2 = 5, so the excluded lot 3 stays below it.
    if (lots > 10) {
        extras.last = lots / 2;
        extras.lots[3].exclusion = QStringLiteral("Columna dañada");
    }
    extras.spec = {97.0, 103.0};
    const int saves = std::uniform_int_distribution<int>(1, 6)(random);
    for (int save = 0; save < saves; ++save) {
        // There are at most 6 saves, so the months run from January to June and each entry is
        // later than the one before.
        AppendHistory(extras, document.LineBytes(), QByteArray(),
                      {QDateTime(QDate(2026, 1 + save, 14), QTime(9, 30), QTimeZone(3600)),
                       QStringLiteral("jperez"), QStringLiteral("Juan Pérez"),
                       QStringLiteral("lab-01"), QStringLiteral("3.1.0"),
                       QStringLiteral("Revisión %1").arg(save)});
    }
    return document.SaveBytes(extras);
}

void MakeArchive(const QString& folder) {
    std::mt19937 random(20261214);
    for (int number = 0; number < kMethods; ++number) {
        // 250 files to a folder: the 5,000 methods fill linea-00 to linea-19.
        const QString sub =
            QStringLiteral("%1/linea-%2").arg(folder).arg(number / 250, 2, 10, QLatin1Char('0'));
        QDir().mkpath(sub);
        QByteArray bytes = MethodLines(random, number, number % 2 == 0 ? '.' : ',');
        if (number % 3 == 0)
            bytes = WithHistory(random, bytes);
        // Each line that starts with 9 gets an x after it, so 99.25 becomes 9x9.25. This comes
        // after the history is added, so a file such as 207, which has both, is altered once its
        // extra data is complete.
        if (number % 100 == 7)
            bytes.replace("\r\n9", "\r\n9x");
        WriteFileBytes(
            QStringLiteral("%1/metodo-%2.w10").arg(sub).arg(number, 4, 10, QLatin1Char('0')),
            bytes);
    }
}

const QString& Archive() {
    // Static, so the folder lasts until the process ends and the returned reference stays valid.
    static QTemporaryDir dir;
    static const QString folder = [] {
        MakeArchive(dir.path());
        return dir.path();
    }();
    return folder;
}

// The whole summary as the command makes it: the files listed, every row computed and its CSV
// written in order. Argument: the threads, 0 for every core.
void Summary5000(benchmark::State& state) {
    // Called before the loop, so that making the archive is not timed.
    const QString& folder = Archive();
    const int threads =
        state.range(0) == 0 ? QThread::idealThreadCount() : static_cast<int>(state.range(0));
    const SummaryOptions options{ClassicSignalRules()};
    qsizetype files = 0;
    for (auto _ : state) {
        const QStringList list = ArchiveMethodFiles(folder);
        QByteArray csv = SummaryCsvHead(options);
        // The callback appends to csv without a lock, so it relies on getting one row at a time.
        SummarizeFiles(folder, list, options, threads,
                       [&csv](const SummaryRow& row) { csv += SummaryCsvRow(row); });
        files = list.size();
        benchmark::DoNotOptimize(csv);
    }
    state.counters["files"] = static_cast<double>(files);
    // The inverted rate is seconds per file: a pass of 2 s over 5,000 files gives 0.0004.
    state.counters["per_file"] = benchmark::Counter(static_cast<double>(files),
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}
// Real time, because the processor time of the main thread would leave out the work of other
// threads.
BENCHMARK(Summary5000)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // This must come before Initialize, so that the archive is made without running a benchmark.
    if (argc == 3 && std::strcmp(argv[1], "--archive") == 0) {
        MakeArchive(QString::fromLocal8Bit(argv[2]));
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
