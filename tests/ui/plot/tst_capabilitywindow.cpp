/*
 * Checks that the capability window keeps the figures it was given, prints and exports them
 * through its buttons, and opens large enough to be read. Each test builds a record, computes
 * capability data from it, hands both to a window and compares what the window shows or sends out.
 * Scripted dialogs and a recording printer take the place of the real ones. They have to be in
 * place before a button is clicked, because the results are checked as soon as the click returns.
 */
#include "platform/PrintDevice.h"
#include "platform/RegionalSettings.h"
#include "plot/CapabilityWindow.h"
#include "stats/CapabilityLines.h"
#include "support/FakeRecord.h"
#include "support/RecordingPrintDevice.h"
#include "support/ScriptedDialogs.h"
#include "support/TestFiles.h"
#include "support/TestSettings.h"

#include <QFile>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Eight results with mean 99.75. Their order matters as much as their values, since the expected
// Cp comes from the differences between neighbours.
FakeRecord Method() {
    FakeRecord record(
        QStringList{"98.5", "101.2", "99.8", "100.4", "97.9", "100.9", "99.1", "100.2"});
    record.name = QStringLiteral("Valoración");
    return record;
}

} // namespace

class TestCapabilityWindow final : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test, so the comma set by opensWithEveryLineWhole does not reach another
    // test. Texts with a point, such as 98.5 and 1.00458, depend on it.
    void init() {
        UseFreshSettings();
        SetDecimalSeparator(QLatin1Char('.'));
    }

    // The figures as computed when the command ran, whatever happens to the record after.
    void showsASnapshot() {
        FakeRecord record = Method();
        const SpecLimits spec{95.0, 105.0};
        const CapabilityData data = MethodCapabilityData(record, spec, CapabilityLots::All, {});
        TCapabilityWindow window(record, data, {});
        const QStringList expected = CapabilityLines(data);
        record.values[0] = QStringLiteral("50");
        record.name = QStringLiteral("Otro");
        QCOMPARE(window.Lines(), expected);
        // The seven differences between neighbours sum to 13.1, mean 1.87143; divided by 1.128
        // this is 1.65907, and (105 - 95) / (6 × 1.65907) = 1.00458. With 50 as first value, Cp
        // would fall to about 0.21.
        QVERIFY(window.Lines().contains(QStringLiteral("Cp = 1.00458")));
    }

    // "Imprimir...": the print dialog, then one landscape page.
    void prints() {
        const FakeRecord record = Method();
        ScriptedDialogs dialogs;
        RecordingPrintDevice device;
        InstallPrintDevice(&device);
        TCapabilityWindow window(record, CalcCapabilityData(record, {}, {95.0, 105.0}), {});
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("btnimprimir")),
                          Qt::LeftButton);
        // Removed before the checks: a failing QCOMPARE returns at once and would leave the
        // pointer to a destroyed local device installed.
        InstallPrintDevice(nullptr);
        QCOMPARE(dialogs.printDialogs, 1);
        QCOMPARE(device.jobsEnded, 1);
        QVERIFY(device.landscape);
        QVERIFY(device.Texts(0).filter(QStringLiteral("LSE")).size() >= 1);
    }

    void exportsThePicture() {
        const FakeRecord record = Method();
        ScriptedDialogs dialogs;
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("capacidad.png"));
        dialogs.saveAnswers = {path};
        dialogs.choiceAnswers = {1};
        TCapabilityWindow window(record, CalcCapabilityData(record, {}, {95.0, 105.0}), {});
        window.resize(800, 500);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("btnexportar")),
                          Qt::LeftButton);
        QVERIFY(dialogs.errors.isEmpty());
        QImage image(path);
        QVERIFY(!image.isNull());
        QWidget* box = window.findChild<QWidget*>(QStringLiteral("PictureBox"));
        // Two image pixels for each pixel of the box both ways, so a box of 600 × 440 gives 1200 ×
        // 880.
        QCOMPARE(image.size(), box->size() * 2);
    }

    // In the client area of a main window on a 1366 × 768 screen, the window opens with its
    // text pane wide enough for every line and the report beside it.
    void opensWithEveryLineWhole() {
        SetDecimalSeparator(QLatin1Char(','));
        QStringList values;
        // The remainder runs over 0 to 10, so values lie between 99 and 101.5, inside the limits.
        // Lot 1 gives 99 + 7 / 4, written 100,75 to suit the separator set above.
        for (int lot = 1; lot <= 40; ++lot)
            values.append(QString::number(99 + (lot * 7 % 11) / 4.0).replace('.', ','));
        FakeRecord record(values);
        QMdiArea area;
        area.resize(1340, 640);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        auto* window = new TCapabilityWindow(
            record, MethodCapabilityData(record, {98.0, 102.0, 100.0}, CapabilityLots::All, {}),
            {});
        // The area takes the window over and deletes it with the frame.
        QMdiSubWindow* frame = area.addSubWindow(window);
        frame->show();
        QTest::qWait(50);
        QVERIFY(frame->width() <= area.viewport()->width());
        QVERIFY(frame->height() <= area.viewport()->height());
        auto* memo = window->findChild<QPlainTextEdit*>(QStringLiteral("memocapacidad"));
        const QFontMetrics metrics(memo->font());
        int widest = 0;
        for (const QString& line : window->Lines())
            widest = std::max(widest, metrics.horizontalAdvance(line));
        QVERIFY2(memo->viewport()->width() >= widest,
                 qPrintable(QStringLiteral("%1 < %2").arg(memo->viewport()->width()).arg(widest)));
        QWidget* box = window->findChild<QWidget*>(QStringLiteral("PictureBox"));
        QVERIFY2(box->width() >= 600 && box->height() >= 420,
                 qPrintable(QStringLiteral("%1 × %2").arg(box->width()).arg(box->height())));
    }
};

QTEST_MAIN(TestCapabilityWindow)
#include "tst_capabilitywindow.moc"
