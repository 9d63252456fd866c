#include "TestSettings.h"

#include "stats/SignalSettings.h"

#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

void UseFreshSettings() {
    QStandardPaths::setTestModeEnabled(true);
    // A folder of each test program's own, so that tests run side by side never share settings.
    static const QTemporaryDir folder;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
    QSettings settings(SignalSettingsFile(), QSettings::IniFormat);
    settings.clear();
    settings.sync();
}
