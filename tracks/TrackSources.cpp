#include "tracks/TrackSources.h"

#include "platform/BoundedRead.h"
#include "tracks/AudioFiles.h"
#include "disc/DiscFiles.h"
#include "tracks/CueSheet.h"
#include "tracks/DiscTracks.h"
#include "tracks/TrackText.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>

namespace {

// A list of even a thousand tracks is a few tens of kilobytes.
constexpr qint64 MaxListBytes = 1 << 20;

// Files of these endings are audio whatever they hold: they are not read twice to be sure.
bool IsAudioPath(const QString& path)
{
    static const QStringList endings = {QStringLiteral(".flac"), QStringLiteral(".mp3"),  QStringLiteral(".ogg"),
                                        QStringLiteral(".oga"),  QStringLiteral(".opus"), QStringLiteral(".m4a"),
                                        QStringLiteral(".mp4"),  QStringLiteral(".aac"),  QStringLiteral(".wav"),
                                        QStringLiteral(".aif"),  QStringLiteral(".aiff"), QStringLiteral(".wma"),
                                        QStringLiteral(".ape"),  QStringLiteral(".wv"),   QStringLiteral(".mpc")};
    return std::any_of(endings.begin(), endings.end(), [&](const QString& e) { return path.endsWith(e, Qt::CaseInsensitive); });
}

}  // namespace

bool IsTitlesCsvPath(const QString& path)
{
    return path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive) && !QFileInfo(path).isDir();
}

bool IsCueSheetPath(const QString& path)
{
    return path.endsWith(QLatin1String(".cue"), Qt::CaseInsensitive) && !QFileInfo(path).isDir();
}

bool IsTextListPath(const QString& path)
{
    return path.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive) && !QFileInfo(path).isDir();
}

TrackReading ReadPastedText(const QString& text)
{
    TrackReading reading;
    reading.List = ParsePlainText(text);
    return reading;
}

TrackReading ReadTextFile(const QString& path)
{
    TrackReading reading;
    const FileRead file = ReadBoundedFile(path, MaxListBytes);
    if (!file.Ok()) {
        reading.Failures.push_back({path, file.Reason});
        return reading;
    }
    reading.List = ParsePlainText(DecodeTrackText(file.Bytes));
    if (reading.List.Tracks.empty())
        reading.Failures.push_back({path, QCoreApplication::translate("TrackSources", "曲目が 1 行もありません．")});
    return reading;
}

TrackReading ReadTrackSources(const QStringList& paths)
{
    TrackReading reading;
    QStringList audio;
    auto flushAudio = [&] {
        if (!audio.isEmpty())
            AppendReading(reading, ReadAudioFiles(audio));
        audio.clear();
    };
    for (const QString& path : paths) {
        if (IsCueSheetPath(path)) {
            flushAudio();
            AppendReading(reading, ReadCueSheet(path));
        } else if (IsHimdFolder(path)) {
            flushAudio();
            AppendReading(reading, DiscTrackReading(ReadHimdFolder(path), path));
        } else if (DiscFileReading disc; !IsAudioPath(path) && !QFileInfo(path).isDir() &&
                                         (disc = ReadDiscFile(path)).Kind != DiscFileKind::None) {
            // A listing or an export is known by what it holds, whatever its name.
            flushAudio();
            AppendReading(reading, DiscTrackReading(disc.Reading, path));
        } else if (IsTextListPath(path)) {
            flushAudio();
            AppendReading(reading, ReadTextFile(path));
        } else if (IsTitlesCsvPath(path)) {
            flushAudio();
            const FileRead file = ReadBoundedFile(path, MaxListBytes);
            DiscReading csv;
            csv.Failure = file.Ok() ? ParseTitlesCsv(DecodeDiscText(file.Bytes)).Failure : file.Reason;
            if (csv.Failure.isEmpty())
                csv.Failure = QCoreApplication::translate("TrackSources", "曲目が 1 行もありません．");
            AppendReading(reading, DiscTrackReading(csv, path));
        } else {
            audio << path;
        }
    }
    flushAudio();
    return reading;
}
