/*
 * Keeps the history of a method as a chain: AppendHistory and AppendSignature each add an entry
 * that stores the hash of the entry before it and a fingerprint of the content. VerifyHistory
 * recomputes those hashes from the file's bytes, and ReportHistory and SignatureLineText build
 * their text on its verdict. Writing and checking share EntrySha256, ContentSha256 and
 * SignedMessage, so a change in what these hash makes files already written fail the check. The
 * extras must hold their final content before an entry is appended, because the fingerprint is
 * taken at that moment. Entry numbers in verdicts and texts count from 1, indexes into the history
 * from 0.
 */
#include "MethodHistory.h"

#include "EndOfData.h"
#include "platform/PageTrace.h"
#include "platform/RecordWordTexts.h"
#include "platform/RegionalSettings.h"
#include "platform/SigningKey.h"
#include "platform/TextExcerpt.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <set>

namespace {

// The text is cut to kShownCharacters before ShownText sees it. This is for display: the
// fingerprints are taken over the stored text in full, so nothing that has passed through here may
// go into a hash.
QString Shown(const QString& text) {
    return ShownText(TextExcerpt(text, kShownCharacters));
}

// A number of the block as JSON writes it, whatever the session's separator: the same text in
// every session that reads the history.
QString NumberText(const std::optional<double>& value) {
    // A limit that is not set gives an empty text, so setting a lower limit of 95.5 is recorded as
    // a change from nothing to "95.5", and removing it as the reverse.
    if (!value)
        return QString();
    // Without a precision, to_chars writes the shortest text that reads back as the same double,
    // so 0.1 gives "0.1" and two different limits give different texts. The longest such text has
    // 24 characters, so 32 are enough and the error code needs no look.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, *value);
    return QString::fromLatin1(text, end.ptr - text);
}

// A last lot of 0 stands for whatever lot is the last, so 1 and 0 give the "to the last" wording
// with 1, and 1 and 20 give the range. The first wording stays the same when lots are added, so
// adding a lot does not count as a change of the baseline.
QString BaselineText(int first, int last) {
    return last == 0 ? RecordWords::kBaselineToLast.arg(first)
                     : RecordWords::kBaselineRange.arg(first).arg(last);
}

// An absent member gives an empty text and a string goes without its quotes. Other values are
// written as JSON: QJsonDocument takes an array or an object at its top, so the value is wrapped
// in an array and the two brackets are cut off again, "[12.5]" becoming "12.5".
QString MemberText(const QJsonValue& value) {
    if (value.isUndefined())
        return QString();
    if (value.isString())
        return value.toString();
    return QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact))
        .mid(1)
        .chopped(1);
}

// Equal texts add nothing, so a caller can pass each field without comparing first. The order of
// the calls is the order in which the changes are stored, hashed and shown.
void AddChange(std::vector<HistoryChange>& changes, const QString& field, const QString& before,
               const QString& after) {
    if (before != after)
        changes.push_back({field, before, after, {}});
}

// The members of two objects that this version does not know, by name.
void AddMemberChanges(std::vector<HistoryChange>& changes, const QString& prefix,
                      const QJsonObject& before, const QJsonObject& after) {
    // Both sides are converted before the comparison, since unknown members hold their numbers in
    // the form that keeps their text, which is not what a reader of the history should see.
    const QJsonObject plainBefore = WithNumbers(before);
    const QJsonObject plainAfter = WithNumbers(after);
    // The names of both sides go into one set, so a member that was added or removed is visited
    // too, and one present on both sides is visited once. The side that lacks it yields an
    // undefined value, which MemberText turns into an empty text.
    std::set<QString> keys;
    for (const QString& key : plainBefore.keys())
        keys.insert(key);
    for (const QString& key : plainAfter.keys())
        keys.insert(key);
    for (const QString& key : keys)
        AddChange(changes, prefix + key, MemberText(plainBefore.value(key)),
                  MemberText(plainAfter.value(key)));
}

// Gives the login, followed by the full name in parentheses when the entry has one. HistoryLines
// does not use it for signatures, whose stated name is not vouched for by the entry itself.
QString Who(const HistoryEntry& entry) {
    QString who = Shown(entry.login);
    if (!entry.fullName.isEmpty())
        who += QStringLiteral(" (") + Shown(entry.fullName) + QLatin1Char(')');
    return who;
}

// What a signature signs: the fingerprint of its entry without the signature itself, so that it
// covers the content's fingerprint, the chain up to it, the meaning, the time and the name.
QByteArray SignedMessage(HistoryEntry entry) {
    // The entry is a copy, so the caller keeps its signature. Clearing it gives the signer, who
    // has no signature yet, and the check, which reads one from the file, the same bytes. What is
    // signed is the hash as text, not its raw bytes.
    entry.signature.clear();
    return EntrySha256(entry).toLatin1();
}

// The canonical form this version takes fingerprints in, and the one an entry was taken in.
constexpr int kContentForm = 2;
// Must name the same form as kContentForm: this text is what an entry stores and what FormOf
// compares, while the number is what CanonicalBlock is called with. If they parted, new entries
// would be checked in another form than they were taken in.
const QString kContentFormText = QStringLiteral("2");

// An entry without a form comes from a version that took its fingerprint in form 1, so it has to
// be checked in that form for its stored value to match again.
int FormOf(const HistoryEntry& entry) {
    return entry.form == kContentFormText ? kContentForm : 1;
}

// A value of a numeric field (a lot's value, a limit, the target) in the session's decimal mark,
// whichever mark the file keeps it in; any other text as it is.
bool IsNumericField(const QString& field) {
    static const QRegularExpression kDigits(QStringLiteral("^\\d+$"));
    // Filling the pattern with an empty text leaves the prefix of a lot's field. What follows it
    // must be digits to the end, so a field that begins the same way but goes on with other words
    // is not taken for a lot's value.
    const QString lot = RecordWords::kLot.arg(QString());
    return field == RecordWords::kSpecLower || field == RecordWords::kSpecUpper ||
           field == RecordWords::kSpecTarget ||
           (field.startsWith(lot) && kDigits.match(field.mid(lot.size())).hasMatch());
}

QString ShownNumber(const HistoryChange& change, const QString& text) {
    // Accepts a sign, one decimal mark of either kind and an exponent: "12,5", ".5" and "1e-3"
    // match. "1.234,5", with two marks, or "<0,1" does not, and is shown as it was stored.
    static const QRegularExpression kNumber(
        QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)([eE][+-]?\\d+)?$"));
    if (!IsNumericField(change.field) || !kNumber.match(text).hasMatch())
        return text;
    // Just the mark that is not the session's is replaced: with a comma in force "12.5" becomes
    // "12,5" and "12,5" stays. The work is done on a copy because replace changes the string it is
    // called on.
    QString shown = text;
    return shown.replace(DecimalSeparator() == u',' ? u'.' : u',', DecimalSeparator());
}

// A change's value as the history shows it: a number in the session's mark, the words the
// history stores for the baseline and the capability's lots in the language of the run, and the
// capability's default choice of lots, which the file keeps as an empty text, by what it stands
// for.
QString ShownValue(const HistoryChange& change, const QString& text) {
    // These two fields hold words rather than numbers, so they go through the translation of
    // stored words and skip ShownNumber.
    if (change.field == RecordWords::kCapabilityLots || change.field == RecordWords::kBaseline)
        return ShownRecordWord(text.isEmpty() && change.field == RecordWords::kCapabilityLots
                                   ? RecordWords::kLotsAll
                                   : text);
    return ShownNumber(change, text);
}

// A stored word (a field, a meaning) as the history shows it.
QString ShownWord(const QString& stored) {
    return Shown(ShownRecordWord(stored));
}

QString Entries(int count) {
    return count == 1 ? QCoreApplication::translate("MethodHistory", "1 entrada")
                      : QCoreApplication::translate("MethodHistory", "%1 entradas").arg(count);
}

} // namespace

// The hash that links the chain: entry i + 1 stores that of entry i. It takes in the changes and
// the signature as well, so altering a stored member of an entry shows up as a mismatch in the
// entry after it.
QString EntrySha256(const HistoryEntry& entry) {
    // Keys sorted by QJsonObject and no white space: the same entry gives the same bytes. The
    // members every version writes are there even when empty, as the first versions hashed them.
    QJsonObject object = WithNumbers(EntryObject(entry));
    // The member names are part of what is hashed, so renaming one would break the chain of files
    // already written. Members that came later, such as the form or the trace, are not forced in
    // here: an old entry was hashed without them and must still give the same bytes.
    object.insert(QStringLiteral("time"), entry.time);
    object.insert(QStringLiteral("user"), entry.login);
    object.insert(QStringLiteral("name"), entry.fullName);
    object.insert(QStringLiteral("computer"), entry.computer);
    object.insert(QStringLiteral("version"), entry.version);
    object.insert(QStringLiteral("reason"), entry.reason);
    object.insert(QStringLiteral("sha256"), entry.dataSha256);
    object.insert(QStringLiteral("previous"), entry.previousSha256);
    return Sha256Hex(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

namespace {

// The capability's choice of lots as the specification dialog names it; empty for the default.
QString LotChoiceText(CapabilityLots lots) {
    // The default gives an empty text, and that is what a change stores. ShownValue replaces it by
    // kLotsAll when the history is shown, so the stored entry still tells the default from an
    // explicit choice of all lots.
    switch (lots) {
    case CapabilityLots::All:
        return RecordWords::kLotsAll;
    case CapabilityLots::Limits:
        return RecordWords::kLotsOfLimits;
    case CapabilityLots::Stage:
        return RecordWords::kLotsOfStage;
    case CapabilityLots::Default:
        break;
    }
    return QString();
}

} // namespace

// Joins the bytes of the lines and the canonical block. The block leaves out the history, so
// appending an entry does not alter the fingerprint, and a signature added right after a save has
// the same one as that save.
QString ContentSha256(const QByteArray& lines, const MethodExtras& extras) {
    return Sha256Hex(lines + CanonicalBlock(extras, kContentForm));
}

// For checking an entry already written: the form comes from the entry itself, so those taken in
// the first form still match after the current form has moved on.
QString ContentSha256(const QByteArray& lines, const MethodExtras& extras,
                      const HistoryEntry& entry) {
    return Sha256Hex(lines + CanonicalBlock(extras, FormOf(entry)));
}

// Compares two versions of a method field by field, as texts: a lot's value going from "12.50" to
// "12.5" counts as a change. The field names are the stored words of RecordWords, which
// IsNumericField, ShownValue and ShownWord later recognize, so they must not be translated here.
std::vector<HistoryChange> ContentChanges(const W10Method& beforeLines,
                                          const MethodExtras& beforeExtras,
                                          const W10Method& afterLines,
                                          const MethodExtras& afterExtras) {
    std::vector<HistoryChange> changes;
    AddChange(changes, RecordWords::kMethodName, beforeLines.methodName, afterLines.methodName);
    AddChange(changes, RecordWords::kAnalyst, beforeLines.analyst, afterLines.analyst);
    AddChange(changes, RecordWords::kDate, beforeLines.date, afterLines.date);
    AddChange(changes, RecordWords::kLotCount, beforeLines.lotCountText, afterLines.lotCountText);
    // The longer list sets the range, and value(i) gives an empty text past the end of the shorter
    // one. Going from 20 to 22 lots records lots 21 and 22 as changes from empty, and dropping
    // them records the opposite.
    const qsizetype lots = std::max(beforeLines.values.size(), afterLines.values.size());
    for (qsizetype i = 0; i < lots; ++i)
        AddChange(changes, RecordWords::kLot.arg(i + 1), beforeLines.values.value(i),
                  afterLines.values.value(i));
    // Paired with the captions by position: name i labels captions[i]. The order has to follow
    // that of the captions, and a caption added there needs a name here.
    const QString* const kCaptions[] = {&RecordWords::kControlTitle, &RecordWords::kControlXAxis,
                                        &RecordWords::kControlYAxis, &RecordWords::kRangeTitle,
                                        &RecordWords::kRangeXAxis,   &RecordWords::kRangeYAxis};
    for (std::size_t i = 0; i < beforeLines.captions.size(); ++i)
        AddChange(changes, *kCaptions[i], beforeLines.captions[i], afterLines.captions[i]);
    // Collects the lots with a note on either side, so that removing a note is seen as well as
    // adding one. The set also puts the changes in order of lot number.
    std::set<int> noted;
    for (const auto& [lot, note] : beforeExtras.lots)
        noted.insert(lot);
    for (const auto& [lot, note] : afterExtras.lots)
        noted.insert(lot);
    for (const int lot : noted) {
        AddChange(changes, RecordWords::kLotIdentity.arg(lot), beforeExtras.LotId(lot),
                  afterExtras.LotId(lot));
        AddChange(changes, RecordWords::kLotExclusion.arg(lot), beforeExtras.ExclusionReason(lot),
                  afterExtras.ExclusionReason(lot));
    }
    AddChange(changes, RecordWords::kBaseline, BaselineText(beforeExtras.first, beforeExtras.last),
              BaselineText(afterExtras.first, afterExtras.last));
    AddChange(changes, RecordWords::kSpecLower, NumberText(beforeExtras.spec.lower),
              NumberText(afterExtras.spec.lower));
    AddChange(changes, RecordWords::kSpecUpper, NumberText(beforeExtras.spec.upper),
              NumberText(afterExtras.spec.upper));
    AddChange(changes, RecordWords::kSpecTarget, NumberText(beforeExtras.spec.target),
              NumberText(afterExtras.spec.target));
    AddChange(changes, RecordWords::kCapabilityLots, LotChoiceText(beforeExtras.capabilityLots),
              LotChoiceText(afterExtras.capabilityLots));
    std::set<int> starts;
    for (const auto& [lot, reason] : beforeExtras.stages)
        starts.insert(lot);
    for (const auto& [lot, reason] : afterExtras.stages)
        starts.insert(lot);
    for (const int lot : starts) {
        // A version without a stage at this lot gives an empty reason. Starting a stage at lot 12
        // with the reason "new column" is thus recorded as a change from empty to "new column",
        // and removing that stage as the reverse.
        const auto reasonOf = [lot](const MethodExtras& extras) {
            const auto found = extras.stages.find(lot);
            return found == extras.stages.end() ? QString() : found->second;
        };
        AddChange(changes, RecordWords::kStage.arg(lot), reasonOf(beforeExtras),
                  reasonOf(afterExtras));
    }
    // Each group has its own prefix, so that members of the same name in the specification, in the
    // limits and at the top of the block stay apart in the history.
    AddMemberChanges(changes, RecordWords::kSpecMember, beforeExtras.specUnknown,
                     afterExtras.specUnknown);
    AddMemberChanges(changes, RecordWords::kBaselineMember, beforeExtras.limitsUnknown,
                     afterExtras.limitsUnknown);
    AddMemberChanges(changes, RecordWords::kOtherMember, beforeExtras.unknown, afterExtras.unknown);
    return changes;
}

// Adds the entry for one save to the extras and leaves writing the file to the caller. The lines
// and the extras must be those about to be written, since the fingerprints are taken from them
// here. previousFile is the file as it stood before the save, empty for a new method.
void AppendHistory(MethodExtras& extras, const QByteArray& lines, const QByteArray& previousFile,
                   const SaveFacts& save) {
    HistoryEntry entry;
    // Qt's ISO text of a local time has no offset. Converting to a fixed offset keeps the clock
    // time and adds it: 10:00 in a zone two hours ahead is stored as 10:00:00+02:00, which means
    // the same instant on another computer.
    entry.time = save.time.toOffsetFromUtc(save.time.offsetFromUtc()).toString(Qt::ISODate);
    entry.login = save.login;
    entry.fullName = save.fullName;
    entry.computer = save.computer;
    entry.version = save.version;
    entry.reason = save.reason;
    entry.dataSha256 = Sha256Hex(lines);
    // Goes together with the fingerprint on the next line, which is taken in the current form;
    // VerifyHistory reads this member to take it again in the same one.
    entry.form = kContentFormText;
    entry.contentSha256 = ContentSha256(lines, extras);
    if (!previousFile.isEmpty()) {
        // Taken from the raw bytes before any decoding, so it is kept even when the earlier file
        // cannot be read. ReportHistory looks up a file's version by it.
        entry.fileSha256 = Sha256Hex(previousFile);
        try {
            const W10Method before = DecodeW10(previousFile);
            const MethodExtras beforeExtras = DecodeExtras(before.tail);
            // The changes are listed when the earlier file already had a history. Otherwise this
            // is the first entry and carries just the fingerprint of the file it started from. The
            // new side is decoded from the lines being saved, so both sides pass through the same
            // decoder.
            if (!beforeExtras.history.empty())
                entry.changes = ContentChanges(before, beforeExtras, DecodeW10(lines), extras);
        } catch (const std::exception&) {
            // A file that no longer reads as a method has no texts to compare: the entry keeps
            // its fingerprint, which says what it was.
        }
    }
    // A setting has three states: not stated gives an empty text, which is different from being
    // off. HistoryLines skips the empty ones when it looks for a change of setting.
    const auto word = [](const std::optional<bool>& on) {
        return !on ? QString() : *on ? RecordWords::kSettingOn : RecordWords::kSettingOff;
    };
    entry.trace = word(save.trace);
    entry.askReason = word(save.askReason);
    // Must come before push_back, while back() is still the previous entry. The first entry stores
    // an empty text, and VerifyHistory expects exactly that.
    entry.previousSha256 = extras.history.empty() ? QString() : EntrySha256(extras.history.back());
    extras.history.push_back(entry);
}

// Adds a signature over the file as saved. The content fingerprint joins the lines of fileBytes
// with the extras passed in, so the extras have to be the ones that file holds. Reason, changes
// and settings stay empty, as a signature changes no content.
void AppendSignature(MethodExtras& extras, const QByteArray& fileBytes, const SaveFacts& facts,
                     const QString& meaning, const SigningKey& key) {
    const QByteArray lines = SplitAtEndOfData(fileBytes).lines;
    HistoryEntry entry;
    entry.time = facts.time.toOffsetFromUtc(facts.time.offsetFromUtc()).toString(Qt::ISODate);
    entry.login = facts.login;
    // The name the register gives the key, which the signature then covers; facts.fullName is
    // that name when the signer is in the register, the key file's otherwise.
    entry.fullName = facts.fullName.isEmpty() ? key.PrintedName() : facts.fullName;
    entry.computer = facts.computer;
    entry.version = facts.version;
    entry.dataSha256 = Sha256Hex(lines);
    entry.form = kContentFormText;
    entry.contentSha256 = ContentSha256(lines, extras);
    // The file as it was before this signature is added to it, in line with what a save stores, so
    // that the search for a version in ReportHistory works the same for both kinds of entry.
    entry.fileSha256 = Sha256Hex(fileBytes);
    entry.meaning = meaning;
    entry.publicKey = QString::fromLatin1(key.PublicKey().toBase64());
    entry.previousSha256 = extras.history.empty() ? QString() : EntrySha256(extras.history.back());
    // Has to be the last member set: the signed hash covers the key, the link to the previous
    // entry and the rest of the entry. A member changed after this line would make the signature
    // fail in VerifyHistory.
    entry.signature = QString::fromLatin1(key.Sign(SignedMessage(entry)).toBase64());
    extras.history.push_back(entry);
}

// Checks the links between entries, the newest entry against the file's content, and each
// signature. The verdict's text reports the first of these that fails, in the order chain,
// content, signature, but the signatures are judged and listed in each case. lastVouched is the
// number of the last entry that can still be relied on, 0 for none.
HistoryVerdict VerifyHistory(const QByteArray& fileBytes, const SignerRegister& signers) {
    const auto [lines, tail] = SplitAtEndOfData(fileBytes);
    const MethodExtras extras = DecodeExtras(tail);
    if (!extras.kept.isEmpty() || !extras.WhyReadOnly().isEmpty())
        return {false,
                0,
                QCoreApplication::translate("MethodHistory",
                                            "El historial del método no se puede leer."),
                {},
                {},
                {}};
    const std::vector<HistoryEntry>& history = extras.history;
    if (history.empty())
        return {false,
                0,
                QCoreApplication::translate("MethodHistory", "El método no tiene historial."),
                {},
                {},
                {}};
    const int count = static_cast<int>(history.size());
    // The first entry whose previous one is not the entry it was chained to (count: none).
    int firstBreak = count;
    // Stops at the first link that fails. With five entries and the third altered, the fourth
    // holds a hash that no longer matches, so firstBreak is 3, the index of the fourth. A break at
    // 0 means that the first entry names a predecessor that is not there.
    for (int i = 0; i < count && firstBreak == count; ++i) {
        const QString expected = i == 0 ? QString() : EntrySha256(history[i - 1]);
        if (history[i].previousSha256 != expected)
            firstBreak = i;
    }
    const HistoryEntry& newest = history.back();
    // The newest entry alone is compared with the file, since the older ones describe earlier
    // contents. An entry without a content fingerprint can be checked against the lines only, and
    // the notes further down say so.
    const bool contentHolds = newest.contentSha256.isEmpty()
                                  ? newest.dataSha256 == Sha256Hex(lines)
                                  : newest.contentSha256 == ContentSha256(lines, extras, newest);

    HistoryVerdict verdict;
    // The first signature that does not hold over what it signed (count: none), and the newest
    // one before it that does (0: none).
    int firstInvalid = count;
    int lastSigned = 0;
    for (int i = 0; i < count; ++i) {
        const HistoryEntry& entry = history[i];
        if (!entry.IsSignature())
            continue;
        const QByteArray key = QByteArray::fromBase64(entry.publicKey.toLatin1());
        // From the break on, signatures count as not holding even if their own bytes would fit,
        // because the chain they cover no longer leads back to the first entry.
        const bool signs =
            i < firstBreak && SignatureHolds(key, SignedMessage(entry),
                                             QByteArray::fromBase64(entry.signature.toLatin1()));
        // lastSigned stops moving once an invalid signature has been met. With signatures on
        // entries 2, 4 and 6 and the one on 4 invalid, firstInvalid becomes 3 (an index) and
        // lastSigned stays at 2, although 6 may hold by itself.
        if (!signs)
            firstInvalid = std::min(firstInvalid, i);
        else if (i < firstInvalid)
            lastSigned = i + 1;
        // The content changed after the newest signature: it no longer covers what the file
        // holds.
        const bool holds = signs && (i < count - 1 || contentHolds);
        const SignerJudgement judgement =
            JudgeSigner(signers, key, entry.login, entry.fullName, entry.time);
        SignatureCheck check{i + 1, SignatureState::Invalid, {}, {}, KeyFingerprint(key)};
        QString text = QCoreApplication::translate("MethodHistory", "no válida");
        if (holds) {
            // Indexed by the value of judgement.state, so the order must follow that enumeration.
            // The register's judgement counts only for a signature that holds; the others keep the
            // Invalid state set above, whoever the key belongs to.
            static const SignatureState kStates[] = {SignatureState::Valid, SignatureState::Unknown,
                                                     SignatureState::Invalid};
            check.state = kStates[int(judgement.state)];
            text = judgement.text;
        }
        // Only the register names a signer; a key outside it is known by its fingerprint alone.
        if (judgement.entry != nullptr && judgement.entry->Complete()) {
            check.name = judgement.entry->name;
            check.login = judgement.entry->login;
        }
        const QString signer =
            check.name.isEmpty()
                ? QCoreApplication::translate("MethodHistory", "clave %1").arg(check.fingerprint)
                : QCoreApplication::translate("MethodHistory", "%1, %2, clave %3")
                      .arg(Shown(check.name), Shown(check.login), check.fingerprint);
        verdict.checks.push_back(check);
        // The number is filled in first and the four texts in a single call. That form of arg
        // replaces its markers in one pass, so a "%2" inside a stored name or time is not taken
        // for a marker.
        verdict.signatures.append(
            QCoreApplication::translate("MethodHistory", "Firma de la entrada %1 (%2, %3, %4): %5.")
                .arg(i + 1)
                .arg(ShownWord(entry.meaning), signer, Shown(entry.time), text));
    }

    // A failed link at index 3 leaves open whether the third entry or the fourth was altered, so
    // the first two are vouched for: 3 - 1 = 2. If a signature before the break is already
    // invalid, the last good signature before it is the limit instead.
    if (firstBreak < count) {
        // Entry firstBreak is not the one the next entry was chained to: nothing vouches for it.
        verdict.lastVouched = firstInvalid < firstBreak ? lastSigned : std::max(firstBreak - 1, 0);
        verdict.text =
            firstBreak == 0
                ? QCoreApplication::translate(
                      "MethodHistory", "El historial cambió fuera de evalhist antes de su primera "
                                       "entrada.")
            : firstBreak == 1
                ? QCoreApplication::translate(
                      "MethodHistory",
                      "El historial cambió fuera de evalhist desde su primera entrada.")
                : QCoreApplication::translate(
                      "MethodHistory",
                      "El historial cambió fuera de evalhist después de la entrada %1.")
                      .arg(firstBreak - 1);
        return verdict;
    }
    // The entries still fit together, so all of them are vouched for unless a signature fails.
    // firstInvalid follows signs and not holds: a newest signature whose content has changed is
    // listed as not valid, yet does not lower lastVouched.
    if (!contentHolds) {
        verdict.lastVouched = firstInvalid < count ? lastSigned : count;
        verdict.text =
            QCoreApplication::translate(
                "MethodHistory", "El contenido cambió fuera de evalhist después de la entrada %1.")
                .arg(count);
        return verdict;
    }
    if (firstInvalid < count) {
        // What came before a signature that does not hold may have been rewritten with the chain
        // made anew: only an earlier signature that holds still vouches for anything.
        verdict.lastVouched = lastSigned;
        verdict.text =
            lastSigned == 0
                ? QCoreApplication::translate(
                      "MethodHistory",
                      "La firma de la entrada %1 no es válida: ninguna entrada del "
                      "historial queda respaldada.")
                      .arg(firstInvalid + 1)
                : QCoreApplication::translate(
                      "MethodHistory", "La firma de la entrada %1 no es válida: el historial se "
                                       "sostiene hasta la entrada %2, la última firma válida.")
                      .arg(firstInvalid + 1)
                      .arg(lastSigned);
        return verdict;
    }
    // Reached when the chain, the content and each signature hold. Signatures by keys outside the
    // register do not prevent it; they add a note here, and ReportHistory turns them into a
    // nonzero status.
    verdict.intact = true;
    verdict.lastVouched = count;
    verdict.text =
        QCoreApplication::translate("MethodHistory", "Historial íntegro: %1.").arg(Entries(count));
    // Walks back from the newest entry while entries have a content fingerprint. With five entries
    // of which 3 to 5 have one, it goes from 6 down to 3. If it stays at count + 1, even the
    // newest entry covers no more than the lines.
    int coveredFrom = count + 1;
    while (coveredFrom > 1 && !history[coveredFrom - 2].contentSha256.isEmpty())
        --coveredFrom;
    if (coveredFrom > count)
        verdict.notes.append(
            QCoreApplication::translate("MethodHistory",
                                        "La entrada %1 cubre sólo las líneas del método: un "
                                        "cambio en sus identificaciones, exclusiones, lotes "
                                        "de los límites o especificación no se vería.")
                .arg(count));
    else if (coveredFrom > 1)
        verdict.notes.append(QCoreApplication::translate(
                                 "MethodHistory", "Desde la entrada %1 las entradas cubren todo el "
                                                  "contenido del método; las anteriores, sólo sus "
                                                  "líneas.")
                                 .arg(coveredFrom));
    if (std::any_of(verdict.checks.begin(), verdict.checks.end(), [](const SignatureCheck& check) {
            return check.state == SignatureState::Unknown;
        }))
        verdict.notes.append(QCoreApplication::translate(
            "MethodHistory", "Hay firmas de claves que no están en el registro de "
                             "claves del laboratorio."));
    // Looking at the newest entry is enough: through the stored hashes a signature there also
    // covers the entries before it.
    if (!newest.IsSignature())
        verdict.notes.append(
            QCoreApplication::translate("MethodHistory",
                                        "La entrada %1 no está firmada: nada prueba quién la "
                                        "escribió.")
                .arg(count));
    return verdict;
}

// Turns the stored entries into text without checking them; the verdict comes from VerifyHistory.
// Each entry gives a heading, then indented lines for its changes and for settings that differ
// from those stated before.
QStringList HistoryLines(const std::vector<HistoryEntry>& history) {
    QStringList lines;
    int number = 0;
    // The record settings of the newest entry that stated them, to show a change between two.
    QString trace;
    QString askReason;
    for (const HistoryEntry& entry : history) {
        const QString what =
            entry.IsSignature()
                ? QCoreApplication::translate("MethodHistory", "Firma: %1")
                      .arg(ShownWord(entry.meaning))
                : (entry.reason.isEmpty()
                       ? QCoreApplication::translate("MethodHistory", "(sin motivo)")
                       : Shown(entry.reason));
        // A signature's name is the register's, in its verdict: the one its entry states may be
        // anybody's.
        const QString who = entry.IsSignature() ? Shown(entry.login) : Who(entry);
        lines.append(
            QCoreApplication::translate("MethodHistory", "%1. %2 · %3 en %4 · evalhist %5 · %6")
                .arg(++number)
                .arg(Shown(entry.time), who, Shown(entry.computer), Shown(entry.version), what));
        // For a first entry, an empty file fingerprint means that nothing was saved before it, so
        // the method was created then. A fingerprint there means that the file already existed and
        // its history starts with this save.
        if (number == 1 && !entry.contentSha256.isEmpty() && !entry.IsSignature())
            lines.append(entry.fileSha256.isEmpty()
                             ? QCoreApplication::translate("MethodHistory", "   Creación")
                             : QCoreApplication::translate("MethodHistory", "   Primera entrada"));
        for (const HistoryChange& change : entry.changes)
            lines.append(QCoreApplication::translate("MethodHistory", "   %1: «%2» → «%3»")
                             .arg(ShownWord(change.field), Shown(ShownValue(change, change.before)),
                                  Shown(ShownValue(change, change.after))));
        // before is a reference to trace or askReason, so the value lasts from one entry to the
        // next. An entry that states nothing leaves it alone: on, then a signature, then off still
        // shows one change, at the third entry. The first value stated is just remembered.
        const auto setting = [&lines](const QString& field, QString& before, const QString& now) {
            if (now.isEmpty())
                return;
            if (!before.isEmpty() && before != now)
                lines.append(QCoreApplication::translate("MethodHistory", "   %1: «%2» → «%3»")
                                 .arg(field, ShownWord(before), ShownWord(now)));
            before = now;
        };
        setting(QCoreApplication::translate("MethodHistory", "Trazabilidad en las impresiones"),
                trace, entry.trace);
        setting(QCoreApplication::translate("MethodHistory", "Pedir el motivo al guardar"),
                askReason, entry.askReason);
    }
    return lines;
}

namespace {

// What the history says of the content as the file holds it now: who signed it, or since which
// signature and by which changes it is unsigned; and each save that changed the content without
// saying how.
QStringList CurrentContentLines(const QByteArray& fileBytes, const MethodExtras& extras,
                                const HistoryVerdict& verdict) {
    const std::vector<HistoryEntry>& history = extras.history;
    if (history.empty())
        return {};
    QStringList lines;
    const QByteArray methodLines = SplitAtEndOfData(fileBytes).lines;
    QStringList signers;
    const SignatureCheck* newest = nullptr;
    // The checks come in the order of the entries, so newest ends up as the last valid signature.
    // A signature counts as covering the content whenever the fingerprints agree, even an older
    // one whose content was changed and later put back.
    for (const SignatureCheck& check : verdict.checks) {
        if (check.state != SignatureState::Valid)
            continue;
        newest = &check;
        const HistoryEntry& entry = history[std::size_t(check.entry - 1)];
        if (entry.contentSha256 == ContentSha256(methodLines, extras, entry))
            signers.append(QCoreApplication::translate("MethodHistory", "%1 (%2) en la entrada %3")
                               .arg(Shown(check.name), ShownWord(entry.meaning))
                               .arg(check.entry));
    }
    if (!signers.isEmpty()) {
        lines.append(
            QCoreApplication::translate("MethodHistory", "El contenido actual es el que firmó %1.")
                .arg(signers.join(QCoreApplication::translate("MethodHistory", " y "))));
    } else if (newest == nullptr) {
        lines.append(QCoreApplication::translate(
            "MethodHistory", "El contenido actual no está firmado: ninguna firma válida "
                             "del registro lo cubre."));
    } else {
        QStringList changed;
        // newest->entry counts from 1, so used as an index it points to the entry just after the
        // signature: for a signature on entry 3 the loop starts at index 3, the fourth.
        for (std::size_t i = std::size_t(newest->entry); i < history.size(); ++i) {
            for (const HistoryChange& change : history[i].changes) {
                if (!changed.contains(ShownWord(change.field)))
                    changed.append(ShownWord(change.field));
            }
        }
        // The list of changed fields is used when the last entry matches the file, or has no
        // content fingerprint to compare. If it does not match, the content was altered without an
        // entry, and a list taken from the entries would leave that out.
        const QString after =
            history.back().contentSha256.isEmpty() ||
                    history.back().contentSha256 ==
                        ContentSha256(methodLines, extras, history.back())
                ? changed.isEmpty()
                      ? QCoreApplication::translate("MethodHistory",
                                                    "después, las entradas no dicen qué "
                                                    "cambió")
                      : QCoreApplication::translate("MethodHistory", "después cambiaron: %1")
                            .arg(changed.join(QStringLiteral(", ")))
                : QCoreApplication::translate("MethodHistory", "después cambió fuera de evalhist");
        lines.append(QCoreApplication::translate(
                         "MethodHistory", "El contenido actual no está firmado: la última firma "
                                          "válida es la de la entrada %1 (%2, %3); %4.")
                         .arg(newest->entry)
                         .arg(Shown(newest->name),
                              ShownWord(history[std::size_t(newest->entry - 1)].meaning), after));
    }
    // Starts at the second entry, as each is compared with the one before. The forms must be
    // equal, because the same content gives different fingerprints in different forms and would
    // look like an undeclared change.
    for (std::size_t i = 1; i < history.size(); ++i) {
        const HistoryEntry& entry = history[i];
        const HistoryEntry& before = history[i - 1];
        if (!entry.IsSignature() && entry.changes.empty() && !entry.contentSha256.isEmpty() &&
            !before.contentSha256.isEmpty() && entry.form == before.form &&
            entry.contentSha256 != before.contentSha256)
            lines.append(
                QCoreApplication::translate("MethodHistory", "La entrada %1 no dice qué cambió.")
                    .arg(i + 1));
    }
    return lines;
}

} // namespace

HistoryReport ReportHistory(const QByteArray& fileBytes, const QString& fingerprint,
                            const SignerRegister& signers) {
    HistoryReport report;
    const MethodExtras extras = DecodeExtras(SplitAtEndOfData(fileBytes).tail);
    report.lines = HistoryLines(extras.history);
    const HistoryVerdict verdict = VerifyHistory(fileBytes, signers);
    report.lines.append(verdict.signatures);
    report.lines.append(verdict.text);
    report.lines.append(verdict.notes);
    report.lines.append(CurrentContentLines(fileBytes, extras, verdict));
    // all_of is true for an empty list, so an intact history without signatures gives status 0. A
    // signature that is not valid, or whose key the register does not know, gives 1, as does a
    // fingerprint not found below.
    const bool known =
        std::all_of(verdict.checks.begin(), verdict.checks.end(), [](const SignatureCheck& check) {
            return check.state == SignatureState::Valid;
        });
    report.status = verdict.intact && known ? 0 : 1;
    if (fingerprint.isEmpty())
        return report;
    const QString sought = fingerprint.trimmed().toLower();
    const std::vector<HistoryEntry>& history = extras.history;
    // Version k is the file as the save of entry k wrote it: entry k + 1 keeps its fingerprint,
    // and the file itself is the newest.
    std::optional<std::size_t> version;
    // With no history the size would be 0, and the file would be reported as the one before the
    // first entry; hence the check for an empty history.
    if (!history.empty() && sought == Sha256Hex(fileBytes))
        version = history.size();
    // The index found is already the version number: with four entries, a match at index 2 is the
    // file that the third entry replaced, so version 2, written by the second. A match at index 0
    // is the file from before the history.
    for (std::size_t i = 0; !version && i < history.size(); ++i) {
        if (history[i].fileSha256 == sought)
            version = i;
    }
    if (!version) {
        report.lines.append(
            QCoreApplication::translate("MethodHistory",
                                        "La huella %1 no es de ninguna versión del historial.")
                .arg(Shown(fingerprint)));
        report.status = 1;
    } else if (*version == 0) {
        report.lines.append(
            QCoreApplication::translate("MethodHistory",
                                        "La huella %1 es del archivo anterior a la primera "
                                        "entrada del historial.")
                .arg(sought));
    } else {
        const HistoryEntry& entry = history[*version - 1];
        report.lines.append(
            QCoreApplication::translate("MethodHistory",
                                        "La huella %1 es de la versión de la entrada %2: %3 · "
                                        "%4.")
                .arg(sought)
                .arg(*version)
                .arg(Shown(entry.time), Who(entry)));
    }
    return report;
}

// Gives the line to print for one meaning, or nothing if no valid signature covers what is
// printed. The signatures come from the file, but they are compared with the lines and extras
// being printed, so content changed since it was signed gets no line.
std::optional<QString> SignatureLineText(const QByteArray& fileBytes, const QByteArray& lines,
                                         const MethodExtras& printed, const QString& meaning,
                                         const SignerRegister& signers) {
    const MethodExtras extras = DecodeExtras(SplitAtEndOfData(fileBytes).tail);
    const HistoryVerdict verdict = VerifyHistory(fileBytes, signers);
    // Goes backwards so that the newest matching signature wins. The meaning is compared as
    // stored, before any translation, and the fingerprint is taken in each entry's own form.
    for (auto check = verdict.checks.rbegin(); check != verdict.checks.rend(); ++check) {
        const HistoryEntry& entry = extras.history[std::size_t(check->entry - 1)];
        if (check->state != SignatureState::Valid || entry.meaning != meaning ||
            entry.contentSha256 != ContentSha256(lines, printed, entry))
            continue;
        const QDateTime time = QDateTime::fromString(entry.time, Qt::ISODate);
        // The name comes from the check, which VerifyHistory fills from the register, and not from
        // the one the entry states.
        return QStringLiteral("%1 · %2 · %3")
            .arg(Shown(check->name), Shown(TraceTime(time)), ShownWord(entry.meaning));
    }
    return std::nullopt;
}
