#include "TestSettings.h"

#include "platform/Settings.h"
#include "stats/ChartSettings.h"

#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

void UseFreshSettings() {
    QStandardPaths::setTestModeEnabled(true);
    // A folder of each test program's own, so that tests run side by side never share settings.
    static const QTemporaryDir folder;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
    // The machine's own defaults stay out: the system-wide file is the test's too.
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, folder.path() + "/system");
    for (const QString& file : {AccountSettingsFile(), SystemSettingsFile()}) {
        QSettings settings(file, QSettings::IniFormat);
        settings.clear();
        settings.sync();
    }
}

QString SystemSettingsFile() {
    return LaboratorySettingsFile();
}
