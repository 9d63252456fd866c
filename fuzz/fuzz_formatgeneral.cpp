// Any double at any precision from 1 to 18: a text; with 18 digits it reads back as the same
// double.
#include "capture/Conversions.h"
#include "platform/RegionalSettings.h"
#include "stats/Ucalculo.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(double) + 1)
        return 0;
    double value = 0;
    std::memcpy(&value, data, sizeof value);
    const int precision = 1 + data[sizeof value] % 18;
    SetDecimalSeparator(data[sizeof value] & 0x80 ? QLatin1Char(',') : QLatin1Char('.'));
    const QString text = FormatGeneral(value, precision);
    if (text.isEmpty())
        std::abort();
    if (std::isfinite(value)) {
        const double back = static_cast<double>(StrToFloat(FormatGeneral(value, 18)));
        if (back != value && !(value == 0 && back == 0))
            std::abort();
    }
    return 0;
}
