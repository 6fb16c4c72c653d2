/*
 * Turns the raw bytes of a CDDB reply into matches or into a release. Both readers decode the
 * bytes and split them with LinesOf, then look at the status in the first line. ReadCddbQuery
 * chooses by the status code, while ReadCddbRecord gathers offsets, disc length and keyed values
 * in one pass and builds the release afterwards, because a track's length needs its neighbour's
 * offset. A reply that cannot be used comes back without a value and with a reason to show.
 */
#include "online/CddbReply.h"

#include <QCoreApplication>
#include <QMap>
#include <QRegularExpression>
#include <QStringDecoder>

namespace {

// A double, so that dividing by it keeps the fraction of a millisecond for rounding.
constexpr double FramesPerSecond = 75.0;
// No track of a disc lasts a day: a longer one is a damaged record, and its length is unknown.
constexpr long MaxTrackFrames = 24L * 60 * 60 * 75;

QString DecodeRecord(QByteArrayView bytes)
{
    // Stateless makes a sequence cut off at the end count as an error instead of being held for a
    // next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    // Converting to QString is what runs the decoder, so hasError can only be asked after this
    // line. One bad byte sends the whole reply to Latin-1, not just its own line.
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return QString::fromLatin1(bytes.data(), bytes.size());
}

// Empty input still gives one empty line, and a final line break gives an empty last one.
QStringList LinesOf(QByteArrayView bytes)
{
    QString text = DecodeRecord(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text.split(QLatin1Char('\n'));
}

// Escaped line breaks and tabs become spaces, as titles are shown on one line. Any other escaped
// character stands for itself, and a lone backslash at the end stays.
QString Unescaped(const QString& value)
{
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == u'\\' && i + 1 < value.size()) {
            const QChar next = value[++i];
            out += next == u'n' ? QChar(u' ') : next == u't' ? QChar(u' ') : next;
        } else {
            out += value[i];
        }
    }
    return out;
}

QString Refused(const QString& line)
{
    return QCoreApplication::translate("CddbReply", "gnudb が断りました：%1").arg(line.left(200));
}

}  // namespace

std::pair<QString, QString> SplitArtistTitle(const QString& text)
{
    // The spaces are part of the separator, so a slash inside a name does not split it: "A/B /
    // Live / One" gives "A/B" and "Live / One".
    const qsizetype at = text.indexOf(QStringLiteral(" / "));
    if (at < 0)
        return {QString(), text.trimmed()};
    return {text.left(at).trimmed(), text.mid(at + 3).trimmed()};
}

Parsed<std::vector<CddbMatch>> ReadCddbQuery(QByteArrayView bytes)
{
    const QStringList lines = LinesOf(bytes);
    const QString status = lines.value(0).trimmed();
    static const QRegularExpression match(QStringLiteral("^(\\S+)\\s+([0-9a-fA-F]{8})\\s+(.*)$"));
    auto matchOf = [&](const QString& line) -> std::optional<CddbMatch> {
        const QRegularExpressionMatch m = match.match(line.trimmed());
        if (!m.hasMatch())
            return std::nullopt;
        const auto [artist, title] = SplitArtistTitle(m.captured(3));
        return CddbMatch{m.captured(1), m.captured(2).toLower(), artist, title};
    };
    const QString code = status.left(3);
    // An empty list with a value: the query worked and found nothing, unlike the nullopt of a
    // failure.
    if (code == QLatin1String("202"))
        return {std::vector<CddbMatch>{}, QString()};
    if (code == QLatin1String("200")) {
        const std::optional<CddbMatch> one = matchOf(status.mid(3));
        if (!one)
            return {std::nullopt, QCoreApplication::translate("CddbReply", "gnudb の返事を読めませんでした．")};
        return {std::vector<CddbMatch>{*one}, QString()};
    }
    // 210 lists exact matches and 211 close ones; the result does not tell them apart.
    if (code == QLatin1String("210") || code == QLatin1String("211")) {
        std::vector<CddbMatch> matches;
        bool ended = false;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            if (lines[i].trimmed() == QLatin1String(".")) {
                ended = true;
                break;
            }
            // A line that is not a match is passed over and does not spoil the rest of the list.
            if (const std::optional<CddbMatch> one = matchOf(lines[i]))
                matches.push_back(*one);
        }
        // A list without its end was cut short on the way.
        if (!ended)
            return {std::nullopt, QCoreApplication::translate("CddbReply", "gnudb の返事を読めませんでした．")};
        return {std::move(matches), QString()};
    }
    return {std::nullopt, status.isEmpty() ? QCoreApplication::translate("CddbReply", "gnudb の返事を読めませんでした．")
                                           : Refused(status)};
}

Parsed<OnlineRelease> ReadCddbRecord(QByteArrayView bytes)
{
    QStringList lines = LinesOf(bytes);
    // Three digits and a space are a status line. A bare record does not begin so and keeps its
    // first line.
    if (!lines.isEmpty() && QRegularExpression(QStringLiteral("^\\d{3}\\s")).match(lines.first()).hasMatch()) {
        if (!lines.first().startsWith(QLatin1String("210")))
            return {std::nullopt, Refused(lines.first().trimmed())};
        lines.removeFirst();
    }
    std::vector<long> offsets;
    long discSeconds = 0;
    bool inOffsets = false;
    QMap<QString, QString> values;
    QMap<int, QString> titles;
    static const QRegularExpression number(QStringLiteral("^#\\s*(\\d+)\\s*$"));
    static const QRegularExpression length(QStringLiteral("^#\\s*Disc length:\\s*(\\d+)"));
    static const QRegularExpression trackKey(QStringLiteral("^TTITLE(\\d{1,3})$"));
    for (const QString& line : lines) {
        // The end mark is not required here: a bare record may simply stop.
        if (line.trimmed() == QLatin1String("."))
            break;
        if (line.startsWith(u'#')) {
            if (line.contains(QLatin1String("Track frame offsets"))) {
                inOffsets = true;
                continue;
            }
            const QRegularExpressionMatch n = number.match(line);
            // A bare number in a comment is an offset only in the run right after the heading. The
            // first other comment line, even an empty "#", closes the run.
            if (inOffsets && n.hasMatch()) {
                offsets.push_back(n.captured(1).toLong());
                continue;
            }
            inOffsets = false;
            const QRegularExpressionMatch l = length.match(line);
            if (l.hasMatch())
                discSeconds = l.captured(1).toLong();
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        // Skips blank lines and lines without a key. Only the first "=" divides, so a value may
        // contain more of them.
        if (eq <= 0)
            continue;
        // A long value goes on over several lines of the same key.
        const QString key = line.left(eq).trimmed();
        // Not trimmed yet: a space where a long value was broken belongs to the text.
        const QString value = Unescaped(line.mid(eq + 1));
        const QRegularExpressionMatch t = trackKey.match(key);
        if (t.hasMatch())
            titles[t.captured(1).toInt()] += value;
        else
            values[key] += value;
    }
    if (!values.contains(QStringLiteral("DTITLE")) || titles.isEmpty())
        return {std::nullopt, QCoreApplication::translate("CddbReply", "gnudb の返事を読めませんでした．")};

    OnlineRelease release;
    const auto [artist, title] = SplitArtistTitle(values.value(QStringLiteral("DTITLE")));
    release.Artist = artist;
    release.Title = title;
    release.Date = values.value(QStringLiteral("DYEAR")).trimmed();
    // A compilation names each track's artist in its title, as the disc does.
    const bool various = release.Artist.startsWith(QLatin1String("Various"), Qt::CaseInsensitive);
    OnlineMedium medium;
    medium.Position = 1;
    medium.Format = QStringLiteral("CD");
    // Counted from the highest number, not from the titles present. With TTITLE0 and TTITLE2 there
    // are three tracks, the middle one untitled, and each index still fits its offset. Three
    // digits in the key keep the count to 1000 at most.
    const int count = titles.lastKey() + 1;
    for (int i = 0; i < count; ++i) {
        OnlineTrack track;
        const QString text = titles.value(i).trimmed();
        if (various) {
            const auto [trackArtist, trackTitle] = SplitArtistTitle(text);
            track.Artist = trackArtist;
            track.Title = trackTitle;
        } else {
            track.Title = text;
        }
        const std::size_t k = static_cast<std::size_t>(i);
        // Stays -1, for unknown, when there are more titles than offsets.
        long frames = -1;
        // A track runs to the next start, and the last one to the disc length. With offsets 150
        // and 15150 and a length of 402 seconds, the first has 15150 - 150 = 15000 frames and the
        // last 402 * 75 - 15150 = 15000, or 200000 ms each. The disc length is in whole seconds,
        // so the last track is less exact.
        if (k + 1 < offsets.size())
            frames = offsets[k + 1] - offsets[k];
        else if (k + 1 == offsets.size() && discSeconds > 0)
            frames = static_cast<long>(discSeconds * FramesPerSecond) - offsets[k];
        // Offsets out of order give zero or less, and such a track keeps its length unset. The
        // added 0.5 rounds, as the cast only cuts off: 101 frames are 1346.67 ms and become 1347.
        if (frames > 0 && frames <= MaxTrackFrames)
            track.Milliseconds = static_cast<int>(frames * 1000 / FramesPerSecond + 0.5);
        medium.Tracks.push_back(std::move(track));
    }
    release.Media.push_back(std::move(medium));
    return {std::move(release), QString()};
}
