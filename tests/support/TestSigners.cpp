/*
 * Builds signer registers in memory: RegisterEntryText writes an entry's text, and RegisterOf
 * parses a list of such texts as if they were files of one folder.
 */
#include "TestSigners.h"

QByteArray RegisterEntryText(const QByteArray& publicKey, const QString& name, const QString& login,
                             const QString& from, const QString& until) {
    QByteArray text = "Firma de evalhist\n";
    const auto line = [&text](const char* label, const QString& value) {
        if (!value.isEmpty())
            text += QByteArray(label) + ": " + value.toUtf8() + '\n';
    };
    line("Firmante", name);
    line("Clave pública Ed25519", QString::fromLatin1(publicKey.toBase64()));
    line("Usuario", login);
    line("Desde", from);
    line("Hasta", until);
    return text;
}

SignerRegister RegisterOf(const QList<QByteArray>& texts) {
    SignerRegister signers;
    signers.folder = QStringLiteral("/registro");
    // File names count from 1, so texts[0] becomes "1.txt".
    for (qsizetype i = 0; i < texts.size(); ++i)
        signers.entries.push_back(
            ParseRegisterEntry(QStringLiteral("%1.txt").arg(i + 1), texts[i]));
    // Clashes are looked for across entries, so the list must be complete first.
    FindClashes(signers.entries);
    return signers;
}
