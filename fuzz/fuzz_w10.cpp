// Any bytes as a .w10 file: the reader returns a method or refuses it with a message; a method
// it returns is written back, never refused, and read again unchanged.
#include "datafile/W10File.h"
#include "platform/Errors.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    W10Method method;
    try {
        method = DecodeW10(bytes);
    } catch (const EvalError&) {
        return 0;
    }
    if (method.values.size() < 2 || method.values.size() > 100)
        std::abort();
    QByteArray written;
    try {
        written = EncodeW10(method);
    } catch (const EvalError&) {
        std::abort();
    }
    const W10Method again = DecodeW10(written);
    if (again.methodName != method.methodName || again.analyst != method.analyst ||
        again.lotCountText != method.lotCountText || again.date != method.date ||
        again.values != method.values || again.captions != method.captions)
        std::abort();
    return 0;
}
