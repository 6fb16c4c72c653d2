/*
 * Turns a CSV of titles into a disc. The header row fixes the column of each value, and every
 * later row that is not blank may give the disc title, a group, a track, or a group and a track
 * together. The order of rows matters: tracks are numbered by position and not by INDEX, and a
 * group without a range is placed by the tracks read so far. The disc title is applied after the
 * last row, with the groups from the rows set aside around that call. Only a missing INDEX or NAME
 * column makes the reading fail.
 */
#include "disc/DiscFiles.h"

#include "disc/DiscTitle.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

namespace {

// Fields split at commas that are not written "\,".
QStringList SplitFields(const QString& line)
{
    QStringList fields;
    QString field;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        // "a\,b,c" gives "a,b" and "c". A backslash before anything but a comma is ordinary text,
        // and the escaped comma is skipped so that it does not split.
        if (c == QLatin1Char('\\') && i + 1 < line.size() && line[i + 1] == QLatin1Char(',')) {
            field += QLatin1Char(',');
            ++i;
        } else if (c == QLatin1Char(',')) {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    // The last field has no comma after it. An empty line therefore gives one empty field, and a
    // trailing comma gives an empty last one.
    fields << field;
    return fields;
}

// Whole seconds, also "m:ss" or "h:mm:ss".
std::optional<double> ReadDuration(const QString& text)
{
    const QStringList parts = text.trimmed().split(QLatin1Char(':'));
    // Splitting an empty text gives one empty part, so a blank duration is "not known" and not
    // zero.
    if (parts.isEmpty() || parts.size() > 3 || parts.first().isEmpty())
        return std::nullopt;
    double seconds = 0;
    for (const QString& part : parts) {
        bool ok = false;
        const int value = part.toInt(&ok);
        if (!ok || value < 0 || value > 1000000)
            return std::nullopt;
        // Each part shifts the earlier ones up by 60: "1:02:03" goes 1, 62, 3723. Parts are not
        // held to 59, so "75:10" is 4510.
        seconds = seconds * 60 + value;
    }
    return seconds;
}

// "3-5" gives 3 and 5, and "4" gives 4 and 4. On failure both outputs have already been
// overwritten, so the caller must set them anew.
bool ReadRange(const QString& text, int& first, int& last)
{
    const QStringList parts = text.trimmed().split(QLatin1Char('-'));
    bool okFirst = false;
    bool okLast = false;
    first = parts.first().trimmed().toInt(&okFirst);
    last = parts.size() == 2 ? parts.last().trimmed().toInt(&okLast) : first;
    if (parts.size() == 1)
        okLast = okFirst;
    return parts.size() <= 2 && okFirst && okLast;
}

}  // namespace

DiscReading ParseTitlesCsv(const QString& text)
{
    DiscReading reading;
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    // With the mark left in, the first header would not equal "INDEX" and the file would be turned
    // down.
    if (!lines.isEmpty() && lines.first().startsWith(QChar(0xFEFF)))
        lines.first().remove(0, 1);
    const QStringList header = lines.isEmpty() ? QStringList() : SplitFields(lines.first());
    // Compares whole fields, so "NAME" does not find "GROUP NAME"; a missing column gives -1.
    auto column = [&](const char* name) { return header.indexOf(QLatin1String(name)); };
    const qsizetype index = column("INDEX");
    const qsizetype name = column("NAME");
    if (index < 0 || name < 0) {
        reading.Failure = QCoreApplication::translate("DiscFiles", "タイトルの CSV の見出し行（INDEX，NAME…）がありません．");
        return reading;
    }
    const qsizetype groupRange = column("GROUP RANGE");
    const qsizetype groupName = column("GROUP NAME");
    const qsizetype groupWide = column("GROUP FULL WIDTH NAME");
    const qsizetype wideName = column("FULL WIDTH NAME");
    const qsizetype album = column("HIMD ALBUM");
    const qsizetype artist = column("HIMD ARTIST");
    const qsizetype duration = column("DURATION");
    const qsizetype encoding = column("ENCODING");

    QString discTitle;
    QString discWide;
    bool discSeen = false;
    for (qsizetype l = 1; l < lines.size(); ++l) {
        if (lines[l].trimmed().isEmpty())
            continue;
        const QStringList fields = SplitFields(lines[l]);
        // A missing column and a row that is too short both read as empty, so optional columns
        // need no tests of their own.
        auto field = [&](qsizetype at) { return at >= 0 && at < fields.size() ? fields[at] : QString(); };
        const QString number = field(index).trimmed();
        // The disc's own row comes first (index 0); a row without an index is a group alone.
        if (!discSeen && number == QLatin1String("0")) {
            discSeen = true;
            discTitle = field(name);
            discWide = field(wideName);
            continue;
        }
        if (!field(groupRange).trimmed().isEmpty() || !field(groupName).isEmpty()) {
            DiscGroup group;
            group.Name = field(groupName);
            group.FullWidthName = field(groupWide);
            // The number this row's track will get, since it is added further down.
            const int track = static_cast<int>(reading.Disc.Tracks.size()) + 1;
            if (!ReadRange(field(groupRange), group.First, group.Last)) {
                // A group named without its range: the tracks that name it one after another.
                if (!number.isEmpty() && !reading.Disc.Groups.empty() && reading.Disc.Groups.back().Name == group.Name &&
                    reading.Disc.Groups.back().Last == track - 1) {
                    reading.Disc.Groups.back().Last = track;
                    group.First = reading.Disc.Groups.back().First;
                }
                else {
                    // A row with neither index nor range becomes 1 to 0, an empty group.
                    group.First = number.isEmpty() ? 1 : track;
                }
                group.Last = number.isEmpty() ? 0 : track;
            }
            // Each track of a group names it again: one group per range.
            const bool known = std::any_of(reading.Disc.Groups.begin(), reading.Disc.Groups.end(), [&](const DiscGroup& g) {
                return g.First == group.First && g.Last == group.Last && g.Name == group.Name;
            });
            if (!known)
                reading.Disc.Groups.push_back(group);
        }
        // A group alone adds no track, so it does not shift the numbers of later ones.
        if (number.isEmpty())
            continue;
        DiscTrack track;
        track.Title = field(name);
        track.FullWidthTitle = field(wideName);
        track.Album = field(album);
        track.Artist = field(artist);
        track.Seconds = ReadDuration(field(duration));
        track.Mode = field(encoding).trimmed();
        reading.Disc.Tracks.push_back(track);
    }
    // The export writes the disc title as the disc holds it, groups and all, or as plain text.
    std::vector<DiscGroup> groups = std::move(reading.Disc.Groups);
    ApplyDiscTitles(reading.Disc, discTitle, discWide);
    // Groups from the rows win; if there were none, whatever the title call left in place stays.
    if (!groups.empty())
        reading.Disc.Groups = std::move(groups);
    // No column states the disc type, so one track with an album or artist is enough to mark it.
    reading.Disc.HiMD = std::any_of(reading.Disc.Tracks.begin(), reading.Disc.Tracks.end(),
                                    [](const DiscTrack& t) { return !t.Album.isEmpty() || !t.Artist.isEmpty(); });
    return reading;
}
