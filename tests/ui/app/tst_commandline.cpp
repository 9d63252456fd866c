/*
 * Calls RunCommandLine, NeedsNoWindow and RunBatch directly, inside the test process, and checks
 * the status they return, the Spanish text they write and the files they leave or do not leave.
 * Most tests take their rows from the _data function of the same name. The tests share one
 * temporary folder, and Qt Test runs them in the order of declaration: the wrong command lines
 * expect that folder empty, so they must stay ahead of the tests that put a method or an output in
 * it.
 */
#include "app/Batch.h"
#include "app/Startup.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

// The command line: the usage, its errors and the batch runs that refuse before writing.
class TestCommandLine : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // What one command line gave. The status is empty when the program should go on to its window,
    // with files holding the methods to open; otherwise it is the exit code, 0 for the usage and 2
    // for a command line that is refused.
    struct Result {
        std::optional<int> status;
        QString out;
        QString errors;
        QStringList files;
    };
    static Result Run(QStringList arguments) {
        // The first argument of a command line is the program's own name, so the tables can list
        // just what the user types after it.
        arguments.prepend(QStringLiteral("evalhist"));
        Result result;
        QTextStream out(&result.out);
        QTextStream errors(&result.errors);
        result.status = RunCommandLine(arguments, result.files, out, errors);
        return result;
    }
    // Gives a fresh copy of the fixture on every call. QFile::copy does not overwrite, hence the
    // removal first. The copy is made writable because a read-only one would keep its bytes even
    // under a run that wrongly wrote onto it, and the comparison of bytes would then prove
    // nothing.
    QString Method() {
        const QString path = dir_.filePath(QStringLiteral("valoracion.w10"));
        QFile::remove(path);
        QFile::copy(QStringLiteral(EVALHIST_FIXTURES "/w10/valoracion-9-lotes.w10"), path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        return path;
    }

private slots:
    void initTestCase() {
        // A failure here stops the whole program of tests, as Qt Test does when initTestCase
        // fails.
        QVERIFY(LoadQtTranslations(QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    }

    void usageIsSpanish_data() {
        QTest::addColumn<QString>("option");
        QTest::newRow("--help") << "--help";
        QTest::newRow("-h") << "-h";
        QTest::newRow("--help-all") << "--help-all";
    }
    void usageIsSpanish() {
        QFETCH(QString, option);
        const Result result = Run({option});
        QCOMPARE(result.status, std::optional<int>(0));
        QVERIFY(result.errors.isEmpty());
        for (const char* text :
             {"Uso: ", "[opciones]", "Opciones:", "Argumentos:", "Muestra esta ayuda.",
              "Muestra la versión del programa.", "--pdf <pdf>", "--csv <csv>"})
            QVERIFY2(result.out.contains(QString::fromUtf8(text)), text);
        // The English words would show that a part of the usage was left untranslated. "help-all"
        // is among them because that option is accepted but not listed.
        for (const char* text : {"Usage", "Options:", "Arguments:", "Displays", "help-all"})
            QVERIFY2(!result.out.contains(QString::fromUtf8(text)), text);
        // The three spellings must give one and the same text, so "--help-all" adds nothing to
        // "--help".
        QCOMPARE(result.out, Run({QStringLiteral("--help")}).out);
    }

    void wrongCommandLines_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        // Ends the messages for options that cannot be parsed: unknown ones and one without its
        // value. Command lines that parse but ask for something impossible get their message
        // alone.
        const QString hint = QStringLiteral("\nLas opciones se ven con «evalhist --help».");
        QTest::newRow("misspelt option")
            << QStringList{"--pfd", "x.pdf", "m.w10"} << "Opción desconocida «pfd»." + hint;
        QTest::newRow("unknown option")
            << QStringList{"--bogus"} << "Opción desconocida «bogus»." + hint;
        // The option has to come last to lack its value; in "--pdf m.w10" the method's name would
        // be taken as the name of the PDF.
        QTest::newRow("missing value")
            << QStringList{"m.w10", "--pdf"} << "Falta valor tras «--pdf»." + hint;
        QTest::newRow("empty PDF name after =")
            << QStringList{"--pdf=", "m.w10"} << "Falta el nombre del archivo de --pdf.";
        QTest::newRow("empty CSV name")
            << QStringList{"--csv", "", "m.w10"} << "Falta el nombre del archivo de --csv.";
        // An empty name is not the same as an option left out: the good PDF name does not make up
        // for it.
        QTest::newRow("empty CSV beside a PDF") << QStringList{"--pdf", "x.pdf", "--csv=", "m.w10"}
                                                << "Falta el nombre del archivo de --csv.";
        QTest::newRow("twice") << QStringList{"--csv", "a.csv", "--csv", "b.csv", "m.w10"}
                               << "--csv se indica una sola vez.";
        QTest::newRow("no method")
            << QStringList{"--csv", "a.csv"} << "Falta el archivo del método.";
        QTest::newRow("two methods") << QStringList{"--csv", "a.csv", "m.w10", "n.w10"}
                                     << "Sólo se procesa un método a la vez.";
        // The batch's own options ask for a batch: without its PDF they are a mistake, never a
        // window that opens the method.
        QTest::newRow("rules without a PDF")
            << QStringList{"--senales", "1-4", "m.w10"} << "--senales sólo vale con --pdf.";
        QTest::newRow("no trace without a PDF")
            << QStringList{"--sin-traza", "m.w10"} << "--sin-traza sólo vale con --pdf.";
        // A CSV alone is a batch too, yet this option still needs the PDF.
        QTest::newRow("specification beside a CSV only")
            << QStringList{"--csv", "a.csv", "--especificacion", "m.w10"}
            << "--especificacion sólo vale con --pdf.";
        // The range starts well and ends one past the last rule, 8, so the whole list is refused
        // and quoted as typed.
        QTest::newRow("a rule that does not exist")
            << QStringList{"--pdf", "a.pdf", "--senales", "1-9", "m.w10"}
            << "Reglas no válidas en --senales: «1-9» (por ejemplo \"1-4\", \"1,5,7\" o "
               "\"no\"; las reglas van de 1 a 8).";
    }
    void wrongCommandLines() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const QString before = QDir::currentPath();
        // The names in the table are relative, so an output written by mistake would appear in
        // this folder. The current folder belongs to the whole process: it is listed and then
        // restored before the comparisons, because a failing one returns at once and would leave
        // the later tests in the wrong place.
        QVERIFY(QDir::setCurrent(dir_.path()));
        const Result result = Run(arguments);
        const QStringList written = QDir().entryList(QDir::Files | QDir::Hidden);
        QDir::setCurrent(before);
        QCOMPARE(result.status, std::optional<int>(2));
        QCOMPARE(result.errors, message + QLatin1Char('\n'));
        QVERIFY(result.out.isEmpty());
        QCOMPARE(written, QStringList());
    }

    void needsNoWindow_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("noWindow");
        QTest::newRow("nothing") << QStringList{} << false;
        QTest::newRow("a method") << QStringList{"m.w10"} << false;
        // Options of the window system are not mistakes: "-style" takes "fusion" as its value,
        // which leaves one method to open in a window.
        QTest::newRow("window system option") << QStringList{"-style", "fusion", "m.w10"} << false;
        QTest::newRow("window system flag") << QStringList{"-reverse", "m.w10"} << false;
        QTest::newRow("window system option joined")
            << QStringList{"--platform=xcb", "m.w10"} << false;
        QTest::newRow("help") << QStringList{"--help"} << true;
        QTest::newRow("help-all") << QStringList{"--help-all"} << true;
        QTest::newRow("version") << QStringList{"-v"} << true;
        QTest::newRow("batch") << QStringList{"--pdf", "x.pdf", "m.w10"} << true;
        // With "-style fusion" set aside, "--csv=-" still asks for a batch, its CSV going to
        // standard output.
        QTest::newRow("batch after a window system option")
            << QStringList{"-style", "fusion", "--csv=-", "m.w10"} << true;
        // A command line with an error needs no window either, as all it leads to is a message.
        QTest::newRow("misspelt option") << QStringList{"--pfd", "x.pdf", "m.w10"} << true;
        QTest::newRow("unknown option") << QStringList{"--bogus"} << true;
        // "fusion" belongs to "-style", so "--csv" stands last without a value: an error, and
        // therefore no window.
        QTest::newRow("error beside a window system option")
            << QStringList{"-style", "fusion", "--csv"} << true;
        QTest::newRow("batch option without its output")
            << QStringList{"--sin-traza", "m.w10"} << true;
    }
    void needsNoWindow() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, noWindow);
        arguments.prepend(QStringLiteral("evalhist"));
        QCOMPARE(NeedsNoWindow(arguments), noWindow);
    }

    void windowRunKeepsTheFiles() {
        // Two methods are fine here, while the same pair beside "--csv" is refused: the limit of
        // one method holds for batches.
        const Result result = Run({QStringLiteral("a.w10"), QStringLiteral("b.w10")});
        QCOMPARE(result.status, std::nullopt);
        QCOMPARE(result.files, (QStringList{"a.w10", "b.w10"}));
    }

    // An output that is the method, or the other output, once links are followed: refused before
    // anything is read or written, with both names.
    void outputOntoTheMethodOrTheOtherOutput_data() {
        QTest::addColumn<QString>("pdf");
        QTest::addColumn<QString>("csv");
        QTest::addColumn<QString>("message");
        QTest::newRow("PDF onto the method")
            << "valoracion.w10"
            << ""
            << "La salida PDF «valoracion.w10» y el archivo del método «valoracion.w10» son el "
               "mismo archivo: no se escribe nada.";
        QTest::newRow("CSV onto a link to the method")
            << ""
            << "enlace.w10"
            << "La salida CSV «enlace.w10» y el archivo del método «valoracion.w10» son el "
               "mismo archivo: no se escribe nada.";
        // Here "x.pdf" does not exist yet, so the link leads nowhere. The clash shows only by
        // following the link to its name, not by comparing two existing files.
        QTest::newRow("CSV onto a link to the PDF")
            << "x.pdf"
            << "enlace.pdf"
            << "La salida PDF «x.pdf» y la salida CSV «enlace.pdf» son el mismo archivo: no se "
               "escribe nada.";
        QTest::newRow("both to standard output")
            << "-"
            << "/dev/stdout"
            << "La salida PDF «-» y la salida CSV «/dev/stdout» son el mismo archivo: no se "
               "escribe nada.";
    }
    void outputOntoTheMethodOrTheOtherOutput() {
        QFETCH(QString, pdf);
        QFETCH(QString, csv);
        QFETCH(QString, message);
        const QString method = Method();
        const QByteArray bytes = FileContents(method);
        const QString before = QDir::currentPath();
        // The run gets relative names, and the messages must quote them as given, not as full
        // paths.
        QVERIFY(QDir::setCurrent(dir_.path()));
        // Links left by the row before go first, because QFile::link does not replace an existing
        // name.
        QFile::remove(QStringLiteral("enlace.w10"));
        QFile::remove(QStringLiteral("enlace.pdf"));
        QFile::link(QStringLiteral("valoracion.w10"), QStringLiteral("enlace.w10"));
        QFile::link(QStringLiteral("x.pdf"), QStringLiteral("enlace.pdf"));
        QString errors;
        QTextStream stream(&errors);
        const int status = RunBatch({QStringLiteral("valoracion.w10"), pdf, csv, {}}, stream);
        // Looked up before the current folder is restored, since the name is relative to the
        // temporary one.
        const bool pdfWritten = QFile::exists(QStringLiteral("x.pdf"));
        QDir::setCurrent(before);
        QCOMPARE(status, 2);
        QCOMPARE(errors, message + QLatin1Char('\n'));
        QCOMPARE(FileContents(method), bytes);
        QVERIFY(!pdfWritten);
    }

    // A part that cannot be made says so where it stands: the other pages and the CSV are
    // written, and the run reports the failure and fails. An axis that cannot be scaled; a last
    // stage of one lot, which leaves no limits.
    void aPartThatCannotBeMade_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("csvText");
        // Two equal lots, so the range between them is 0. The mean can still be calculated and
        // reaches the CSV, while the chart on page 4 has no axis to draw on.
        QTest::newRow("chart") << "enorme"
                               << QByteArray("Enorme\r\nAnalista\r\n2\r\n1/1/2026\r\n"
                                             "100000000000000000\r\n100000000000000000\r\n")
                               << "Página 4: No es posible escalar el eje Y con esos límites.\n"
                               << "Media aritmética";
        // The text added to the fixture starts a second stage at lot 9 of nine. That stage runs
        // from 9 to 9, and one lot has no neighbour within its stage to take a moving range from.
        QTest::newRow("stage")
            << "etapas"
            << FileContents(QStringLiteral(EVALHIST_FIXTURES "/w10/valoracion-9-lotes.w10")) +
                   "\x1a\r\n{\"evalhist\": 1, \"stages\": {\"9\": \"Columna nueva\"}}\r\n"
            << "La etapa 2 (lotes 9 a 9) no deja límites: quedan menos de dos lotes para calcular "
               "los límites.\n"
            << "la etapa 2 (lotes 9 a 9) no deja límites";
    }
    void aPartThatCannotBeMade() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        QFETCH(QString, csvText);
        const QString method = dir_.filePath(name + QStringLiteral(".w10"));
        QFile file(method);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closing writes out what QFile still holds in its buffer; the batch reads the method from
        // disk right after.
        file.close();
        const QString pdf = dir_.filePath(name + QStringLiteral(".pdf"));
        const QString csv = dir_.filePath(name + QStringLiteral(".csv"));
        QString errors;
        QTextStream stream(&errors);
        // Status 1 means that the outputs were written with a part lacking, unlike 2, where the
        // run refuses and writes nothing.
        QCOMPARE(RunBatch({method, pdf, csv, {}}, stream), 1);
        QCOMPARE(errors, error);
        QVERIFY(FileContents(pdf).startsWith("%PDF"));
        const QString rows = QString::fromUtf8(FileContents(csv));
        QVERIFY2(rows.contains(csvText), qPrintable(rows));
        // One block of limits in both cases: the huge method has a single stage, and of the two
        // stages of the other just the first, lots 1 to 8, has limits to give.
        QCOMPARE(rows.count(QStringLiteral("Media aritmética")), 1);
    }

    void aGoodRunSaysNothing() {
        const QString pdf = dir_.filePath(QStringLiteral("bien.pdf"));
        QString errors;
        QTextStream stream(&errors);
        // The null CSV name asks for the PDF alone. A run without trouble returns 0 and leaves the
        // error stream empty.
        QCOMPARE(RunBatch({Method(), pdf, QString(), {}}, stream), 0);
        QVERIFY(errors.isEmpty());
        QVERIFY(FileContents(pdf).startsWith("%PDF"));
    }
};

QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
