// Writes the inputs of bench/compare.sh into a folder: 1,000 version-4 labels under in/, a
// style library of about 20 MB, big.sty, one of 1 MB, small.sty, one of 20 MB whose body is
// bytes that are no text, binary.sty, face.KVT, the first label's texts in the shipped
// library's disc face style, a CUE sheet of 99 tracks, album99.cue, and 500 tagged FLAC files
// of silence under flac/.
//   bench_fixtures FOLDER
#include "bench/support/BenchFixtures.h"
#include "core/LabelModel.h"
#include "files/LabelFile.h"
#include "files/LabelRead.h"
#include "styles/StyleLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <cstdio>
#include <fileref.h>
#include <tpropertymap.h>
#include <memory>

namespace {

bool Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// A sheet of face labels is printed in a face style: the labels' own style draws on plain
// paper only. The style is the first the library names so, as bench_sheet chooses it.
bool WriteFaceLabel(const QString& label, const QString& path)
{
    const auto library = std::make_unique<StyleTable>();
    LabelFileRead read = ReadAnyLabelFile(label);
    if (!read.Ok() || !LoadStyleLibrary(QStringLiteral(KV_SOURCE_DIR "/data/Kovrina.sty"), *library))
        return false;
    for (int i = 1; i <= library->Count; ++i) {
        const LabelStyle& style = library->Slots[static_cast<std::size_t>(i)];
        if (style.Name.contains(QStringLiteral("面ラベル")))
            return Write(path, LabelFileBytes(read.Texts, style));
    }
    return false;
}

// 99 tracks of one file, with titles and performers of the lengths albums have.
QByteArray CueSheet99()
{
    QByteArray text = "REM GENRE Pop\r\nPERFORMER \"山田花子\"\r\nTITLE \"九十九の歌\"\r\nFILE \"album.flac\" WAVE\r\n";
    for (int i = 1; i <= 99; ++i) {
        const int seconds = (i - 1) * 40;
        text += QStringLiteral("  TRACK %1 AUDIO\r\n    TITLE \"歌 その %1（ライブ）\"\r\n    PERFORMER \"山田花子 feat. 鈴木一郎\"\r\n"
                               "    INDEX 01 %2:%3:00\r\n")
                    .arg(i, 2, 10, QLatin1Char('0'))
                    .arg(seconds / 60, 2, 10, QLatin1Char('0'))
                    .arg(seconds % 60, 2, 10, QLatin1Char('0'))
                    .toUtf8();
    }
    return text;
}

// Copies of the stored second and a half of silence, each with the tags of an album's track.
bool WriteFlacAlbum(const QDir& folder)
{
    QFile stored(QStringLiteral(KV_SOURCE_DIR "/tests/data/tracks/silence-1.5s.flac"));
    if (!stored.open(QIODevice::ReadOnly) || !folder.mkpath(QStringLiteral("flac")))
        return false;
    const QByteArray bytes = stored.readAll();
    for (int i = 1; i <= 500; ++i) {
        const QString path = folder.filePath(QStringLiteral("flac/%1.flac").arg(i, 3, 10, QLatin1Char('0')));
        if (!Write(path, bytes))
            return false;
        TagLib::FileRef file(QFile::encodeName(path).constData());
        if (file.isNull())
            return false;
        TagLib::PropertyMap tags;
        tags["TITLE"] = TagLib::String(QStringLiteral("曲 %1").arg(i).toStdString(), TagLib::String::UTF8);
        tags["ARTIST"] = TagLib::String("山田花子", TagLib::String::UTF8);
        tags["ALBUM"] = TagLib::String("五百曲", TagLib::String::UTF8);
        tags["TRACKNUMBER"] = TagLib::String(std::to_string(i));
        file.file()->setProperties(tags);
        if (!file.save())
            return false;
    }
    return true;
}

// The header of a library, then bytes that are no text: a binary file given a library's name.
QByteArray BinaryLibrary(qsizetype bytes)
{
    QByteArray library = "KOVRINA STYLE FILE\r\n";
    QRandomGenerator random(932);
    while (library.size() < bytes)
        library += static_cast<char>(random.bounded(256));
    return library;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 2 || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: bench_fixtures FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("in")) || !folder.mkpath(QStringLiteral("out")))
        return 1;
    for (int i = 0; i < 1000; ++i)
        if (!Write(folder.filePath(QStringLiteral("in/label%1.KVS").arg(i, 4, 10, QLatin1Char('0'))), Version4Label(i)))
            return 1;
    if (!WriteFaceLabel(folder.filePath(QStringLiteral("in/label0000.KVS")), folder.filePath(QStringLiteral("face.KVT"))))
        return 1;
    const bool written = Write(folder.filePath(QStringLiteral("big.sty")), LargeStyleLibrary(20 * 1024 * 1024)) &&
                         Write(folder.filePath(QStringLiteral("small.sty")), LargeStyleLibrary(1024 * 1024)) &&
                         Write(folder.filePath(QStringLiteral("binary.sty")), BinaryLibrary(20 * 1024 * 1024)) &&
                         Write(folder.filePath(QStringLiteral("album99.cue")), CueSheet99()) && WriteFlacAlbum(folder);
    return written ? 0 : 1;
}
