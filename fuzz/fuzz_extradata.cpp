// Any bytes after a method's lines: the extra data's reader never fails, and what it read is
// written back byte for byte while nothing changed; a change reads back as made.
#include "datafile/ExtraData.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray tail(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    MethodExtras extras = DecodeExtras(tail);
    if (EncodeExtras(extras) != tail)
        std::abort();
    if (!extras.WhyReadOnly().isEmpty())
        return 0;
    extras.lots[1].id = QStringLiteral("L-1");
    extras.spec.lower = 98.5;
    extras.stages[2] = QStringLiteral("Columna nueva");
    const MethodExtras again = DecodeExtras(EncodeExtras(extras));
    // End-of-data padding gives way to the block.
    if (extras.keptIsPadding) {
        extras.kept.clear();
        extras.keptIsPadding = false;
    }
    if (!(again == extras))
        std::abort();
    return 0;
}
