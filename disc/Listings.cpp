// The listings of Debian's netmdcli and himdcli, as a user saves them.
#include "disc/DiscFiles.h"

#include "disc/DiscTitle.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

namespace {

// The captures are the track number, two words of which the second is the mode, minutes, seconds,
// frames and title: "Track 1: X Stereo - 4:30:12 - Song" gives mode "Stereo", 4, 30, 12 and
// "Song". The title may be empty. The expression is built once, on the first call.
const QRegularExpression& NetmdTrackLine()
{
    static const QRegularExpression line(QStringLiteral(R"(^\s*Track\s+(\d+):\s+(\S+)\s+(\S+)\s+-\s+(\d+):(\d\d):(\d\d)\s+-\s?(.*)$)"));
    return line;
}

// The captures are the track number, minutes, seconds, codec and the rest of the line, which
// ParseHimdListing takes apart. The space required after the number's colon keeps "4:30" from
// being read as a track number.
const QRegularExpression& HimdTrackLine()
{
    static const QRegularExpression line(QStringLiteral(R"(^\s*(\d+):\s+(\d+):(\d\d)\s+(\S+)\s+(.*)$)"));
    return line;
}

// One carriage return is cut from each line, as it would otherwise end up in a title caught by
// ".*". Blank lines are kept, and an empty text gives one empty line.
QStringList Lines(const QString& text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    return lines;
}

// netmdcli names the modes after what a deck shows.
QString NetmdMode(const QString& mode)
{
    if (mode == QLatin1String("Stereo"))
        return QStringLiteral("SP");
    if (mode == QLatin1String("Mono"))
        return QStringLiteral("SP mono");
    if (mode == QLatin1String("LP2") || mode == QLatin1String("LP4"))
        return mode;
    // A mode not listed here leaves the track's Mode empty; the track itself is still kept.
    return QString();
}

QString NoTracks() { return QCoreApplication::translate("DiscFiles", "曲が見つかりませんでした．"); }

}  // namespace

DiscReading ParseNetmdListing(const QString& text)
{
    DiscReading reading;
    QString raw;
    // Tells a raw title that is empty from a listing without that line: the first is a valid disc,
    // the second falls back on the groups in shown.
    bool rawSeen = false;
    // Groups as the listing shows them, for a listing cut before its raw title line.
    std::vector<DiscGroup> shown;
    for (const QString& line : Lines(text)) {
        if (line.startsWith(QLatin1String("Raw title:"))) {
            // 10 is the length of "Raw title:". At most one space goes from each end, so further
            // spaces stay part of the title.
            raw = line.mid(10);
            // netmdcli writes one space before the title and one after it.
            if (raw.startsWith(QLatin1Char(' ')))
                raw.remove(0, 1);
            if (raw.endsWith(QLatin1Char(' ')))
                raw.chop(1);
            rawSeen = true;
            continue;
        }
        if (line.startsWith(QLatin1String("Group: "))) {
            // The group starts at the number the next track will get and ends one before it, which
            // is an empty range. After three tracks it is 4 to 3; two indented tracks then move
            // Last to 5.
            const int next = static_cast<int>(reading.Disc.Tracks.size()) + 1;
            shown.push_back({line.mid(7), QString(), next, next - 1});
            continue;
        }
        // Ends the whole loop, so groups listed below this line never enter shown.
        if (line.startsWith(QLatin1String("--Empty Groups--")))
            break;
        const QRegularExpressionMatch match = NetmdTrackLine().match(line);
        // Headings, blank lines and anything else unknown are passed over without a fault.
        if (!match.hasMatch())
            continue;
        DiscTrack track;
        track.Mode = NetmdMode(match.captured(3));
        // In double: a damaged listing may give more minutes than an int holds seconds of.
        const double minutes = match.captured(4).toDouble();
        const int seconds = match.captured(5).toInt();
        const int frames = match.captured(6).toInt();
        // The hour is not in the listing: the length is right below an hour only.
        track.Seconds = minutes * 60 + seconds + static_cast<double>(frames) / DeckTime::FramesPerSecond;
        track.Title = match.captured(7);
        reading.Disc.Tracks.push_back(track);
        // A leading space marks a track as belonging to the group named last. Last is set after
        // the push, when the size equals this track's number.
        if (!shown.empty() && line.startsWith(QLatin1Char(' ')))
            shown.back().Last = static_cast<int>(reading.Disc.Tracks.size());
    }
    // Called once the tracks are all in, and before the groups from shown are put in place, so
    // that those have the last word when there was no raw title.
    ApplyDiscTitles(reading.Disc, raw, QString());
    if (!rawSeen)
        reading.Disc.Groups = shown;
    // A raw title line alone is enough for success: a blank disc has one and no tracks.
    if (reading.Disc.Tracks.empty() && !rawSeen)
        reading.Failure = NoTracks();
    return reading;
}

DiscReading ParseHimdListing(const QString& text)
{
    // Both expressions are tied to the end of the text, so the bracketed part must go before the
    // album is looked for. "Ann:Song (Best 3) [x]" becomes "Ann:Song (Best 3)", then album "Best"
    // and the rest "Ann:Song"; the number 3 is only matched, not kept.
    static const QRegularExpression flags(QStringLiteral(R"(\s*\[[^\]]*\]\s*$)"));
    static const QRegularExpression albumPart(QStringLiteral(R"(\s*\((.*)\s+(\d+)\)\s*$)"));
    DiscReading reading;
    reading.Disc.HiMD = true;
    for (const QString& line : Lines(text)) {
        const QRegularExpressionMatch match = HimdTrackLine().match(line);
        if (!match.hasMatch())
            continue;
        DiscTrack track;
        // Minutes may run past 59, as there is no hour field: 75:10 gives 4510 seconds.
        track.Seconds = match.captured(2).toInt() * 60.0 + match.captured(3).toInt();
        track.Mode = match.captured(4);
        QString rest = match.captured(5);
        rest.remove(flags);
        const QRegularExpressionMatch album = albumPart.match(rest);
        if (album.hasMatch()) {
            track.Album = album.captured(1).trimmed();
            // Match 0 includes the spaces before the bracket, so they are cut along with the
            // album.
            rest.truncate(album.capturedStart(0));
        }
        // "Artist:Title"; a name of the artist with a colon in it cannot be told apart.
        const qsizetype colon = rest.indexOf(QLatin1Char(':'));
        // The first colon divides: "Ann:One:Two" gives artist "Ann" and title "One:Two". Without a
        // colon the whole text is the title and the artist stays empty.
        track.Artist = colon < 0 ? QString() : rest.left(colon).trimmed();
        track.Title = (colon < 0 ? rest : rest.mid(colon + 1)).trimmed();
        reading.Disc.Tracks.push_back(track);
    }
    if (reading.Disc.Tracks.empty())
        reading.Failure = NoTracks();
    return reading;
}

// Decides from the start of a file which parser fits it. The header of a titles CSV is tried
// first; otherwise each line that is not blank is counted as one kind, and the counts decide.
DiscFileKind SniffDiscText(QByteArrayView bytes)
{
    // At most 8192 bytes are decoded, so a large file costs no more than a small one. The minimum
    // is needed because first() must not be asked for more than the view holds.
    const QString text = DecodeDiscText(bytes.first(std::min<qsizetype>(bytes.size(), 8192)));
    const QStringList lines = Lines(text);
    QString first;
    for (const QString& line : lines) {
        if (!line.trimmed().isEmpty()) {
            first = line;
            break;
        }
    }
    // A byte order mark would keep the test for "INDEX," from matching.
    if (first.startsWith(QChar(0xFEFF)))
        first.remove(0, 1);
    // The comma before NAME matters: a "GROUP NAME" column alone does not pass.
    if (first.startsWith(QLatin1String("INDEX,")) && first.contains(QLatin1String(",NAME")))
        return DiscFileKind::TitlesCsv;
    bool raw = false;
    bool discTitle = false;
    int netmdTracks = 0;
    int himdTracks = 0;
    int others = 0;
    for (const QString& line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        if (line.startsWith(QLatin1String("Raw title:")))
            raw = true;
        else if (line.startsWith(QLatin1String("Disc Title:")))
            discTitle = true;
        else if (NetmdTrackLine().match(line).hasMatch())
            ++netmdTracks;
        else if (HimdTrackLine().match(line).hasMatch())
            ++himdTracks;
        else
            ++others;
    }
    // The two title lines together identify a disc without tracks, while track lines alone
    // identify a listing that was cut, provided no line has the other tool's form.
    if ((raw && discTitle) || (netmdTracks > 0 && himdTracks == 0))
        return DiscFileKind::NetmdListing;
    // Every line a track: a typed list ("1: Title") has no time and codec after the number.
    if (himdTracks > 0 && others == 0)
        return DiscFileKind::HimdListing;
    return DiscFileKind::None;
}
