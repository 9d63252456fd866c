#include "Settings.h"

#include <QSettings>

#include <algorithm>
#include <array>

namespace {

const std::array<SettingRow, 8> kRows{{
    {Setting::SignalRules, "senales/reglas", QString()},
    {Setting::MarkSignals, "senales/marcar", false},
    {Setting::ShowSpec, "especificacion/mostrar", false},
    {Setting::Trace, "registros/trazabilidad", true},
    {Setting::AskReason, "registros/pedir_motivo", false},
    {Setting::ImageFolder, "exportarImagen/carpeta", QString()},
    {Setting::ImageMethod, "exportarImagen/metodo", QString()},
    {Setting::Keyring, "firmas/claves", QString()},
}};

const SettingRow& RowOf(Setting setting) {
    return *std::find_if(kRows.begin(), kRows.end(),
                         [setting](const SettingRow& row) { return row.setting == setting; });
}

// The account's file; QSettings falls back on the laboratory's for what it does not hold.
QSettings AccountSettings() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("evalhist"),
                     QStringLiteral("evalhist"));
}

} // namespace

std::span<const SettingRow> SettingRows() {
    return kRows;
}

QVariant ReadSetting(Setting setting) {
    const SettingRow& row = RowOf(setting);
    return AccountSettings().value(QLatin1String(row.key), row.firstInstall);
}

void WriteSetting(Setting setting, const QVariant& value) {
    QSettings settings = AccountSettings();
    settings.setValue(QLatin1String(RowOf(setting).key), value);
}

QString AccountSettingsFile() {
    return AccountSettings().fileName();
}

QString LaboratorySettingsFile() {
    return QSettings(QSettings::IniFormat, QSettings::SystemScope, QStringLiteral("evalhist"),
                     QStringLiteral("evalhist"))
        .fileName();
}
