#include "disc/NetmdReader.h"

#include "core/Cp932.h"
#include "disc/DiscTitle.h"
#include "disc/NetmdLink.h"
#include "disc/NetmdProtocol.h"

#include <QCoreApplication>

namespace {

// The whole title area of a disc holds 1,785 half-width characters; a deck that tells of
// more, or sends empty chunks, is not followed further.
constexpr int MaxTitleBytes = 4096;
// A disc holds at most 254 tracks; a deck that answers for more is not followed further.
constexpr int MaxTracks = 255;


QString SilentMessage() { return QCoreApplication::translate("NetmdReader", "MDデッキが応答しません．USB の接続を確かめ，デッキの電源を入れ直してからもう一度お試しください．"); }
QString GoneMessage() { return QCoreApplication::translate("NetmdReader", "MDデッキとの接続が切れました．USB で接続し直してからもう一度お試しください．"); }
QString ShortMessage() { return QCoreApplication::translate("NetmdReader", "MDデッキの応答が途中で切れていました．もう一度お試しください．"); }
QString NoDiscMessage() { return QCoreApplication::translate("NetmdReader", "MDデッキにディスクが入っていません．ディスクを入れてからもう一度お試しください．"); }

class DeckSession {
public:
    DeckSession(NetmdTransport& transport, const DeckReadOptions& options) : link_(transport, options.ExchangeTimeoutMs) {}

    QString failure;

    // The reply, or nothing after a fault of the link (failure is then set).
    std::optional<QByteArray> Ask(const QByteArray& command)
    {
        const LinkReply reply = link_.Exchange(command);
        switch (reply.Fault) {
        case LinkFault::None: break;
        case LinkFault::Silent: failure = SilentMessage(); return std::nullopt;
        case LinkFault::Gone: failure = GoneMessage(); return std::nullopt;
        case LinkFault::Bus: failure = QCoreApplication::translate("NetmdReader", "MDデッキとのやり取りに失敗しました（%1）．").arg(reply.Detail); return std::nullopt;
        }
        if (reply.Bytes.isEmpty()) {
            failure = ShortMessage();
            return std::nullopt;
        }
        return reply.Bytes;
    }

    // Opening and closing a descriptor are asked for the deck's sake; their answers tell nothing.
    bool Around(Netmd::Descriptor descriptor, bool open)
    {
        return Ask(open ? Netmd::OpenDescriptor(descriptor) : Netmd::CloseDescriptor(descriptor)).has_value();
    }

    void DropPending() { link_.DropPending(); }

private:
    NetmdLink link_;
};

bool IsRefusal(const QByteArray& reply)
{
    const auto status = static_cast<unsigned char>(reply[0]);
    return status == Netmd::Status::Rejected || status == Netmd::Status::NotImplemented;
}

// A reply repeats its command's bytes up to where the answer begins: one that does not
// answers something else, or lost its start.
bool Echoes(const QByteArray& command, const QByteArray& reply, qsizetype echoed)
{
    return Netmd::CheckEcho(command, reply, echoed) == Netmd::ReplyFault::None;
}

// The disc title in one width, chunk after chunk. Empty when the deck refuses it (decks
// without full-width titles do).
std::optional<QByteArray> ReadDiscTitle(DeckSession& session, bool fullWidth)
{
    QByteArray title;
    int total = 1;
    bool first = true;
    while (static_cast<int>(title.size()) < total) {
        const int done = static_cast<int>(title.size());
        const QByteArray command = Netmd::DiscTitleCommand(fullWidth, first ? 0 : total - done, done);
        const std::optional<QByteArray> reply = session.Ask(command);
        if (!reply)
            return std::nullopt;
        if (IsRefusal(*reply))
            return QByteArray();
        const std::optional<Netmd::TitleChunk> chunk = Netmd::DiscTitleChunk(*reply, first);
        if (!chunk || Netmd::CheckEcho(command, *reply, 13) != Netmd::ReplyFault::None) {
            session.failure = ShortMessage();
            return std::nullopt;
        }
        if (first)
            total = std::min(chunk->Total, MaxTitleBytes);
        first = false;
        if (chunk->Bytes.isEmpty())
            break;
        title += chunk->Bytes;
    }
    return title.left(total);
}

}  // namespace

DiscReading ReadDeck(NetmdTransport& transport, const DeckProgress& progress, const DeckReadOptions& options)
{
    DiscReading reading;
    DeckSession session(transport, options);
    auto fail = [&](const QString& message) {
        reading.Failure = message;
        return reading;
    };
    session.DropPending();

    const std::optional<QByteArray> status = session.Ask(Netmd::DeckStatusCommand());
    if (!status)
        return fail(session.failure);
    if (Netmd::DiscPresent(*status) == false)
        return fail(NoDiscMessage());

    if (!session.Around(Netmd::Descriptor::AudioContents, true))
        return fail(session.failure);
    const std::optional<QByteArray> countReply = session.Ask(Netmd::TrackCountCommand());
    if (!countReply || !session.Around(Netmd::Descriptor::AudioContents, false))
        return fail(session.failure);
    // Without a disc the deck refuses to count its tracks.
    if (IsRefusal(*countReply))
        return fail(NoDiscMessage());
    const std::optional<int> count = Netmd::TrackCount(*countReply);
    if (!count || !Echoes(Netmd::TrackCountCommand(), *countReply, 11))
        return fail(ShortMessage());

    if (!session.Around(Netmd::Descriptor::DiscTitle, true))
        return fail(session.failure);
    const std::optional<QByteArray> half = ReadDiscTitle(session, false);
    if (!half)
        return fail(session.failure);
    const std::optional<QByteArray> full = ReadDiscTitle(session, true);
    if (!full || !session.Around(Netmd::Descriptor::DiscTitle, false))
        return fail(session.failure);
    ApplyDiscTitles(reading.Disc, DecodeCp932(*half), DecodeCp932(*full));

    // The count is what the deck tells, and what the progress goes by; the tracks are read
    // until the deck refuses a track's title, which is how a deck says there is no such track.
    // A count left over from before the disc changed is then no fault. The last call of the
    // progress, before the title that is refused, tells of every track read.
    const int total = *count;
    for (int track = 0; track < MaxTracks; ++track) {
        if (progress && !progress(track, std::max(total, track))) {
            reading.Cancelled = true;
            return reading;
        }
        DiscTrack entry;
        const QByteArray titleCommand = Netmd::TrackTitleCommand(track, false);
        const std::optional<QByteArray> titleReply = session.Ask(titleCommand);
        if (!titleReply)
            return fail(session.failure);
        if (IsRefusal(*titleReply))
            break;
        const std::optional<QByteArray> title = Netmd::TrackTitle(*titleReply);
        if (!title || !Echoes(titleCommand, *titleReply, 13))
            return fail(ShortMessage());
        entry.Title = DecodeCp932(*title);

        const QByteArray wideCommand = Netmd::TrackTitleCommand(track, true);
        const std::optional<QByteArray> wideReply = session.Ask(wideCommand);
        if (!wideReply)
            return fail(session.failure);
        // Decks without full-width titles refuse to tell them.
        if (!IsRefusal(*wideReply)) {
            const std::optional<QByteArray> wide = Netmd::TrackTitle(*wideReply);
            if (!wide || !Echoes(wideCommand, *wideReply, 13))
                return fail(ShortMessage());
            entry.FullWidthTitle = DecodeCp932(*wide);
        }

        const QByteArray lengthCommand = Netmd::TrackLengthCommand(track);
        const std::optional<QByteArray> length = session.Ask(lengthCommand);
        if (!length)
            return fail(session.failure);
        if (!IsRefusal(*length)) {
            const std::optional<DeckTime> time = Netmd::TrackLength(*length);
            if (!time || !Echoes(lengthCommand, *length, 13))
                return fail(ShortMessage());
            entry.Time = *time;
            entry.Seconds = time->InSeconds();
        }

        const QByteArray encodingCommand = Netmd::TrackEncodingCommand(track);
        const std::optional<QByteArray> encoding = session.Ask(encodingCommand);
        if (!encoding)
            return fail(session.failure);
        if (!IsRefusal(*encoding)) {
            const std::optional<QString> mode = Netmd::TrackMode(*encoding);
            if (!mode || !Echoes(encodingCommand, *encoding, 13))
                return fail(ShortMessage());
            entry.Mode = *mode;
        }
        reading.Disc.Tracks.push_back(std::move(entry));
    }
    return reading;
}

QString DeckOpenMessage(const DeckOpening& opening)
{
    switch (opening.Fault) {
    case DeckOpenFault::None: return QString();
    case DeckOpenFault::NoDeck: return QCoreApplication::translate("NetmdReader", "MDデッキが見つかりません．USB で接続して電源を入れてください．");
    case DeckOpenFault::NoAccess:
        return QCoreApplication::translate("NetmdReader", "MDデッキ（%1）を開く権限がありません．Kovrina のパッケージを入れると，ログインしている利用者がデッキを使えるようになります"
                  "（udev の規則 60-kovrina-netmd.rules）．規則を入れたら，デッキを USB から抜いて挿し直してください．")
            .arg(opening.DeckName);
    case DeckOpenFault::Busy:
        return QCoreApplication::translate("NetmdReader", "MDデッキ（%1）は他のプログラムが使っています．そのプログラムを終えてからもう一度お試しください．").arg(opening.DeckName);
    case DeckOpenFault::Failed: return QCoreApplication::translate("NetmdReader", "MDデッキ（%1）を開けませんでした（%2）．").arg(opening.DeckName, opening.Detail);
    }
    return QString();
}

DiscReading ReadConnectedDeck(const DeckProgress& progress, const DeckReadOptions& options)
{
    DeckOpening opening = OpenDeck();
    if (!opening.Transport) {
        DiscReading reading;
        reading.Failure = DeckOpenMessage(opening);
        return reading;
    }
    return ReadDeck(*opening.Transport, progress, options);
}
