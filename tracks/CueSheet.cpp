#include "tracks/CueSheet.h"

#include "platform/BoundedRead.h"
#include "platform/FileNames.h"
#include "platform/QuietErrors.h"
#include "tracks/AudioFiles.h"
#include "tracks/CueScan.h"
#include "tracks/TrackText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <libcue.h>
#include <memory>

namespace {

// A sheet is a page of text; anything much larger is not one.
constexpr qint64 MaxSheetBytes = 1 << 20;
constexpr double FramesPerSecond = 75.0;

struct CdDeleter {
    void operator()(Cd* cd) const { cd_delete(cd); }
};

QString TextOf(Cdtext* text, Pti pti)
{
    const char* value = text ? cdtext_get(pti, text) : nullptr;
    return value ? QString::fromUtf8(value).trimmed() : QString();
}

// A sheet written on Windows names its files with backslashes, sometimes with the rippers'
// own full path: the file is looked for as named below the sheet's folder, then by its name
// alone beside the sheet.
QString AudioPath(const QString& folder, const char* named)
{
    if (!named || !*named)
        return QString();
    QString name = QString::fromUtf8(named);
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QDir dir(folder);
    const QString asNamed = dir.filePath(name);
    if (!QFileInfo(name).isAbsolute() && QFileInfo(asNamed).isFile())
        return asNamed;
    return dir.filePath(QFileInfo(name).fileName());
}

}  // namespace

TrackReading ParseCueSheet(QByteArrayView bytes, const QString& folder, const QString& path)
{
    TrackReading reading;
    // libcue reads UTF-8: a Shift-JIS sheet is handed over converted. Its strings keep their
    // bytes, so what comes back is UTF-8 either way.
    // Lines may end in CR LF, LF or CR alone (as old Macintosh rippers wrote them); libcue
    // knows no CR alone, so every line end is handed over as LF.
    QString text = DecodeTrackText(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const CueScan scan = ScanCueSheet(text);
    // libcue reads a sheet as a C string and would end it at a NUL without a word. A NUL has no
    // place in a text file: it is a damaged sheet, or one in a form of text that is not ours
    // (UTF-16 without its byte-order mark), and a part of it taken for the whole is worse than
    // a refusal that says where.
    if (scan.ZeroLine > 0) {
        reading.Failures.push_back({path, QCoreApplication::translate("CueSheet", "%1 行目に NUL（値が 0 のバイト）があります．CUE シートは文字だけのファイルです．")
                                              .arg(scan.ZeroLine)});
        return reading;
    }
    if (scan.BadTrackLine > 0) {
        reading.Failures.push_back({path, QCoreApplication::translate("CueSheet", "%1 行目「%2」は曲の行として読めません（TRACK，番号，AUDIO などの種類の順です）．")
                                              .arg(scan.BadTrackLine)
                                              .arg(ShownPath(scan.BadTrackText.left(80)))});
        return reading;
    }
    if (scan.BadIndexLine > 0) {
        reading.Failures.push_back({path, QCoreApplication::translate("CueSheet", "%1 行目「%2」の時間が正しくありません（秒は 59，フレームは 74 までです）．")
                                              .arg(scan.BadIndexLine)
                                              .arg(ShownPath(scan.BadIndexText.left(80)))});
        return reading;
    }
    if (scan.Tracks > MaxCueTracks) {
        reading.Failures.push_back({path, QCoreApplication::translate("CueSheet", "CUE シートの曲は %1 曲までです（このシートには %2 曲あります）．")
                                              .arg(MaxCueTracks)
                                              .arg(scan.Tracks)});
        return reading;
    }
    const QByteArray utf8 = text.toUtf8();
    std::unique_ptr<Cd, CdDeleter> cd;
    {
        // The parser tells its complaints on the error stream, a character at a time; the
        // failure below says it once, in the user's words.
        QuietErrors quiet;
        cd.reset(cue_parse_string(utf8.constData()));
    }
    if (!cd) {
        reading.Failures.push_back({path, QCoreApplication::translate("CueSheet", "CUE シートとして読めませんでした．")});
        return reading;
    }
    Cdtext* disc = cd_get_cdtext(cd.get());
    reading.List.Album = TextOf(disc, PTI_TITLE);
    reading.List.AlbumPerformer = TextOf(disc, PTI_PERFORMER);

    struct Entry {
        TrackEntry Item;
        QString File;
        long Start = -1;   // INDEX 01, in frames from the start of its file
    };
    std::vector<Entry> entries;
    const int count = cd_get_ntrack(cd.get());
    // A track that libcue passed over would hand its length to the one before it. libcue also
    // passes over what it cannot read inside a line and may find a TRACK in the middle of one,
    // a track the sheet's lines do not hold.
    if (count < scan.Tracks) {
        reading.Failures.push_back({path, QCoreApplication::translate("CueSheet", "CUE シートの %1 曲のうち %2 曲しか読めませんでした．").arg(scan.Tracks).arg(count)});
        return reading;
    }
    if (count > scan.Tracks) {
        reading.Failures.push_back({path, QCoreApplication::translate("CueSheet", "CUE シートには曲の行が %1 行しかないのに，%2 曲と読めてしまいます（行の途中に TRACK があります）．")
                                              .arg(scan.Tracks)
                                              .arg(count)});
        return reading;
    }
    for (int i = 1; i <= count; ++i) {
        const Track* track = cd_get_track(cd.get(), i);
        // A data track of an enhanced CD is no music.
        if (!track || track_get_mode(track) != MODE_AUDIO)
            continue;
        Entry entry;
        Cdtext* text = track_get_cdtext(track);
        entry.Item.Title = TextOf(text, PTI_TITLE);
        if (entry.Item.Title.isEmpty())
            entry.Item.Title = QCoreApplication::translate("CueSheet", "トラック%1").arg(i, 2, 10, QLatin1Char('0'));
        entry.Item.Performer = TextOf(text, PTI_PERFORMER);
        entry.File = QString::fromUtf8(track_get_filename(track) ? track_get_filename(track) : "");
        entry.Start = track_get_index(track, 1);
        if (entry.Start < 0)
            entry.Start = track_get_start(track);
        entries.push_back(std::move(entry));
    }
    if (entries.empty()) {
        reading.Failures.push_back({path, QCoreApplication::translate("CueSheet", "CUE シートに曲がありません．")});
        return reading;
    }

    // A track lasts until the next one's INDEX 01 in the same file; the last track of a file
    // lasts until the file ends, which only the file itself tells.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Entry& entry = entries[i];
        const bool nextInSameFile = i + 1 < entries.size() && entries[i + 1].File == entry.File;
        if (nextInSameFile) {
            const long frames = entries[i + 1].Start - entry.Start;
            if (entry.Start >= 0 && frames >= 0)
                entry.Item.Seconds = frames / FramesPerSecond;
        } else if (entry.Start >= 0) {
            const QByteArray named = entry.File.toUtf8();
            const std::optional<double> fileSeconds = AudioFileSeconds(AudioPath(folder, named.constData()));
            if (fileSeconds && *fileSeconds >= entry.Start / FramesPerSecond)
                entry.Item.Seconds = *fileSeconds - entry.Start / FramesPerSecond;
        }
        reading.List.Tracks.push_back(std::move(entry.Item));
    }
    return reading;
}

TrackReading ReadCueSheet(const QString& path)
{
    const FileRead file = ReadBoundedFile(path, MaxSheetBytes);
    if (!file.Ok()) {
        TrackReading reading;
        reading.Failures.push_back({path, file.Reason});
        return reading;
    }
    return ParseCueSheet(file.Bytes, QFileInfo(path).absolutePath(), path);
}
