// Track lists: typed lists, CUE sheets, audio files and folders, and how a list fills the label.
#include "core/Cp932.h"
#include "tests/support/AudioFixtures.h"
#include "tracks/AudioFiles.h"
#include "tracks/CueScan.h"
#include "tracks/CueSheet.h"
#include "tracks/ImportNotes.h"
#include "tracks/TrackFill.h"
#include "tracks/TrackSources.h"
#include "tracks/TrackText.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <unistd.h>
#include <sys/stat.h>

// Optional lengths are carried as a column of test data, in plainTextLine_data for one. The macro
// specializes a Qt template, so it stands at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(std::optional<double>)

namespace {

// Truncating lets a test write the same name twice, and the open mode has no Text flag, so CR, LF
// and NUL reach the disk as given. The folder must exist already. A QVERIFY or QCOMPARE that fails
// here records the failure but returns from this helper only: the calling test goes on.
void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Keeps the order of the list and its duplicates, so one comparison of the result checks the
// count, the titles and the sorting together.
QStringList Titles(const TrackList& list)
{
    QStringList titles;
    for (const TrackEntry& t : list.Tracks)
        titles << t.Title;
    return titles;
}

// An unknown length stays an empty optional and does not turn into zero, so a comparison tells a
// track without a length from one of 0 seconds.
QList<std::optional<double>> Lengths(const TrackList& list)
{
    QList<std::optional<double>> lengths;
    for (const TrackEntry& t : list.Tracks)
        lengths << t.Seconds;
    return lengths;
}

// Titles run from 曲1 to 曲count, which lets a test see which track landed where. The last member,
// 0, means that no tag number is known, so FillTexts counts the tracks itself.
TrackList ListOf(int count, std::optional<double> seconds = std::nullopt)
{
    TrackList list;
    for (int i = 1; i <= count; ++i)
        list.Tracks.push_back(TrackEntry{QStringLiteral("曲%1").arg(i), QString(), seconds, 0});
    return list;
}

// A sheet of three tracks on one file, the second with a performer of its own.
QString JapaneseSheet(const QString& audioFile)
{
    // Times are minutes:seconds:frames with 75 frames to the second. Track 2 has its INDEX 00 at 1
    // s and its INDEX 01 at 2 s, and track 3 starts at 3 37/75 s, so a reader that took INDEX 00
    // for the start would give wrong lengths. Track 3 names no performer, and its title mixes
    // half-width kana with a full-width tilde to try the decoding.
    return QStringLiteral("REM GENRE J-Pop\r\n"
                          "PERFORMER \"山田花子\"\r\n"
                          "TITLE \"夏の終わりに\"\r\n"
                          "FILE \"%1\" WAVE\r\n"
                          "  TRACK 01 AUDIO\r\n"
                          "    TITLE \"夜明け\"\r\n"
                          "    PERFORMER \"山田花子\"\r\n"
                          "    INDEX 01 00:00:00\r\n"
                          "  TRACK 02 AUDIO\r\n"
                          "    TITLE \"風のうた\"\r\n"
                          "    PERFORMER \"鈴木一郎\"\r\n"
                          "    INDEX 00 00:01:00\r\n"
                          "    INDEX 01 00:02:00\r\n"
                          "  TRACK 03 AUDIO\r\n"
                          "    TITLE \"ｻﾖﾅﾗ～また明日\"\r\n"
                          "    INDEX 01 00:03:37\r\n")
        .arg(audioFile);
}

}  // namespace

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// fills a table, and the slot of the same name without that ending then runs once for each row,
// fetching the columns by name. The tests share nothing but the temporary folder, which init()
// empties before each run, so a test writes the files it needs itself.
class TestTracks : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Builds a name inside the temporary folder and creates nothing. Several tests count on that
    // and pass the path of a file they never wrote.
    QString Path(const QString& name) const { return dir_.filePath(name); }

private slots:
    // Qt Test calls this before each test function and again before each data row. Files left from
    // an earlier row would otherwise turn up in the tests that read the whole folder.
    void init()
    {
        QVERIFY(dir_.isValid());
        // removeRecursively() deletes the folder itself along with its contents, so it has to be
        // made again under the same path before a test can write to it.
        QDir(dir_.path()).removeRecursively();
        QDir().mkpath(dir_.path());
    }

    // --- typed lists ---

    void plainTextLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("title");
        QTest::addColumn<std::optional<double>>("seconds");
        // A row's values must have exactly the type of their column. A bare std::nullopt has a
        // type of its own, hence this typed empty value.
        const std::optional<double> none;
        QTest::newRow("number with a point goes") << "1. 夜明け" << "夜明け" << none;
        QTest::newRow("two-digit number and a blank go") << "01 夜明け" << "夜明け" << none;
        QTest::newRow("number with a bracket goes") << "1) Intro" << "Intro" << none;
        QTest::newRow("number with a hyphen goes") << "1-Intro" << "Intro" << none;
        QTest::newRow("full-width number and point go") << "１．さくら" << "さくら" << none;
        // 3 * 60 + 45 = 225 seconds. The number in front and the length behind are both cut off,
        // with the blanks next to them.
        QTest::newRow("trailing m:ss is the length") << "01 夜明け 3:45" << "夜明け" << std::optional<double>(225);
        // With two colons the first part is hours: 1 * 3600 + 2 * 60 + 3 = 3723.
        QTest::newRow("trailing h:mm:ss is the length") << "組曲 1:02:03" << "組曲" << std::optional<double>(3723);
        QTest::newRow("length in brackets") << "2. Song (4:05)" << "Song" << std::optional<double>(245);
        QTest::newRow("length after a dash") << "Song - 4:00" << "Song" << std::optional<double>(240);
        QTest::newRow("full-width length") << "さくら　４：０５" << "さくら" << std::optional<double>(245);
        // Taking the number off would leave no title at all, so a line that is nothing but a
        // number stays whole. The same holds for a line that is nothing but a length, two rows on.
        QTest::newRow("a number alone is a title") << "1999" << "1999" << none;
        QTest::newRow("a number that is part of a word stays") << "7th Heaven" << "7th Heaven" << none;
        QTest::newRow("a length alone is a title") << "3:45" << "3:45" << none;
        QTest::newRow("seconds above 59 are no length") << "Song 3:75" << "Song 3:75" << none;
        // The 2 is parted from 3:45 by a blank, so it belongs to the title and the length stays
        // 225 seconds. The two rows after this try the same with a number behind a point and with
        // full-width digits.
        QTest::newRow("a title ending in a number keeps it and its length")
            << "Track 2 3:45" << "Track 2" << std::optional<double>(225);
        QTest::newRow("a number, a blank, then the length") << "Symphony No. 5 7:30" << "Symphony No. 5" << std::optional<double>(450);
        QTest::newRow("a full-width number, an ideographic space, then the length")
            << "交響曲第５番　７：３０" << "交響曲第５番" << std::optional<double>(450);
        // 1234 touches the colon, so it can't be split into a title ending in 12 and a length of
        // 34:56. It is not taken as a number of minutes either, and the line stays whole without a
        // length.
        QTest::newRow("a digit against the length's digits is the length's") << "Song 1234:56" << "Song 1234:56" << none;
        QTest::newRow("blanks around go") << "  　3) 海 2:10  " << "海" << std::optional<double>(130);
    }

    void plainTextLine()
    {
        QFETCH(QString, line);
        QFETCH(QString, title);
        QFETCH(std::optional<double>, seconds);
        const TrackList list = ParsePlainText(line);
        // The count is checked before the first track is used: a failed QCOMPARE returns from the
        // test, so the index below never reaches into an empty list.
        QCOMPARE(list.Tracks.size(), std::size_t{1});
        QCOMPARE(list.Tracks[0].Title, title);
        QCOMPARE(list.Tracks[0].Seconds, seconds);
        QVERIFY(list.Album.isEmpty());
    }

    void plainTextSkipsBlankLinesAndTakesEveryLineEnd()
    {
        // The literal is in two pieces because a hexadecimal escape takes in all the hex digits
        // that follow, and the 1 would become part of the byte-order mark. The text then goes
        // through CR LF, an empty line, CR alone, LF, a line of blanks and a last line with no
        // end.
        const TrackList list = ParsePlainText(QStringLiteral("\xFEFF" "1. 一\r\n\r\n2. 二\r3. 三\n   \n4. 四"));
        QCOMPARE(Titles(list), QStringList({"一", "二", "三", "四"}));
    }

    void textBytesDecode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Half-width kana and the circled digit both exist in code page 932, so the same text can
        // be written in each encoding of the table and must come back unchanged, without any
        // folding to full-width forms.
        const QString text = QStringLiteral("1. 夜明け ｱ①\n");
        QTest::newRow("UTF-8") << text.toUtf8();
        QTest::newRow("UTF-8 with its byte-order mark") << QByteArray("\xEF\xBB\xBF") + text.toUtf8();
        QTest::newRow("code page 932") << ToCp932(text);
        // FF FE marks little-endian text, while utf16() gives the units in the machine's own byte
        // order, so this row fits a little-endian machine. Each unit is two bytes, hence the size
        // times 2.
        QByteArray utf16("\xFF\xFE");
        utf16.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
        QTest::newRow("UTF-16 with its byte-order mark") << utf16;
    }

    void textBytesDecode()
    {
        QFETCH(QByteArray, bytes);
        // The one expected text serves all four rows, which also shows that a byte-order mark is
        // dropped and does not stay as a first character in front of the number.
        QCOMPARE(DecodeTrackText(bytes), QStringLiteral("1. 夜明け ｱ①\n"));
    }

    void textFileIsReadInEitherCodePage()
    {
        // The lengths at the line ends come out as 3 * 60 = 180 and 4 * 60 + 30 = 270 seconds,
        // which shows that the decoded text went through the same parsing as a typed list.
        WriteBytes(Path("list.txt"), ToCp932(QStringLiteral("01 夜明け 3:00\r\n02 風のうた 4:30\r\n")));
        const TrackReading reading = ReadTrackSources({Path("list.txt")});
        QVERIFY(reading.Ok());
        QCOMPARE(Titles(reading.List), QStringList({"夜明け", "風のうた"}));
        QCOMPARE(Lengths(reading.List), (QList<std::optional<double>>{180.0, 270.0}));
    }

    void textFileWithoutTracksFails()
    {
        // The ending is in capitals on purpose: the file still has to be read as a typed list, as
        // the reason about missing track lines shows. A file of blank lines is a failure with its
        // path, not an empty success.
        WriteBytes(Path("empty.TXT"), "\r\n  \r\n");
        const TrackReading reading = ReadTrackSources({Path("empty.TXT")});
        QCOMPARE(reading.Failures.size(), std::size_t{1});
        QCOMPARE(reading.Failures[0].Path, Path("empty.TXT"));
        QCOMPARE(reading.Failures[0].Reason, QStringLiteral("曲目が 1 行もありません．"));
    }

    // --- spreading over the three columns ---

    void spreadEvenly_data()
    {
        // Each column gets a third of the tracks, and what is left over goes one by one to the
        // columns from the left. For 20 tracks that is 6 each with 2 over: 7, 7, 6. For 61 it is
        // 20 each with 1 over: 21, 20, 20.
        QTest::addColumn<int>("tracks");
        QTest::addColumn<QList<int>>("counts");
        QTest::newRow("0") << 0 << QList<int>{0, 0, 0};
        QTest::newRow("1") << 1 << QList<int>{1, 0, 0};
        QTest::newRow("2") << 2 << QList<int>{1, 1, 0};
        QTest::newRow("3") << 3 << QList<int>{1, 1, 1};
        QTest::newRow("4") << 4 << QList<int>{2, 1, 1};
        QTest::newRow("20") << 20 << QList<int>{7, 7, 6};
        QTest::newRow("21") << 21 << QList<int>{7, 7, 7};
        QTest::newRow("60") << 60 << QList<int>{20, 20, 20};
        QTest::newRow("61") << 61 << QList<int>{21, 20, 20};
    }

    void spreadEvenly()
    {
        QFETCH(int, tracks);
        QFETCH(QList<int>, counts);
        // FillOptions as constructed spreads evenly; filling column by column has to be switched
        // on, as spreadFillingColumns does.
        const std::array<int, 3> spread = SpreadCounts(tracks, FillOptions{});
        QCOMPARE((QList<int>{spread[0], spread[1], spread[2]}), counts);
    }

    void spreadFillingColumns_data()
    {
        QTest::addColumn<int>("tracks");
        QTest::addColumn<int>("perColumn");
        QTest::addColumn<QList<int>>("counts");
        QTest::newRow("0") << 0 << 20 << QList<int>{0, 0, 0};
        QTest::newRow("1") << 1 << 20 << QList<int>{1, 0, 0};
        QTest::newRow("20 fill one column") << 20 << 20 << QList<int>{20, 0, 0};
        QTest::newRow("21 start the second") << 21 << 20 << QList<int>{20, 1, 0};
        QTest::newRow("60 fill all three") << 60 << 20 << QList<int>{20, 20, 20};
        // The first two columns stop at 20 and the third takes the remaining 61 - 40 = 21. No
        // track is dropped when a list is longer than three full columns.
        QTest::newRow("61: the overflow stays in the third") << 61 << 20 << QList<int>{20, 20, 21};
        QTest::newRow("7 at 3 a column") << 7 << 3 << QList<int>{3, 3, 1};
    }

    void spreadFillingColumns()
    {
        QFETCH(int, tracks);
        QFETCH(int, perColumn);
        QFETCH(QList<int>, counts);
        FillOptions options;
        options.FillColumns = true;
        options.PerColumn = perColumn;
        const std::array<int, 3> spread = SpreadCounts(tracks, options);
        QCOMPARE((QList<int>{spread[0], spread[1], spread[2]}), counts);
    }

    // --- the texts a list gives ---

    void lengthIsRoundedToTheNearestSecond_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole seconds") << 225.0 << "3:45";
        QTest::newRow("a fraction below a half goes down") << 224.2 << "3:44";
        // 224.5 becomes 225, which is 3:45. Rounding half to even would give 224 and 3:44, so this
        // row pins the direction.
        QTest::newRow("a half goes up") << 224.5 << "3:45";
        QTest::newRow("a hair above a whole second stays there") << 165.05 << "2:45";
        QTest::newRow("as the sleeve says it") << 230.01 << "3:50";
        QTest::newRow("zero") << 0.0 << "0:00";
        // 4440 / 60 = 74: the text has no hours part, and the minutes simply grow.
        QTest::newRow("minutes go past an hour") << 4440.0 << "74:00";
        // 13/75 and 62/75 have no exact binary form, so their sum with 59 may land a hair off 60.
        // The text must still say 1:00, never 0:59 or 0:60.
        QTest::newRow("frames that sum to a whole second stay there") << (13.0 / 75 + 62.0 / 75 + 59.0) << "1:00";
        QTest::newRow("a frame over a whole second stays there") << (230.0 + 1.0 / 75) << "3:50";
    }

    void lengthIsRoundedToTheNearestSecond()
    {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        QCOMPARE(LengthText(seconds), text);
    }

    // The total is the exact lengths added up and rounded once, not the rounded lengths added.
    void totalIsTheExactSumRounded_data()
    {
        QTest::addColumn<QList<double>>("lengths");
        QTest::addColumn<QString>("time");
        // 3 * 100.4 = 301.2, which rounds to 301 or 5:01. Rounding each track first would give 300
        // and 5:00.
        QTest::newRow("three fractions below a half add up past one") << QList<double>{100.4, 100.4, 100.4} << "5:01";
        // 3 * 60.5 = 181.5, which rounds up to 182 or 3:02. Rounded one by one the tracks would
        // make 183 and 3:03.
        QTest::newRow("three halves add up to less than their rounded sum") << QList<double>{60.5, 60.5, 60.5} << "3:02";
        QTest::newRow("whole seconds add up as they are") << QList<double>{225.0, 240.0} << "7:45";
    }

    void totalIsTheExactSumRounded()
    {
        QFETCH(QList<double>, lengths);
        QFETCH(QString, time);
        TrackList list;
        for (const double seconds : lengths)
            list.Tracks.push_back(TrackEntry{QStringLiteral("曲"), QString(), seconds});
        QCOMPARE(FillTexts(list, FillOptions{})[Field_Time], std::optional<QString>(time));
    }

    void fillSetsAlbumPerformerTimeAndColumns()
    {
        // The first track repeats the album's performer and the second has another, so only the
        // second line shows a name after the slash. The lengths add up to 499.4 s, rounded to 499
        // or 8:19, and four tracks spread as 2, 1, 1.
        TrackList list;
        list.Album = QStringLiteral("夏の終わりに");
        list.AlbumPerformer = QStringLiteral("山田花子");
        list.Tracks = {{QStringLiteral("夜明け"), QStringLiteral("山田花子"), 180.4},
                       {QStringLiteral("風のうた"), QStringLiteral("鈴木一郎"), 200.0},
                       {QStringLiteral("海"), QString(), 60.0},
                       {QStringLiteral("さよなら"), QString(), 59.0}};
        const ImportedTexts texts = FillTexts(list, FillOptions{});
        QCOMPARE(texts[Field_Title], std::optional<QString>(QStringLiteral("夏の終わりに")));
        QCOMPARE(texts[Field_Artist], std::optional<QString>(QStringLiteral("山田花子")));
        QCOMPARE(texts[Field_Time], std::optional<QString>(QStringLiteral("8:19")));
        QCOMPARE(texts[Field_Contents1], std::optional<QString>(QStringLiteral("01 夜明け\r\n02 風のうた / 鈴木一郎")));
        QCOMPARE(texts[Field_Contents2], std::optional<QString>(QStringLiteral("03 海")));
        QCOMPARE(texts[Field_Contents3], std::optional<QString>(QStringLiteral("04 さよなら")));
        // A field about which a track list says nothing stays an empty optional, which differs
        // from an empty text.
        QVERIFY(!texts[Field_SubTitle]);
        QVERIFY(!texts[Field_Source]);

        // With Durations on, each line ends in its own length, after the performer if there is
        // one. 180.4 s is written 3:00 and 200 s is written 3:20.
        FillOptions durations;
        durations.Durations = true;
        QCOMPARE(FillTexts(list, durations)[Field_Contents1],
                 std::optional<QString>(QStringLiteral("01 夜明け 3:00\r\n02 風のうた / 鈴木一郎 3:20")));
    }

    void unknownLengthsMarkTheTotalAndNoneLeaveTheTime()
    {
        // Two known lengths of 61 s make 122 s or 2:02, and the plus says that the third track is
        // not counted in it. That track's own line ends after its title, with no placeholder for
        // the length.
        TrackList some = ListOf(2, 61.0);
        some.Tracks.push_back(TrackEntry{QStringLiteral("長さ不明"), QString(), std::nullopt, 0});
        FillOptions durations;
        durations.Durations = true;
        const ImportedTexts texts = FillTexts(some, durations);
        QCOMPARE(texts[Field_Time], std::optional<QString>(QStringLiteral("2:02+")));
        QCOMPARE(texts[Field_Contents3], std::optional<QString>(QStringLiteral("03 長さ不明")));

        // Without a single known length the time is left unset: no 0:00 and no lone plus. The
        // empty album and performer of the list leave their fields unset too.
        const ImportedTexts none = FillTexts(ListOf(3), durations);
        QVERIFY(!none[Field_Time]);
        QVERIFY(!none[Field_Title]);
        QVERIFY(!none[Field_Artist]);
        QCOMPARE(none[Field_Contents1], std::optional<QString>(QStringLiteral("01 曲1")));
    }

    void plusOnlyWhereTheUserKeepsIt()
    {
        TrackList some = ListOf(2, 61.0);
        some.Tracks.push_back(TrackEntry{QStringLiteral("長さ不明"), QString(), std::nullopt});
        FillOptions without;
        // The sum itself is the same 2:02 either way; the option decides only whether the plus
        // follows it. FillOptions as constructed keeps the plus.
        without.MarkUnknown = false;
        QCOMPARE(FillTexts(some, without)[Field_Time], std::optional<QString>(QStringLiteral("2:02")));
        QCOMPARE(FillTexts(some, FillOptions{})[Field_Time], std::optional<QString>(QStringLiteral("2:02+")));
    }

    void unknownLengthsAreCountedInWords_data()
    {
        QTest::addColumn<int>("known");
        QTest::addColumn<int>("unknown");
        QTest::addColumn<bool>("markUnknown");
        QTest::addColumn<QStringList>("notes");
        // The first note counts the tracks without a length, and the second explains the total.
        // Its wording follows markUnknown, since a text about a plus would puzzle a user whose
        // label shows none.
        QTest::newRow("every length known says nothing") << 3 << 0 << true << QStringList();
        QTest::newRow("two unknown, the plus explained")
            << 3 << 2 << true
            << QStringList{"長さの分からない曲が 2 曲あります", "時間の「+」は，その曲の長さが足されていないことを示します．"};
        QTest::newRow("two unknown, the plus dropped")
            << 3 << 2 << false << QStringList{"長さの分からない曲が 2 曲あります", "時間はその曲の長さを足さずに数えた値です．"};
        // With no known length FillTexts writes no time, so the second note would explain
        // something that is not on the label. The count alone remains, although markUnknown is
        // set.
        QTest::newRow("no length known has no total to explain") << 0 << 4 << true << QStringList{"長さの分からない曲が 4 曲あります"};
    }

    void unknownLengthsAreCountedInWords()
    {
        QFETCH(int, known);
        QFETCH(int, unknown);
        QFETCH(bool, markUnknown);
        QFETCH(QStringList, notes);
        TrackList list = ListOf(known, 200.0);
        for (int i = 0; i < unknown; ++i)
            list.Tracks.push_back(TrackEntry{QStringLiteral("不明"), QString(), std::nullopt});
        QCOMPARE(UnknownLengthsNotes(list, markUnknown), notes);
    }

    void totalBeyondADiscIsNamed_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QStringList>("notes");
        // Exactly 60 minutes still fits. The comparison uses the total as rounded for the label,
        // so 3600.5 s in the next row counts as 3601 and is one second too long.
        QTest::newRow("a full 60-minute disc fits them all") << 3600.0 << QStringList();
        QTest::newRow("half a second more rounds to a second too many")
            << 3600.5 << QStringList{"60分のMDに入りません（LP2 なら入ります）"};
        QTest::newRow("the 21-track double album of 84:58")
            << (84 * 60 + 58.0)
            << QStringList{"60分のMDに入りません（LP2 なら入ります）", "74分のMDに入りません（LP2 なら入ります）",
                           "80分のMDに入りません（LP2 なら入ります）"};
        QTest::newRow("80:03 is more than an 80-minute disc holds")
            << (80 * 60 + 3.0)
            << QStringList{"60分のMDに入りません（LP2 なら入ります）", "74分のMDに入りません（LP2 なら入ります）",
                           "80分のMDに入りません（LP2 なら入ります）"};
        // Each disc size gets a note of its own, naming the first mode that is enough. LP2 doubles
        // the time and LP4 makes it four times as long: 125 minutes is over 2 * 60 = 120 but under
        // 4 * 60 = 240, while 2 * 74 = 148 already holds it.
        QTest::newRow("past twice 60 minutes only LP4 holds it on 60")
            << (125 * 60.0)
            << QStringList{"60分のMDに入りません（LP4 なら入ります）", "74分のMDに入りません（LP2 なら入ります）",
                           "80分のMDに入りません（LP2 なら入ります）"};
        // 4 * 80 = 320 minutes is the most the largest disc holds, so 321 gets the wording for no
        // mode at all on each of the three sizes.
        QTest::newRow("past four times 80 minutes nothing holds it")
            << (321 * 60.0)
            << QStringList{"60分のMDに入りません（LP4 でも入りません）", "74分のMDに入りません（LP4 でも入りません）",
                           "80分のMDに入りません（LP4 でも入りません）"};
    }

    void totalBeyondADiscIsNamed()
    {
        QFETCH(double, seconds);
        QFETCH(QStringList, notes);
        // Split over tracks, the way an album's lengths come.
        TrackList list;
        // The quarters of the values in the table are exact in binary, 3600.5 / 4 = 900.125 for
        // one, so the four tracks add up to precisely the row's total and the borders at 3600 and
        // 3600.5 stay sharp.
        for (int i = 0; i < 4; ++i)
            list.Tracks.push_back(TrackEntry{QStringLiteral("曲"), QString(), seconds / 4});
        QCOMPARE(DiscFitNotes(list), notes);
    }

    void numbersHaveThreeDigitsInAListAbove99()
    {
        // The width is set once for the whole list. With 100 tracks the first one is already
        // written 001, so the numbers stand in line across the columns.
        const ImportedTexts two = FillTexts(ListOf(99), FillOptions{});
        QVERIFY(two[Field_Contents1]->startsWith(QStringLiteral("01 曲1\r\n02 曲2")));
        QVERIFY(two[Field_Contents3]->endsWith(QStringLiteral("\r\n99 曲99")));
        const ImportedTexts three = FillTexts(ListOf(100), FillOptions{});
        QVERIFY(three[Field_Contents1]->startsWith(QStringLiteral("001 曲1\r\n002 曲2")));
        QVERIFY(three[Field_Contents3]->endsWith(QStringLiteral("\r\n100 曲100")));
    }

    // --- CUE sheets ---

    void cueSheetInAnyEncoding_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QString sheet = JapaneseSheet(QStringLiteral("disc.wav"));
        QTest::newRow("UTF-8") << sheet.toUtf8();
        QTest::newRow("UTF-8 with its byte-order mark") << QByteArray("\xEF\xBB\xBF") + sheet.toUtf8();
        QTest::newRow("Shift-JIS") << ToCp932(sheet);
        QTest::newRow("line feeds only") << sheet.toUtf8().replace("\r\n", "\n");
        QTest::newRow("carriage returns only") << sheet.toUtf8().replace("\r\n", "\r");
    }

    void cueSheetInAnyEncoding()
    {
        QFETCH(QByteArray, bytes);
        WriteBytes(Path("disc.cue"), bytes);
        // The sheet gives starting points only, so the end of the last track has to come from this
        // file: 5 s in all, of which track 3 gets what follows 3 37/75 s.
        WriteBytes(Path("disc.wav"), WavBytes(5.0));
        const TrackReading reading = ReadTrackSources({Path("disc.cue")});
        QVERIFY(reading.Ok());
        QCOMPARE(reading.List.Album, QStringLiteral("夏の終わりに"));
        QCOMPARE(reading.List.AlbumPerformer, QStringLiteral("山田花子"));
        QCOMPARE(Titles(reading.List), QStringList({"夜明け", "風のうた", "ｻﾖﾅﾗ～また明日"}));
        QCOMPARE(reading.List.Tracks[1].Performer, QStringLiteral("鈴木一郎"));
        // The album's performer is not copied down to a track that names none. FillTexts can
        // therefore leave the name out of that track's line.
        QVERIFY(reading.List.Tracks[2].Performer.isEmpty());
        // Each length runs to the next INDEX 01, the last one to the end of the file.
        const QList<std::optional<double>> lengths = Lengths(reading.List);
        QCOMPARE(lengths.size(), 3);
        QCOMPARE(*lengths[0], 2.0);
        // From 2 s to 3 s and 37 frames is 1 37/75 s, which has no exact binary form, hence the
        // tolerance where the first length is compared exactly.
        QVERIFY(qAbs(*lengths[1] - (1.0 + 37.0 / 75)) < 1e-9);
        QVERIFY(qAbs(*lengths[2] - (5.0 - 3.0 - 37.0 / 75)) < 1e-9);
    }

    void cueSheetWithoutItsAudioFileHasNoLastLength()
    {
        // gone.wav is never written. The first two lengths lie between starting points inside the
        // sheet and need no audio, so the sheet is read without a failure and just the last length
        // stays unknown.
        WriteBytes(Path("disc.cue"), JapaneseSheet(QStringLiteral("gone.wav")).toUtf8());
        const TrackReading reading = ReadCueSheet(Path("disc.cue"));
        QVERIFY(reading.Ok());
        QCOMPARE(Lengths(reading.List).size(), 3);
        QVERIFY(reading.List.Tracks[1].Seconds);
        QVERIFY(!reading.List.Tracks[2].Seconds);
        // 2 s and 1 37/75 s known: 3.49 s.
        QCOMPARE(FillTexts(reading.List, FillOptions{})[Field_Time], std::optional<QString>(QStringLiteral("0:03+")));
    }

    void multiFileSheetTakesEachFilesEnd()
    {
        // One file a track, as rippers write with the gaps left on the track before: the last
        // track of each file lasts until that file ends.
        WriteBytes(Path("01.wav"), WavBytes(3.0));
        WriteBytes(Path("02.wav"), WavBytes(4.5));
        WriteBytes(Path("03.wav"), WavBytes(2.0));
        QDir().mkpath(Path("sub"));
        WriteBytes(Path("sub/03.wav"), WavBytes(2.0));
        // The four tracks try four ways to a file: two plain names, a full Windows path and a
        // relative one with a backslash. Each file has one track here, so no length may run on to
        // an INDEX 01 that belongs to the next file.
        const QByteArray sheet = "TITLE \"Album\"\n"
                                 "FILE \"01.wav\" WAVE\n  TRACK 01 AUDIO\n    TITLE \"A\"\n    INDEX 01 00:00:00\n"
                                 "FILE \"02.wav\" WAVE\n  TRACK 02 AUDIO\n    TITLE \"B\"\n    INDEX 00 00:00:00\n"
                                 "    INDEX 01 00:00:30\n"
                                 "FILE \"C:\\rips\\sub\\03.wav\" WAVE\n  TRACK 03 AUDIO\n    TITLE \"C\"\n    INDEX 01 00:00:00\n"
                                 "FILE \"sub\\03.wav\" WAVE\n  TRACK 04 AUDIO\n    TITLE \"D\"\n    INDEX 01 00:01:00\n";
        WriteBytes(Path("multi.cue"), sheet);
        const TrackReading reading = ReadCueSheet(Path("multi.cue"));
        QVERIFY(reading.Ok());
        QCOMPARE(Titles(reading.List), QStringList({"A", "B", "C", "D"}));
        const QList<std::optional<double>> lengths = Lengths(reading.List);
        QCOMPARE(*lengths[0], 3.0);
        // INDEX 01 at 30 frames is 30 / 75 = 0.4 s into the file, so 4.5 - 0.4 = 4.1 s remain.
        // INDEX 00 at zero does not count as the start.
        QCOMPARE(*lengths[1], 4.1);
        // A Windows path that does not exist here is looked for beside the sheet by its name.
        QCOMPARE(*lengths[2], 2.0);
        // The track begins at 1 s in a file of 2 s, so the name with the backslash did lead to a
        // file.
        QCOMPARE(*lengths[3], 1.0);
        QVERIFY(reading.List.AlbumPerformer.isEmpty());
    }

    void cueSheetsThatCannotBeRead_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::newRow("not a sheet") << QByteArray("garbage here\nand more\n") << "CUE シートとして読めませんでした．";
        QTest::newRow("empty") << QByteArray() << "CUE シートとして読めませんでした．";
        // This one is a proper sheet, so it gets another reason than garbage does: its one track
        // holds data and is not a piece of music.
        QTest::newRow("data track only")
            << QByteArray("FILE \"x.bin\" BINARY\n  TRACK 01 MODE1/2352\n    INDEX 01 00:00:00\n") << "CUE シートに曲がありません．";
        // 2 MiB of blanks would fail as a sheet in any case; the reason expected here shows that
        // the size is named first.
        QTest::newRow("larger than a sheet") << QByteArray(2 << 20, ' ') << "ファイルが大きすぎます．";
        const QByteArray head = "FILE \"a.wav\" WAVE\r\n  TRACK 01 AUDIO\r\n    INDEX 01 00:00:00\r\n  TRACK 02 AUDIO\r\n";
        QTest::newRow("seconds of 60 are no time")
            << head + "    INDEX 01 00:60:00\r\n" << "5 行目「INDEX 01 00:60:00」の時間が正しくありません（秒は 59，フレームは 74 までです）．";
        QTest::newRow("frames of 75 are no time")
            << head + "    INDEX 00 01:02:70\r\n    INDEX 01 01:02:75\r\n"
            << "6 行目「INDEX 01 01:02:75」の時間が正しくありません（秒は 59，フレームは 74 までです）．";
        QTest::newRow("a bad time on a line of its own after CR alone")
            << QByteArray(head).replace("\r\n", "\r") + "INDEX 01 00:00:99\r" << "5 行目「INDEX 01 00:00:99」の時間が正しくありません（秒は 59，フレームは 74 までです）．";
        QByteArray hundred = "FILE \"a.wav\" WAVE\n";
        for (int i = 1; i <= 100; ++i)
            hundred += QStringLiteral("  TRACK %1 AUDIO\n    INDEX 01 %2:00:00\n").arg(i, 2, 10, QLatin1Char('0')).arg(i, 2, 10, QLatin1Char('0')).toUtf8();
        QTest::newRow("more than 99 tracks") << hundred << "CUE シートの曲は 99 曲までです（このシートには 100 曲あります）．";
        // libcue reads up to a NUL and no further; the sheet's last track then lasts to the end
        // of its file without a word.
        const QString nul = QStringLiteral("%1 行目に NUL（値が 0 のバイト）があります．CUE シートは文字だけのファイルです．");
        // A NUL can't stand in the literals directly, because a QByteArray made from a C string
        // ends at the first one. The rows write @ in its place, and the text is taken by value, so
        // the shared head is not changed.
        const auto withNul = [](QByteArray text) { return text.replace('@', QByteArray(1, '\0')); };
        QTest::newRow("a NUL between the tracks is named at its line") << withNul(head + "@    INDEX 01 01:00:00\r\n") << nul.arg(5);
        // The TITLE line goes in front of the head and holds the NUL, so the number expected is 1.
        QTest::newRow("a NUL inside a title is named at its line")
            << withNul("TITLE \"Alb@um\"\r\n" + head + "    INDEX 01 01:00:00\r\n") << nul.arg(1);
        QTest::newRow("a NUL is found at its line after CR alone")
            << withNul(QByteArray(head).replace("\r\n", "\r") + "INDEX 01 01:00:00\r@") << nul.arg(6);
        QByteArray sixteen;
        for (QChar c : QStringLiteral("FILE \"a.wav\" WAVE\r\n  TRACK 01 AUDIO\r\n    INDEX 01 00:00:00\r\n"))
            sixteen += QByteArray(1, char(c.unicode())) + QByteArray(1, '\0');
        QTest::newRow("UTF-16 without its byte-order mark has a NUL on line 1") << sixteen << nul.arg(1);
        // libcue passes over a TRACK line it cannot read and makes an audio track of it, which
        // takes its length from the tracks around it.
        const QString track = QStringLiteral("%1 行目「%2」は曲の行として読めません（TRACK，番号，AUDIO などの種類の順です）．");
        QTest::newRow("a track of a mode libcue does not know")
            << QByteArray(head).replace("TRACK 02 AUDIO", "TRACK 02 AUDIH") + "    INDEX 01 01:00:00\r\n" << track.arg(4).arg("TRACK 02 AUDIH");
        QTest::newRow("a track in small letters") << QByteArray(head).replace("TRACK 02 AUDIO", "track 02 audio") + "    INDEX 01 01:00:00\r\n"
                                                 << track.arg(4).arg("track 02 audio");
        QTest::newRow("a track without its number") << QByteArray(head).replace("TRACK 02 AUDIO", "TRACK AUDIO") + "    INDEX 01 01:00:00\r\n"
                                                    << track.arg(4).arg("TRACK AUDIO");
        QTest::newRow("a track without its mode") << QByteArray(head).replace("TRACK 02 AUDIO", "TRACK 02") + "    INDEX 01 01:00:00\r\n"
                                                  << track.arg(4).arg("TRACK 02");
        // Two lines begin with TRACK but libcue finds three tracks. Such a sheet is refused as a
        // whole, as the lengths around the extra track would be wrong.
        QTest::newRow("a TRACK in the middle of a line is no track of the sheet")
            << head + "    INDEX 01 01:00:00\r\n  xx TRACK 03 AUDIO\r\n    INDEX 01 02:00:00\r\n"
            << "CUE シートには曲の行が 2 行しかないのに，3 曲と読めてしまいます（行の途中に TRACK があります）．";
    }

    void cueSheetsThatCannotBeRead()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        WriteBytes(Path("bad.cue"), bytes);
        const TrackReading reading = ReadCueSheet(Path("bad.cue"));
        QCOMPARE(reading.Failures.size(), std::size_t{1});
        QCOMPARE(reading.Failures[0].Path, Path("bad.cue"));
        QCOMPARE(reading.Failures[0].Reason, reason);
        // A sheet that fails gives no tracks at all, not even the good ones before the bad line,
        // so a half-read sheet can't end up on a label.
        QVERIFY(reading.List.Tracks.empty());
    }

    // 99 tracks are a whole CD: each keeps its own length, the last one up to the file's end.
    void ninetyNineTracksKeepTheirLengths()
    {
        QByteArray sheet = "FILE \"long.wav\" WAVE\n";
        // Track i starts at i - 1 seconds. Minutes and seconds are split because a seconds part of
        // 60 or more is refused: track 99 starts at 98 s, written 01:38:00.
        for (int i = 1; i <= MaxCueTracks; ++i)
            sheet += QStringLiteral("  TRACK %1 AUDIO\n    INDEX 01 %2:%3:00\n")
                         .arg(i, 2, 10, QLatin1Char('0'))
                         .arg((i - 1) / 60, 2, 10, QLatin1Char('0'))
                         .arg((i - 1) % 60, 2, 10, QLatin1Char('0'))
                         .toUtf8();
        WriteBytes(Path("99.cue"), sheet);
        WriteBytes(Path("long.wav"), WavBytes(100.0));
        const TrackReading reading = ReadCueSheet(Path("99.cue"));
        QVERIFY(reading.Ok());
        QCOMPARE(reading.List.Tracks.size(), std::size_t{99});
        QCOMPARE(*reading.List.Tracks[0].Seconds, 1.0);
        // The last track starts at 98 s in a file of 100 s, so 2 s are left.
        QCOMPARE(*reading.List.Tracks[98].Seconds, 100.0 - 98.0);
    }

    void missingSourcesAreNamed()
    {
        // One source for each kind of reading: a sheet, a typed list and an audio file. A missing
        // one gives the same reason whatever its kind, and it does not keep the later ones from
        // being tried.
        const TrackReading reading = ReadTrackSources({Path("none.cue"), Path("none.txt"), Path("none.flac")});
        QCOMPARE(reading.Failures.size(), std::size_t{3});
        for (const TrackReadFailure& failure : reading.Failures)
            QCOMPARE(failure.Reason, QStringLiteral("ファイルが見つかりません．"));
        QCOMPARE(reading.Failures[2].Path, Path("none.flac"));
    }

    void aPipeNamedAsASheetOrAListIsRefusedNotWaitedFor()
    {
        for (const char* name : {"stuck.cue", "stuck.txt"}) {
            // mkfifo takes the name as the file system's bytes, hence encodeName. Opening a pipe
            // for reading normally blocks until something opens it for writing, and nothing here
            // does, so a reader that simply opened these would hang the test.
            const QByteArray pipe = QFile::encodeName(Path(name));
            QCOMPARE(mkfifo(pipe.constData(), 0600), 0);
        }
        const TrackReading reading = ReadTrackSources({Path("stuck.cue"), Path("stuck.txt")});
        QCOMPARE(reading.Failures.size(), std::size_t{2});
        QCOMPARE(reading.Failures[0].Reason, QStringLiteral("通常のファイルではありません．"));
        QCOMPARE(reading.Failures[1].Path, Path("stuck.txt"));
        QCOMPARE(reading.Failures[1].Reason, QStringLiteral("通常のファイルではありません．"));
    }

    // --- audio files ---

    void folderOfTaggedFilesIsOrderedByDiscTrackAndName()
    {
        const QString folder = Path("album");
        QDir().mkpath(folder + "/CD2");
        const QString album = QStringLiteral("夏の終わりに");
        // The tags are given in the order title, artist, album, album artist, track, disc. The
        // forms 2/3 and 1/2 carry a total, and the part before the slash is what counts. The file
        // names run against the track numbers, so sorting by name would fail.
        QVERIFY(CopyAudioFile(folder + "/b.flac", "silence-1.5s.flac",
                              {QStringLiteral("風のうた"), QStringLiteral("山田花子"), album, QString(), "2/3", "1/2"}));
        QVERIFY(CopyAudioFile(folder + "/a.ogg", "silence-2s.ogg",
                              {QStringLiteral("夜明け"), QStringLiteral("山田花子"), album, QString(), "1", "1"}));
        QVERIFY(MakeAudioFile(folder + "/CD2/c.mp3", Mp3Bytes(40),
                              {QStringLiteral("第二部"), QStringLiteral("鈴木一郎"), album, QString(), "1", "2"}));
        // No title in the tags, so the title comes from the file name without its leading number
        // and ending. Its missing album name does not disturb the album the other files agree on.
        QVERIFY(MakeAudioFile(folder + "/CD2/02 ｻﾖﾅﾗ.wav", WavBytes(1.0), {QString(), QStringLiteral("山田花子"), QString(), QString(), "2", "2"}));
        WriteBytes(folder + "/cover.jpg", "\xFF\xD8\xFF\xE0 not really");
        // A text file named as a source is read as a typed list, but one found inside a folder is
        // skipped like the picture.
        WriteBytes(folder + "/notes.txt", "ripped with care\n");

        const TrackReading reading = ReadTrackSources({folder});
        QVERIFY(reading.Ok());
        QCOMPARE(Titles(reading.List), QStringList({"夜明け", "風のうた", "第二部", "ｻﾖﾅﾗ"}));
        QCOMPARE(reading.List.Album, album);
        // No album artist, and the artists differ: no performer for the whole album.
        QVERIFY(reading.List.AlbumPerformer.isEmpty());
        QCOMPARE(reading.List.Tracks[2].Performer, QStringLiteral("鈴木一郎"));
        QCOMPARE(*reading.List.Tracks[0].Seconds, 2.0);
        QCOMPARE(*reading.List.Tracks[1].Seconds, 1.5);
        // The expression comes to 33280 / 32000 = 1.04 s. The tolerance leaves room for rounding
        // in the length that is read.
        QVERIFY(qAbs(*reading.List.Tracks[2].Seconds - 40 * 104 * 8 / 32000.0) < 0.01);
        QCOMPARE(*reading.List.Tracks[3].Seconds, 1.0);
        // Sorted first because the test makes no demand on the order in which skipped files are
        // listed.
        QStringList skipped = reading.Skipped;
        skipped.sort();
        QCOMPARE(skipped, QStringList({folder + "/cover.jpg", folder + "/notes.txt"}));
    }

    void opusAndM4aFilesAreReadToo()
    {
        QVERIFY(MakeAudioFile(Path("b.opus"), OpusBytes(1.25), {QStringLiteral("雨の日"), QStringLiteral("佐藤健"), QStringLiteral("四季"), QString(), "2", ""}));
        QVERIFY(MakeAudioFile(Path("a.m4a"), M4aBytes(3.5), {QStringLiteral("晴れの日"), QStringLiteral("佐藤健"), QStringLiteral("四季"), QString(), "1", ""}));
        const TrackReading reading = ReadAudioFiles({dir_.path()});
        QVERIFY(reading.Ok());
        QVERIFY(reading.Skipped.isEmpty());
        QCOMPARE(Titles(reading.List), QStringList({"晴れの日", "雨の日"}));
        QCOMPARE(reading.List.Album, QStringLiteral("四季"));
        QCOMPARE(reading.List.AlbumPerformer, QStringLiteral("佐藤健"));
        QCOMPARE(Lengths(reading.List), (QList<std::optional<double>>{3.5, 1.25}));
    }

    void albumArtistComesFirstThenACommonArtist()
    {
        // Only the second file names an album artist, and that is enough: it wins although the
        // artists of the two tracks differ.
        QVERIFY(MakeAudioFile(Path("1.wav"), WavBytes(0.5), {"One", "Guest", "Album", QString(), "1", QString()}));
        QVERIFY(MakeAudioFile(Path("2.wav"), WavBytes(0.5), {"Two", "Band", "Album", "Band", "2", QString()}));
        QCOMPARE(ReadAudioFiles({Path("1.wav"), Path("2.wav")}).List.AlbumPerformer, QStringLiteral("Band"));

        // The same file is made again, now without an album artist. Both tracks have the artist
        // Guest, so that name stands for the album.
        QVERIFY(MakeAudioFile(Path("2.wav"), WavBytes(0.5), {"Two", "Guest", "Album", QString(), "2", QString()}));
        QCOMPARE(ReadAudioFiles({Path("1.wav"), Path("2.wav")}).List.AlbumPerformer, QStringLiteral("Guest"));
    }

    void untaggedFilesGoByTheirNumbersInTheName()
    {
        // Plain text order would put track10 before track9. The titles also show that a number is
        // taken off at the start of a name only, since track1 keeps its digit.
        for (const char* name : {"track10.wav", "track9.wav", "track1.wav"})
            WriteBytes(Path(name), WavBytes(0.25));
        const TrackReading reading = ReadAudioFiles({dir_.path()});
        QCOMPARE(Titles(reading.List), QStringList({"track1", "track9", "track10"}));
        QVERIFY(reading.List.Album.isEmpty());
    }

    void filesWithoutATrackNumberComeAfterTheNumberedOnes()
    {
        QVERIFY(MakeAudioFile(Path("b.wav"), WavBytes(0.25), {"Second", "Band", "Album", QString(), "2", QString()}));
        QVERIFY(MakeAudioFile(Path("c.wav"), WavBytes(0.25), {"First", "Band", "Album", QString(), "1", QString()}));
        WriteBytes(Path("a bonus.wav"), WavBytes(0.25));
        WriteBytes(Path("0 intro.wav"), WavBytes(0.25));
        // The tagged numbers 1 and 2 come first, then the two files without one in the order of
        // their names: 0 intro, a bonus. As a title, 0 intro loses its leading number.
        QCOMPARE(Titles(ReadAudioFiles({dir_.path()}).List), QStringList({"First", "Second", "intro", "a bonus"}));
        // The same for discs: a file that names no disc follows the discs that are named.
        QVERIFY(MakeAudioFile(Path("d.wav"), WavBytes(0.25), {"Disc two", "Band", "Album", QString(), "1", "2"}));
        QVERIFY(MakeAudioFile(Path("e.wav"), WavBytes(0.25), {"Disc one", "Band", "Album", QString(), "1", "1"}));
        QCOMPARE(Titles(ReadAudioFiles({Path("d.wav"), Path("e.wav"), Path("c.wav")}).List),
                 QStringList({"Disc one", "Disc two", "First"}));
    }

    void aPipeWithAnAudioNameIsSkippedNotWaitedFor()
    {
        const QByteArray pipe = QFile::encodeName(Path("stuck.flac"));
        // Unlike a sheet or a list in the same state, a pipe with an audio name counts as skipped
        // and not as a failure. It must not be opened either when it is named or when its folder
        // is searched, or the test would hang here.
        QCOMPARE(mkfifo(pipe.constData(), 0600), 0);
        WriteBytes(Path("real.wav"), WavBytes(0.5));
        const TrackReading named = ReadAudioFiles({Path("stuck.flac"), Path("real.wav")});
        QCOMPARE(Titles(named.List), QStringList({"real"}));
        QCOMPARE(named.Skipped, QStringList({Path("stuck.flac")}));
        QCOMPARE(Titles(ReadAudioFiles({dir_.path()}).List), QStringList({"real"}));
    }

    // A folder of more files than the limit gives none of them, in the window as in the
    // command-line tool: a part of it would be files picked in no order of the user's.
    void aFolderOfTooManyFilesGivesNone()
    {
        const QString folder = Path("many");
        QDir().mkpath(folder);
        QVERIFY(MakeAudioFile(folder + "/t0001.wav", WavBytes(0.25), {"One", "Band", "Album", QString(), "1", QString()}));
        // One WAV and 2000 empty text files make 2001, one over the limit. The text files count
        // although they hold no audio.
        for (int i = 2; i <= 2001; ++i)
            WriteBytes(folder + QStringLiteral("/t%1.txt").arg(i, 4, 10, QLatin1Char('0')), QByteArray());
        // one.wav does not exist, so it gives the second failure. It shows that the sources after
        // the refused folder are still looked at.
        const TrackReading reading = ReadTrackSources({folder, Path("one.wav")});
        QCOMPARE(reading.Failures.size(), std::size_t{2});
        QCOMPARE(reading.Failures[0].Path, folder);
        QCOMPARE(reading.Failures[0].Reason, QStringLiteral("フォルダのファイルが多すぎます（2000 個まで）．"));
        QVERIFY(reading.List.Tracks.empty());
        QVERIFY(reading.Skipped.isEmpty());
        // One file fewer leaves exactly 2000, which is allowed: one track and 1999 skipped text
        // files.
        QFile::remove(folder + "/t2001.txt");
        const TrackReading fits = ReadTrackSources({folder});
        QVERIFY(fits.Ok());
        QCOMPARE(Titles(fits.List), QStringList({"One"}));
        QCOMPARE(fits.Skipped.size(), 1999);
    }

    // A file or a folder below that its user may not read is named with the reason, never
    // counted as no audio; the tracks around it keep the numbers their tags give. As root the
    // reading runs as the user nobody, for whom permission bits count.
    void unreadableFilesAndFoldersAreNamed()
    {
        const QString folder = Path("album");
        QDir().mkpath(folder + "/locked");
        QVERIFY(MakeAudioFile(folder + "/1.wav", WavBytes(0.25), {"One", "Band", "Album", QString(), "1", QString()}));
        QVERIFY(MakeAudioFile(folder + "/2.wav", WavBytes(0.25), {"Two", "Band", "Album", QString(), "2", QString()}));
        QVERIFY(MakeAudioFile(folder + "/3.wav", WavBytes(0.25), {"Three", "Band", "Album", QString(), "3", QString()}));
        QVERIFY(MakeAudioFile(folder + "/locked/4.wav", WavBytes(0.25), {"Four", "Band", "Album", QString(), "4", QString()}));
        QVERIFY(QFile::setPermissions(folder + "/2.wav", QFileDevice::Permissions{}));
        QVERIFY(QFile::setPermissions(folder + "/locked", QFileDevice::Permissions{}));
        // The test's own folder is its owner's alone: the user nobody must reach the album (and
        // keeps root's groups, so the group may too).
        for (const QString& open : {dir_.path(), folder})
            QVERIFY(QFile::setPermissions(open, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                                    QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                    QFileDevice::ExeOther));
        TrackReading reading;
        {
            // seteuid changes the effective user alone, so the process can take root back
            // afterwards. The result is checked after the switch back: a failed check returns at
            // once, and would leave the later tests running as nobody.
            const bool root = ::geteuid() == 0;
            if (root)
                QCOMPARE(::seteuid(65534), 0);
            reading = ReadTrackSources({folder});
            if (root)
                QCOMPARE(::seteuid(0), 0);
        }
        // Given back before the checks, any of which may return early. Without its permissions the
        // folder could not be emptied by init() for the next test when the user is not root.
        QFile::setPermissions(folder + "/locked", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(reading.Failures.size(), std::size_t{2});
        // The order of the failures is not promised, so they are sorted by path; 2.wav comes
        // before locked.
        std::sort(reading.Failures.begin(), reading.Failures.end(), [](const TrackReadFailure& a, const TrackReadFailure& b) { return a.Path < b.Path; });
        QCOMPARE(reading.Failures[0].Path, folder + "/2.wav");
        QCOMPARE(reading.Failures[0].Reason, QStringLiteral("ファイルを開けませんでした．（アクセスが許可されていません）"));
        QCOMPARE(reading.Failures[1].Path, folder + "/locked");
        QCOMPARE(reading.Failures[1].Reason, QStringLiteral("フォルダを読めません．（アクセスが許可されていません）"));
        QVERIFY(reading.Skipped.isEmpty());
        QCOMPARE(Titles(reading.List), QStringList({"One", "Three"}));
        const ImportedTexts texts = FillTexts(reading.List, FillOptions{});
        QCOMPARE(texts[Field_Contents1], std::optional<QString>(QStringLiteral("01 One")));
        QCOMPARE(texts[Field_Contents2], std::optional<QString>(QStringLiteral("03 Three")));
    }

    // Tag numbers are kept only when they number every track in rising order; otherwise the
    // tracks are counted, as for a CUE sheet or a typed list.
    void trackNumbersFromTags_data()
    {
        // 0 stands for a track without a number. The width follows the highest number and not the
        // count: three tracks that end at 120 are written with three digits.
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<QString>("lines");
        QTest::newRow("a gap stays") << QList<int>{1, 2, 4} << "01 a|02 b|04 c";
        QTest::newRow("no gap: the same as counting") << QList<int>{1, 2, 3} << "01 a|02 b|03 c";
        QTest::newRow("a track without a number: counted") << QList<int>{1, 0, 4} << "01 a|02 b|03 c";
        QTest::newRow("two discs start again: counted") << QList<int>{1, 2, 1} << "01 a|02 b|03 c";
        QTest::newRow("above 99: three digits") << QList<int>{1, 50, 120} << "001 a|050 b|120 c";
    }
    void trackNumbersFromTags()
    {
        QFETCH(QList<int>, numbers);
        QFETCH(QString, lines);
        TrackList list;
        const QStringList titles = {"a", "b", "c"};
        for (qsizetype i = 0; i < numbers.size(); ++i)
            list.Tracks.push_back(TrackEntry{titles[i], QString(), std::nullopt, numbers[i]});
        FillOptions options;
        // Filling column by column keeps the three tracks together in the first column, so one
        // field holds all the lines to compare.
        options.FillColumns = true;
        const ImportedTexts texts = FillTexts(list, options);
        QCOMPARE(texts[Field_Contents1]->split(QStringLiteral("\r\n")).join(u'|'), lines);
    }

    // A file of an audio kind in which TagLib finds no stream is no audio.
    void zerosNamedAsAudioAreNoAudio()
    {
        // The name says MP3, but 256 KiB of zeros hold no audio frame. The file is listed as
        // skipped and the real one after it is still read.
        WriteBytes(Path("zeros.mp3"), QByteArray(256 * 1024, '\0'));
        WriteBytes(Path("real.wav"), WavBytes(0.5));
        const TrackReading reading = ReadAudioFiles({Path("zeros.mp3"), Path("real.wav")});
        QCOMPARE(Titles(reading.List), QStringList({"real"}));
        QCOMPARE(reading.Skipped, QStringList({Path("zeros.mp3")}));
    }

    void naturalOrderOfNames_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        // Compared character by character, 10 would come before 2, because 1 sorts before 2.
        QTest::newRow("numbers by value") << "2 b.flac" << "10 a.flac";
        QTest::newRow("leading zeros count as the number") << "09.flac" << "10.flac";
        QTest::newRow("letters by letter") << "a1" << "b1";
        QTest::newRow("a prefix first") << "track" << "track1";
    }

    void naturalOrderOfNames()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QVERIFY(NaturalLess(a, b));
        // Checking the other direction as well rules out a comparison that answers yes to both,
        // which std::sort must not be given.
        QVERIFY(!NaturalLess(b, a));
    }

    void sourcesKeepTheirOrder()
    {
        WriteBytes(Path("first.txt"), "1. 一\n2. 二\n");
        WriteBytes(Path("x.wav"), WavBytes(0.5));
        WriteBytes(Path("disc.cue"), JapaneseSheet(QStringLiteral("x.wav")).toUtf8());
        // The sources are taken in the order given and not sorted by kind or name. x.wav serves
        // twice, as the audio behind the sheet and as a track of its own, and the album comes from
        // the sheet, since the typed list in front of it has none.
        const TrackReading reading = ReadTrackSources({Path("first.txt"), Path("disc.cue"), Path("x.wav")});
        QVERIFY(reading.Ok());
        QCOMPARE(Titles(reading.List), QStringList({"一", "二", "夜明け", "風のうた", "ｻﾖﾅﾗ～また明日", "x"}));
        QCOMPARE(reading.List.Album, QStringLiteral("夏の終わりに"));
    }
};

// These tests need no window, so the main function makes a QCoreApplication and they run without a
// display.
QTEST_GUILESS_MAIN(TestTracks)
#include "test_tracks.moc"
