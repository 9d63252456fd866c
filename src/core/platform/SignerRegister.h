#pragma once

// The laboratory's register of signers: one small text file per key in the laboratory's
// "claves" folder, written by its administrator. It is the only source of a signer's identity:
// the printed name, the login and the key's validity that every output shows come from here,
// never from the signer's own key file.
//
//   Firma de evalhist
//   Firmante: Ana Gómez
//   Clave pública Ed25519: <base 64>
//   Usuario: agomez
//   Desde: 2026-01-12
//   Hasta: 2027-01-11          (optional: the key is retired from the end of that day)

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct RegisterEntry {
    QString file; // its file's name in the folder
    QString name;
    QString login;
    QByteArray publicKey; // empty when the file holds none
    std::optional<QDate> from;
    std::optional<QDate> until;
    // Why the entry vouches for nobody (a line missing or malformed); empty when it is complete.
    QStringList faults;
    // Another entry with the same key, or the same name or login for days both are valid: every
    // signature it could match is refused.
    QStringList clashes;
    bool Complete() const { return faults.isEmpty(); }
};

struct SignerRegister {
    QString folder;
    std::vector<RegisterEntry> entries;
    QStringList faults; // of the folder itself (missing, unreadable)
    // The entry of that public key; none when no entry holds it.
    const RegisterEntry* EntryOfKey(const QByteArray& publicKey) const;
    bool HasFaults() const;
};

// The register as the files of the folder say it, in the order of their names.
SignerRegister ReadSignerRegister(const QString& folder);
// The register in the laboratory's own folder, read now.
SignerRegister LaboratorySigners();
// One file's entry (file: its name, shown in faults).
RegisterEntry ParseRegisterEntry(const QString& file, const QByteArray& text);
// Marks the entries that share a name, a login or a key.
void FindClashes(std::vector<RegisterEntry>& entries);

// A public key's short fingerprint: the first 16 hex digits of its SHA-256.
QString KeyFingerprint(const QByteArray& publicKey);

// How the register judges a signature whose cryptography holds, made at `time` (ISO 8601 with
// its offset) under `login` and `name` with the key.
enum class SignerState { Valid, Outside, Refused };
struct SignerJudgement {
    SignerState state = SignerState::Outside;
    const RegisterEntry* entry = nullptr; // the register's entry of the key, complete or not
    QString text; // "válida", "válida (clave retirada el …)", "no válida: …", outside: why
};
SignerJudgement JudgeSigner(const SignerRegister& signers, const QByteArray& publicKey,
                            const QString& login, const QString& name, const QString& time);

// The lines --registro prints, one per entry, and whether the register has no problem.
struct RegisterListing {
    QStringList lines;
    bool sound = true;
};
RegisterListing ListSignerRegister(const SignerRegister& signers);
