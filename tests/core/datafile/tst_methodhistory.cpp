/*
 * Checks the history that each save appends to a method's file, its signatures, and the verdicts
 * drawn from both. The helpers first build genuine files through AppendHistory and
 * AppendSignature; the tests then alter bytes or extras without adding an entry and compare what
 * VerifyHistory, ReportHistory and SignatureLineText make of the result. An entry holds the
 * fingerprint of the entry before it, of the file it was saved over and of its own content, so the
 * order of calls matters: lines are encoded, the entry is appended, and only then are the extras
 * written. Signature tests share one key, opened before the first test, and differ in the register
 * of signers they are checked against.
 */
#include "datafile/EndOfData.h"
#include "datafile/ExtraData.h"
#include "datafile/MethodHistory.h"
#include "datafile/W10File.h"
#include "platform/PageTrace.h"
#include "platform/RegionalSettings.h"
#include "platform/SigningKey.h"
#include "support/TestSigners.h"

#include <QFile>
#include <QTest>
#include <QTimeZone>

namespace {

// EVALHIST_FIXTURES has to be a string literal set by the build, as it is joined to the path at
// compile time. The tests rely on the content: lot 1 is 99.8 and one value is 100.4.
W10Method Fixture() {
    QFile file(QStringLiteral(EVALHIST_FIXTURES "/w10/valoracion-9-lotes.w10"));
    // qFatal ends the whole run, because this helper is outside the test class and has no method
    // to return if the fixture is absent.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture");
    return DecodeW10(file.readAll());
}

// The number of the save sets the clock to 9 + save hours, at an offset of 3600 seconds: save 0 is
// 09:30+01:00 and save 3 is 12:30+01:00. Expected times in the tests below follow from this.
SaveFacts Facts(int save, const QString& reason) {
    return {QDateTime(QDate(2026, 12, 14), QTime(9 + save, 30), QTimeZone(3600)),
            QStringLiteral("jperez"),
            QStringLiteral("Juan Pérez"),
            QStringLiteral("PC-LAB"),
            QStringLiteral("3.1.0+12.g1a2b3c4"),
            reason};
}

// One save: the entry appended over the file as it was, and the file as the save writes it.
QByteArray Save(const W10Method& method, MethodExtras& extras, const QByteArray& previousFile,
                int save, const QString& reason) {
    // The lines are encoded first because the entry holds their fingerprint, and the extras last
    // because the new entry has to be in them.
    const QByteArray lines = EncodeW10(method);
    AppendHistory(extras, lines, previousFile, Facts(save, reason));
    return lines + EncodeExtras(extras);
}

// Three saves: created, a value corrected, a lot's identity and the specification added. The
// files each wrote, oldest first.
QList<QByteArray> ThreeSaves(MethodExtras& extras) {
    // The extras passed in end as the third save left them, history included. Callers go on from
    // that state, which matches the last file of the list.
    W10Method method = Fixture();
    QList<QByteArray> files;
    // An empty previous file marks a new method: the first entry then has no file fingerprint.
    files.append(Save(method, extras, {}, 0, QStringLiteral("Creación")));
    // Index 0 is lot 1. The second save changes only the lines and the third only the extras, so
    // each kind of change can be told apart in the entries.
    method.values[0] = QStringLiteral("99.7");
    files.append(Save(method, extras, files.last(), 1, QStringLiteral("Corrección del lote 1")));
    extras.lots[2].id = QStringLiteral("L-2301-045");
    // Lower and upper limit; the target stays absent.
    extras.spec = {98.0, 102.0};
    files.append(Save(method, extras, files.last(), 2, QStringLiteral("Especificación")));
    return files;
}

// Cuts before the first end-of-data byte, leaving the marker out, since EncodeExtras writes its
// own. The file has to contain one.
QByteArray LinesOf(const QByteArray& file) {
    return file.left(file.indexOf('\x1A'));
}

// The file with its extras replaced, the lines as they were.
QByteArray WithExtras(const QByteArray& file, const MethodExtras& extras) {
    // Adds no history entry, so this is how the tests produce a change made outside the program.
    return LinesOf(file) + EncodeExtras(extras);
}

// The entries rechained after a change, as someone who knows the format would leave them.
void Rechain(std::vector<HistoryEntry>& history) {
    // Goes from the oldest entry on, because the fingerprint of an entry covers its link to the
    // one before: entry 2 must be final before entry 3 is linked to it. The first entry's own link
    // is left alone.
    for (std::size_t i = 1; i < history.size(); ++i)
        history[i].previousSha256 = EntrySha256(history[i - 1]);
}

// A signature's facts: Ana Gómez signs under her login, as the register names her.
SaveFacts SignatureFacts(int at, const QString& name = QStringLiteral("Ana Gómez"),
                         const QString& login = QStringLiteral("agomez")) {
    // Computer and version stay those of Facts; name and login are what the register is compared
    // with.
    SaveFacts facts = Facts(at, QString());
    facts.fullName = name;
    facts.login = login;
    return facts;
}

// The file with the signature appended over it, and its extras.
QByteArray Signed(const QByteArray& file, MethodExtras& extras, const SigningKey& key, int at,
                  const QString& meaning = QStringLiteral("Revisó"),
                  const SaveFacts& facts = SignatureFacts(-1)) {
    // The time of the facts is replaced by the one for this position, so the -1 of the default
    // argument never reaches a file. The signature is appended over the exact bytes of the file
    // given, and the lines are returned unchanged.
    SaveFacts used = facts;
    used.time = Facts(at, QString()).time;
    AppendSignature(extras, file, used, meaning, key);
    return WithExtras(file, extras);
}

const QString kPassphrase = QStringLiteral("frase de paso del laboratorio");

} // namespace

// The key is made once and shared by the tests, which only read it. Copies of the extras keep the
// rows of a data function independent of each other.
class TestMethodHistory : public QObject {
    Q_OBJECT

    QByteArray keyFile_;
    // Optional because a key exists only after a key file has been unlocked; it is filled in
    // initTestCase, before any test or data function uses it.
    std::optional<SigningKey> key_;

private slots:
    void initTestCase() {
        // Qt Test calls this slot before all others and runs no test if it fails, so the data
        // functions may dereference key_ without checking it.
        keyFile_ = NewKeyFile(QStringLiteral("Ana Gómez"), kPassphrase);
        std::optional<SigningKey> opened = UnlockKey(keyFile_, kPassphrase);
        QVERIFY(opened);
        key_.emplace(std::move(*opened));
    }

    // The key opens with its passphrase alone; the file keeps the secret key sealed.
    void theKeyOpensWithItsPassphraseAlone() {
        QCOMPARE(key_->PrintedName(), QStringLiteral("Ana Gómez"));
        // An Ed25519 public key has 32 bytes.
        QCOMPARE(key_->PublicKey().size(), 32);
        // A wrong passphrase is an expected outcome and gives an empty result, one character too
        // many as well as none at all.
        QVERIFY(!UnlockKey(keyFile_, kPassphrase + QLatin1Char('.')));
        QVERIFY(!UnlockKey(keyFile_, QString()));
        // The public key can be read from the key file without the passphrase.
        QCOMPARE(PublicKeyOfKeyFile(keyFile_).publicKey, key_->PublicKey());
        // A passphrase that is too short and a key file without its members are errors and throw,
        // unlike the wrong passphrase above.
        QVERIFY_THROWS_EXCEPTION(std::exception, NewKeyFile(QStringLiteral("X"), "corta"));
        QVERIFY_THROWS_EXCEPTION(std::exception, UnlockKey("{}", kPassphrase));
        const QByteArray message = "contenido";
        const QByteArray signature = key_->Sign(message);
        QVERIFY(SignatureHolds(key_->PublicKey(), message, signature));
        // The message differs in the case of one letter, which is enough for the signature not to
        // hold.
        QVERIFY(!SignatureHolds(key_->PublicKey(), "contenidO", signature));
        const QByteArray text = PublicKeyText(PublicKeyOfKeyFile(keyFile_));
        QVERIFY(text.contains("Firmante: Ana Gómez\n"));
        QCOMPARE(PublicKeyOfText(text), std::optional<QByteArray>(key_->PublicKey()));
        // Four characters cannot carry 32 bytes, so the right label alone does not yield a key.
        QVERIFY(!PublicKeyOfText("Clave pública Ed25519: AAAA\n"));
    }

    // Follows three saves through their links: the link to the entry before, the fingerprint of
    // the file saved over, the one of the lines and the one of the whole content.
    void entriesChainToTheContentAndToEachOther() {
        MethodExtras extras;
        const QList<QByteArray> files = ThreeSaves(extras);
        QCOMPARE(extras.history.size(), std::size_t(3));
        const HistoryEntry& first = extras.history[0];
        QCOMPARE(first.time, QStringLiteral("2026-12-14T09:30:00+01:00"));
        QCOMPARE(first.login, QStringLiteral("jperez"));
        QCOMPARE(first.fullName, QStringLiteral("Juan Pérez"));
        QCOMPARE(first.computer, QStringLiteral("PC-LAB"));
        QCOMPARE(first.version, QStringLiteral("3.1.0+12.g1a2b3c4"));
        QCOMPARE(first.reason, QStringLiteral("Creación"));
        // Nothing came before a new method, so both backward links are empty. Verification uses an
        // empty link to recognise the true start of a history.
        QCOMPARE(first.previousSha256, QString());
        QCOMPARE(first.fileSha256, QString());
        QCOMPARE(extras.history[1].previousSha256, EntrySha256(extras.history[0]));
        QCOMPARE(extras.history[2].previousSha256, EntrySha256(extras.history[1]));
        // The entry names the file as it was before the save, so entry 2 holds the fingerprint of
        // file 1. The bytes of file 2 appear only in entry 3.
        QCOMPARE(extras.history[1].fileSha256, Sha256Hex(files[0]));
        QCOMPARE(extras.history[2].fileSha256, Sha256Hex(files[1]));
        QCOMPARE(extras.history[2].dataSha256, Sha256Hex(LinesOf(files[2])));
        // The lines and the block without its history, keys sorted and no spaces.
        const QByteArray canonical =
            R"({"evalhist":1,"lots":{"2":{"id":"L-2301-045"}},"spec":{"lower":98,"upper":102}})";
        // The canonical text follows the lines directly, without the end-of-data byte. The history
        // is left out of it because the entry that holds this fingerprint is itself part of the
        // history.
        QCOMPARE(extras.history[2].contentSha256, Sha256Hex(LinesOf(files[2]) + canonical));
        // The third save left the lines alone, so only the extras can make these two fingerprints
        // differ.
        QVERIFY(extras.history[1].contentSha256 != extras.history[2].contentSha256);
        // Any field of an entry changes its fingerprint.
        HistoryEntry altered = extras.history[1];
        altered.reason += QLatin1Char('.');
        QVERIFY(EntrySha256(altered) != EntrySha256(extras.history[1]));
        altered = extras.history[1];
        // A change listed inside the entry counts as much as its own fields.
        altered.changes[0].before = QStringLiteral("99.9");
        QVERIFY(EntrySha256(altered) != EntrySha256(extras.history[1]));
        altered = extras.history[1];
        // Swaps the first digit for one that is sure to differ: 0 becomes 1, anything else becomes
        // 0.
        altered.fileSha256[0] = altered.fileSha256[0] == QLatin1Char('0') ? u'1' : u'0';
        QVERIFY(EntrySha256(altered) != EntrySha256(extras.history[1]));
    }

    // An entry as the versions before wrote it (no whole content, no changes) keeps the
    // fingerprint they gave it, so their chains still hold.
    void anOlderEntryKeepsItsFingerprint() {
        // The fields left unset here did not exist in older entries. They must be left out of the
        // fingerprinted text when empty; writing them as empty members would break the chains of
        // existing files.
        HistoryEntry entry;
        entry.time = QStringLiteral("2026-12-14T09:30:00+01:00");
        entry.login = QStringLiteral("jperez");
        entry.fullName = QStringLiteral("Juan Pérez");
        entry.computer = QStringLiteral("PC-LAB");
        entry.version = QStringLiteral("3.0.0");
        entry.reason = QStringLiteral("Creación");
        entry.dataSha256 = QString(64, QLatin1Char('a'));
        // The keys are sorted and there are no spaces. "previous" is written even when empty,
        // unlike the fields added later.
        const QByteArray written =
            R"({"computer":"PC-LAB","name":"Juan Pérez","previous":"","reason":"Creación",)"
            R"("sha256":"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",)"
            R"("time":"2026-12-14T09:30:00+01:00","user":"jperez","version":"3.0.0"})";
        QCOMPARE(EntrySha256(entry), Sha256Hex(written));
    }

    void eachSaveListsWhatItChanged() {
        MethodExtras extras;
        ThreeSaves(extras);
        // The first entry has no earlier content to compare with, so its list is empty.
        QVERIFY(extras.history[0].changes.empty());
        // Field, text before and text after. Lot 1 is the value at index 0.
        const std::vector<HistoryChange> second{
            {QStringLiteral("Lote 1"), QStringLiteral("99.8"), QStringLiteral("99.7"), {}}};
        QCOMPARE(extras.history[1].changes, second);
        // Order is part of the comparison: identity first, then lower and upper limit. An absent
        // value is an empty text and 98.0 is stored as 98.
        const std::vector<HistoryChange> third{{QStringLiteral("Identificación del lote 2"),
                                                QString(),
                                                QStringLiteral("L-2301-045"),
                                                {}},
                                               {QStringLiteral("Límite inferior de especificación"),
                                                QString(),
                                                QStringLiteral("98"),
                                                {}},
                                               {QStringLiteral("Límite superior de especificación"),
                                                QString(),
                                                QStringLiteral("102"),
                                                {}}};
        QCOMPARE(extras.history[2].changes, third);
        // Written and read back as they were.
        const MethodExtras read = DecodeExtras(EncodeExtras(extras));
        QCOMPARE(read.history, extras.history);
        const QStringList lines = HistoryLines(extras.history);
        // Three heading lines plus one line for the first entry, one change for the second and
        // three for the third make 8. The headings are thus at 0, 2 and 4.
        QCOMPARE(lines.size(), 8);
        QCOMPARE(lines[0], QStringLiteral("1. 2026-12-14T09:30:00+01:00 · jperez (Juan Pérez) en "
                                          "PC-LAB · evalhist 3.1.0+12.g1a2b3c4 · Creación"));
        // An entry for a new method shows this line in place of a list of changes.
        QCOMPARE(lines[1], QStringLiteral("   Creación"));
        QCOMPARE(lines[3], QStringLiteral("   Lote 1: «99.8» → «99.7»"));
        QCOMPARE(lines[5], QStringLiteral("   Identificación del lote 2: «» → «L-2301-045»"));
    }

    void everyKindOfContentIsCompared_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("method name") << 0 << "Nombre del método"
                                     << ""
                                     << "Otro";
        QTest::newRow("a caption") << 1 << "Eje Y de la carta de rangos móviles"
                                   << ""
                                   << "Amplitud";
        QTest::newRow("an exclusion") << 2 << "Exclusión del lote 4"
                                      << ""
                                      << "Columna dañada";
        QTest::newRow("the baseline") << 3 << "Lotes de los límites"
                                      << "1 al último"
                                      << "1 a 6";
        QTest::newRow("an unknown member") << 4 << "Especificación: target"
                                           << ""
                                           << "100.5";
    }
    void everyKindOfContentIsCompared() {
        // Selects the branch of the switch below; each row changes a single thing, so that exactly
        // one change is expected.
        QFETCH(int, kind);
        QFETCH(QString, field);
        QFETCH(QString, before);
        QFETCH(QString, after);
        const W10Method method = Fixture();
        W10Method changed = method;
        const MethodExtras extras;
        MethodExtras changedExtras;
        switch (kind) {
        case 0:
            changed.methodName = after;
            // The earlier text comes from the fixture and replaces the empty one of the row, so
            // these rows do not repeat the content of the fixture.
            before = method.methodName;
            break;
        case 1:
            changed.captions[5] = after;
            before = method.captions[5];
            break;
        case 2:
            changedExtras.lots[4].exclusion = after;
            break;
        case 3:
            // Only the end is set. An absent end reads "1 al último", and an end of 6 reads "1 a
            // 6".
            changedExtras.last = 6;
            break;
        default:
            // Placed among the unknown members of the spec, the member is reported by its raw name
            // after "Especificación:", not by the wording used for the known target.
            changedExtras.specUnknown.insert(QStringLiteral("target"), 100.5);
        }
        const std::vector<HistoryChange> expected{{field, before, after, {}}};
        QCOMPARE(ContentChanges(method, extras, changed, changedExtras), expected);
    }

    // A file saved before it had a history: its first entry says so, and lists nothing.
    void theFirstEntryOfAnOlderFile() {
        const W10Method method = Fixture();
        const QByteArray older = EncodeW10(method);
        MethodExtras extras;
        // The value of lot 4 does change in this save, but the older file has no entry to compare
        // against, so the change is not listed. The fingerprint of the older file is still
        // recorded.
        W10Method changed = method;
        changed.values[3] = QStringLiteral("101.0");
        const QByteArray file = Save(changed, extras, older, 0, QStringLiteral("Revisión"));
        QCOMPARE(extras.history[0].fileSha256, Sha256Hex(older));
        QVERIFY(extras.history[0].changes.empty());
        QCOMPARE(HistoryLines(extras.history).value(1), QStringLiteral("   Primera entrada"));
        QCOMPARE(ReportHistory(file).status, 0);
    }

    // Each way of changing a file outside the program, with what the check says and the status
    // --verify exits with.
    void verify_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("status");
        // The last entry the check still vouches for: 3 when the history holds but the content
        // does not, 0 when the break already touches the first entry.
        QTest::addColumn<int>("lastVouched");
        QTest::addColumn<QString>("text");
        MethodExtras extras;
        const QByteArray file = ThreeSaves(extras).last();
        QTest::newRow("intact") << file << 0 << 3 << "Historial íntegro: 3 entradas.";

        const QString changedAfter3 =
            QStringLiteral("El contenido cambió fuera de evalhist después de la entrada 3.");
        QByteArray edited = file;
        // Searching with the line breaks on both sides matches a whole line only. The 9 bytes are
        // two for each line break and five for the value, and the replacement has the same length.
        const qsizetype value = edited.indexOf("\r\n100.4\r\n");
        QVERIFY(value > 0);
        edited.replace(value, 9, "\r\n100.5\r\n");
        QTest::newRow("a value") << edited << 1 << 3 << changedAfter3;

        QByteArray caption = file;
        // A single letter changes case, so captions are compared exactly.
        caption.replace("Porcentaje Recuperado", "Porcentaje recuperado");
        QTest::newRow("a caption") << caption << 1 << 3 << changedAfter3;

        // Starts from a copy whose history is intact and changes only the annotation. Entry 3 then
        // no longer matches the content, which points to a change after it; the rows below work
        // the same way.
        MethodExtras identity = extras;
        identity.lots[2].id = QStringLiteral("L-2301-046");
        QTest::newRow("an identity") << WithExtras(file, identity) << 1 << 3 << changedAfter3;

        MethodExtras exclusion = extras;
        exclusion.lots[5].exclusion = QStringLiteral("Columna dañada");
        QTest::newRow("an exclusion") << WithExtras(file, exclusion) << 1 << 3 << changedAfter3;

        MethodExtras baseline = extras;
        baseline.first = 2;
        QTest::newRow("the baseline") << WithExtras(file, baseline) << 1 << 3 << changedAfter3;

        MethodExtras spec = extras;
        spec.spec.upper = 103.0;
        QTest::newRow("the specification") << WithExtras(file, spec) << 1 << 3 << changedAfter3;

        MethodExtras unknown = extras;
        unknown.unknown.insert(QStringLiteral("stages"), QJsonObject{{"5", "Columna nueva"}});
        QTest::newRow("a member of a newer version")
            << WithExtras(file, unknown) << 1 << 3 << changedAfter3;

        // The newest entry, which recorded only the specification, dropped.
        MethodExtras dropped = extras;
        // The lines are still those of entry 2, so their fingerprint alone would show nothing. The
        // identity and limits that remain in the block no longer match that entry's whole content.
        dropped.history.pop_back();
        QTest::newRow("the newest entry removed")
            << WithExtras(file, dropped) << 1 << 2
            << "El contenido cambió fuera de evalhist después de la entrada 2.";

        MethodExtras reason = extras;
        reason.history[2].reason = QStringLiteral("Otro motivo");
        MethodExtras fourth = reason;
        // An altered reason shows only through the entry that follows it, so a fourth entry is
        // added. The chain has to break at the link, not in the content.
        AppendHistory(fourth, LinesOf(file), file, Facts(3, QStringLiteral("Revisión")));
        // AppendHistory linked to the altered entry. Linking to the genuine entry 3 instead gives
        // the file as it would be had the reason changed after the fourth save.
        fourth.history[3].previousSha256 = EntrySha256(extras.history[2]);
        QTest::newRow("entry 3's reason")
            << WithExtras(file, fourth) << 1 << 2
            << "El historial cambió fuera de evalhist después de la entrada 2.";

        MethodExtras user = extras;
        // Entry 2 holds the fingerprint of the genuine entry 1, so changing the first entry leaves
        // nothing vouched for.
        user.history[0].login = QStringLiteral("otro");
        QTest::newRow("the first entry's user")
            << WithExtras(file, user) << 1 << 0
            << "El historial cambió fuera de evalhist desde su primera entrada.";

        MethodExtras removed = extras;
        // Entry 3 now follows entry 1 but links to the one removed.
        removed.history.erase(removed.history.begin() + 1);
        QTest::newRow("an entry removed")
            << WithExtras(file, removed) << 1 << 0
            << "El historial cambió fuera de evalhist desde su primera entrada.";

        MethodExtras firstRemoved = extras;
        // The chain that remains is consistent, but its first entry has a link to an earlier one.
        // That yields "antes de su primera entrada" instead of "desde".
        firstRemoved.history.erase(firstRemoved.history.begin());
        QTest::newRow("the first entry removed")
            << WithExtras(file, firstRemoved) << 1 << 0
            << "El historial cambió fuera de evalhist antes de su primera entrada.";

        MethodExtras swapped = extras;
        // Both moved entries now carry links that do not fit their neighbours, and the break is
        // found right after entry 1.
        std::swap(swapped.history[1], swapped.history[2]);
        QTest::newRow("two entries swapped")
            << WithExtras(file, swapped) << 1 << 0
            << "El historial cambió fuera de evalhist desde su primera entrada.";

        // Nothing but a signature proves who wrote the newest entry: rewritten whole, with the
        // new content's fingerprint, it holds.
        MethodExtras rehashed = spec;
        // Entry 3 has no successor to hold its fingerprint, so its login can be changed without a
        // trace in the chain.
        rehashed.history[2].login = QStringLiteral("otro");
        rehashed.history[2].contentSha256 = ContentSha256(LinesOf(file), spec);
        QTest::newRow("the newest entry rehashed")
            << WithExtras(file, rehashed) << 0 << 3 << "Historial íntegro: 3 entradas.";

        // Another tool's layout of the same block.
        QByteArray layout = file;
        // 98.0 equals 98 and the second replacement narrows each indent by two spaces. The content
        // fingerprint comes from the canonical text, so neither is a change of content.
        layout.replace("\"lower\": 98", "\"lower\": 98.0");
        layout.replace("\n    ", "\n  ");
        QVERIFY(layout != file);
        QTest::newRow("another layout of the block")
            << layout << 0 << 3 << "Historial íntegro: 3 entradas.";

        // A file without a history is reported with status 1, not as intact.
        QTest::newRow("the block removed")
            << LinesOf(file) << 1 << 0 << "El método no tiene historial.";
        QTest::newRow("a damaged block")
            << LinesOf(file) + QByteArray("\x1A\r\n{\"evalhist\": 1, \"history\": [") << 1 << 0
            << "El historial del método no se puede leer.";
    }
    void verify() {
        QFETCH(QByteArray, file);
        QFETCH(int, status);
        QFETCH(int, lastVouched);
        QFETCH(QString, text);
        const HistoryVerdict verdict = VerifyHistory(file);
        QCOMPARE(verdict.text, text);
        // None of these rows is signed, so an intact history and status 0 go together. With
        // signatures they can differ.
        QCOMPARE(verdict.intact, status == 0);
        QCOMPARE(verdict.lastVouched, lastVouched);
        const HistoryReport report = ReportHistory(file);
        QCOMPARE(report.status, status);
        QVERIFY(report.lines.contains(text));
    }

    // Each way of breaking a signed history, with the verdict, the state of each signature and
    // the status --verify exits with.
    void signatures_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("inKeyring");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("lastVouched");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("states");
        MethodExtras extras;
        const QByteArray saved = ThreeSaves(extras).last();
        // The signature is an entry of its own, the fourth, at 12:30. From here on extras includes
        // it, and the rows below copy that state.
        const QByteArray file = Signed(saved, extras, *key_, 3);
        QTest::newRow("signed") << file << true << 0 << 4 << "Historial íntegro: 4 entradas."
                                << "válida";
        // The same bytes as the row above. The history still holds, but a signer the register does
        // not know is enough for status 1.
        QTest::newRow("a signer outside the keyring")
            << file << false << 1 << 4 << "Historial íntegro: 4 entradas."
            << "válida, firmante fuera del registro de claves del laboratorio";

        QByteArray edited = file;
        // The chain still holds up to entry 4. The signature is not valid because it is the newest
        // entry and the content no longer matches the one it signed.
        edited.replace("\r\n100.4\r\n", "\r\n100.5\r\n");
        QTest::newRow("the content changed after signing")
            << edited << true << 1 << 4
            << "El contenido cambió fuera de evalhist después de la entrada 4."
            << "no válida";

        const QString noneVouched = QStringLiteral(
            "La firma de la entrada 4 no es válida: ninguna entrada del historial queda "
            "respaldada.");
        MethodExtras meaning = extras;
        // The meaning is covered by the signature, so it cannot be replaced afterwards. With no
        // earlier valid signature to fall back on, nothing stays vouched for.
        meaning.history[3].meaning = QStringLiteral("Aprobó");
        QTest::newRow("the signature's meaning")
            << WithExtras(file, meaning) << true << 1 << 0 << noneVouched << "no válida";

        MethodExtras before = extras;
        before.history[1].reason = QStringLiteral("Otro motivo");
        // Making the chain anew hides the altered reason from the links but changes the link
        // stored in entry 4. The signature covers that link and no longer holds.
        Rechain(before.history);
        QTest::newRow("an entry before it, the chain made anew")
            << WithExtras(file, before) << true << 1 << 0 << noneVouched << "no válida";

        MethodExtras rehashed = extras;
        rehashed.spec.upper = 110.0;
        // In an unsigned history this combination passes as intact; here the fingerprint is part
        // of what was signed.
        rehashed.history[3].contentSha256 = ContentSha256(LinesOf(file), rehashed);
        QTest::newRow("the content and the signed fingerprint")
            << WithExtras(file, rehashed) << true << 1 << 0 << noneVouched << "no válida";

        MethodExtras later = extras;
        W10Method method = DecodeW10(file);
        method.values[8] = QStringLiteral("100.1");
        // Entry 5 records the change of lot 9, so the signature in entry 4 stays valid for the
        // content it was made over, though the current content is another.
        const QByteArray laterFile =
            Save(method, later, file, 4, QStringLiteral("Corrección del lote 9"));
        QTest::newRow("a save after the signature")
            << laterFile << true << 0 << 5 << "Historial íntegro: 5 entradas."
            << "válida";

        // The copy has entries 4 and 6 signed and the plain save 5 between them.
        MethodExtras twice = later;
        const QByteArray twiceFile = Signed(laterFile, twice, *key_, 5, QStringLiteral("Aprobó"));
        QTest::newRow("signed twice")
            << twiceFile << true << 0 << 6 << "Historial íntegro: 6 entradas."
            << "válida válida";
        twice.history[5].time = QStringLiteral("2026-12-15T08:00:00+01:00");
        // Vouching falls back to entry 4, the last valid signature, and not to entry 5: an
        // unsigned entry after it has nothing left to support it.
        QTest::newRow("the second signature's time")
            << WithExtras(twiceFile, twice) << true << 1 << 4
            << "La firma de la entrada 6 no es válida: el historial se sostiene hasta la entrada "
               "4, la última firma válida."
            << "válida no válida";
    }
    void signatures() {
        QFETCH(QByteArray, file);
        QFETCH(bool, inKeyring);
        QFETCH(int, status);
        QFETCH(int, lastVouched);
        QFETCH(QString, text);
        QFETCH(QString, states);
        // An unrelated signer is in the register in all rows, so a row outside the keyring means
        // an unknown key and not an empty register.
        QList<QByteArray> texts{
            RegisterEntryText(QByteArray(32, 'k'), QStringLiteral("Luis Reyes"), "lreyes")};
        if (inKeyring)
            texts.append(RegisterEntryText(key_->PublicKey(), QStringLiteral("Ana Gómez"),
                                           QStringLiteral("agomez")));
        const SignerRegister used = RegisterOf(texts);
        const HistoryVerdict verdict = VerifyHistory(file, used);
        QCOMPARE(verdict.text, text);
        QCOMPARE(verdict.lastVouched, lastVouched);
        QStringList shown;
        for (const QString& line : verdict.signatures) {
            // The name is the register's: outside it, the key's fingerprint alone.
            QCOMPARE(line.contains(QStringLiteral("Ana Gómez, agomez, clave ")), inKeyring);
            QVERIFY(line.contains(KeyFingerprint(key_->PublicKey())));
            // The state follows the first "): " of the line, and the last character, the full
            // stop, is cut off. Several states are joined with a space, as in "válida válida".
            shown.append(line.section(QStringLiteral("): "), 1).chopped(1));
        }
        QCOMPARE(shown.join(QLatin1Char(' ')), states);
        const HistoryReport report = ReportHistory(file, QString(), used);
        QCOMPARE(report.status, status);
        QVERIFY(report.lines.contains(text));
        // Only the row with an intact save after the signature meets both conditions: its newest
        // entry, 5, is unsigned and the report has to say so.
        QCOMPARE(report.lines.contains(
                     QStringLiteral("La entrada %1 no está firmada: nada prueba quién la escribió.")
                         .arg(lastVouched)),
                 status == 0 && lastVouched == 5);
    }

    // A printed "Revisó" line is filled only from a signature that holds, by a signer of the
    // keyring, over the content printed.
    void theSignatureOnPaper() {
        MethodExtras extras;
        const QByteArray saved = ThreeSaves(extras).last();
        const QByteArray file = Signed(saved, extras, *key_, 3);
        const SignerRegister keyring = RegisterOf(
            {RegisterEntryText(key_->PublicKey(), QStringLiteral("Ana Gómez"), "agomez")});
        // Name from the register, time from the signature (position 3, hence 12:30) and meaning
        // from the signed entry.
        QCOMPARE(
            SignatureLineText(file, LinesOf(file), extras, QStringLiteral("Revisó"), keyring),
            std::optional<QString>(QStringLiteral("Ana Gómez · 2026-12-14 12:30 +01:00 · Revisó")));
        // The meaning has to match the line being filled: a signature for "Revisó" does not fill
        // "Realizó".
        QCOMPARE(SignatureLineText(file, LinesOf(file), extras, QStringLiteral("Realizó"), keyring),
                 std::nullopt);
        // An empty register leaves the line blank although the signature itself holds.
        QCOMPARE(SignatureLineText(file, LinesOf(file), extras, QStringLiteral("Revisó"), {}),
                 std::nullopt);
        // A register that refuses the signature prints no name at all.
        const SignerRegister other = RegisterOf(
            {RegisterEntryText(key_->PublicKey(), QStringLiteral("Ana María Gómez"), "agomez")});
        QCOMPARE(SignatureLineText(file, LinesOf(file), extras, QStringLiteral("Revisó"), other),
                 std::nullopt);
        QByteArray edited = file;
        edited.replace("\r\n100.4\r\n", "\r\n100.5\r\n");
        // Another content printed: a value, or a number's text in the block.
        QCOMPARE(
            SignatureLineText(file, LinesOf(edited), extras, QStringLiteral("Revisó"), keyring),
            std::nullopt);
        QCOMPARE(
            SignatureLineText(edited, LinesOf(file), extras, QStringLiteral("Revisó"), keyring),
            std::nullopt);
    }

    // What the laboratory's register makes of a signature whose cryptography holds: each forgery
    // an inspector tried, with the verdict of the signature and the status --verify exits with.
    void forgeries_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QList<QByteArray>>("entries");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("state");
        MethodExtras extras;
        const QByteArray saved = ThreeSaves(extras).last();
        const QByteArray key = key_->PublicKey();
        const QByteArray ana = RegisterEntryText(key, QStringLiteral("Ana Gómez"), "agomez");
        const QByteArray luis =
            RegisterEntryText(QByteArray(32, 'l'), QStringLiteral("Luis Reyes"), "lreyes");
        // Signs with the shared key under any name and login. It works on its own copy of the
        // extras, so each file has a single signature, as entry 4.
        const auto signedAs = [&](const QString& name, const QString& login) {
            MethodExtras copy = extras;
            return Signed(saved, copy, *key_, 3, QStringLiteral("Revisó"),
                          SignatureFacts(-1, name, login));
        };
        const QByteArray file = signedAs(QStringLiteral("Ana Gómez"), "agomez");
        QTest::newRow("the register's signer") << file << QList{ana, luis} << 0 << "válida";
        // The signature is made with the right key over the wrong name, so it holds
        // mathematically. Only the comparison with the register shows the mismatch.
        QTest::newRow("the reviewer's name written in the key file")
            << signedAs(QStringLiteral("Luis Reyes"), "agomez") << QList{ana, luis} << 1
            << "no válida: el nombre firmado no es el del registro («Ana Gómez» en el registro)";
        QTest::newRow("the reviewer's login")
            << signedAs(QStringLiteral("Ana Gómez"), "lreyes") << QList{ana, luis} << 1
            << "no válida: el usuario firmado no es el del registro («agomez» en el registro)";
        // The names differ in case alone and still count as the same signer. "1.txt" and "2.txt"
        // follow the order of the entries given to RegisterOf.
        QTest::newRow("two entries with one name")
            << file
            << QList{ana, RegisterEntryText(QByteArray(32, 'x'), QStringLiteral("ana gómez"), "x")}
            << 1
            << "no válida: en el registro, «1.txt» y «2.txt» tienen el mismo firmante («Ana "
               "Gómez»)";
        QTest::newRow("two entries with one login")
            << file << QList{ana, RegisterEntryText(QByteArray(32, 'x'), "Otra", "agomez")} << 1
            << "no válida: en el registro, «1.txt» y «2.txt» tienen el mismo usuario («agomez»)";
        // With one key under two signers the register cannot say whose it is, so the signature is
        // refused although the first entry matches it.
        QTest::newRow("two entries with one key")
            << file << QList{ana, RegisterEntryText(key, QStringLiteral("Luis Reyes"), "lreyes")}
            << 1 << "no válida: en el registro, «1.txt» y «2.txt» tienen la misma clave";
        // A lost key retired and replaced: the same person in two entries, one after the other.
        QTest::newRow("a key replaced after the signature")
            << file
            << QList{RegisterEntryText(key, "Ana Gómez", "agomez", "2026-01-01", "2026-12-14"),
                     RegisterEntryText(QByteArray(32, 'n'), "Ana Gómez", "agomez", "2026-12-15")}
            << 0 << "válida (clave retirada el 2026-12-14)";
        // Signed at 12:30 on 2026-12-14, the day of retirement, which still counts. The next row
        // retires the key one day earlier and is refused.
        QTest::newRow("signed before the key was retired")
            << file
            << QList{RegisterEntryText(key, "Ana Gómez", "agomez", "2026-01-01", "2026-12-14")} << 0
            << "válida (clave retirada el 2026-12-14)";
        QTest::newRow("signed after the key was retired")
            << file
            << QList{RegisterEntryText(key, "Ana Gómez", "agomez", "2026-01-01", "2026-12-13")} << 1
            << "no válida: clave retirada el 2026-12-13";
        // The key starts to count on the day after the signature.
        QTest::newRow("signed before the key was issued")
            << file << QList{RegisterEntryText(key, "Ana Gómez", "agomez", "2026-12-15")} << 1
            << "no válida: la clave vale desde el 2026-12-15";
        // An incomplete entry is not used: the signer counts as outside the register, and the
        // reason is added so that the entry can be completed.
        QTest::newRow("an entry without its login")
            << file << QList{RegisterEntryText(key, "Ana Gómez", QString())} << 1
            << "válida, firmante fuera del registro de claves del laboratorio (la entrada «1.txt» "
               "del registro está incompleta: falta «Usuario:»)";
        QTest::newRow("an entry with a malformed date")
            << file << QList{RegisterEntryText(key, "Ana Gómez", "agomez", "14/12/2026")} << 1
            << "válida, firmante fuera del registro de claves del laboratorio (la entrada «1.txt» "
               "del registro está incompleta: «Desde:» no es una fecha AAAA-MM-DD: «14/12/2026»)";
        QTest::newRow("a key outside the register")
            << file << QList{luis} << 1
            << "válida, firmante fuera del registro de claves del laboratorio";
    }
    void forgeries() {
        QFETCH(QByteArray, file);
        QFETCH(QList<QByteArray>, entries);
        QFETCH(int, status);
        QFETCH(QString, state);
        const SignerRegister signers = RegisterOf(entries);
        const HistoryReport report = ReportHistory(file, QString(), signers);
        QCOMPARE(report.status, status);
        // value(0) gives an empty text when there is no such line, so the comparison reports a
        // mismatch instead of reading past the list.
        const QString line = report.lines.filter(QStringLiteral("Firma de la entrada 4")).value(0);
        QCOMPARE(line.section(QStringLiteral("): "), 1).chopped(1), state);
        // Only a signature the register accepts fills a printed line, with the register's name.
        const std::optional<QString> printed =
            SignatureLineText(file, LinesOf(file), DecodeExtras(SplitAtEndOfData(file).tail),
                              QStringLiteral("Revisó"), signers);
        // A line on paper is filled exactly when the status is 0, so the printed page and --verify
        // cannot disagree.
        QCOMPARE(printed.has_value(), status == 0);
        if (printed)
            QVERIFY(printed->startsWith(QStringLiteral("Ana Gómez · ")));
    }

    // The last lines of --verify say what the content as it is now is: signed by whom, or which
    // changes came after the last signature; a save that changed the content without listing how
    // is named.
    void theCurrentContent() {
        MethodExtras extras;
        const QByteArray saved = ThreeSaves(extras).last();
        const SignerRegister signers =
            RegisterOf({RegisterEntryText(key_->PublicKey(), "Ana Gómez", "agomez")});
        const QByteArray file = Signed(saved, extras, *key_, 3);
        QVERIFY(
            ReportHistory(file, QString(), signers)
                .lines.contains(QStringLiteral(
                    "El contenido actual es el que firmó Ana Gómez (Revisó) en la entrada 4.")));
        // The history of this file is intact; the absence of a signature is stated separately.
        QVERIFY(ReportHistory(saved, QString(), signers)
                    .lines.contains(QStringLiteral("El contenido actual no está firmado: ninguna "
                                                   "firma válida del registro lo cubre.")));
        W10Method method = DecodeW10(file);
        method.values[8] = QStringLiteral("100.1");
        MethodExtras later = extras;
        // One change in the lines and one in the extras, so the closing sentence has to name
        // fields of both kinds, taken from the changes listed in entry 5.
        later.spec.target = 100.0;
        const QByteArray laterFile = Save(method, later, file, 4, QStringLiteral("Lote 9"));
        const QStringList lines = ReportHistory(laterFile, QString(), signers).lines;
        QVERIFY2(lines.contains(QStringLiteral(
                     "El contenido actual no está firmado: la última firma válida es la de la "
                     "entrada 4 (Ana Gómez, Revisó); después cambiaron: Lote 9, Objetivo de la "
                     "especificación.")),
                 qPrintable(lines.join('\n')));
        QVERIFY(!lines.filter(QStringLiteral("no dice qué cambió")).size());
        // The same save with its list of changes emptied and the chain made anew.
        MethodExtras silent = later;
        // Entry 5 is the newest and unsigned, so no later link or signature covers its list of
        // changes. The gap shows because the entry altered the content and lists nothing.
        silent.history.back().changes.clear();
        Rechain(silent.history);
        QVERIFY(ReportHistory(WithExtras(laterFile, silent), QString(), signers)
                    .lines.contains(QStringLiteral("La entrada 5 no dice qué cambió.")));
    }

    // The fingerprint keeps every number of the block as its text: a number this version does
    // not know, changed in its last digit where a double cannot tell, breaks the history; an
    // entry of the first form keeps verifying as it was written.
    void numbersAsTheirText() {
        MethodExtras extras;
        const QByteArray saved = ThreeSaves(extras).last();
        const QByteArray withNumber = QByteArray(saved).replace(
            "\"evalhist\": 1,", "\"evalhist\": 1,\n    \"lote\": 12345678901234567890,");
        // Makes sure the replacement found its place; otherwise the test would go on without the
        // number.
        QVERIFY(withNumber != saved);
        MethodExtras read = DecodeExtras(SplitAtEndOfData(withNumber).tail);
        W10Method method = DecodeW10(withNumber);
        // The number was put into the text without an entry. This save writes entry 4 over that
        // file, and it is the fingerprint of entry 4 that the checks below test.
        const QByteArray file = Save(method, read, withNumber, 3, QStringLiteral("Con número"));
        QVERIFY(file.contains("12345678901234567890"));
        QCOMPARE(read.history.back().form, QStringLiteral("2"));
        QVERIFY(VerifyHistory(file).intact);
        QByteArray changed = file;
        // Doubles near this value lie 2048 apart, so both numbers round to the same one. Only a
        // fingerprint over the text can tell them apart.
        changed.replace("12345678901234567890", "12345678901234567891");
        QCOMPARE(VerifyHistory(changed).text,
                 QStringLiteral("El contenido cambió fuera de evalhist después de la entrada 4."));
        // Written in the first form, the same change is not seen, as that form always was.
        MethodExtras first = DecodeExtras(SplitAtEndOfData(file).tail);
        // An empty form marks an entry of the first form. It has to be cleared together with the
        // new fingerprint, because the form decides how the content is fingerprinted when it is
        // verified.
        first.history.back().form.clear();
        // The second argument asks for the canonical block in the first form, and the result is
        // joined to the lines as the entry would have done.
        first.history.back().contentSha256 = Sha256Hex(LinesOf(file) + CanonicalBlock(first, 1));
        Rechain(first.history);
        const QByteArray older = WithExtras(file, first);
        QVERIFY(VerifyHistory(older).intact);
        QVERIFY(
            VerifyHistory(QByteArray(older).replace("12345678901234567890", "12345678901234567891"))
                .intact);
    }

    // Every number of the history in the session's mark, whichever the file keeps; a lot's
    // identity that looks like a number stays as it was typed.
    void numbersInTheSessionsMark() {
        HistoryEntry entry;
        entry.changes = {
            {QStringLiteral("Objetivo de la especificación"),
             QStringLiteral("100"),
             QStringLiteral("100.5"),
             {}},
            {QStringLiteral("Lote 3"), QStringLiteral("99.8"), QStringLiteral("99,9"), {}},
            {QStringLiteral("Identificación del lote 3"), QString(), QStringLiteral("12.5"), {}}};
        const std::vector<HistoryEntry> history{entry};
        // Changes a setting of the whole process. The test sets it back to the point before its
        // last check, which leaves the point in force for the tests that follow.
        SetDecimalSeparator(QLatin1Char(','));
        QStringList lines = HistoryLines(history);
        QVERIFY(
            lines.contains(QStringLiteral("   Objetivo de la especificación: «100» → «100,5»")));
        // The stored texts are 99.8 and 99,9. Each is brought to the session's mark, whichever it
        // was saved with.
        QVERIFY(lines.contains(QStringLiteral("   Lote 3: «99,8» → «99,9»")));
        // The point stays although the mark is a comma: the kind of field decides, not the look of
        // the text.
        QVERIFY(lines.contains(QStringLiteral("   Identificación del lote 3: «» → «12.5»")));
        SetDecimalSeparator(QLatin1Char('.'));
        lines = HistoryLines(history);
        QVERIFY(lines.contains(QStringLiteral("   Lote 3: «99.8» → «99.9»")));
    }

    // The capability's default choice of lots is named where a change shows it (the history
    // window, --verify and paper read these lines), the file keeping what it stored.
    void theDefaultLotsOfTheCapabilityByName_data() {
        // The choices are stored as int because that type fits a test column as it is; the test
        // casts them back.
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("shown");
        const auto all = QStringLiteral("todos los lotes no excluidos");
        const auto limits = QStringLiteral("solo los lotes de los límites");
        const auto stage = QStringLiteral("la etapa actual");
        QTest::newRow("from the default")
            << int(CapabilityLots::Default) << int(CapabilityLots::Limits)
            << QStringLiteral("   Lotes de la capacidad: «%1» → «%2»").arg(all, limits);
        QTest::newRow("back to the default")
            << int(CapabilityLots::Stage) << int(CapabilityLots::Default)
            << QStringLiteral("   Lotes de la capacidad: «%1» → «%2»").arg(stage, all);
    }
    void theDefaultLotsOfTheCapabilityByName() {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, shown);
        const W10Method method = Fixture();
        MethodExtras extras;
        // Set before the first save and left alone, so that the choice of lots is the only
        // difference between the two saves.
        extras.spec = {98.0, 102.0};
        extras.capabilityLots = CapabilityLots(from);
        const QByteArray first = Save(method, extras, {}, 0, QStringLiteral("Creación"));
        extras.capabilityLots = CapabilityLots(to);
        const QByteArray second = Save(method, extras, first, 1, QStringLiteral("Capacidad"));
        const std::vector<HistoryChange>& changes = extras.history.back().changes;
        QCOMPARE(changes.size(), std::size_t(1));
        // The default is stored as an empty text on whichever side it stands, and its name is
        // added only when the lines are shown. Each row has the default on exactly one side.
        QVERIFY(CapabilityLots(from) == CapabilityLots::Default ? changes[0].before.isEmpty()
                                                                : changes[0].after.isEmpty());
        QVERIFY(HistoryLines(extras.history).contains(shown));
        QVERIFY(ReportHistory(second).lines.contains(shown));
        // Stored as it was, read back the same.
        QCOMPARE(DecodeExtras(SplitAtEndOfData(second).tail).history.back().changes, changes);
    }

    // Every entry states the record settings in force: a change between two saves shows.
    void theRecordSettingsOfEachSave() {
        W10Method method = Fixture();
        MethodExtras extras;
        const QByteArray lines = EncodeW10(method);
        SaveFacts facts = Facts(0, QStringLiteral("Creación"));
        // Both settings are set for both saves: the trace goes from on to off, while asking for
        // the reason stays off.
        facts.trace = true;
        facts.askReason = false;
        AppendHistory(extras, lines, {}, facts);
        const QByteArray first = lines + EncodeExtras(extras);
        facts = Facts(1, QStringLiteral("Sin traza"));
        facts.trace = false;
        facts.askReason = false;
        AppendHistory(extras, lines, first, facts);
        QCOMPARE(extras.history[0].trace, QStringLiteral("activada"));
        QCOMPARE(extras.history[1].trace, QStringLiteral("desactivada"));
        const QStringList shown = HistoryLines(extras.history);
        // The line comes from comparing the settings of neighbouring entries. The lines and extras
        // are the same in both saves, so it does not depend on a change of content.
        QCOMPARE(shown.filter(QStringLiteral("Trazabilidad")),
                 QStringList{QStringLiteral(
                     "   Trazabilidad en las impresiones: «activada» → «desactivada»")});
        // The setting did not change between the entries, so no line is shown for it.
        QVERIFY(shown.filter(QStringLiteral("Pedir el motivo")).isEmpty());
        // The members are part of the entry: one changed by hand breaks the chain.
        MethodExtras edited = extras;
        // Entry 2 was linked to entry 1 with its genuine setting, so the edit breaks the link.
        edited.history[0].trace = QStringLiteral("desactivada");
        QVERIFY(!VerifyHistory(lines + EncodeExtras(edited)).intact);
        QVERIFY(VerifyHistory(lines + EncodeExtras(extras)).intact);
    }

    // Entries of an older version cover the lines alone; the verdict says from which entry on
    // the whole content is covered, and a block changed under an older newest entry is not seen.
    void entriesOfAnOlderVersion() {
        MethodExtras extras;
        const QByteArray file = ThreeSaves(extras).last();
        MethodExtras older = extras;
        // Turns entries 1 and 2 into the older form by emptying the fields that form did not have;
        // entry 3 keeps its whole-content fingerprint.
        for (std::size_t i = 0; i < 2; ++i) {
            older.history[i].contentSha256.clear();
            older.history[i].fileSha256.clear();
            older.history[i].changes.clear();
        }
        // Emptying the fields changed the fingerprints, so the links have to be made anew for the
        // chain to hold.
        Rechain(older.history);
        HistoryVerdict verdict = VerifyHistory(WithExtras(file, older));
        QVERIFY(verdict.intact);
        QCOMPARE(verdict.notes.first(),
                 QStringLiteral("Desde la entrada 3 las entradas cubren todo el "
                                "contenido del método; las anteriores, sólo sus "
                                "líneas."));

        // Without this fingerprint the newest entry covers the lines alone. The upper limit then
        // changes from 102 to 110 and the verdict stays intact, which is what the note warns
        // about.
        older.history[2].contentSha256.clear();
        Rechain(older.history);
        older.spec.upper = 110.0;
        verdict = VerifyHistory(WithExtras(file, older));
        QVERIFY(verdict.intact);
        QCOMPARE(verdict.notes.first(),
                 QStringLiteral("La entrada 3 cubre sólo las líneas del método: un cambio en sus "
                                "identificaciones, exclusiones, lotes de los límites o "
                                "especificación no se vería."));
    }

    // Texts of the file are shown with their control characters as pictures: a reason cannot
    // add a line of its own to the report.
    void controlCharactersShownAsPictures() {
        MethodExtras extras;
        const QByteArray file = ThreeSaves(extras).last();
        MethodExtras forged = extras;
        // The text holds a line break followed by a sentence that looks like a verdict, and then
        // an escape sequence for a terminal.
        forged.history[1].reason = QStringLiteral("Motivo\nHistorial íntegro: 6 entradas.\x1b[2K");
        const HistoryReport report = ReportHistory(WithExtras(file, forged));
        // The altered reason also breaks the link from entry 3, so the status is 1 whatever the
        // text claims.
        QCOMPARE(report.status, 1);
        for (const QString& line : report.lines) {
            QVERIFY2(!line.startsWith(QStringLiteral("Historial íntegro")), qPrintable(line));
            for (const QChar c : line)
                QVERIFY(c.unicode() >= 0x20 && c.unicode() != 0x7F);
        }
        // The heading of entry 2 is at index 2 and ends with its reason. A control character is
        // shown as U+2400 plus its code: a line feed, 0A, becomes U+240A and an escape, 1B,
        // becomes U+241B.
        QVERIFY(report.lines[2].endsWith(
            QStringLiteral("Motivo\u240AHistorial íntegro: 6 entradas.\u241B[2K")));
    }

    // The fingerprint of each of three saved files names its version; another names none.
    void aPageMapsToItsVersion_data() {
        // An index into the three files, so 0 means entry 1; -1 asks for a fingerprint that
        // belongs to none of them.
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("text");
        QTest::newRow("first") << 0 << "de la versión de la entrada 1: 2026-12-14T09:30:00+01:00";
        QTest::newRow("second") << 1 << "de la versión de la entrada 2: 2026-12-14T10:30:00+01:00";
        QTest::newRow("third") << 2 << "de la versión de la entrada 3: 2026-12-14T11:30:00+01:00";
        QTest::newRow("none") << -1 << "no es de ninguna versión del historial.";
    }
    void aPageMapsToItsVersion() {
        QFETCH(int, version);
        QFETCH(QString, text);
        MethodExtras extras;
        const QList<QByteArray> files = ThreeSaves(extras);
        // Given in capitals and expected back in small letters, so the comparison must not depend
        // on case.
        const QString fingerprint =
            version < 0 ? Sha256Hex("otro archivo") : Sha256Hex(files[version]).toUpper();
        // All rows ask the newest file. The fingerprints of the first two files are kept in
        // entries 2 and 3; no entry holds that of the third, so it has to come from the bytes of
        // the file itself.
        const HistoryReport report = ReportHistory(files.last(), fingerprint);
        QVERIFY2(report.lines.last().contains(text), qPrintable(report.lines.last()));
        QVERIFY(report.lines.last().contains(fingerprint.toLower()));
        // A page that matches no version gives status 1 even though the history is intact.
        QCOMPARE(report.status, version < 0 ? 1 : 0);
    }
};

QTEST_GUILESS_MAIN(TestMethodHistory)
#include "tst_methodhistory.moc"
