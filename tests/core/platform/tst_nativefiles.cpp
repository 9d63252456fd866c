/*
 * Exercises the layer over the system's file calls, and the number conversion, against real files
 * in one temporary folder. The higher calls (ReadFileBytes, WriteFileBytes, FileReplacement)
 * report failure by throwing FileError, while the native functions that work on files return 0 or
 * an errno value, and the checks follow that split. The folder is shared by the tests, so each
 * uses file names of its own. The locale test also changes state of the whole process and puts it
 * back before it checks anything.
 */
#include "capture/Conversions.h"
#include "platform/Errors.h"
#include "platform/FileBytes.h"
#include "platform/Native.h"
#include "platform/OutputFiles.h"
#include "platform/RegionalSettings.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <clocale>
#include <cstring>
#include <string>

// The system's side of files read and replaced whole, folders, numbers and the account: the same
// answers from the Linux and the Windows calls (this test runs on both).
class TestNativeFiles : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // Creates a file in the temporary folder and returns its full path. A failure ends the program
    // through qFatal, because QVERIFY returns without a value and so cannot be used in a function
    // that returns a string.
    QString Make(const QString& name, const QByteArray& bytes) {
        const QString path = dir_.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(name));
        return path;
    }

private slots:
    void initTestCase() { QVERIFY(dir_.isValid()); }

    // Bytes as they are: no line end is translated on the way in or out.
    void bytesGoThroughUnchanged() {
        // The length is given because the data holds a zero byte, where a constructor without it
        // would stop. The 0x1A is there because Windows text mode takes it for the end of the
        // file, and the lone and paired line ends because text mode would translate them.
        const QByteArray bytes("M\r\nAna\n\x1A\r\n\x00\xFF\r", 12);
        const QString path = dir_.filePath(QStringLiteral("bytes.w10"));
        WriteFileBytes(path, bytes);
        QCOMPARE(FileContents(path), bytes);
        QCOMPARE(ReadFileBytes(path), bytes);
        // Five bytes over twelve: if the old file were not cut or replaced, its tail would show up
        // in the next read.
        WriteFileBytes(path, "corto");
        QCOMPARE(ReadFileBytes(path), QByteArray("corto"));
    }

    void replacementIsWholeAndCanBeUndone() {
        const QString path = Make(QStringLiteral("reemplazo.w10"), "viejo");
        {
            // Building the object leaves the target as it was; the new content appears under its
            // name with Commit.
            FileReplacement replacement(path, "nuevo");
            QCOMPARE(FileContents(path), QByteArray("viejo"));
            // With true the old file is kept so that Undo can bring it back.
            replacement.Commit(true);
            QCOMPARE(FileContents(path), QByteArray("nuevo"));
            QVERIFY(replacement.Undo());
            QCOMPARE(FileContents(path), QByteArray("viejo"));
        }
        // Listed after the block has ended, so the destructor has already run. The names looked
        // for start with a dot, and QDir leaves such files out unless Hidden is asked for.
        const QStringList left = QDir(dir_.path())
                                     .entryList({QStringLiteral(".reemplazo*")},
                                                QDir::Files | QDir::Hidden | QDir::System);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(' '))));
    }

    void failuresCarryTheirErrorNumber_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing file") << "falta.w10" << ENOENT << "File not found";
        // The error number is the same as for a missing file; the message is what tells the two
        // cases apart.
        QTest::newRow("missing folder") << "no-hay/falta.w10" << ENOENT << "Invalid filename";
    }
    void failuresCarryTheirErrorNumber() {
        QFETCH(QString, name);
        QFETCH(int, error);
        QFETCH(QString, message);
        try {
            ReadFileBytes(dir_.filePath(name));
            // Reached only if nothing was thrown; without it a read that wrongly succeeded would
            // pass the test.
            QFAIL("read a file that is not there");
        } catch (const FileError& failure) {
            QCOMPARE(failure.SystemError(), error);
            QCOMPARE(failure.message(), message);
        }
    }

    // A message that names a file says in its own words why the system refused it.
    void failureReasons_data() {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("reason");
        QTest::newRow("ENOTDIR") << ENOTDIR << "una parte de la ruta no es una carpeta";
        QTest::newRow("ENAMETOOLONG") << ENAMETOOLONG << "el nombre es demasiado largo";
        QTest::newRow("EINVAL") << EINVAL << "el nombre no es válido";
        QTest::newRow("EISDIR") << EISDIR << "es una carpeta";
        QTest::newRow("EACCES") << EACCES << "no hay permiso de acceso";
        QTest::newRow("EPERM") << EPERM << "no hay permiso de acceso";
        QTest::newRow("EROFS") << EROFS << "el sistema de archivos es de sólo lectura";
        QTest::newRow("ETXTBSY") << ETXTBSY << "el archivo está en uso";
        QTest::newRow("EMFILE") << EMFILE << "hay demasiados archivos abiertos";
        QTest::newRow("ENFILE") << ENFILE << "hay demasiados archivos abiertos";
        QTest::newRow("ENOSPC") << ENOSPC << "el disco está lleno";
#ifdef EDQUOT
        // Not every system defines this number, so the row exists where the macro does.
        QTest::newRow("EDQUOT") << EDQUOT << "el disco está lleno";
#endif
        QTest::newRow("EFBIG") << EFBIG << "el disco está lleno";
        QTest::newRow("ELOOP") << ELOOP << "hay demasiados enlaces simbólicos en la ruta";
        QTest::newRow("EPIPE") << EPIPE << "quien leía la salida la cerró antes del final";
        // This reason carries the number itself: on Linux, where EIO is 5, the row expects "error
        // de entrada y salida 5".
        QTest::newRow("EIO") << EIO << QStringLiteral("error de entrada y salida %1").arg(EIO);
    }
    void failureReasons() {
        QFETCH(int, error);
        QFETCH(QString, reason);
        const QString path = dir_.filePath(QStringLiteral("salida.csv"));
        // The FileError is made by hand, so no real failure has to be provoked for each number.
        // The message is checked at both ends: the fixed opening for a CSV output and the reason
        // after the closing quote.
        const QString message =
            FileFailure(FileRole::CsvOutput, path, FileError(QStringLiteral("Error"), error));
        QVERIFY2(message.startsWith(QStringLiteral("No se puede escribir la salida CSV «")),
                 qPrintable(message));
        QVERIFY2(message.endsWith(QStringLiteral("»: ") + reason), qPrintable(message));
    }

    void oneFileByTwoNamesIsOneFile() {
        const QString first = Make(QStringLiteral("primero.w10"), "uno");
        // It holds the same bytes as the first file, so SameFile cannot pass by comparing
        // contents.
        const QString other = Make(QStringLiteral("otro.w10"), "uno");
        const QString second = dir_.filePath(QStringLiteral("segundo.w10"));
        QCOMPARE(native::HardLink(first, second), 0);
        QVERIFY(SameFile(first, second));
        QVERIFY(!SameFile(first, other));
        native::FileStatus a;
        native::FileStatus b;
        QCOMPARE(native::StatusOf(first, a), 0);
        QCOMPARE(native::StatusOf(second, b), 0);
        QVERIFY(a.regular && !a.directory);
        QCOMPARE(a.size, qint64(3));
        // The two names of a hard link share one identity, which is how they can be known as one
        // file.
        QCOMPARE(a.identity, b.identity);
        QCOMPARE(native::StatusOf(dir_.filePath(QStringLiteral("nada")), a), ENOENT);
    }

    void folderEntriesKeepTheirNames() {
        const QString folder = dir_.filePath(QStringLiteral("carpeta"));
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/Año 2026")));
        QFile file(folder + QStringLiteral("/Disolución ñ.w10"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        std::vector<native::FolderEntry> entries;
        QCOMPARE(native::ReadFolder(folder, entries), 0);
        // Exactly two: the entries "." and ".." must not be reported.
        QCOMPARE(entries.size(), std::size_t(2));
        for (const native::FolderEntry& entry : entries) {
            // The order in which a folder is read is not fixed, so each entry is recognised by its
            // name and not by its position.
            const bool isFolder = entry.name == QStringLiteral("Año 2026");
            QVERIFY2(isFolder || entry.name == QStringLiteral("Disolución ñ.w10"),
                     qPrintable(entry.name));
            QCOMPARE(entry.folder, isFolder);
            QVERIFY(!entry.linkToFolder);
        }
        QCOMPARE(native::ReadFolder(folder + QStringLiteral("/no-hay"), entries), ENOENT);
    }

    void uniqueNamesAreNew() {
        QString first = dir_.filePath(QStringLiteral(".unico-XXXXXX"));
        // Both calls get the same template. CreateUnique writes the name it chose back into its
        // argument and hands over an open descriptor.
        QString second = first;
        int a = -1;
        int b = -1;
        QCOMPARE(native::CreateUnique(first, a), 0);
        QCOMPARE(native::CreateUnique(second, b), 0);
        QVERIFY(first != second);
        QVERIFY(!first.endsWith(QStringLiteral("XXXXXX")));
        QCOMPARE(native::WriteAll(a, "abc"), 0);
        QCOMPARE(native::SyncToDisk(a), 0);
        // Closed before they are removed, since Windows normally refuses to delete a file that is
        // open.
        QCOMPARE(native::Close(a), 0);
        QCOMPARE(native::Close(b), 0);
        QCOMPARE(FileContents(first), QByteArray("abc"));
        QCOMPARE(native::RemoveFile(first), 0);
        QCOMPARE(native::RemoveFile(second), 0);
        QVERIFY(!QFile::exists(first));
    }

    // The lot values convert to the same extended value whatever decimal point the C library
    // was given by the session: a Spanish one here.
    void numbersIgnoreTheCLibrarysLocale() {
        // Copied into a string because later calls to setlocale may overwrite the text the pointer
        // leads to.
        const std::string before = std::setlocale(LC_ALL, nullptr);
        bool comma = false;
        // The name of the Spanish locale depends on the system. One that is accepted but does not
        // use a decimal comma proves nothing, so the search goes on.
        for (const char* name : {"es_ES.UTF-8", "es_ES.utf8", "Spanish_Spain.1252", "es-ES"}) {
            if (std::setlocale(LC_ALL, name) != nullptr &&
                std::strcmp(std::localeconv()->decimal_point, ",") == 0) {
                comma = true;
                break;
            }
        }
        const long double tenth = native::CStrToLongDouble("0.1");
        const long double value = native::CStrToLongDouble("98.59e1");
        const long double whole = native::CStrToLongDouble("100");
        // Cleared first, because a successful conversion need not reset errno and an old value
        // could pass for this one.
        errno = 0;
        // 1e5000 is beyond even the 80-bit extended format, whose largest value is about 1.2e4932.
        native::CStrToLongDouble("1e5000");
        const int tooLarge = errno;
        // StrToFloat follows this separator of the program's own, not the C library's, and it goes
        // back to a point straight after.
        SetDecimalSeparator(QLatin1Char(','));
        const long double typed = StrToFloat(QStringLiteral("98,59"));
        SetDecimalSeparator(QLatin1Char('.'));
        // Restored before the checks, since a failing check or the skip returns at once and would
        // leave the locale changed for later tests.
        std::setlocale(LC_ALL, before.c_str());
        if (!comma)
            QSKIP("no Spanish locale on this system");
        QVERIFY(tenth == 0.1L);
        // 98.59e1 is 985.9. The comparison is exact, so the last bit of the conversion counts too.
        QVERIFY(value == 985.9L);
        QVERIFY(whole == 100.0L);
        QCOMPARE(tooLarge, ERANGE);
        QVERIFY(typed == 98.59L);
    }

    void theAccountHasALogin() {
        QVERIFY(!native::CurrentAccount().login.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestNativeFiles)
#include "tst_nativefiles.moc"
