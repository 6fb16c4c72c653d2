/*
 * Reads a mixed list of sources into one reading. ReadTrackSources picks a reader for each path by
 * its ending and joins the results with AppendReading, so a failure in one source leaves the
 * tracks of the others in place.
 */
#include "tracks/TrackSources.h"

#include "platform/BoundedRead.h"
#include "tracks/AudioFiles.h"
#include "tracks/CueSheet.h"
#include "tracks/TrackText.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// A list of even a thousand tracks is a few tens of kilobytes.
constexpr qint64 MaxListBytes = 1 << 20;

}  // namespace

bool IsCueSheetPath(const QString& path)
{
    // A folder named "Live.cue" is no sheet and goes to the audio reader.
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
    // A file without tracks is a failure here, while ReadPastedText returns an empty list without
    // one.
    if (reading.List.Tracks.empty())
        reading.Failures.push_back({path, QCoreApplication::translate("TrackSources", "曲目が 1 行もありません．")});
    return reading;
}

TrackReading ReadTrackSources(const QStringList& paths)
{
    TrackReading reading;
    QStringList audio;
    // Audio paths gather until another kind of source or the end, so that ReadAudioFiles can sort
    // the run as a whole. Clearing keeps a run from being added twice.
    auto flushAudio = [&] {
        if (!audio.isEmpty())
            AppendReading(reading, ReadAudioFiles(audio));
        audio.clear();
    };
    for (const QString& path : paths) {
        if (IsCueSheetPath(path)) {
            flushAudio();
            AppendReading(reading, ReadCueSheet(path));
        } else if (IsTextListPath(path)) {
            flushAudio();
            AppendReading(reading, ReadTextFile(path));
        } else {
            audio << path;
        }
    }
    flushAudio();
    return reading;
}
