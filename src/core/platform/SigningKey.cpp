/*
 * Makes, seals, opens and uses a person's Ed25519 signing key through libsodium. A key file is a
 * JSON object with the name and public key in clear and the secret key encrypted under a key
 * derived from the passphrase. NewKeyFile and ResealKeyFile both build it through SealedKeyFile,
 * and UnlockKey turns it back into a SigningKey that can sign. The functions return bytes and
 * paths and write no file themselves. The library must be started before it is used, and buffers
 * that held secrets are wiped on each way out.
 */
#include "SigningKey.h"

#include "Errors.h"
#include "Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <sodium.h>

#include <mutex>

static_assert(crypto_sign_SECRETKEYBYTES == 64);

namespace {

// sodium_init gives 0 the first time, 1 if the library was already started and -1 on failure. It
// is tried once per run: after a failure, each later call throws again without another try.
void StartSodium() {
    static std::once_flag started;
    static bool ready = false;
    std::call_once(started, [] { ready = sodium_init() >= 0; });
    if (!ready)
        throw EvalError(QCoreApplication::translate(
            "SigningKey", "La biblioteca de firmas (libsodium) no se puede iniciar."));
}

const unsigned char* Bytes(const QByteArray& bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

// data() detaches an array shared with other copies, so what the library writes does not reach
// them.
unsigned char* Bytes(QByteArray& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

// The passphrase's UTF-8 bytes, wiped when they go.
class Passphrase final {
public:
    explicit Passphrase(const QString& text) : bytes_(text.toUtf8()) {}
    ~Passphrase() { sodium_memzero(bytes_.data(), static_cast<std::size_t>(bytes_.size())); }
    // A copy would share its bytes with the original, and data() in the destructor would then
    // detach and wipe a fresh duplicate, leaving the real bytes in memory. For the same reason, do
    // not keep a copy of what bytes() returns.
    Passphrase(const Passphrase&) = delete;
    Passphrase& operator=(const Passphrase&) = delete;
    const QByteArray& bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

// The secretbox key the passphrase gives with the file's salt and limits; false when the
// library runs out of memory.
bool DeriveKey(const Passphrase& passphrase, const QByteArray& salt, unsigned long long ops,
               std::size_t mem, std::array<unsigned char, crypto_secretbox_KEYBYTES>& key) {
    // The same passphrase, salt and limits give the same key, which is why the file stores the
    // last three. The algorithm is not stored: changing it here would leave existing files
    // impossible to open.
    return crypto_pwhash(key.data(), key.size(), passphrase.bytes().constData(),
                         static_cast<unsigned long long>(passphrase.bytes().size()), Bytes(salt),
                         ops, mem, crypto_pwhash_ALG_ARGON2ID13) == 0;
}

// Both the member's name and the mark of the format: KeyObject accepts a file when this member is
// 1.
const QString kKind = QStringLiteral("evalhist-firma");

// Text that is not JSON, or whose top level is not an object, ends in the same error as a missing
// mark, since a missing member reads as 0.
QJsonObject KeyObject(const QByteArray& keyFile) {
    const QJsonDocument document = QJsonDocument::fromJson(keyFile);
    const QJsonObject object = document.object();
    if (!document.isObject() || object.value(kKind).toInt() != 1)
        throw FileError(QCoreApplication::translate(
            "SigningKey", "El archivo de la firma de la cuenta está dañado o no es "
                          "de evalhist."));
    return object;
}

// Base 64 is decoded leniently here, so the size is what reveals a missing or cut member. A
// negative `size` would skip that check.
QByteArray Member(const QJsonObject& object, const char* key, qsizetype size) {
    const QByteArray bytes =
        QByteArray::fromBase64(object.value(QLatin1String(key)).toString().toLatin1());
    if (size >= 0 && bytes.size() != size)
        throw FileError(QCoreApplication::translate(
            "SigningKey", "El archivo de la firma de la cuenta está dañado."));
    return bytes;
}

QString SettingsFolder() {
    return QFileInfo(AccountSettingsFile()).absolutePath();
}

// Shared by PublicKeyText and PublicKeyOfText, so both sides change together. Its label is also
// one that ParseRegisterEntry looks for.
const QByteArray kKeyLine = "Clave pública Ed25519: ";

} // namespace

SigningKey::SigningKey(SigningKey&& other) noexcept
    : name_(std::move(other.name_)), publicKey_(std::move(other.publicKey_)),
      secret_(other.secret_) {
    // The secret was copied, not moved, so the source has to be wiped or two copies would remain.
    sodium_memzero(other.secret_.data(), other.secret_.size());
}

SigningKey::~SigningKey() {
    sodium_memzero(secret_.data(), secret_.size());
}

// The length pointer is null because an Ed25519 signature has a fixed size, 64 bytes.
QByteArray SigningKey::Sign(const QByteArray& message) const {
    QByteArray signature(crypto_sign_BYTES, '\0');
    crypto_sign_detached(Bytes(signature), nullptr, Bytes(message),
                         static_cast<unsigned long long>(message.size()), secret_.data());
    return signature;
}

namespace {

// The key file of a key pair: its secret half sealed under the passphrase.
QByteArray SealedKeyFile(const QString& printedName, const QByteArray& publicKey,
                         const unsigned char* secret, std::size_t secretSize,
                         const QString& passphrase) {
    // Callers must have started the library: NewKeyFile does it directly, ResealKeyFile through
    // UnlockKey. The length counts UTF-16 units, so a character outside the basic plane counts as
    // two.
    if (passphrase.size() < kMinPassphrase)
        throw EvalError(QCoreApplication::translate(
                            "SigningKey", "La frase de paso tiene menos de %1 caracteres.")
                            .arg(kMinPassphrase));
    // Salt and nonce are drawn anew for each file, so sealing the same key twice under the same
    // passphrase gives different bytes.
    QByteArray salt(crypto_pwhash_SALTBYTES, '\0');
    randombytes_buf(salt.data(), static_cast<std::size_t>(salt.size()));
    QByteArray nonce(crypto_secretbox_NONCEBYTES, '\0');
    randombytes_buf(nonce.data(), static_cast<std::size_t>(nonce.size()));
    const unsigned long long ops = crypto_pwhash_OPSLIMIT_INTERACTIVE;
    const std::size_t mem = crypto_pwhash_MEMLIMIT_INTERACTIVE;
    std::array<unsigned char, crypto_secretbox_KEYBYTES> key{};
    const Passphrase words(passphrase);
    const bool derived = DeriveKey(words, salt, ops, mem, key);
    // The box is the secret plus its authentication tag: 64 + 16 = 80 bytes, the size UnlockKey
    // demands.
    QByteArray sealed(static_cast<qsizetype>(crypto_secretbox_MACBYTES + secretSize), '\0');
    if (derived)
        crypto_secretbox_easy(Bytes(sealed), secret, secretSize, Bytes(nonce), key.data());
    // Wiped before the failure is reported, so the throw cannot skip it.
    sodium_memzero(key.data(), key.size());
    if (!derived)
        throw EvalError(QCoreApplication::translate(
            "SigningKey", "No hay memoria para proteger la clave con la frase de "
                          "paso."));
    QJsonObject object;
    object.insert(kKind, 1);
    object.insert(QStringLiteral("name"), printedName.trimmed());
    object.insert(QStringLiteral("public"), QString::fromLatin1(publicKey.toBase64()));
    object.insert(QStringLiteral("salt"), QString::fromLatin1(salt.toBase64()));
    object.insert(QStringLiteral("nonce"), QString::fromLatin1(nonce.toBase64()));
    object.insert(QStringLiteral("secret"), QString::fromLatin1(sealed.toBase64()));
    object.insert(QStringLiteral("ops"), static_cast<qint64>(ops));
    object.insert(QStringLiteral("mem"), static_cast<qint64>(mem));
    return QJsonDocument(object).toJson();
}

} // namespace

QByteArray NewKeyFile(const QString& printedName, const QString& passphrase) {
    StartSodium();
    // Checked before a key pair exists. SealedKeyFile checks again for the sake of ResealKeyFile,
    // which does not pass through here.
    if (passphrase.size() < kMinPassphrase)
        throw EvalError(QCoreApplication::translate(
                            "SigningKey", "La frase de paso tiene menos de %1 caracteres.")
                            .arg(kMinPassphrase));
    if (printedName.trimmed().isEmpty())
        throw EvalError(QCoreApplication::translate("SigningKey", "Falta el nombre del firmante."));
    QByteArray publicKey(crypto_sign_PUBLICKEYBYTES, '\0');
    std::array<unsigned char, crypto_sign_SECRETKEYBYTES> secret{};
    crypto_sign_keypair(Bytes(publicKey), secret.data());
    // A plain array does not wipe itself, so both the return and any exception have to do it.
    try {
        QByteArray file =
            SealedKeyFile(printedName, publicKey, secret.data(), secret.size(), passphrase);
        sodium_memzero(secret.data(), secret.size());
        return file;
    } catch (...) {
        sodium_memzero(secret.data(), secret.size());
        throw;
    }
}

// The key pair and the name stay the same, so earlier signatures still hold and the register's
// entry needs no change. None means the old passphrase did not open the file; this is found out
// before the new one is checked.
std::optional<QByteArray> ResealKeyFile(const QByteArray& keyFile, const QString& oldPassphrase,
                                        const QString& newPassphrase) {
    const std::optional<SigningKey> key = UnlockKey(keyFile, oldPassphrase);
    if (!key)
        return std::nullopt;
    return SealedKeyFile(key->name_, key->publicKey_, key->secret_.data(), key->secret_.size(),
                         newPassphrase);
}

// None is kept for a box that does not open, normally a wrong passphrase. A damaged file throws
// FileError, and a lack of memory throws EvalError.
std::optional<SigningKey> UnlockKey(const QByteArray& keyFile, const QString& passphrase) {
    StartSodium();
    const QJsonObject object = KeyObject(keyFile);
    const QByteArray salt = Member(object, "salt", crypto_pwhash_SALTBYTES);
    const QByteArray nonce = Member(object, "nonce", crypto_secretbox_NONCEBYTES);
    const QByteArray sealed =
        Member(object, "secret", crypto_secretbox_MACBYTES + crypto_sign_SECRETKEYBYTES);
    // A missing or non-numeric limit reads as 0, which is under the minimum and so counts as
    // damage.
    const qint64 ops = object.value(QStringLiteral("ops")).toInteger();
    const qint64 mem = object.value(QStringLiteral("mem")).toInteger();
    // Limits beyond what the library allows, or far beyond its own, are a damaged file, not a
    // reason to hang the program.
    if (ops < static_cast<qint64>(crypto_pwhash_OPSLIMIT_MIN) ||
        ops > static_cast<qint64>(crypto_pwhash_OPSLIMIT_SENSITIVE) ||
        mem < static_cast<qint64>(crypto_pwhash_MEMLIMIT_MIN) ||
        mem > static_cast<qint64>(crypto_pwhash_MEMLIMIT_SENSITIVE))
        throw FileError(QCoreApplication::translate(
            "SigningKey", "El archivo de la firma de la cuenta está dañado."));
    SigningKey key;
    key.name_ = object.value(QStringLiteral("name")).toString();
    key.publicKey_ = Member(object, "public", crypto_sign_PUBLICKEYBYTES);
    std::array<unsigned char, crypto_secretbox_KEYBYTES> boxKey{};
    const Passphrase words(passphrase);
    if (!DeriveKey(words, salt, static_cast<unsigned long long>(ops), static_cast<std::size_t>(mem),
                   boxKey))
        throw EvalError(QCoreApplication::translate(
            "SigningKey", "No hay memoria para abrir la clave con la frase de paso."));
    // The tag is checked before anything is decrypted. A wrong passphrase and an altered salt,
    // nonce or box all fail alike here and cannot be told apart.
    const int opened = crypto_secretbox_open_easy(key.secret_.data(), Bytes(sealed),
                                                  static_cast<unsigned long long>(sealed.size()),
                                                  Bytes(nonce), boxKey.data());
    sodium_memzero(boxKey.data(), boxKey.size());
    if (opened != 0)
        return std::nullopt;
    // The secret key carries its public half: a file whose two halves differ is not one key.
    std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> own{};
    crypto_sign_ed25519_sk_to_pk(own.data(), key.secret_.data());
    if (key.publicKey_ != QByteArray(reinterpret_cast<const char*>(own.data()), own.size()))
        throw FileError(QCoreApplication::translate(
            "SigningKey", "El archivo de la firma de la cuenta está dañado."));
    return key;
}

// Needs neither the passphrase nor the library. That this half belongs to the sealed one is
// settled in UnlockKey.
PublicKeyFacts PublicKeyOfKeyFile(const QByteArray& keyFile) {
    const QJsonObject object = KeyObject(keyFile);
    return {object.value(QStringLiteral("name")).toString(),
            Member(object, "public", crypto_sign_PUBLICKEYBYTES)};
}

bool SignatureHolds(const QByteArray& publicKey, const QByteArray& message,
                    const QByteArray& signature) {
    StartSodium();
    // The library reads 32 and 64 bytes from bare pointers without knowing the arrays' lengths, so
    // shorter ones must be turned away first.
    if (publicKey.size() != crypto_sign_PUBLICKEYBYTES || signature.size() != crypto_sign_BYTES)
        return false;
    return crypto_sign_verify_detached(Bytes(signature), Bytes(message),
                                       static_cast<unsigned long long>(message.size()),
                                       Bytes(publicKey)) == 0;
}

QByteArray PublicKeyText(const PublicKeyFacts& facts) {
    return "Firma de evalhist\n"
           "Firmante: " +
           facts.printedName.toUtf8() + '\n' + kKeyLine + facts.publicKey.toBase64() + '\n';
}

// Returns the first key line that decodes to 32 bytes and passes over those that do not. The label
// must start the line; trimmed() drops the carriage return of Windows line ends.
std::optional<QByteArray> PublicKeyOfText(const QByteArray& text) {
    for (const QByteArray& line : text.split('\n')) {
        if (!line.startsWith(kKeyLine))
            continue;
        const QByteArray key = QByteArray::fromBase64(line.mid(kKeyLine.size()).trimmed());
        if (key.size() == crypto_sign_PUBLICKEYBYTES)
            return key;
    }
    return std::nullopt;
}

// Sits beside the account's settings file, so it moves wherever AccountSettingsFile points.
QString AccountKeyFile() {
    return SettingsFolder() + QStringLiteral("/firma.json");
}

QString AccountPublicKeyFile() {
    return SettingsFolder() + QStringLiteral("/firma-publica.txt");
}
