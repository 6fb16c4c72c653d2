// kovrina-cli lookup, new --release and tracks --lookup against a loopback server of recorded
// replies, named to the tool through a settings file of the test's own.
#include "cli/CliCommands.h"
#include "files/LabelRead.h"
#include "tests/support/AudioFixtures.h"
#include "tests/support/CliRun.h"
#include "tests/support/ReplayServer.h"
#include "tests/support/TestFiles.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// init() serves the recorded replies for this release and the next under these IDs; the rows
// expect 13 tracks here, and 40 over the three media of the other.
const QString Japanese = u"4fdf1514-5876-4e62-bf1e-afd7cc873392"_qs;
const QString ThreeMedia = u"5c976ee2-d4d4-4932-8f16-54f2b50f8ac5"_qs;

// A CD second has 75 frames and CUE times are minutes:seconds:frames. For 7785 frames: 7785 / 75
// is 103 whole seconds, so 1 minute and 43 seconds, with 7785 % 75 = 60 frames left, which gives
// 01:43:60.
QString CueTime(long frames)
{
    return QStringLiteral("%1:%2:%3")
        .arg(frames / 75 / 60, 2, 10, QLatin1Char('0'))
        .arg(frames / 75 % 60, 2, 10, QLatin1Char('0'))
        .arg(frames % 75, 2, 10, QLatin1Char('0'));
}

// A CUE sheet of one image whose tracks start at the offsets, the image ending at leadOut.
void WriteDisc(const QString& folder, const std::vector<long>& offsets, long leadOut)
{
    QString sheet = u"FILE \"disc.m4a\" WAVE\n"_qs;
    // Offsets are absolute disc addresses, counted with the 150 frames (2 s) before the first
    // track, while INDEX times count from the start of the image. A track at 150 becomes 00:00:00
    // and one at 7935 becomes 01:43:60. An offset below 150 would give a negative time.
    for (std::size_t i = 0; i < offsets.size(); ++i)
        sheet += QStringLiteral("  TRACK %1 AUDIO\n    INDEX 01 %2\n").arg(i + 1, 2, 10, QLatin1Char('0')).arg(CueTime(offsets[i] - 150));
    // The sheet itself does not say where the last track ends. That comes from the length of the
    // audio file: a lead-out at 337258 makes it (337258 - 150) / 75, about 4494.8 s.
    WriteBytes(folder + u"/disc.cue"_qs, sheet.toUtf8());
    WriteBytes(folder + u"/disc.m4a"_qs, M4aBytes((leadOut - 150) / 75.0));
}

}  // namespace

// Every case runs between init() and cleanup() with an emptied folder, a new ReplayServer and a
// settings file that names its address. A typical test adds the replies it needs with Serve(),
// runs a command through Run() or RunBuiltTool(), and then checks the output, the written label or
// the requests the server has seen. Where a test replaces a reply of init(), it relies on the one
// served later being used.
class TestCliLookup : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    std::unique_ptr<ReplayServer> server_;
    QString settings_;

    QString Path(const QString& name) const { return dir_.filePath(name); }
    CliRun Run(QStringList arguments)
    {
        arguments << u"--settings"_qs << settings_;
        return RunInProcess(arguments);
    }
    // The built tool as a process, which runs tracks and new in its tracks module and makes
    // their look-ups in the lookup module that one loads. The server answers from this
    // process's event loop, which runs while the tool does.
    CliRun RunBuiltTool(QStringList arguments)
    {
        arguments << u"--settings"_qs << settings_;
        QProcess process;
        process.start(QStringLiteral(KV_BINARY_DIR "/bin/kovrina-cli"), arguments);
        CliRun run;
        if (!process.waitForStarted(30000))
            return run;
        // An event loop, and not waitForFinished(), because that would block this thread's loop
        // and leave the program's requests unanswered.
        QEventLoop loop;
        connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        // The program may have ended during waitForStarted(), before finished was connected.
        // exec() would then sit until the timer fires.
        if (process.state() != QProcess::NotRunning)
            loop.exec();
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
            return run;
        }
        // exitCode() is meaningful only after a normal exit; a crash becomes -1.
        run.Status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        run.Out = process.readAllStandardOutput();
        run.Err = process.readAllStandardError();
        return run;
    }

private slots:
    // Qt Test calls this before each data row too, so rows of one test share neither cache nor
    // output file nor the list of seen requests.
    void init()
    {
        QVERIFY(dir_.isValid());
        // removeRecursively() takes away the folder itself along with its content, so it is made
        // again before anything is written.
        QDir(dir_.path()).removeRecursively();
        QDir().mkpath(dir_.path());
        // A cache of the test's own: every case asks the server afresh.
        qputenv("XDG_CACHE_HOME", QFile::encodeName(Path(u"cache"_qs)));
        server_ = std::make_unique<ReplayServer>();
        const QByteArray base = server_->Address().toLatin1();
        settings_ = Path(u"Kovrina.ini"_qs);
        // The three services share one address and are told apart by the first part of the path:
        // /mb, /caa and /gnudb. The server has to exist before this, as its address goes into the
        // file.
        WriteBytes(settings_, "[Online]\r\nMusicBrainz=" + base + "/mb\r\nCoverArt=" + base + "/caa\r\nGnudb=" + base +
                                  "/gnudb\r\nTimeoutSeconds=2\r\n");
        server_->Serve(u"/mb/ws/2/release?query="_qs, RecordedReply(u"musicbrainz/search/ealva-release-search-lions.json"_qs));
        server_->Serve(u"/mb/ws/2/release/"_qs + Japanese, RecordedReply(u"musicbrainz/release/picard-eval_release_4fdf1514.json"_qs));
        server_->Serve(u"/mb/ws/2/release/"_qs + ThreeMedia, RecordedReply(u"musicbrainz/release/picard-eval_release_5c976ee2.json"_qs));
        // The archive knows no cover of these releases: the recorded 404 body of the web
        // service stands in for the archive's own 404, of which no recording exists.
        server_->Serve(u"/caa/"_qs, RecordedNotFound());
    }
    // Runs after failed cases as well, so no server is left over for the next one.
    void cleanup() { server_.reset(); }

    void lookupListsTheCandidates_data()
    {
        QTest::addColumn<bool>("builtTool");
        QTest::newRow("in this process") << false;
        QTest::newRow("the built tool, from its module") << true;
    }

    void lookupListsTheCandidates()
    {
        QFETCH(bool, builtTool);
        const QStringList arguments{u"lookup"_qs, u"The Black Crowes"_qs, u"Lions"_qs};
        const CliRun run = builtTool ? RunBuiltTool(arguments) : Run(arguments);
        QCOMPARE(run.Status, Exit_Success);
        QVERIFY2(run.Err.isEmpty(), run.Err.constData());
        const QJsonArray candidates = run.Json()[u"candidates"_qs].toArray();
        QCOMPARE(candidates.size(), 7);
        const QJsonObject first = candidates[0].toObject();
        // QJsonObject returns its keys sorted, so the list is alphabetical and does not tell the
        // order of the printed text.
        QCOMPARE(first.keys(), QStringList({"artist", "country", "date", "format", "id", "title", "tracks"}));
        QCOMPARE(first[u"id"_qs].toString(), u"ca2866c0-e204-4b0e-8fd2-00823863e2b2"_qs);
        QCOMPARE(first[u"artist"_qs].toString(), u"The Black Crowes"_qs);
        QCOMPARE(first[u"country"_qs].toString(), u"CA"_qs);
        // What was asked: both names, as a search of the service.
        QCOMPARE(server_->Seen.size(), std::size_t(1));
        // fromPercentEncoding() does not turn + into a space, so the spaces of the query have to
        // arrive as %20 to match. The artist comes first on the command line but second in the
        // query.
        const QString target = QUrl::fromPercentEncoding(server_->Seen[0].Target);
        QVERIFY2(target.contains(u"release:\"Lions\" AND artist:\"The Black Crowes\""_qs), qPrintable(target));
    }

    void lookupFailure()
    {
        ServedReply busy;
        busy.Status = 503;
        busy.Reason = "Service Unavailable";
        // The documented form of the rate limit's refusal; no recorded one exists.
        busy.Headers = {{"Retry-After", "3"}};
        // This has to win over the search reply init() served under a longer path. The 3 of
        // Retry-After comes back in the message as the seconds to wait.
        server_->Serve(u"/mb/"_qs, busy);
        const CliRun run = Run({u"lookup"_qs, u"Lions"_qs});
        QCOMPARE(run.Status, Exit_FileFailed);
        QVERIFY(run.Out.isEmpty());
        QCOMPARE(run.ErrText(), u"kovrina-cli: MusicBrainz: サーバーが混み合っていて断られました．3 秒ほど待ってからもう一度お試し下さい．\n"_qs);
    }

    void newFromARelease_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("tracks");
        QTest::addColumn<QString>("first");
        QTest::addColumn<bool>("builtTool");
        // The elements whose texts new tells were cut: 40 tracks are more than the card's
        // last column holds.
        QTest::addColumn<QList<int>>("cut");
        QTest::newRow("a Japanese release") << QStringList{u"--release"_qs, Japanese} << u"三毒史"_qs << 13 << u"01 鶏と蛇と豚"_qs << false
                                            << QList<int>{};
        QTest::newRow("its web address") << QStringList{u"--release"_qs, u"https://musicbrainz.org/release/"_qs + Japanese} << u"三毒史"_qs
                                         << 13 << u"01 鶏と蛇と豚"_qs << false << QList<int>{};
        QTest::newRow("the third of three media") << QStringList{u"--release"_qs, ThreeMedia, u"--medium"_qs, u"3"_qs}
                                                  << u"Rumours"_qs << 16 << QString() << false << QList<int>{};
        // The 40 tracks are those of the three media together; element 45 is the one whose text is
        // reported as shortened.
        QTest::newRow("all media") << QStringList{u"--release"_qs, ThreeMedia, u"--medium"_qs, u"all"_qs} << u"Rumours"_qs << 40
                                   << u"01 Second Hand News"_qs << false << QList<int>{45};
        QTest::newRow("the built tool, from its modules") << QStringList{u"--release"_qs, Japanese} << u"三毒史"_qs << 13
                                                          << u"01 鶏と蛇と豚"_qs << true << QList<int>{};
    }
    void newFromARelease()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, title);
        QFETCH(int, tracks);
        QFETCH(QString, first);
        QFETCH(bool, builtTool);
        QFETCH(QList<int>, cut);
        const QString output = Path(u"disc.KVT"_qs);
        const QStringList arguments = QStringList{u"new"_qs} + options + QStringList{u"-o"_qs, output};
        const CliRun run = builtTool ? RunBuiltTool(arguments) : Run(arguments);
        QCOMPARE(run.Status, Exit_Success);
        QString told;
        // One message line for each shortened element, in the order of the list. With an empty
        // list told stays empty, so stderr must be empty as well.
        for (const int element : cut)
            told += u"kovrina-cli: %1: 要素 %2 の文字が枠に収まらず，短くしました．\n"_qs.arg(output).arg(element);
        QCOMPARE(run.ErrText(), told);
        const CliRun dump = RunInProcess({u"dump"_qs, output});
        QCOMPARE(dump.Status, Exit_Success);
        const QJsonObject texts = dump.Json()[u"texts"_qs].toObject();
        QCOMPARE(texts[u"Title"_qs].toString(), title);
        // Empty parts are skipped, since splitting an empty column would otherwise count as one
        // line. For all media the three columns must still add up to 40 lines, although a text was
        // shortened.
        int lines = 0;
        for (const char* field : {"Contents1", "Contents2", "Contents3"})
            lines += texts[QLatin1String(field)].toString().split(u"\r\n"_qs, Qt::SkipEmptyParts).size();
        QCOMPARE(lines, tracks);
        if (!first.isEmpty())
            QCOMPARE(texts[u"Contents1"_qs].toString().section(u"\r\n"_qs, 0, 0), first);
    }

    // Two runs over the same release: the first with a cover the archive delivers, the second with
    // the archive answering 500.
    void newFromAReleaseTakesItsCover()
    {
        // The release says it has a front cover. The archive's index and picture are the
        // recorded ones of another release (none is recorded for this one), served here.
        const QString ikkan = u"04e9ea03-942e-4b09-a2da-3611900cd062"_qs;
        server_->Serve(u"/mb/ws/2/release/"_qs + ikkan, RecordedReply(u"musicbrainz/release/pml-release-04e9ea03-942e-4b09-a2da-3611900cd062.json"_qs));
        server_->Serve(u"/caa/release/"_qs + ikkan + u"/"_qs,
                       RecordedReply(u"coverartarchive/lastfm-caa-index-76df3287-6cda-33eb-8e9a-044b5e15ffdd.json"_qs));
        const ServedReply picture = RecordedReply(u"coverartarchive/whipper-front-500-76df3287-6cda-33eb-8e9a-044b5e15ffdd.jpg"_qs, "image/jpeg");
        server_->Serve(u"/caa/release/"_qs + ikkan + u"/829521842-500.jpg"_qs, picture);
        const QString output = Path(u"disc.KVT"_qs);
        const CliRun run = Run({u"new"_qs, u"--release"_qs, ikkan, u"-o"_qs, output});
        QCOMPARE(run.Status, Exit_Success);
        QVERIFY2(run.Err.isEmpty(), run.Err.constData());
        // Reads the file directly, so that the stored picture can be compared byte for byte with
        // the body served.
        const LabelFileRead read = ReadLabelFile(output);
        QCOMPARE(read.Texts[Field_Title], u"Ikkan No Yoyo"_qs);
        QCOMPARE(read.Picture, picture.Body);

        // Without the archive the label is still made, without a picture, and that is told.
        ServedReply gone;
        gone.Status = 500;
        gone.Reason = "Internal Server Error";
        server_->Serve(u"/caa/release/"_qs + ikkan + u"/"_qs, gone);
        // Label and cache are both cleared for the second run: with the old label in place its
        // existence would prove nothing, and a cached index or picture could hide the refusal of
        // the server.
        QVERIFY(QFile::remove(output));
        QDir(Path(u"cache"_qs)).removeRecursively();
        const CliRun without = Run({u"new"_qs, u"--release"_qs, ikkan, u"-o"_qs, output});
        QCOMPARE(without.Status, Exit_Success);
        QCOMPARE(without.ErrText(), u"kovrina-cli: "_qs + ikkan + u": ジャケットは入れませんでした：サーバーが要求を断りました（HTTP 500）．\n"_qs);
        QVERIFY(ReadLabelFile(output).Picture.isEmpty());
    }

    // 4 lies in the range --medium accepts, so this is no usage error; only the release's reply
    // shows that there are 3 media. No label may be left behind.
    void newFromAMediumThatIsNotThere()
    {
        const CliRun run = Run({u"new"_qs, u"--release"_qs, ThreeMedia, u"--medium"_qs, u"4"_qs, u"-o"_qs, Path(u"disc.KVT"_qs)});
        QCOMPARE(run.Status, Exit_FileFailed);
        QCOMPARE(run.ErrText(), u"kovrina-cli: "_qs + ThreeMedia + u": ディスク 4 はありません（このリリースのディスクは 3 枚です）．\n"_qs);
        QVERIFY(!QFile::exists(Path(u"disc.KVT"_qs)));
    }

    void tracksLookupByTheDiscId_data()
    {
        QTest::addColumn<bool>("builtTool");
        QTest::newRow("in this process") << false;
        QTest::newRow("the built tool, from its modules") << true;
    }

    void tracksLookupByTheDiscId()
    {
        QFETCH(bool, builtTool);
        // The CUE sheet's disc is the 1-track disc two releases hold; the first is taken, with
        // its medium that holds the disc (the fourth of eighteen).
        const QJsonObject disc = QJsonDocument::fromJson(ReadBytes(SharedDataPath(u"musicbrainz/discid/pml-discid-Jo2dahDBN1Q_oT78dplbTyJ08Ig-.json"_qs))).object();
        // One track from the start to the recorded sector count. The tool has to work out the disc
        // ID from the sheet and the audio length, and only the right ID meets the path served
        // below.
        WriteDisc(dir_.path(), {150}, static_cast<long>(disc[u"sectors"_qs].toInteger()));
        server_->Serve(u"/mb/ws/2/discid/Jo2dahDBN1Q_oT78dplbTyJ08Ig-"_qs, RecordedReply(u"musicbrainz/discid/pml-discid-Jo2dahDBN1Q_oT78dplbTyJ08Ig-.json"_qs));
        server_->Serve(u"/mb/ws/2/release/0ad2c0d1-0e19-4247-b7c2-a3003f85dc0b"_qs,
                       RecordedReply(u"musicbrainz/release/pml-release-0ad2c0d1-0e19-4247-b7c2-a3003f85dc0b.json"_qs));
        const QStringList arguments{u"tracks"_qs, Path(u"disc.cue"_qs), u"--lookup"_qs};
        const CliRun run = builtTool ? RunBuiltTool(arguments) : Run(arguments);
        QCOMPARE(run.Status, Exit_Success);
        QVERIFY2(run.Err.isEmpty(), run.Err.constData());
        const QJsonObject json = run.Json();
        QCOMPARE(json[u"texts"_qs].toObject()[u"Title"_qs].toString(), u"Michael Gielen Edition Vol. 6: Complete Symphonies"_qs);
        const QJsonArray tracks = json[u"tracks"_qs].toArray();
        QCOMPARE(tracks.size(), 1);
        // The medium of the disc, whose one track is as long as the disc.
        QCOMPARE(qRound(tracks[0].toObject()[u"seconds"_qs].toDouble()), qRound((disc[u"sectors"_qs].toInteger() - 150) / 75.0));
    }

    void tracksLookupFallsBackToGnudb()
    {
        // MusicBrainz answers with its 404 (the recorded body, which every lookup that finds
        // nothing gets); gnudb knows the disc of the recorded record.
        WriteDisc(dir_.path(), {150, 7935, 26848, 42165, 58648, 89992, 104037, 126021, 157824, 182484}, 2841 * 75);
        server_->Serve(u"/mb/ws/2/discid/"_qs, RecordedNotFound());
        // The ID follows from the disc above. The start seconds 2, 105, 357, 562, 781, 1199, 1387,
        // 1680, 2104 and 2433 have digit sums adding up to 125, hex 7d; the length is 2841 - 2 =
        // 2839 s, hex 0b17; and there are 10 tracks, hex 0a.
        server_->Serve(u"cmd=cddb+query+7d0b170a"_qs, RecordedReply(u"cddb/mixedbits-cddb-query-200-7d0b170a.txt"_qs, "text/plain"));
        // In the CDDB protocol a read names a category and the ID; the category, here blues, is
        // supplied by the query's reply.
        server_->Serve(u"cmd=cddb+read+blues+7d0b170a"_qs, RecordedReply(u"cddb/mixedbits-cddb-read-blues-7d0b170a.txt"_qs, "text/plain"));
        const CliRun run = Run({u"tracks"_qs, Path(u"disc.cue"_qs), u"--lookup"_qs});
        QCOMPARE(run.Status, Exit_Success);
        const QJsonObject texts = run.Json()[u"texts"_qs].toObject();
        QCOMPARE(texts[u"Title"_qs].toString(), u"El Rojo"_qs);
        QCOMPARE(texts[u"Artist"_qs].toString(), u"The Bakerton Group"_qs);
        QCOMPARE(run.Json()[u"tracks"_qs].toArray().size(), 10);
    }

    void tracksLookupFindsNothing()
    {
        // The freedb ID in the message can be checked by hand: the digit sums of the start seconds
        // 2, 946, 1371, 1961 and 3158 give 67, hex 43; the length 4496 - 2 = 4494 s is hex 118e; 5
        // tracks are 05.
        WriteDisc(dir_.path(), {150, 70962, 102874, 147082, 236897}, 337258);
        server_->Serve(u"/mb/ws/2/discid/"_qs, RecordedNotFound());
        server_->Serve(u"cmd=cddb+query"_qs, RecordedReply(u"cddb/joske-cddb-query-202-000c4804.txt"_qs, "text/plain"));
        const CliRun run = Run({u"tracks"_qs, Path(u"disc.cue"_qs), u"--lookup"_qs});
        QCOMPARE(run.Status, Exit_FileFailed);
        QCOMPARE(run.ErrText(), u"kovrina-cli: "_qs + Path(u"disc.cue"_qs) +
                                    u": ディスク ID KdabZpwnFbLd2Z_2V2mQAE46ZWw-（freedb 43118e05）は見つかりませんでした．\n"_qs);
    }

    void usage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error");
        QTest::newRow("lookup without names") << QStringList{u"lookup"_qs}
                                              << u"アーティストとアルバム名（またはアルバム名だけ）を指定して下さい．"_qs;
        QTest::newRow("lookup with three names") << QStringList{u"lookup"_qs, u"a"_qs, u"b"_qs, u"c"_qs}
                                                 << u"アーティストとアルバム名（またはアルバム名だけ）を指定して下さい．"_qs;
        // No test writes a.cue or x.KVT; the combination of options is to be refused before a file
        // is read.
        QTest::newRow("--release with sources") << QStringList{u"new"_qs, u"a.cue"_qs, u"--release"_qs, Japanese, u"-o"_qs, u"x.KVT"_qs}
                                                << u"--release は曲目の読み込み元と一緒に使えません．"_qs;
        QTest::newRow("--medium without --release") << QStringList{u"new"_qs, u"a.cue"_qs, u"--medium"_qs, u"2"_qs, u"-o"_qs, u"x.KVT"_qs}
                                                    << u"--medium は --release と一緒に使って下さい．"_qs;
        QTest::newRow("--medium of no number") << QStringList{u"new"_qs, u"--release"_qs, Japanese, u"--medium"_qs, u"two"_qs, u"-o"_qs, u"x.KVT"_qs}
                                               << u"--medium の値「two」は使えません（1 から 999 の整数か all）．"_qs;
        QTest::newRow("--lookup is no option of new") << QStringList{u"new"_qs, u"a.cue"_qs, u"--lookup"_qs, u"-o"_qs, u"x.KVT"_qs}
                                                      << u"new には --lookup というオプションはありません．"_qs;
    }
    void usage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, error);
        // Calls RunInProcess() directly, without the --settings that Run() would append, so the
        // arguments are exactly those of the row.
        const CliRun run = RunInProcess(arguments);
        QCOMPARE(run.Status, Exit_Usage);
        QVERIFY2(run.ErrText().startsWith(u"kovrina-cli: "_qs + error + u'\n'), qPrintable(run.ErrText()));
        // Nothing was asked of any service.
        QVERIFY(server_->Seen.empty());
    }
};

QTEST_MAIN(TestCliLookup)
#include "test_cli_lookup.moc"
