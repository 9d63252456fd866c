#include "platform/Settings.h"
#include "support/TestSettings.h"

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
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
