/*
 * Opens the user's own INI settings, which Qt places by the organisation and application names
 * given here.
 */
#include "ProgramSettings.h"

QSettings ProgramSettings() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("evalhist"),
                     QStringLiteral("evalhist"));
}
