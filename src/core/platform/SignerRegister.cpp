/*
 * Reads the laboratory's folder of signer entries, checks it, and decides whether a signature
 * counts as a given person's. ReadSignerRegister parses the files one at a time and then looks for
 * clashes, which needs the full list. Problems do not stop the reading: they are kept as texts on
 * the entry or on the register. JudgeSigner and ListSignerRegister work on that finished register,
 * the first turning it into a verdict and the second into lines to print.
 */
#include "SignerRegister.h"

#include "PageTrace.h"
#include "Settings.h"
#include "TextExcerpt.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>

namespace {

// In bytes. ReadSignerRegister asks for one more than this, so a file of 4096 bytes passes and one
// of 4097 is known to be too long without loading the rest.
constexpr qsizetype kEntryLimit = 4096;
constexpr qsizetype kKeyBytes = 32;

QString Shown(const QString& text) {
    return ShownText(TextExcerpt(text, 120));
}

// A folder as the system writes it (backslashes on Windows).
QString ShownFolder(const QString& folder) {
    return Shown(QDir::toNativeSeparators(folder));
}

// The pattern comes first to insist on the full form: "2026-1-12" fails it, while "2026-02-30"
// passes it but is no day of the calendar. Both give none.
std::optional<QDate> IsoDate(const QString& text) {
    static const QRegularExpression kIso(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    if (!kIso.match(text).hasMatch())
        return std::nullopt;
    const QDate date = QDate::fromString(text, Qt::ISODate);
    return date.isValid() ? std::optional(date) : std::nullopt;
}

QString DateText(const QDate& date) {
    return date.toString(Qt::ISODate);
}

// The two entries' files, for a clash's text.
QString Both(const RegisterEntry& a, const RegisterEntry& b) {
    return QCoreApplication::translate("SignerRegister", "«%1» y «%2»")
        .arg(Shown(a.file), Shown(b.file));
}

} // namespace

// An empty key matches nothing, so entries whose key was missing or malformed are passed over. If
// several entries hold the key, the first in the list is returned. The pointer goes into `entries`
// and is lost when the register goes or the list changes.
const RegisterEntry* SignerRegister::EntryOfKey(const QByteArray& publicKey) const {
    const auto found =
        std::find_if(entries.begin(), entries.end(), [&publicKey](const RegisterEntry& entry) {
            return !entry.publicKey.isEmpty() && entry.publicKey == publicKey;
        });
    return found == entries.end() ? nullptr : &*found;
}

// Clashes count here as well as faults, whereas an entry's Complete() looks at its faults alone.
bool SignerRegister::HasFaults() const {
    return !faults.isEmpty() ||
           std::any_of(entries.begin(), entries.end(), [](const RegisterEntry& entry) {
               return !entry.faults.isEmpty() || !entry.clashes.isEmpty();
           });
}

// Goes on after a bad line, so the administrator sees a file's problems together; text that is not
// UTF-8 ends it at once. What could be read stays in the entry beside the faults, so a key in an
// incomplete entry can still be found and still clash.
RegisterEntry ParseRegisterEntry(const QString& file, const QByteArray& text) {
    RegisterEntry entry;
    entry.file = file;
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString decoded = decoder.decode(text);
    if (decoder.hasError()) {
        entry.faults.append(QCoreApplication::translate("SignerRegister", "no es texto UTF-8"));
        return entry;
    }
    struct Field {
        QString label;
        QString value;
        bool seen = false;
    };
    // The order counts, since the code below reaches these by index: 0 name, 1 key, 2 login, 3
    // start, 4 end. The labels are part of the file's format, compared exactly with accents and
    // case, and so are not translated.
    Field fields[] = {{QStringLiteral("Firmante"), {}, false},
                      {QStringLiteral("Clave pública Ed25519"), {}, false},
                      {QStringLiteral("Usuario"), {}, false},
                      {QStringLiteral("Desde"), {}, false},
                      {QStringLiteral("Hasta"), {}, false}};
    for (QString line : decoded.split(QLatin1Char('\n'))) {
        // Windows line ends leave a carriage return after the split. Labels and values are trimmed
        // later, but the line quoted in a fault is not.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QString trimmed = line.trimmed();
        // The heading is the one PublicKeyText writes, so a signer's public text can begin an
        // entry, to which «Usuario:» and «Desde:» are added.
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')) ||
            trimmed == QLatin1String("Firma de evalhist"))
            continue;
        // The first colon divides the line, so a value may hold others. With no colon this is -1,
        // and with one at the very start 0; neither can match a label.
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        Field* field = nullptr;
        for (Field& candidate : fields) {
            if (colon > 0 && line.left(colon).trimmed() == candidate.label)
                field = &candidate;
        }
        if (field == nullptr) {
            entry.faults.append(
                QCoreApplication::translate("SignerRegister", "línea que no se entiende: «%1»")
                    .arg(Shown(line)));
            continue;
        }
        // The later value replaces the earlier one, but the fault leaves the entry incomplete
        // whichever was meant.
        if (field->seen)
            entry.faults.append(
                QCoreApplication::translate("SignerRegister", "«%1:» dos veces").arg(field->label));
        field->seen = true;
        field->value = line.mid(colon + 1).trimmed();
    }
    entry.name = fields[0].value;
    entry.login = fields[2].value;
    // Index 4, «Hasta:», is left out because it is optional. A label with nothing after its colon
    // counts as missing.
    for (int i : {0, 1, 2, 3}) {
        if (fields[i].value.isEmpty())
            entry.faults.append(
                QCoreApplication::translate("SignerRegister", "falta «%1:»").arg(fields[i].label));
    }
    if (!fields[1].value.isEmpty()) {
        // With this option a character foreign to base 64 empties the result instead of being
        // skipped, so such a key fails the size test below.
        const QByteArray key = QByteArray::fromBase64(fields[1].value.toLatin1(),
                                                      QByteArray::AbortOnBase64DecodingErrors);
        if (key.size() == kKeyBytes)
            entry.publicKey = key;
        else
            entry.faults.append(QCoreApplication::translate(
                "SignerRegister", "la clave pública no es una clave Ed25519"));
    }
    for (int i : {3, 4}) {
        if (fields[i].value.isEmpty())
            continue;
        // An unreadable «Hasta:» leaves the end open, as if it were absent; the fault is what
        // keeps the entry from vouching for anyone.
        const std::optional<QDate> date = IsoDate(fields[i].value);
        if (!date)
            entry.faults.append(QCoreApplication::translate(
                                    "SignerRegister", "«%1:» no es una fecha AAAA-MM-DD: «%2»")
                                    .arg(fields[i].label, Shown(fields[i].value)));
        (i == 3 ? entry.from : entry.until) = date;
    }
    // Equal dates pass: the key is then valid for one day.
    if (entry.from && entry.until && *entry.until < *entry.from)
        entry.faults.append(
            QCoreApplication::translate("SignerRegister", "«Hasta:» es anterior a «Desde:»"));
    return entry;
}

namespace {

// Whether two entries' periods of validity share a day; an entry without a readable start could
// be valid any day.
bool Overlap(const RegisterEntry& a, const RegisterEntry& b) {
    if (!a.from || !b.from)
        return true;
    // Both ends belong to the period. One that ends on 2027-01-11 and another that starts on
    // 2027-01-12 share no day; if the second started on 2027-01-11 they would overlap. A missing
    // end never closes the period.
    return (!b.until || *a.from <= *b.until) && (!a.until || *b.from <= *a.until);
}

} // namespace

// Takes each pair once and writes the same text on both entries, so with three entries holding one
// key each gets two texts. It adds to what is there: a second run over the same list would repeat
// them. Entries with faults take part too.
void FindClashes(std::vector<RegisterEntry>& entries) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        for (std::size_t j = i + 1; j < entries.size(); ++j) {
            RegisterEntry& a = entries[i];
            RegisterEntry& b = entries[j];
            QStringList same;
            // A key retired and the one that replaced it name the same person in turn.
            const bool together = Overlap(a, b);
            // Case is ignored here, so «Ana Gómez» and «ana gómez» clash; JudgeSigner compares
            // exactly.
            if (together && !a.name.isEmpty() && a.name.compare(b.name, Qt::CaseInsensitive) == 0)
                same.append(
                    QCoreApplication::translate("SignerRegister", "el mismo firmante («%1»)")
                        .arg(Shown(a.name)));
            if (together && !a.login.isEmpty() &&
                a.login.compare(b.login, Qt::CaseInsensitive) == 0)
                same.append(QCoreApplication::translate("SignerRegister", "el mismo usuario («%1»)")
                                .arg(Shown(a.login)));
            // The dates do not matter here: EntryOfKey searches by key alone, so one key has to
            // lead to one entry.
            if (!a.publicKey.isEmpty() && a.publicKey == b.publicKey)
                same.append(QCoreApplication::translate("SignerRegister", "la misma clave"));
            if (same.isEmpty())
                continue;
            const QString text =
                QCoreApplication::translate("SignerRegister", "%1 tienen %2")
                    .arg(Both(a, b),
                         same.join(QCoreApplication::translate("SignerRegister", " y ")));
            a.clashes.append(text);
            b.clashes.append(text);
        }
    }
}

// Returns a register whatever happens. A file that cannot be read or is too long still gets an
// entry with its name and a fault, so the listing shows it.
SignerRegister ReadSignerRegister(const QString& folder) {
    SignerRegister signers;
    signers.folder = folder;
    const QDir dir(folder);
    if (!dir.exists()) {
        signers.faults.append(
            QCoreApplication::translate("SignerRegister", "La carpeta del registro «%1» no existe.")
                .arg(ShownFolder(folder)));
        return signers;
    }
    // QDir::System also brings broken links and special files, which would otherwise go
    // unmentioned.
    const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::System, QDir::Name);
    for (const QFileInfo& info : files) {
        QFile file(info.filePath());
        QByteArray text;
        // isFile() has to come before open(): opening a pipe could wait for a writer, and a broken
        // link is reported as unreadable.
        const bool opened = info.isFile() && file.open(QIODevice::ReadOnly);
        if (opened)
            text = file.read(kEntryLimit + 1);
        RegisterEntry entry;
        if (!opened) {
            entry.file = info.fileName();
            entry.faults.append(QCoreApplication::translate("SignerRegister", "no se puede leer"));
        } else if (text.size() > kEntryLimit) {
            entry.file = info.fileName();
            entry.faults.append(QCoreApplication::translate(
                                    "SignerRegister", "tiene más de %1 bytes: no es una entrada")
                                    .arg(kEntryLimit));
        } else {
            entry = ParseRegisterEntry(info.fileName(), text);
        }
        signers.entries.push_back(entry);
    }
    // An empty list can mean no files or no permission to list them; the folder's readability
    // tells which.
    if (files.isEmpty() && !dir.isReadable())
        signers.faults.append(
            QCoreApplication::translate("SignerRegister",
                                        "La carpeta del registro «%1» no se puede leer.")
                .arg(ShownFolder(folder)));
    else if (files.isEmpty())
        signers.faults.append(
            QCoreApplication::translate("SignerRegister", "El registro «%1» no tiene entradas.")
                .arg(ShownFolder(folder)));
    FindClashes(signers.entries);
    return signers;
}

SignerRegister LaboratorySigners() {
    return ReadSignerRegister(LaboratoryKeyringFolder());
}

// This is 8 of the digest's 32 bytes, meant for people to read; the code here matches keys by
// their full bytes.
QString KeyFingerprint(const QByteArray& publicKey) {
    return Sha256Hex(publicKey).left(16);
}

// The verdict starts as Outside and changes when the register has something to say of the key.
// `entry` in the result points into `signers`, which must outlive it; passing a temporary register
// would leave it dangling.
SignerJudgement JudgeSigner(const SignerRegister& signers, const QByteArray& publicKey,
                            const QString& login, const QString& name, const QString& time) {
    SignerJudgement judgement;
    const RegisterEntry* entry = signers.EntryOfKey(publicKey);
    judgement.entry = entry;
    const QString outside = QCoreApplication::translate(
        "SignerRegister", "válida, firmante fuera del registro de claves del laboratorio");
    if (entry == nullptr) {
        judgement.text = outside;
        return judgement;
    }
    const auto refuse = [&judgement](const QString& why) {
        judgement.state = SignerState::Refused;
        judgement.text = QCoreApplication::translate("SignerRegister", "no válida: %1").arg(why);
        return judgement;
    };
    // Comes before the completeness check, so an entry with both a clash and a fault is refused
    // rather than left outside.
    if (!entry->clashes.isEmpty())
        return refuse(QCoreApplication::translate("SignerRegister", "en el registro, %1")
                          .arg(entry->clashes.join(QStringLiteral("; "))));
    // Past this point the entry has a name, a login and a readable start, which is what allows
    // `*entry->from` below without a test.
    if (!entry->Complete()) {
        judgement.text = QCoreApplication::translate(
                             "SignerRegister", "válida, firmante fuera del registro de claves del "
                                               "laboratorio (la entrada «%1» del registro está "
                                               "incompleta: %2)")
                             .arg(Shown(entry->file), entry->faults.join(QStringLiteral("; ")));
        return judgement;
    }
    if (name != entry->name)
        return refuse(
            QCoreApplication::translate(
                "SignerRegister", "el nombre firmado no es el del registro («%1» en el registro)")
                .arg(Shown(entry->name)));
    if (login != entry->login)
        return refuse(
            QCoreApplication::translate(
                "SignerRegister", "el usuario firmado no es el del registro («%1» en el registro)")
                .arg(Shown(entry->login)));
    const QDateTime signedAt = QDateTime::fromString(time, Qt::ISODate);
    if (!signedAt.isValid())
        return refuse(
            QCoreApplication::translate("SignerRegister", "la fecha de la firma no se puede leer"));
    // The day as the signer's own offset gives it: "2027-01-11T23:30:00-05:00" counts as the 11th,
    // although it is already the 12th in UTC.
    const QDate day = signedAt.date();
    if (day < *entry->from)
        return refuse(QCoreApplication::translate("SignerRegister", "la clave vale desde el %1")
                          .arg(DateText(*entry->from)));
    // The last day still counts: with an end of 2027-01-11, a signature of that day passes and one
    // of 2027-01-12 is refused.
    if (entry->until && day > *entry->until)
        return refuse(QCoreApplication::translate("SignerRegister", "clave retirada el %1")
                          .arg(DateText(*entry->until)));
    judgement.state = SignerState::Valid;
    // Retirement does not undo signatures made in time. Today's date changes the wording, not the
    // state.
    judgement.text =
        entry->until && *entry->until < QDate::currentDate()
            ? QCoreApplication::translate("SignerRegister", "válida (clave retirada el %1)")
                  .arg(DateText(*entry->until))
            : QCoreApplication::translate("SignerRegister", "válida");
    return judgement;
}

RegisterListing ListSignerRegister(const SignerRegister& signers) {
    RegisterListing listing;
    listing.lines.append(QCoreApplication::translate("SignerRegister", "Registro de firmantes: %1")
                             .arg(ShownFolder(signers.folder)));
    for (const RegisterEntry& entry : signers.entries) {
        const auto orNone = [](const QString& text) {
            return text.isEmpty() ? QStringLiteral("—") : Shown(text);
        };
        QString line = QCoreApplication::translate("SignerRegister",
                                                   "%1: %2 · %3 · clave %4 · desde %5 · hasta %6")
                           .arg(Shown(entry.file), orNone(entry.name), orNone(entry.login),
                                entry.publicKey.isEmpty() ? QStringLiteral("—")
                                                          : KeyFingerprint(entry.publicKey),
                                entry.from ? DateText(*entry.from) : QStringLiteral("—"),
                                entry.until ? DateText(*entry.until) : QStringLiteral("—"));
        if (!entry.faults.isEmpty())
            line += QCoreApplication::translate("SignerRegister", " · incompleta: %1")
                        .arg(entry.faults.join(QStringLiteral("; ")));
        if (!entry.clashes.isEmpty())
            line += QCoreApplication::translate("SignerRegister", " · choca: %1")
                        .arg(entry.clashes.join(QStringLiteral("; ")));
        listing.lines.append(line);
    }
    // The folder's own faults go after the entries; for a missing folder they are all that follows
    // the heading.
    listing.lines.append(signers.faults);
    listing.sound = !signers.HasFaults();
    return listing;
}
