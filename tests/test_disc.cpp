// Reading MiniDiscs: the NetMD reader over the recorded deck and over decks built from the
// replies' layout, the disc title's groups, and the label texts a disc gives.
#include "core/Cp932.h"
#include "disc/DeckReplay.h"
#include "disc/DiscFiles.h"
#include "disc/DiscTitle.h"
#include "disc/NetmdProtocol.h"
#include "disc/NetmdReader.h"
#include "tests/support/FakeDeck.h"
#include "tracks/DiscTracks.h"
#include "tracks/TrackFill.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Relative to the shared data folder; SharedDataPath makes the full path.
const char* const Capture = "netmd/mz-n710-exchanges.txt";

// A file that cannot be opened gives the same empty result as an empty file. NetmdcliListingOf
// relies on this when netmdcli has left no list of questions.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads the disc from the recorded exchanges whose numbers lie in the window, so one recording can
// serve as two discs: 0-2857 is the state with two tracks, 6900- the state with one.
DiscReading ReplayCapture(const QString& window, QStringList* unanswered = nullptr)
{
    DeckReplay deck(DeckReplay::ParseExchanges(ReadAll(SharedDataPath(Capture)), PacketWindow::Parse(window)));
    // The reading must come before Unanswered(), which reports on the commands the reader sent.
    DiscReading reading = ReadDeck(deck);
    if (unanswered)
        *unanswered = deck.Unanswered();
    return reading;
}

// Debian's netmdcli over our libusb stand-in, answering from the same exchanges.
QString NetmdcliListing(const QString& capture, const QString& window)
{
    // Gives an empty path when netmdcli is not installed; both tests that get here check for that
    // first and skip.
    const QString program = QStandardPaths::findExecutable(QStringLiteral("netmdcli"));
    QProcess netmdcli;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The preloaded library is searched before the real libusb, so netmdcli's USB calls reach the
    // recording instead of a device. The variables go into the child's environment only and leave
    // the test program's own untouched.
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(KV_FAKE_LIBUSB));
    environment.insert(QStringLiteral("FAKE_LIBUSB_CAPTURE"), capture);
    environment.insert(QStringLiteral("FAKE_LIBUSB_PACKETS"), window);
    netmdcli.setProcessEnvironment(environment);
    netmdcli.start(program, QStringList());
    // After 30 seconds the function goes on with whatever was printed; the process is killed when
    // the QProcess is destroyed.
    if (!netmdcli.waitForFinished(30000))
        qWarning("netmdcli did not finish");
    const QByteArray out = netmdcli.readAllStandardOutput();
    // A listing always names the raw title; without it netmdcli could not use the stand-in.
    if (!out.contains("Raw title:"))
        qWarning("netmdcli over the stand-in printed no listing: %s", netmdcli.readAllStandardError().constData());
    return DecodeDiscText(out);
}

// netmdcli over a deck built by the test: the exchanges file holds the disc's reply to every
// command netmdcli asks, found by letting it ask until it asks nothing new.
QString NetmdcliListingOf(const FakeDisc& disc, const QString& folder)
{
    const QString capture = folder + QStringLiteral("/built.txt");
    const QString asked = folder + QStringLiteral("/asked.txt");
    QSet<QByteArray> known;
    QString listing;
    // What netmdcli asks next can depend on the replies it has had, so each pass may bring new
    // commands. The first pass runs with no exchanges at all. A pass that asks nothing new ends
    // the loop, and its listing is then built on a full set of replies; six passes are the upper
    // bound.
    for (int pass = 0; pass < 6; ++pass) {
        // Removed so that a list left by the pass before is not taken for this pass's questions.
        QFile::remove(asked);
        // NetmdcliListing copies the environment of this process for its child, so setting the
        // variable here is enough. It is unset right after the run so that later runs do not
        // inherit it.
        qputenv("FAKE_LIBUSB_ASKED", asked.toLocal8Bit());
        listing = NetmdcliListing(capture, QStringLiteral("0-"));
        qunsetenv("FAKE_LIBUSB_ASKED");
        // The file is opened anew in each pass and closed at the end of it, which writes the lines
        // out before the next run of netmdcli reads them.
        QFile out(capture);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Append))
            return QString();
        bool added = false;
        for (const QByteArray& line : ReadAll(asked).split('\n')) {
            // The empty piece that split() leaves after the last line break turns into an empty
            // command and is passed over.
            const QByteArray command = QByteArray::fromHex(line.trimmed());
            if (command.isEmpty() || known.contains(command))
                continue;
            known.insert(command);
            added = true;
            // One exchange a line: number, command and reply, the last two in hex. The number 1
            // lies within the window 0- that the listing is asked for.
            out.write("1 " + command.toHex() + ' ' + DiscReply(disc, command).toHex() + '\n');
        }
        if (!added)
            break;
    }
    return listing;
}

QStringList Titles(const DiscContents& disc)
{
    QStringList titles;
    for (const DiscTrack& track : disc.Tracks)
        titles << track.Title;
    return titles;
}

// A track without a length becomes -1, which no real length can be, so a missing length does not
// compare equal to a length of zero.
QList<double> Seconds(const DiscContents& disc)
{
    QList<double> seconds;
    for (const DiscTrack& track : disc.Tracks)
        seconds << track.Seconds.value_or(-1);
    return seconds;
}

QList<DiscGroup> Groups(const DiscContents& disc) { return QList<DiscGroup>(disc.Groups.begin(), disc.Groups.end()); }

// Track n lasts 3 minutes, (n - 1) mod 60 seconds and 43 frames; with 86 frames to the second the
// frames are half a second. Track 1 is 3:00.5 and track 62 is 3:01.5, so the seconds stay in range
// on a disc of any size.
FakeDisc DiscOf(int tracks)
{
    FakeDisc disc;
    for (int i = 0; i < tracks; ++i)
        disc.Tracks.push_back({QByteArray("Track ") + QByteArray::number(i + 1), {}, 0, 3, i % 60, 43, 0x90});
    return disc;
}

}  // namespace

// A test's data columns are stored by meta type, and discTitleSyntax has a column of
// QList<DiscGroup>. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(DiscGroup)
Q_DECLARE_METATYPE(QList<DiscGroup>)

class TestDisc : public QObject {
    Q_OBJECT

private slots:
    // The recorded deck in both states it went through: our reader agrees with netmdcli on
    // every title, group, length and the number of tracks.
    void readerAgreesWithNetmdcli_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("before: two SP tracks, no groups") << "0-2857" << QStringList{"mats", "01 Phaser Galaxy.mp3"};
        QTest::newRow("after: one LP2 track in one group") << "6900-" << QStringList{"mats-10sec"};
    }
    void readerAgreesWithNetmdcli()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, titles);
        const DiscReading ours = ReplayCapture(window);
        QVERIFY2(ours.Ok(), qPrintable(ours.Failure));
        // The expected titles are written out in the rows, so this much is checked even where
        // netmdcli is missing and the rest is skipped.
        QCOMPARE(Titles(ours.Disc), titles);

        if (QStandardPaths::findExecutable(QStringLiteral("netmdcli")).isEmpty())
            QSKIP("netmdcli (minidisc-utils) is not installed");
        const QString listing = NetmdcliListing(SharedDataPath(Capture), window);
        QVERIFY2(!listing.isEmpty(), "netmdcli over the libusb stand-in printed nothing");
        const DiscReading theirs = ParseNetmdListing(listing);
        QVERIFY2(theirs.Ok(), qPrintable(listing));
        QCOMPARE(Titles(ours.Disc), Titles(theirs.Disc));
        QCOMPARE(ours.Disc.Title, theirs.Disc.Title);
        QCOMPARE(Groups(ours.Disc), Groups(theirs.Disc));
        // Below an hour the listing's minutes, seconds and frames are the whole length.
        QCOMPARE(Seconds(ours.Disc), Seconds(theirs.Disc));
        // The titles compared equal above, so both readings have the same number of tracks and the
        // index is valid in each.
        for (std::size_t i = 0; i < ours.Disc.Tracks.size(); ++i)
            QCOMPARE(ours.Disc.Tracks[i].Mode, theirs.Disc.Tracks[i].Mode);
    }

    void recordedDeckGivesTheLabelTexts()
    {
        const DiscReading after = ReplayCapture(QStringLiteral("6900-"));
        QVERIFY(after.Ok());
        // The group runs from track 1 to track 1, both included, which on this disc of one track
        // is the whole disc.
        QCOMPARE(Groups(after.Disc), QList<DiscGroup>({{QStringLiteral("mats-10sec"), QString(), 1, 1}}));
        QCOMPARE(after.Disc.Tracks[0].Time, DeckTime({0, 0, 10, 4}));
        FillOptions options;
        // With Durations set, each line of the contents ends with the track's length, as in "01
        // mats-10sec 0:10"; the default options leave it out.
        options.Durations = true;
        const ImportedTexts texts = FillTexts(DiscTrackList(after.Disc), options);
        // One group over the whole disc names it: the SubTitle.
        QCOMPARE(texts[Field_SubTitle], std::optional<QString>(QStringLiteral("mats-10sec")));
        QCOMPARE(texts[Field_Source], std::optional<QString>(QStringLiteral("MD LP2")));
        QCOMPARE(texts[Field_Contents1], std::optional<QString>(QStringLiteral("01 mats-10sec 0:10")));
        // The disc has no title of its own: Title keeps what it holds.
        QVERIFY(!texts[Field_Title]);

        const DiscReading before = ReplayCapture(QStringLiteral("0-2857"));
        const ImportedTexts two = FillTexts(DiscTrackList(before.Disc), options);
        // 8:53 and 32/86 s, 6:50 and 8/86 s: 15:43.47 in all.
        QCOMPARE(two[Field_Time], std::optional<QString>(QStringLiteral("15:43")));
        QCOMPARE(two[Field_Source], std::optional<QString>(QStringLiteral("MD SP")));
        // This state of the disc has no groups, so nothing is offered for the subtitle, and an
        // unset text is not the same as an empty one.
        QVERIFY(!two[Field_SubTitle]);
    }

    // netmdcli prints no hour; the reader keeps it. The deck's replies for the long track are
    // built from the documented layout and given to netmdcli through the same stand-in.
    void aTrackOfOverAnHourKeepsItsHour()
    {
        FakeDisc disc;
        disc.Title = "0;Long//";
        // The numbers are hours, minutes, seconds and frames: 1:02:03 and 43 of 86 frames.
        disc.Tracks.push_back({"Live", {}, 1, 2, 3, 43, 0x93});
        disc.Tracks.push_back({"Encore", {}, 0, 4, 5, 0, 0x93});
        FakeDeck deck([&](const QByteArray& c) { return DiscReply(disc, c); });
        const DiscReading ours = ReadDeck(deck);
        QVERIFY2(ours.Ok(), qPrintable(ours.Failure));
        QCOMPARE(ours.Disc.Tracks[0].Time, DeckTime({1, 2, 3, 43}));
        // 3600 + 120 + 3 seconds, and 43/86 for the frames.
        QCOMPARE(*ours.Disc.Tracks[0].Seconds, 3723.5);

        FillOptions options;
        options.Durations = true;
        const ImportedTexts texts = FillTexts(DiscTrackList(ours.Disc), options);
        // 3723.5 seconds round up to 3724, which is 1:02:04.
        QCOMPARE(texts[Field_Contents1], std::optional<QString>(QStringLiteral("01 Live 1:02:04")));
        // The second track's 4:05 makes 3723.5 + 245 = 3968.5 seconds, rounded to 3969. The total
        // counts on in minutes past the hour: 66 x 60 + 9.
        QCOMPARE(texts[Field_Time], std::optional<QString>(QStringLiteral("66:09")));
        QCOMPARE(texts[Field_Title], std::optional<QString>(QStringLiteral("Long")));
        QCOMPARE(texts[Field_Source], std::optional<QString>(QStringLiteral("MD LP4")));

        QTemporaryDir dir;
        if (QStandardPaths::findExecutable(QStringLiteral("netmdcli")).isEmpty())
            QSKIP("netmdcli (minidisc-utils) is not installed");
        const QString listing = NetmdcliListingOf(disc, dir.path());
        const DiscReading theirs = ParseNetmdListing(listing);
        QCOMPARE(Titles(theirs.Disc), QStringList({"Live", "Encore"}));
        // 1:02:03 and 43 frames comes out of netmdcli as 02:03:43.
        QVERIFY2(listing.contains(QLatin1String("02:03:43 - Live")), qPrintable(listing));
        // Without the hour only 2 x 60 + 3 + 0.5 seconds are left. The listing is therefore no
        // measure for tracks this long, and only the second track's length is compared with ours.
        QCOMPARE(*theirs.Disc.Tracks[0].Seconds, 123.5);
        QCOMPARE(*theirs.Disc.Tracks[1].Seconds, *ours.Disc.Tracks[1].Seconds);
    }

    // A listing damaged to more minutes than an int holds as seconds is read without overflow.
    void aDamagedListingsMinutesDoNotOverflow()
    {
        // The minutes by themselves still fit a 32-bit int, but times 60 they are 75190515600, far
        // above its limit of 2147483647.
        const DiscReading reading = ParseNetmdListing(QStringLiteral("  Track  0: UnPROT Stereo - 1253175260:45:43 - Title\n"));
        QCOMPARE(reading.Disc.Tracks.size(), std::size_t(1));
        QVERIFY(reading.Disc.Tracks[0].Seconds.has_value());
        QCOMPARE(*reading.Disc.Tracks[0].Seconds, 1253175260.0 * 60 + 45 + 43.0 / 86);
    }

    void fullWidthTitlesAndGroupsAreRead()
    {
        FakeDisc disc;
        // Both titles give the same ranges, 1-2 and 3, so each group ends up with a half-width and
        // a full-width name.
        disc.Title = "0;Natsu//1-2;Side A//3;Side B//";
        disc.FullWidthTitle = ToCp932(QStringLiteral("０；夏の歌／／１－２；Ａ面／／３；Ｂ面／／"));
        disc.Tracks.push_back({"Yoake", ToCp932(QStringLiteral("夜明け")), 0, 3, 45, 0, 0x90});
        // Half-width kana, one byte each in CP932. The track has no full-width title, so the label
        // has to make do with these.
        disc.Tracks.push_back({"\xbb\xcf\xb0 \xbf\xdd\xb8\xde", {}, 0, 4, 2, 50, 0x90});
        // The "LP:" in front of the title does not reach the label: the contents below show "03
        // Umi".
        disc.Tracks.push_back({"LP:Umi", {}, 0, 5, 0, 0, 0x90});
        // The full-width title comes in chunks of 7 bytes, the half-width one whole.
        disc.TitleChunkSize = 7;
        FakeDeck deck([&](const QByteArray& c) {
            QByteArray reply = DiscReply(disc, c);
            // Only the full-width title is chunked.
            if (c.startsWith(QByteArray::fromHex("00180602201801")) && c[8] == 0) {
                // A copy is changed, not the disc itself, because later requests for the
                // full-width title still need the chunk size of 7.
                FakeDisc whole = disc;
                whole.TitleChunkSize = 0;
                reply = DiscReply(whole, c);
            }
            return reply;
        });
        const DiscReading reading = ReadDeck(deck);
        QVERIFY2(reading.Ok(), qPrintable(reading.Failure));
        QCOMPARE(reading.Disc.Title, QStringLiteral("Natsu"));
        QCOMPARE(reading.Disc.FullWidthTitle, QStringLiteral("夏の歌"));
        QCOMPARE(Groups(reading.Disc), QList<DiscGroup>({{QStringLiteral("Side A"), QStringLiteral("Ａ面"), 1, 2},
                                                         {QStringLiteral("Side B"), QStringLiteral("Ｂ面"), 3, 3}}));
        QCOMPARE(reading.Disc.Tracks[0].FullWidthTitle, QStringLiteral("夜明け"));
        QCOMPARE(reading.Disc.Tracks[1].Title, QStringLiteral("ｻﾏｰ ｿﾝｸﾞ"));

        FillOptions options;
        const ImportedTexts texts = FillTexts(DiscTrackList(reading.Disc), options);
        QCOMPARE(texts[Field_Title], std::optional<QString>(QStringLiteral("夏の歌")));
        // The three tracks are spread over the three contents fields. A group's heading stands
        // above its first track only, so track 2 opens the second field without one.
        QCOMPARE(texts[Field_Contents1], std::optional<QString>(QStringLiteral("■ Ａ面\r\n01 夜明け")));
        // With no full-width title the half-width one is used, its kana widened: seven characters
        // and a space become six and a space, since the voiced mark joins the kana before it.
        QCOMPARE(texts[Field_Contents2], std::optional<QString>(QStringLiteral("02 サマー ソング")));
        QCOMPARE(texts[Field_Contents3], std::optional<QString>(QStringLiteral("■ Ｂ面\r\n03 Umi")));
        // Neither of the two groups covers the whole disc, so neither name can serve as the
        // subtitle.
        QVERIFY(!texts[Field_SubTitle]);
    }

    void aFullDiscReportsProgressAndCanBeCancelled()
    {
        const FakeDisc disc = DiscOf(254);
        FakeDeck deck([&](const QByteArray& c) { return DiscReply(disc, c); });
        QList<QPair<int, int>> steps;
        const DiscReading reading = ReadDeck(deck, [&](int done, int total) {
            steps << qMakePair(done, total);
            return true;
        });
        QVERIFY(reading.Ok());
        QCOMPARE(reading.Disc.Tracks.size(), std::size_t(254));
        QCOMPARE(reading.Disc.Tracks[253].Title, QStringLiteral("Track 254"));
        // Progress runs from 0 to 254 with both ends reported, which is one step more than there
        // are tracks.
        QCOMPARE(steps.size(), 255);
        QCOMPARE(steps.first(), qMakePair(0, 254));
        QCOMPARE(steps.last(), qMakePair(254, 254));
        const ImportedTexts texts = FillTexts(DiscTrackList(reading.Disc), FillOptions());
        QVERIFY(texts[Field_Contents3]->endsWith(QStringLiteral("254 Track 254")));

        FakeDeck again([&](const QByteArray& c) { return DiscReply(disc, c); });
        // Returning false stops the reading. At 10 the ten tracks already read are kept and the
        // eleventh is not read.
        const DiscReading stopped = ReadDeck(again, [](int done, int) { return done < 10; });
        QVERIFY(stopped.Cancelled);
        QVERIFY(!stopped.Ok());
        // Cancelling is neither a success nor a fault: Ok() is false, but there is no message to
        // show.
        QVERIFY(stopped.Failure.isEmpty());
        QCOMPARE(stopped.Disc.Tracks.size(), std::size_t(10));
    }

    // Each fault of a deck gives its own message.
    void deckFaultsAreNamed_data()
    {
        // The word in the fault column is compared in the test below to decide how the deck
        // misbehaves. Two pairs of faults share a message, since the user can do the same about
        // both: the two ways of having no disc, and the two kinds of damaged reply.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        QTest::newRow("no disc: the status says so") << "unloaded" << "MDデッキにディスクが入っていません．ディスクを入れてからもう一度お試しください．";
        QTest::newRow("no disc: the count is refused") << "count refused" << "MDデッキにディスクが入っていません．ディスクを入れてからもう一度お試しください．";
        QTest::newRow("a deck that never answers") << "silent" << "MDデッキが応答しません．USB の接続を確かめ，デッキの電源を入れ直してからもう一度お試しください．";
        QTest::newRow("a reply cut short") << "cut" << "MDデッキの応答が途中で切れていました．もう一度お試しください．";
        QTest::newRow("a reply to another command") << "mismatch" << "MDデッキの応答が途中で切れていました．もう一度お試しください．";
    }
    void deckFaultsAreNamed()
    {
        QFETCH(QString, fault);
        QFETCH(QString, message);
        FakeDisc disc = DiscOf(3);
        disc.Loaded = fault != QLatin1String("unloaded");
        FakeDeck deck([&](const QByteArray& c) {
            // The disc counts as loaded here, so the missing disc has to be recognised from the
            // refused count alone.
            if (fault == QLatin1String("count refused") && c == Netmd::TrackCountCommand())
                return FakeReplies::Refusal(c);
            // TrackLengthCommand counts tracks from 0, so 1 asks for track 2 and 0 for track 1.
            // The swapped reply is well formed in itself and is wrong only for the command that
            // was sent.
            QByteArray reply = DiscReply(disc, c);
            // Track 2's length answered with track 1's.
            if (fault == QLatin1String("mismatch") && c == Netmd::TrackLengthCommand(1))
                reply = DiscReply(disc, Netmd::TrackLengthCommand(0));
            return reply;
        });
        deck.Silent = fault == QLatin1String("silent");
        if (fault == QLatin1String("cut"))
            deck.CutAfter = 20;
        DeckReadOptions options;
        // A short limit for a single exchange keeps the silent deck's row quick. The 5000 ms
        // allowed below are 25 times as long, so a few attempts fit but an endless wait does not.
        options.ExchangeTimeoutMs = 200;
        QElapsedTimer clock;
        clock.start();
        const DiscReading reading = ReadDeck(deck, {}, options);
        QCOMPARE(reading.Failure, message);
        QVERIFY(!reading.Cancelled);
        // The time limit holds: a silent deck is given up after its limit, not waited for.
        QVERIFY(clock.elapsed() < 5000);
    }

    void refusalsAndInterimRepliesAreNoFault()
    {
        FakeDisc disc = DiscOf(2);
        FakeDeck deck([&](const QByteArray& c) {
            // A deck without full-width titles, and without the lengths of track 2; track 1 is
        // 3:00 and 43 frames, half a second: 3:01 to the nearest second.
            if (c == Netmd::TrackLengthCommand(1))
                return FakeReplies::Refusal(c);
            return DiscReply(disc, c);
        });
        deck.InterimFirst = 2;
        const DiscReading reading = ReadDeck(deck);
        QVERIFY2(reading.Ok(), qPrintable(reading.Failure));
        QCOMPARE(Titles(reading.Disc), QStringList({"Track 1", "Track 2"}));
        QVERIFY(reading.Disc.Tracks[0].Seconds);
        // A refused length leaves the track without one and does not fail the reading.
        QVERIFY(!reading.Disc.Tracks[1].Seconds);
        QVERIFY(reading.Disc.Tracks[0].FullWidthTitle.isEmpty());
        const ImportedTexts texts = FillTexts(DiscTrackList(reading.Disc), FillOptions());
        // The plus says that the total is only a lower bound: it holds track 1's length, while
        // track 2's is unknown.
        QCOMPARE(texts[Field_Time], std::optional<QString>(QStringLiteral("3:01+")));
    }

    void theReaderNeverWrites()
    {
        const FakeDisc disc = DiscOf(3);
        FakeDeck deck([&](const QByteArray& c) { return DiscReply(disc, c); });
        QVERIFY(ReadDeck(deck).Ok());
        // 18 07 writes a descriptor, 18 40 erases, 18 43 moves; descriptors open for reading only.
        for (const QByteArray& command : deck.Commands) {
            // This is a list of what is allowed, so a command of any other kind fails too, not
            // just the known writing ones. Byte 0 is passed over, and the failing command is
            // printed in hex.
            QVERIFY2(command.mid(1, 2) == QByteArray::fromHex("1806") || command.mid(1, 2) == QByteArray::fromHex("1809") ||
                         (command.mid(1, 2) == QByteArray::fromHex("1808") && command[6] != 0x03),
                     command.toHex().constData());
        }
    }

    void discTitleSyntax_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QList<DiscGroup>>("groups");
        // Double slashes separate groups only in a title that has the group syntax; here they
        // belong to the name.
        QTest::newRow("a plain title has no groups") << "AC//DC live" << "AC//DC live" << QList<DiscGroup>();
        QTest::newRow("0; is the title, ranges are inclusive")
            << "0;Disc//1-3;Group A//4;Group B//" << "Disc"
            << QList<DiscGroup>({{"Group A", {}, 1, 3}, {"Group B", {}, 4, 4}});
        // A group without tracks is held as 1 to 0. With inclusive ranges, last - first + 1 then
        // gives 0 tracks.
        QTest::newRow("an empty group has no range") << "0;D//;Empty//1-2;G//" << "D"
                                                     << QList<DiscGroup>({{"Empty", {}, 1, 0}, {"G", {}, 1, 2}});
        // The space after the last separator must not turn into a group of its own, and without a
        // "0;" entry the title is empty.
        QTest::newRow("groups without a title entry") << "1;mats-10sec// " << ""
                                                      << QList<DiscGroup>({{"mats-10sec", {}, 1, 1}});
        // The digits, separators and dash are full-width as well. The parser sees one text at a
        // time, so the name goes into the group's first field; pairing it with the half-width name
        // is left to the reader.
        QTest::newRow("full-width syntax") << "０；夏／／１－２；Ａ面／／" << "夏" << QList<DiscGroup>({{"Ａ面", {}, 1, 2}});
    }
    void discTitleSyntax()
    {
        QFETCH(QString, raw);
        QFETCH(QString, title);
        QFETCH(QList<DiscGroup>, groups);
        const ParsedDiscTitle parsed = ParseDiscTitle(raw);
        QCOMPARE(parsed.Title, title);
        QCOMPARE(QList<DiscGroup>(parsed.Groups.begin(), parsed.Groups.end()), groups);
    }

    void halfWidthKanaWiden_data()
    {
        QTest::addColumn<QString>("half");
        QTest::addColumn<QString>("wide");
        // The mark is a character of its own in half-width text, so two characters become one: ｸ
        // and ﾞ give グ.
        QTest::newRow("dakuten joins the kana before it") << "ｻﾏｰ ｿﾝｸﾞ" << "サマー ソング";
        QTest::newRow("handakuten too, ASCII stays") << "ﾎﾟｯﾌﾟ Mix 2" << "ポップ Mix 2";
        // At the start of the text there is no kana to join, so the mark is widened by itself.
        QTest::newRow("a lone mark stays a mark") << "ﾞA" << "゛A";
        QTest::newRow("half-width brackets and stops") << "｢ｱ｣｡" << "「ア」。";
    }
    void halfWidthKanaWiden()
    {
        QFETCH(QString, half);
        QFETCH(QString, wide);
        QCOMPARE(WidenHalfWidthKana(half), wide);
    }

    // The package's udev rule gives the seat's user every deck the reader looks for, no more.
    void udevRuleListsTheKnownDecks()
    {
        QFile rule(QStringLiteral(KV_SOURCE_DIR "/packaging/60-kovrina-netmd.rules"));
        QVERIFY(rule.open(QIODevice::ReadOnly));
        // The pattern is anchored at both ends and takes lower-case hex only, so a comment or a
        // rule written in any other form does not count as listing its deck.
        static const QRegularExpression line(
            QStringLiteral(R"re(^ATTR\{idVendor\}=="([0-9a-f]{4})", ATTR\{idProduct\}=="([0-9a-f]{4})", TAG\+="uaccess"$)re"));
        QSet<QString> inRule;
        for (const QByteArray& text : rule.readAll().split('\n')) {
            const QRegularExpressionMatch match = line.match(QString::fromLatin1(text));
            if (match.hasMatch())
                inRule << match.captured(1) + u':' + match.captured(2);
        }
        QSet<QString> known;
        // Four lower-case hex digits filled with zeros, the form the rule uses: product 0xc8
        // becomes "00c8".
        for (const DeckId& id : KnownDeckIds())
            known << QStringLiteral("%1:%2").arg(id.Vendor, 4, 16, QLatin1Char('0')).arg(id.Product, 4, 16, QLatin1Char('0'));
        // Comparing whole sets catches both a known deck that the rule lacks and a deck in the
        // rule that the reader does not know.
        QCOMPARE(inRule, known);
        QVERIFY(known.contains(QStringLiteral("054c:00c8")));   // the recorded deck
        QVERIFY(IsKnownDeck(0x054c, 0x00c8));
        // Same vendor, other product: the vendor alone does not make a known deck.
        QVERIFY(!IsKnownDeck(0x054c, 0x0001));
    }

    void openFaultsAreNamed_data()
    {
        // Passed as an int so that the enum need not be declared as a meta type; the test casts it
        // back.
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("message");
        QTest::newRow("no deck") << int(DeckOpenFault::NoDeck) << "MDデッキが見つかりません．USB で接続して電源を入れてください．";
        QTest::newRow("no access: the rule is the fix")
            << int(DeckOpenFault::NoAccess)
            << "MDデッキ（Deck 054c:00c8）を開く権限がありません．Kovrina のパッケージを入れると，ログインしている利用者がデッキを使えるようになります"
               "（udev の規則 60-kovrina-netmd.rules）．規則を入れたら，デッキを USB から抜いて挿し直してください．";
        QTest::newRow("busy") << int(DeckOpenFault::Busy)
                              << "MDデッキ（Deck 054c:00c8）は他のプログラムが使っています．そのプログラムを終えてからもう一度お試しください．";
        QTest::newRow("other") << int(DeckOpenFault::Failed) << "MDデッキ（Deck 054c:00c8）を開けませんでした（LIBUSB_ERROR_IO）．";
    }
    void openFaultsAreNamed()
    {
        QFETCH(int, fault);
        QFETCH(QString, message);
        DeckOpening opening;
        opening.Fault = static_cast<DeckOpenFault>(fault);
        // Name and detail are set for each fault, but the message uses only what fits: no deck
        // shows neither, and only the last row shows the detail.
        opening.DeckName = QStringLiteral("Deck 054c:00c8");
        opening.Detail = QStringLiteral("LIBUSB_ERROR_IO");
        QCOMPARE(DeckOpenMessage(opening), message);
    }

    void replayWindows()
    {
        // The command 0011 occurs twice with different replies, and the line starting with # must
        // be passed over.
        const QByteArray text = "# comment\n5 0011 0911\n9 0011 0922\n12 0033 0933\n";
        auto replies = DeckReplay::ParseExchanges(text, PacketWindow::Parse(QStringLiteral("0-10")));
        QCOMPARE(replies.size(), std::size_t(1));
        // The last reply within the window.
        QCOMPARE(replies[QByteArray::fromHex("0011")], QByteArray::fromHex("0922"));
        // An open end takes everything from 10 on, which leaves only the exchange numbered 12.
        replies = DeckReplay::ParseExchanges(text, PacketWindow::Parse(QStringLiteral("10-")));
        QCOMPARE(replies.size(), std::size_t(1));
        QVERIFY(replies.count(QByteArray::fromHex("0033")));
        // An empty window takes the whole text: three exchanges, but only two different commands.
        QCOMPARE(DeckReplay::ParseExchanges(text, PacketWindow::Parse(QString())).size(), std::size_t(2));
    }

    void theRecordingAnswersWhatTheReaderAsks()
    {
        // Of what the reader asks, only the full-width titles are not in the recording: that
        // deck refuses them. Nothing else may go unanswered, or the replay would prove little.
        QStringList unanswered;
        QVERIFY(ReplayCapture(QStringLiteral("0-2857"), &unanswered).Ok());
        for (const QString& command : unanswered) {
            const QByteArray bytes = QByteArray::fromHex(command.toLatin1());
            // The byte after the prefix's successor tells the two disc titles apart: 1 asks for
            // the full-width one, 0 for the half-width one.
            const bool fullWidth = (bytes.startsWith(QByteArray::fromHex("00180602201801")) && bytes[8] == 1) ||
                                   bytes.startsWith(QByteArray::fromHex("00180602201803"));
            // Tracks are counted from 0 here, so 2 is the third track, one past the two on the
            // disc in this state. That question may go unanswered as well.
            const bool pastTheEnd = bytes == Netmd::TrackTitleCommand(2, false);
            QVERIFY2(fullWidth || pastTheEnd, qPrintable(command));
        }
    }
};

// Nothing here needs a window, so a QCoreApplication is enough and the tests run without a
// display.
QTEST_GUILESS_MAIN(TestDisc)
#include "test_disc.moc"
