/*
 * Turns the bytes after a method's lines into a MethodExtras and back, without losing what it does
 * not understand. On the way in, DecodeExtras marks the numbers, parses the JSON and lets Read
 * fill the fields, while unrecognised members go to the "unknown" objects. On the way out,
 * EncodeExtras returns the original bytes if nothing changed or they may not be touched, and
 * otherwise builds the object with ObjectOf and prints it with WriteObject. The original tail
 * stays in source, and bytes that must be preserved in kept; these two decide which way the
 * writing goes.
 */
#include "ExtraData.h"

#include "EndOfData.h"
#include "platform/SignificantDigits.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace {

// The newest block version that may be rewritten here: DecodeExtras still reads a higher one but
// keeps its bytes, and ObjectOf stamps this number on what it builds.
constexpr int kVersion = 1;

// Every number of a block is read as the text it came as, held in a string that starts with a NUL
// character (which a JSON string can only hold escaped, so no text of the block can look like
// one): written back, a number this version does not know is the same text, not a double's
// rounding of it.
constexpr char16_t kNumberMark = u'\0';

// Empty when the block itself holds a NUL character, which a string of it could start with and
// then read as a marked number: such a block is kept as it came.
QByteArray MarkNumbers(const QByteArray& json) {
    // The empty result is not valid JSON, so the parse in DecodeExtras fails and the whole tail is
    // kept.
    if (json.contains('\0') || json.contains("\\u0000"))
        return QByteArray();
    QByteArray out;
    out.reserve(json.size() + json.size() / 4);
    bool inString = false;
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json[i];
        // Text inside strings is copied as it is, so digits in an identification stay unmarked. A
        // backslash takes the next character along with it; otherwise an escaped quote would seem
        // to end the string and the rest of the text would be scanned for numbers.
        if (inString) {
            out += c;
            if (c == '\\' && i + 1 < json.size())
                out += json[++i];
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
            out += c;
            continue;
        }
        if (c == '-' || (c >= '0' && c <= '9')) {
            qsizetype end = i + 1;
            while (end < json.size() &&
                   ((json[end] >= '0' && json[end] <= '9') || json[end] == '.' ||
                    json[end] == 'e' || json[end] == 'E' || json[end] == '+' || json[end] == '-'))
                ++end;
            qsizetype next = end;
            while (next < json.size() && (json[next] == ' ' || json[next] == '\t' ||
                                          json[next] == '\r' || json[next] == '\n'))
                ++next;
            // Where a key stands the number stays as it is, and the block fails to parse as
            // it would have.
            if (next < json.size() && json[next] == ':')
                out += json.mid(i, end - i);
            else
                out += "\"\\u0000" + json.mid(i, end - i) + '"';
            // The loop's own increment then lands on end, the first character after the number.
            i = end - 1;
            continue;
        }
        out += c;
    }
    return out;
}

// After MarkNumbers both numbers and texts are JSON strings, so isString alone does not tell them
// apart; code that must refuse a number has to ask this as well.
bool IsMarkedNumber(const QJsonValue& value) {
    return value.isString() && value.toString().startsWith(QChar(kNumberMark));
}

// The number a marked string holds, as JSON reads it; none for anything else or a text that is
// not a JSON number.
std::optional<double> NumberOf(const QJsonValue& value) {
    if (!IsMarkedNumber(value))
        return std::nullopt;
    // Dropping the first character removes the mark and leaves the digits as the file had them.
    const QByteArray text = value.toString().mid(1).toLatin1();
    // The text is wrapped in brackets because it is parsed as a document, which is an array or an
    // object. Exactly one element of type double must come out, so "1.5" gives 1.5, while an empty
    // text gives none.
    const QJsonDocument probe = QJsonDocument::fromJson("[" + text + "]");
    if (!probe.isArray() || probe.array().size() != 1 || !probe.array().at(0).isDouble())
        return std::nullopt;
    return probe.array().at(0).toDouble();
}

// Keys this version writes, in the order it writes them; numbers (lot keys) come first, in their
// order, and keys it does not know last, in the order of their names.
const QStringList& KnownKeys() {
    static const QStringList keys{
        QStringLiteral("evalhist"),  QStringLiteral("lots"),    QStringLiteral("limits"),
        QStringLiteral("spec"),      QStringLiteral("history"), QStringLiteral("id"),
        QStringLiteral("excluded"),  QStringLiteral("first"),   QStringLiteral("last"),
        QStringLiteral("lower"),     QStringLiteral("upper"),   QStringLiteral("time"),
        QStringLiteral("user"),      QStringLiteral("name"),    QStringLiteral("computer"),
        QStringLiteral("version"),   QStringLiteral("reason"),  QStringLiteral("sha256"),
        QStringLiteral("previous"),  QStringLiteral("stages"),  QStringLiteral("content"),
        QStringLiteral("file"),      QStringLiteral("meaning"), QStringLiteral("key"),
        QStringLiteral("signature"), QStringLiteral("trace"),   QStringLiteral("askReason"),
        QStringLiteral("form"),      QStringLiteral("changes"), QStringLiteral("field"),
        QStringLiteral("old"),       QStringLiteral("new")};
    return keys;
}

// At most 9 digits, so toInt cannot overflow: the largest key is 999999999. Refusing a leading
// zero gives each lot a single spelling, as "07" and "7" would otherwise land on the same map
// entry, and it also rules out lot 0.
bool IsLotKey(const QString& key) {
    if (key.isEmpty() || key.size() > 9 || key.front() == QLatin1Char('0'))
        return false;
    return std::all_of(key.cbegin(), key.cend(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

// A strict ordering for std::sort in three groups: lot keys, known keys, unknown keys. Two keys
// are compared within a group only after both are found to belong to it.
bool KeyBefore(const QString& a, const QString& b) {
    const bool lotA = IsLotKey(a);
    const bool lotB = IsLotKey(b);
    if (lotA != lotB)
        return lotA;
    // Lots compare as numbers, so "9" comes before "10", which an order by text would reverse.
    if (lotA)
        return a.toInt() < b.toInt();
    const qsizetype rankA = KnownKeys().indexOf(a);
    const qsizetype rankB = KnownKeys().indexOf(b);
    // indexOf gives -1 for an unknown key; without this test that rank would put it ahead of the
    // known ones instead of after them.
    if ((rankA < 0) != (rankB < 0))
        return rankA >= 0;
    return rankA >= 0 ? rankA < rankB : a < b;
}

// Quotes and escapes one string for the block. Characters outside ASCII are not escaped but go out
// as UTF-8, so accented names stay legible in the file.
QByteArray StringText(const QString& text) {
    QString out(QLatin1Char('"'));
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"':
            out += QStringLiteral("\\\"");
            break;
        case '\\':
            out += QStringLiteral("\\\\");
            break;
        case '\n':
            out += QStringLiteral("\\n");
            break;
        case '\r':
            out += QStringLiteral("\\r");
            break;
        case '\t':
            out += QStringLiteral("\\t");
            break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u") +
                       QString::number(c.unicode(), 16).rightJustified(4, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += QLatin1Char('"');
    return out.toUtf8();
}

// Declared ahead because Write and WriteObject call each other for nested values.
void Write(QByteArray& out, const QJsonValue& value, int depth);

// Writes an object over several lines, four spaces per level. The caller has already placed the
// cursor, so the opening brace gets no indent and the closing one is indented to depth.
void WriteObject(QByteArray& out, const QJsonObject& object, int depth) {
    if (object.isEmpty()) {
        out += "{}";
        return;
    }
    QStringList keys = object.keys();
    // Sorting here fixes the layout: the same content gives the same bytes, whatever order its
    // members were inserted in.
    std::sort(keys.begin(), keys.end(), KeyBefore);
    const QByteArray inner((depth + 1) * 4, ' ');
    out += "{\n";
    for (qsizetype i = 0; i < keys.size(); ++i) {
        out += inner + StringText(keys[i]) + ": ";
        Write(out, object.value(keys[i]), depth + 1);
        out += i + 1 < keys.size() ? ",\n" : "\n";
    }
    out += QByteArray(depth * 4, ' ') + '}';
}

void Write(QByteArray& out, const QJsonValue& value, int depth) {
    switch (value.type()) {
    case QJsonValue::Object:
        WriteObject(out, value.toObject(), depth);
        break;
    case QJsonValue::Array: {
        const QJsonArray array = value.toArray();
        if (array.isEmpty()) {
            out += "[]";
            break;
        }
        const QByteArray inner((depth + 1) * 4, ' ');
        out += "[\n";
        for (qsizetype i = 0; i < array.size(); ++i) {
            out += inner;
            Write(out, array.at(i), depth + 1);
            out += i + 1 < array.size() ? ",\n" : "\n";
        }
        out += QByteArray(depth * 4, ' ') + ']';
        break;
    }
    case QJsonValue::String:
        // The mark has to be tested before the string is quoted: a marked "1.50" goes out as the
        // bare number 1.50, where StringText would write a quoted text with an escaped NUL.
        if (IsMarkedNumber(value))
            out += value.toString().mid(1).toLatin1();
        else
            out += StringText(value.toString());
        break;
    case QJsonValue::Double:
        // An integer the file held is written back exactly, even beyond what a double holds.
        if (value.toVariant().typeId() == QMetaType::LongLong) {
            // A 64-bit integer needs at most 20 characters with its sign, so 24 are enough and
            // to_chars cannot run out of room. It adds no terminating NUL, hence the length taken
            // from end.ptr.
            char text[24];
            const auto end = std::to_chars(text, text + sizeof text, value.toInteger());
            out += QByteArray(text, end.ptr - text);
        } else {
            out += ShortestNumberText(value.toDouble());
        }
        break;
    case QJsonValue::Bool:
        out += value.toBool() ? "true" : "false";
        break;
    default:
        out += "null";
    }
}

// The members of an object that the given keys do not name.
// The choices of the capability's lots as the block writes them; no member is the default.
const std::pair<const char*, CapabilityLots> kLotChoices[] = {{"all", CapabilityLots::All},
                                                              {"limits", CapabilityLots::Limits},
                                                              {"stage", CapabilityLots::Stage}};

// Takes its object by value, so the caller's members stay in place. What remains is stored beside
// the fields that were read, and ObjectOf and EntryObject start from it when they write.
QJsonObject Others(QJsonObject object, const QStringList& known) {
    for (const QString& key : known)
        object.remove(key);
    return object;
}

// Judges the value and not the spelling, so 12, 12.0 and 1.2e1 all pass. The bound of 1e9 keeps
// the cast in IntegerOf within the range of an int.
bool IsInteger(const QJsonValue& value) {
    const std::optional<double> number = NumberOf(value);
    return number && std::trunc(*number) == *number && std::fabs(*number) < 1e9;
}

// Call this only after IsInteger has accepted the value: it dereferences the optional without a
// test.
int IntegerOf(const QJsonValue& value) {
    return static_cast<int>(*NumberOf(value));
}

// Paired by position with the fields in EntryField: "sha256" at index 6 belongs to dataSha256, for
// instance. A key added, removed or moved here needs the same change there, or texts are read into
// the wrong fields.
const QStringList kEntryKeys{
    QStringLiteral("time"),      QStringLiteral("user"),     QStringLiteral("name"),
    QStringLiteral("computer"),  QStringLiteral("version"),  QStringLiteral("reason"),
    QStringLiteral("sha256"),    QStringLiteral("previous"), QStringLiteral("content"),
    QStringLiteral("file"),      QStringLiteral("meaning"),  QStringLiteral("key"),
    QStringLiteral("signature"), QStringLiteral("trace"),    QStringLiteral("askReason"),
    QStringLiteral("form")};
const QString kChangesKey = QStringLiteral("changes");
const QStringList kChangeKeys{QStringLiteral("field"), QStringLiteral("old"),
                              QStringLiteral("new")};

// Gives the address of the field whose key stands at this index in kEntryKeys, so that one table
// serves reading and writing. The index is not checked, so it must come from that list.
QString* EntryField(HistoryEntry& entry, qsizetype index) {
    QString* fields[] = {
        &entry.time,          &entry.login,      &entry.fullName,   &entry.computer,
        &entry.version,       &entry.reason,     &entry.dataSha256, &entry.previousSha256,
        &entry.contentSha256, &entry.fileSha256, &entry.meaning,    &entry.publicKey,
        &entry.signature,     &entry.trace,      &entry.askReason,  &entry.form};
    return fields[index];
}

// The same pairing for kChangeKeys: "old" at index 1 is before and "new" at index 2 is after.
QString* ChangeField(HistoryChange& change, qsizetype index) {
    QString* fields[] = {&change.field, &change.before, &change.after};
    return fields[index];
}

// The string members the keys name into the fields fieldOf(index) gives; false when one of them is
// not a string.
template <typename FieldOf>
bool ReadTexts(const QJsonObject& object, const QStringList& keys, FieldOf fieldOf) {
    // A missing member is no error: toString on an undefined value gives an empty text, so the
    // field ends up empty.
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const QJsonValue value = object.value(keys[i]);
        if (!value.isUndefined() && !value.isString())
            return false;
        *fieldOf(i) = value.toString();
    }
    return true;
}

// The changes of an entry; false when the member is not what this version writes.
bool ReadChanges(const QJsonValue& value, std::vector<HistoryChange>& changes) {
    // An entry without changes has no such member, since EntryObject leaves it out when the list
    // is empty.
    if (value.isUndefined())
        return true;
    if (!value.isArray())
        return false;
    for (const QJsonValue& item : value.toArray()) {
        if (!item.isObject())
            return false;
        const QJsonObject fields = item.toObject();
        HistoryChange change;
        if (!ReadTexts(fields, kChangeKeys,
                       [&change](qsizetype i) { return ChangeField(change, i); }))
            return false;
        change.unknown = Others(fields, kChangeKeys);
        changes.push_back(change);
    }
    return true;
}

// The object's known members into the extras; false when one of them is not what this version
// writes, so that the block is kept as it came.
bool Read(const QJsonObject& object, MethodExtras& extras) {
    // Each section below is optional, and a missing one leaves its defaults. A wrong type anywhere
    // returns false at once, when extras may already be partly filled, so the caller must discard
    // them, as DecodeExtras does.
    const QJsonValue lots = object.value(QStringLiteral("lots"));
    if (!lots.isUndefined()) {
        if (!lots.isObject())
            return false;
        const QJsonObject notes = lots.toObject();
        for (auto it = notes.begin(); it != notes.end(); ++it) {
            if (!IsLotKey(it.key()) || !it.value().isObject())
                return false;
            const QJsonObject note = it.value().toObject();
            const QJsonValue id = note.value(QStringLiteral("id"));
            const QJsonValue excluded = note.value(QStringLiteral("excluded"));
            if ((!id.isUndefined() && !id.isString()) ||
                (!excluded.isUndefined() && !excluded.isString()))
                return false;
            LotNote read{id.toString(), excluded.toString(),
                         Others(note, {QStringLiteral("id"), QStringLiteral("excluded")})};
            // A note with nothing in it, such as "3": {}, gets no entry in the map.
            if (read != LotNote{})
                extras.lots[it.key().toInt()] = read;
        }
    }
    const QJsonValue limits = object.value(QStringLiteral("limits"));
    if (!limits.isUndefined()) {
        if (!limits.isObject())
            return false;
        const QJsonObject range = limits.toObject();
        const QJsonValue first = range.value(QStringLiteral("first"));
        const QJsonValue last = range.value(QStringLiteral("last"));
        if ((!first.isUndefined() && !IsInteger(first)) ||
            (!last.isUndefined() && !IsInteger(last)))
            return false;
        // A missing "first" reads as 1 and a missing "last" as 0. ObjectOf uses the same two
        // values to decide what it can leave out, so a change here must be made there and in
        // HoldsData too.
        extras.first = first.isUndefined() ? 1 : IntegerOf(first);
        extras.last = last.isUndefined() ? 0 : IntegerOf(last);
        extras.limitsUnknown = Others(range, {QStringLiteral("first"), QStringLiteral("last")});
    }
    const QJsonValue stages = object.value(QStringLiteral("stages"));
    if (!stages.isUndefined()) {
        if (!stages.isObject())
            return false;
        const QJsonObject starts = stages.toObject();
        for (auto it = starts.begin(); it != starts.end(); ++it) {
            // A number would pass isString because of its mark, so it is refused separately: "5":
            // 3 fails, "5": "text" is read.
            if (!IsLotKey(it.key()) || !it.value().isString() || IsMarkedNumber(it.value()))
                return false;
            extras.stages[it.key().toInt()] = it.value().toString();
        }
    }
    const QJsonValue spec = object.value(QStringLiteral("spec"));
    if (!spec.isUndefined()) {
        if (!spec.isObject())
            return false;
        const QJsonObject limitsOf = spec.toObject();
        const QJsonValue lower = limitsOf.value(QStringLiteral("lower"));
        const QJsonValue upper = limitsOf.value(QStringLiteral("upper"));
        const QJsonValue target = limitsOf.value(QStringLiteral("target"));
        // One limit that is not a number makes the whole block unreadable here, instead of being
        // dropped and lost at the next save.
        if ((!lower.isUndefined() && !NumberOf(lower)) ||
            (!upper.isUndefined() && !NumberOf(upper)) ||
            (!target.isUndefined() && !NumberOf(target)))
            return false;
        // Each with the text it came as, which the report shows.
        const auto read = [](const QJsonValue& value, std::optional<double>& number,
                             QString& text) {
            if (value.isUndefined())
                return;
            // The number serves for calculation and the text for display: from 1.50 come the
            // double 1.5 and, once the mark is cut off, the text "1.50".
            number = NumberOf(value);
            text = value.toString().mid(1);
        };
        read(lower, extras.spec.lower, extras.spec.texts.lower);
        read(upper, extras.spec.upper, extras.spec.texts.upper);
        read(target, extras.spec.target, extras.spec.texts.target);
        QStringList known{QStringLiteral("lower"), QStringLiteral("upper"),
                          QStringLiteral("target")};
        // A choice of lots this version does not know is kept as it came, and the default used.
        const QJsonValue lots = limitsOf.value(QStringLiteral("lots"));
        // "lots" counts as known only on a match. An unfamiliar choice therefore stays in
        // specUnknown, from where ObjectOf writes it again.
        for (const auto& [text, choice] : kLotChoices) {
            if (lots == QJsonValue(QLatin1String(text))) {
                extras.capabilityLots = choice;
                known.append(QStringLiteral("lots"));
            }
        }
        extras.specUnknown = Others(limitsOf, known);
    }
    const QJsonValue history = object.value(QStringLiteral("history"));
    if (!history.isUndefined()) {
        if (!history.isArray())
            return false;
        for (const QJsonValue& item : history.toArray()) {
            if (!item.isObject())
                return false;
            const QJsonObject fields = item.toObject();
            HistoryEntry entry;
            if (!ReadTexts(fields, kEntryKeys,
                           [&entry](qsizetype i) { return EntryField(entry, i); }))
                return false;
            if (!ReadChanges(fields.value(kChangesKey), entry.changes))
                return false;
            entry.unknown = Others(fields, kEntryKeys + QStringList{kChangesKey});
            extras.history.push_back(entry);
        }
    }
    // "evalhist" is held back as well, because ObjectOf always inserts the version itself.
    extras.unknown = Others(object, {QStringLiteral("evalhist"), QStringLiteral("lots"),
                                     QStringLiteral("limits"), QStringLiteral("spec"),
                                     QStringLiteral("history"), QStringLiteral("stages")});
    return true;
}

// The reverse of Read. Each level begins with the members that were not understood and has the
// known ones inserted over them, so a known value replaces an unknown one of the same key.
QJsonObject ObjectOf(const MethodExtras& extras) {
    QJsonObject object = extras.unknown;
    object.insert(QStringLiteral("evalhist"), kVersion);
    QJsonObject lots;
    for (const auto& [lot, note] : extras.lots) {
        QJsonObject fields = note.unknown;
        if (!note.id.isEmpty())
            fields.insert(QStringLiteral("id"), note.id);
        if (!note.exclusion.isEmpty())
            fields.insert(QStringLiteral("excluded"), note.exclusion);
        // A lot whose texts were cleared and that holds no unknown members disappears from the
        // block.
        if (!fields.isEmpty())
            lots.insert(QString::number(lot), fields);
    }
    if (!lots.isEmpty())
        object.insert(QStringLiteral("lots"), lots);
    // The section is written when anything differs from the defaults 1 and 0. "first" then always
    // goes with it, while "last" is left out at 0: first 1 and last 20 give both members, first 5
    // and last 0 give "first" alone.
    if (extras.first != 1 || extras.last != 0 || !extras.limitsUnknown.isEmpty()) {
        QJsonObject range = extras.limitsUnknown;
        range.insert(QStringLiteral("first"), extras.first);
        if (extras.last != 0)
            range.insert(QStringLiteral("last"), extras.last);
        object.insert(QStringLiteral("limits"), range);
    }
    if (!extras.stages.empty()) {
        QJsonObject stages;
        for (const auto& [lot, reason] : extras.stages)
            stages.insert(QString::number(lot), reason);
        object.insert(QStringLiteral("stages"), stages);
    }
    if (extras.spec.lower || extras.spec.upper || extras.spec.target ||
        extras.capabilityLots != CapabilityLots::Default || !extras.specUnknown.isEmpty()) {
        QJsonObject spec = extras.specUnknown;
        if (extras.spec.lower)
            spec.insert(QStringLiteral("lower"), *extras.spec.lower);
        if (extras.spec.upper)
            spec.insert(QStringLiteral("upper"), *extras.spec.upper);
        if (extras.spec.target)
            spec.insert(QStringLiteral("target"), *extras.spec.target);
        // Default has no row in kLotChoices, so nothing is inserted for it and an unfamiliar
        // "lots" from specUnknown survives. A choice that has a row overwrites it.
        for (const auto& [text, choice] : kLotChoices) {
            if (extras.capabilityLots == choice)
                spec.insert(QStringLiteral("lots"), QLatin1String(text));
        }
        object.insert(QStringLiteral("spec"), spec);
    }
    if (!extras.history.empty()) {
        QJsonArray history;
        for (const HistoryEntry& entry : extras.history)
            history.append(EntryObject(entry));
        object.insert(QStringLiteral("history"), history);
    }
    return object;
}

} // namespace

// The entry comes by value because EntryField hands out pointers to fields that can be changed;
// the loop over the changes copies each one for the same reason.
QJsonObject EntryObject(HistoryEntry entry) {
    QJsonObject fields = entry.unknown;
    for (qsizetype i = 0; i < kEntryKeys.size(); ++i) {
        // Empty texts are left out, and ReadTexts turns the missing member back into an empty
        // text, so the round trip loses nothing.
        if (!EntryField(entry, i)->isEmpty())
            fields.insert(kEntryKeys[i], *EntryField(entry, i));
    }
    if (!entry.changes.empty()) {
        QJsonArray changes;
        for (HistoryChange change : entry.changes) {
            QJsonObject item = change.unknown;
            // An empty old or new text is written: it says the field was, or became, empty.
            for (qsizetype i = 0; i < kChangeKeys.size(); ++i)
                item.insert(kChangeKeys[i], *ChangeField(change, i));
            changes.append(item);
        }
        fields.insert(kChangesKey, changes);
    }
    return fields;
}

namespace {

// Tells whether there is anything a block would have to carry. Members that were not understood
// count too, so a block made up of nothing else is not dropped. A new field in MethodExtras
// belongs here, in operator== and in ObjectOf, or changes to it may not be saved.
bool HoldsData(const MethodExtras& extras) {
    const bool notes = std::any_of(extras.lots.begin(), extras.lots.end(), [](const auto& item) {
        return !item.second.id.isEmpty() || !item.second.exclusion.isEmpty() ||
               !item.second.unknown.isEmpty();
    });
    return notes || extras.first != 1 || extras.last != 0 || extras.spec.lower ||
           extras.spec.upper || extras.spec.target ||
           extras.capabilityLots != CapabilityLots::Default || !extras.history.empty() ||
           !extras.unknown.isEmpty() || !extras.limitsUnknown.isEmpty() ||
           !extras.specUnknown.isEmpty() || !extras.stages.empty();
}

} // namespace

// Decides in EncodeExtras whether the extras still say what their source says. The source itself
// is not compared, nor are the texts of the specification limits, only their numbers. A field
// missing from this list could be edited and the old bytes would still be written.
bool MethodExtras::operator==(const MethodExtras& other) const {
    // A lot with no note is as good as no entry for it.
    const auto notes = [](const std::map<int, LotNote>& lots) {
        std::map<int, LotNote> held;
        for (const auto& [lot, note] : lots) {
            if (note != LotNote{})
                held.emplace(lot, note);
        }
        return held;
    };
    return notes(lots) == notes(other.lots) && first == other.first && last == other.last &&
           spec.lower == other.spec.lower && spec.upper == other.spec.upper &&
           spec.target == other.spec.target && capabilityLots == other.capabilityLots &&
           history == other.history && unknown == other.unknown &&
           limitsUnknown == other.limitsUnknown && specUnknown == other.specUnknown &&
           kept == other.kept && keptIsPadding == other.keptIsPadding &&
           unreadable == other.unreadable && stages == other.stages;
}

// Padding counts as content here, because kept then holds bytes that EncodeExtras writes back.
bool MethodExtras::IsEmpty() const {
    return kept.isEmpty() && !HoldsData(*this);
}

// An empty text means the annotations may be changed. In the other cases EncodeExtras returns the
// kept bytes whatever the fields say, so an edit would be lost without this message.
QString MethodExtras::WhyReadOnly() const {
    if (kept.isEmpty() || keptIsPadding)
        return QString();
    return QCoreApplication::translate(
        "ExtraData", "El archivo del método guarda después de sus datos algo que esta versión "
                     "de evalhist no sabe leer (de una versión más nueva, o dañado): se "
                     "conserva tal como está, y las anotaciones del método no se pueden "
                     "cambiar.");
}

LotSelection MethodExtras::Selection() const {
    return SelectionOf(Annotations());
}

// Uses find and not the index operator, which would add an entry for each lot that is asked about.
QString MethodExtras::LotId(int lot) const {
    const auto it = lots.find(lot);
    return it == lots.end() ? QString() : it->second.id;
}

QString MethodExtras::ExclusionReason(int lot) const {
    const auto it = lots.find(lot);
    return it == lots.end() ? QString() : it->second.exclusion;
}

// Gathers what concerns the lots into a copy, so changes to it reach the extras only through
// SetAnnotations. Empty texts are skipped: a lot found in ids or exclusions has something to say.
LotAnnotations MethodExtras::Annotations() const {
    LotAnnotations annotations;
    annotations.unreadable = unreadable;
    annotations.first = first;
    annotations.last = last;
    annotations.stages = stages;
    for (const auto& [lot, note] : lots) {
        if (!note.id.isEmpty())
            annotations.ids[lot] = note.id;
        if (!note.exclusion.isEmpty())
            annotations.exclusions[lot] = note.exclusion;
    }
    return annotations;
}

// Replaces the identifications, exclusions, range and stages but leaves the unknown members, the
// history, the specification and the kept bytes alone.
void MethodExtras::SetAnnotations(const LotAnnotations& annotations) {
    first = annotations.first;
    last = annotations.last;
    stages = annotations.stages;
    // Lots that already have a note are updated in place, not erased, because the note may also
    // carry unknown members. A note that ends up empty does no harm: operator== and ObjectOf both
    // pass over it.
    for (auto& [lot, note] : lots) {
        note.id = annotations.Id(lot);
        note.exclusion = annotations.Exclusion(lot);
    }
    // The index operator creates the note for a lot that had none. The two loops may meet on the
    // same lot, each setting its own field.
    for (const auto& [lot, id] : annotations.ids)
        lots[lot].id = id;
    for (const auto& [lot, reason] : annotations.exclusions)
        lots[lot].exclusion = reason;
}

// Sorts the tail into four cases: none, padding, a block that could be read, and bytes to keep. It
// reports no error to the caller; a failure shows in kept and unreadable. The tail is expected as
// SplitAtEndOfData cuts it, with the end-of-data byte in front.
MethodExtras DecodeExtras(const QByteArray& tail) {
    MethodExtras extras;
    extras.source = tail;
    if (tail.isEmpty())
        return extras;
    const QByteArray rest = tail.mid(1);
    // A tail of the single end-of-data byte counts as padding too, since all_of is true for an
    // empty range. Padding is kept for an unchanged save but, unlike other kept bytes, does not
    // stop annotations from being added.
    if (std::all_of(rest.cbegin(), rest.cend(), [](char c) {
            return c == kEndOfData || c == '\r' || c == '\n' || c == ' ' || c == '\t';
        })) {
        extras.kept = tail;
        extras.keptIsPadding = true;
        return extras;
    }
    // Bytes that do not begin as a block are another program's, kept and never read; a block
    // that cannot be read is kept too, and said.
    const bool looksLikeBlock = tail.front() == kEndOfData && rest.startsWith("\r\n") &&
                                rest.mid(2).trimmed().startsWith('{');
    // Starts from a fresh object, so whatever Read had filled in before it failed is not carried
    // along.
    const auto keep = [&tail, looksLikeBlock] {
        MethodExtras kept;
        kept.source = tail;
        kept.kept = tail;
        kept.unreadable = looksLikeBlock;
        return kept;
    };
    if (tail.front() != kEndOfData || !rest.startsWith("\r\n"))
        return keep();
    QJsonParseError error{};
    // The two characters skipped are the CR LF that was just tested for.
    const QJsonDocument document = QJsonDocument::fromJson(MarkNumbers(rest.mid(2)), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return keep();
    const QJsonObject object = document.object();
    const QJsonValue version = object.value(QStringLiteral("evalhist"));
    // IsInteger must come first, as it also turns away a missing version, on which IntegerOf would
    // have no number to return.
    if (!IsInteger(version) || IntegerOf(version) < 1)
        return keep();
    if (!Read(object, extras))
        return keep();
    // With kept set, WhyReadOnly gives its message and EncodeExtras returns these bytes, while the
    // fields already read remain available for display.
    if (IntegerOf(version) > kVersion) {
        // Read for showing; a newer version's block is written back as it came.
        extras.kept = tail;
    }
    return extras;
}

// Gives the block as compact JSON in a form that does not depend on the layout of the file. The
// history is taken out, so adding an entry to it does not change the result.
QByteArray CanonicalBlock(const MethodExtras& extras, int form) {
    QJsonObject object = ObjectOf(extras);
    object.remove(QStringLiteral("history"));
    // Below form 2 numbers pass through a double, so an unknown member written as 1.50 comes out
    // as 1.5; from form 2 on it stays 1.50. Results of the two forms are therefore not comparable
    // with each other.
    if (form < 2)
        return QJsonDocument(WithNumbers(object)).toJson(QJsonDocument::Compact);
    // Each number kept as a marked string comes out as "\u0000TEXT": written back as TEXT.
    const QByteArray marked = QJsonDocument(object).toJson(QJsonDocument::Compact);
    static const QByteArray kMarked = "\"\\u0000";
    QByteArray canonical;
    qsizetype from = 0;
    // Copies everything between two marks unchanged; from is the first byte that has not been
    // copied yet.
    for (qsizetype at = marked.indexOf(kMarked); at >= 0; at = marked.indexOf(kMarked, from)) {
        const qsizetype start = at + kMarked.size();
        const qsizetype end = marked.indexOf('"', start);
        const QByteArray text = marked.mid(start, end - start);
        canonical += marked.mid(from, at - from);
        // Only a text that parses as a number loses its quotes, and copying resumes after the
        // closing one. Any other string that begins with a NUL is left as it was, with the search
        // going on just behind its mark.
        if (end > start && NumberOf(QString(QChar(kNumberMark)) + QString::fromLatin1(text))) {
            canonical += text;
            from = end + 1;
        } else {
            canonical += kMarked;
            from = start;
        }
    }
    return canonical + marked.mid(from);
}

// Returns the tail to write after the method's lines. The order of the tests matters: unchanged
// extras first, then bytes that may not be replaced, then extras without data, and a new block
// last.
QByteArray EncodeExtras(const MethodExtras& extras) {
    // Decoding the source again and comparing shows whether anything was edited. If not, the file
    // keeps its own spacing and order of keys, which a rewrite would change.
    if (!extras.source.isEmpty() && DecodeExtras(extras.source) == extras)
        return extras.source;
    if (!extras.kept.isEmpty() && !extras.keptIsPadding)
        return extras.kept;
    // Here kept is either padding or empty: clearing the last annotation of a method leaves no
    // tail, while a padded file keeps its padding.
    if (!HoldsData(extras))
        return extras.kept;
    QByteArray json;
    WriteObject(json, ObjectOf(extras), 0);
    // The framing must match what DecodeExtras tests for: the end-of-data byte, then CR LF, then
    // the opening brace.
    return QByteArray(1, kEndOfData) + "\r\n" + json + "\r\n";
}

// Builds a copy in which marked strings are doubles again, going down into objects and into the
// objects of an array. The original keeps its marks, which Write needs to print the numbers as
// they came.
QJsonObject WithNumbers(const QJsonObject& object) {
    QJsonObject plain;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QJsonValue value = it.value();
        if (const std::optional<double> number = NumberOf(value)) {
            plain.insert(it.key(), *number);
        } else if (value.isObject()) {
            plain.insert(it.key(), WithNumbers(value.toObject()));
        } else if (value.isArray()) {
            QJsonArray items;
            for (const QJsonValue& item : value.toArray()) {
                if (const std::optional<double> number = NumberOf(item))
                    items.append(*number);
                else if (item.isObject())
                    items.append(WithNumbers(item.toObject()));
                else
                    items.append(item);
            }
            plain.insert(it.key(), items);
        } else {
            plain.insert(it.key(), value);
        }
    }
    return plain;
}
