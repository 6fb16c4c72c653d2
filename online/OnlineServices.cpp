/*
 * Reads the addresses of the music services and the time limit from the settings file, and builds
 * the text by which the program names itself. The defaults come from OnlineServices itself and
 * serve as fallbacks, so a setting replaces one only when it is usable.
 */
#include "online/OnlineServices.h"

#include "core/Version.h"
#include "platform/Profile.h"

namespace {

QString Address(const QString& file, const char* key, const QString& fallback)
{
    QString value = GetPrivateProfileStringA(QStringLiteral("Online"), QLatin1String(key), QString(), file).trimmed();
    // A value of slashes alone ends up empty here and so takes the fallback.
    while (value.endsWith(u'/'))
        value.chop(1);
    return value.isEmpty() ? fallback : value;
}

}  // namespace

OnlineServices ReadOnlineServices(const QString& settingsFile)
{
    OnlineServices services;
    services.MusicBrainz = Address(settingsFile, "MusicBrainz", services.MusicBrainz);
    services.CoverArt = Address(settingsFile, "CoverArt", services.CoverArt);
    services.Gnudb = Address(settingsFile, "Gnudb", services.Gnudb);
    // The 0 for a missing key lies outside 1 to 300, so the default stays.
    const int timeout = GetPrivateProfileIntA(QStringLiteral("Online"), QStringLiteral("TimeoutSeconds"), 0, settingsFile);
    if (timeout >= 1 && timeout <= 300)
        services.TimeoutSeconds = timeout;
    return services;
}

QString OnlineUserAgent()
{
    return QStringLiteral("%1/%2.%3.%4 ( %5 )")
        .arg(Version::ProductName)
        .arg(Version::Major)
        .arg(Version::Minor)
        .arg(Version::Revision)
        .arg(Version::HomeUrl);
}
