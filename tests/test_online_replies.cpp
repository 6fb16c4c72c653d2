// The readers of the music services' replies, on the recorded replies of the real services,
// and the disc identities computed from CUE sheets against those the services gave.
#include "online/AlbumLookup.h"
#include "online/CddbReply.h"
#include "online/DiscToc.h"
#include "online/MusicBrainzReply.h"
#include "tests/support/AudioFixtures.h"
#include "tests/support/ReplayServer.h"
#include "tests/support/TestFiles.h"
#include "tracks/CueSheet.h"
#include "tracks/TrackFill.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Runs the reply readers, the track list and text builders after them, and the disc identity
// computation on recorded input, with no network. A slot whose name ends in _data fills a table of
// recorded files and expected values. Its namesake then runs once for each row, loads the bytes
// through Recorded, gives them to a reader and compares what comes out. A reader's result holds
// Value on success and a Reason on failure, so Value is checked before it is used. The class has
// no fields, so no test depends on another having run.
QByteArray Recorded(const QString& relative)
{
    const QByteArray bytes = ReadBytes(SharedDataPath(relative));
    // qFatal ends the whole program, not just the current test. QVERIFY cannot stand here because
    // it expands to a plain return, and this function must return bytes. An empty file counts as a
    // missing one.
    if (bytes.isEmpty())
        qFatal("recorded reply missing: %s", qPrintable(relative));
    return bytes;
}

QString FirstLine(const QString& text)
{
    // The label's texts separate their lines with CR LF. A text without one comes back whole.
    return text.section(QStringLiteral("\r\n"), 0, 0);
}

// "mm:ss:ff" of a CUE sheet for a count of frames.
QString CueTime(long frames)
{
    // There are 75 frames to a second. For 7785 frames: 7785 / 75 is 103 seconds, which is 1
    // minute and 43 seconds, and 7785 % 75 leaves 60 frames, so the result is "01:43:60". The
    // width of two is a minimum, so 100 minutes or more take a third digit.
    return QStringLiteral("%1:%2:%3")
        .arg(frames / 75 / 60, 2, 10, QLatin1Char('0'))
        .arg(frames / 75 % 60, 2, 10, QLatin1Char('0'))
        .arg(frames % 75, 2, 10, QLatin1Char('0'));
}

}  // namespace

// Qt Test calls the private slots by name, so a table function must keep its test's name plus
// _data. QVERIFY and QCOMPARE return from the slot when they fail, and later lines rely on that
// when they dereference a value or index a list checked just above.
class OnlineRepliesTest : public QObject {
    Q_OBJECT
private slots:
    void release_data();
    void release();
    void releaseWithoutLength();
    void search();
    void discIdReply();
    void frontImage_data();
    void frontImage();
    void cddbQuery_data();
    void cddbQuery();
    void cddbRecord_data();
    void cddbRecord();
    void damagedOffsetIsAnUnknownLength();
    void unreadable_data();
    void unreadable();
    void discIdFromCueSheet_data();
    void discIdFromCueSheet();
    void releaseId_data();
    void releaseId();
};

void OnlineRepliesTest::release_data()
{
    // The names and types of these columns must match the QFETCH lines of the test, and each row
    // below must stream its values in this order.
    QTest::addColumn<QString>("file");
    // Zero-based index of the medium; -1 takes all media of the release.
    QTest::addColumn<int>("medium");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("artist");
    QTest::addColumn<int>("tracks");
    // An empty text skips this check. An empty title or artist is still compared.
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<QString>("time");

    QTest::newRow("a Japanese release keeps its own script")
        << "musicbrainz/release/picard-eval_release_4fdf1514.json" << 0 << u"三毒史"_qs << u"椎名林檎"_qs << 13
        << u"01 鶏と蛇と豚 3:03"_qs << QString();
    // 252 093 ms, to the nearest second as a deck shows it.
    QTest::newRow("the first of two media")
        << "musicbrainz/release/picard-eval_release_2c5e4198.json" << 0 << u"The Blueprint²: The Gift & The Curse"_qs
        << u"Jay‐Z"_qs << 11 << u"01 A Dream / Jay‐Z feat. Faith Evans & Notorious B.I.G. 4:12"_qs << QString();
    QTest::newRow("the second of two media")
        << "musicbrainz/release/picard-eval_release_2c5e4198.json" << 1 << u"The Blueprint²: The Gift & The Curse"_qs
        << u"Jay‐Z"_qs << 14 << QString() << QString();
    // The two rows above take 11 and 14 tracks from the same reply, so all media together must
    // give 25.
    QTest::newRow("both media of a double album in turn")
        << "musicbrainz/release/picard-eval_release_2c5e4198.json" << -1 << u"The Blueprint²: The Gift & The Curse"_qs
        << u"Jay‐Z"_qs << 25 << QString() << QString();
    QTest::newRow("a credit of two artists joins them as the service says")
        << "musicbrainz/release/ealva-release-inc-all-2cd.json" << 0 << u"æ³o & h³æ"_qs
        << u"Autechre & The Hafler Trio"_qs << 1 << QString() << QString();
    // The expected artist is empty here and is compared as such: the reader must accept a reply
    // without a credit for the release instead of failing.
    QTest::newRow("raw UTF-8 and a medium of a DVD")
        << "musicbrainz/trimmed/picard-ws_data-release_multidisc.json" << 1 << u"ケアレス"_qs << QString() << 3
        << u"01 ケアレス (Music Video) 4:09"_qs << QString();
    QTest::newRow("the third of three CDs, track lengths summed")
        << "musicbrainz/release/picard-eval_release_5c976ee2.json" << 2 << u"Rumours"_qs << u"Fleetwood Mac"_qs << 16
        << QString() << QString();
}

void OnlineRepliesTest::release()
{
    QFETCH(QString, file);
    QFETCH(int, medium);
    QFETCH(QString, title);
    QFETCH(QString, artist);
    QFETCH(int, tracks);
    QFETCH(QString, firstLine);

    const QByteArray bytes = Recorded(file);
    const Parsed<OnlineRelease> parsed = ReadRelease(bytes);
    // On failure this prints the reader's own reason, which tells more than a missing value.
    QVERIFY2(parsed.Value, qPrintable(parsed.Reason));
    QCOMPARE(parsed.Value->Title, title);
    QCOMPARE(parsed.Value->Artist, artist);
    const TrackList list = ReleaseTrackList(*parsed.Value, medium);
    QCOMPARE(static_cast<int>(list.Tracks.size()), tracks);

    // The lengths are the service's milliseconds, summed as the reply gives them.
    const QJsonArray media = QJsonDocument::fromJson(bytes).object().value(u"media"_qs).toArray();
    // The sum is taken from the raw JSON with Qt's parser, not from the parsed release, so a
    // length that ReadRelease loses or alters shows up as a difference.
    qint64 expectedMs = 0;
    for (int i = 0; i < media.size(); ++i) {
        // This mirrors the choice of medium in ReleaseTrackList: a negative index skips nothing,
        // and any other leaves one medium.
        if (medium >= 0 && i != medium)
            continue;
        for (const QJsonValue& track : media[i].toObject().value(u"tracks"_qs).toArray())
            expectedMs += track.toObject().value(u"length"_qs).toInteger();
    }
    double seconds = 0;
    for (const TrackEntry& track : list.Tracks) {
        // toInteger above gives 0 for an absent length, which would hide a gap in the sum.
        // Requiring a length on each track keeps the rows to fully timed media.
        QVERIFY(track.Seconds);
        seconds += *track.Seconds;
    }
    // Seconds are fractions, so 252 093 ms is held as 252.093. Rounding the total to whole
    // milliseconds removes the binary error of the additions, while a track already rounded to
    // whole seconds would still make the sums differ.
    QCOMPARE(qRound64(seconds * 1000), expectedMs);

    FillOptions options;
    // With this option the line of a track ends in its length, as in the "3:03" and "4:12" of the
    // expected first lines.
    options.Durations = true;
    const ImportedTexts texts = FillTexts(list, options);
    QCOMPARE(*texts[Field_Title], title);
    if (!firstLine.isEmpty())
        QCOMPARE(FirstLine(*texts[Field_Contents1]), firstLine);
}

void OnlineRepliesTest::releaseWithoutLength()
{
    // MusicBrainz gives "length": null for a track nobody timed. No recorded reply has one,
    // so the Japanese release's second track loses its lengths here, as such a reply reads.
    QJsonObject root = QJsonDocument::fromJson(Recorded(u"musicbrainz/release/picard-eval_release_4fdf1514.json"_qs)).object();
    // Qt's JSON classes hand out copies, so changing a nested value leaves the root as it was.
    // Each level is taken out on the way down and must be put back on the way up, from the track
    // to the root, or the change is lost.
    QJsonArray media = root.value(u"media"_qs).toArray();
    QJsonObject medium = media[0].toObject();
    QJsonArray tracks = medium.value(u"tracks"_qs).toArray();
    QJsonObject second = tracks[1].toObject();
    second[u"length"_qs] = QJsonValue::Null;
    // The reply carries the length twice, on the track and on its recording. Both are set to null,
    // since a length left in either place could still be read.
    QJsonObject recording = second.value(u"recording"_qs).toObject();
    recording[u"length"_qs] = QJsonValue::Null;
    second[u"recording"_qs] = recording;
    tracks[1] = second;
    medium[u"tracks"_qs] = tracks;
    media[0] = medium;
    root[u"media"_qs] = media;

    const Parsed<OnlineRelease> parsed = ReadRelease(QJsonDocument(root).toJson());
    QVERIFY(parsed.Value);
    const TrackList list = ReleaseTrackList(*parsed.Value, 0);
    // The first track was not touched and keeps its length, so one unknown length must not spread
    // to its neighbours.
    QVERIFY(list.Tracks[0].Seconds);
    QVERIFY(!list.Tracks[1].Seconds);
    FillOptions options;
    options.Durations = true;
    const ImportedTexts texts = FillTexts(list, options);
    // The line of the untimed track has no length, and the total says that it is not all.
    QCOMPARE(texts[Field_Contents1]->section(u"\r\n"_qs, 1, 1), u"02 "_qs + list.Tracks[1].Title);
    // The plus sign marks the total as a lower bound, because the second track adds nothing to it.
    QVERIFY(texts[Field_Time]->endsWith(u'+'));
}

void OnlineRepliesTest::search()
{
    const Parsed<std::vector<ReleaseCandidate>> parsed = ReadReleaseSearch(Recorded(u"musicbrainz/search/ealva-release-search-lions.json"_qs));
    QVERIFY(parsed.Value);
    const std::vector<ReleaseCandidate>& found = *parsed.Value;
    // The size is checked before found[0] is used, since a failed comparison returns here.
    QCOMPARE(found.size(), std::size_t(7));
    QCOMPARE(found[0].Id, u"ca2866c0-e204-4b0e-8fd2-00823863e2b2"_qs);
    QCOMPARE(found[0].Title, u"Lions"_qs);
    QCOMPARE(found[0].Artist, u"The Black Crowes"_qs);
    QCOMPARE(found[0].Date, u"2001-05-08"_qs);
    QCOMPARE(found[0].Country, u"CA"_qs);
    QCOMPARE(found[0].Format, u"CD"_qs);
    // Only a positive count is asked for, which shows that the field was read at all.
    QVERIFY(found[0].TrackCount > 0);
    // Each pressing keeps its own country and format.
    QStringList countries;
    for (const ReleaseCandidate& candidate : found)
        countries << candidate.Country;
    QVERIFY(countries.contains(u"JP"_qs));
    QVERIFY(countries.contains(u"US"_qs));
}

void OnlineRepliesTest::discIdReply()
{
    const Parsed<std::vector<ReleaseCandidate>> parsed =
        ReadDiscIdReply(Recorded(u"musicbrainz/discid/pml-discid-Jo2dahDBN1Q_oT78dplbTyJ08Ig-.json"_qs));
    QVERIFY(parsed.Value);
    QCOMPARE(parsed.Value->size(), std::size_t(2));
    QStringList ids;
    for (const ReleaseCandidate& candidate : *parsed.Value) {
        ids << candidate.Id;
        // Each candidate must carry the identity that was looked up, so that a release can be tied
        // to the disc it was found by.
        QVERIFY(candidate.DiscIds.contains(u"Jo2dahDBN1Q_oT78dplbTyJ08Ig-"_qs));
    }
    // The two releases are looked for by ID, so the test does not depend on their order in the
    // reply.
    QVERIFY(ids.contains(u"0ad2c0d1-0e19-4247-b7c2-a3003f85dc0b"_qs));
    QVERIFY(ids.contains(u"04e9ea03-942e-4b09-a2da-3611900cd062"_qs));
    // Eighteen media of two formats in runs.
    const auto gielen = std::find_if(parsed.Value->begin(), parsed.Value->end(),
                                     [](const ReleaseCandidate& c) { return c.Id.startsWith(u"0ad2c0d1"_qs); });
    // The iterator can be dereferenced because the full ID with this beginning was found in the
    // list just above; otherwise the test would have returned there.
    QVERIFY(gielen->Format.contains(u"×CD"_qs));
    QVERIFY(gielen->Format.contains(u"DVD-Video"_qs));
}

void OnlineRepliesTest::frontImage_data()
{
    QTest::addColumn<QString>("file");
    // When empty, the test works out the expected ID from the reply itself.
    QTest::addColumn<QString>("id");
    // This row states its ID outright, so the string form is checked against a fixed value and not
    // against the search in the test.
    QTest::newRow("the 2012 index, ID as a string") << "coverartarchive/lastfm-caa-index-76df3287-6cda-33eb-8e9a-044b5e15ffdd.json"
                                                    << "829521842";
    QTest::newRow("a newer index, ID as a number") << "coverartarchive/mbus-caa-index-e276296d-0e1a-40bb-ac14-7a95f1ca7ff0.json"
                                                   << "";
    QTest::newRow("nine images, the front among them") << "coverartarchive/mbus-caa-index-8dd38d9f-eae6-47a7-baa8-eaa467042687.json"
                                                       << "";
}

void OnlineRepliesTest::frontImage()
{
    QFETCH(QString, file);
    QFETCH(QString, id);
    const QByteArray bytes = Recorded(file);
    const Parsed<QString> parsed = ReadFrontImageId(bytes);
    QVERIFY(parsed.Value);
    // The one whose "front" is true, whatever form its ID takes.
    QString expected = id;
    // Without a given ID, the expected one is searched for in the raw reply, apart from the reader
    // under test.
    if (expected.isEmpty()) {
        for (const QJsonValue& image : QJsonDocument::fromJson(bytes).object().value(u"images"_qs).toArray()) {
            if (image.toObject().value(u"front"_qs).toBool()) {
                const QJsonValue value = image.toObject().value(u"id"_qs);
                // The service writes the ID as a string in some replies and as a number in others.
                // Both become the same decimal text, because toString on a number would give an
                // empty string.
                expected = value.isString() ? value.toString() : QString::number(value.toInteger());
                // The first image marked as front decides, should a reply mark more than one.
                break;
            }
        }
    }
    // A recording without a front image must stop here, before two empty texts could be compared
    // as equal.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(*parsed.Value, expected);
}

void OnlineRepliesTest::cddbQuery_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("matches");   // "category id artist|title"
    QTest::newRow("200 is one exact match") << "cddb/mixedbits-cddb-query-200-7d0b170a.txt"
                                            << QStringList{u"blues 7d0b170a The Bakerton Group|El Rojo"_qs};
    // The last line must be read even when no line end closes it.
    QTest::newRow("200 without a line end") << "cddb/bricka-cddb-query-200-2f0d8939.txt"
                                            << QStringList{u"misc 2f0d8939 Dan Levenson|Old Time Festival Tunes For Clawhammer Banjo (Disc 2)"_qs};
    // The two titles differ by a comma only, and both matches must come back, in the order of the
    // reply.
    QTest::newRow("210 is a list up to the dot")
        << "cddb/mixedbits-cddb-query-210-b10a7a0d.txt"
        << QStringList{u"folk b10a7a0d Kaiser Chiefs|Yours Truly Angry Mob"_qs, u"misc b10a7a0d Kaiser Chiefs|Yours Truly, Angry Mob"_qs};
    // No match is a successful answer with an empty list. The test requires a Value here too, so
    // the reader must not treat 202 as an error.
    QTest::newRow("202 is no match") << "cddb/joske-cddb-query-202-000c4804.txt" << QStringList{};
}

void OnlineRepliesTest::cddbQuery()
{
    QFETCH(QString, file);
    QFETCH(QStringList, matches);
    const Parsed<std::vector<CddbMatch>> parsed = ReadCddbQuery(Recorded(file));
    QVERIFY2(parsed.Value, qPrintable(parsed.Reason));
    QStringList got;
    // Joining the fields in one text lets a single comparison cover category, disc ID, artist,
    // title, number and order of the matches, and print them when they differ.
    for (const CddbMatch& m : *parsed.Value)
        got << m.Category + u' ' + m.DiscId + u' ' + m.Artist + u'|' + m.Title;
    QCOMPARE(got, matches);
}

void OnlineRepliesTest::cddbRecord_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("artist");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("tracks");
    // Title of the fourth track; an empty text skips the check.
    QTest::addColumn<QString>("fourth");
    // Length of the first track in seconds; a negative number skips the check.
    QTest::addColumn<double>("firstSeconds");
    // A track's length is the distance between two offsets. The first track starts at frame 150
    // and the second at 7935, so it lasts 7785 frames, or 103.8 seconds.
    QTest::newRow("a read reply in UTF-8") << "cddb/mixedbits-cddb-read-blues-7d0b170a.txt" << "The Bakerton Group" << "El Rojo" << 10
                                           << u"Bien Clásico"_qs << (7935 - 150) / 75.0;
    QTest::newRow("a bare record with CR LF") << "cddb/rubyripper-normalAudioDisc-freedb-record.txt" << "Motorhead" << "Inferno" << 12
                                              << QString() << -1.0;
    // The umlauts of the expected texts come out right only if these bytes are decoded as ISO
    // 8859-1 and not as UTF-8.
    QTest::newRow("an old record in ISO 8859-1") << "cddb/rubyripper-latinEncodedDisc-freedb-record.txt" << u"Die Ärzte"_qs
                                                 << u"Ein Schwein namens Männer"_qs << 5 << QString() << -1.0;
    QTest::newRow("57 tracks") << "cddb/bricka-cddb-read-misc-2f0d8939.txt" << "Dan Levenson"
                               << "Old Time Festival Tunes For Clawhammer Banjo (Disc 2)" << 57 << QString() << -1.0;
}

void OnlineRepliesTest::cddbRecord()
{
    QFETCH(QString, file);
    QFETCH(QString, artist);
    QFETCH(QString, title);
    QFETCH(int, tracks);
    QFETCH(QString, fourth);
    QFETCH(double, firstSeconds);
    const Parsed<OnlineRelease> parsed = ReadCddbRecord(Recorded(file));
    QVERIFY2(parsed.Value, qPrintable(parsed.Reason));
    QCOMPARE(parsed.Value->Artist, artist);
    QCOMPARE(parsed.Value->Title, title);
    // A CDDB record becomes the same OnlineRelease as a MusicBrainz reply. It describes one disc,
    // so its tracks are on medium 0.
    const TrackList list = ReleaseTrackList(*parsed.Value, 0);
    QCOMPARE(static_cast<int>(list.Tracks.size()), tracks);
    if (!fourth.isEmpty())
        QCOMPARE(list.Tracks[3].Title, fourth);
    // Compared in whole milliseconds, 103800 for the row that gives a length, so that the last
    // bits of the division do not matter.
    if (firstSeconds > 0)
        QCOMPARE(qRound(*list.Tracks[0].Seconds * 1000), qRound(firstSeconds * 1000));
    // This includes the last track, which has no offset after it: its length has to be worked out
    // from the length of the disc.
    for (const TrackEntry& track : list.Tracks) {
        QVERIFY(!track.Title.isEmpty());
        QVERIFY(track.Seconds && *track.Seconds > 0);
    }
}

void OnlineRepliesTest::damagedOffsetIsAnUnknownLength()
{
    // The recorded record with its second offset damaged into a number of eleven digits: the
    // first track would last for days, so its length is unknown; the others keep theirs.
    QByteArray record = Recorded(u"cddb/mixedbits-cddb-read-blues-7d0b170a.txt"_qs);
    // replace does nothing when the text is not found. Without this check a changed recording
    // would leave the record undamaged and the test would fail for an unclear reason.
    QVERIFY(record.contains("#        7935\n"));
    // The number is beyond what 32 bits can hold, so the reader must neither wrap it into a
    // plausible offset nor reject the whole record for it.
    record.replace("#        7935\n", "#        79357824000\n");
    const Parsed<OnlineRelease> parsed = ReadCddbRecord(record);
    QVERIFY(parsed.Value);
    const TrackList list = ReleaseTrackList(*parsed.Value, 0);
    QCOMPARE(list.Tracks.size(), std::size_t(10));
    // One offset bounds two tracks, as the end of the first and the start of the second. Both
    // lengths are therefore unknown, and the third track is the first with two sound offsets.
    QVERIFY(!list.Tracks[0].Seconds);
    QVERIFY(!list.Tracks[1].Seconds);
    QVERIFY(list.Tracks[2].Seconds);
}

void OnlineRepliesTest::unreadable_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("reader");   // 0 release, 1 search, 2 CDDB query, 3 CDDB record
    const QByteArray japanese = Recorded(u"musicbrainz/release/picard-eval_release_4fdf1514.json"_qs);
    const QByteArray list = Recorded(u"cddb/mixedbits-cddb-query-210-b10a7a0d.txt"_qs);
    QTest::newRow("a release cut short") << japanese.left(japanese.size() / 2) << 0;
    // This is well-formed JSON, so the reader has to notice that there is no release in it.
    QTest::newRow("the error reply where a release was asked for") << Recorded(u"musicbrainz/error/mbus-ws2-url-404-not-found.json"_qs) << 0;
    QTest::newRow("a search that is an HTML page") << QByteArray("<html><body>Service Unavailable</body></html>") << 1;
    // The matches themselves are still there and only the closing dot is gone. A list cut off on
    // its way must be refused, not returned as if it were complete.
    QTest::newRow("a CDDB list without its end") << list.left(list.indexOf("\n.")) << 2;
    QTest::newRow("a CDDB refusal") << QByteArray("500 Command syntax error\r\n") << 2;
    // The first 300 bytes end before the titles, so a release without tracks must not be returned.
    QTest::newRow("a CDDB record cut before its tracks")
        << Recorded(u"cddb/mixedbits-cddb-read-blues-7d0b170a.txt"_qs).left(300) << 3;
}

void OnlineRepliesTest::unreadable()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, reader);
    // The readers return different types, so each branch reduces its result to these two
    // variables, and the checks after the branches serve all of them.
    QString reason;
    bool value = false;
    if (reader == 0) {
        const auto parsed = ReadRelease(bytes);
        value = parsed.Value.has_value();
        reason = parsed.Reason;
    } else if (reader == 1) {
        const auto parsed = ReadReleaseSearch(bytes);
        value = parsed.Value.has_value();
        reason = parsed.Reason;
    } else if (reader == 2) {
        const auto parsed = ReadCddbQuery(bytes);
        value = parsed.Value.has_value();
        reason = parsed.Reason;
    } else {
        const auto parsed = ReadCddbRecord(bytes);
        value = parsed.Value.has_value();
        reason = parsed.Reason;
    }
    // Refusing the bytes is not enough: the reader must also give a reason that can be told.
    QVERIFY(!value);
    QVERIFY(!reason.isEmpty());
}

void OnlineRepliesTest::discIdFromCueSheet_data()
{
    QTest::addColumn<QString>("reply");
    QTest::newRow("a 5-track disc") << "musicbrainz/discid/pml-discid-KdabZpwnFbLd2Z_2V2mQAE46ZWw-.json";
    QTest::newRow("a 15-track disc") << "musicbrainz/discid/pml-discid-8txPM8RhCc.8rTU037q7bPSLG9E-.json";
    QTest::newRow("a 1-track disc of two releases") << "musicbrainz/discid/pml-discid-Jo2dahDBN1Q_oT78dplbTyJ08Ig-.json";
    QTest::newRow("a 21-track disc") << "musicbrainz/discid/pml-70734df-discid-tgAmVy0X8_YXo7e1n_cRN1xI6SY-.json";
}

void OnlineRepliesTest::discIdFromCueSheet()
{
    // A CUE sheet of one image file, its INDEX 01 lines at the disc's offsets, the image as
    // long as the disc: the ID computed from the sheet must be the one the service gave.
    QFETCH(QString, reply);
    // The reply holds both the input and the answer: the disc's offsets and sectors, and the ID
    // that the service has for them.
    const QJsonObject disc = QJsonDocument::fromJson(Recorded(reply)).object();
    const QJsonArray offsets = disc.value(u"offsets"_qs).toArray();
    const long sectors = disc.value(u"sectors"_qs).toInteger();
    QString sheet = u"PERFORMER \"Someone\"\nTITLE \"Something\"\nFILE \"disc.m4a\" WAVE\n"_qs;
    // The service's offsets count the 150 frames (2 seconds) before the first track, while times
    // in the sheet start at the beginning of the image. An offset of 150 therefore becomes
    // "00:00:00".
    for (int i = 0; i < offsets.size(); ++i)
        sheet += QStringLiteral("  TRACK %1 AUDIO\n    INDEX 01 %2\n").arg(i + 1, 2, 10, QLatin1Char('0')).arg(CueTime(offsets[i].toInteger() - 150));
    // The directory is deleted with this object, so it must live until the sheet has been read.
    QTemporaryDir dir;
    WriteBytes(dir.filePath(u"disc.cue"_qs), sheet.toUtf8());
    // The sheet gives only where tracks start. The end of the last one comes from the length of
    // this file, which is the sector count without the 150 frames, in seconds.
    WriteBytes(dir.filePath(u"disc.m4a"_qs), M4aBytes((sectors - 150) / 75.0));

    const TrackReading reading = ReadCueSheet(dir.filePath(u"disc.cue"_qs));
    QVERIFY(reading.Ok());
    const std::optional<DiscToc> toc = TocFromTracks(reading.List);
    QVERIFY(toc);
    // The lead-out goes through a length in fractional seconds and must come back to the exact
    // frame. It is checked first because a lead-out one frame off changes the ID entirely, which
    // would not show where the error lies.
    QCOMPARE(toc->LeadOut, sectors);
    const std::optional<DiscIds> ids = ComputeDiscIds(*toc);
    QVERIFY(ids);
    QCOMPARE(ids->MusicBrainz, disc.value(u"id"_qs).toString());

    // The freedb ID of the same table, as libdiscid gave it for the recorded TOC.
    const QList<QByteArray> rows = Recorded(u"discid-results.tsv"_qs).split('\n');
    QString freedb;
    for (const QByteArray& row : rows) {
        const QList<QByteArray> cells = row.split('\t');
        // The size check passes over short rows, such as the empty one that split leaves after a
        // final line end. Cell 4 is compared with the MusicBrainz ID, and cell 7 of that row holds
        // the freedb ID.
        if (cells.size() > 7 && cells[4] == ids->MusicBrainz.toLatin1())
            freedb = QString::fromLatin1(cells[7]);
    }
    // A disc that the table does not list stops here with a clear failure.
    QVERIFY(!freedb.isEmpty());
    QCOMPARE(ids->Freedb, freedb);
}

void OnlineRepliesTest::releaseId_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("id");
    QTest::newRow("bare") << "4fdf1514-5876-4e62-bf1e-afd7cc873392" << "4fdf1514-5876-4e62-bf1e-afd7cc873392";
    // Spaces around the address and the path after the ID are ignored, and the capitals come back
    // as small letters, so one release has one spelling of its ID.
    QTest::newRow("in a web address, in capitals") << " https://musicbrainz.org/release/4FDF1514-5876-4E62-BF1E-AFD7CC873392/discids "
                                                   << "4fdf1514-5876-4e62-bf1e-afd7cc873392";
    // An empty result means that the text holds no ID.
    QTest::newRow("an album title is none") << "Lions" << "";
    // The letter directly before the ID makes it part of a longer word, so a pattern match alone
    // is not enough.
    QTest::newRow("an ID inside other words is none") << "x4fdf1514-5876-4e62-bf1e-afd7cc873392" << "";
}

void OnlineRepliesTest::releaseId()
{
    QFETCH(QString, text);
    QFETCH(QString, id);
    QCOMPARE(ReleaseIdIn(text), id);
}

// The guiless main creates no window system connection, so these tests run without a display. The
// moc file has to be included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(OnlineRepliesTest)
#include "test_online_replies.moc"
