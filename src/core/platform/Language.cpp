/*
 * Settles which of two languages a run speaks and loads the Qt translators for it. Codes from the
 * command line and from the saved setting both pass through LanguageOfCode, so an unknown one
 * counts as no choice and the next source decides. InstallLanguage records the result in one
 * static value, which CurrentLanguage reads; the application object must exist by then, because it
 * owns the translators.
 */
#include "Language.h"

#include "Settings.h"

#include <QCoreApplication>
#include <QTranslator>

namespace {

Language& Current() {
    static Language language = Language::Spanish;
    return language;
}

// A translator must outlive this call to keep translating, so a loaded one stays with the
// application as its parent; one that fails is deleted at once.
bool Install(const QString& name, const QString& folder) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(name, folder) && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

} // namespace

std::optional<Language> LanguageOfCode(const QString& code) {
    if (code == QLatin1String("es"))
        return Language::Spanish;
    if (code == QLatin1String("en"))
        return Language::English;
    return std::nullopt;
}

QString LanguageCode(Language language) {
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("es");
}

QString LanguageName(Language language) {
    return language == Language::English ? QStringLiteral("English") : QStringLiteral("Español");
}

Language LanguageOfSession(const QString& uiLanguage) {
    // The separator is part of the test, so "en_US" matches but a longer code such as "eng" does
    // not.
    const bool english = uiLanguage == QLatin1String("en") ||
                         uiLanguage.startsWith(QLatin1String("en_")) ||
                         uiLanguage.startsWith(QLatin1String("en-"));
    return english ? Language::English : Language::Spanish;
}

std::optional<QString> LanguageArgument(const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--"))
            break;
        for (const QLatin1String option : {QLatin1String("--idioma"), QLatin1String("-idioma")}) {
            // When the option comes last, value() gives an empty string instead of reading past
            // the end.
            if (argument == option)
                return arguments.value(i + 1);
            // For "-idioma=en" the option has 7 characters, so the value starts at index 8.
            if (argument.startsWith(option + QLatin1Char('=')))
                return argument.mid(option.size() + 1);
        }
    }
    return std::nullopt;
}

Language ChosenLanguage(const QStringList& arguments, const QString& uiLanguage) {
    if (const std::optional<QString> asked = LanguageArgument(arguments))
        if (const std::optional<Language> language = LanguageOfCode(*asked))
            return *language;
    if (const std::optional<Language> saved = LanguageSetting())
        return *saved;
    return LanguageOfSession(uiLanguage);
}

std::optional<Language> LanguageSetting() {
    return LanguageOfCode(ReadSetting(Setting::Language).toString());
}

void SetLanguageSetting(std::optional<Language> language) {
    // No choice is stored as a null string, which LanguageSetting reads back as none.
    WriteSetting(Setting::Language, language ? LanguageCode(*language) : QString());
}

bool InstallLanguage(Language language, const QString& qtFolder) {
    // Recorded before loading, so it holds even when a catalogue fails.
    Current() = language;
    const QString code = LanguageCode(language);
    // Qt's English is its source; its Spanish comes from the catalogues of its installation.
    if (language == Language::Spanish) {
        const bool dialogs = Install(QStringLiteral("qtbase_es"), qtFolder);
        // A failure here does not change the result.
        Install(QStringLiteral("qt_help_es"), qtFolder);
        return dialogs;
    }
    return Install(QStringLiteral("evalhist_") + code, QStringLiteral(":/i18n"));
}

Language CurrentLanguage() {
    return Current();
}
