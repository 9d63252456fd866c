/*
 * Finds the value of each setting from three levels: the first-install value in kRows, the
 * laboratory's file over it, and the account's file over both. A key that the laboratory's file
 * lists as locked loses the account level: ReadSetting passes over it and WriteSetting throws. The
 * files are opened anew at each call, so nothing read is kept here.
 */
#include "Settings.h"

#include "Errors.h"
#include "Native.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStringList>

#include <algorithm>
#include <array>

namespace {

// The keys are what both files and the lock list hold, so renaming one leaves the values already
// saved under the old name unread.
const std::array<SettingRow, 9> kRows{{
    {Setting::SignalRules, "senales/reglas", QString()},
    {Setting::MarkSignals, "senales/marcar", false},
    {Setting::ShowSpec, "especificacion/mostrar", false},
    {Setting::Trace, "registros/trazabilidad", true},
    {Setting::AskReason, "registros/pedir_motivo", false},
    {Setting::ImageFolder, "exportarImagen/carpeta", QString()},
    {Setting::ImageMethod, "exportarImagen/metodo", QString()},
    {Setting::OneSignerPerContent, "firmas/un_firmante_por_contenido", false},
    {Setting::Language, "interfaz/idioma", QString()},
}};

const SettingRow& RowOf(Setting setting) {
    // The result is used without a check for the end, so every Setting needs its row in kRows.
    return *std::find_if(kRows.begin(), kRows.end(),
                         [setting](const SettingRow& row) { return row.setting == setting; });
}

QString& TestFolder() {
    static QString folder;
    return folder;
}

// The account's file alone, by its name: QSettings' own fallback would read the system folders
// the account's environment names (XDG_CONFIG_DIRS), which are not the laboratory's.
QSettings AccountSettings() {
    return QSettings(AccountSettingsFile(), QSettings::IniFormat);
}

QSettings LaboratorySettings() {
    // QSettings can be neither copied nor moved; returning the temporary directly builds it in the
    // caller's place, which a named local could not do.
    return QSettings(LaboratorySettingsFile(), QSettings::IniFormat);
}

} // namespace

std::span<const SettingRow> SettingRows() {
    return kRows;
}

QVariant ReadSetting(Setting setting) {
    const SettingRow& row = RowOf(setting);
    const QString key = QLatin1String(row.key);
    // For Trace, true at first install: a laboratory's false with no account value gives false; an
    // account's true then wins, unless the key is locked.
    const QVariant laboratory = LaboratorySettings().value(key, row.firstInstall);
    if (SettingLocked(setting))
        return laboratory;
    return AccountSettings().value(key, laboratory);
}

QVariant LaboratoryValue(const char* key) {
    // With no default here, a missing key gives an invalid QVariant.
    return LaboratorySettings().value(QLatin1String(key));
}

bool SettingLocked(Setting setting) {
    // An INI value with commas is read as a list and a single key as a list of one. Keys are
    // compared exactly, case included, once the spaces around them are trimmed.
    const QStringList locked =
        LaboratorySettings().value(QStringLiteral("bloqueo/opciones")).toStringList();
    const QString key = QLatin1String(RowOf(setting).key);
    return std::any_of(locked.begin(), locked.end(),
                       [&key](const QString& listed) { return listed.trimmed() == key; });
}

void WriteSetting(Setting setting, const QVariant& value) {
    if (SettingLocked(setting))
        throw EvalError(QCoreApplication::translate(
                            "Settings", "El laboratorio fija esta opción en «%1»: no se puede "
                                        "cambiar.")
                            .arg(LaboratorySettingsFile()));
    QSettings settings = AccountSettings();
    settings.setValue(QLatin1String(RowOf(setting).key), value);
}

QString AccountSettingsFile() {
    // Built only to ask Qt for the path; AccountSettings then opens that file by name.
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("evalhist"),
                     QStringLiteral("evalhist"))
        .fileName();
}

QString LaboratoryFolder() {
    // Comes first, so a test's folder moves both the settings file and the keyring folder.
    if (!TestFolder().isEmpty())
        return TestFolder();
    // A build that names no folder takes the system's own for all its accounts.
    const QString built = QStringLiteral(EVALHIST_LAB_DIR);
    return built.isEmpty() ? native::MachineSettingsFolder() + QStringLiteral("/evalhist") : built;
}

QString LaboratorySettingsFile() {
    return LaboratoryFolder() + QStringLiteral("/evalhist.ini");
}

QString LaboratoryKeyringFolder() {
    return LaboratoryFolder() + QStringLiteral("/claves");
}

void SetLaboratoryFolderForTests(const QString& folder) {
    TestFolder() = folder;
}
