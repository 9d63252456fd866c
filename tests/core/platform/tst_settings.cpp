#include "platform/Errors.h"
#include "platform/Settings.h"
#include "support/TestSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTest>

#include <set>

// Every setting in one table: its key, its default at first install, the laboratory's default
// where the account chose nothing, and the account's own choice over both.
class TestSettings : public QObject {
    Q_OBJECT

private slots:
    void init() { UseFreshSettings(); }

    void oneRowPerSettingAndKey() {
        std::set<int> settings;
        std::set<QString> keys;
        for (const SettingRow& row : SettingRows()) {
            settings.insert(static_cast<int>(row.setting));
            keys.insert(QLatin1String(row.key));
            QCOMPARE(ReadSetting(row.setting), row.firstInstall);
        }
        QCOMPARE(settings.size(), SettingRows().size());
        QCOMPARE(keys.size(), SettingRows().size());
    }

    void accountOverLaboratoryOverFirstInstall() {
        QSettings laboratory(LaboratorySettingsFile(), QSettings::IniFormat);
        laboratory.setValue(QStringLiteral("registros/trazabilidad"), false);
        laboratory.setValue(QStringLiteral("registros/pedir_motivo"), true);
        laboratory.sync();
        QCOMPARE(ReadSetting(Setting::Trace).toBool(), false);
        QCOMPARE(ReadSetting(Setting::AskReason).toBool(), true);
        QCOMPARE(ReadSetting(Setting::MarkSignals).toBool(), false);
        WriteSetting(Setting::Trace, true);
        QCOMPARE(ReadSetting(Setting::Trace).toBool(), true);
        QCOMPARE(QSettings(AccountSettingsFile(), QSettings::IniFormat)
                     .value(QStringLiteral("registros/trazabilidad"))
                     .toBool(),
                 true);
        QVERIFY(AccountSettingsFile() != LaboratorySettingsFile());
    }

    // The laboratory's [bloqueo] group, as an administrator writes it by hand, fixes the settings
    // it lists: the account's choice stops counting and cannot be made; the others stay free.
    void theLaboratoryLocksWhatItLists() {
        WriteSetting(Setting::Trace, false);
        WriteSetting(Setting::AskReason, false);
        QFile file(LaboratorySettingsFile());
        QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[bloqueo]\nopciones=senales/marcar, registros/trazabilidad\n\n"
                   "[registros]\npedir_motivo=true\n");
        file.close();
        QVERIFY(SettingLocked(Setting::Trace));
        QVERIFY(SettingLocked(Setting::MarkSignals));
        QVERIFY(!SettingLocked(Setting::AskReason));
        // Locked without a value of the laboratory's: the default at first install.
        QCOMPARE(ReadSetting(Setting::Trace).toBool(), true);
        QVERIFY_THROWS_EXCEPTION(EvalError, WriteSetting(Setting::Trace, false));
        QCOMPARE(ReadSetting(Setting::Trace).toBool(), true);
        QCOMPARE(ReadSetting(Setting::AskReason).toBool(), false);
        WriteSetting(Setting::AskReason, true);
        QCOMPARE(ReadSetting(Setting::AskReason).toBool(), true);
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
