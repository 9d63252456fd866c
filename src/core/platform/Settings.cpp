#include "Settings.h"

#include "Errors.h"

#include <QSettings>
#include <QStringList>

#include <algorithm>
#include <array>

namespace {

const std::array<SettingRow, 9> kRows{{
    {Setting::SignalRules, "senales/reglas", QString()},
    {Setting::MarkSignals, "senales/marcar", false},
    {Setting::ShowSpec, "especificacion/mostrar", false},
    {Setting::Trace, "registros/trazabilidad", true},
    {Setting::AskReason, "registros/pedir_motivo", false},
    {Setting::ImageFolder, "exportarImagen/carpeta", QString()},
    {Setting::ImageMethod, "exportarImagen/metodo", QString()},
    {Setting::Keyring, "firmas/claves", QString()},
    {Setting::PendingRecordChanges, "registros/cambios_pendientes", QStringList()},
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

QSettings LaboratorySettings() {
    return QSettings(QSettings::IniFormat, QSettings::SystemScope, QStringLiteral("evalhist"),
                     QStringLiteral("evalhist"));
}

} // namespace

std::span<const SettingRow> SettingRows() {
    return kRows;
}

QVariant ReadSetting(Setting setting) {
    const SettingRow& row = RowOf(setting);
    if (SettingLocked(setting))
        return LaboratorySettings().value(QLatin1String(row.key), row.firstInstall);
    return AccountSettings().value(QLatin1String(row.key), row.firstInstall);
}

bool SettingLocked(Setting setting) {
    const QStringList locked =
        LaboratorySettings().value(QStringLiteral("bloqueo/opciones")).toStringList();
    const QString key = QLatin1String(RowOf(setting).key);
    return std::any_of(locked.begin(), locked.end(),
                       [&key](const QString& listed) { return listed.trimmed() == key; });
}

void WriteSetting(Setting setting, const QVariant& value) {
    if (SettingLocked(setting))
        throw EvalError(QStringLiteral("El laboratorio fija esta opción en «%1»: no se puede "
                                       "cambiar.")
                            .arg(LaboratorySettingsFile()));
    QSettings settings = AccountSettings();
    settings.setValue(QLatin1String(RowOf(setting).key), value);
}

QString AccountSettingsFile() {
    return AccountSettings().fileName();
}

QString LaboratorySettingsFile() {
    return LaboratorySettings().fileName();
}
