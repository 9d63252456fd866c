#pragma once

// The language of the program's texts: Spanish, the language the texts are written in, or English
// from the program's catalogue. Chosen once at start; decimal marks and dates do not follow it,
// they follow the session's regional settings whatever the language.

#include <QString>
#include <QStringList>

#include <optional>

enum class Language { Spanish, English };

// "es" and "en", as --idioma and the setting take them; none for anything else.
std::optional<Language> LanguageOfCode(const QString& code);
QString LanguageCode(Language language);
// The language's own name, as its speakers write it ("Español", "English").
QString LanguageName(Language language);

// A session whose first interface language is English ("en", "en_US", "en-GB") is English; any
// other, C and POSIX included, Spanish.
Language LanguageOfSession(const QString& uiLanguage);

// The value of the first --idioma of an argument list ("--idioma en", "--idioma=en", "-idioma
// en"), whatever it is; none when the list has none.
std::optional<QString> LanguageArgument(const QStringList& arguments);

// What this run speaks: a valid --idioma, else the account's (or laboratory's) setting, else the
// session's language.
Language ChosenLanguage(const QStringList& arguments, const QString& uiLanguage);

// The saved choice of the options dialog; none means "the session's".
std::optional<Language> LanguageSetting();
void SetLanguageSetting(std::optional<Language> language);

// Installs the catalogues of the language on the application: the program's own for English, and
// Qt's own (its dialogs and buttons) from qtFolder for either. Records the language as this run's.
// False when the program's catalogue, or for Spanish Qt's catalogue of its dialogs, cannot be
// loaded (the texts stay in the source language).
bool InstallLanguage(Language language, const QString& qtFolder);
Language CurrentLanguage();
