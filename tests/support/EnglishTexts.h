#pragma once
// The English catalogue for one test, and Japanese again afterwards whatever the test's outcome:
// the language is the process's, and the other tests of the program compare Japanese texts.
#include "platform/Translations.h"

struct EnglishTexts {
    // True when the catalogue was found and loaded; a test checks it before comparing texts.
    const bool Loaded = InstallLanguage(UiLanguage::English) == UiLanguage::English;
    EnglishTexts() = default;
    EnglishTexts(const EnglishTexts&) = delete;
    EnglishTexts& operator=(const EnglishTexts&) = delete;
    ~EnglishTexts() { InstallLanguage(UiLanguage::Japanese); }
};
