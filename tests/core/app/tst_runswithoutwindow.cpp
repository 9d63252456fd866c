// The command line's runs without a window: their checks of the outputs, what they write, and the
// PDF made by the maker they are given (here one that records the pages).
#include "app/BatchRun.h"
#include "app/SummaryRun.h"
#include "datafile/MethodHistory.h"
#include "document/ArchiveSummary.h"
#include "platform/SignerRegister.h"
#include "support/RecordingPrintDevice.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

namespace {

// The names serve as the list of files to copy, as the rows expected in a summary, and as the file
// count that a refused run must leave unchanged.
const QStringList kMethods{QStringLiteral("dos-lotes.w10"), QStringLiteral("cien-lotes.w10"),
                           QStringLiteral("valoracion-9-lotes.w10")};

// Every PDF asked for: the texts of its pages, and the bytes it gave, which say how many pages
// it drew.
struct RecordingPdf {
    // Both lists grow by one entry per PDF, so the same index in each refers to the same call.
    QList<QStringList> books;
    QList<QByteArray> made;

    // The maker captures this object by pointer, so the RecordingPdf must outlive every use of it.
    // Each call prints on a new device, which keeps the page count of one PDF out of the next:
    // three pages give the bytes "PDF 3".
    PdfMaker Maker() {
        return [this](const std::function<void(PrintDevice&)>& print) {
            RecordingPrintDevice device;
            print(device);
            QStringList texts;
            for (qsizetype page = 0; page < device.pages.size(); ++page)
                texts += device.Texts(page);
            books.append(texts);
            made.append(QByteArray("PDF ") + QByteArray::number(device.pages.size()));
            // The caller gets the very bytes that were recorded, so a test can compare the written
            // file with made to see that they reached the disk unchanged.
            return made.last();
        };
    }
};

struct Run {
    int status = -1;
    QString out;
    QString errors;
};

} // namespace

class TestRunsWithoutWindow : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString folder_; // the methods a summary reads
    // Outputs that a run is allowed to write go here; init empties it.
    QString outside_;

    // "IN/name" is a file in the summarised folder, "OUT/name" one beside it.
    QString Place(const QString& name) const {
        // Text with neither prefix, such as "--pdf", comes back unchanged, so whole argument lists
        // can be passed through.
        QString path = name;
        path.replace(QStringLiteral("IN/"), folder_ + u'/');
        path.replace(QStringLiteral("OUT/"), outside_ + u'/');
        return path;
    }

private slots:
    // Qt Test calls this once, before the first test. The folders must exist before the copies,
    // and the copies before any run.
    void initTestCase() {
        QVERIFY(dir_.isValid());
        folder_ = dir_.filePath(QStringLiteral("metodos"));
        outside_ = dir_.filePath(QStringLiteral("salidas"));
        QVERIFY(QDir().mkpath(folder_) && QDir().mkpath(outside_));
        // The runs work on copies because one case names a method as its own output; the fixtures
        // themselves are never a target.
        for (const QString& name : kMethods)
            QVERIFY(QFile::copy(QStringLiteral(EVALHIST_FIXTURES "/w10/") + name,
                                folder_ + u'/' + name));
    }

    // Qt Test calls this before every test function and every data row. The rows reuse names such
    // as OUT/r.pdf, so a file left by one row would break the checks of the next that no output
    // exists. The summarised folder is not cleared, so a stray file there would show up in the
    // count.
    void init() {
        for (const QString& name : QDir(outside_).entryList(QDir::Files))
            QVERIFY(QFile::remove(outside_ + u'/' + name));
    }

    void summaryOutputs_data() {
        QTest::addColumn<QString>("pdf");
        QTest::addColumn<QString>("csv");
        // Status 2 marks the rows that must be refused, and error is then a fragment expected in
        // the message; with status 0 the run must write no message at all.
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("error");
        QTest::newRow("both beside the folder") << "OUT/r.pdf"
                                                << "OUT/r.csv" << 0 << "";
        QTest::newRow("PDF alone") << "OUT/r.pdf"
                                   << "" << 0 << "";
        QTest::newRow("PDF in the folder") << "IN/r.pdf"
                                           << "OUT/r.csv" << 2 << "La salida PDF";
        QTest::newRow("CSV in the folder") << "OUT/r.pdf"
                                           << "IN/r.csv" << 2 << "La salida CSV";
        // Each path would be accepted alone here, since both lie beside the folder; only their
        // being equal causes the refusal.
        QTest::newRow("one file for both") << "OUT/r.out"
                                           << "OUT/r.out" << 2 << "mismo archivo";
    }
    void summaryOutputs() {
        QFETCH(QString, pdf);
        QFETCH(QString, csv);
        QFETCH(int, status);
        QFETCH(QString, error);
        RecordingPdf maker;
        QString errors;
        QTextStream stream(&errors);
        const SummaryRequest request{folder_, Place(pdf), Place(csv), {}, false};
        QCOMPARE(RunSummary(request, stream, maker.Maker()), status);
        stream.flush();

        if (status != 0) {
            QVERIFY2(errors.contains(error), qPrintable(errors));
            // The refusal has to come before the maker is called: not only is no file left, no
            // page was even drawn.
            QVERIFY(maker.books.isEmpty());
            QVERIFY(!QFile::exists(request.pdf));
            QVERIFY(request.csv.isEmpty() || !QFile::exists(request.csv));
            // An output written into the summarised folder would appear as a fourth file, whatever
            // its name.
            QCOMPARE(QDir(folder_).entryList(QDir::Files).size(), kMethods.size());
            return;
        }
        QVERIFY2(errors.isEmpty(), qPrintable(errors));
        // One PDF, its pages a row for every method, written where it was asked for.
        QCOMPARE(maker.books.size(), 1);
        const QString pages = maker.books[0].join(u'\n');
        // The name column wraps what it cannot hold: the start of each name is on a line.
        for (const QString& name : kMethods)
            QVERIFY2(pages.contains(QStringLiteral(" ") + name.left(12)), qPrintable(name));
        // The maker having run is not enough: "PDF 0" would mean that nothing was drawn.
        QVERIFY(maker.made[0] != "PDF 0");
        QCOMPARE(FileContents(request.pdf), maker.made[0]);
        if (!request.csv.isEmpty()) {
            const QByteArray table = FileContents(request.csv);
            // The expected head comes from the same function the program offers, so this checks
            // that it stands first in the file, not how it is worded.
            QVERIFY(table.startsWith(SummaryCsvHead({{}, LaboratorySigners()})));
            for (const QString& name : kMethods)
                QVERIFY2(table.contains(name.toUtf8()), qPrintable(name));
        }
    }

    void summaryOfNoFolder() {
        RecordingPdf maker;
        QString errors;
        QTextStream stream(&errors);
        // Nothing creates OUT/ninguna, and the output path is a valid one, so the folder to read
        // is the only thing wrong with the request.
        const SummaryRequest request{Place(QStringLiteral("OUT/ninguna")),
                                     Place(QStringLiteral("OUT/r.pdf")),
                                     QString(),
                                     {},
                                     false};
        QCOMPARE(RunSummary(request, stream, maker.Maker()), 2);
        stream.flush();
        QVERIFY(errors.contains(QStringLiteral("ninguna")));
        QVERIFY(maker.books.isEmpty());
        QVERIFY(!QFile::exists(request.pdf));
    }

    void batchOutputs_data() {
        QTest::addColumn<QString>("pdf");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("books");
        QTest::newRow("beside the method") << "OUT/r.pdf" << 0 << 1;
        // The output is the very file being read: the run must refuse it with status 2 before
        // asking for a PDF.
        QTest::newRow("over the method") << "IN/valoracion-9-lotes.w10" << 2 << 0;
    }
    void batchOutputs() {
        QFETCH(QString, pdf);
        QFETCH(int, status);
        QFETCH(int, books);
        const QString method = folder_ + QStringLiteral("/valoracion-9-lotes.w10");
        // Read before the run, as the bytes to compare with afterwards.
        const QByteArray methodBytes = FileContents(method);
        RecordingPdf maker;
        QString errors;
        QTextStream stream(&errors);
        QCOMPARE(RunBatch({method, Place(pdf), QString(), {}}, stream, maker.Maker()), status);
        QCOMPARE(maker.books.size(), books);
        // Placed ahead of the early return so that it covers both rows: the method stays byte for
        // byte the same whether the run succeeds or is refused.
        QCOMPARE(FileContents(method), methodBytes);
        if (books == 0)
            return;
        // The report's sections, then the charts, in the file that was asked for.
        QVERIFY(maker.books[0].join(u'\n').contains(QStringLiteral("Desviación Estándar = ")));
        QCOMPARE(FileContents(Place(pdf)), maker.made[0]);
    }

    void verify() {
        QString out;
        QString errors;
        QTextStream outStream(&out);
        QTextStream errorStream(&errors);
        // init has just emptied the folder, so this file cannot exist.
        const QString missing = Place(QStringLiteral("OUT/falta.w10"));
        QCOMPARE(RunVerify(missing, QString(), outStream, errorStream), 2);
        errorStream.flush();
        QVERIFY(errors.contains(QStringLiteral("falta.w10")));
        outStream.flush();
        // Both runs write to the same streams. Output from the failed one would also spoil the
        // comparison at the end, which takes the whole text.
        QVERIFY(out.isEmpty());

        const QString method = folder_ + QStringLiteral("/dos-lotes.w10");
        // The expected report is computed from the same bytes with the same signers, so the test
        // follows the fixture's history without fixing its status or wording here.
        const HistoryReport report =
            ReportHistory(FileContents(method), QString(), LaboratorySigners());
        // An empty report would make the comparison below prove almost nothing.
        QVERIFY(!report.lines.isEmpty());
        QCOMPARE(RunVerify(method, QString(), outStream, errorStream), report.status);
        outStream.flush();
        // The lines are separated by line ends and the last one has its own: two lines a and b
        // must come out as a, line end, b, line end.
        QCOMPARE(out, report.lines.join(u'\n') + u'\n');
    }

    // The command line hands its PDF outputs to the maker it is given.
    void commandLineUsesTheMaker_data() {
        // The PDF path has to be the last argument of each row, because the final check opens
        // line.last().
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("batch") << QStringList{"IN/dos-lotes.w10", "--pdf", "OUT/b.pdf"};
        QTest::newRow("summary") << QStringList{"--resumen", "IN", "--pdf", "OUT/s.pdf"};
    }
    void commandLineUsesTheMaker() {
        QFETCH(QStringList, arguments);
        // The first entry stands for the program's name, as in a real argument list.
        QStringList line{QStringLiteral("evalhist")};
        // A bare "IN" has no slash for Place to match, so the folder itself is put in here.
        for (const QString& argument : arguments)
            line.append(argument == QLatin1String("IN") ? folder_ : Place(argument));
        RecordingPdf maker;
        QStringList files;
        QString out;
        QString errors;
        QTextStream outStream(&out);
        QTextStream errorStream(&errors);
        const std::optional<int> status =
            RunCommandLine(line, files, outStream, errorStream, maker.Maker());
        errorStream.flush();
        // RunCommandLine may return no status at all; an empty optional does not equal 0, so that
        // case fails here too.
        QVERIFY2(status == 0, qPrintable(errors));
        QCOMPARE(maker.books.size(), 1);
        QVERIFY(!maker.books[0].isEmpty());
        QCOMPARE(FileContents(line.last()), maker.made[0]);
    }
};

// This main creates a QCoreApplication, so the tests need no display; the pages go to the
// recording device instead.
QTEST_GUILESS_MAIN(TestRunsWithoutWindow)
#include "tst_runswithoutwindow.moc"
