#pragma once

// Every setting that outlives the program, in one table: its key in the account's settings file
// and its default at first install. The laboratory's evalhist.ini, in the laboratory's folder
// fixed when the program is built, gives the laboratory's default for any key the account has not
// set, and fixes the keys its [bloqueo] group lists ("opciones=registros/trazabilidad,
// registros/pedir_motivo"): the account's choice of those does not count and cannot be made.
// Nothing in the account's files or environment moves the laboratory's folder.

#include <QString>
#include <QVariant>

#include <span>

enum class Setting {
    SignalRules,         // "Reglas de señales": rule numbers split by commas
    MarkSignals,         // "Marcar señales en las cartas"
    ShowSpec,            // "Mostrar la especificación en la carta de control"
    Trace,               // "Trazabilidad en las impresiones"
    AskReason,           // "Pedir el motivo al guardar"
    ImageFolder,         // the folder of the last image exported
    ImageMethod,         // the method that image was of
    OneSignerPerContent, // the laboratory's: one person cannot sign one content twice
    Language,            // "Idioma": "es", "en", or empty for the session's
};

struct SettingRow {
    Setting setting;
    const char* key;
    QVariant firstInstall;
};

std::span<const SettingRow> SettingRows();

// The account's value, else the laboratory's, else the default at first install; for a setting the
// laboratory fixes, the laboratory's, else the default at first install.
QVariant ReadSetting(Setting setting);
// Throws EvalError, and writes nothing, for a setting the laboratory fixes.
void WriteSetting(Setting setting, const QVariant& value);
bool SettingLocked(Setting setting);

// The laboratory's value of a key of its evalhist.ini that no account can set; none when absent.
QVariant LaboratoryValue(const char* key);

// The account's settings file; the laboratory's folder, its evalhist.ini and its register of
// signers ("claves").
QString AccountSettingsFile();
QString LaboratoryFolder();
QString LaboratorySettingsFile();
QString LaboratoryKeyringFolder();

// Tests only: the laboratory's folder of this test program (the program itself never calls it).
void SetLaboratoryFolderForTests(const QString& folder);
