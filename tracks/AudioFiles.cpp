#include "tracks/AudioFiles.h"

#include "platform/BoundedRead.h"
#include "tracks/StoppableStream.h"
#include "tracks/TrackText.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <memory>
#include <fileref.h>
#include <tpropertymap.h>

namespace {

// A folder dropped by mistake (a home folder) must not keep the program reading for minutes.
constexpr int MaxFolderFiles = 2000;

// Everything but Entry serves the sorting and the album fields and is dropped at the end; 0 in
// Disc or Number means not given.
struct AudioTrack {
    QString Path;
    TrackEntry Entry;
    QString Album;
    QString AlbumArtist;
    int Disc = 0;
    int Number = 0;
};

QString Property(const TagLib::PropertyMap& properties, const char* key)
{
    const auto found = properties.find(key);
    if (found == properties.end() || found->second.isEmpty())
        return QString();
    // Only the first value of a tag with several is used; to8Bit(true) gives the UTF-8 that
    // fromStdString expects.
    return QString::fromStdString(found->second.front().to8Bit(true)).trimmed();
}

// "3/12" is track 3.
int LeadingNumber(const QString& text)
{
    int n = 0;
    qsizetype i = 0;
    // The bound is tested before each step, so n ends at 999999 at most and a long run of digits
    // cannot overflow. Text without a leading digit gives 0.
    while (i < text.size() && text[i].isDigit() && n < 100000)
        n = n * 10 + text[i++].digitValue();
    return n;
}

// An audio file open in TagLib, through a stream that a stop can end.
struct OpenedAudio {
    std::unique_ptr<StoppableStream> Stream;   // outlives the file TagLib reads from it
    TagLib::FileRef File;
};

OpenedAudio OpenAudio(const QString& path, const std::atomic<bool>* stop)
{
    OpenedAudio opened;
    // TagLib reads what it is given: a pipe or a device under an audio name would block it or
    // never end.
    if (!QFileInfo(path).isFile())
        return opened;
    opened.Stream = std::make_unique<StoppableStream>(path, stop);
    if (opened.Stream->isOpen())
        opened.File = TagLib::FileRef(opened.Stream.get(), true, TagLib::AudioProperties::Average);
    return opened;
}

// A file of an audio kind in which TagLib finds no stream at all (a file of zeros named .mp3:
// no length, rate, sample rate or channel) is no audio.
bool HasAudioStream(const TagLib::AudioProperties* audio)
{
    return audio && (audio->lengthInMilliseconds() > 0 || audio->bitrate() > 0 || audio->sampleRate() > 0 || audio->channels() > 0);
}

std::optional<double> SecondsOf(const TagLib::FileRef& file)
{
    const TagLib::AudioProperties* audio = file.audioProperties();
    // A null FileRef has no audio properties either, so AudioFileSeconds can pass on whatever
    // OpenAudio returns. A length of 0 counts as unknown.
    if (!audio || audio->lengthInMilliseconds() <= 0)
        return std::nullopt;
    return audio->lengthInMilliseconds() / 1000.0;
}

std::optional<AudioTrack> ReadOne(const QString& path, const std::atomic<bool>* stop)
{
    const OpenedAudio opened = OpenAudio(path, stop);
    const TagLib::FileRef& file = opened.File;
    if (file.isNull() || !HasAudioStream(file.audioProperties()))
        return std::nullopt;
    const TagLib::PropertyMap properties = file.file()->properties();
    AudioTrack track;
    track.Path = path;
    track.Entry.Title = Property(properties, "TITLE");
    // A file name carries the track number more often than not: "03 Title.flac" is "Title",
    // or the label would read "03 03 Title".
    if (track.Entry.Title.isEmpty())
        track.Entry.Title = WithoutLeadingNumber(QFileInfo(path).completeBaseName());
    track.Entry.Performer = Property(properties, "ARTIST");
    track.Entry.Seconds = SecondsOf(file);
    track.Album = Property(properties, "ALBUM");
    track.AlbumArtist = Property(properties, "ALBUMARTIST");
    track.Disc = LeadingNumber(Property(properties, "DISCNUMBER"));
    track.Number = LeadingNumber(Property(properties, "TRACKNUMBER"));
    return track;
}

}  // namespace

// A folder below that cannot be read is named, not passed over, and so is a folder of more
// files than the limit: none of its files is read, where a part of it would be files picked
// in no order of the user's.
AudioFileList ListAudioFiles(const QStringList& paths)
{
    AudioFileList listed;
    QStringList& files = listed.Files;
    std::vector<TrackReadFailure>& failures = listed.Failures;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (!info.exists()) {
            failures.push_back({path, QCoreApplication::translate("AudioFiles", "ファイルが見つかりません．")});
            continue;
        }
        if (!info.isDir()) {
            files << path;
            continue;
        }
        if (const QString why = FolderListingFailure(path); !why.isEmpty()) {
            failures.push_back({path, why});
            continue;
        }
        QStringList inFolder;
        bool tooMany = false;
        QDirIterator it(path, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString entry = it.next();
            const QFileInfo found = it.fileInfo();
            if (found.isDir()) {
                if (const QString why = found.isSymLink() ? QString() : FolderListingFailure(entry); !why.isEmpty())
                    failures.push_back({entry, why});
                continue;
            }
            if (inFolder.size() >= MaxFolderFiles) {
                tooMany = true;
                break;
            }
            inFolder << entry;
        }
        if (tooMany)
            failures.push_back({path, QCoreApplication::translate("AudioFiles", "フォルダのファイルが多すぎます（%1 個まで）．").arg(MaxFolderFiles)});
        else
            files << inFolder;
    }
    files.removeDuplicates();
    return listed;
}

// Walks both texts in step, comparing runs of digits by value and the rest character by character:
// "track2" comes before "track10" because the run "2" is shorter than "10".
bool NaturalLess(const QString& a, const QString& b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            qsizetype ei = i;
            qsizetype ej = j;
            while (ei < a.size() && a[ei].isDigit())
                ++ei;
            while (ej < b.size() && b[ej].isDigit())
                ++ej;
            // Without leading zeros, the longer run is the larger number.
            QStringView da = QStringView(a).mid(i, ei - i);
            QStringView db = QStringView(b).mid(j, ej - j);
            // One digit is kept, so "000" compares as "0".
            while (da.size() > 1 && da.front() == u'0')
                da = da.mid(1);
            while (db.size() > 1 && db.front() == u'0')
                db = db.mid(1);
            if (da.size() != db.size())
                return da.size() < db.size();
            if (const int c = da.compare(db); c != 0)
                return c < 0;
            i = ei;
            j = ej;
            continue;
        }
        if (a[i] != b[j])
            return a[i] < b[j];
        ++i;
        ++j;
    }
    if ((a.size() - i) != (b.size() - j))
        return (a.size() - i) < (b.size() - j);
    // Texts that get here differ at most in leading zeros; the plain comparison puts "02" before
    // "2", so different texts do not count as equal.
    return a < b;
}

std::optional<double> AudioFileSeconds(const QString& path)
{
    if (path.isEmpty())
        return std::nullopt;
    return SecondsOf(OpenAudio(path, nullptr).File);
}

TrackReading ReadAudioFiles(const QStringList& paths)
{
    return ReadListedAudioFiles(ListAudioFiles(paths), nullptr);
}

TrackReading ReadListedAudioFiles(AudioFileList listed, ReadControl* control)
{
    TrackReading reading;
    reading.Failures = std::move(listed.Failures);
    std::vector<AudioTrack> tracks;
    const std::atomic<bool>* stop = control ? control->Stop : nullptr;
    for (const QString& file : std::as_const(listed.Files)) {
        if (control && control->Stopped())
            return reading;
        // A file that cannot be opened is named with the reason; TagLib would only say it
        // is no audio. Only a file TagLib read nothing from is looked at for that: the files
        // of an album are read with one look each before TagLib opens them (OpenAudio).
        if (std::optional<AudioTrack> track = ReadOne(file, stop))
            tracks.push_back(std::move(*track));
        else if (const FileRead check = CheckOpenableFile(file); !check.Ok() && QFileInfo(file).isFile())
            reading.Failures.push_back({file, check.Reason});
        else
            reading.Skipped << file;
        if (control)
            control->Step();
    }
    // A reading stopped while TagLib read its last file has nothing sure of that file.
    if (control && control->Stopped())
        return reading;
    // A file whose tags give no disc or no track number (0) comes after those that give one:
    // a bonus file without tags beside a tagged album would otherwise become track 1 and move
    // every other track down by one.
    const auto before = [](int a, int b) { return a != 0 && (b == 0 || a < b); };
    std::stable_sort(tracks.begin(), tracks.end(), [&before](const AudioTrack& a, const AudioTrack& b) {
        if (a.Disc != b.Disc)
            return before(a.Disc, b.Disc);
        if (a.Number != b.Number)
            return before(a.Number, b.Number);
        return NaturalLess(a.Path, b.Path);
    });

    QString commonArtist;
    bool artistsAgree = true;
    for (const AudioTrack& track : tracks) {
        if (reading.List.Album.isEmpty())
            reading.List.Album = track.Album;
        if (reading.List.AlbumPerformer.isEmpty())
            reading.List.AlbumPerformer = track.AlbumArtist;
        if (!track.Entry.Performer.isEmpty()) {
            if (commonArtist.isEmpty())
                commonArtist = track.Entry.Performer;
            else if (commonArtist != track.Entry.Performer)
                artistsAgree = false;
        }
    }
    if (reading.List.AlbumPerformer.isEmpty() && artistsAgree)
        reading.List.AlbumPerformer = commonArtist;
    for (AudioTrack& track : tracks) {
        track.Entry.Number = track.Number;
        reading.List.Tracks.push_back(std::move(track.Entry));
    }
    return reading;
}
