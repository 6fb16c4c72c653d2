// The album's picture found where a track list comes from: a picture in each tag format,
// written into small audio files with TagLib's own writer, and the images of the folder.
#include "core/Picture.h"
#include "tests/support/AudioFixtures.h"
#include "tests/support/PictureFixtures.h"
#include "tracks/CoverPictures.h"

#include <QtTest>

#include <attachedpictureframe.h>
#include <flacfile.h>
#include <flacpicture.h>
#include <id3v2tag.h>
#include <mp4coverart.h>
#include <mp4file.h>
#include <mp4tag.h>
#include <mpegfile.h>
#include <opusfile.h>
#include <vorbisfile.h>
#include <xiphcomment.h>

namespace {

// Makes small audio files in a temporary folder, embeds pictures in them through TagLib and
// compares what EmbeddedPicture and FindCoverPicture give back with the bytes that went in. A test
// calls MakeTrack first, because AddPictures opens a file that already exists and extends its tag;
// images beside the track come from WriteFile, and the search runs last. The slots ending in _data
// supply rows for the slot of the same name, and each run has its own temporary folder, so nothing
// carries over between rows.
TagLib::ByteVector Vector(const QByteArray& bytes)
{
    return TagLib::ByteVector(bytes.constData(), static_cast<unsigned int>(bytes.size()));
}

// The picture is handed over as a bare pointer: the FLAC file or Xiph comment that receives it
// through addPicture owns and deletes it, so callers must not.
TagLib::FLAC::Picture* FlacPicture(const QByteArray& bytes, TagLib::FLAC::Picture::Type type)
{
    auto* picture = new TagLib::FLAC::Picture;
    picture->setType(type);
    // Only the first four bytes decide the type. Whatever does not begin like a PNG is labelled
    // image/jpeg, including the plain text that one test embeds.
    picture->setMimeType(bytes.startsWith("\x89PNG") ? "image/png" : "image/jpeg");
    picture->setData(Vector(bytes));
    return picture;
}

// Writes a back cover and then the front cover into the file's own kind of tag.
bool AddPictures(const QString& path, const QByteArray& back, const QByteArray& front)
{
    // The encoded name stays in a variable because TagLib is given a pointer into it.
    const QByteArray name = QFile::encodeName(path);
    const QString suffix = QFileInfo(path).suffix();
    if (suffix == u"mp3") {
        TagLib::MPEG::File file(name.constData(), false);
        // The back cover goes first, so a reader that simply took the first picture would fail the
        // test.
        for (const auto& [bytes, type] : {std::pair{back, TagLib::ID3v2::AttachedPictureFrame::BackCover},
                                          std::pair{front, TagLib::ID3v2::AttachedPictureFrame::FrontCover}}) {
            if (bytes.isEmpty())
                continue;
            auto* frame = new TagLib::ID3v2::AttachedPictureFrame;
            frame->setType(type);
            frame->setMimeType("image/jpeg");
            frame->setPicture(Vector(bytes));
            // Passing true creates the ID3v2 tag if the file has none. The tag takes ownership of
            // the frame.
            file.ID3v2Tag(true)->addFrame(frame);
        }
        return file.save(TagLib::MPEG::File::ID3v2);
    }
    if (suffix == u"flac") {
        TagLib::FLAC::File file(name.constData(), false);
        // Only the back cover may be left out here; the front is added without a check, so callers
        // must pass bytes for it.
        if (!back.isEmpty())
            file.addPicture(FlacPicture(back, TagLib::FLAC::Picture::BackCover));
        file.addPicture(FlacPicture(front, TagLib::FLAC::Picture::FrontCover));
        return file.save();
    }
    if (suffix == u"ogg" || suffix == u"opus") {
        // Vorbis and Opus files carry the same kind of comment, so one lambda fills both; only the
        // file class that saves it differs.
        auto add = [&](TagLib::Ogg::XiphComment* tag) {
            if (!back.isEmpty())
                tag->addPicture(FlacPicture(back, TagLib::FLAC::Picture::BackCover));
            tag->addPicture(FlacPicture(front, TagLib::FLAC::Picture::FrontCover));
        };
        if (suffix == u"ogg") {
            TagLib::Ogg::Vorbis::File file(name.constData(), false);
            add(file.tag());
            return file.save();
        }
        TagLib::Ogg::Opus::File file(name.constData(), false);
        add(file.tag());
        return file.save();
    }
    if (suffix == u"m4a") {
        TagLib::MP4::File file(name.constData(), false);
        TagLib::MP4::CoverArtList covers;
        // A covr item has no front or back type, only an order, so the front cover is put first
        // here, unlike in the other formats.
        covers.append(TagLib::MP4::CoverArt(TagLib::MP4::CoverArt::JPEG, Vector(front)));
        if (!back.isEmpty())
            covers.append(TagLib::MP4::CoverArt(TagLib::MP4::CoverArt::JPEG, Vector(back)));
        file.tag()->setItem("covr", TagLib::MP4::Item(covers));
        return file.save();
    }
    // A suffix without a branch, such as wav, reports failure, and the caller's QVERIFY stops the
    // test.
    return false;
}

// A short write counts as a failure. The file is closed when the function returns, so the search
// can read it at once.
bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The suffix alone picks the source: flac and ogg are copied from sample files, the others are
// built from generated bytes. A suffix that matches no branch gets WAV content.
bool MakeTrack(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix();
    const AudioTags tags{QStringLiteral("夜明け"), QStringLiteral("山田花子"), QStringLiteral("夏"), QString(),
                         QStringLiteral("1"), QString()};
    if (suffix == u"flac")
        return CopyAudioFile(path, "silence-1.5s.flac", tags);
    if (suffix == u"ogg")
        return CopyAudioFile(path, "silence-2s.ogg", tags);
    if (suffix == u"mp3")
        return MakeAudioFile(path, Mp3Bytes(40), tags);
    if (suffix == u"opus")
        return MakeAudioFile(path, OpusBytes(1.0), tags);
    if (suffix == u"m4a")
        return MakeAudioFile(path, M4aBytes(1.0), tags);
    return MakeAudioFile(path, WavBytes(0.5), tags);
}

}  // namespace

class TestCoverPictures : public QObject {
    Q_OBJECT

private slots:
    void frontCoverOfEachFormat_data();
    void frontCoverOfEachFormat();
    void folderImages_data();
    void folderImages();
    void embeddedBeforeFolder();
    void unusablePictures_data();
    void unusablePictures();
};

void TestCoverPictures::frontCoverOfEachFormat_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("withBack");
    QTest::newRow("MP3: ID3v2 APIC, front cover after a back cover") << u"01.mp3"_qs << true;
    QTest::newRow("FLAC: its picture blocks, front after back") << u"01.flac"_qs << true;
    QTest::newRow("Ogg Vorbis: pictures in the comment") << u"01.ogg"_qs << true;
    QTest::newRow("Opus: pictures in the comment") << u"01.opus"_qs << true;
    QTest::newRow("M4A: covr, the first of its covers") << u"01.m4a"_qs << true;
}

void TestCoverPictures::frontCoverOfEachFormat()
{
    QFETCH(QString, file);
    QFETCH(bool, withBack);
    QTemporaryDir dir;
    const QString path = dir.filePath(file);
    QVERIFY(MakeTrack(path));
    const QByteArray front = RealCoverBytes();
    // The back cover is a small grey PNG, so comparing with the front's bytes shows which picture
    // was taken.
    const QByteArray back = PngBytes(8, 8, Qt::gray);
    QVERIFY(AddPictures(path, withBack ? back : QByteArray(), front));
    QCOMPARE(EmbeddedPicture(path), front);
    // The search gets the folder here, while folderImages gives it the track's own path; both must
    // lead to a picture.
    const FoundPicture found = FindCoverPicture({dir.path()});
    QCOMPARE(found.Bytes, front);
    QCOMPARE(QFileInfo(found.Source).fileName(), file);
    QVERIFY(found.Problems.isEmpty());
}

void TestCoverPictures::folderImages_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("chosen");
    // The list order is not the ranking: front.png is written first, yet cover.jpg must win.
    QTest::newRow("cover before folder and front") << QStringList{"front.png", "Folder.jpg", "cover.jpg"} << u"cover.jpg"_qs;
    QTest::newRow("names in any case") << QStringList{"FOLDER.JPEG"} << u"FOLDER.JPEG"_qs;
    QTest::newRow("front when it is the only one") << QStringList{"front.png", "back.jpg"} << u"front.png"_qs;
    // cover.txt has a fitting base name but no image suffix. The empty expected name means that
    // nothing may be found.
    QTest::newRow("other names are no album pictures") << QStringList{"back.jpg", "scan.png", "cover.txt"} << QString();
}

void TestCoverPictures::folderImages()
{
    QFETCH(QStringList, files);
    QFETCH(QString, chosen);
    QTemporaryDir dir;
    QVERIFY(MakeTrack(dir.filePath(QStringLiteral("01.wav"))));
    // The colour comes from a hash of the name, cut to 24 bits, so that the bytes tell the files
    // apart. The .jpg names hold PNG data too, and are still expected to be accepted.
    for (const QString& f : files)
        QVERIFY(WriteFile(dir.filePath(f), f.endsWith(u"txt") ? QByteArray("cover") : PngBytes(6, 6, QColor(qHash(f) & 0xFFFFFF))));
    const FoundPicture found = FindCoverPicture({dir.filePath(QStringLiteral("01.wav"))});
    QCOMPARE(QFileInfo(found.Source).fileName(), chosen);
    if (!chosen.isEmpty()) {
        QFile file(dir.filePath(chosen));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The picture must arrive byte for byte as it is on disk, not encoded again.
        QCOMPARE(found.Bytes, file.readAll());
    } else {
        QVERIFY(!found.Found());
    }
}

void TestCoverPictures::embeddedBeforeFolder()
{
    QTemporaryDir dir;
    const QString track = dir.filePath(QStringLiteral("01.flac"));
    QVERIFY(MakeTrack(track));
    QVERIFY(AddPictures(track, QByteArray(), RealCoverBytes()));
    QVERIFY(WriteFile(dir.filePath(QStringLiteral("cover.png")), PngBytes(6, 6, Qt::red)));
    QCOMPARE(FindCoverPicture({track}).Bytes, RealCoverBytes());
}

// A picture that cannot be used is named with its reason, and the search goes on.
void TestCoverPictures::unusablePictures_data()
{
    QTest::addColumn<QByteArray>("embedded");
    QTest::addColumn<QByteArray>("folder");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<bool>("folderUsed");
    const QByteArray jpeg = RealCoverBytes();
    // A third of the JPEG keeps its beginning, so it is still recognised as an image and reported
    // as cut off, not as an unknown format.
    QTest::newRow("a damaged embedded cover: the folder's is taken")
        << jpeg.first(jpeg.size() / 3) << PngBytes(6, 6, Qt::red) << u"01.flac: 画像が壊れています（途中で切れています）．"_qs << true;
    QTest::newRow("an embedded text: the folder's is taken")
        << QByteArray("not a picture at all") << PngBytes(6, 6, Qt::red) << u"01.flac: JPEG または PNG の画像ではありません．"_qs << true;
    QByteArray big = jpeg;
    // Padding with zeros keeps the JPEG beginning, which leaves size as the reason for refusal.
    // The limit is 16777216 bytes, so one more gives the 16777217 in the message.
    big.resize(MaxPictureBytes + 1, '\0');
    QTest::newRow("a folder picture of 16 MB and one byte: none")
        << QByteArray() << big << u"cover.jpg: 画像が大きすぎます（16777217 バイト）．ラベルに入れられる画像は 16 MB までです．"_qs << false;
}

void TestCoverPictures::unusablePictures()
{
    QFETCH(QByteArray, embedded);
    QFETCH(QByteArray, folder);
    QFETCH(QString, problem);
    QFETCH(bool, folderUsed);
    QTemporaryDir dir;
    const QString track = dir.filePath(QStringLiteral("01.flac"));
    QVERIFY(MakeTrack(track));
    // With no embedded bytes the step is skipped, since AddPictures would otherwise store an empty
    // front cover.
    if (!embedded.isEmpty())
        QVERIFY(AddPictures(track, QByteArray(), embedded));
    QVERIFY(WriteFile(dir.filePath(QStringLiteral("cover.jpg")), folder));
    const FoundPicture found = FindCoverPicture({dir.path()});
    // The whole list is compared, so a second message or a changed wording fails as well.
    QCOMPARE(found.Problems, QStringList{problem});
    QCOMPARE(found.Found(), folderUsed);
    if (folderUsed)
        QCOMPARE(found.Bytes, folder);
}

QTEST_MAIN(TestCoverPictures)
#include "test_coverpictures.moc"
