#pragma once

// The account's signature at work: its key made and kept, a method file signed with it, and the
// text a signature puts on a printed "Realizó" / "Revisó" line.

#include <QByteArray>
#include <QString>

#include <optional>

class MethodDocument;

// Makes the account's key for the printed name under the passphrase, and the file of its public
// key beside it; the public key file's path. Throws EvalError when the account has a key already
// or the passphrase is too short, FileError when a file cannot be written.
QString CreateAccountKey(const QString& printedName, const QString& passphrase);

// The meaning as the history keeps it ("Realizó", "Revisó", "Aprobó") for one typed with or
// without its accent, in any case; none for another word.
std::optional<QString> SignatureMeaning(const QString& typed);

// The bytes of a method file with the account's signature appended as an entry of its history.
// Throws EvalError with the reason when it cannot be signed (no key, a passphrase that is not the
// key's, extra data this version cannot change, a history that no longer holds).
QByteArray SignedFileBytes(const QByteArray& fileBytes, const QString& meaning,
                           const QString& passphrase);

// The text of the printed line of that meaning for the method as it is: from a signature that
// holds, by a signer in the laboratory's keyring, over the content printed; none when the method
// differs from its file or no such signature covers it.
std::optional<QString> SignatureLine(const MethodDocument& document, const QString& meaning);
