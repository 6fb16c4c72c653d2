#include "platform/Translations.h"

#include "core/Version.h"
#include "platform/FilePlaces.h"
#include "platform/Profile.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

namespace {

const QString EnglishCatalogue = QStringLiteral("kovrina_en.qm");

UiLanguage current = UiLanguage::Japanese;

// One for the life of the process: QCoreApplication keeps a pointer to what is installed.
QTranslator& English()
{
    static QTranslator translator;
    return translator;
}

}  // namespace

std::optional<UiLanguage> LanguageFromCode(QStringView code)
{
    if (code.compare(u"ja", Qt::CaseInsensitive) == 0)
        return UiLanguage::Japanese;
    if (code.compare(u"en", Qt::CaseInsensitive) == 0)
        return UiLanguage::English;
    return std::nullopt;
}

QString LanguageCode(UiLanguage language)
{
    return language == UiLanguage::English ? QStringLiteral("en") : QStringLiteral("ja");
}

UiLanguage LanguageSetting(const QString& settingsFile)
{
    const QString value = GetPrivateProfileStringA(QString::fromLatin1(LanguageSection),
                                                   QString::fromLatin1(LanguageKey), QString(), settingsFile);
    return LanguageFromCode(value).value_or(UiLanguage::Japanese);
}

QString ProgramSettingsFile()
{
    // The tool is installed beside the program and names the program's file, not its own.
    return SettingsFileLocationIn(QDir::toNativeSeparators(QCoreApplication::applicationDirPath()),
                                  QString(Version::ProductName));
}

QString EnglishCatalogueLocation()
{
    return LocateDataFileIn(QDir::toNativeSeparators(QCoreApplication::applicationDirPath()), EnglishCatalogue);
}

UiLanguage InstallLanguage(UiLanguage language)
{
    QTranslator& english = English();
    QCoreApplication::removeTranslator(&english);
    current = UiLanguage::Japanese;
    // A catalogue that is missing or damaged leaves the program in its own language, which
    // every text is written in.
    if (language == UiLanguage::English && english.load(EnglishCatalogueLocation()) &&
        QCoreApplication::installTranslator(&english))
        current = UiLanguage::English;
    return current;
}

UiLanguage CurrentLanguage()
{
    return current;
}
