/*
 * Prints batch books into a recording device and compares them page by page, call by call. Book
 * turns a record, a rule text and labels into one list of calls per page, and Texts picks the
 * drawn strings out of such a list. Several tests print the same hundred-lot method twice with one
 * thing changed, so that a difference between the two books can come only from that.
 */
#include "app/Batch.h"
#include "datafile/ExtraData.h"
#include "datafile/W10File.h"
#include "document/JobLabels.h"
#include "document/MethodDocument.h"
#include "platform/PageTrace.h"
#include "platform/RecordSettings.h"
#include "stats/ChartSettings.h"
#include "support/RecordingPrintDevice.h"
#include "support/TestFiles.h"
#include "support/TestSettings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

namespace {

MethodDocument Method(const char* fixture) {
    QFile file(QStringLiteral(EVALHIST_FIXTURES "/w10/") + QLatin1String(fixture));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture");
    return MethodDocument::FromBytes(file.readAll());
}

OutputOptions Marking(const QString& rules) {
    OutputOptions options;
    // The text must be one that ParseRuleList accepts. An empty list leaves charts.marks as
    // OutputOptions sets it up.
    const std::vector<SignalRule> marks = *ParseRuleList(rules);
    if (!marks.empty())
        options.charts.marks = marks;
    return options;
}

const JobLabels kLabels{QStringLiteral("M"), QStringLiteral("Ana"), QStringLiteral("T")};

QList<QStringList> Book(const MethodDocument& record, const QString& rules,
                        const JobLabels& labels = kLabels) {
    RecordingPrintDevice device;
    device.bottomMargin = 300;
    QStringList failures;
    PrintBatchBook(device, record, {Marking(rules), labels}, failures);
    // qFatal ends the program, so no test goes on to compare an incomplete book.
    if (!failures.isEmpty())
        qFatal("a chart failed");
    QList<QStringList> pages;
    for (const RecordingCanvas& page : device.pages)
        pages.append(page.calls);
    return pages;
}

QStringList Texts(const QStringList& calls) {
    QStringList texts;
    for (const QString& call : calls) {
        if (call.startsWith(QLatin1String("text ")))
            texts.append(call.section(QLatin1Char(' '), 2));
    }
    return texts;
}

} // namespace

class TestBatchBook : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test, so settings changed by one do not reach the next.
    void init() { UseFreshSettings(); }

    // Three report sections and two charts: every page ends with the trace and its number over
    // the whole document, and nothing else on any page differs from the book without it.
    void everyPageNumberedOverTheBook() {
        const MethodDocument record = Method("cien-lotes.w10");
        const QList<QStringList> traced = Book(record, QStringLiteral("no"));
        const QList<QStringList> plain =
            Book(record, QStringLiteral("no"), {QStringLiteral("M"), QStringLiteral("Ana"), {}});
        const qsizetype total = traced.size();
        QCOMPARE(plain.size(), total);
        QVERIFY(total > 5); // a 100-lot method's sections take several pages each
        for (qsizetype page = 0; page < total; ++page) {
            // The traced page must begin with exactly the plain page's calls; what follows them is
            // the addition. On page index 0 of a six-page book that is the single text "T · página
            // 1 de 6".
            QCOMPARE(traced[page].mid(0, plain[page].size()), plain[page]);
            const QStringList added = Texts(traced[page].mid(plain[page].size()));
            QCOMPARE(added,
                     QStringList{QStringLiteral("T · página %1 de %2").arg(page + 1).arg(total)});
        }
    }

    // The capability page of a method with a specification is numbered with the rest.
    void theCapabilityPageToo() {
        MethodDocument record = Method("cien-lotes.w10");
        record.SetSpec({95.0, 105.0});
        const QList<QStringList> withSpec = Book(record, QStringLiteral("no"));
        const QList<QStringList> without = Book(Method("cien-lotes.w10"), QStringLiteral("no"));
        const qsizetype total = withSpec.size();
        // Only the specification differs, so it accounts for the extra page, and the total printed
        // on the first page must count it too.
        QCOMPARE(total, without.size() + 1);
        QCOMPARE(Texts(withSpec.last()).last(), QStringLiteral("T · página %1 de %1").arg(total));
        QCOMPARE(Texts(withSpec.first()).last(), QStringLiteral("T · página 1 de %1").arg(total));
    }

    // What the account has chosen in its settings changes nothing in the batch output.
    void sameUnderAnyAccountSettings() {
        const MethodDocument record = Method("cien-lotes.w10");
        QTemporaryDir dir;
        const QString method = dir.filePath(QStringLiteral("cien.w10"));
        QVERIFY(QFile::copy(QStringLiteral(EVALHIST_FIXTURES "/w10/cien-lotes.w10"), method));
        // Returns the book's calls and the CSV bytes of one run, both taken under the settings in
        // force when it is called.
        const auto run = [&](const QString& name) {
            QString messages;
            QTextStream errors(&messages);
            const QString csv = dir.filePath(name);
            if (RunBatch({method, QString(), csv, {}}, errors) != 0)
                qFatal("batch failed");
            return std::make_pair(Book(record, QStringLiteral("no")), FileContents(csv));
        };
        const auto first = run(QStringLiteral("primera.csv"));
        // Changed after the first run: a set of rules, marks and specification shown, trace off.
        // The second run must come out the same.
        SetSignalRulesSetting({SignalRule::BeyondLimits, SignalRule::EightOnOneSide,
                               SignalRule::SixTrending, SignalRule::FifteenWithinOneSigma});
        SetMarkSignalsSetting(true);
        SetShowSpecSetting(true);
        SetTraceSetting(false);
        const auto second = run(QStringLiteral("segunda.csv"));
        QCOMPARE(second.first, first.first);
        QCOMPARE(second.second, first.second);
        // FileContents gives empty bytes for a file it cannot read, so two missing files would
        // also compare equal.
        QVERIFY(!first.second.isEmpty());
    }

    // --senales marks the charts, and only the charts, with its rules.
    void rulesFromTheOption() {
        const MethodDocument record = Method("cien-lotes.w10");
        const QList<QStringList> none = Book(record, QStringLiteral("no"));
        const QList<QStringList> all = Book(record, QStringLiteral("1-8"));
        QCOMPARE(all.size(), none.size());
        // This method has no capability page, so the last two pages are its charts: of 8 pages,
        // index 6 is the first chart and 0 to 5 must not change.
        const qsizetype charts = all.size() - 2;
        for (qsizetype page = 0; page < charts; ++page)
            QCOMPARE(all[page], none[page]);
        QVERIFY(all[charts] != none[charts]);
        QVERIFY(all[charts].contains(QStringLiteral("fontcolor ff0000")) ||
                all[charts].contains(QStringLiteral("pencolor ff0000")) ||
                all[charts].contains(QStringLiteral("brushcolor ff0000")));
        // Without rules the same page holds no ff0000, so the colour found above comes from the
        // marks.
        QVERIFY(!none[charts].join('\n').contains(QStringLiteral("ff0000")));
    }

    // The trace of a batch run names the file and the SHA-256 of its bytes, and the version.
    void labelsOfAFile() {
        QTemporaryDir dir;
        const QString method = dir.filePath(QStringLiteral("valoracion.w10"));
        QVERIFY(
            QFile::copy(QStringLiteral(EVALHIST_FIXTURES "/w10/valoracion-9-lotes.w10"), method));
        // Read once, so the record and the expected hash come from the same bytes.
        const QByteArray bytes = FileContents(method);
        const MethodDocument record = MethodDocument::FromBytes(bytes, method);
        const JobLabels labels = MethodJobLabels(record, true, SignerRegister{});
        QCOMPARE(labels.title, record.methodName());
        QVERIFY(!labels.author.isEmpty());
        QVERIFY2(labels.trace.startsWith(QStringLiteral("valoracion.w10 · SHA-256 ") +
                                         Sha256Hex(bytes) + QStringLiteral(" · impreso ")),
                 qPrintable(labels.trace));
        QVERIFY(labels.trace.contains(QStringLiteral(" por ") + CurrentUserAccount().login +
                                      QStringLiteral(" · evalhist ")));
        QVERIFY(MethodJobLabels(record, false, SignerRegister{}).trace.isEmpty());
    }
};

QTEST_MAIN(TestBatchBook)
#include "tst_batchbook.moc"
