#pragma once

// Moves the settings that outlive the program to a temporary folder of this test program
// and starts them empty, as at first install.
void UseFreshSettings();
