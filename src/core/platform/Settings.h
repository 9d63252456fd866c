#pragma once

// Every setting that outlives the program, in one table: its key in the account's settings file
// and its default at first install. An administrator's /etc/xdg/evalhist/evalhist.ini gives the
// laboratory's default for any key the account has not set, and fixes the keys its [bloqueo]
// group lists ("opciones=registros/trazabilidad, registros/pedir_motivo"): the account's choice of
// those does not count and cannot be made.

#include <QString>
#include <QVariant>

#include <span>

enum class Setting {
    SignalRules, // "Reglas de señales": rule numbers split by commas
    MarkSignals, // "Marcar señales en las cartas"
    ShowSpec,    // "Mostrar la especificación en la carta de control"
    Trace,       // "Trazabilidad en las impresiones"
    AskReason,   // "Pedir el motivo al guardar"
    ImageFolder, // the folder of the last image exported
    ImageMethod, // the method that image was of
    Keyring,     // the folder of the laboratory's public keys; empty: beside its settings file
    PendingRecordChanges, // changes of the record settings not yet in a history entry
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

// The account's settings file, and the laboratory's.
QString AccountSettingsFile();
QString LaboratorySettingsFile();
