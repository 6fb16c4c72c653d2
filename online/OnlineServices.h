#pragma once
// Where the music services are, as the settings file names them ([Online]), so that a user can
// point the program at a mirror; and how the program introduces itself to them.
#include <QString>

struct OnlineServices {
    QString MusicBrainz = QStringLiteral("https://musicbrainz.org");
    QString CoverArt = QStringLiteral("https://coverartarchive.org");
    QString Gnudb = QStringLiteral("https://gnudb.gnudb.org");
    int TimeoutSeconds = 20;   // a request that gets no byte for this long is given up
};

// [Online] MusicBrainz=, CoverArt=, Gnudb= (addresses without a trailing slash) and
// TimeoutSeconds= (1 to 300) of the settings file; a missing or empty key keeps the default.
OnlineServices ReadOnlineServices(const QString& settingsFile);

// "Kovrina/5.0.170 ( https://… )": MusicBrainz asks every client to name itself and a way to
// reach its makers.
QString OnlineUserAgent();
