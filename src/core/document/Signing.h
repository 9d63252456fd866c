#pragma once

// The account's signature at work: its key made and kept, a method file signed with it, and the
// text a signature puts on a printed "Realizó" / "Revisó" line.

#include "platform/SignerRegister.h"

#include <QByteArray>
#include <QString>

#include <optional>

class MethodDocument;

// Makes the account's key for the printed name under the passphrase, and the file of its public
// key beside it, ready for the laboratory's register but for its "Desde:" line; the public key
// file's path. Throws EvalError when the account has a key already (unless replace: the old one
// is then kept beside it as firma-anterior-N.json) or the passphrase is too short, FileError when
// a file cannot be written.
QString CreateAccountKey(const QString& printedName, const QString& passphrase,
                         bool replace = false);
// Throws EvalError, before anything is asked, when the account has a key and replace is not set.
void CheckNoAccountKey(bool replace);
// Seals the account's key under a new passphrase. Throws EvalError when the old passphrase is not
// the key's, the new one too short, or the account has no key.
void ChangeAccountPassphrase(const QString& oldPassphrase, const QString& newPassphrase);

// What a signer sees before signing: who signs by the register (or why the register will not
// vouch for the signature), from the account's key file and the account's login.
struct SignerFacts {
    QString name;        // the register's; the key file's when outside the register
    QString login;       // the account's
    QString fingerprint; // of the account's public key
    bool registered = false;
    QString warning; // why the signature would not print or hold; empty when it would
};
// Throws EvalError when the account has no key.
SignerFacts AccountSignerFacts(const SignerRegister& signers);

// The meaning as the history keeps it ("Realizó", "Revisó", "Aprobó") for one typed with or
// without its accent, in any case; none for another word.
std::optional<QString> SignatureMeaning(const QString& typed);

// The meaning of an earlier signature of the account's key over the file's content as it is now;
// empty when there is none.
QString EarlierOwnSignature(const QByteArray& fileBytes, const SignerRegister& signers);

// The bytes of a method file with the account's signature appended as an entry of its history.
// The name signed is the register's. Throws EvalError with the reason when it cannot be signed (no
// key, a passphrase that is not the key's, extra data this version cannot change, a history that
// no longer holds, the same signer a second time over the content when the laboratory allows one).
QByteArray SignedFileBytes(const QByteArray& fileBytes, const QString& meaning,
                           const QString& passphrase, const SignerRegister& signers);

// The text of the printed line of that meaning for the method as it is: from a signature that
// holds, by a signer in the laboratory's keyring, over the content printed; none when the method
// differs from its file or no such signature covers it.
std::optional<QString> SignatureLine(const MethodDocument& document, const QString& meaning,
                                     const SignerRegister& signers);
