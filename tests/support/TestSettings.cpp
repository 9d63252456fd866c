#include "TestSettings.h"

#include "document/Autosave.h"
#include "platform/Settings.h"
#include "stats/ChartSettings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

void UseFreshSettings() {
    QStandardPaths::setTestModeEnabled(true);
    // A folder of each test program's own, so that tests run side by side never share settings.
    static const QTemporaryDir folder;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
    // The machine's own laboratory stays out: the laboratory's folder is the test's too, its
    // register of signers empty.
    SetLaboratoryFolderForTests(folder.path() + "/laboratorio");
    SetAutosaveFolderForTests(folder.path() + "/autoguardado");
    QDir(LaboratoryKeyringFolder()).removeRecursively();
    QDir().mkpath(LaboratoryKeyringFolder());
    for (const QString& file : {AccountSettingsFile(), SystemSettingsFile()}) {
        QSettings settings(file, QSettings::IniFormat);
        settings.clear();
        settings.sync();
    }
}

QString SystemSettingsFile() {
    return LaboratorySettingsFile();
}
