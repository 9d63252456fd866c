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
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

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
    void init() {
        UseFreshSettings();
        SetDecimalSeparator(QLatin1Char('.'));
    }

    // The figures as computed when the command ran, whatever happens to the record after.
    void showsASnapshot() {
        FakeRecord record = Method();
        const SpecLimits spec{95.0, 105.0};
        TCapabilityWindow window(record, CalcCapabilityData(record, {}, spec), {});
        const QStringList expected = CapabilityLines(CalcCapability(record, {}, spec), spec);
        record.values[0] = QStringLiteral("50");
        record.name = QStringLiteral("Otro");
        QCOMPARE(window.Lines(), expected);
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
        QCOMPARE(image.size(), box->size() * 2);
    }
};

QTEST_MAIN(TestCapabilityWindow)
#include "tst_capabilitywindow.moc"
