#pragma once

// Moves the settings that outlive the program to the test location (QStandardPaths' test mode)
// and starts them empty, as at first install.
void UseFreshSettings();
