#include "Signing.h"

#include "MethodDocument.h"
#include "datafile/EndOfData.h"
#include "datafile/MethodHistory.h"
#include "platform/Errors.h"
#include "platform/FileBytes.h"
#include "platform/PageTrace.h"
#include "platform/ProgramVersion.h"
#include "platform/SigningKey.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString Plain(const QString& text) {
    QString plain;
    for (const QChar c : text.normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing)
            plain += c.toLower();
    }
    return plain;
}

} // namespace

QString CreateAccountKey(const QString& printedName, const QString& passphrase) {
    const QString keyFile = AccountKeyFile();
    if (QFileInfo::exists(keyFile))
        throw EvalError(
            QStringLiteral("La cuenta ya tiene su firma en «%1»: no se reemplaza.").arg(keyFile));
    const QByteArray key = NewKeyFile(printedName, passphrase);
    QDir().mkpath(QFileInfo(keyFile).absolutePath());
    WriteFileBytes(keyFile, key);
    QFile::setPermissions(keyFile, QFile::ReadOwner | QFile::WriteOwner);
    const QString publicFile = AccountPublicKeyFile();
    WriteFileBytes(publicFile, PublicKeyText(PublicKeyOfKeyFile(key)));
    return publicFile;
}

std::optional<QString> SignatureMeaning(const QString& typed) {
    for (const QString& meaning : kSignatureMeanings) {
        if (Plain(meaning) == Plain(typed.trimmed()))
            return meaning;
    }
    return std::nullopt;
}

QByteArray SignedFileBytes(const QByteArray& fileBytes, const QString& meaning,
                           const QString& passphrase) {
    const QString keyFile = AccountKeyFile();
    if (!QFileInfo::exists(keyFile))
        throw EvalError(QStringLiteral("Esta cuenta no tiene firma: se crea con «Archivo › Mi "
                                       "firma...» o «evalhist --nueva-clave \"NOMBRE\"»."));
    const std::optional<SigningKey> key = UnlockKey(ReadFileBytes(keyFile), passphrase);
    if (!key)
        throw EvalError(QStringLiteral("La frase de paso no es la de la firma de esta cuenta: el "
                                       "método no se ha firmado."));
    const SplitFileBytes parts = SplitAtEndOfData(fileBytes);
    MethodExtras extras = DecodeExtras(parts.tail);
    if (!extras.WhyReadOnly().isEmpty() || extras.unreadable)
        throw EvalError(QStringLiteral("El método guarda después de sus datos algo que esta "
                                       "versión de evalhist no sabe leer: no se firma."));
    if (!extras.history.empty()) {
        const HistoryVerdict verdict = VerifyHistory(fileBytes);
        if (!verdict.intact)
            throw EvalError(verdict.text + QStringLiteral(" El método no se firma."));
    }
    const UserAccount account = CurrentUserAccount();
    AppendSignature(extras, fileBytes,
                    {QDateTime::currentDateTime(), account.login, account.fullName,
                     account.computer, ProgramVersion(), QString()},
                    meaning, *key);
    return parts.lines + EncodeExtras(extras);
}

std::optional<QString> SignatureLine(const MethodDocument& document, const QString& meaning) {
    if (document.Path().isEmpty() || document.DiffersFromFile())
        return std::nullopt;
    try {
        return SignatureLineText(document.FileBytes(),
                                 ContentSha256(document.LineBytes(), document.Extras()), meaning,
                                 ReadKeyring(KeyringFolder()));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}
