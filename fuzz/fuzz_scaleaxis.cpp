// Any pair of doubles as an axis range: the scaling returns, or refuses the range; a scaled axis
// has a bounded number of ticks, reaches the maximum, and starts within a step of the minimum
// (rounding half to even can leave the lower end a hair above a minimum next to a multiple). Any
// double, infinities and NaN among them, is labelled or refused with the program's error.
#include "plot/AxisScale.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2 * sizeof(double))
        return 0;
    double min = 0;
    double max = 0;
    std::memcpy(&min, data, sizeof min);
    std::memcpy(&max, data + sizeof min, sizeof max);
    const double min0 = min;
    const double max0 = max;
    for (const double raw : {min0, max0}) {
        try {
            FormatTick(raw);
        } catch (const std::exception&) {
        }
    }
    const std::optional<double> step = ScaleAxis(min, max);
    if (!step)
        return 0;
    if (!std::isfinite(*step) || *step == 0 || !std::isfinite(min) || !std::isfinite(max))
        std::abort();
    if (*step > 0 && (min > min0 + *step || max < max0))
        std::abort();
    if (TickValues(min, max, *step).size() > 1001)
        std::abort();
    for (double tick : TickValues(min, max, *step))
        FormatTick(tick);
    return 0;
}
