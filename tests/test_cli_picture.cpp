// The picture through the command-line tool: a folder of tagged files with an embedded cover
// becomes a label with `new`, `dump` describes its picture, `render` puts it in the PDF at its
// full pixel size; `--picture` names one, and one that cannot be used is refused.
#include "core/PictureBytes.h"
#include "files/LabelRead.h"
#include "tests/support/AudioFixtures.h"
#include "tests/support/CliRun.h"
#include "tests/support/PictureFixtures.h"

#include <QProcess>
#include <QtTest>

#include <flacfile.h>
#include <flacpicture.h>

namespace {

bool EmbedFront(const QString& path, const QByteArray& bytes)
{
    TagLib::FLAC::File file(QFile::encodeName(path).constData(), false);
    auto* picture = new TagLib::FLAC::Picture;
    picture->setType(TagLib::FLAC::Picture::FrontCover);
    picture->setMimeType("image/jpeg");
    picture->setData(TagLib::ByteVector(bytes.constData(), static_cast<unsigned int>(bytes.size())));
    file.addPicture(picture);
    return file.save();
}

const QString Library = QStringLiteral(KV_SOURCE_DIR "/data/Kovrina.sty");

}  // namespace

class TestCliPicture : public QObject {
    Q_OBJECT

private slots:
    void folderToLabelToPdf_data();
    void folderToLabelToPdf();
    void pictureOption_data();
    void pictureOption();
};

void TestCliPicture::folderToLabelToPdf_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("height");
    // The cover fills its frame and what lies beyond it is cut off: the PDF holds the part that
    // shows, every pixel of it. The 494 pixels across are the cover's whole width; a square
    // frame keeps 494 of its 500 rows, the card's wide frame (3616 x 2916 twips) 398.
    QTest::newRow("face with the cover on its left") << 11 << u"494"_qs;
    QTest::newRow("case card with the cover on its front") << 12 << u"398"_qs;
}

void TestCliPicture::folderToLabelToPdf()
{
    QFETCH(int, style);
    QFETCH(QString, height);
    QTemporaryDir dir;
    const QString album = dir.filePath(QStringLiteral("album"));
    QVERIFY(QDir().mkpath(album));
    const QByteArray jpeg = RealCoverBytes();
    for (int i = 1; i <= 2; ++i) {
        const QString track = album + QStringLiteral("/%1.flac").arg(i, 2, 10, QLatin1Char('0'));
        QVERIFY(CopyAudioFile(track, "silence-1.5s.flac",
                              AudioTags{QStringLiteral("曲 %1").arg(i), QStringLiteral("山田花子"), QStringLiteral("夏の終わりに"),
                                        QString(), QString::number(i), QString()}));
        QVERIFY(EmbedFront(track, jpeg));
    }
    const QString label = dir.filePath(QStringLiteral("disc.KVT"));
    CliRun run = RunInProcess({"new", album, "-o", label, "--library", Library, "--style", QString::number(style)});
    QVERIFY2(run.Status == 0, qPrintable(run.ErrText()));
    QFile file(label);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const LabelFileRead read = ReadLabelFileBytes(file.readAll());
    QCOMPARE(read.Picture, jpeg);
    QCOMPARE(read.Texts[Field_Title], u"夏の終わりに"_qs);

    run = RunInProcess({"dump", label});
    QCOMPARE(run.Status, 0);
    const QJsonObject picture = run.Json().value(u"picture"_qs).toObject();
    QCOMPARE(picture.value(u"bytes"_qs).toInt(), jpeg.size());
    QCOMPARE(picture.value(u"type"_qs).toString(), u"image/jpeg"_qs);
    QCOMPARE(picture.value(u"width"_qs).toInt(), 494);
    QVERIFY(!run.Out.contains(jpeg.toBase64().left(40)));

    const QString pdf = dir.filePath(QStringLiteral("disc.pdf"));
    run = RunProgram({"render", label, "-o", pdf});
    QVERIFY2(run.Status == 0, qPrintable(run.ErrText()));
    QProcess images;
    images.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    QVERIFY(images.waitForFinished(30000));
    const QStringList lines = QString::fromUtf8(images.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    // A heading of two lines, then one line per image: its page, number, type, width, height.
    QCOMPARE(lines.size(), 3);
    const QStringList columns = lines[2].simplified().split(u' ');
    QCOMPARE(columns[3], u"494"_qs);
    QCOMPARE(columns[4], height);
}

void TestCliPicture::pictureOption_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");   // empty: taken
    const QByteArray png = PngBytes(60, 40, Qt::darkRed);
    QTest::newRow("a PNG") << png << QString();
    QTest::newRow("cut short") << png.first(png.size() - 20) << u"画像が壊れています（途中で切れています）．"_qs;
    QTest::newRow("no image") << QByteArray("01 Track\n") << u"JPEG または PNG の画像ではありません．"_qs;
}

void TestCliPicture::pictureOption()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    QTemporaryDir dir;
    QFile list(dir.filePath(QStringLiteral("list.txt")));
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write("01 夜明け 3:45\n02 風のうた 4:02\n");
    list.close();
    QFile picture(dir.filePath(QStringLiteral("p.png")));
    QVERIFY(picture.open(QIODevice::WriteOnly));
    picture.write(bytes);
    picture.close();
    const QString label = dir.filePath(QStringLiteral("x.KVT"));
    const CliRun run = RunInProcess({"new", list.fileName(), "--picture", picture.fileName(), "-o", label});
    if (error.isEmpty()) {
        QVERIFY2(run.Status == 0, qPrintable(run.ErrText()));
        QFile file(label);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(ReadLabelFileBytes(file.readAll()).Picture, bytes);
    } else {
        QCOMPARE(run.Status, 1);
        QVERIFY2(run.ErrText().contains(error), qPrintable(run.ErrText()));
        QVERIFY(!QFile::exists(label));
    }
}

QTEST_MAIN(TestCliPicture)
#include "test_cli_picture.moc"
