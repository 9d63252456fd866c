#include "RecordSettings.h"

#include "Settings.h"

#include <QStringList>

namespace {

// A change is kept as its field, old and new texts apart by a character no text of them holds.
constexpr QChar kApart = QChar(0x1F);

void Switch(Setting setting, const QString& field, bool on) {
    const bool was = ReadSetting(setting).toBool();
    WriteSetting(setting, on);
    if (was == on)
        return;
    const auto word = [](bool value) {
        return value ? QStringLiteral("activada") : QStringLiteral("desactivada");
    };
    QStringList pending = ReadSetting(Setting::PendingRecordChanges).toStringList();
    pending.append(field + kApart + word(was) + kApart + word(on));
    WriteSetting(Setting::PendingRecordChanges, pending);
}

} // namespace

bool TraceSetting() {
    return ReadSetting(Setting::Trace).toBool();
}

void SetTraceSetting(bool on) {
    Switch(Setting::Trace, QStringLiteral("Trazabilidad en las impresiones"), on);
}

bool AskReasonSetting() {
    return ReadSetting(Setting::AskReason).toBool();
}

void SetAskReasonSetting(bool on) {
    Switch(Setting::AskReason, QStringLiteral("Pedir el motivo al guardar"), on);
}

std::vector<RecordSettingChange> PendingRecordSettingChanges() {
    std::vector<RecordSettingChange> changes;
    for (const QString& item : ReadSetting(Setting::PendingRecordChanges).toStringList()) {
        const QStringList parts = item.split(kApart);
        if (parts.size() == 3)
            changes.push_back({parts[0], parts[1], parts[2]});
    }
    return changes;
}

void ClearPendingRecordSettingChanges() {
    WriteSetting(Setting::PendingRecordChanges, QStringList());
}
