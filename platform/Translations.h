#pragma once
// The language the program speaks. Japanese is the program's own language, the source of every
// text, and the default whatever the system's locale says; English comes from the catalogue
// kovrina_en.qm beside the program. The choice is the key Language of the section Option in
// the settings file, read once at start: a change takes effect at the next start.
// Nothing here needs widgets: the command-line tool loads its language the same way.
#include <QString>
#include <QStringView>
#include <optional>

enum class UiLanguage { Japanese, English };

// "ja" and "en", the values of the setting and of the tool's --lang; anything else is none.
std::optional<UiLanguage> LanguageFromCode(QStringView code);
QString LanguageCode(UiLanguage language);

// The section and key of the setting.
inline constexpr char LanguageSection[] = "Option";
inline constexpr char LanguageKey[] = "Language";

// The language a settings file chooses: English for Language=en; Japanese without the file,
// the section or the key, and for any other value.
UiLanguage LanguageSetting(const QString& settingsFile);

// The window program's settings file, as any program of the package finds it (the
// command-line tool beside it included): needs a QCoreApplication, not the platform layer.
QString ProgramSettingsFile();

// The English catalogue: kovrina_en.qm in the user's data folder when there is one, else
// beside the running program.
QString EnglishCatalogueLocation();

// Makes the program's own texts speak the language, replacing what an earlier call installed:
// English installs the English catalogue, Japanese removes it (the texts are Japanese as
// written). Needs a QCoreApplication. Returns the language now in effect: Japanese when the
// English catalogue cannot be loaded. Qt's own texts are not touched here (see
// PrepareApplication for the window program's).
UiLanguage InstallLanguage(UiLanguage language);

// What the last InstallLanguage put in effect; Japanese before any call.
UiLanguage CurrentLanguage();
