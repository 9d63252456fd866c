#pragma once

#include <QString>

// Moves the settings that outlive the program to a temporary folder of this test program
// and starts them empty, as at first install.
void UseFreshSettings();

// The system-wide settings file of the test (an administrator's /etc/xdg/evalhist/evalhist.ini).
QString SystemSettingsFile();
