#pragma once
// The look-ups a person asks for, each a short exchange with the services: a search by
// artist and album, a disc by its identity (MusicBrainz first, gnudb when MusicBrainz does
// not know it), a release with its tracks, and its front cover.
#include "online/CddbReply.h"
#include "online/DiscToc.h"
#include "online/OnlineClient.h"
#include "online/OnlineRelease.h"

#include <QObject>
#include <functional>

struct DiscMatches {
    DiscIds Ids;
    std::vector<ReleaseCandidate> Releases;   // from MusicBrainz
    std::vector<CddbMatch> Cddb;              // from gnudb, when MusicBrainz had none
};

// A cover, or nothing with the reason when one was expected and did not come.
struct FrontCover {
    QByteArray Picture;
    QString Problem;
};

class AlbumLookup : public QObject {
    Q_OBJECT
public:
    explicit AlbumLookup(OnlineClient& client, QObject* parent = nullptr);

    template <typename T>
    using Then = std::function<void(const Parsed<T>&)>;

    // Nothing found is an empty list, not a failure.
    void Search(const QString& artist, const QString& album, Then<std::vector<ReleaseCandidate>> done);
    void FindDisc(const DiscToc& toc, Then<DiscMatches> done);
    void LoadRelease(const QString& releaseId, Then<OnlineRelease> done);
    void LoadCddb(const CddbMatch& match, Then<OnlineRelease> done);
    // No front cover (the release says it has none, or the archive knows none) is an empty
    // picture without a problem.
    void LoadFront(const OnlineRelease& release, std::function<void(const FrontCover&)> done);

    void Cancel() { client_.CancelAll(); }
    OnlineClient& Client() { return client_; }

private:
    OnlineClient& client_;
};

// The addresses below each service's own.
QString SearchPath(const QString& artist, const QString& album);
QString ReleasePath(const QString& releaseId);
QString DiscIdPath(const QString& discId);
QString CddbQueryPath(const DiscToc& toc, const QString& freedbId);
QString CddbReadPath(const CddbMatch& match);
QString CoverIndexPath(const QString& releaseId);
QString CoverImagePath(const QString& releaseId, const QString& imageId);

// A MusicBrainz release ID typed or pasted, bare or inside a release's web address; empty
// when the text holds none.
QString ReleaseIdIn(const QString& text);
