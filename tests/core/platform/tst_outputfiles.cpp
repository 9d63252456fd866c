/*
 * Checks how outputs are written, when two names mean one file, and what the failure messages say,
 * using POSIX calls and real files, links and pipes. The set-up builds a small tree of links in a
 * temporary folder that later tests look up by name. WriteOutputs is tried with ordinary files,
 * descriptors and a pipe, and with targets that must fail; FileReplacement is then driven directly
 * for commit, undo and settle. After most of the writes the folder is searched for leftover hidden
 * files. Tests that change the current folder or the user put it back before they check.
 */
#include "platform/Errors.h"
#include "platform/FileBytes.h"
#include "platform/OutputFiles.h"
#include "support/TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Runs the action and returns the text of what it threw, or an empty string if it threw nothing. A
// test can so compare the message, or just ask whether there was a failure.
QString FailureOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    }
    return QString();
}

} // namespace

// The files that the batch mode and the exports write.
class TestOutputFiles : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    QString Path(const QString& name) const { return dir_.filePath(name); }
    QString Make(const QString& name, const QByteArray& bytes) {
        const QString path = Path(name);
        QFile file(path);
        // The file is closed when this function returns, so the bytes are on the file before a
        // test uses its path.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(name));
        return path;
    }
    // Lists what a replacement may leave behind. An empty list after a write, failed or not, means
    // its working files were cleared away.
    QStringList Hidden() const {
        return QDir(dir_.path())
            .entryList({QStringLiteral(".*evalhist-*")}, QDir::Files | QDir::Hidden | QDir::System);
    }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("real/sub")));
        Make(QStringLiteral("metodo.w10"), "metodo\r\n");
        Make(QStringLiteral("otro.w10"), "otro\r\n");
        // Links to links, to a file that does not exist and to a folder: sameFile needs each of
        // these to be followed to its end.
        QVERIFY(QFile::link(Path("metodo.w10"), Path("enlace.w10")));
        QVERIFY(QFile::link(Path("enlace.w10"), Path("enlace-de-enlace.w10")));
        QVERIFY(QFile::link(Path("falta.pdf"), Path("enlace-a-falta.pdf")));
        QVERIFY(QFile::link(Path("real"), Path("carpeta-enlazada")));
        // QFile::link makes a symbolic link on Unix, so the hard link needs the system's own call.
        QCOMPARE(::link(QFile::encodeName(Path("metodo.w10")).constData(),
                        QFile::encodeName(Path("duro.w10")).constData()),
                 0);
    }

    void standardStreams_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("fd");
        QTest::newRow("dash") << "-" << 1;
        QTest::newRow("stdout") << "/dev/stdout" << 1;
        QTest::newRow("stdout, untidy") << "/dev//stdout" << 1;
        QTest::newRow("stderr") << "/dev/stderr" << 2;
        QTest::newRow("dev fd") << "/dev/fd/5" << 5;
        QTest::newRow("proc fd") << "/proc/self/fd/3" << 3;
        // In this table -1 stands for a name that is no stream, matching the value_or below.
        QTest::newRow("a file") << "datos.csv" << -1;
        // With a folder in front, the dash is an ordinary file name.
        QTest::newRow("a file named dash in a folder") << "./-" << -1;
        QTest::newRow("double dash") << "--" << -1;
        // A descriptor of another process is not one this process can write through by number, so
        // the path stays a plain name.
        QTest::newRow("another process") << "/proc/1/fd/1" << -1;
    }
    void standardStreams() {
        QFETCH(QString, path);
        QFETCH(int, fd);
        QCOMPARE(StreamDescriptor(path).value_or(-1), fd);
    }

    void sameFile_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("same");
        QTest::newRow("one name") << "metodo.w10"
                                  << "metodo.w10" << true;
        QTest::newRow("untidy name") << "metodo.w10"
                                     << "real/../metodo.w10" << true;
        QTest::newRow("link") << "enlace.w10"
                              << "metodo.w10" << true;
        QTest::newRow("link to a link") << "metodo.w10"
                                        << "enlace-de-enlace.w10" << true;
        QTest::newRow("hard link") << "duro.w10"
                                   << "metodo.w10" << true;
        // The target does not exist, so there is no file identity to compare; the link still has
        // to be followed to the name it would create.
        QTest::newRow("link to a missing file") << "enlace-a-falta.pdf"
                                                << "falta.pdf" << true;
        // Here x.csv itself is missing and the link is in the folder part, which has to be
        // resolved on its own.
        QTest::newRow("through a linked folder") << "carpeta-enlazada/sub/x.csv"
                                                 << "real/sub/x.csv" << true;
        QTest::newRow("two files") << "metodo.w10"
                                   << "otro.w10" << false;
        // Failing to find either file must not make them count as the same.
        QTest::newRow("two missing files") << "a.pdf"
                                           << "a.csv" << false;
        QTest::newRow("link and another file") << "enlace.w10"
                                               << "otro.w10" << false;
        QTest::newRow("dash and stdout") << "-"
                                         << "/dev/stdout" << true;
        QTest::newRow("stdout and stderr") << "-"
                                           << "/dev/stderr" << false;
        QTest::newRow("dash and a file") << "-"
                                         << "metodo.w10" << false;
    }
    void sameFile() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, same);
        // Stream names are passed as they are. Put inside the folder, "-" would become the path of
        // a file called "-" and the stream rows would test something else.
        const auto inDir = [this](const QString& name) {
            return StreamDescriptor(name) ? name : Path(name);
        };
        QCOMPARE(SameFile(inDir(first), inDir(second)), same);
        // The answer must not depend on which name comes first.
        QCOMPARE(SameFile(inDir(second), inDir(first)), same);
    }

    // An output lands in a folder when it, or the file its links lead to, is there: a link kept
    // elsewhere to a method in the folder would replace the method.
    void writesInsideFolder_data() {
        QTest::addColumn<QString>("output");
        QTest::addColumn<bool>("inside");
        QTest::newRow("in it") << "real/x.csv" << true;
        QTest::newRow("below it") << "real/sub/x.csv" << true;
        QTest::newRow("through a linked folder") << "carpeta-enlazada/sub/x.csv" << true;
        QTest::newRow("a link to a file in it") << "enlace-a-real.csv" << true;
        QTest::newRow("a link to a missing file in it") << "enlace-a-real-falta.csv" << true;
        QTest::newRow("beside it") << "x.csv" << false;
        // "realidad" begins with "real", so comparing paths as text without the separator would
        // give the wrong answer.
        QTest::newRow("a name that only starts like it") << "realidad/x.csv" << false;
        QTest::newRow("standard output") << "-" << false;
    }
    void writesInsideFolder() {
        QFETCH(QString, output);
        QFETCH(bool, inside);
        // This body runs once for each row, so the links are made the first time and found
        // afterwards. Making them again would fail, as QFile::link does not replace an existing
        // name.
        if (!QFileInfo::exists(Path("enlace-a-real.csv"))) {
            Make(QStringLiteral("real/sub/metodo.w10"), "metodo\r\n");
            QVERIFY(QFile::link(Path("real/sub/metodo.w10"), Path("enlace-a-real.csv")));
            QVERIFY(QFile::link(Path("real/sub/falta.w10"), Path("enlace-a-real-falta.csv")));
        }
        const QString path = StreamDescriptor(output) ? output : Path(output);
        QCOMPARE(WritesInsideFolder(path, Path("real")), inside);
        // The folder is given once by its own name and once through a link, and both must give the
        // same answer.
        QCOMPARE(WritesInsideFolder(path, Path("carpeta-enlazada")), inside);
    }

    void relativeNamesAreResolvedFromTheCurrentFolder() {
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir_.path()));
        // The results are kept and checked after the current folder is restored, since a failing
        // check returns at once and would leave the process in the temporary folder.
        const bool same = SameFile(QStringLiteral("enlace.w10"), Path("metodo.w10"));
        const bool other = SameFile(QStringLiteral("otro.w10"), Path("metodo.w10"));
        QDir::setCurrent(before);
        QVERIFY(same);
        QVERIFY(!other);
    }

    void failuresNameTheFileAndWhatItWasFor() {
        const QString method = Path("no-existe.w10");
        QCOMPARE(FailureOf([&] {
                     try {
                         ReadFileBytes(method);
                     } catch (const std::exception& error) {
                         // The caught failure is wrapped again: FileFailure turns it into a
                         // sentence with the file's role and path, and FailureOf reads that from
                         // the EvalError.
                         throw EvalError(FileFailure(FileRole::Method, method, error));
                     }
                 }),
                 QStringLiteral("No se puede leer el archivo del método «%1»: el archivo no existe")
                     .arg(method));
        const QString csv = Path("falta/datos.csv");
        QCOMPARE(
            FailureOf([&] {
                // The missing part is the folder and not the file, so the message names both: the
                // output as asked for and the folder that is not there.
                WriteOutputs({{FileRole::CsvOutput, csv, "x"}});
            }),
            QStringLiteral("No se puede escribir la salida CSV «%1»: no existe la carpeta «%2»")
                .arg(csv, Path("falta")));
        QCOMPARE(FailureOf([&] {
                     WriteOutputs({{FileRole::PdfOutput, Path("real"), "x"}});
                 }),
                 QStringLiteral("No se puede escribir la salida PDF «%1»: es una carpeta")
                     .arg(Path("real")));
        const QString readOnly = Path("solo-lectura.pdf");
        // The old content is checked after the refusal, so a write that emptied the file before
        // failing would be noticed.
        MakeReadOnlyFile(readOnly, "anterior");
        QCOMPARE(FailureOf([&] {
                     WriteOutputs({{FileRole::PdfOutput, readOnly, "x"}});
                 }),
                 QStringLiteral("No se puede escribir la salida PDF «%1»: no hay permiso de acceso")
                     .arg(readOnly));
        QCOMPARE(FileContents(readOnly), QByteArray("anterior"));
        QVERIFY(Hidden().isEmpty());
    }

    void refusalNamesBoth() {
        QCOMPARE(SameFileRefusal(FileRole::CsvOutput, QStringLiteral("x.w10"), FileRole::Method,
                                 QStringLiteral("enlace.w10")),
                 QStringLiteral("La salida CSV «x.w10» y el archivo del método «enlace.w10» son "
                                "el mismo archivo: no se escribe nada"));
        // A second pair of roles shows that each role has two forms: "La salida" at the start of
        // the sentence and "la salida" inside it.
        QCOMPARE(SameFileRefusal(FileRole::PdfOutput, QStringLiteral("x.pdf"), FileRole::CsvOutput,
                                 QStringLiteral("y.pdf")),
                 QStringLiteral("La salida PDF «x.pdf» y la salida CSV «y.pdf» son el mismo "
                                "archivo: no se escribe nada"));
    }

    // In English the whole sentence and the system's reason come from the catalogue, while the
    // failure's own run-time text stays as the run time writes it.
    void failuresInEnglish() {
        // A local object: the QTranslator destructor takes it out of the application, so the tests
        // that follow get Spanish messages again even if a check here returns early.
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(":/i18n/evalhist_en.qm")));
        QCoreApplication::installTranslator(&english);
        const QString method = Path("no-existe.w10");
        QString runTime;
        QCOMPARE(FailureOf([&] {
                     try {
                         ReadFileBytes(method);
                     } catch (const std::exception& error) {
                         // Kept before the failure is wrapped, to show that its own text does not
                         // go through the catalogue although the sentence built from it does.
                         runTime = MessageOf(error);
                         throw EvalError(FileFailure(FileRole::Method, method, error));
                     }
                 }),
                 QStringLiteral("Cannot read the method file «%1»: the file does not exist")
                     .arg(method));
        QCOMPARE(runTime, QStringLiteral("File not found"));
        QCOMPARE(SameFileRefusal(FileRole::CsvOutput, QStringLiteral("x.w10"), FileRole::Method,
                                 QStringLiteral("enlace.w10")),
                 QStringLiteral("The CSV output «x.w10» and the method file «enlace.w10» are the "
                                "same file: nothing is written"));
    }

    // The second output cannot be written: the first is not written either, and the old files
    // stay as they were.
    void everyOutputOrNone() {
        // In this first case the PDF does not exist yet, so a failure in the second output must
        // leave no file at all under its name.
        const QString pdf = Path("informe.pdf");
        const QString kept = Make(QStringLiteral("anterior.pdf"), "anterior");
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(!FailureOf([&] {
                     WriteOutputs({{FileRole::PdfOutput, pdf, "nuevo"},
                                   {FileRole::CsvOutput, Path("falta/datos.csv"), "nuevo"}});
                 }).isEmpty());
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(!FailureOf([&] {
                     // In this second case the PDF already exists and the CSV target is a folder.
                     // The first output could be written, and its old content must still be there
                     // afterwards.
                     WriteOutputs({{FileRole::PdfOutput, kept, "nuevo"},
                                   {FileRole::CsvOutput, Path("real"), "nuevo"}});
                 }).isEmpty());
        QCOMPARE(FileContents(kept), QByteArray("anterior"));
        QVERIFY(Hidden().isEmpty());

        // The same kind of pair with two good targets, one replaced and one new, shows that the
        // refusals above come from the bad target.
        WriteOutputs(
            {{FileRole::PdfOutput, kept, "pdf"}, {FileRole::CsvOutput, Path("datos.csv"), "csv"}});
        QCOMPARE(FileContents(kept), QByteArray("pdf"));
        QCOMPARE(FileContents(Path("datos.csv")), QByteArray("csv"));
        QVERIFY(Hidden().isEmpty());
    }

    // Keeping the old file for the way back reads nothing of it: an output of any size, or one
    // that no method could be, is replaced.
    void anOldOutputOfAnySizeIsReplaced() {
        // Two million bytes, replaced by five.
        const QString big = Make(QStringLiteral("grande.pdf"), QByteArray(2000000, 'x'));
        WriteOutputs({{FileRole::PdfOutput, big, "nuevo"}});
        QCOMPARE(FileContents(big), QByteArray("nuevo"));
    }

    void undoPutsBackWhatWasThere() {
        const QString old = Make(QStringLiteral("deshacer.csv"), "anterior");
        const QString fresh = Path("deshacer-nuevo.csv");
        {
            FileReplacement replaced(old, "nuevo");
            // Nothing was there before, so undoing this one means removing the file, while undoing
            // the other restores the old content.
            FileReplacement created(fresh, "nuevo");
            replaced.Commit(true);
            created.Commit(true);
            QCOMPARE(FileContents(old), QByteArray("nuevo"));
            QCOMPARE(FileContents(fresh), QByteArray("nuevo"));
            QVERIFY(replaced.Undo());
            QVERIFY(created.Undo());
        }
        QCOMPARE(FileContents(old), QByteArray("anterior"));
        QVERIFY(!QFile::exists(fresh));
        QVERIFY(Hidden().isEmpty());
        {
            FileReplacement replaced(old, "nuevo");
            replaced.Commit(true);
            // Settle gives up the way back: Undo then returns false and the new content stays,
            // with no hidden copy left.
            replaced.Settle();
            QVERIFY(!replaced.Undo());
        }
        QCOMPARE(FileContents(old), QByteArray("nuevo"));
        QVERIFY(Hidden().isEmpty());
    }

    // A pipe in the output's place is written to; a file does not take its place.
    void aPipeIsWrittenToNotReplaced() {
        const QString fifo = Path("tuberia");
        const QByteArray name = QFile::encodeName(fifo);
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        // The reader is opened first and without blocking. A blocking open would wait for a writer
        // that this same thread has yet to become, and a writer opening the pipe with no reader
        // would wait as well.
        const int reader = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(reader >= 0);
        WriteOutputs({{FileRole::CsvOutput, fifo, "Lote,Valor\r\n"}});
        // Filled with zeros so that a failed read, which gives -1, makes an empty QByteArray and
        // fails the comparison instead of reading stray memory.
        char buffer[64] = {};
        const ssize_t got = ::read(reader, buffer, sizeof buffer);
        ::close(reader);
        QCOMPARE(QByteArray(buffer, static_cast<qsizetype>(got)), QByteArray("Lote,Valor\r\n"));
        struct stat info {};
        // lstat looks at the name itself: it must still be a pipe and not a regular file put in
        // its place.
        QCOMPARE(::lstat(name.constData(), &info), 0);
        QVERIFY(S_ISFIFO(info.st_mode));
        QVERIFY(Hidden().isEmpty());
    }

    void descriptorsAreWrittenStraight() {
        int pipeFds[2];
        QCOMPARE(::pipe(pipeFds), 0);
        // The path names the pipe's writing end by number. The five bytes fit in the pipe's
        // buffer, so one thread can write them all before it reads.
        const QString path = QStringLiteral("/dev/fd/%1").arg(pipeFds[1]);
        WriteOutputs({{FileRole::CsvOutput, path, "datos"}});
        ::close(pipeFds[1]);
        char buffer[16] = {};
        const ssize_t got = ::read(pipeFds[0], buffer, sizeof buffer);
        ::close(pipeFds[0]);
        QCOMPARE(QByteArray(buffer, static_cast<qsizetype>(got)), QByteArray("datos"));
    }

    // The file may be written but its folder takes no new file: the hidden file the safe
    // replacement writes first cannot be made, and the message says where.
    void aFolderThatTakesNoNewFile() {
        const QString folder = Path("cerrada");
        QVERIFY(QDir(dir_.path()).mkdir(QStringLiteral("cerrada")));
        const QString path = folder + QStringLiteral("/metodo.w10");
        // Made while the folder can still be written to; the permissions are taken away after
        // this.
        Make(QStringLiteral("cerrada/metodo.w10"), "anterior");
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther |
                                        QFile::WriteOther);
        // The folder can be read and entered but not written to, while the file inside it can be
        // written by its owner and by others. That leaves the folder as the one obstacle.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                          QFile::ExeOther);
        // Root may write in any folder: the check runs as nobody.
        const bool root = ::geteuid() == 0;
        const QByteArray top = QFile::encodeName(dir_.path());
        // QTemporaryDir makes its folder for the owner alone. 0711 lets another user pass through
        // to the path inside without listing it.
        QCOMPARE(::chmod(top.constData(), 0711), 0);
        if (root)
            QCOMPARE(::seteuid(65534), 0);
        // Filled in by the handler and checked at the end. A check between the two changes of user
        // would return on failure and leave the process as nobody. If nothing is thrown they stay
        // empty, and the checks below fail.
        QString folderOfError;
        QString message;
        try {
            WriteFileBytes(path, "nuevo");
        } catch (const FileError& error) {
            folderOfError = error.Folder();
            message = error.message();
        }
        if (root)
            QCOMPARE(::seteuid(0), 0);
        ::chmod(top.constData(), 0700);
        // Writing is allowed again so that the temporary folder can be deleted with its contents.
        // It comes after the return to root, because nobody does not own the folder and could not
        // change it.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(folderOfError, folder);
        QVERIFY2(message.contains(QStringLiteral("«%1»").arg(folder)), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("no se ha modificado")), qPrintable(message));
        // The message says the file was not modified, and this confirms it on the disk.
        QCOMPARE(FileContents(path), QByteArray("anterior"));
    }
};

QTEST_GUILESS_MAIN(TestOutputFiles)
#include "tst_outputfiles.moc"
