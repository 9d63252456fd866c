#pragma once

// The history of a method's saves kept in its extra data: the entry each save appends, chained
// to the whole content as saved, to the file before it and to the entry before it, with what the
// save changed; the check of that chain and the report that --verify and the history window show.

#include "ExtraData.h"
#include "W10File.h"
#include "platform/RecordWords.h"
#include "platform/SignerRegister.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

class SigningKey;

struct SaveFacts {
    QDateTime time;
    QString login;
    QString fullName;
    QString computer;
    QString version;
    QString reason;
    // The record settings in force at the save: the trace on printed pages, the reason asked.
    std::optional<bool> trace = std::nullopt;
    std::optional<bool> askReason = std::nullopt;
};

// The entry's own fingerprint, which the next entry keeps as its previous one. Members an entry
// of an older version does not have are left out, so its fingerprint stays what it was.
QString EntrySha256(const HistoryEntry& entry);

// The fingerprint of the whole content: the method's lines followed by the block without its
// history in canonical form, in the form this version writes; and in the form an entry was
// written with, to compare with its own.
QString ContentSha256(const QByteArray& lines, const MethodExtras& extras);
QString ContentSha256(const QByteArray& lines, const MethodExtras& extras,
                      const HistoryEntry& entry);

// What a save changed, field by field, from one content to the next.
std::vector<HistoryChange> ContentChanges(const W10Method& beforeLines,
                                          const MethodExtras& beforeExtras,
                                          const W10Method& afterLines,
                                          const MethodExtras& afterExtras);

// Appends the entry of a save whose method lines are `lines` (the bytes before the extra data)
// over the file as it was before (empty for a method never saved): its changes against that
// file, none when the file had no history yet.
void AppendHistory(MethodExtras& extras, const QByteArray& lines, const QByteArray& previousFile,
                   const SaveFacts& save);

// The meanings a signature can have, as the history stores them.
using RecordWords::kSignatureMeanings;

// Appends the entry of a signature with the key over the file as it is (its whole content, its
// history up to now), with its meaning; facts give the time, the account, the computer and the
// version (the reason is not used: the printed name is the key's).
void AppendSignature(MethodExtras& extras, const QByteArray& fileBytes, const SaveFacts& facts,
                     const QString& meaning, const SigningKey& key);

// How a signature entry holds: "válida"; valid but by a key outside the laboratory's register of
// signers (or its entry there incomplete); "no válida" (the signature does not hold, the content
// or the history it signed changed, or the register refuses it: another name or login, a key
// retired or not yet valid, two entries that clash).
enum class SignatureState { Valid, Unknown, Invalid };
struct SignatureCheck {
    int entry = 0; // its number in the history
    SignatureState state = SignatureState::Invalid;
    // The register's name, login and key fingerprint of the signer; empty outside the register.
    QString name;
    QString login;
    QString fingerprint;
};

// What the check of a file's history found. intact: the content, the chain and every signature
// hold. lastVouched: the number of the last entry that they still vouch for (0: none). text: the
// verdict; signatures: each signature's line; notes: what the verdict does not cover.
struct HistoryVerdict {
    bool intact = false;
    int lastVouched = 0;
    QString text;
    QStringList notes;
    std::vector<SignatureCheck> checks;
    QStringList signatures;
};
// signers: the laboratory's register, the only source of the signers' names.
HistoryVerdict VerifyHistory(const QByteArray& fileBytes, const SignerRegister& signers = {});

// The entries of a file, newest last, each on a line followed by its changes, with every text
// from the file shown safely.
QStringList HistoryLines(const std::vector<HistoryEntry>& history);

// What --verify prints and the history window shows of a file's bytes, and the status --verify
// exits with (0: everything holds; 1: not). fingerprint: a printed page's SHA-256 to map to the
// version it belongs to; empty for none.
struct HistoryReport {
    QStringList lines;
    int status = 1;
};
HistoryReport ReportHistory(const QByteArray& fileBytes, const QString& fingerprint = QString(),
                            const SignerRegister& signers = {});

// The text a printed "Realizó" / "Revisó" line carries for the content printed, its lines and
// extras (the printed name, the date and time, the meaning): from the newest signature with that
// meaning over that content that holds and that the register accepts, with the register's name;
// none when there is no such signature, and the line stays blank.
std::optional<QString> SignatureLineText(const QByteArray& fileBytes, const QByteArray& lines,
                                         const MethodExtras& extras, const QString& meaning,
                                         const SignerRegister& signers);
