// kovrina-cli tracks and new: track lists as JSON, and new label files from them.
#include "app/FileCommands.h"
#include "cli/CliCommands.h"
#include "core/Document.h"
#include "styles/StyleLibrary.h"
#include "tests/support/AppFixture.h"
#include "tests/support/AudioFixtures.h"
#include "tests/support/CliRun.h"
#include "tests/support/TestFiles.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The bytes the program's own Save writes for a new label of the library's style, with the
// texts set over it.
QByteArray SavedNewLabel(const QString& library, int style, const QList<QPair<int, QString>>& texts, const QString& path)
{
    // The expected bytes come from the program's own new and save steps, not from a stored file,
    // so they follow changes to the format. The fixture is made before the first use of App() and
    // lives until the bytes are read back. If loading or saving fails the result is empty, which
    // callers must rule out before they compare.
    AppFixture app;
    if (!LoadStyleLibrary(library, App().Styles))
        return QByteArray();
    // The new document comes first, and the style and texts are laid over it. A field that texts
    // does not list keeps what a new label starts with.
    NewDocument();
    // The slot index is the number that --style takes, so style 2 here stands for --style 2. The
    // caller must name a slot that the library fills.
    CurrentLabel().SetStyle(App().Styles.Slots[static_cast<std::size_t>(style)]);
    for (const auto& [field, text] : texts)
        CurrentLabel().SetText(field, text);
    // The path has to be set before saving, since the save call is given no file name.
    CurrentLabel().SetPath(path);
    if (!SaveLabelFile(true))
        return QByteArray();
    return ReadBytes(path);
}

}  // namespace

// Tests of the new command compare whole files: the one the command writes and the one
// SavedNewLabel makes with the same style and texts. Each test and data row starts with an empty
// folder, so it has to write its own inputs, and no output of an earlier row can pass for its own.
class TestCliTracks : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString Path(const QString& name) const { return dir_.filePath(name); }

    // A folder of two tagged files of one album and a picture.
    QString AlbumFolder()
    {
        // Gives the folder's path, or a null string when one of the audio files could not be made.
        // Callers check for that first, so that a broken fixture is not taken for a fault of the
        // command.
        const QString folder = Path("album");
        QDir().mkpath(folder);
        const QString album = QStringLiteral("夏の終わりに");
        const QString artist = QStringLiteral("山田花子");
        // Track 2 is written first, so the order the tests expect cannot come from the order in
        // which the files were made. Its performer differs from the album's artist, while the
        // other two tracks share it. The tags are title, performer, album, album artist and track
        // number, in that order.
        if (!CopyAudioFile(folder + "/02.flac", "silence-1.5s.flac", {QStringLiteral("風のうた"), QStringLiteral("鈴木一郎"), album, artist, "2", ""}) ||
            !MakeAudioFile(folder + "/01.wav", WavBytes(2.0), {QStringLiteral("夜明け"), artist, album, artist, "1", ""}) ||
            !MakeAudioFile(folder + "/03.mp3", Mp3Bytes(40), {QStringLiteral("海"), artist, album, artist, "3", ""}))
            return QString();
        // The picture is not audio, so the track list must name it as skipped and still succeed.
        WriteBytes(folder + "/cover.jpg", "\xFF\xD8 picture");
        return folder;
    }

private slots:
    void init()
    {
        QVERIFY(dir_.isValid());
        // removeRecursively deletes the folder itself along with its contents, so it has to be
        // made again before a test can write into it.
        QDir(dir_.path()).removeRecursively();
        QDir().mkpath(dir_.path());
    }

    void tracksPrintsTheTextsTheTracksAndWhatWasSkipped()
    {
        const QString folder = AlbumFolder();
        QVERIFY(!folder.isEmpty());
        const CliRun run = RunInProcess({"tracks", folder});
        QCOMPARE(run.Status, Exit_Success);
        // The skipped picture is told in the JSON alone, and the error stream stays empty.
        QVERIFY2(run.Err.isEmpty(), run.Err.constData());
        const QJsonObject json = run.Json();
        // QJsonObject sorts its keys, so both key lists here are alphabetical.
        QCOMPARE(json.keys(), QStringList({"skipped", "texts", "tracks"}));

        const QJsonObject texts = json["texts"].toObject();
        QCOMPARE(texts.keys(), QStringList({"Artist", "Contents1", "Contents2", "Contents3", "Time", "Title"}));
        QCOMPARE(texts["Title"].toString(), QStringLiteral("夏の終わりに"));
        // The label's artist is the album's, not the first performer found: track 2 is by someone
        // else.
        QCOMPARE(texts["Artist"].toString(), QStringLiteral("山田花子"));
        // 2 + 1.5 + 1.04 seconds, added up and then rounded to the nearest second.
        QCOMPARE(texts["Time"].toString(), QStringLiteral("0:05"));
        QCOMPARE(texts["Contents1"].toString(), QStringLiteral("01 夜明け"));
        // The performer is added only where it differs from the album's artist, so tracks 1 and 3
        // show their title alone. The length is left out too, as --durations is not given.
        QCOMPARE(texts["Contents2"].toString(), QStringLiteral("02 風のうた / 鈴木一郎"));
        QCOMPARE(texts["Contents3"].toString(), QStringLiteral("03 海"));

        const QJsonArray tracks = json["tracks"].toArray();
        QCOMPARE(tracks.size(), 3);
        const QJsonObject second = tracks[1].toObject();
        QCOMPARE(second["number"].toInt(), 2);
        QCOMPARE(second["title"].toString(), QStringLiteral("風のうた"));
        QCOMPARE(second["performer"].toString(), QStringLiteral("鈴木一郎"));
        // The JSON keeps the length as measured, and only the texts for the label are rounded.
        QCOMPARE(second["seconds"].toDouble(), 1.5);
        // Skipped files are given with their folder, so a caller can find them again.
        QCOMPARE(json["skipped"].toArray(), QJsonArray({folder + "/cover.jpg"}));
    }

    void tracksOptionsShapeTheContents()
    {
        WriteBytes(Path("list.txt"), QStringLiteral("1. 一 1:00\n2. 二\n3. 三 0:30\n").toUtf8());
        // Filling takes the columns one after the other, two tracks each: tracks 1 and 2 go to the
        // first, track 3 to the second, and nothing is left for the third.
        const CliRun run = RunInProcess({"tracks", Path("list.txt"), "--durations", "--columns", "fill", "--per-column", "2"});
        QCOMPARE(run.Status, Exit_Success);
        const QJsonObject texts = run.Json()["texts"].toObject();
        // Line ends inside a column are CR LF, as the label keeps them.
        QCOMPARE(texts["Contents1"].toString(), QStringLiteral("01 一 1:00\r\n02 二"));
        QCOMPARE(texts["Contents2"].toString(), QStringLiteral("03 三 0:30"));
        QCOMPARE(texts["Contents3"].toString(), QString());
        // The known lengths add up to 1:00 + 0:30 = 1:30. The plus sign says that the whole is
        // longer, because track 2 has no length.
        QCOMPARE(texts["Time"].toString(), QStringLiteral("1:30+"));
        // A typed list knows no album: those fields stay as they are.
        QVERIFY(texts["Title"].isNull());
        // isNull holds for a JSON null and not for an absent key, which would be undefined. The
        // fields are therefore listed even when the source has no text for them.
        QVERIFY(texts["Artist"].isNull());
        // A length that is not known is null too, so it cannot be mistaken for a track of zero
        // seconds.
        QVERIFY(run.Json()["tracks"].toArray()[1].toObject()["seconds"].isNull());
    }

    void aDashReadsTheListFromStandardInput()
    {
        const QByteArray list = QStringLiteral("01 夜明け 3:00\r\n02 風のうた 4:00\r\n").toUtf8();
        // Standard input needs a process of its own, so this test runs the built program. Input is
        // set before each run, and the same object serves for both lists.
        CliProgram program;
        program.Input = list;
        CliRun run = program.Run({"tracks", "-"});
        QCOMPARE(run.Status, 0);
        QCOMPARE(run.Json()["texts"].toObject()["Contents1"].toString(), QStringLiteral("01 夜明け"));
        // The lengths are added up for the time, 3:00 + 4:00 = 7:00, even though the track lines
        // leave them out without --durations.
        QCOMPARE(run.Json()["texts"].toObject()["Time"].toString(), QStringLiteral("7:00"));

        // Shift-JIS on standard input reads as well.
        program.Input = QByteArray("1. \x96\xe9\x96\xbe\x82\xaf\n");
        // The title's first byte, 0x96, cannot begin a character in UTF-8, so the list has to be
        // recognized as Shift-JIS for the title below to come out right.
        run = program.Run({"tracks", "-"});
        QCOMPARE(run.Status, 0);
        QCOMPARE(run.Json()["tracks"].toArray()[0].toObject()["title"].toString(), QStringLiteral("夜明け"));
    }

    void sourcesThatCannotBeReadAreNamedWithTheReason()
    {
        WriteBytes(Path("bad.cue"), "not a sheet at all\n");
        QDir().mkpath(Path("pictures"));
        WriteBytes(Path("pictures/a.jpg"), "\xFF\xD8");
        // Two sources fail for different reasons. Both must be told, in the order given, so the
        // command may not stop at the first.
        CliRun run = RunInProcess({"tracks", Path("bad.cue"), Path("none.flac")});
        QCOMPARE(run.Status, Exit_FileFailed);
        QVERIFY(run.Out.isEmpty());
        QCOMPARE(run.ErrText(), QStringLiteral("kovrina-cli: %1: CUE シートとして読めませんでした．\n"
                                               "kovrina-cli: %2: ファイルが見つかりません．\n")
                                    .arg(Path("bad.cue"), Path("none.flac")));

        // A picture beside tracks is only skipped, but a folder that yields no track at all is a
        // failure, told with the folder's name.
        run = RunInProcess({"tracks", Path("pictures")});
        QCOMPARE(run.Status, Exit_FileFailed);
        QCOMPARE(run.ErrText(), QStringLiteral("kovrina-cli: %1: 曲が見つかりませんでした．\n").arg(Path("pictures")));
    }

    // A sheet that holds a NUL is refused whole, with its line, never read up to the NUL.
    void aSheetWithANulIsRefusedAtItsLine()
    {
        // The NUL is put in by replace because a QByteArray made from a plain literal ends at its
        // first NUL, which would cut the sheet short at that point. It lands in the sixth line,
        // the title of track 2.
        WriteBytes(Path("nul.cue"), QByteArray("TITLE \"Album\"\nFILE \"a.wav\" WAVE\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n"
                                               "  TRACK 02 AUDIO\n    TITLE \"Two@\"\n    INDEX 01 01:00:00\n")
                                        .replace('@', QByteArray(1, '\0')));
        const CliRun run = RunInProcess({"tracks", Path("nul.cue")});
        QCOMPARE(run.Status, Exit_FileFailed);
        // Track 1 is complete before the NUL, and still nothing of it may be printed.
        QVERIFY(run.Out.isEmpty());
        QCOMPARE(run.ErrText(), QStringLiteral("kovrina-cli: %1: 6 行目に NUL（値が 0 のバイト）があります．CUE シートは文字だけのファイルです．\n")
                                    .arg(Path("nul.cue")));
    }

    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        // No test writes a.cue or x.pdf, so these rows also show that the arguments are judged
        // before a source is opened; otherwise the status would be that of a failed file.
        QTest::newRow("no source") << QStringList{"tracks"} << "曲目の読み込み元";
        QTest::newRow("standard input twice") << QStringList{"tracks", "-", "-"} << "標準入力（-）は一度だけ";
        QTest::newRow("an unknown way to fill") << QStringList{"tracks", "a.cue", "--columns", "wide"} << "--columns の値「wide」";
        // --per-column has a meaning only when the columns are filled one after the other, so it
        // is refused without --columns fill and not silently ignored.
        QTest::newRow("per column without filling") << QStringList{"tracks", "a.cue", "--per-column", "5"} << "--columns fill と一緒に";
        QTest::newRow("no tracks a column") << QStringList{"tracks", "a.cue", "--columns", "fill", "--per-column", "0"}
                                            << "--per-column の値「0」";
        QTest::newRow("new without an output") << QStringList{"new", "a.cue"} << "出力ファイル（-o）";
        QTest::newRow("new into a file that is no label") << QStringList{"new", "a.cue", "-o", "x.pdf"} << ".KVT で終わる名前";
        // The same -o that new cannot do without is unknown to tracks, which prints its result.
        QTest::newRow("tracks writes no file") << QStringList{"tracks", "a.cue", "-o", "x.KVT"} << "-o というオプションはありません";
    }

    void usageErrors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const CliRun run = RunInProcess(arguments);
        QCOMPARE(run.Status, Exit_Usage);
        QVERIFY(run.Out.isEmpty());
        QVERIFY2(run.ErrText().contains(message), qPrintable(run.ErrText()));
    }

    void newWritesWhatSaveWritesForANewLabel()
    {
        const QString folder = AlbumFolder();
        QVERIFY(!folder.isEmpty());
        // Neither --library nor --style is given, so the result must match style 1 of the shipped
        // library. With --durations each track is rounded by itself: 1.5 seconds become 0:02 and
        // 1.04 become 0:01.
        const CliRun run = RunInProcess({"new", folder, "--durations", "-o", Path("new.KVT")});
        QCOMPARE(run.Status, Exit_Success);
        QVERIFY2(run.Err.isEmpty(), run.Err.constData());

        // The program's own library, style 1, a new label's texts and the import's over them.
        const QByteArray expected = SavedNewLabel(QStringLiteral(KV_SOURCE_DIR "/data/Kovrina.sty"), 1,
                                                  {{Field_Title, QStringLiteral("夏の終わりに")},
                                                   {Field_Artist, QStringLiteral("山田花子")},
                                                   {Field_Time, QStringLiteral("0:05")},
                                                   {Field_Contents1, QStringLiteral("01 夜明け 0:02")},
                                                   {Field_Contents2, QStringLiteral("02 風のうた / 鈴木一郎 0:02")},
                                                   {Field_Contents3, QStringLiteral("03 海 0:01")},
                                                   {Field_Source, QString()}},
                                                  Path("saved.KVT"));
        QVERIFY(!expected.isEmpty());
        // The two files have different names, so the bytes can be equal only if nothing of the
        // path is stored in the label.
        QCOMPARE(ReadBytes(Path("new.KVT")), expected);
        // Audio files tell nothing of where the music came from: no "CD" of a new label.
        QVERIFY(!expected.contains(QByteArray("\0CD\0", 4)));
    }

    // --title, --subtitle, --artist, --source and --time put their text in the field, over what
    // the track list gives; a CUE sheet or a typed list keeps the new label's "CD".
    void newTakesTheTextsOfItsOptions_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QStringList>("options");
        // This column holds the texts laid over a new label to get the expected file. A field left
        // out of a row is expected to keep the new label's own text.
        QTest::addColumn<QList<QPair<int, QString>>>("texts");
        using Texts = QList<QPair<int, QString>>;
        QTest::newRow("every text over a typed list")
            << QStringLiteral("list.txt")
            << QStringList{"--title", "夏/秋: ライブ", "--subtitle", "Disc 1", "--artist", "山田花子", "--source", "MD", "--time", "80:00"}
            << Texts{{Field_Contents1, "01 One"}, {Field_Contents2, "02 Two"}, {Field_Contents3, ""}, {Field_Title, "夏/秋: ライブ"},
                     {Field_SubTitle, "Disc 1"}, {Field_Artist, "山田花子"}, {Field_Source, "MD"}, {Field_Time, "80:00"}};
        // Field_Source is not listed, so the expected file keeps the CD that a new label starts
        // with.
        QTest::newRow("a typed list keeps CD")
            << QStringLiteral("list.txt") << QStringList{"--title", "T"}
            << Texts{{Field_Contents1, "01 One"}, {Field_Contents2, "02 Two"}, {Field_Contents3, ""}, {Field_Title, "T"}};
        // Only the title is replaced, and the album's other texts stay. Track 1 runs from 00:00 to
        // 03:00, but track 2 ends with a.wav, which the test does not provide, so its length is
        // unknown and the time is 3:00+.
        QTest::newRow("the album's title replaced")
            << QStringLiteral("album.cue") << QStringList{"--title", "別の題"}
            << Texts{{Field_Title, "別の題"}, {Field_Artist, "山田花子"}, {Field_Time, "3:00+"}, {Field_Contents1, "01 夜明け"},
                     {Field_Contents2, "02 海"}, {Field_Contents3, ""}};
        QTest::newRow("an empty text given is empty")
            << QStringLiteral("album.cue") << QStringList{"--artist", ""}
            << Texts{{Field_Title, "夏の終わりに"}, {Field_Artist, ""}, {Field_Time, "3:00+"}, {Field_Contents1, "01 夜明け"},
                     {Field_Contents2, "02 海"}, {Field_Contents3, ""}};
    }
    void newTakesTheTextsOfItsOptions()
    {
        QFETCH(QString, input);
        QFETCH(QStringList, options);
        using Texts = QList<QPair<int, QString>>;
        // QFETCH is a macro, and the comma in QPair<int, QString> would split its argument in two;
        // the alias hides it. The type still has to be the one the column was added with.
        QFETCH(Texts, texts);
        // Both inputs are written for every row, whichever the row uses, because init has just
        // emptied the folder.
        WriteBytes(Path("list.txt"), "1. One\n2. Two\n");
        WriteBytes(Path("album.cue"), QStringLiteral("PERFORMER \"山田花子\"\r\nTITLE \"夏の終わりに\"\r\nFILE \"a.wav\" WAVE\r\n"
                                                     "  TRACK 01 AUDIO\r\n    TITLE \"夜明け\"\r\n    INDEX 01 00:00:00\r\n"
                                                     "  TRACK 02 AUDIO\r\n    TITLE \"海\"\r\n    INDEX 01 03:00:00\r\n")
                                          .toUtf8());
        const CliRun run = RunInProcess(QStringList{"new", Path(input), "-o", Path("given.KVT")} + options);
        QCOMPARE(run.Status, Exit_Success);
        QVERIFY2(run.Err.isEmpty(), run.Err.constData());
        const QByteArray expected = SavedNewLabel(QStringLiteral(KV_SOURCE_DIR "/data/Kovrina.sty"), 1, texts, Path("saved.KVT"));
        QVERIFY(!expected.isEmpty());
        QCOMPARE(ReadBytes(Path("given.KVT")), expected);
    }

    void newTakesTheNamedLibrarysStyle()
    {
        WriteBytes(Path("small.sty"), AppFixture::SmallLibrary());
        WriteBytes(Path("list.txt"), "1. One\n2. Two\n");
        // Style 2 of a library named on the command line must be the one that is used, not the
        // default style 1 checked above.
        CliRun run = RunInProcess({"new", Path("list.txt"), "-o", Path("two.KVT"), "--library", Path("small.sty"), "--style", "2"});
        QCOMPARE(run.Status, Exit_Success);
        // No length is listed and Field_Time is left out, so the expected file keeps the new
        // label's time.
        const QByteArray expected = SavedNewLabel(Path("small.sty"), 2,
                                                  {{Field_Contents1, "01 One"}, {Field_Contents2, "02 Two"}, {Field_Contents3, ""}},
                                                  Path("saved.KVT"));
        QVERIFY(!expected.isEmpty());
        QCOMPARE(ReadBytes(Path("two.KVT")), expected);
        // A new label's time stays where the list tells no length.
        QVERIFY(expected.contains(QByteArray("\0" "74:00\0", 7)));

        // 9 is a valid style number, but this library has no such style. That is known only after
        // reading it, so the status is a failed file and not a usage error, and no output may be
        // made.
        run = RunInProcess({"new", Path("list.txt"), "-o", Path("nine.KVT"), "--library", Path("small.sty"), "--style", "9"});
        QCOMPARE(run.Status, Exit_FileFailed);
        QVERIFY(!QFileInfo::exists(Path("nine.KVT")));
        QVERIFY2(run.ErrText().contains(QStringLiteral("スタイル 9 はありません")), qPrintable(run.ErrText()));
    }

    // new tells each text of the label it wrote that had to be shortened, as render tells
    // them of that file, and still succeeds; a label whose texts fit says nothing. Both in the
    // process and in the program, where the measuring is left to the drawing module.
    void newTellsTheTextsItShortened_data()
    {
        QTest::addColumn<bool>("program");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QList<int>>("cut");
        // The title has to be too long for three separate boxes, so that each of them is told and
        // not just the first.
        const QString longTitle =
            QStringLiteral("真夜中のカーニバルと、ガラスの観覧車が回る坂の街で踊る人々のための組曲と長い長い夜のための前奏曲と後奏曲とその他の小品集");
        // The face's title box, and the two spines, which hold the title beside the artist.
        QTest::newRow("a long title, in the process") << false << longTitle << QList<int>{1, 11, 35};
        // The built program must name the same elements as the run in process, 1, 11 and 35. If
        // the two measured text differently, these paired rows would disagree.
        QTest::newRow("a long title, the program") << true << longTitle << QList<int>{1, 11, 35};
        QTest::newRow("a title that fits, in the process") << false << QStringLiteral("夏の終わりに") << QList<int>{};
        QTest::newRow("a title that fits, the program") << true << QStringLiteral("夏の終わりに") << QList<int>{};
    }

    void newTellsTheTextsItShortened()
    {
        QFETCH(bool, program);
        QFETCH(QString, title);
        QFETCH(QList<int>, cut);
        WriteBytes(Path("list.txt"), "1. 夜明け 3:45\n");
        QFile::remove(Path("cut.KVT"));
        // The library is named outright, so that the element numbers belong to the same style
        // whichever way the command is run.
        const QStringList arguments = {"new", Path("list.txt"), "--library", QStringLiteral(KV_SOURCE_DIR "/data/Kovrina.sty"),
                                       "--title", title, "-o", Path("cut.KVT")};
        const CliRun run = program ? RunProgram(arguments) : RunInProcess(arguments);
        QCOMPARE(run.Status, Exit_Success);
        QVERIFY(QFileInfo::exists(Path("cut.KVT")));
        // The expected lines are built whole, one for each element in the order of cut. For a
        // title that fits the list stays empty, and then the error stream has to be silent.
        QStringList told;
        for (const int element : cut)
            told << QStringLiteral("kovrina-cli: %1: 要素 %2 の文字が枠に収まらず，短くしました．")
                        .arg(QDir::toNativeSeparators(Path("cut.KVT")))
                        .arg(element);
        // The last message ends with a line feed, which would leave an empty entry at the end of
        // the split. Comparing the full lists also catches a message too many or in the wrong
        // order.
        QCOMPARE(run.ErrText().split(u'\n', Qt::SkipEmptyParts), told);
        // Drawing the written file must lead to the very same messages, which ties what new tells
        // to the label as saved and not to the texts it was given.
        const CliRun render = RunInProcess({"render", Path("cut.KVT"), "--trace"});
        QCOMPARE(render.ErrText(), run.ErrText());
    }
};

QTEST_MAIN(TestCliTracks)
#include "test_cli_tracks.moc"
