#include "MethodDocument.h"

#include "capture/Conversions.h"
#include "datafile/EndOfData.h"
#include "platform/Errors.h"
#include "platform/FileBytes.h"

#include <QFileInfo>

namespace {

QString KiB(qsizetype bytes) {
    return QString::number((bytes + 1023) / 1024);
}

// What takes the room of the extra data, for the message of a save that cannot be written.
QString ExtraRoom(const MethodExtras& extras) {
    MethodExtras notes = extras;
    notes.history.clear();
    notes.source.clear();
    const qsizetype annotations = EncodeExtras(notes).size();
    return QStringLiteral("el historial de %1 guardados ocupa unos %2 KiB; las identificaciones, "
                          "exclusiones y demás datos, unos %3 KiB")
        .arg(extras.history.size())
        .arg(KiB(EncodeExtras(extras).size() - annotations))
        .arg(KiB(annotations));
}

} // namespace

MethodDocument MethodDocument::FromBytes(const QByteArray& bytes, const QString& path) {
    const SplitFileBytes parts = SplitAtEndOfData(bytes);
    if (parts.lines.size() > kMaxLineBytes)
        throw FileError(QStringLiteral("Los datos del método miden %1 bytes: un método no pasa de "
                                       "1 MiB (%2 bytes) antes de sus datos adicionales.")
                            .arg(parts.lines.size())
                            .arg(kMaxLineBytes));
    if (parts.tail.size() > kMaxExtraBytes)
        throw FileError(QStringLiteral("Los datos adicionales del método miden %1 bytes: no pasan "
                                       "de 8 MiB (%2 bytes).")
                            .arg(parts.tail.size())
                            .arg(kMaxExtraBytes));
    const W10Method method = DecodeW10(bytes);
    MethodDocument document;
    document.SetReadTexts(method.methodName, method.analyst, method.date, method.lotCountText,
                          method.values);
    const auto& c = method.captions;
    document.captions_ = {ChartCaptions{c[0], c[1], c[2]}, ChartCaptions{c[3], c[4], c[5]}};
    document.extras_ = DecodeExtras(method.tail);
    document.annotations_ = document.extras_.Annotations();
    document.path_ = path;
    document.fileBytes_ = bytes;
    return document;
}

MethodDocument MethodDocument::FromFile(const QString& path) {
    return FromBytes(ReadFileBytes(path), path);
}

void MethodDocument::SetAnnotations(const LotAnnotations& annotations) {
    extras_.SetAnnotations(annotations);
    RecordTexts::SetAnnotations(annotations);
}

void MethodDocument::SetExtras(const MethodExtras& extras) {
    if (extras == extras_)
        return;
    extras_ = extras;
    annotations_ = extras.Annotations();
    Changed();
}

void MethodDocument::SetSpec(const SpecLimits& spec, CapabilityLots lots) {
    MethodExtras extras = extras_;
    extras.spec = spec;
    // The choice the user made replaces one this version could only keep.
    if (lots != extras.capabilityLots)
        extras.specUnknown.remove(QStringLiteral("lots"));
    extras.capabilityLots = lots;
    SetExtras(extras);
}

W10Method MethodDocument::Lines() const {
    W10Method method;
    method.methodName = methodName();
    method.analyst = analyst();
    method.lotCountText = lotCountText();
    method.date = date();
    const int count = StrToInt(lotCountText());
    // Each value as it was written or typed, never as the session reads it.
    const QStringList& values = ValueTexts();
    for (int lot = 1; lot <= count; ++lot)
        method.values.append(lot <= values.size() ? values.at(lot - 1) : QString());
    method.captions = {captions_[0].title, captions_[0].xLabel, captions_[0].yLabel,
                       captions_[1].title, captions_[1].xLabel, captions_[1].yLabel};
    return method;
}

QByteArray MethodDocument::LineBytes() const {
    const QByteArray lines = EncodeW10(Lines());
    if (lines.size() > kMaxLineBytes)
        throw FileError(QStringLiteral("El método no se ha guardado: sus datos medirían %1 bytes "
                                       "y un archivo de método no guarda más de 1 MiB (%2 bytes) "
                                       "antes de sus datos adicionales.")
                            .arg(lines.size())
                            .arg(kMaxLineBytes));
    return lines;
}

QByteArray MethodDocument::SaveBytes() const {
    return SaveBytes(extras_);
}

QByteArray MethodDocument::SaveBytes(const MethodExtras& extras) const {
    const QByteArray tail = EncodeExtras(extras);
    if (tail.size() > kMaxExtraBytes)
        throw FileError(QStringLiteral("El método no se ha guardado: sus datos adicionales "
                                       "medirían %1 bytes y un archivo de método no guarda más de "
                                       "8 MiB (%2 bytes) de ellos (%3).")
                            .arg(tail.size())
                            .arg(kMaxExtraBytes)
                            .arg(ExtraRoom(extras)));
    return LineBytes() + tail;
}

bool MethodDocument::DiffersFromFile() const {
    if (path_.isEmpty())
        return true;
    try {
        return SaveBytes() != fileBytes_;
    } catch (const std::exception&) {
        return true;
    }
}

void MethodDocument::Saved(const QString& path, const QByteArray& bytes,
                           const MethodExtras& extras) {
    path_ = path;
    fileBytes_ = bytes;
    extras_ = extras;
    annotations_ = extras.Annotations();
    // What was written is what a later read gives back.
    extras_.source = SplitAtEndOfData(bytes).tail;
    SetModified(false);
}

void WriteMethodFile(const QString& path, const QByteArray& bytes) {
    try {
        WriteFileBytes(path, bytes);
    } catch (const FileError& error) {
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
