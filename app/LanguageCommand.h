#pragma once
// The Help menu's language choice: stored for the next start, since every window is built in
// the language it started with.
#include "platform/Translations.h"

// Stores the language and says when it takes effect; false when it could not be stored.
bool LanguageCommand(UiLanguage language);
