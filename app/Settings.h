#pragma once
// The settings file: where the main window stands and the sticker print's calibration, kept
// from one run to the next.
#include "platform/Translations.h"

#include <QString>
#include <cstdint>

// The main window as the settings file sees it: a position in twips.
class WindowPosition {
public:
    virtual ~WindowPosition() = default;
    virtual int LeftTwips() const = 0;
    virtual int TopTwips() const = 0;
    virtual void SetLeftTwips(int twips) = 0;
    virtual void SetTopTwips(int twips) = 0;
};

// The window whose position the settings file reads and writes; null for none.
void SetSettingsWindow(WindowPosition* window);
WindowPosition* SettingsWindow();

// 255 reads the settings file (placing the window set above), anything else writes it.
void TransferSettings(std::int16_t mode);
QString SettingsFilePath();

// Writes [Option] Language for the next start. False when the settings file could not be
// written, which has been told to the user once.
bool StoreLanguageSetting(UiLanguage language);

// The program's own choices kept in [Option] beside the language (HelpWindow=1, say): the
// value the settings file holds for key, empty when it has none; and the value written for the
// next reading. False when the settings file could not be written, which has been told once.
QString OptionSetting(const QString& key);
bool StoreOptionSetting(const QString& key, const QString& value);
