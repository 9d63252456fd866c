/*
 * Exercises the capability calculation and the report built on it, using fake records whose lots
 * are given as typed text. Most tests are pairs: a _data slot lists rows of inputs and expected
 * results, and the slot of the same name runs once per row. Selection and limits go through
 * CalcCapability for the bare figures, or through MethodCapabilityData for the figures plus the
 * lot texts and the fault, which CapabilityLines and CapabilityTables then turn into text. The
 * normal distribution functions, the p-value and the number formatting are also tested alone. The
 * decimal separator is global state shared by the tests, so it is put back to a point before each
 * run.
 */
#include "capture/Conversions.h"
#include "platform/Errors.h"
#include "platform/RegionalSettings.h"
#include "stats/Capability.h"
#include "stats/CapabilityData.h"
#include "stats/CapabilityLines.h"
#include "stats/NormalModel.h"
#include "support/FakeRecord.h"

#include <QRegularExpression>
#include <QTest>

#include <cmath>

namespace {

// n, mean, σ within, σ overall, Cp, Cpu, Cpl, Cpk, Pp, Ppu, Ppl, Ppk, % below, % above,
// ppm within, ppm overall, A², p; an invalid QVariant where the figure is absent. Worked out
// independently from the definitions (sample standard deviation, normal distribution function
// through erfc), not by this program.
using Figures = QList<QVariant>;

// Flattens the result into the order of the Figures comment, which the expected rows and kNames
// share by position; a figure added here needs its place in both. Cpm is left out on purpose of
// this list: cpm() compares two such lists to show that a target changes none of these figures.
Figures FiguresOf(const Capability& c) {
    // An empty optional becomes an invalid QVariant rather than 0, so "absent" and "zero" stay
    // distinct. With no spread, for instance, the percentages are 0 while the ppm figures are
    // absent.
    const auto opt = [](const std::optional<double>& v) { return v ? QVariant(*v) : QVariant(); };
    return {c.n,
            c.mean,
            c.sigmaWithin,
            c.sigmaOverall,
            opt(c.cp),
            opt(c.cpu),
            opt(c.cpl),
            opt(c.cpk),
            opt(c.pp),
            opt(c.ppu),
            opt(c.ppl),
            opt(c.ppk),
            c.percentBelow,
            c.percentAbove,
            opt(c.ppmWithin),
            opt(c.ppmOverall),
            opt(c.adStatistic),
            opt(c.adPValue)};
}

// Names for the failure messages, indexed by the same position as FiguresOf: entry 4 is "cp"
// because c.cp is the fifth value there. The array must be at least as long as the list, since
// figures() indexes it without a bounds check.
const char* const kNames[] = {
    "n",         "mean",       "sigmaWithin", "sigmaOverall", "cp",  "cpu",          "cpl",
    "cpk",       "pp",         "ppu",         "ppl",          "ppk", "percentBelow", "percentAbove",
    "ppmWithin", "ppmOverall", "adStatistic", "adPValue"};

std::optional<double> Limit(const QVariant& v) {
    return v.isValid() ? std::optional<double>(v.toDouble()) : std::nullopt;
}

} // namespace

// Qt Test finds the private slots through the meta-object and links a test to its rows by name
// alone, so renaming a slot without its _data partner leaves the test with no rows. The slots do
// not depend on one another's order.
class TestCapability final : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and again before each data row, but after the
    // _data slot has run. Tests that switch to a comma therefore need no clean-up, and the lots
    // written with a point below are read correctly.
    void init() { SetDecimalSeparator(QLatin1Char('.')); }

    // In these rows last = 0 means up to the last lot, and lots are numbered from 1. The literals
    // are compared to about nine significant digits, so a changed definition of either sigma shows
    // up at once.
    void figures_data() {
        QTest::addColumn<QStringList>("lots");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QList<int>>("excluded");
        QTest::addColumn<QVariant>("lower");
        QTest::addColumn<QVariant>("upper");
        // Figures is an alias of QList<QVariant>, a type Qt already knows, so the column needs no
        // metatype registration.
        QTest::addColumn<Figures>("expected");
        // The seven moving ranges 2.7, 1.4, 0.6, 2.5, 3.0, 1.8 and 1.1 average 1.8714, and
        // dividing by 1.128 gives sigma within, 1.6591. Then Cp = 10 / (6 × 1.6591) = 1.0046, Cpu
        // = 5.25 / 4.9772 = 1.0548 and Cpl = 4.75 / 4.9772 = 0.9544, the smaller of which is Cpk.
        // The Pp group repeats this with the sample deviation 1.1625.
        QTest::newRow("two-sided")
            << QStringList{"98.5", "101.2", "99.8", "100.4", "97.9", "100.9", "99.1", "100.2"} << 1
            << 0 << QList<int>{} << QVariant(95.0) << QVariant(105.0)
            << Figures{8,
                       99.75,
                       1.6590678824721428,
                       1.162509600574797,
                       1.0045801526717528,
                       1.0548091603053404,
                       0.9543511450381651,
                       0.9543511450381651,
                       1.4336799161422769,
                       1.5053639119493907,
                       1.361995920335163,
                       1.361995920335163,
                       0.0,
                       0.0,
                       2874.8408863967657,
                       25.09441518167069,
                       0.2005901852407348,
                       0.8174044212976576};
        // With one limit there is no tolerance width, so Cp and Pp are absent, and so are the
        // figures of the missing side; Cpk equals Cpu. The expected ppm is a single tail: the
        // limit lies 3 × 0.4521 = 1.356 sigmas above the mean, which leaves about 87520 ppm beyond
        // it.
        QTest::newRow("upper only")
            << QStringList{"98.5", "101.2", "99.8", "100.4", "97.9", "100.9", "99.1", "100.2"} << 1
            << 0 << QList<int>{} << QVariant() << QVariant(102.0)
            << Figures{8,
                       99.75,
                       1.6590678824721428,
                       1.162509600574797,
                       QVariant(),
                       0.45206106870228874,
                       QVariant(),
                       0.45206106870228874,
                       QVariant(),
                       0.6451559622640245,
                       QVariant(),
                       0.6451559622640245,
                       0.0,
                       0.0,
                       87520.44200794671,
                       26466.452848297555,
                       0.2005901852407348,
                       0.8174044212976576};
        // Mirror image of the previous row. The lot of 97.9 lies under 98, so the observed share
        // is 1 of 8, 12.5 %, while the percentage on the side without a limit is 0 and not absent.
        QTest::newRow("lower only, one lot below")
            << QStringList{"98.5", "101.2", "99.8", "100.4", "97.9", "100.9", "99.1", "100.2"} << 1
            << 0 << QList<int>{} << QVariant(98.0) << QVariant()
            << Figures{8,
                       99.75,
                       1.6590678824721428,
                       1.162509600574797,
                       QVariant(),
                       QVariant(),
                       0.35160305343511344,
                       0.35160305343511344,
                       QVariant(),
                       QVariant(),
                       0.5017879706497969,
                       0.5017879706497969,
                       12.5,
                       0.0,
                       145756.3071406969,
                       66115.27093722214,
                       0.2005901852407348,
                       0.8174044212976576};
        // The limits are the smallest and the largest lot, 97.9 and 101.2, and both percentages
        // stay 0: the comparison with a limit is strict. Counting with "or equal" would give 12.5
        // on each side.
        QTest::newRow("a value on a limit is inside")
            << QStringList{"98.5", "101.2", "99.8", "100.4", "97.9", "100.9", "99.1", "100.2"} << 1
            << 0 << QList<int>{} << QVariant(97.9) << QVariant(101.2)
            << Figures{8,
                       99.75,
                       1.6590678824721428,
                       1.162509600574797,
                       0.3315114503816781,
                       0.29132824427480886,
                       0.3716946564885474,
                       0.29132824427480886,
                       0.4731143723269509,
                       0.4157671756812611,
                       0.5304615689726407,
                       0.4157671756812611,
                       0.0,
                       0.0,
                       323470.50419273926,
                       161904.99082247645,
                       0.2005901852407348,
                       0.8174044212976576};
        // Two lots lie under 99 (98.5 and 97.9) and two above 100.5 (101.2 and 100.9), hence 25 %
        // on each side. The mean 99.75 is exactly midway, so Cp, Cpu, Cpl and Cpk coincide. The
        // expected ppm adds both tails.
        QTest::newRow("both beyond")
            << QStringList{"98.5", "101.2", "99.8", "100.4", "97.9", "100.9", "99.1", "100.2"} << 1
            << 0 << QList<int>{} << QVariant(99.0) << QVariant(100.5)
            << Figures{8,
                       99.75,
                       1.6590678824721428,
                       1.162509600574797,
                       0.1506870229007629,
                       0.1506870229007629,
                       0.1506870229007629,
                       0.1506870229007629,
                       0.21505198742134152,
                       0.21505198742134152,
                       0.21505198742134152,
                       0.21505198742134152,
                       25.0,
                       25.0,
                       651224.9889209785,
                       518826.12110852264,
                       0.2005901852407348,
                       0.8174044212976576};
        // Both deviations are 0, so whatever divides by them is absent instead of infinite: the
        // indices, the ppm figures and the normality test. The observed percentages need no
        // deviation and are still given.
        QTest::newRow("no spread")
            << QStringList{"100", "100", "100", "100"} << 1 << 0 << QList<int>{} << QVariant(99.0)
            << QVariant(101.0)
            << Figures{4,          100.0,      0.0,        0.0,        QVariant(), QVariant(),
                       QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                       0.0,        0.0,        QVariant(), QVariant(), QVariant(), QVariant()};
        // The smallest sample accepted. It has a single moving range, 1, so sigma within is 1 /
        // 1.128 = 0.8865, while the sample deviation is √0.5 = 0.7071.
        QTest::newRow("two lots") << QStringList{"99.5", "100.5"} << 1 << 0 << QList<int>{}
                                  << QVariant(98.0) << QVariant(102.0)
                                  << Figures{2,
                                             100.0,
                                             0.8865248226950355,
                                             0.7071067811865476,
                                             0.7519999999999999,
                                             0.7519999999999999,
                                             0.7519999999999999,
                                             0.7519999999999999,
                                             0.9428090415820632,
                                             0.9428090415820632,
                                             0.9428090415820632,
                                             0.9428090415820632,
                                             0.0,
                                             0.0,
                                             24070.631131926555,
                                             4677.7349810472715,
                                             QVariant(),
                                             QVariant()};
        // Leaving out lot 4 also breaks the chain of moving ranges: the step from 99.8 to 100.4
        // across the gap is not used. The ranges left are 2.7, 1.4 and 2.5, whose mean 2.2 over
        // 1.128 gives 1.9504. Joining the neighbours would give 1.8 / 1.128 = 1.5957.
        QTest::newRow("a lot excluded")
            << QStringList{"98.5", "101.2", "99.8", "112.0", "100.4", "97.9"} << 1 << 0
            << QList<int>{4} << QVariant(96.0) << QVariant(104.0)
            << Figures{5, 99.55999999999999, 1.9503546099290807, 1.3538833036861042,
                       0.6836363636363627, 0.7588363636363646, 0.6084363636363608,
                       0.6084363636363608, 0.9848214611282811, 1.093151821852395,
                       0.8764911004041672, 0.8764911004041672, 0.0, 0.0, 45384.97810313401,
                       4795.90045644939,
                       // Fewer than 8 lots: no normality test.
                       QVariant(), QVariant()};
        // Lots 2 to 6 only. The range between lots 1 and 2 does not count, since lot 1 is outside:
        // 1.4, 0.6, 2.5 and 3.0 average 1.875, and over 1.128 that is 1.6622.
        QTest::newRow("a baseline")
            << QStringList{"98.5", "101.2", "99.8", "100.4", "97.9", "100.9", "99.1", "100.2"} << 2
            << 6 << QList<int>{} << QVariant(96.0) << QVariant(104.0)
            << Figures{5, 100.03999999999999, 1.6622340425531947, 1.3088162590677117,
                       0.8021333333333317, 0.794112, 0.8101546666666635, 0.794112,
                       1.0187322506851233, 1.008544928178274, 1.0289195731919725, 1.008544928178274,
                       0.0, 0.0, 16141.348403818569, 2252.3178173115466,
                       // Fewer than 8 lots: no normality test.
                       QVariant(), QVariant()};
        // The mean 101.843 is only 0.157 below the upper limit, so Cpk falls to 0.055 although Cp
        // is 0.705. Three of the seven lots exceed 102, which is the 42.857 % observed.
        QTest::newRow("mean off centre")
            << QStringList{"101.5", "102.2", "101.0", "102.8", "101.9", "102.4", "101.1"} << 1 << 0
            << QList<int>{} << QVariant(98.0) << QVariant(102.0)
            << Figures{7, 101.84285714285714, 0.945626477541372, 0.675418741367515,
                       0.7049999999999994, 0.05539285714285753, 1.3546071428571413,
                       0.05539285714285753, 0.9870420019984519, 0.07755330015702183,
                       1.8965307038398822, 0.07755330015702183, 0.0, 42.857142857142854,
                       434032.349126871, 408012.76113137376,
                       // Fewer than 8 lots: no normality test.
                       QVariant(), QVariant()};
        // Shows how far the two deviations can part. A single jump of 6 among nine ranges gives
        // 0.6667 / 1.128 = 0.591 within, against 1.897 overall, so the expected ppm goes from
        // about 3.5e-9 to 7667. The large A² gives a p close to 0 but still positive.
        QTest::newRow("two levels, far from normal")
            << QStringList{"99", "99", "99", "99", "99", "99", "99", "99", "99", "105"} << 1 << 0
            << QList<int>{} << QVariant(95.0) << QVariant(110.0)
            << Figures{10,
                       99.6,
                       0.591016548463357,
                       1.8973665961010275,
                       4.2299999999999995,
                       5.865600000000003,
                       2.5943999999999967,
                       2.5943999999999967,
                       1.317615691736825,
                       1.8270937592083982,
                       0.8081376242652516,
                       0.8081376242652516,
                       0.0,
                       0.0,
                       3.535635535731046e-09,
                       7666.602169627728,
                       3.2080568130544265,
                       8.559558414151466e-09};
        // Limits are needed only for the indices and the ppm. The mean, both deviations and the
        // normality test are still computed, and the observed percentages are 0 because no lot can
        // be beyond a missing limit.
        QTest::newRow("no specification")
            << QStringList{"98.5", "101.2", "99.8", "100.4", "97.9", "100.9", "99.1", "100.2"} << 1
            << 0 << QList<int>{} << QVariant() << QVariant() << Figures{8,
                                                                        99.75,
                                                                        1.6590678824721428,
                                                                        1.162509600574797,
                                                                        QVariant(),
                                                                        QVariant(),
                                                                        QVariant(),
                                                                        QVariant(),
                                                                        QVariant(),
                                                                        QVariant(),
                                                                        QVariant(),
                                                                        QVariant(),
                                                                        0.0,
                                                                        0.0,
                                                                        QVariant(),
                                                                        QVariant(),
                                                                        0.2005901852407348,
                                                                        0.8174044212976576};
        // A² is listed as computed from the lots, but p comes from the value adjusted for sample
        // size: 0.25357 × (1 + 0.75/12 + 2.25/144) = 0.27338. That falls in the piece between 0.2
        // and 0.34 and gives 0.6665. Passing the unadjusted A² would give a different p.
        QTest::newRow("mid-range statistic")
            << QStringList{"99.1", "100.3", "98.7", "100.0", "99.6",  "101.9",
                           "99.2", "100.1", "99.9", "98.4",  "100.6", "99.8"}
            << 1 << 0 << QList<int>{} << QVariant(97.0) << QVariant(103.0)
            << Figures{12,
                       99.8,
                       1.2169568020631836,
                       0.9293203772845848,
                       0.8217218543046367,
                       0.87650331125828,
                       0.7669403973509935,
                       0.7669403973509935,
                       1.076055173697941,
                       1.1477921852778046,
                       1.0043181621180772,
                       1.0043181621180772,
                       0.0,
                       0.0,
                       14976.271722708452,
                       1580.8379777622056,
                       0.2535723901801745,
                       0.6664511393597825};
    }
    // Checks the figures one by one rather than the whole list at once, so that a failure names
    // the figure and shows both values with 17 digits, enough to tell any two doubles apart.
    void figures() {
        QFETCH(QStringList, lots);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QList<int>, excluded);
        QFETCH(QVariant, lower);
        QFETCH(QVariant, upper);
        QFETCH(Figures, expected);
        const FakeRecord record(lots);
        // The braces fill the selection in the order first, last, excluded, and the limits in the
        // order lower, upper. The target is left unset here.
        const Capability c =
            CalcCapability(record, {first, last, {excluded.begin(), excluded.end()}},
                           {Limit(lower), Limit(upper)});
        const Figures actual = FiguresOf(c);
        // Must come before the loop, which indexes both lists with one counter. A failing QCOMPARE
        // returns from the slot, so the loop never runs on lists of different length.
        QCOMPARE(actual.size(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i) {
            const QByteArray name = kNames[i];
            // Presence is compared first: an invalid QVariant converts to 0, so an absent figure
            // could otherwise pass for an expected 0.
            QVERIFY2(actual[i].isValid() == expected[i].isValid(),
                     name + (expected[i].isValid() ? " is absent" : " should be absent"));
            if (!expected[i].isValid())
                continue;
            const double want = expected[i].toDouble();
            const double got = actual[i].toDouble();
            // The tolerance is relative for large values and absolute below 1: a ppm of 145756 may
            // differ by about 1.5e-4, while an index of 0.35 may differ by 1e-9. The absolute
            // floor is what lets an expected 0 be compared at all.
            QVERIFY2(std::fabs(got - want) <= 1e-9 * std::max(1.0, std::fabs(want)),
                     name + ": " + QByteArray::number(got, 'g', 17) + " instead of " +
                         QByteArray::number(want, 'g', 17));
        }
    }

    // The figures of the control limits are those of the same lots, bit for bit.
    void withinIsTheLimitsStdDev() {
        const FakeRecord record({"98.5", "101.2", "99.8", "112", "100.4", "97.9"});
        // Lot 4, the 112, is left out on both paths. It weighs enough to notice a selection
        // ignored by one of them: the mean is 99.56 without it and 101.63 with it.
        const LotSelection selection{1, 0, {4}};
        TControlLimits limits;
        MovingRanges ranges;
        // Fills limits and ranges through its arguments, so both must exist beforehand and may be
        // read only after the call. The same selection object then goes to CalcCapability.
        CalcSelectedLimits(record, selection, limits, ranges);
        const Capability c = CalcCapability(record, selection, {98.0, 102.0});
        QCOMPARE(c.mean, limits.Mean);
        QCOMPARE(c.sigmaWithin, limits.StdDev);
    }

    // The p-value at the published upper percentage points of A*² for a normal sample with
    // mean and variance estimated (Stephens): 10 %, 5 %, 2.5 %, 1 %.
    void pValueAtPublishedPoints_data() {
        // These are already adjusted statistics, as AndersonDarlingPValue expects, not the A² that
        // Capability reports.
        QTest::addColumn<double>("adjusted");
        QTest::addColumn<double>("p");
        QTest::newRow("10 %") << 0.631 << 0.10;
        QTest::newRow("5 %") << 0.752 << 0.05;
        QTest::newRow("2.5 %") << 0.873 << 0.025;
        QTest::newRow("1 %") << 1.035 << 0.01;
    }
    void pValueAtPublishedPoints() {
        QFETCH(double, adjusted);
        QFETCH(double, p);
        // The approximation is not exact at these points, so the margin is 0.002 for the 10 % row
        // and 0.001 for the others; 0.05 is not greater than itself and takes the tighter one. At
        // 0.752, for example, the formula gives about 0.0503.
        QVERIFY2(std::fabs(AndersonDarlingPValue(adjusted) - p) < 0.001 * (p > 0.05 ? 2 : 1),
                 QByteArray::number(AndersonDarlingPValue(adjusted)));
    }

    // Each piece of the approximation at its edges and the clipping to [0, 1].
    void pValuePieces_data() {
        // The expected values repeat the formula of the piece that owns each point. Neighbouring
        // pieces do not quite meet, so the edge rows also settle that an edge belongs to the piece
        // above it: at 0.34 the upper piece gives 0.498 and the lower one 0.502.
        QTest::addColumn<double>("adjusted");
        QTest::addColumn<double>("p");
        QTest::newRow("zero") << 0.0 << 1 - std::exp(-13.436);
        QTest::newRow("just below 0.2")
            << 0.19999 << 1 - std::exp(-13.436 + 101.14 * 0.19999 - 223.73 * 0.19999 * 0.19999);
        // The two pieces are closest here, about 0.88435 below against 0.88425 from 0.2 on, a gap
        // still far wider than the rounding QCOMPARE forgives.
        QTest::newRow("0.2") << 0.2 << 1 - std::exp(-8.318 + 42.796 * 0.2 - 59.938 * 0.04);
        QTest::newRow("0.34") << 0.34 << std::exp(0.9177 - 4.279 * 0.34 - 1.38 * 0.34 * 0.34);
        QTest::newRow("0.6") << 0.6 << std::exp(1.2937 - 5.709 * 0.6 + 0.0186 * 0.36);
        // The terms are the last piece worked out at 10: 5.709 × 10 = 57.09 and 0.0186 × 100 =
        // 1.86. The result, near 4e-24, must come out as a tiny positive number and not be cut to
        // 0.
        QTest::newRow("large") << 10.0 << std::exp(1.2937 - 57.09 + 1.86);
    }
    void pValuePieces() {
        QFETCH(double, adjusted);
        QFETCH(double, p);
        // QCOMPARE on doubles allows a tiny relative difference, so the order in which the
        // polynomial is evaluated does not matter.
        QCOMPARE(AndersonDarlingPValue(adjusted), p);
    }

    // A value typed with the regional separator is read as the chart reads it.
    void regionalSeparator() {
        // Set before the calculation because the lots are kept as text and converted with the
        // separator in force at that time.
        SetDecimalSeparator(QLatin1Char(','));
        const FakeRecord record({"98,5", "101,2", "99,8"});
        // A default selection takes in every lot, hence the n of 3 below.
        const Capability c = CalcCapability(record, {}, {97.0, std::nullopt});
        QCOMPARE(c.n, 3);
        // The expected mean is summed in long double and rounded to double at the end, which keeps
        // the rounding of the individual additions out of the comparison where long double is
        // wider.
        QCOMPARE(c.mean, static_cast<double>((98.5L + 101.2L + 99.8L) / 3));
        QVERIFY(c.cpl.has_value());
    }

    // The failures are those of the limits and of the conversions.
    void failures_data() {
        // The messages are compared whole, so a change of wording in the calculation has to be
        // repeated here. There is no column for the last lot: failures() passes 0, the end of the
        // record.
        QTest::addColumn<QStringList>("lots");
        QTest::addColumn<int>("first");
        QTest::addColumn<QList<int>>("excluded");
        QTest::addColumn<QString>("message");
        QTest::newRow("not a number")
            << QStringList{"99", "abc", "100"} << 1 << QList<int>{}
            << QStringLiteral("'abc' is not a valid floating point value");
        // Excluding lots 1 and 2 leaves only lot 3, which has no moving range.
        QTest::newRow("one lot left")
            << QStringList{"99", "98", "100"} << 1 << QList<int>{1, 2}
            << QStringLiteral("Quedan menos de dos lotes para calcular los límites.");
        // The last lot, given as 0, is resolved to 3 before the check, which is why the message
        // reads "4 a 3" and not "4 a 0".
        QTest::newRow("baseline beyond the lots")
            << QStringList{"99", "98", "100"} << 4 << QList<int>{}
            << QStringLiteral("Los lotes del cálculo (4 a 3) no están entre 1 y 3.");
        // The lots average exactly 0. The calculation is expected to fail even though they do have
        // a spread, so a zero mean is an error and not just an absent figure.
        QTest::newRow("mean zero") << QStringList{"-1", "1"} << 1 << QList<int>{}
                                   << QStringLiteral("Floating point division by zero");
    }
    void failures() {
        QFETCH(QStringList, lots);
        QFETCH(int, first);
        QFETCH(QList<int>, excluded);
        QFETCH(QString, message);
        const FakeRecord record(lots);
        // Stays empty if nothing is thrown, and then the comparison at the end fails, because each
        // row expects a message. An exception that is not an EvalError is not caught here.
        QString caught;
        try {
            CalcCapability(record, {first, 0, {excluded.begin(), excluded.end()}}, {98.0, 102.0});
        } catch (const EvalError& error) {
            caught = error.message();
        }
        QCOMPARE(caught, message);
    }

    // Cpm around the target: the tolerance over six deviations from the target at the midpoint,
    // else the nearer limit's distance over three; none without a target, a limit or spread
    // around the target. Expected values worked out by hand.
    void cpm_data() {
        // The columns run lower, upper, target, the order in which cpm() fills the limits.
        QTest::addColumn<QStringList>("lots");
        QTest::addColumn<QVariant>("lower");
        QTest::addColumn<QVariant>("upper");
        QTest::addColumn<QVariant>("target");
        QTest::addColumn<QVariant>("cpm");
        // The mean is exactly 100, so the rows differ by the target alone. Dividing by n − 1 = 4
        // makes the first Cpm 10 / (6 × 1.5811) = 1.054; with the target at 101 the divisor grows
        // and the tolerance shrinks to 4, giving 0.689.
        const QStringList five{"98", "100", "102", "101", "99"};
        // Σ(x − 100)² = 10 over 4: s = √2.5
        QTest::newRow("target at the midpoint")
            << five << QVariant(95.0) << QVariant(105.0) << QVariant(100.0)
            << QVariant(10.0 / (6 * std::sqrt(2.5)));
        // Σ(x − 101)² = 15 over 4: s = √3.75; the nearer limit is 4 away
        QTest::newRow("target off the midpoint")
            << five << QVariant(95.0) << QVariant(105.0) << QVariant(101.0)
            << QVariant(4.0 / (3 * std::sqrt(3.75)));
        QTest::newRow("no target")
            << five << QVariant(95.0) << QVariant(105.0) << QVariant() << QVariant();
        // The target and the spread are both there, so this row shows that a single limit is not
        // enough for Cpm.
        QTest::newRow("upper limit only")
            << five << QVariant() << QVariant(105.0) << QVariant(100.0) << QVariant();
        // The squared deviations from the target add up to 0, which would be the divisor; the
        // result must be absent, not infinite.
        QTest::newRow("every value on the target")
            << QStringList{"100", "100", "100"} << QVariant(95.0) << QVariant(105.0)
            << QVariant(100.0) << QVariant();
    }
    void cpm() {
        QFETCH(QStringList, lots);
        QFETCH(QVariant, lower);
        QFETCH(QVariant, upper);
        QFETCH(QVariant, target);
        QFETCH(QVariant, cpm);
        const FakeRecord record(lots);
        const Capability c =
            CalcCapability(record, {}, {Limit(lower), Limit(upper), Limit(target)});
        // Guards the dereference below: if the presence differs, the slot returns here and an
        // empty optional is never read.
        QCOMPARE(c.cpm.has_value(), cpm.isValid());
        if (cpm.isValid())
            QVERIFY2(std::fabs(*c.cpm - cpm.toDouble()) <= 1e-12,
                     QByteArray::number(*c.cpm, 'g', 17));
        // The other figures do not depend on the target.
        const Capability without = CalcCapability(record, {}, {Limit(lower), Limit(upper)});
        QCOMPARE(FiguresOf(c), FiguresOf(without));
    }

    // Capability describes every lot not excluded unless the lots of the limits are chosen,
    // and says first which lots it used.
    void lots_data() {
        // The choice of lots is stored as an int and cast back in lots(). The plain string
        // literals become QString when streamed into a row, which matches the column type.
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QList<int>>("excluded");
        QTest::addColumn<int>("stage"); // the lot that starts a second stage; 0 for none
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("brief");
        const int byDefault = int(CapabilityLots::Default);
        const int all = int(CapabilityLots::All);
        const int limits = int(CapabilityLots::Limits);
        const int current = int(CapabilityLots::Stage);
        QTest::newRow("every lot")
            << 1 << 0 << QList<int>{} << 0 << byDefault << 40 << "Capacidad con los lotes 1 a 40"
            << "1 a 40";
        // Lots 1 to 40 without 10 and 31 leave 38. Lot 31 counts as an exclusion although it lies
        // past the baseline, since the baseline is not what bounds the period.
        QTest::newRow("a baseline does not narrow the period")
            << 1 << 25 << QList<int>{10, 31} << 0 << byDefault << 38
            << "Capacidad con los lotes 1 a 40; excluidos: 10, 31"
            << "1 a 40 (2 excluidos)";
        // Here the baseline does bound the period: 25 lots less lot 10 leave 24. Lot 31 is
        // excluded in the notes but falls outside, so it is neither counted nor named. Its coming
        // first in the list has no effect.
        QTest::newRow("the lots of the limits")
            << 1 << 25 << QList<int>{31, 10} << 0 << limits << 24
            << "Capacidad con los lotes de los límites: 1 a 25; excluidos: 10"
            << "1 a 25 (1 excluido)";
        QTest::newRow("a baseline from lot 5") << 5 << 0 << QList<int>{} << 0 << limits << 36
                                               << "Capacidad con los lotes de los límites: 5 a 40"
                                               << "5 a 40";
        // With a second stage starting at lot 26, the default changes from the whole record to
        // that stage: 15 lots less lot 31 leave 14. Lot 10 belongs to the earlier stage and is not
        // named.
        QTest::newRow("the current stage by default")
            << 1 << 20 << QList<int>{10, 31} << 26 << byDefault << 14
            << "Capacidad con los lotes de la etapa actual (etapa 2): 26 a 40; excluidos: 31"
            << "26 a 40 (1 excluido)";
        QTest::newRow("every lot across the stages")
            << 1 << 0 << QList<int>{10} << 26 << all << 39
            << "Capacidad con los lotes 1 a 40; excluidos: 10"
            << "1 a 40 (1 excluido)";
        // The stage takes precedence over the stored baseline of 1 to 20: the lots of the limits
        // become 26 to 40, which is 15.
        QTest::newRow("with stages the limits are the current stage's")
            << 1 << 20 << QList<int>{} << 26 << limits << 15
            << "Capacidad con los lotes de los límites: 26 a 40"
            << "26 a 40";
        // Asking for the current stage when there is none falls back to the whole record, with the
        // wording of the whole record and no mention of a stage. The baseline of 1 to 20 is not
        // used: 40 less one is 39.
        QTest::newRow("the current stage of a method without stages")
            << 1 << 20 << QList<int>{3} << 0 << current << 39
            << "Capacidad con los lotes 1 a 40; excluidos: 3"
            << "1 a 40 (1 excluido)";
    }
    void lots() {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QList<int>, excluded);
        QFETCH(int, stage);
        QFETCH(int, choice);
        QFETCH(int, n);
        QFETCH(QString, line);
        QFETCH(QString, brief);
        QStringList values;
        // Produces a repeating cycle of five values, 100, 101, 99.5, 100.5 and 99, so that any
        // selection in the rows has spread and stays inside 98 to 102. Dividing by 2.0 keeps the
        // halves, which an integer division would drop.
        for (int lot = 1; lot <= 40; ++lot)
            values.append(QString::number(99 + (lot * 7 % 5) / 2.0));
        FakeRecord record(values);
        record.notes.first = first;
        record.notes.last = last;
        for (const int lot : excluded)
            record.notes.exclusions[lot] = QStringLiteral("motivo");
        // The key is the first lot of the new stage; 0 must not be stored, as it only marks a row
        // without stages.
        if (stage != 0)
            record.notes.stages[stage] = QStringLiteral("Columna nueva");
        const auto lots = static_cast<CapabilityLots>(choice);
        const CapabilityData data = MethodCapabilityData(record, {98.0, 102.0}, lots, {});
        QCOMPARE(data.figures.n, n);
        // The individual values travel with the figures and have to be the selected lots alone,
        // not the whole record.
        QCOMPARE(static_cast<int>(data.values.size()), n);
        QCOMPARE(data.lotsLine, line);
        QCOMPARE(data.lotsShort, brief);
        QCOMPARE(CapabilityLines(data).mid(0, 2), (QStringList{"Capacidad del método", line}));
        // The same figures as the selection computed directly.
        const LotSelection selection = CapabilitySelection(record.annotations(), 40, lots);
        QCOMPARE(FiguresOf(data.figures),
                 FiguresOf(CalcCapability(record, selection, {98.0, 102.0})));
    }

    // Limits read from a file are checked as the dialog checks them: out of order, no figures
    // and the report says why.
    void specFromAFileChecked_data() {
        // The rows show that the comparisons are strict and that a target is checked against
        // whichever limit exists: in the last row there is no lower limit, and a target equal to
        // the upper one is still refused.
        QTest::addColumn<QVariant>("lower");
        QTest::addColumn<QVariant>("upper");
        QTest::addColumn<QVariant>("target");
        QTest::addColumn<QString>("fault");
        QTest::newRow("in order") << QVariant(98.0) << QVariant(102.0) << QVariant(100.0)
                                  << QString();
        QTest::newRow("reversed")
            << QVariant(102.0) << QVariant(98.0) << QVariant()
            << "No se calcula la capacidad: el límite inferior (102) debe ser menor que el "
               "límite superior (98).";
        QTest::newRow("target below the lower limit")
            << QVariant(98.0) << QVariant(102.0) << QVariant(97.5)
            << "No se calcula la capacidad: el objetivo (97.5) debe ser mayor que el límite "
               "inferior (98).";
        QTest::newRow("target on the upper limit")
            << QVariant() << QVariant(102.0) << QVariant(102.0)
            << "No se calcula la capacidad: el objetivo (102) debe ser menor que el límite "
               "superior (102).";
    }
    void specFromAFileChecked() {
        QFETCH(QVariant, lower);
        QFETCH(QVariant, upper);
        QFETCH(QVariant, target);
        QFETCH(QString, fault);
        const FakeRecord record({"98.5", "101.2", "99.8", "100.4"});
        const CapabilityData data = MethodCapabilityData(
            record, {Limit(lower), Limit(upper), Limit(target)}, CapabilityLots::All, {});
        QCOMPARE(data.fault, fault);
        // A fault leaves the figures at their empty state, n = 0, instead of throwing, so the
        // report can still be written with the reason in it.
        QCOMPARE(data.figures.n, fault.isEmpty() ? 4 : 0);
        if (!fault.isEmpty())
            QVERIFY(CapabilityLines(data).contains(fault));
    }

    // Parts per million and percentages in fixed notation with two decimals, never with an
    // exponent, in the session's decimal mark.
    void fixedNotation_data() {
        // The values reach both ends of the scale. 1e6 keeps its seven whole digits without a
        // thousands mark, and anything under half a hundredth, such as 0.0049, rounds to 0.00
        // instead of turning to an exponent.
        QTest::addColumn<QChar>("mark");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("ppm") << QChar(',') << 835.1149 << "835,11";
        QTest::newRow("a million") << QChar(',') << 1e6 << "1000000,00";
        QTest::newRow("tiny") << QChar(',') << 4.54921e-5 << "0,00";
        QTest::newRow("far tail") << QChar('.') << 2.49615e-68 << "0.00";
        QTest::newRow("just below 0.005") << QChar('.') << 0.0049 << "0.00";
        QTest::newRow("percent") << QChar(',') << 12.5 << "12,50";
    }
    void fixedNotation() {
        QFETCH(QChar, mark);
        QFETCH(double, value);
        QFETCH(QString, text);
        SetDecimalSeparator(mark);
        QCOMPARE(FixedText(value), text);
    }

    // A figure keeps every digit of its whole part: near 1E6 it never reads "1E6".
    void wholeFigures_data() {
        // Six significant digits would round 999999.6 to 1E6, so more are kept. From a million up
        // the value is rounded to whole units, 1000000.5 going up to 1000001, and at 2.5e16 the
        // exponent is accepted. Small values are not affected: 0.00009 is still 9E-5.
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("digits");
        QTest::addColumn<QString>("text");
        QTest::newRow("just under a million") << 999999.6 << 6 << "999999.6";
        QTest::newRow("a million and a half unit") << 1000000.5 << 6 << "1000001";
        QTest::newRow("seven whole digits") << 1234567.8 << 6 << "1234568";
        QTest::newRow("negative") << -2345678.0 << 6 << "-2345678";
        QTest::newRow("1E15 whole") << 1e15 << 6 << "1000000000000000";
        QTest::newRow("beyond: the exponent") << 2.5e16 << 6 << "2.5E16";
        QTest::newRow("six digits as before") << 2.0 / 3 << 6 << "0.666667";
        QTest::newRow("small as before") << 0.00009 << 6 << "9E-5";
        QTest::newRow("more digits asked") << 100.000012 << 8 << "100.00001";
    }
    void wholeFigures() {
        QFETCH(double, value);
        QFETCH(int, digits);
        QFETCH(QString, text);
        QCOMPARE(FigureText(value, digits), text);
        // The overload for optional figures takes no digit count here and must give the six-digit
        // text, so it can be compared only for the rows that ask for six.
        if (digits == 6)
            QCOMPARE(FigureText(std::optional<double>(value)), text);
    }

    // The fewest digits, six at least, that write the limits and the target apart.
    void digitsApart_data() {
        // The number returned is a count of significant digits. A single limit has nothing to be
        // told apart from and gets the minimum of six.
        QTest::addColumn<QVariant>("lower");
        QTest::addColumn<QVariant>("target");
        QTest::addColumn<QVariant>("upper");
        QTest::addColumn<int>("digits");
        QTest::newRow("usual") << QVariant(98.0) << QVariant() << QVariant(102.0) << 6;
        QTest::newRow("one limit") << QVariant() << QVariant() << QVariant(1000000.5) << 6;
        // Six plain significant digits would write both limits as 1E6. Six is enough here because
        // the digits of the whole part are kept, as in wholeFigures.
        QTest::newRow("a unit apart near 1E6")
            << QVariant(999999.5) << QVariant() << QVariant(1000000.5) << 6;
        // With seven digits both read 100.0000; the eighth separates 100.00001 from 100.00003.
        QTest::newRow("apart in the eighth digit")
            << QVariant(100.00001) << QVariant() << QVariant(100.00003) << 8;
        // The limits alone would differ at eight digits, but at eight the target 100.000002 still
        // reads as 100.00000, the same as the lower limit. The ninth digit tells them apart.
        QTest::newRow("the target decides")
            << QVariant(100.0) << QVariant(100.000002) << QVariant(100.00003) << 9;
    }
    void digitsApart() {
        QFETCH(QVariant, lower);
        QFETCH(QVariant, target);
        QFETCH(QVariant, upper);
        QFETCH(int, digits);
        // The target is assigned separately because the rows list it between the limits, while
        // SpecLimits holds it after them.
        SpecLimits spec{Limit(lower), Limit(upper)};
        spec.target = Limit(target);
        QCOMPARE(DigitsApart(spec), digits);
    }

    // "Datos del proceso": the limits and the target as the method keeps them, in the session's
    // decimal mark; the mean with the digits that tell the limits apart.
    void processData_data() {
        QTest::addColumn<QChar>("mark");
        QTest::addColumn<QStringList>("lots");
        QTest::addColumn<QVariantList>("spec");  // lower, target, upper
        QTest::addColumn<QStringList>("stored"); // their texts in the file
        QTest::addColumn<QStringList>("shown");  // LIE, Objetivo, LSE, Media
        const QVariant none;
        // Without stored texts the limits are written in full, 1000000,5, and not rounded to
        // 1000001 as a figure would be. The mean of the four lots is 1000000, and the missing
        // target shows as a dash.
        QTest::newRow("a unit apart near 1E6, typed")
            << QChar(',') << QStringList{"999999,9", "1000000,1", "1000000,3", "999999,7"}
            << QVariantList{999999.5, none, 1000000.5} << QStringList{}
            << QStringList{"999999,5", "—", "1000000,5", "1000000"};
        QTest::newRow("a unit apart near 1E6, from the file")
            << QChar('.') << QStringList{"999999.9", "1000000.1", "1000000.3", "999999.7"}
            << QVariantList{999999.5, 1000000.0, 1000000.5}
            << QStringList{"999999.5", "1000000", "1000000.5"}
            << QStringList{"999999.5", "1000000", "1000000.5", "1000000"};
        // The limits need eight digits to differ, and the mean is written with the same eight:
        // 100,00002. With six it would read 100 and seem to lie below the lower limit.
        QTest::newRow("apart in the eighth digit")
            << QChar(',') << QStringList{"100,00001", "100,00003"}
            << QVariantList{100.00001, none, 100.00003} << QStringList{}
            << QStringList{"100,00001", "—", "100,00003", "100,00002"};
        // Stored texts are shown as they were written, trailing zeros and "1e2" included; only the
        // decimal mark changes, from 98.00 to 98,00.
        QTest::newRow("the file's own texts")
            << QChar(',') << QStringList{"99", "101"} << QVariantList{98.0, 100.0, 102.0}
            << QStringList{"98.00", "1e2", "102.0"} << QStringList{"98,00", "1e2", "102,0", "100"};
        // "97.5" does not read as 98, so the value wins and its text is dropped. "102.50" does
        // read as 102.5 and is kept, which shows that each text is judged by itself.
        QTest::newRow("a text that no longer reads as the value")
            << QChar(',') << QStringList{"99", "101"} << QVariantList{98.0, none, 102.5}
            << QStringList{"97.5", QString(), "102.50"} << QStringList{"98", "—", "102,50", "100"};
    }
    void processData() {
        QFETCH(QChar, mark);
        QFETCH(QStringList, lots);
        QFETCH(QVariantList, spec);
        QFETCH(QStringList, stored);
        QFETCH(QStringList, shown);
        // Must precede the calculation: it governs how the lots are read as well as how the table
        // is written.
        SetDecimalSeparator(mark);
        SpecLimits limits{Limit(spec[0]), Limit(spec[2])};
        limits.target = Limit(spec[1]);
        // The rows go lower, target, upper and the texts go lower, upper, target, hence 0, 2, 1.
        // value() returns an empty string past the end, so an empty list in a row means that no
        // texts were stored.
        limits.texts = {stored.value(0), stored.value(2), stored.value(1)};
        const FakeRecord record(lots);
        const CapabilityData data =
            MethodCapabilityData(record, limits, CapabilityLots::All, QString());
        QVERIFY2(data.fault.isEmpty(), qPrintable(data.fault));
        const QList<QStringList> rows = CapabilityTables(data)[0].rows;
        QCOMPARE(rows.mid(0, 4), (QList<QStringList>{{"LIE", shown[0]},
                                                     {"Objetivo", shown[1]},
                                                     {"LSE", shown[2]},
                                                     {"Media", shown[3]}}));
        // The limits out of order are named as they are shown.
        std::swap(limits.lower, limits.upper);
        // The texts change places together with the values; left behind, they would no longer read
        // as their values and the message would not use them.
        std::swap(limits.texts.lower, limits.texts.upper);
        // With the limits swapped, a target would also be out of order. Without it, the fault can
        // only be about the two limits.
        limits.target.reset();
        const QString fault = MethodCapabilityData(record, limits, CapabilityLots::All, {}).fault;
        QVERIFY2(fault.contains(QStringLiteral("(%1) debe ser menor que el límite superior (%2)")
                                    .arg(shown[2], shown[0])),
                 qPrintable(fault));
    }

    // The expected share beyond each limit adds up to the total, and no figure of the report
    // is written with an exponent.
    void reportTables() {
        // The lots and the expected texts below are written with a comma.
        SetDecimalSeparator(QLatin1Char(','));
        FakeRecord record(
            {"99,1", "100,4", "98,7", "101,9", "100,2", "99,6", "100,8", "97,9", "100,1", "99,4"});
        const CapabilityData data =
            MethodCapabilityData(record, {98.0, 102.0, 100.0}, CapabilityLots::All, {});
        const std::vector<FigureTable> tables = CapabilityTables(data);
        // Checked before the fixed indices used below, which would otherwise run past the end of
        // the vector.
        QCOMPARE(tables.size(), std::size_t{4});
        QCOMPARE(tables[0].title, QStringLiteral("Datos del proceso"));
        QCOMPARE(tables[2].rows.back(), (QStringList{"Cpm", FigureText(data.figures.cpm)}));
        const FigureTable& performance = tables[3];
        QCOMPARE(performance.columns, (QStringList{"< LIE", "> LSE", "Total"}));
        // One of the ten lots, 97,9, is under 98 and none is over 102, hence 10 % and 100000 ppm
        // below the lower limit.
        QCOMPARE(performance.rows[0], (QStringList{"Observado (%)", "10,00", "0,00", "10,00"}));
        QCOMPARE(performance.rows[1],
                 (QStringList{"Observado (ppm)", "100000,00", "0,00", "100000,00"}));
        // From the third row on come the expected shares. Each number is rounded to two decimals
        // by itself, so the two sides may miss the total by one hundredth; the extra thousandth
        // absorbs the binary error of the sum.
        for (const QStringList& row : performance.rows.mid(2)) {
            const auto number = [](const QString& t) {
                return QString(t).replace(',', '.').toDouble();
            };
            QVERIFY2(std::fabs(number(row[1]) + number(row[2]) - number(row[3])) <= 0.011,
                     qPrintable(row.join(' ')));
        }
        // The pattern wants a digit on both sides of the E, with an optional sign, so that a
        // capital E in a word does not count as an exponent.
        for (const QString& line : CapabilityLines(data))
            QVERIFY2(!line.contains(QRegularExpression(QStringLiteral("\\dE[-+]?\\d"))),
                     qPrintable(line));
        QVERIFY(CapabilityLines(data).contains(QStringLiteral("Cpm = ") +
                                               FigureText(data.figures.cpm)));
        // One-sided: the side without a limit has nothing beyond it.
        const CapabilityData upperOnly =
            MethodCapabilityData(record, {std::nullopt, 101.0}, CapabilityLots::All, {});
        const FigureTable oneSided = CapabilityTables(upperOnly)[3];
        // Now 101,9 exceeds 101, which is again one lot of ten. The side without a limit reads "no
        // aplica" rather than 0,00, although percentBelow itself is 0 in that case.
        QCOMPARE(oneSided.rows[0], (QStringList{"Observado (%)", "no aplica", "10,00", "10,00"}));
        QCOMPARE(oneSided.rows[1],
                 (QStringList{"Observado (ppm)", "no aplica", "100000,00", "100000,00"}));
        QCOMPARE(oneSided.rows[2][1], QStringLiteral("no aplica"));
    }

    // The normality line says why the test does not apply.
    void normalityReasons_data() {
        // The rows have either too few lots or no spread, so the statistic is absent in each and
        // the line has to give the reason.
        QTest::addColumn<QStringList>("lots");
        QTest::addColumn<QString>("line");
        QTest::newRow("two lots") << QStringList{"99", "101"}
                                  << "Normalidad (Anderson-Darling): no aplica (hacen falta al "
                                     "menos 8 lotes)";
        // The p approximation holds from 8 values on.
        QTest::newRow("seven lots")
            << QStringList{"99", "101", "100", "98.5", "100.5", "99.5", "101.5"}
            << "Normalidad (Anderson-Darling): no aplica (hacen falta al menos 8 lotes)";
        // Twenty lots are more than the eight needed, so the only reason left is that they are
        // equal.
        QTest::newRow("equal values")
            << QStringList(20, QStringLiteral("100"))
            << "Normalidad (Anderson-Darling): no aplica (todos los valores son iguales)";
    }
    // A p below the smallest one shown reads "p < 0,005", never "p = < 0,005".
    void pValueClause() {
        // 0.005 is the smallest p written as such; below it the sign changes along with the
        // number, so callers must not put their own "p =" in front.
        QCOMPARE(PValueClause(0.001), QStringLiteral("p < 0.005"));
        QCOMPARE(PValueClause(0.25), QStringLiteral("p = 0.25"));
        SetDecimalSeparator(QLatin1Char(','));
        QCOMPARE(PValueClause(0.0049), QStringLiteral("p < 0,005"));
    }
    void normalityReasons() {
        QFETCH(QStringList, lots);
        QFETCH(QString, line);
        const FakeRecord record(lots);
        QCOMPARE(NormalityLine(CalcCapability(record, {}, {98.0, 102.0})), line);
    }

    // Besides the centre, the points reach into both tails, where an approximation by regions
    // changes its formula. The last one is the plotting position (i − 0.375) / (n + 0.25) for i =
    // 1 and n = 40: 0.625 / 40.25 = 0.01553.
    void normalQuantile_data() {
        QTest::addColumn<double>("p");
        QTest::addColumn<double>("z");
        QTest::newRow("centre") << 0.5 << 0.0;
        QTest::newRow("97.5 %") << 0.975 << 1.959963984540054;
        QTest::newRow("1 %, second region") << 0.01 << -2.3263478740408408;
        QTest::newRow("far tail, third region") << 1e-10 << -6.3613409024040557;
        QTest::newRow("Blom position of the smallest of 40") << 0.625 / 40.25 << -2.156355705191826;
    }
    void normalQuantile() {
        QFETCH(double, p);
        QFETCH(double, z);
        QVERIFY2(std::fabs(NormalQuantile(p) - z) <= 1e-7 * std::max(1.0, std::fabs(z)),
                 QByteArray::number(NormalQuantile(p), 'g', 17));
        // Going back through NormalCdf complements the check above. Near the centre it is much the
        // stricter, about 5e-13 in p at 0.5; in the far tail, at 1e-10, the density is so small
        // that the direct comparison of z is the tighter one.
        QVERIFY(std::fabs(NormalCdf(NormalQuantile(p)) - p) <= 1e-14 + 1e-12 * p);
    }

    // Reference values for the distribution function, which normalQuantile also uses for its round
    // trip.
    void normalCdf_data() {
        QTest::addColumn<double>("z");
        QTest::addColumn<double>("phi");
        QTest::newRow("centre") << 0.0 << 0.5;
        QTest::newRow("1.96") << 1.96 << 0.9750021048517795;
        QTest::newRow("-3") << -3.0 << 0.0013498980316301;
        // The result is only about three times the spacing of doubles at 1, so computing it as 1
        // minus the other tail would lose almost all its digits.
        QTest::newRow("-8, far tail") << -8.0 << 6.22096057427178e-16;
    }
    void normalCdf() {
        QFETCH(double, z);
        QFETCH(double, phi);
        // The tolerance is relative to the expected value, with no absolute floor; with one, the
        // tail row would accept 0 as an answer.
        QVERIFY2(std::fabs(NormalCdf(z) - phi) <= 1e-12 * phi,
                 QByteArray::number(NormalCdf(z), 'g', 17));
    }
};

// Supplies main with a QCoreApplication, so the tests run without a display. The moc include that
// follows is needed because the class with Q_OBJECT is declared in a source file and not in a
// header.
QTEST_GUILESS_MAIN(TestCapability)
#include "tst_capability.moc"
