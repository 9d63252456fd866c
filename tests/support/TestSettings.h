#pragma once

#include <QString>

// Moves the settings that outlive the program to a temporary folder of this test program
// and starts them empty, as at first install.
void UseFreshSettings();

// The laboratory's settings file of the test (its administrator's evalhist.ini).
QString SystemSettingsFile();
