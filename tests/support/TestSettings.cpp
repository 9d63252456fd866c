#include "TestSettings.h"

#include "stats/SignalSettings.h"

#include <QSettings>
#include <QStandardPaths>

void UseFreshSettings() {
    QStandardPaths::setTestModeEnabled(true);
    QSettings settings(SignalSettingsFile(), QSettings::IniFormat);
    settings.clear();
    settings.sync();
}
