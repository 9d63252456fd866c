/*
 * Manages the signing key of the account and signs method files with it. The key lives in one file
 * per account, which is created, sealed again under a new passphrase, or read for its public
 * facts. Signing unlocks that key, checks that the method's extra data and history allow a
 * signature, appends the entry and returns new bytes, leaving the write to the caller. The
 * laboratory's register supplies the signer's name and decides what warning goes with it. Printed
 * signature lines are given only while the document equals its file.
 */
#include "Signing.h"

#include "MethodDocument.h"
#include "datafile/EndOfData.h"
#include "datafile/MethodHistory.h"
#include "platform/Errors.h"
#include "platform/FileBytes.h"
#include "platform/PageTrace.h"
#include "platform/ProgramVersion.h"
#include "platform/RecordWordTexts.h"
#include "platform/RecordWords.h"
#include "platform/Settings.h"
#include "platform/SigningKey.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

QString Plain(const QString& text) {
    QString plain;
    // Form D splits an accented letter into the letter and its mark, and the marks are then
    // dropped: "Á" becomes "a" and "ñ" becomes "n". Words typed without accents or in capitals so
    // compare equal.
    for (const QChar c : text.normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing)
            plain += c.toLower();
    }
    return plain;
}

} // namespace

void CheckNoAccountKey(bool replace) {
    const QString keyFile = AccountKeyFile();
    if (!replace && QFileInfo::exists(keyFile))
        throw EvalError(QCoreApplication::translate(
                            "Signing", "La cuenta ya tiene su firma en «%1»: no se reemplaza. "
                                       "Para cambiar su frase de paso: «evalhist --cambiar-frase»; "
                                       "para una clave nueva en lugar de una perdida: "
                                       "«evalhist --nueva-clave NOMBRE --reemplazar».")
                            .arg(keyFile));
}

QString CreateAccountKey(const QString& printedName, const QString& passphrase, bool replace) {
    // Checked here as well, so the rule holds even if the caller did not ask before it prompted
    // for a passphrase.
    CheckNoAccountKey(replace);
    const QString keyFile = AccountKeyFile();
    // The new key is made before the old file is touched, so a failure here leaves the account
    // with the key it had.
    const QByteArray key = NewKeyFile(printedName, passphrase);
    QDir().mkpath(QFileInfo(keyFile).absolutePath());
    if (QFileInfo::exists(keyFile)) {
        // The replaced key stays on the disk: its signatures verify by the register, not by it,
        // but nothing of the account's is ever deleted by a command.
        int n = 1;
        // Takes the first free number: with firma-anterior-1.json and firma-anterior-2.json
        // present, the old key becomes number 3.
        QString kept;
        do
            kept = QFileInfo(keyFile).absolutePath() +
                   QStringLiteral("/firma-anterior-%1.json").arg(n++);
        while (QFileInfo::exists(kept));
        // The old key must be out of the way before the write below, which goes to the same path.
        // If it cannot be moved, nothing has been written yet.
        if (!QFile::rename(keyFile, kept))
            throw FileError(QCoreApplication::translate(
                                "Signing", "La firma anterior «%1» no se puede apartar.")
                                .arg(keyFile));
    }
    WriteFileBytes(keyFile, key);
    // Only the owner may read or write the key. ChangeAccountPassphrase() sets the same
    // permissions again after its own write.
    QFile::setPermissions(keyFile, QFile::ReadOwner | QFile::WriteOwner);
    const QString publicFile = AccountPublicKeyFile();
    // This file is meant for the register: the key, the login it belongs to, and a commented line
    // for the keeper to fill in with the starting date. AccountSignerFacts() later compares the
    // register's login with the account's.
    WriteFileBytes(publicFile,
                   PublicKeyText(PublicKeyOfKeyFile(key)) +
                       "Usuario: " + CurrentUserAccount().login.toUtf8() +
                       "\n# El responsable del registro añade la fecha de alta de la clave:\n"
                       "# Desde: AAAA-MM-DD\n");
    return publicFile;
}

void ChangeAccountPassphrase(const QString& oldPassphrase, const QString& newPassphrase) {
    const QString keyFile = AccountKeyFile();
    if (!QFileInfo::exists(keyFile))
        throw EvalError(QCoreApplication::translate("Signing", "Esta cuenta no tiene firma."));
    // No value means that the old passphrase did not open the key. The file is written only after
    // that test, so a wrong passphrase leaves it as it was.
    const std::optional<QByteArray> resealed =
        ResealKeyFile(ReadFileBytes(keyFile), oldPassphrase, newPassphrase);
    if (!resealed)
        throw EvalError(QCoreApplication::translate(
            "Signing", "La frase de paso no es la de la firma de esta cuenta: no "
                       "se ha cambiado."));
    WriteFileBytes(keyFile, *resealed);
    QFile::setPermissions(keyFile, QFile::ReadOwner | QFile::WriteOwner);
}

SignerFacts AccountSignerFacts(const SignerRegister& signers) {
    const QString keyFile = AccountKeyFile();
    if (!QFileInfo::exists(keyFile))
        throw EvalError(QCoreApplication::translate(
            "Signing", "Esta cuenta no tiene firma: se crea con «Archivo › Mi "
                       "firma...» o «evalhist --nueva-clave \"NOMBRE\"»."));
    // The public key and the printed name are read without the passphrase, so these facts can be
    // shown before anyone is asked for it.
    const PublicKeyFacts key = PublicKeyOfKeyFile(ReadFileBytes(keyFile));
    SignerFacts facts;
    facts.login = CurrentUserAccount().login;
    facts.fingerprint = KeyFingerprint(key.publicKey);
    facts.name = key.printedName;
    // The entry is found by the key and not by the login, so an entry that gives this key to
    // another user is still found and reported below.
    const RegisterEntry* entry = signers.EntryOfKey(key.publicKey);
    const auto notPrinted = [](const QString& why) {
        return QCoreApplication::translate("Signing",
                                           "%1: la firma no se imprimirá ni se tendrá por válida.")
            .arg(why);
    };
    // The cases go from no entry to a usable one, and the first that applies gives the warning.
    // Complete() has to be asked before the last branch, which reads entry->from without testing
    // it.
    if (entry == nullptr) {
        facts.warning = notPrinted(QCoreApplication::translate(
            "Signing", "Su clave no está en el registro del laboratorio"));
    } else if (!entry->clashes.isEmpty()) {
        facts.warning =
            notPrinted(QCoreApplication::translate(
                           "Signing", "La entrada de su clave en el registro choca con otra (%1)")
                           .arg(entry->clashes.join(QStringLiteral("; "))));
    } else if (!entry->Complete()) {
        facts.warning =
            notPrinted(QCoreApplication::translate(
                           "Signing", "La entrada de su clave en el registro está incompleta (%1)")
                           .arg(entry->faults.join(QStringLiteral("; "))));
    } else {
        // The register's name replaces the one in the key file. The key counts as registered from
        // here on, even when the login or the dates still bring a warning.
        facts.name = entry->name;
        facts.registered = true;
        // Both end dates are inclusive: a key valid until 31 May brings no warning on that day and
        // one on 1 June. A wrong login is reported before the dates are looked at.
        const QDate today = QDate::currentDate();
        if (entry->login != facts.login)
            facts.warning =
                notPrinted(QCoreApplication::translate(
                               "Signing", "El registro da a su clave el usuario «%1», no «%2»")
                               .arg(entry->login, facts.login));
        else if (today < *entry->from)
            facts.warning =
                notPrinted(QCoreApplication::translate("Signing", "Su clave vale desde el %1")
                               .arg(entry->from->toString(Qt::ISODate)));
        else if (entry->until && today > *entry->until)
            facts.warning =
                notPrinted(QCoreApplication::translate("Signing", "Su clave se retiró el %1")
                               .arg(entry->until->toString(Qt::ISODate)));
    }
    return facts;
}

std::optional<QString> SignatureMeaning(const QString& typed) {
    for (const QString& meaning : RecordWords::kSignatureMeanings) {
        // The return value is the record's own spelling and not the typed one, since later
        // comparisons of meanings need the exact word.
        if (Plain(meaning) == Plain(typed.trimmed()))
            return meaning;
    }
    return std::nullopt;
}

QString EarlierOwnSignature(const QByteArray& fileBytes, const SignerRegister& signers) {
    const QString keyFile = AccountKeyFile();
    if (!QFileInfo::exists(keyFile))
        return QString();
    const QByteArray key = PublicKeyOfKeyFile(ReadFileBytes(keyFile)).publicKey;
    const auto [lines, tail] = SplitAtEndOfData(fileBytes);
    const MethodExtras extras = DecodeExtras(tail);
    // With kept data the history is not fully known, so no earlier signature is claimed.
    if (!extras.kept.isEmpty())
        return QString();
    const HistoryVerdict verdict = VerifyHistory(fileBytes, signers);
    for (const SignatureCheck& check : verdict.checks) {
        // check.entry counts from 1, so entry 3 is history[2]. The verdict and the extras come
        // from the same bytes, which keeps the two in step.
        const HistoryEntry& entry = extras.history[std::size_t(check.entry - 1)];
        // An earlier signature counts when it is not invalid, covers the content as it is now and
        // was made with this account's key. One made before the content changed has another hash,
        // so the same person may sign again after an edit.
        if (check.state != SignatureState::Invalid &&
            entry.contentSha256 == ContentSha256(lines, extras, entry) &&
            QByteArray::fromBase64(entry.publicKey.toLatin1()) == key)
            return entry.meaning;
    }
    return QString();
}

QByteArray SignedFileBytes(const QByteArray& fileBytes, const QString& meaning,
                           const QString& passphrase, const SignerRegister& signers) {
    const QString keyFile = AccountKeyFile();
    if (!QFileInfo::exists(keyFile))
        throw EvalError(QCoreApplication::translate(
            "Signing", "Esta cuenta no tiene firma: se crea con «Archivo › Mi "
                       "firma...» o «evalhist --nueva-clave \"NOMBRE\"»."));
    // The passphrase is tried before the method is examined, so a wrong one is reported first
    // whatever state the file is in.
    const std::optional<SigningKey> key = UnlockKey(ReadFileBytes(keyFile), passphrase);
    if (!key)
        throw EvalError(QCoreApplication::translate(
            "Signing", "La frase de paso no es la de la firma de esta cuenta: el "
                       "método no se ha firmado."));
    const SplitFileBytes parts = SplitAtEndOfData(fileBytes);
    MethodExtras extras = DecodeExtras(parts.tail);
    if (!extras.WhyReadOnly().isEmpty() || extras.unreadable)
        throw EvalError(QCoreApplication::translate(
            "Signing", "El método guarda después de sus datos algo que esta "
                       "versión de evalhist no sabe leer: no se firma."));
    // A method without history has nothing to verify and may start with a signature. Otherwise the
    // history must be intact; no register is passed, as the question is not who signed before.
    if (!extras.history.empty()) {
        const HistoryVerdict verdict = VerifyHistory(fileBytes);
        if (!verdict.intact)
            throw EvalError(QCoreApplication::translate("Signing", "%1 El método no se firma.")
                                .arg(verdict.text));
    }
    // One person may sign the same content under two meanings unless this setting forbids it.
    if (ReadSetting(Setting::OneSignerPerContent).toBool()) {
        const QString earlier = EarlierOwnSignature(fileBytes, signers);
        if (!earlier.isEmpty())
            throw EvalError(QCoreApplication::translate(
                                "Signing", "Ya firmó este contenido como «%1»: el laboratorio "
                                           "pide otra persona para cada firma. El método no se "
                                           "firma.")
                                .arg(ShownRecordWord(earlier)));
    }
    // A warning in the signer's facts does not stop the signature: a key outside the register
    // signs too, under the name from its key file.
    const UserAccount account = CurrentUserAccount();
    // The register's name is what the signature covers; outside it, the key file's.
    const SignerFacts signer = AccountSignerFacts(signers);
    AppendSignature(extras, fileBytes,
                    {QDateTime::currentDateTime(), account.login, signer.name, account.computer,
                     ProgramVersion(), QString()},
                    meaning, *key);
    // The lines are the input's own bytes and are not encoded again, so signing changes only the
    // extra data behind them.
    return parts.lines + EncodeExtras(extras);
}

std::optional<QString> SignatureLine(const MethodDocument& document, const QString& meaning,
                                     const SignerRegister& signers) {
    // The signatures are checked against the file's bytes, so a document that was never saved, or
    // that a save would write differently, gets no line.
    if (document.Path().isEmpty() || document.DiffersFromFile())
        return std::nullopt;
    try {
        return SignatureLineText(document.FileBytes(), document.LineBytes(), document.Extras(),
                                 meaning, signers);
    } catch (const std::exception&) {
        // A signature that cannot be checked leaves its line out instead of stopping the print;
        // MethodJobLabels() turns the missing value into an empty text.
        return std::nullopt;
    }
}
