#include "W10File.h"

#include "EndOfData.h"
#include "capture/Conversions.h"
#include "capture/MethodRecord.h"
#include "platform/Errors.h"
#include "platform/Windows1252.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// One item of the file. Its field is named in the message when the item cannot be written.
// Only a CR (which ends the line) and the end-of-data byte would break the file; any other
// character, a lone LF from a file among them, is written as it is, so that a method that opened
// saves back. Line ends typed or pasted into a field are blanks before they get here.
QByteArray EncodeItem(const QString& field, const QString& text) {
    if (text.contains(QLatin1Char('\r')))
        throw EvalError(
            QCoreApplication::translate(
                "W10File", "El campo «%1» contiene un retorno de carro y no se puede guardar.")
                .arg(field));
    if (text.contains(QLatin1Char(kEndOfData)))
        throw EvalError(QCoreApplication::translate(
                            "W10File", "El campo «%1» contiene el carácter de fin de datos (␚) "
                                       "y no se puede guardar.")
                            .arg(field));
    bool complete = false;
    const QByteArray bytes = EncodeWindows1252(text, &complete);
    if (complete)
        return bytes;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A character outside the basic plane is two UTF-16 units; it is named whole.
        const qsizetype length =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()
                ? 2
                : 1;
        const QString character = text.mid(i, length);
        bool encoded = false;
        EncodeWindows1252(character, &encoded);
        if (!encoded)
            throw EvalError(
                QCoreApplication::translate(
                    "W10File", "El carácter «%1» no se puede guardar en un archivo .w10.")
                    .arg(character));
        i += length - 1;
    }
    throw EvalError(QCoreApplication::translate(
                        "W10File", "El texto «%1» no se puede guardar en un archivo .w10.")
                        .arg(MessageExcerpt(text)));
}

// The lines of the data, as bytes, by the reader's rules.
QList<QByteArray> SplitLines(const QByteArray& bytes) {
    QList<QByteArray> lines;
    QByteArray line;
    qsizetype i = 0;
    const qsizetype size = bytes.size();
    bool pending = false;
    for (; i < size && bytes[i] != kEndOfData; ++i) {
        const char c = bytes[i];
        pending = true;
        if (c == '\r') {
            lines.append(line);
            line.clear();
            pending = false;
            if (i + 1 < size && bytes[i + 1] == '\n')
                ++i;
        } else {
            line.append(c);
        }
    }
    if (pending)
        lines.append(line);
    return lines;
}

} // namespace

QByteArray EncodeW10(const W10Method& method) {
    QByteArray bytes;
    const auto line = [&bytes](const QString& field, const QString& text) {
        bytes += EncodeItem(field, text);
        bytes += "\r\n";
    };
    line(QCoreApplication::translate("W10File", "Nombre del método"), method.methodName);
    line(QCoreApplication::translate("W10File", "Nombre del Analista"), method.analyst);
    line(QCoreApplication::translate("W10File", "Número de Lotes"), method.lotCountText);
    line(QCoreApplication::translate("W10File", "Fecha"), method.date);
    for (qsizetype lot = 0; lot < method.values.size(); ++lot)
        line(LotTitle(static_cast<int>(lot) + 1), method.values[lot]);
    const std::array<QString, 6> kCaptionFields = {
        QCoreApplication::translate("W10File", "Título de la carta de control"),
        QCoreApplication::translate("W10File", "Eje X de la carta de control"),
        QCoreApplication::translate("W10File", "Eje Y de la carta de control"),
        QCoreApplication::translate("W10File", "Título de la carta de amplitud móvil"),
        QCoreApplication::translate("W10File", "Eje X de la carta de amplitud móvil"),
        QCoreApplication::translate("W10File", "Eje Y de la carta de amplitud móvil")};
    for (std::size_t i = 0; i < method.captions.size(); ++i)
        line(kCaptionFields[i], method.captions[i]);
    return bytes;
}

W10Method DecodeW10(const QByteArray& bytes) {
    const QList<QByteArray> lines = SplitLines(bytes);
    qsizetype next = 0;
    const auto read = [&lines, &next]() -> QString {
        const QByteArray raw = next < lines.size() ? lines[next] : QByteArray();
        ++next;
        return DecodeWindows1252(raw);
    };
    W10Method method;
    method.methodName = read();
    method.analyst = read();
    method.lotCountText = read();
    method.date = read();
    const int count = StrToInt(method.lotCountText);
    if (!LotCountInRange(count))
        throw RangeError(LotCountRangeMessage());
    for (int lot = 1; lot <= count; ++lot)
        method.values.append(read());
    for (QString& caption : method.captions)
        caption = read();
    method.tail = SplitAtEndOfData(bytes).tail;
    return method;
}
