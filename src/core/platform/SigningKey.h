#pragma once

// The account's signing key (Ed25519, its secret half kept encrypted under a passphrase with
// Argon2id and secretbox, all from libsodium), and the public key a signer hands to the
// laboratory for its register of signers.

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <optional>

// An unlocked secret key, wiped from memory when it goes.
class SigningKey final {
public:
    SigningKey() = default;
    SigningKey(const SigningKey&) = delete;
    SigningKey& operator=(const SigningKey&) = delete;
    SigningKey(SigningKey&& other) noexcept;
    SigningKey& operator=(SigningKey&&) = delete;
    ~SigningKey();

    const QString& PrintedName() const { return name_; }
    const QByteArray& PublicKey() const { return publicKey_; }
    // The detached signature of the message (64 bytes).
    QByteArray Sign(const QByteArray& message) const;

private:
    friend std::optional<SigningKey> UnlockKey(const QByteArray& keyFile,
                                               const QString& passphrase);
    friend std::optional<QByteArray> ResealKeyFile(const QByteArray& keyFile,
                                                   const QString& oldPassphrase,
                                                   const QString& newPassphrase);
    QString name_;
    QByteArray publicKey_;
    std::array<unsigned char, 64> secret_{};
};

// The fewest characters a passphrase has.
inline constexpr qsizetype kMinPassphrase = 8;

// A new key pair for the signer's printed name, as the account's key file keeps it: the secret key
// encrypted with the passphrase. Throws EvalError when the passphrase is too short or the library
// cannot start.
QByteArray NewKeyFile(const QString& printedName, const QString& passphrase);
// The key of the account's key file; none when the passphrase is not its own. Throws FileError for
// a file that is not a key file.
std::optional<SigningKey> UnlockKey(const QByteArray& keyFile, const QString& passphrase);
// The same key file sealed under a new passphrase; none when the old one is not its own. Throws
// EvalError when the new passphrase is too short, FileError for a file that is not a key file.
std::optional<QByteArray> ResealKeyFile(const QByteArray& keyFile, const QString& oldPassphrase,
                                        const QString& newPassphrase);
// The printed name and public key a key file holds, without its passphrase; throws FileError for
// a file that is not a key file.
struct PublicKeyFacts {
    QString printedName;
    QByteArray publicKey;
};
PublicKeyFacts PublicKeyOfKeyFile(const QByteArray& keyFile);

// Whether the signature is the key's over the message.
bool SignatureHolds(const QByteArray& publicKey, const QByteArray& message,
                    const QByteArray& signature);

// The small text file of a public key that a laboratory puts in its keyring, and its key back
// (none for a text that holds none).
QByteArray PublicKeyText(const PublicKeyFacts& facts);
std::optional<QByteArray> PublicKeyOfText(const QByteArray& text);

// The account's key file and its public key's file, in the account's settings folder.
QString AccountKeyFile();
QString AccountPublicKeyFile();
