#include "RecordSettings.h"

#include <QSettings>

namespace {

constexpr char kTraceKey[] = "registros/trazabilidad";
constexpr char kReasonKey[] = "registros/pedir_motivo";

// The user's file, which falls back on the system-wide one for what it does not hold.
QSettings Settings() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("evalhist"),
                     QStringLiteral("evalhist"));
}

} // namespace

bool TraceSetting() {
    return Settings().value(QLatin1String(kTraceKey), true).toBool();
}

void SetTraceSetting(bool on) {
    QSettings settings = Settings();
    settings.setValue(QLatin1String(kTraceKey), on);
}

bool AskReasonSetting() {
    return Settings().value(QLatin1String(kReasonKey), false).toBool();
}

void SetAskReasonSetting(bool on) {
    QSettings settings = Settings();
    settings.setValue(QLatin1String(kReasonKey), on);
}
