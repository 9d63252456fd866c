// Any bytes as a .w10 file: the reader returns a method or refuses it with a message; a method
// it returns is written back and read again unchanged, unless it holds a line end, which the
// writer refuses.
#include "capture/MethodRecord.h"
#include "datafile/W10File.h"
#include "platform/Errors.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

bool HoldsLineEnd(const W10Method& method) {
    QStringList texts = {method.methodName, method.analyst, method.lotCountText, method.date};
    texts += method.values;
    for (const QString& caption : method.captions)
        texts.append(caption);
    for (const QString& text : texts) {
        if (std::any_of(text.cbegin(), text.cend(), IsLineEnd))
            return true;
    }
    return false;
}

} // namespace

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
        // The writer refuses an item that holds a line end (the reader lets a lone LF and the
        // like through as ordinary characters); it has no other reason to refuse what was read.
        if (!HoldsLineEnd(method))
            std::abort();
        return 0;
    }
    const W10Method again = DecodeW10(written);
    if (again.methodName != method.methodName || again.analyst != method.analyst ||
        again.lotCountText != method.lotCountText || again.date != method.date ||
        again.values != method.values || again.captions != method.captions)
        std::abort();
    return 0;
}
