/*
 * Turns a method file into a capture window and a method record back into file bytes. Opening
 * decodes the whole file, fills the window and then the two output arguments; saving encodes
 * everything in memory before the disk is touched. The extras form a block of their own after the
 * encoded method.
 */
#include "FileCommands.h"

#include "capture/Conversions.h"
#include "capture/Fdatos.h"
#include "datafile/ExtraData.h"
#include "datafile/W10File.h"
#include "platform/Errors.h"
#include "platform/FileBytes.h"

#include <QFileInfo>

#include <memory>

TFinforma* OpenMethod(const QString& path, MethodCaptions& captions, MethodExtras& extras) {
    // The file is read completely before the window exists, so that a file that cannot be read
    // leaves no window behind.
    const W10Method method = DecodeW10(ReadFileBytes(path));
    const int count = static_cast<int>(method.values.size());
    auto capture = std::make_unique<TFinforma>();
    // Lots start at row 1, so 25 lots need 26 rows and fill rows 1 to 25 from values 0 to 24.
    capture->SetRowCount(count + 1);
    capture->setWindowTitle(path);
    capture->SetFields(method.methodName, method.analyst, method.date, method.lotCountText);
    for (int lot = 1; lot <= count; ++lot)
        capture->SetCellText(1, lot, method.values[lot - 1]);
    capture->MakeReadOnly();
    captions = CaptionsOf(method);
    extras = DecodeExtras(method.tail);
    // The caller owns the window from here; an exception on an earlier line destroys it.
    return capture.release();
}

MethodCaptions CaptionsOf(const W10Method& method) {
    // MethodBytes lists the six captions in this same order; a change in one needs the other.
    const auto& c = method.captions;
    return {ChartCaptions{c[0], c[1], c[2]}, ChartCaptions{c[3], c[4], c[5]}};
}

QByteArray MethodBytes(const MethodRecord& record, const MethodCaptions& captions,
                       const MethodExtras& extras) {
    W10Method method;
    method.methodName = record.methodName();
    method.analyst = record.analyst();
    method.lotCountText = record.lotCountText();
    method.date = record.date();
    // The lots written follow this text: "25" stores lots 1 to 25.
    const int count = StrToInt(method.lotCountText);
    for (int lot = 1; lot <= count; ++lot)
        method.values.append(LotText(record, lot));
    method.captions = {captions[0].title, captions[0].xLabel, captions[0].yLabel,
                       captions[1].title, captions[1].xLabel, captions[1].yLabel};
    return EncodeW10(method) + EncodeExtras(extras);
}

void WriteMethod(const QString& path, const MethodRecord& record, const MethodCaptions& captions,
                 const MethodExtras& extras) {
    // Encoded first, so a conversion error leaves the file on the disk untouched.
    const QByteArray bytes = MethodBytes(record, captions, extras);
    try {
        WriteFileBytes(path, bytes);
    } catch (const FileError& error) {
        // Only an error that names a folder gets the message below; others pass unchanged.
        if (error.Folder().isEmpty())
            throw;
        throw FileError(
            QStringLiteral("No se puede crear un archivo nuevo en la carpeta «%1», "
                           "donde el método se escribe antes de reemplazar el "
                           "archivo anterior: el método no se ha guardado y «%2» "
                           "queda como estaba.")
                .arg(MessageExcerpt(error.Folder()), MessageExcerpt(QFileInfo(path).fileName())),
            error.SystemError(), error.Folder());
    }
}
