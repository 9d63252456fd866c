#pragma once

class QString;

// Creates the main window and the eight windows that live for the whole run, in their fixed
// order, and sets their global references. The splash is shown at once; the others stay hidden.
void CreateForms();

// Qt's own texts (standard buttons, the file and print dialogs, the help viewer) in Spanish,
// whatever the system's language. A missing translation leaves those texts in English and is not
// reported. Returns whether the translation of the standard dialogs was found.
bool LoadQtTranslations(const QString& folder);

// The end of the run: the help is told to quit.
void ShutDown();
