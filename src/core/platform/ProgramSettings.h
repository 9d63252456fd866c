#pragma once

// The settings that outlive the program: one file for all of them, in the user's own settings.

#include <QSettings>

QSettings ProgramSettings();
