/*
 * Checks the summary of a folder of method files from end to end: listing the files, reducing each
 * to a row, writing the rows as CSV, and the helpers that fit column widths and sort cells.
 * initTestCase builds one temporary tree under root_ that several tests share, while others write
 * a folder of their own. Where a row holds statistics they are compared with the batch's CSV of
 * the same file, so the two outputs must agree. The decimal mark is session state, reset after
 * each test. Slots run in declaration order, which matters because some later tests add to the
 * shared tree.
 */
#include "datafile/CsvExport.h"
#include "datafile/MethodHistory.h"
#include "document/ArchiveSummary.h"
#include "document/JobLabels.h"
#include "document/MethodDocument.h"
#include "platform/Errors.h"
#include "platform/RegionalSettings.h"
#include "platform/SigningKey.h"
#include "platform/TextExcerpt.h"
#include "stats/RuleList.h"
#include "support/TestFiles.h"
#include "support/TestSigners.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <QTranslator>

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// EVALHIST_FIXTURES has to be a string literal set by the build, because it is joined to "/w10/"
// at compile time inside QStringLiteral.
QByteArray Fixture(const char* name) {
    return FileContents(QStringLiteral(EVALHIST_FIXTURES "/w10/") + QLatin1String(name));
}

// Twelve lots around 100 with one far above at lot 11, written with the given decimal mark.
QByteArray TwelveLots(char mark) {
    // The name is written with the single byte F3 for its accented letter, not as UTF-8, so the
    // tests that expect "Valoración" also check how the header is decoded. The third line is the
    // number of lots and must stay equal to the length of the values below.
    QByteArray lines = "Valoraci\xf3n\r\nAna\r\n12\r\n2026-12-14\r\n";
    const char* const values[] = {"100.1", "99.9",  "100.2", "99.8",  "100.0", "100.3",
                                  "99.7",  "100.1", "99.9",  "100.0", "103.5", "100.2"};
    // Only the values change their mark. The date and the count hold no point, so the rest of the
    // file is the same for either mark.
    for (const char* value : values)
        lines += QByteArray(value).replace('.', mark) + "\r\n";
    // Six label lines close the file after the last value. Tests that add a block append it after
    // these.
    return lines + "T\r\nX\r\nY\r\nt\r\nx\r\ny\r\n";
}

// The time carries a fixed offset of 3600 seconds instead of the machine's zone, so the row's last
// save reads 2026-12-14T15:20:00+01:00 wherever the tests run.
SaveFacts Facts() {
    return {QDateTime(QDate(2026, 12, 14), QTime(15, 20), QTimeZone(3600)),
            QStringLiteral("jperez"),
            QStringLiteral("Juan Pérez"),
            QStringLiteral("lab-01"),
            QStringLiteral("3.1.0"),
            QStringLiteral("Creación")};
}

// The method with a baseline, a specification and one save in its history.
QByteArray WithBlock(const QByteArray& lines) {
    const MethodDocument document = MethodDocument::FromBytes(lines);
    MethodExtras extras = document.Extras();
    // The limits come from lots 1 to 10, which average exactly 100.0, so the 103.5 of lot 11 is
    // judged against limits it did not widen.
    extras.first = 1;
    extras.last = 10;
    // The specification is centred on that mean with only 0.5 to each side, while lots 6 and 7
    // already lie 0.3 away from it. This narrow margin is what makes the method not capable in
    // rowsOfEachFile.
    extras.spec = {99.5, 100.5};
    AppendHistory(extras, document.LineBytes(), QByteArray(), Facts());
    return document.SaveBytes(extras);
}

// Creates the missing parent folders first, so callers can name a file in a subfolder directly. It
// returns void because QVERIFY and QCOMPARE leave through a bare return. A failed check marks the
// running test as failed but ends only this helper, and the caller goes on.
void Write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Permission bits do not stop the superuser from reading, so the checks that expect a denied
// access are left out when this is true.
bool Root() {
    return ::geteuid() == 0;
}

// The figure rows of the batch's CSV of one file, by their names.
QHash<QString, QString> BatchFigures(const QString& path) {
    // Goes through the same encoder as the batch, so the expected texts carry the rounding and the
    // decimal mark of the session. Call it after SetDecimalSeparator, with the same mark in force
    // as when the row was made.
    const MethodDocument document = MethodDocument::FromFile(path);
    const QString csv = QString::fromUtf8(EncodeCsv(document, MethodCsvSource(document)));
    QHash<QString, QString> figures;
    for (const QString& line : csv.split(QStringLiteral("\r\n"))) {
        const QStringList fields = line.split(CsvSeparator());
        // Only lines of exactly two fields are taken as a name and its figure; headings, tables
        // and blank lines have another count. The split knows nothing of quotes, so it suits only
        // rows whose texts hold no separator.
        if (fields.size() == 2)
            figures.insert(fields[0], fields[1]);
    }
    return figures;
}

// Builds the whole CSV as a string so that runs with different thread counts can be compared byte
// by byte. An unfinished run gives an empty array, which no finished run can, since the head is
// always there.
QByteArray CsvOf(const QString& folder, const QStringList& files, int threads) {
    const SummaryOptions options{ClassicSignalRules()};
    QByteArray bytes = SummaryCsvHead(options);
    // The receiver appends to a plain byte array without a lock, so this relies on SummarizeFiles
    // handing over the rows one at a time and in the order of the files.
    const bool whole =
        SummarizeFiles(folder, files, options, threads,
                       [&bytes](const SummaryRow& row) { bytes += SummaryCsvRow(row); });
    if (!whole)
        return {};
    return bytes;
}

} // namespace

// The summary of a folder of methods: which files, and for each one row with the batch's figures,
// its signals, its capability and its history, or why it could not be read.
class TestArchiveSummary : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the tests. The letters that start most names fix their place in the
    // listing, and each name is repeated in the expectations below, so renaming a file means
    // changing those too.
    void initTestCase() {
        QVERIFY(dir_.isValid());
        root_ = dir_.path() + QStringLiteral("/archivo");
        Write(root_ + QStringLiteral("/a-punto.w10"), Fixture("valoracion-9-lotes.w10"));
        // The extension in capitals checks that the listing ignores case in it.
        Write(root_ + QStringLiteral("/MAYUS.W10"), TwelveLots('.'));
        Write(root_ + QStringLiteral("/coma/b-coma.w10"), Fixture("coma-decimal.w10"));
        Write(root_ + QStringLiteral("/coma/c-bloque.w10"), WithBlock(TwelveLots(',')));
        QByteArray altered = WithBlock(TwelveLots('.'));
        // The edit is made after the history entry was recorded and changes the value of lot 6
        // without changing its length. The file still reads well, but its content no longer agrees
        // with entry 1.
        altered.replace("100.3", "100.4");
        Write(root_ + QStringLiteral("/d-alterado.w10"), altered);
        // The third line should be the number of lots, and "doce" is not an integer, so reading
        // fails in the header before any value.
        Write(root_ + QStringLiteral("/e-danado.w10"), "M\r\nAna\r\ndoce\r\n2026\r\n");
        Write(root_ + QStringLiteral("/notas.txt"), "no es un método");
        QFile big(root_ + QStringLiteral("/f-grande.w10"));
        QVERIFY(big.open(QIODevice::WriteOnly));
        // Ten MiB is 10485760 bytes, above the 9437184 that the expected message gives as the
        // limit. Resizing sets the length without writing the content out.
        QVERIFY(big.resize(10 * 1024 * 1024));
        big.close();
        // A plain blocking open of this pipe for reading would wait for a writer that does not
        // exist, so a reader that fails to recognise it hangs the test instead of failing it.
        QCOMPARE(
            ::mkfifo(QFile::encodeName(root_ + QStringLiteral("/g-tuberia.w10")).constData(), 0600),
            0);
        Write(root_ + QStringLiteral("/h-sin-permiso.w10"), Fixture("dos-lotes.w10"));
        // The permissions are removed after the content is written, since Write could not open the
        // file afterwards.
        QFile::setPermissions(root_ + QStringLiteral("/h-sin-permiso.w10"), {});
        // A link back to the folder itself, and one to a folder outside: neither is followed.
        QVERIFY(QFile::link(QStringLiteral("."), root_ + QStringLiteral("/bucle")));
        Write(dir_.path() + QStringLiteral("/fuera/x.w10"), Fixture("dos-lotes.w10"));
        // This link points at a folder although its name ends like a method file. It must neither
        // be entered nor listed as a method.
        QVERIFY(QFile::link(dir_.path() + QStringLiteral("/fuera"),
                            root_ + QStringLiteral("/coma/fuera.w10")));
        // A link to a regular file is treated differently from the folder links: it is listed
        // under its own name and gives the same figures as its target.
        QVERIFY(QFile::link(QStringLiteral("a-punto.w10"),
                            root_ + QStringLiteral("/enlace-archivo.w10")));
    }
    // Runs after each test and after each row of a data-driven one. Without it, a test that sets
    // the comma would change the separators and figures of those that follow.
    void cleanup() { SetDecimalSeparator(QLatin1Char('.')); }
    void cleanupTestCase() {
        QFile::setPermissions(root_ + QStringLiteral("/h-sin-permiso.w10"),
                              QFile::ReadOwner | QFile::WriteOwner);
    }

    // The listing goes by name and does not judge content, so the damaged, oversized and
    // unreadable files and the pipe are all here and get their error later, in their row. The
    // order is by character code: capitals come before small letters, and "coma/" falls between
    // "a-punto" and "d-alterado". The text file and both folder links are absent. This test must
    // stay ahead of those that add files to root_.
    void listsEveryMethodFileInPathOrder() {
        const QStringList files = ArchiveMethodFiles(root_);
        QCOMPARE(files, (QStringList{
                            QStringLiteral("MAYUS.W10"),
                            QStringLiteral("a-punto.w10"),
                            QStringLiteral("coma/b-coma.w10"),
                            QStringLiteral("coma/c-bloque.w10"),
                            QStringLiteral("d-alterado.w10"),
                            QStringLiteral("e-danado.w10"),
                            QStringLiteral("enlace-archivo.w10"),
                            QStringLiteral("f-grande.w10"),
                            QStringLiteral("g-tuberia.w10"),
                            QStringLiteral("h-sin-permiso.w10"),
                        }));
    }

    // A missing root is an error for the whole listing, while a closed subfolder inside a readable
    // root becomes one entry, so the rest of the archive is still summarised.
    void aFolderThatCannotBeListed() {
        QVERIFY_THROWS_EXCEPTION(FileError,
                                 ArchiveMethodFiles(dir_.path() + QStringLiteral("/no-existe")));
        if (Root())
            QSKIP("root lists every folder");
        QDir().mkpath(root_ + QStringLiteral("/cerrada"));
        QVERIFY(QFile::setPermissions(root_ + QStringLiteral("/cerrada"), {}));
        // The folder is listed while closed and opened again before any check, so a failed check
        // cannot leave it closed for later tests or for the removal of the tree.
        const QStringList files = ArchiveMethodFiles(root_);
        QFile::setPermissions(root_ + QStringLiteral("/cerrada"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The trailing slash marks an entry that stands for a folder which could not be listed.
        // The row made from it reports denied access even though the permissions are already back,
        // so the message must follow from the entry itself, not from a second attempt at the
        // folder.
        QVERIFY(files.contains(QStringLiteral("cerrada/")));
        const SummaryRow row =
            SummarizeMethodFile(root_, QStringLiteral("cerrada/"), SummaryOptions{});
        QCOMPARE(row.error, QStringLiteral("No se puede leer la carpeta «%1/cerrada»: no hay "
                                           "permiso de acceso")
                                .arg(root_));
    }

    // Each file's row, in both sessions: what cannot be read says why and names the file; the
    // rest hold the batch's figures.
    void rowsOfEachFile_data() {
        QTest::addColumn<QChar>("separator");
        QTest::newRow("point") << QChar(u'.');
        QTest::newRow("comma") << QChar(u',');
    }
    void rowsOfEachFile() {
        QFETCH(QChar, separator);
        SetDecimalSeparator(separator);
        const SummaryOptions options{ClassicSignalRules()};
        QHash<QString, SummaryRow> rows;
        // All rows are made first and looked up by name afterwards, so one unreadable file is also
        // shown not to disturb the rest.
        for (const QString& file : ArchiveMethodFiles(root_))
            rows.insert(file, SummarizeMethodFile(root_, file, options));

        const QString path = root_ + QLatin1Char('/');
        QCOMPARE(rows[QStringLiteral("e-danado.w10")].error,
                 QStringLiteral("No se puede leer el archivo del método «%1e-danado.w10»: "
                                "'doce' is not a valid integer value")
                     .arg(path));
        QCOMPARE(rows[QStringLiteral("f-grande.w10")].error,
                 QStringLiteral("No se puede leer el archivo del método «%1f-grande.w10»: "
                                "«f-grande.w10» mide 10485760 bytes: un archivo de método no "
                                "pasa de 9 MiB (9437184 bytes), y este no se abre.")
                     .arg(path));
        QCOMPARE(rows[QStringLiteral("g-tuberia.w10")].error,
                 QStringLiteral("No se puede leer el archivo del método «%1g-tuberia.w10»: "
                                "«g-tuberia.w10» no es un archivo normal (es un dispositivo, una "
                                "tubería o un socket) y no se abre.")
                     .arg(path));
        // Root reads the file in spite of its empty permissions, so there is no error to expect in
        // that case.
        if (!Root()) {
            QCOMPARE(rows[QStringLiteral("h-sin-permiso.w10")].error,
                     QStringLiteral("No se puede leer el archivo del método "
                                    "«%1h-sin-permiso.w10»: no hay permiso de acceso")
                         .arg(path));
        }

        // The readable files mix both decimal marks. Each is checked in both sessions, so a file
        // written with commas must also come out with points, and the other way round.
        for (const QString& file :
             {QStringLiteral("MAYUS.W10"), QStringLiteral("a-punto.w10"),
              QStringLiteral("coma/b-coma.w10"), QStringLiteral("coma/c-bloque.w10"),
              QStringLiteral("d-alterado.w10"), QStringLiteral("enlace-archivo.w10")}) {
            const SummaryRow& row = rows[file];
            QVERIFY2(row.error.isEmpty(), qPrintable(row.error));
            const QHash<QString, QString> batch = BatchFigures(path + file);
            QCOMPARE(row.mean, batch[QStringLiteral("Media aritmética")]);
            QCOMPARE(row.upperLimit, batch[QStringLiteral("Límite superior de control")]);
            QCOMPARE(row.lowerLimit, batch[QStringLiteral("Límite inferior de control")]);
            QCOMPARE(row.stdDev, batch[QStringLiteral("Desviación estándar")]);
            QCOMPARE(row.coefVar, batch[QStringLiteral("Coeficiente de variación")]);
            // Also makes sure the deviation is not empty. Without it, two missing figures would
            // compare equal and the check above would pass on nothing.
            QVERIFY2(row.stdDev.contains(separator), qPrintable(file + row.stdDev));
        }

        // A method without a block uses all its lots for the limits, has no specification and
        // therefore an empty Cpk, and has no history. A missing history is not an altered one.
        const SummaryRow& plain = rows[QStringLiteral("MAYUS.W10")];
        QCOMPARE(plain.lots, QStringLiteral("12"));
        QCOMPARE(plain.limitLots, QStringLiteral("todos"));
        QCOMPARE(plain.cpk, QString());
        QCOMPARE(plain.history, QStringLiteral("El método no tiene historial."));
        QVERIFY(!plain.historyAltered);
        QCOMPARE(plain.lastSaved, QString());

        // This file is written with commas and has the full block, so it covers the columns the
        // plain one leaves empty: the range of the limits, the signal at lot 11, the capability
        // and the last save.
        const SummaryRow& block = rows[QStringLiteral("coma/c-bloque.w10")];
        QCOMPARE(block.methodName, QStringLiteral("Valoración"));
        QCOMPARE(block.limitLots, QStringLiteral("lotes 1 a 10"));
        QCOMPARE(block.signalLots, QStringLiteral("11"));
        QCOMPARE(block.signalLotCount, QStringLiteral("1"));
        QVERIFY(block.hasSignals);
        QVERIFY(!block.cpk.isEmpty());
        QVERIFY(block.notCapable);
        QCOMPARE(block.history, QStringLiteral("Historial íntegro: 1 entrada."));
        QVERIFY(!block.historyAltered);
        QCOMPARE(block.lastSaved, QStringLiteral("2026-12-14T15:20:00+01:00"));
        QCOMPARE(block.lastSavedBy, QStringLiteral("jperez (Juan Pérez)"));
        // The order counts: signals first, then capability. The threshold is built with the
        // session's mark, so it reads 1.33 in one run and 1,33 in the other.
        QCOMPARE(AttentionTexts(block),
                 (QStringList{QStringLiteral("señales en los lotes 11 (1 lote)"),
                              QStringLiteral("no es capaz: Cpk = %1, menor que 1").arg(block.cpk) +
                                  separator + QStringLiteral("33")}));

        const SummaryRow& altered = rows[QStringLiteral("d-alterado.w10")];
        QVERIFY(altered.historyAltered);
        QCOMPARE(altered.history,
                 QStringLiteral("El contenido cambió fuera de evalhist después de la entrada 1."));
        // The same sentence serves the history column and the reasons for attention, so a reader
        // meets one wording for one finding.
        QVERIFY(AttentionTexts(altered).contains(altered.history));

        QVERIFY(!rows[QStringLiteral("a-punto.w10")].NeedsAttention());
        QCOMPARE(rows[QStringLiteral("enlace-archivo.w10")].mean,
                 rows[QStringLiteral("a-punto.w10")].mean);
    }

    // A value that converts with neither mark is named with its file and lot, as the batch does.
    // A signature that holds is named in the history's column by its meaning, printed name and
    // day; a signer outside the keyring says so, and nothing is named without a signature.
    void signaturesInTheHistoryColumn() {
        // The key is made for this test and unlocked with the phrase it was created with.
        // UnlockKey gives an optional, so it is checked before its first use.
        const QByteArray keyFile =
            NewKeyFile(QStringLiteral("Jefa J. López"), QStringLiteral("frase de paso larga"));
        const std::optional<SigningKey> key =
            UnlockKey(keyFile, QStringLiteral("frase de paso larga"));
        QVERIFY(key);
        const QByteArray file = WithBlock(TwelveLots('.'));
        // The signature is added to the extras of the already saved bytes, with those same bytes
        // passed along, and the document is then saved again. That leaves file as the unsigned
        // counterpart for the last Spanish check.
        MethodExtras extras = MethodDocument::FromBytes(file).Extras();
        SaveFacts facts = Facts();
        facts.login = QStringLiteral("jlopez");
        facts.fullName = QStringLiteral("Jefa J. López");
        AppendSignature(extras, file, facts, QStringLiteral("Revisó"), *key);
        const QByteArray signedFile = MethodDocument::FromBytes(file).SaveBytes(extras);
        QTemporaryDir folder;
        Write(folder.filePath(QStringLiteral("firmado.w10")), signedFile);
        const QString named = QStringLiteral(" Revisó: Jefa J. López, 2026-12-14.");
        // The same signed bytes are summarised with and without the signer in the register, so the
        // only difference between the two rows is the options. Registered, the signer is shown by
        // name; otherwise by the key's fingerprint.
        SummaryOptions inKeyring;
        inKeyring.signers = RegisterOf({RegisterEntryText(
            key->PublicKey(), QStringLiteral("Jefa J. López"), QStringLiteral("jlopez"))});
        const SummaryRow row =
            SummarizeMethodFile(folder.path(), QStringLiteral("firmado.w10"), inKeyring);
        QVERIFY2(row.history.endsWith(named), qPrintable(row.history));
        const SummaryRow outside =
            SummarizeMethodFile(folder.path(), QStringLiteral("firmado.w10"), SummaryOptions{});
        QVERIFY2(outside.history.endsWith(
                     QStringLiteral(" Revisó: clave %1, 2026-12-14 (fuera del registro de "
                                    "claves).")
                         .arg(KeyFingerprint(key->PublicKey()))),
                 qPrintable(outside.history));
        Write(folder.filePath(QStringLiteral("sin-firma.w10")), file);
        QVERIFY(!SummarizeMethodFile(folder.path(), QStringLiteral("sin-firma.w10"), inKeyring)
                     .history.contains(QStringLiteral("Revisó")));
        // In English the stored meaning reads in English.
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(":/i18n/evalhist_en.qm")));
        QCoreApplication::installTranslator(&english);
        const QString inEnglish =
            SummarizeMethodFile(folder.path(), QStringLiteral("firmado.w10"), inKeyring).history;
        QVERIFY2(inEnglish.endsWith(QStringLiteral(" Reviewed by: Jefa J. López, 2026-12-14.")),
                 qPrintable(inEnglish));
        const QString outsideInEnglish =
            SummarizeMethodFile(folder.path(), QStringLiteral("firmado.w10"), SummaryOptions{})
                .history;
        QVERIFY2(outsideInEnglish.endsWith(
                     QStringLiteral(" Reviewed by: key %1, 2026-12-14 (outside the register of "
                                    "keys).")
                         .arg(KeyFingerprint(key->PublicKey()))),
                 qPrintable(outsideInEnglish));
    }

    void aValueThatDoesNotConvert() {
        // The value replaced is the fourth, hence lot 4 in the message. The file stays in the
        // shared root, so later listings include it.
        Write(root_ + QStringLiteral("/i-valor.w10"),
              QByteArray(TwelveLots('.')).replace("99.8", "9x8"));
        const SummaryRow row =
            SummarizeMethodFile(root_, QStringLiteral("i-valor.w10"), SummaryOptions{});
        QCOMPARE(row.error, QStringLiteral("«%1/i-valor.w10», lote 4: '9x8' is not a valid "
                                           "floating point value")
                                .arg(root_));
        // What was read before the bad value is kept: the row has its error and still names the
        // method, while its figures stay empty.
        QCOMPARE(row.methodName, QStringLiteral("Valoración"));
        QCOMPARE(row.mean, QString());
        QVERIFY(row.NeedsAttention());
    }

    // A current stage of one lot leaves no figures: the row says so where its figures stand, and
    // the first stage's signal still counts.
    void aStageWithoutLimits() {
        const QString folder = dir_.path() + QStringLiteral("/etapas");
        // The block follows a 1A byte after the last label. Its stage starts at lot 12 of 12, so
        // the first stage is lots 1 to 11 and the current one holds a single value, which has no
        // spread to draw limits from.
        Write(folder + QStringLiteral("/etapa.w10"),
              TwelveLots('.') + "\x1a\r\n{\"evalhist\": 1, \"stages\": {\"12\": \"Columna\"}}\r\n");
        const SummaryRow row =
            SummarizeMethodFile(folder, QStringLiteral("etapa.w10"), {{SignalRule::BeyondLimits}});
        QVERIFY2(row.error.isEmpty(), qPrintable(row.error));
        QCOMPARE(row.limitLots,
                 QStringLiteral("etapa actual (2 de 2): lotes 12 a 12, que no deja límites"));
        // The figures say they are not computed instead of staying blank, which tells this case
        // apart from a row with an error.
        for (const QString& figure :
             {row.mean, row.stdDev, row.coefVar, row.lowerLimit, row.upperLimit})
            QCOMPARE(figure, QStringLiteral("no se calcula"));
        QCOMPARE(row.signalLots, QStringLiteral("11"));
        QVERIFY(row.hasSignals);
    }

    // Uses the file whose lot 11 stands far above the rest, so the empty columns come from having
    // no rules and not from quiet data. The count is empty as well, not zero: nothing was judged.
    void withoutRulesNoSignals() {
        const SummaryRow row =
            SummarizeMethodFile(root_, QStringLiteral("MAYUS.W10"), SummaryOptions{});
        QCOMPARE(row.signalLots, QString());
        QCOMPARE(row.signalLotCount, QString());
        QVERIFY(!row.hasSignals);
    }

    // The same bytes whatever the number of threads, with more files than the rows held ahead,
    // each row as the file's own computation gives it.
    void sameBytesWhateverTheThreads() {
        QStringList files = ArchiveMethodFiles(root_);
        const QStringList once = files;
        // Four copies of the listing in all. The ten files of initTestCase alone give 40 rows,
        // including those that end in an error.
        for (int copy = 0; copy < 3; ++copy)
            files += once;
        const QByteArray one = CsvOf(root_, files, 1);
        QVERIFY(!one.isEmpty());
        QCOMPARE(CsvOf(root_, files, 8), one);
        QCOMPARE(CsvOf(root_, files, 3), one);
        // The reference is built without SummarizeFiles, calling the row function file by file.
        // This catches a mistake that all the threaded runs would share, which comparing them with
        // each other would not.
        QByteArray sequential = SummaryCsvHead({ClassicSignalRules()});
        for (const QString& file : files)
            sequential += SummaryCsvRow(SummarizeMethodFile(root_, file, {ClassicSignalRules()}));
        QCOMPARE(one, sequential);
        // One line end for each row and one for the head. This also shows that no cell, error
        // messages included, carries a line break of its own.
        QCOMPARE(one.count("\r\n"), files.size() + 1);
        QVERIFY(one.startsWith("\xEF\xBB\xBF"));
    }

    // The titles in the language shown (%1: the rules as the signals name them), the separator
    // by the session's decimal mark whatever the language.
    void theCsvAsTheProgramWritesIt_data() {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("head");
        QTest::addColumn<QString>("limitsHeading");
        QTest::newRow("point") << false << QChar(u'.')
                               << QStringLiteral("Archivo,Método,Analista,Fecha,Lotes,Lotes de "
                                                 "los límites,Media,S,CV,LIC,LSC,Lotes con "
                                                 "señales (reglas 1-4),Número de lotes con "
                                                 "señales,Cpk,Ppk,Historial,Último "
                                                 "guardado,Guardado por,Error\r\n")
                               << QStringLiteral("Límites con");
        QTest::newRow("comma") << false << QChar(u',')
                               << QStringLiteral("Archivo;Método;Analista;Fecha;Lotes;Lotes de "
                                                 "los límites;Media;S;CV;LIC;LSC;Lotes con "
                                                 "señales (reglas 1-4);Número de lotes con "
                                                 "señales;Cpk;Ppk;Historial;Último "
                                                 "guardado;Guardado por;Error\r\n")
                               << QStringLiteral("Límites con");
        // Only this row holds the %1 marker; the Spanish heads spell out the rules. The test fills
        // it in once the catalogue is installed, so that the rules are named in English.
        QTest::newRow("English, comma")
            << true << QChar(u',')
            << QStringLiteral("File;Method;Analyst;Date;Lots;Lots of the limits;Mean;S;CV;LCL;UCL;"
                              "Lots with signals (%1);Number of lots with signals;Cpk;Ppk;History;"
                              "Last saved;Saved by;Error\r\n")
            << QStringLiteral("Limits from");
    }
    void theCsvAsTheProgramWritesIt() {
        QFETCH(bool, english);
        QFETCH(QChar, separator);
        QFETCH(QString, head);
        QFETCH(QString, limitsHeading);
        QTranslator catalogue;
        if (english) {
            QVERIFY(catalogue.load(QStringLiteral(":/i18n/evalhist_en.qm")));
            QCoreApplication::installTranslator(&catalogue);
            head = head.arg(RulesSummary(ClassicSignalRules()));
        }
        SetDecimalSeparator(separator);
        QCOMPARE(SummaryCsvHead({ClassicSignalRules()}), "\xEF\xBB\xBF" + head.toUtf8());
        // The column is found by the member it shows, not by its position or heading, so the check
        // survives a reordering and works in both languages. Its heading here is shorter than the
        // title of the same column in the CSV.
        const std::vector<SummaryColumn> columns = SummaryColumns({ClassicSignalRules()});
        const auto limits =
            std::find_if(columns.begin(), columns.end(), [](const SummaryColumn& column) {
                return column.field == &SummaryRow::limitLots;
            });
        QVERIFY(limits != columns.end());
        QCOMPARE(limits->heading, limitsHeading);
        QVERIFY(columns.back().heading.isEmpty());
        SummaryRow row;
        // The name holds both possible separators, so it needs quotes in either session. The inner
        // quotes of the method's name are doubled, and the unset cells stay empty but keep their
        // separators, to match the nineteen titles of the head.
        row.file = QStringLiteral("a;b,c.w10");
        row.methodName = QStringLiteral("Dice \"hola\"");
        const QString expected =
            separator == u','
                ? QStringLiteral("\"a;b,c.w10\";\"Dice \"\"hola\"\"\";;;;;;;;;;;;;;;;;\r\n")
                : QStringLiteral("\"a;b,c.w10\",\"Dice \"\"hola\"\"\",,,,,,,,,,,,,,,,,\r\n");
        QCOMPARE(QString::fromUtf8(SummaryCsvRow(row)), expected);
    }

    // With stages the row's lots are the current stage's, its exclusions said; a signal on an
    // excluded lot, judged as the charts judge it, is named so.
    // In English too the column names the lots alone.
    void stagesSayTheirExclusions_data() {
        QTest::addColumn<bool>("english");
        QTest::addColumn<int>("excluded");
        QTest::addColumn<QString>("limitLots");
        QTest::addColumn<QString>("signalLots");
        QTest::addColumn<QString>("attention");
        QTest::newRow("in the current stage")
            << false << 32 << QStringLiteral("etapa actual (2 de 2): lotes 26 a 40; excluidos: 32")
            << QStringLiteral("lote 32 (excluido)")
            << QStringLiteral("señales en los lotes 32 (excluido) (1 lote)");
        // Lot 7 lies in the first stage, so the lots of the limits, which describe only the
        // current stage, do not mention its exclusion, yet its signal is still reported.
        QTest::newRow("in the first stage")
            << false << 7 << QStringLiteral("etapa actual (2 de 2): lotes 26 a 40")
            << QStringLiteral("lote 7 (excluido)")
            << QStringLiteral("señales en los lotes 7 (excluido) (1 lote)");
        QTest::newRow("English") << true << 32
                                 << QStringLiteral(
                                        "current stage (2 of 2): lots 26 to 40; excluded: 32")
                                 << QStringLiteral("lot 32 (excluded)")
                                 << QStringLiteral("signals in lots 32 (excluded) (1 lot)");
    }
    void stagesSayTheirExclusions() {
        QFETCH(bool, english);
        QFETCH(int, excluded);
        QFETCH(QString, limitLots);
        QFETCH(QString, signalLots);
        QFETCH(QString, attention);
        QTranslator catalogue;
        if (english) {
            QVERIFY(catalogue.load(QStringLiteral(":/i18n/evalhist_en.qm")));
            QCoreApplication::installTranslator(&catalogue);
        }
        QByteArray lines = "Valoraci\xf3n\r\nAna\r\n40\r\n2026-12-14\r\n";
        for (int lot = 1; lot <= 40; ++lot) {
            // Even lots are 100.1 and odd ones 99.9, so the only value that stands out is the
            // 110.0 of the excluded lot, and exactly one signal is expected.
            const char* value = lot == excluded ? "110.0" : (lot % 2 == 0 ? "100.1" : "99.9");
            lines += QByteArray(value) + "\r\n";
        }
        lines += "T\r\nX\r\nY\r\nt\r\nx\r\ny\r\n";
        const MethodDocument document = MethodDocument::FromBytes(lines);
        MethodExtras extras = document.Extras();
        LotAnnotations notes = extras.Annotations();
        // A stage is keyed by its first lot: 26 splits the 40 lots into 1 to 25 and 26 to 40. The
        // annotations are a local copy, so they take effect only through SetAnnotations.
        notes.stages[26] = QStringLiteral("Columna nueva");
        notes.exclusions[excluded] = QStringLiteral("Columna dañada");
        extras.SetAnnotations(notes);
        QTemporaryDir folder;
        Write(folder.filePath(QStringLiteral("etapas.w10")), document.SaveBytes(extras));
        const SummaryRow row = SummarizeMethodFile(folder.path(), QStringLiteral("etapas.w10"),
                                                   {ClassicSignalRules()});
        QVERIFY2(row.error.isEmpty(), qPrintable(row.error));
        QCOMPARE(row.limitLots, limitLots);
        QCOMPARE(row.signalLots, signalLots);
        QCOMPARE(row.signalLotCount, QStringLiteral("1"));
        // Reading with value(0) gives an empty text when the list is empty, so the comparison
        // fails cleanly instead of stopping the program.
        QCOMPARE(AttentionTexts(row).value(0), attention);
    }

    // A name that is not UTF-8 is read and shown with replacement characters, a control
    // character in a name as its picture, as the CSV shows every text.
    void namesAsTheyAre_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("shown");
        // FF is not valid anywhere in UTF-8, and C3 opens a sequence that the point does not
        // continue, so each becomes one replacement character.
        QTest::newRow("not UTF-8")
            << QByteArray("mal\xff\xc3.w10") << QStringLiteral("mal\uFFFD\uFFFD.w10");
        QTest::newRow("line break")
            << QByteArray("nueva\nlinea.w10") << QStringLiteral("nueva\u240Alinea.w10");
        QTest::newRow("UTF-8") << QByteArray("valoraci\xc3\xb3n.w10")
                               << QStringLiteral("valoración.w10");
        // Five bytes give five replacement characters: an invalid sequence is replaced byte by
        // byte and not as a whole.
        QTest::newRow("overlong and surrogate")
            << QByteArray("a\xc0\xaf\xed\xa0\x80.w10")
            << QStringLiteral("a\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD.w10");
    }
    void namesAsTheyAre() {
        QFETCH(QByteArray, name);
        QFETCH(QString, shown);
        QTemporaryDir folder;
        const QByteArray path = QFile::encodeName(folder.path()) + '/' + name;
        // The file is created through the system call because some of these byte names have no
        // exact QString form, and QFile takes a QString.
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        QVERIFY(fd >= 0);
        const QByteArray bytes = Fixture("valoracion-9-lotes.w10");
        QCOMPARE(::write(fd, bytes.constData(), static_cast<size_t>(bytes.size())),
                 static_cast<ssize_t>(bytes.size()));
        ::close(fd);
        const QStringList files = ArchiveMethodFiles(folder.path());
        QCOMPARE(files.size(), 1);
        const SummaryRow row = SummarizeMethodFile(folder.path(), files.first(), {});
        QVERIFY2(row.error.isEmpty(), qPrintable(row.error));
        // Having figures proves that the listed name leads back to the same bytes on disk, even
        // when it was not valid UTF-8.
        QVERIFY(!row.mean.isEmpty());
        QCOMPARE(ShownText(row.file), shown);
        QVERIFY(SummaryCsvRow(row).startsWith(shown.toUtf8() + CsvSeparator().toLatin1()));
    }

    // Whole columns at their width, wrapped ones share what is left, the narrowest first.
    void columnWidths_data() {
        QTest::addColumn<QList<int>>("naturals");
        QTest::addColumn<QList<int>>("minimums");
        QTest::addColumn<QList<bool>>("whole");
        QTest::addColumn<int>("room");
        QTest::addColumn<QList<int>>("widths");
        QTest::newRow("all fit") << QList{100, 200, 50} << QList{10, 10, 10}
                                 << QList{true, false, false} << 1000 << QList{100, 200, 50};
        // The whole column takes 100 and leaves 500 for three texts. The one of 50 needs less than
        // a third and gets its width; the other two split the remaining 450 into 225 each.
        QTest::newRow("texts share")
            << QList{100, 500, 50, 400} << QList{0, 0, 0, 0} << QList{true, false, false, false}
            << 600 << QList{100, 225, 50, 225};
        // After the whole column 400 are left. The minimums of 200 and 10 are given first, and the
        // other 190 are split evenly: 200 + 95 and 10 + 95.
        QTest::newRow("minimums kept") << QList{100, 500, 500} << QList{0, 200, 10}
                                       << QList{true, false, false} << 500 << QList{100, 295, 105};
        // Only 200 are left beside the whole column, less than the minimum of 400, so the minimum
        // gives way and the total stays within the room.
        QTest::newRow("minimums dropped")
            << QList{300, 500} << QList{0, 400} << QList{true, false} << 500 << QList{300, 200};
        // The whole columns need 800 of 600, so they lose their privilege and share like the
        // texts: the narrowest keeps its 100 and the other two split 500.
        QTest::newRow("figures do not fit")
            << QList{400, 400, 100} << QList{0, 0, 0} << QList{true, true, false} << 600
            << QList{250, 250, 100};
    }
    void columnWidths() {
        QFETCH(QList<int>, naturals);
        QFETCH(QList<int>, minimums);
        QFETCH(QList<bool>, whole);
        QFETCH(int, room);
        QFETCH(QList<int>, widths);
        std::vector<ColumnNeed> needs;
        for (qsizetype i = 0; i < naturals.size(); ++i)
            needs.push_back(
                {naturals[i], minimums[i], whole[i] ? ColumnWidth::Whole : ColumnWidth::Wrapped});
        const std::vector<int> fitted = FitColumnWidths(needs, room);
        QCOMPARE(QList<int>(fitted.begin(), fitted.end()), widths);
    }

    // The window sorts dates by the day they name, as the laboratory writes them.
    void datesSortByTheirDay() {
        // Strictly ascending, so comparing neighbours is enough. The third of February comes
        // before the twentieth, which holds only if 03/02 is read day first. A lone month comes
        // before its days, the two times on the 14th follow their instants (15:20+01:00 is 14:20
        // UTC), and a text without a date goes last.
        const QStringList chronological = {
            QStringLiteral("2025"),
            QStringLiteral("03/02/2026"),
            QStringLiteral("20-feb-2026"),
            QStringLiteral("2026-03-01"),
            QStringLiteral("dic-2026"),
            QStringLiteral("martes 14 de diciembre de 2026"),
            QStringLiteral("2026-12-14T15:20:00+01:00"),
            QStringLiteral("2026-12-14T15:20:00Z"),
            QStringLiteral("15/12/2026"),
            QStringLiteral("sin fecha"),
        };
        for (qsizetype i = 1; i < chronological.size(); ++i) {
            const QString earlier =
                SummarySortKey(chronological[i - 1], ColumnSort::Date).toString();
            const QString later = SummarySortKey(chronological[i], ColumnSort::Date).toString();
            QVERIFY2(earlier < later, qPrintable(chronological[i - 1] + " " + chronological[i]));
        }
        QCOMPARE(SummarySortKey(QStringLiteral("12.5"), ColumnSort::Number).toDouble(), 12.5);
        QCOMPARE(SummarySortKey(QStringLiteral("15/12/2026"), ColumnSort::Text).toString(),
                 QStringLiteral("15/12/2026"));
    }

    // The stop is asked for after three of forty rows. Exactly three may arrive, so the request
    // must be looked at between rows, and rows already computed by the four workers must be
    // dropped. The result is false because the run did not finish.
    void cancelledStopsHandingRowsOn() {
        QStringList files;
        for (int i = 0; i < 40; ++i)
            files.append(QStringLiteral("a-punto.w10"));
        int handed = 0;
        const bool whole = SummarizeFiles(
            root_, files, {}, 4, [&handed](const SummaryRow&) { ++handed; },
            [&handed] { return handed == 3; });
        QVERIFY(!whole);
        QCOMPARE(handed, 3);
    }

    // A failure where the rows go stops the workers before it is passed on.
    void aFailingReceiverStopsTheWork() {
        QStringList files;
        for (int i = 0; i < 40; ++i)
            files.append(QStringLiteral("a-punto.w10"));
        int handed = 0;
        QVERIFY_THROWS_EXCEPTION(EvalError,
                                 SummarizeFiles(root_, files, {}, 4, [&handed](const SummaryRow&) {
                                     if (++handed == 5)
                                         throw EvalError(QString());
                                 }));
        QCOMPARE(handed, 5);
    }

private:
    // Owns everything on disk that the shared tests use and deletes it on destruction, the folder
    // beside the root that one link points to included.
    QTemporaryDir dir_;
    // Set in initTestCase, so it is empty until that has run. It lies one level below dir_, which
    // leaves room for files outside the archive.
    QString root_;
};

// Gives the tests a QCoreApplication, enough for translators without a display. The moc file comes
// after it because the Q_OBJECT class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TestArchiveSummary)
#include "tst_archivesummary.moc"
