#pragma once

// The start-up sequence: the windows made at start and their order.

class QString;

// Creates the main window and the windows that live for the whole run, and sets their global
// references: the splash (shown at once) and the chart windows now, the dialogs and choosers when
// they are first used.
void CreateForms();

// Qt's own texts (standard buttons, the file and print dialogs, the help viewer) in Spanish,
// whatever the system's language. A missing translation leaves those texts in English and is not
// reported. Returns whether the translation of the standard dialogs was found.
bool LoadQtTranslations(const QString& folder);

// The end of the run: the help is told to quit.
void ShutDown();
