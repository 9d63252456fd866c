/*
 * Runs Qt tests on two layers: DecodeW10 and EncodeW10, which turn the bytes of a .w10 file into a
 * W10Method and back, and ReadFileBytes and WriteFileBytes, which move bytes from and to disk. The
 * codec tests start from stored fixtures, from bytes spelled out in place or from a W10Method
 * built by a helper. The file tests put real files, links and a pipe in one temporary folder, then
 * compare contents and folder listings. A refusal arrives as an EvalError, whose message is caught
 * and compared word for word, so rewording a message breaks tests here.
 */
#include "datafile/W10File.h"
#include "platform/Errors.h"
#include "platform/FileBytes.h"
#include "support/TestFiles.h"

#include <QDir>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// EVALHIST_FIXTURES must be a string literal, since it is joined to the next one at compile time.
// A missing fixture ends the whole run, so it cannot pass for an empty file.
QByteArray Fixture(const char* name) {
    QFile file(QStringLiteral(EVALHIST_FIXTURES "/w10/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", name);
    return file.readAll();
}

// Builds a method that can be encoded, with values counting up from 99,1: three lots give 99,1,
// 99,2 and 99,3. The fourth caption is left empty on purpose of coverage: an empty line has to
// survive the round trip too.
W10Method Method(int lots) {
    W10Method method;
    method.methodName = QStringLiteral("Valoración de ácido acetilsalicílico");
    method.analyst = QStringLiteral("Químico analista, turno matutino");
    method.lotCountText = QString::number(lots);
    method.date = QStringLiteral("14/12/2026");
    for (int i = 1; i <= lots; ++i)
        method.values.append(QStringLiteral("99,%1").arg(i));
    method.captions = {QStringLiteral("Carta de control"),
                       QStringLiteral("Lote"),
                       QStringLiteral("Porcentaje Recuperado"),
                       QString(),
                       QStringLiteral("Lote"),
                       QStringLiteral("Amplitud móvil")};
    return method;
}

// An empty result means that nothing was thrown, so a test that expects a refusal fails when the
// action succeeds. Other exception types pass through to the caller.
QString FailureOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const EvalError& error) {
        return error.message();
    }
    return QString();
}

} // namespace

// Qt Test runs the slots on one object, so dir_ and the files in it last from one test to the
// next. Each test therefore picks its own file names or rewrites them through Existing.
class TestW10File : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // Creates the file or replaces its contents; a folder in the name must exist already. The
    // permissions are set first so that a file left read-only can be opened again; for a new file
    // that call fails and its result is ignored. The file is closed on return, so the bytes are on
    // disk before the path is used.
    QString Existing(const char* name, const QByteArray& bytes) {
        const QString path = dir_.filePath(QLatin1String(name));
        QFile file(path);
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(bytes) != bytes.size())
            qFatal("cannot write %s", name);
        return path;
    }

private slots:
    // An empty firstValue or firstCaption means that the row does not check that text.
    void fieldFilesOpenAndSaveUnchanged_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("lots");
        QTest::addColumn<QString>("firstValue");
        QTest::addColumn<QString>("firstCaption");
        QTest::newRow("accents") << "valoracion-9-lotes.w10" << 9 << "99.8"
                                 << QStringLiteral(
                                        "Carta de control: valoración de ácido acetilsalicílico");
        QTest::newRow("two lots") << "dos-lotes.w10" << 2 << ""
                                  << "";
        QTest::newRow("hundred lots") << "cien-lotes.w10" << 100 << ""
                                      << "";
        QTest::newRow("comma") << "coma-decimal.w10" << 4 << "99,8"
                               << "";
        QTest::newRow("end mark") << "fin-1a.w10" << 3 << ""
                                  << "";
    }
    void fieldFilesOpenAndSaveUnchanged() {
        QFETCH(QString, name);
        QFETCH(int, lots);
        QFETCH(QString, firstValue);
        QFETCH(QString, firstCaption);
        QByteArray bytes = Fixture(name.toLatin1().constData());
        const W10Method method = DecodeW10(bytes);
        QCOMPARE(method.values.size(), lots);
        if (!firstValue.isEmpty())
            QCOMPARE(method.values.first(), firstValue);
        if (!firstCaption.isEmpty())
            QCOMPARE(method.captions[0], firstCaption);
        // Saved again, a file gives back its bytes; the end mark and what follows it are gone.
        const qsizetype end = bytes.indexOf('\x1a');
        if (end >= 0)
            bytes.truncate(end);
        QCOMPARE(EncodeW10(method), bytes);
    }

    void accentsAreWindows1252() {
        const W10Method method = DecodeW10(Fixture("valoracion-9-lotes.w10"));
        QCOMPARE(method.methodName,
                 QStringLiteral("Valoración de ácido acetilsalicílico por HPLC"));
        QCOMPARE(method.analyst, QStringLiteral("Químico analista, turno matutino"));
        QCOMPARE(method.date, QStringLiteral("14/12/2026"));
        QCOMPARE(method.captions[3], QStringLiteral("Amplitud móvil: valoración"));
        QCOMPARE(method.values.last(), QStringLiteral("99.95"));
    }

    void roundTrip_data() {
        QTest::addColumn<int>("lots");
        QTest::newRow("2") << 2;
        QTest::newRow("100") << 100;
    }
    void roundTrip() {
        QFETCH(int, lots);
        const W10Method method = Method(lots);
        const QByteArray bytes = EncodeW10(method);
        // Four lines come before the values and six captions after them, each ended by CR LF even
        // when empty: 2 lots make 12 lines, 100 lots make 110.
        QCOMPARE(bytes.count("\r\n"), qsizetype(10 + lots));
        // In Windows-1252 ó is the single byte F3; UTF-8 would need two bytes.
        QVERIFY(bytes.endsWith("Amplitud m\xf3vil\r\n"));
        // These three bytes are the UTF-8 byte order mark, which would become part of the method
        // name.
        QVERIFY(!bytes.startsWith("\xef\xbb\xbf"));
        const W10Method back = DecodeW10(bytes);
        QCOMPARE(back.methodName, method.methodName);
        QCOMPARE(back.analyst, method.analyst);
        QCOMPARE(back.lotCountText, method.lotCountText);
        QCOMPARE(back.date, method.date);
        QCOMPARE(back.values, method.values);
        QVERIFY(back.captions == method.captions);
    }

    void readerLineRules() {
        // LF alone is an ordinary character: the whole file is the method name.
        const QString failure =
            FailureOf([] { DecodeW10(QByteArray("M\nA\n3\nF\n98\n99\n100\n")); });
        // With no CR in the data the first line takes everything, so the count on the third line
        // is empty and the message quotes nothing between its marks.
        QCOMPARE(failure, QStringLiteral("'' is not a valid integer value"));

        // The count is used as the number 5 to take five values, while its text keeps the leading
        // zero, so that saving does not alter it.
        const W10Method padded =
            DecodeW10(QByteArray("M\r\nA\r\n05\r\nF\r\n1\r\n2\r\n3\r\n4\r\n5\r\n"));
        QCOMPARE(padded.lotCountText, QStringLiteral("05"));
        QCOMPARE(padded.values, (QStringList{"1", "2", "3", "4", "5"}));
        QVERIFY(padded.captions[0].isEmpty()); // the file ended early

        QByteArray nine = Fixture("valoracion-9-lotes.w10");
        // The count says 5 but nine values follow. The reader goes by the count, so values six to
        // nine slide into captions 0 to 3, and the file's own first two captions land in 4 and 5.
        nine.replace("\r\n9\r\n", "\r\n5\r\n");
        const W10Method five = DecodeW10(nine);
        QCOMPARE(five.values.size(), 5);
        QCOMPARE(five.captions[0], QStringLiteral("99.5"));
        QCOMPARE(five.captions[3], QStringLiteral("99.95"));
        QCOMPARE(five.captions[5], QStringLiteral("Lote"));

        // The literal is split after \x1a because a hex escape takes in every hex digit that
        // follows, and the next 9 would become part of it. The mark falls inside the second value,
        // which keeps the 9 before it; nothing after the mark is read.
        const W10Method marked = DecodeW10(QByteArray("M\r\nA\r\n2\r\nF\r\n98\r\n9\x1a"
                                                      "9\r\nX\r\n"));
        QCOMPARE(marked.values, (QStringList{"98", "9"}));
        QVERIFY(marked.captions[0].isEmpty());

        // A CR alone ends a line as CR LF does, and the last line counts without any ending.
        const W10Method bareCr = DecodeW10(QByteArray("M\rA\r2\rF\r1\r2"));
        QCOMPARE(bareCr.values, (QStringList{"1", "2"}));
    }

    void countsTheReaderRefuses_data() {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("message");
        QTest::newRow("letters") << "nueve"
                                 << "'nueve' is not a valid integer value";
        QTest::newRow("one") << "1"
                             << "Datos fuera de rango, 2-100 Lotes";
        QTest::newRow("101") << "101"
                             << "Datos fuera de rango, 2-100 Lotes";
        // This count fits in a 32-bit int, so it parses as a number and is refused by the range,
        // not by the integer check.
        QTest::newRow("huge") << "2000000000"
                              << "Datos fuera de rango, 2-100 Lotes";
    }
    void countsTheReaderRefuses() {
        QFETCH(QString, count);
        QFETCH(QString, message);
        // The data stops after the date with no values at all, so the outcome rests on the count
        // line.
        const QByteArray bytes = "M\r\nA\r\n" + count.toLatin1() + "\r\nF\r\n";
        QCOMPARE(FailureOf([&] { DecodeW10(bytes); }), message);
    }

    void textsWindows1252CannotHoldAreRefused() {
        W10Method method = Method(2);
        // Only the first letter lies outside Windows-1252, and the message has to name that one.
        method.analyst = QStringLiteral("Łukasz");
        QCOMPARE(FailureOf([&] { EncodeW10(method); }),
                 QStringLiteral("El carácter «Ł» no se puede guardar en un archivo .w10."));
    }

    void charactersAreNamedWhole() {
        W10Method method = Method(2);
        // This character takes two UTF-16 units in a QString. The message must show the pair
        // together, since half of it is not a character.
        method.values[1] = QStringLiteral("99.5 \U0001F600");
        QCOMPARE(
            FailureOf([&] { EncodeW10(method); }),
            QStringLiteral("El carácter «\U0001F600» no se puede guardar en un archivo .w10."));
    }

    // Only what would break the file is refused, naming the field; every other character, a lone
    // LF or a form feed that a file may hold among them, is written as it is and reads back.
    void onlyWhatBreaksTheFileIsRefused_data() {
        // The item is an index into the texts array of the test below, so the numbers here and the
        // order there must change together.
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("added");
        QTest::addColumn<QString>("refusal");
        const QString cr =
            QStringLiteral("El campo «%1» contiene un retorno de carro y no se puede "
                           "guardar.");
        QTest::newRow("name, CR LF") << 0 << "\r\n" << cr.arg("Nombre del método");
        QTest::newRow("count, CR") << 2 << "\r" << cr.arg("Número de Lotes");
        QTest::newRow("Y caption, CR")
            << 5 << "a\rb" << cr.arg("Eje Y de la carta de amplitud móvil");
        // The refusal shows the visible symbol U+241A in place of the control character itself.
        QTest::newRow("date, end of data")
            << 3 << "\x1a"
            << QStringLiteral("El campo «Fecha» contiene el carácter de fin de datos (\u241A) y no "
                              "se puede guardar.");
        QTest::newRow("analyst, LF") << 1 << "a\nb"
                                     << "";
        QTest::newRow("lot 2, vertical tab and form feed") << 4 << "\v\f"
                                                           << "";
        // The NUL is added as a QChar because a plain C string would end at it and the row would
        // lose it.
        QTest::newRow("name, NUL and tab") << 0 << QStringLiteral("a\tb") + QChar(0) << "";
    }
    void onlyWhatBreaksTheFileIsRefused() {
        QFETCH(int, item);
        QFETCH(QString, added);
        QFETCH(QString, refusal);
        W10Method method = Method(2);
        // The order must match both the item column and backTexts. Lot index 1 and caption index 5
        // are the last ones that Method(2) gives.
        QString* texts[] = {&method.methodName, &method.analyst,   &method.lotCountText,
                            &method.date,       &method.values[1], &method.captions[5]};
        // The text is appended to a valid one, so the count row becomes 2 followed by CR, and the
        // refusal has to name the field rather than complain about the integer.
        texts[item]->append(added);
        if (!refusal.isEmpty()) {
            QCOMPARE(FailureOf([&] { EncodeW10(method); }), refusal);
            return;
        }
        const W10Method back = DecodeW10(EncodeW10(method));
        const QString backTexts[] = {back.methodName, back.analyst,   back.lotCountText,
                                     back.date,       back.values[1], back.captions[5]};
        QCOMPARE(backTexts[item], *texts[item]);
    }

    // A file whose line holds a lone LF opens, and saves back byte for byte.
    void fileWithALoneLineFeedSavesBack() {
        // The six empty lines at the end stand for the captions. EncodeW10 writes a line for each
        // of them, so without these the bytes could not match.
        const QByteArray bytes("M\xe9todo\nsegunda parte\r\nA\r\n2\r\nF\r\n98\r\n99\r\n\r\n\r\n\r\n"
                               "\r\n\r\n\r\n");
        const W10Method method = DecodeW10(bytes);
        QCOMPARE(method.methodName, QStringLiteral("Método\nsegunda parte"));
        QCOMPARE(EncodeW10(method), bytes);
    }

    void onlyRegularFilesUpToTheirLimitAreRead() {
        // A pipe would block the open for ever, a device read without end.
        const QString fifo = dir_.filePath(QStringLiteral("tuberia.w10"));
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const QString notRegular =
            QStringLiteral("«%1» no es un archivo normal (es un dispositivo, una tubería o un "
                           "socket) y no se abre.");
        QCOMPARE(FailureOf([&] { ReadFileBytes(fifo); }), notRegular.arg("tuberia.w10"));
        const QString zero = dir_.filePath(QStringLiteral("ceros.w10"));
        // The link shows that the check looks at what the link leads to, while the message still
        // gives the name of the link.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), zero));
        QCOMPARE(FailureOf([&] { ReadFileBytes(zero); }), notRegular.arg("ceros.w10"));

        const qsizetype limit = 9 * 1024 * 1024;
        QCOMPARE(kMethodFileLimit.bytes, limit);
        // The padding brings the file to exactly 9437184 bytes. That size is accepted and one byte
        // more is refused; the contents do not matter, as nothing is decoded here.
        const QByteArray largest = EncodeW10(Method(2)).leftJustified(limit, 'x');
        QCOMPARE(ReadFileBytes(Existing("mayor.w10", largest)), largest);
        QCOMPARE(FailureOf([&] { ReadFileBytes(Existing("enorme.w10", largest + "x")); }),
                 QStringLiteral("«enorme.w10» mide 9437185 bytes: un archivo de método no pasa de "
                                "9 MiB (9437184 bytes), y este no se abre."));
        // A table to import is not a method, and its message says so.
        const QByteArray table(kImportFileLimit.bytes + 1, 'x');
        // With the limit passed explicitly, both the size and the wording of the message follow
        // it. Called without one, as above, the method file limit applies.
        QCOMPARE(FailureOf([&] { ReadFileBytes(Existing("tabla.csv", table), kImportFileLimit); }),
                 QStringLiteral("«tabla.csv» mide 16777217 bytes: un archivo de datos para "
                                "importar no pasa de 16 MiB (16777216 bytes), y este no se abre."));
    }

    void saveWritesThroughLinks() {
        QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("destino")));
        const QString target = Existing("destino/real.w10", "viejo");
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        const QString link = dir_.filePath(QStringLiteral("enlace.w10"));
        // A relative target counts from the folder that holds the link, not from the working
        // directory of the process.
        QVERIFY(QFile::link(QStringLiteral("destino/real.w10"), link)); // relative
        const QString linkToLink = dir_.filePath(QStringLiteral("enlace2.w10"));
        QVERIFY(QFile::link(link, linkToLink));
        const QByteArray bytes = EncodeW10(Method(3));
        // The save has to follow two links, enlace2.w10 to enlace.w10 to destino/real.w10, and
        // replace the last one only. Replacing a link by a plain file would leave the real file
        // with its old contents.
        WriteFileBytes(linkToLink, bytes);
        QVERIFY(QFileInfo(link).isSymLink());
        QVERIFY(QFileInfo(linkToLink).isSymLink());
        QCOMPARE(FileContents(target), bytes);
        // The group read bit set above must survive the save. Qt also reports the User flags,
        // which are the rights of the user running the test.
        QCOMPARE(QFile::permissions(target), QFile::ReadOwner | QFile::WriteOwner |
                                                 QFile::ReadUser | QFile::WriteUser |
                                                 QFile::ReadGroup);
        // The temporary file was made in the target's folder, and nothing is left of it.
        QCOMPARE(QDir(dir_.filePath("destino")).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("real.w10")});

        // A link to a file that does not exist yet: the file is made, the link stays.
        const QString dangling = dir_.filePath(QStringLiteral("colgante.w10"));
        QVERIFY(QFile::link(QStringLiteral("destino/nuevo.w10"), dangling));
        WriteFileBytes(dangling, bytes);
        QVERIFY(QFileInfo(dangling).isSymLink());
        QCOMPARE(FileContents(dir_.filePath("destino/nuevo.w10")), bytes);
    }

    // Each round forks a child whose save is stopped by a signal, so no cleanup code of its own
    // can run. What stays behind is then the business of the next save.
    void aKilledSaveLeavesAHiddenFileThatTheNextSaveRemoves() {
        QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("matar")));
        const QByteArray old = "viejo\r\n";
        const QString path = Existing("matar/metodo.w10", old);
        const QByteArray bytes = EncodeW10(Method(100));
        // One round would show only that a file is left over; the later rounds show that each save
        // clears the one before it.
        for (int kill = 0; kill < 3; ++kill) {
            const pid_t child = fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                // The system kills the save part way through the write.
                rlimit small{};
                getrlimit(RLIMIT_FSIZE, &small);
                // The values alone take more than 600 bytes, so a limit of 64 is passed during the
                // write. It is set in the child and does not touch the test process.
                small.rlim_cur = 64;
                setrlimit(RLIMIT_FSIZE, &small);
                // The default action ends the process. If the signal were ignored, the write would
                // return an error instead and the save could clean up after itself.
                std::signal(SIGXFSZ, SIG_DFL);
                WriteFileBytes(path, bytes);
                // Reached only if the save was not killed. _exit skips destructors, so the child
                // does not delete the temporary folder that the parent still uses; the parent then
                // fails on WIFSIGNALED.
                _exit(0);
            }
            int status = 0;
            // Waiting here keeps the saves from overlapping, so each one finds the leftover of a
            // process that is already dead.
            QCOMPARE(waitpid(child, &status, 0), child);
            QVERIFY(WIFSIGNALED(status));
        }
        const QDir folder(dir_.filePath("matar"));
        QCOMPARE(FileContents(path), old);
        // Without QDir::Hidden the listing skips names that begin with a dot, so a user sees just
        // the old file.
        QCOMPARE(folder.entryList(QDir::Files), QStringList{QStringLiteral("metodo.w10")});
        // Each save removed what the killed one before it had left: one hidden file remains.
        const QStringList leftovers = folder.entryList(QDir::Files | QDir::Hidden);
        // The two are the target and one temporary file. The temporary name is a dot, the target's
        // name, .evalhist- and a suffix, and it sorts first because of the dot.
        QCOMPARE(leftovers.size(), 2);
        QVERIFY(leftovers[0].startsWith(".metodo.w10.evalhist-"));

        // Files of other names are not touched.
        const QString other = Existing("matar/.otro.w10.evalhist-abcdef", "otro");
        WriteFileBytes(path, bytes);
        QCOMPARE(FileContents(path), bytes);
        QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral(".otro.w10.evalhist-abcdef"),
                              QStringLiteral("metodo.w10")}));
        QCOMPARE(FileContents(other), QByteArray("otro"));
    }

    void writeReplacesTheFile() {
        const QString path = Existing("metodo.w10", "viejo");
        const QByteArray bytes = EncodeW10(Method(3));
        WriteFileBytes(path, bytes);
        QCOMPARE(FileContents(path), bytes);
        QCOMPARE(ReadFileBytes(path), bytes);
    }

    void fileErrors() {
        const QByteArray old = "viejo\r\n";
        const QByteArray bytes = EncodeW10(Method(3));
        // A missing folder gives a different message from a missing file, which is the next case.
        QCOMPARE(FailureOf([&] { WriteFileBytes(dir_.filePath("falta/metodo.w10"), bytes); }),
                 QStringLiteral("Invalid filename"));
        QCOMPARE(FailureOf([&] { ReadFileBytes(dir_.filePath("no-existe.w10")); }),
                 QStringLiteral("File not found"));

        const QString readOnly = Existing("solo-lectura.w10", old);
        QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        // Replacing a file by renaming needs rights on the folder only, so the refusal has to come
        // from looking at the target's own permissions.
        QCOMPARE(FailureOf([&] { WriteFileBytes(readOnly, bytes); }),
                 QStringLiteral("File access denied"));
        QCOMPARE(FileContents(readOnly), old);

        QVERIFY(QDir(dir_.path()).mkdir(QStringLiteral("carpeta.w10")));
        QCOMPARE(FailureOf([&] { WriteFileBytes(dir_.filePath("carpeta.w10"), bytes); }),
                 QStringLiteral("File access denied"));
        QCOMPARE(FailureOf([&] { ReadFileBytes(dir_.filePath("carpeta.w10")); }),
                 QStringLiteral("File access denied"));
    }

    void moreFileErrors() {
        const QByteArray old = "viejo\r\n";
        const QString path = Existing("guardado.w10", old);
        const QByteArray bytes = EncodeW10(Method(9));

        // A name longer than the system allows.
        const QString longName = dir_.filePath(QString(300, QLatin1Char('n')) + ".w10");
        QCOMPARE(FailureOf([&] { WriteFileBytes(longName, bytes); }),
                 QStringLiteral("Invalid filename"));
        // A folder in the path that is a file.
        QCOMPARE(FailureOf([&] { WriteFileBytes(path + "/otro.w10", bytes); }),
                 QStringLiteral("Invalid filename"));
        // Any other system error comes with its number: a link that points at itself.
        const QString loop = dir_.filePath(QStringLiteral("bucle.w10"));
        QVERIFY(QFile::link(loop, loop));
        // The number is taken from ELOOP because errno values differ between systems.
        QCOMPARE(FailureOf([&] { ReadFileBytes(loop); }),
                 QStringLiteral("I/O error %1").arg(ELOOP));

        // No more files can be open.
        rlimit before{};
        getrlimit(RLIMIT_NOFILE, &before);
        rlimit none = before;
        // New descriptors must be numbered below the limit, so with 3 only the standard streams
        // fit and any further open fails. Lowering just the soft limit lets the process raise it
        // again.
        none.rlim_cur = 3;
        QCOMPARE(setrlimit(RLIMIT_NOFILE, &none), 0);
        // Both messages are stored and the limit restored before anything is compared, because a
        // failing QCOMPARE returns at once and would leave the later tests unable to open files.
        const QString reading = FailureOf([&] { ReadFileBytes(path); });
        const QString writing = FailureOf([&] { WriteFileBytes(path, bytes); });
        setrlimit(RLIMIT_NOFILE, &before);
        QCOMPARE(reading, QStringLiteral("Too many open files"));
        QCOMPARE(writing, QStringLiteral("Too many open files"));
        QCOMPARE(FileContents(path), old);
        // The file is held open by another program: on this system that does not stop the
        // replacement, which happens whole.
        QFile holder(path);
        QVERIFY(holder.open(QIODevice::ReadOnly));
        WriteFileBytes(path, bytes);
        QCOMPARE(FileContents(path), bytes);
        // The open descriptor still leads to the old contents, which shows that a new file took
        // over the name and the old one was not overwritten in place.
        QCOMPARE(holder.readAll(), old);
    }

    void fullDeviceKeepsTheOldFile() {
        const QByteArray old = "viejo\r\n";
        const QString path = Existing("lleno.w10", old);
        // A file size limit makes the device take fewer bytes than are written.
        QString failure;
        {
            // The limit lives in this block only; the message is kept outside it and compared
            // after the block ends. Here the write fails with an error and the process goes on,
            // unlike the killed child above.
            const FileSizeLimit limit(64);
            QVERIFY(limit.IsSet());
            failure = FailureOf([&] { WriteFileBytes(path, EncodeW10(Method(100))); });
        }
        QCOMPARE(failure, QStringLiteral("Disk full"));
        QCOMPARE(FileContents(path), old);
        // The patterns cover the target and any hidden temporary file made for it. A count of 1
        // means that a save that fails, rather than being killed, removes its own temporary file.
        QCOMPARE(QDir(dir_.path())
                     .entryList({QStringLiteral("lleno.w10*"), QStringLiteral(".lleno.w10*")},
                                QDir::Files | QDir::Hidden)
                     .size(),
                 1);
    }
};

// Runs the slots without a GUI application, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestW10File)
#include "tst_w10file.moc"
