#pragma once

// What a method holds beyond the lines of its file (lot identities, exclusions with their
// reasons, the lots its limits come from, its specification, the history of its saves), and the
// block after the end-of-data byte that keeps them, which older installations never read.

#include "capture/LotAnnotations.h"
#include "stats/Capability.h"
#include "stats/CapabilityLots.h"
#include "stats/LotSelection.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <map>
#include <vector>

struct LotNote {
    QString id;        // the lot's identity, such as its batch number; empty: none
    QString exclusion; // why the lot is left out of the limits; empty: it is used
    QJsonObject unknown;
    bool operator==(const LotNote&) const = default;
};

// What one save changed: the field as a reader names it, its text before and after.
struct HistoryChange {
    QString field;
    QString before;
    QString after;
    QJsonObject unknown;
    bool operator==(const HistoryChange&) const = default;
};

// One save of the method, or one signature of it: who, when, where, with which build, why, and
// the fingerprints that chain the entries to the content and to each other.
struct HistoryEntry {
    QString time; // ISO 8601 with its offset
    QString login;
    QString fullName; // for a signature, the signer's printed name
    QString computer;
    QString version;
    QString reason;
    QString dataSha256;     // of the method's lines as saved
    QString previousSha256; // of the previous entry; empty for the first
    // Of the whole content in canonical form; empty in entries of older versions.
    QString contentSha256;
    // Of the file as the save before wrote it; empty for a method never saved before.
    QString fileSha256;
    std::vector<HistoryChange> changes;
    // A signature: its meaning ("Realizó", "Revisó", "Aprobó"), the signer's public key and the
    // signature, both in base 64; all empty for a save.
    QString meaning;
    QString publicKey;
    QString signature;
    // The record settings in force at a save ("activada" / "desactivada"): the trace on printed
    // pages and the reason asked; empty in entries of older versions and in signatures.
    QString trace;
    QString askReason;
    // The canonical form its content fingerprint was taken in: "2" keeps every number as its
    // text; empty, the first form, which read numbers as doubles.
    QString form;
    QJsonObject unknown;
    bool operator==(const HistoryEntry&) const = default;
    bool IsSignature() const { return !meaning.isEmpty(); }
};

struct MethodExtras {
    std::map<int, LotNote> lots; // by lot number; a lot beyond the count is kept and ignored
    int first = 1;               // the limits come from lots first..last (0: the last lot)
    int last = 0;
    std::map<int, QString> stages; // the lot that starts a stage, 2 to n, and its reason
    SpecLimits spec;
    CapabilityLots capabilityLots = CapabilityLots::Default; // the lots the capability describes
    std::vector<HistoryEntry> history;
    QJsonObject unknown;       // members this version does not know, written back as they came
    QJsonObject limitsUnknown; // the same inside "limits"
    QJsonObject specUnknown;   // and inside "spec"
    // What follows the lines when it is not a block this version can change (a newer version,
    // a damaged block, other bytes): written back unchanged, and nothing above can be changed.
    QByteArray kept;
    // Only end-of-data bytes and blanks were there: kept while there is nothing to write, replaced
    // by the block once there is.
    bool keptIsPadding = false;
    // The bytes are a block that cannot be read (not JSON, not UTF-8, a member of the wrong
    // kind): kept, and the limits computed from every lot, which every output says.
    bool unreadable = false;
    // The bytes as read, written back as they came while nothing above has changed.
    QByteArray source;

    // Equal in what they hold; where the bytes came from does not count.
    bool operator==(const MethodExtras&) const;
    // Nothing to write after the lines.
    bool IsEmpty() const;
    // Empty when the annotations can be changed; else why not, for the command that would.
    QString WhyReadOnly() const;
    // The lots the limits come from: the baseline less the excluded lots.
    LotSelection Selection() const;
    QString LotId(int lot) const;
    QString ExclusionReason(int lot) const;
    // The identities, exclusions and baseline as the record carries them, and back; what this
    // version does not know of a lot stays with it.
    LotAnnotations Annotations() const;
    void SetAnnotations(const LotAnnotations& annotations);
};

// The extras from what follows the method's lines in its file, from its first 0x1A byte on
// (empty when there is nothing). Never fails: what cannot be read is kept.
MethodExtras DecodeExtras(const QByteArray& tail);
// The object with each number of the block as JSON reads it, as another program would see it:
// members this version does not know hold their numbers as the text they came as.
QJsonObject WithNumbers(const QJsonObject& object);

// The members of one history entry as the block writes them.
QJsonObject EntryObject(HistoryEntry entry);
// The block without its history as the fingerprint of the whole content reads it: keys sorted, no
// spaces, numbers as JSON reads them, so that another tool's layout of the block changes nothing.
// form 1: numbers as doubles, as the first versions took it; form 2: every number as its text,
// so that a change of a number's text changes the fingerprint.
QByteArray CanonicalBlock(const MethodExtras& extras, int form = 2);

// The bytes to write after the lines: empty for no extras, else 0x1A, CR LF, the JSON object
// (UTF-8, indented, keys in a fixed order), CR LF; the kept bytes as they came.
QByteArray EncodeExtras(const MethodExtras& extras);
