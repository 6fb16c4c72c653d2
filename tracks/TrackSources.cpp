/*
 * Reads the paths of one import, of whatever kinds, into a single track list. PartsOf first sorts
 * them into parts without changing their order, ReadTrackSources counts the steps from these, and
 * ReadPart then reads each part with the reader for its kind. The results are appended one after
 * another, so a source that fails adds its failure and the rest are still read.
 */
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
#include <vector>

namespace {

// A list of even a thousand tracks is a few tens of kilobytes.
constexpr qint64 MaxListBytes = 1 << 20;

// Files of these endings are audio whatever they hold: they are not read twice to be sure.
bool IsAudioPath(const QString& path)
{
    // Built once and compared without regard to case, so "A.FLAC" counts too.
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
    // A folder may carry such an ending as well and must not be read as a file; the disk is asked
    // only when the ending matches.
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

TrackReading ReadTextFile(const QString& path)
{
    TrackReading reading;
    // A file beyond MaxListBytes, 1,048,576 bytes, is not meant to be taken in as a list; the
    // reason ReadBoundedFile gives is passed on as the failure.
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

namespace {

// One step of a reading: a source by itself, or a run of audio sources next to each other,
// listed before anything is read so that the progress knows the whole count.
enum class SourceKind { Cue, Himd, Disc, Text, Csv, Audio };

struct SourcePart {
    SourceKind Kind = SourceKind::Audio;
    QString Path;
    DiscFileReading Disc;      // a listing or an export, known by what it holds
    AudioFileList AudioFiles;
};

// Paths a.mp3, b.flac, x.cue, c.mp3 become three parts: audio with two files, the sheet, audio
// with one. The order of the tests matters: a disc listing is known by its content, so a .txt or
// .csv that holds one is taken as a disc before its ending is looked at. What no test claims,
// ordinary folders included, stays audio.
std::vector<SourcePart> PartsOf(const QStringList& paths)
{
    std::vector<SourcePart> parts;
    QStringList audio;
    auto flushAudio = [&] {
        if (!audio.isEmpty())
            parts.push_back({SourceKind::Audio, QString(), {}, ListAudioFiles(audio)});
        audio.clear();
    };
    for (const QString& path : paths) {
        SourcePart part{SourceKind::Audio, path, {}, {}};
        if (IsCueSheetPath(path))
            part.Kind = SourceKind::Cue;
        else if (IsHimdFolder(path))
            part.Kind = SourceKind::Himd;
        else if (!IsAudioPath(path) && !QFileInfo(path).isDir() && (part.Disc = ReadDiscFile(path)).Kind != DiscFileKind::None)
            part.Kind = SourceKind::Disc;   // whatever its name
        else if (IsTextListPath(path))
            part.Kind = SourceKind::Text;
        else if (IsTitlesCsvPath(path))
            part.Kind = SourceKind::Csv;
        if (part.Kind == SourceKind::Audio) {
            audio << path;
            continue;
        }
        // The audio gathered so far comes before this source, so its part has to be added first to
        // keep the order of the paths.
        flushAudio();
        parts.push_back(std::move(part));
    }
    flushAudio();
    return parts;
}

// Audio returns at once, without the Step at the end: its files are counted singly in Total, and
// the control is handed on to their reader. Its file list is moved out, so a part can be read only
// once.
TrackReading ReadPart(SourcePart& part, ReadControl* control)
{
    TrackReading reading;
    switch (part.Kind) {
    case SourceKind::Audio: return ReadListedAudioFiles(std::move(part.AudioFiles), control);
    case SourceKind::Cue: reading = ReadCueSheet(part.Path); break;
    case SourceKind::Himd: reading = DiscTrackReading(ReadHimdFolder(part.Path), part.Path); break;
    case SourceKind::Disc: reading = DiscTrackReading(part.Disc.Reading, part.Path); break;
    case SourceKind::Text: reading = ReadTextFile(part.Path); break;
    // A CSV that holds a disc was already taken as one in PartsOf, so this branch just finds the
    // reason to report. The fallback text keeps Failure from being empty, which DiscTrackReading
    // would take for a disc that was read.
    case SourceKind::Csv: {
        const FileRead file = ReadBoundedFile(part.Path, MaxListBytes);
        DiscReading csv;
        csv.Failure = file.Ok() ? ParseTitlesCsv(DecodeDiscText(file.Bytes)).Failure : file.Reason;
        if (csv.Failure.isEmpty())
            csv.Failure = QCoreApplication::translate("TrackSources", "曲目が 1 行もありません．");
        reading = DiscTrackReading(csv, part.Path);
        break;
    }
    }
    if (control)
        control->Step();
    return reading;
}

}  // namespace

TrackReading ReadTrackSources(const QStringList& paths, ReadControl* control)
{
    std::vector<SourcePart> parts = PartsOf(paths);
    if (control) {
        // The counts start afresh, so a control can be used again. Two audio files and one sheet
        // give a Total of 3.
        control->Done = 0;
        control->Total = 0;
        for (const SourcePart& part : parts)
            control->Total += part.Kind == SourceKind::Audio ? static_cast<int>(part.AudioFiles.Files.size()) : 1;
    }
    TrackReading reading;
    for (SourcePart& part : parts) {
        // A stop between parts leaves the loop with what was read so far; the caller has to ask
        // the control whether the list is complete.
        if (control && control->Stopped())
            break;
        AppendReading(reading, ReadPart(part, control));
    }
    return reading;
}
