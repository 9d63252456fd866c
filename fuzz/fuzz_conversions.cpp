// Any text through the two conversions: a value or a conversion error, never anything else; a
// decimal value is finite, and an accepted integer reads the same when written back in decimal.
#include "capture/Conversions.h"
#include "platform/Errors.h"
#include "platform/RegionalSettings.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    SetDecimalSeparator(data[0] & 1 ? QLatin1Char(',') : QLatin1Char('.'));
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1),
                                           static_cast<qsizetype>(size - 1));
    try {
        const int value = StrToInt(text);
        if (StrToInt(QString::number(value)) != value)
            std::abort();
    } catch (const ConversionError&) {
    }
    try {
        const long double value = StrToFloat(text);
        if (!std::isfinite(value))
            std::abort();
    } catch (const ConversionError&) {
    }
    return 0;
}
