// The files MiniDisc users have, read as track lists: CSV title exports, saved netmdcli and
// himdcli listings, and a Hi-MD disc's folder through himdcli. The listings and exports here
// are written by the test after the formats' documented layout; the Hi-MD disc is a real one.
#include "core/Cp932.h"
#include "disc/DiscFiles.h"
#include "tests/support/FakeDeck.h"
#include "tracks/TrackFill.h"
#include "tracks/TrackSources.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Eleven columns, so a row needs ten separating commas. The name stands in the fifth column, the
// length in seconds in the ninth. The line end is part of the constant, so rows can follow
// directly.
const QByteArray CsvHeader =
    "INDEX,GROUP RANGE,GROUP NAME,GROUP FULL WIDTH NAME,NAME,FULL WIDTH NAME,HIMD ALBUM,HIMD ARTIST,DURATION,ENCODING,BITRATE\n";

// Rows are joined as given, with no quoting: a comma inside a name has to be escaped by the
// caller. An empty list gives the header alone, which contentTellsTheKind uses.
QByteArray Csv(const QList<QByteArray>& rows)
{
    QByteArray text = CsvHeader;
    for (const QByteArray& row : rows)
        text += row + '\n';
    return text;
}

// netmdcli's listing of a disc, in its layout: the device, the raw title (a space after it),
// the title, then the tracks, grouped ones under "Group:" and indented.
QByteArray Listing(const QByteArray& raw, const QByteArray& body)
{
    // The readable title line is fixed at <Untitled>, so a title expected from a listing can come
    // only from the raw title. An empty raw title stands for a disc without one.
    return "Test deck\nRaw title: " + raw + " \nDisc Title: <Untitled>\n\n" + body + "\n--Empty Groups--\n\n\n";
}

std::optional<QString> Text(const ImportedTexts& texts, int field) { return texts[static_cast<std::size_t>(field)]; }

// Joins the three contents fields in order, so expected lists don't depend on how the lines are
// shared out among them. Empty fields are skipped because splitting an empty string would still
// give one empty line.
QStringList ContentLines(const ImportedTexts& texts)
{
    QStringList lines;
    for (int field = Field_Contents1; field <= Field_Contents3; ++field) {
        const QString text = texts[static_cast<std::size_t>(field)].value_or(QString());
        if (!text.isEmpty())
            lines += text.split(QStringLiteral("\r\n"));
    }
    return lines;
}

// Stands for a field without a value. With it a comparison can tell "leave this field as it is"
// from "set it to an empty text".
const QString Keeps = QStringLiteral("(keeps)");

QString Shown(const std::optional<QString>& text) { return text.value_or(Keeps); }

}  // namespace

// Qt Test runs the private slots and feeds each one from the slot of the same name ending in
// _data, where there is one.
class TestDiscFiles : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a file's name and bytes, then the texts expected from it. An empty list of
    // lines marks a file that must be refused; readers() then compares none of the text columns.
    void readers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subTitle");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QStringList>("lines");

        // 185 s and 200 s give 3:05 and 3:20, together 385 s or 6:25. The backslash goes and the
        // comma stays in the name.
        QTest::newRow("csv: \\, is a comma inside a field")
            << "titles.csv"
            << Csv({"0,,,,Best\\, Vol.1,,,,385,,", "1,,,,Rock\\, Paper,,,,185,SP,292", "2,,,,Scissors,,,,200,SP,292"})
            << "Best, Vol.1" << Keeps << "MD SP" << "6:25" << QStringList{"01 Rock, Paper 3:05", "02 Scissors 3:20"};
        // The disc row's length is 0, so the total comes from the tracks: 60 + 61 = 121 s, or
        // 2:01. The tracks differ in encoding, LP2 and LP4, and the source is then plain MD.
        QTest::newRow("csv: the full-width name first, else the half-width one widened")
            << "titles.csv"
            << Csv({"0,,,,Natsu,夏,,,0,,", "1,,,,Yoake,夜明け,,,60,LP2,", "2,,,,ｻﾏｰ ｿﾝｸﾞ,,,,61,LP4,"})
            << "夏" << Keeps << "MD" << "2:01" << QStringList{"01 夜明け 1:00", "02 サマー ソング 1:01"};
        // The name is the fourth column here, so columns must be found by their header and not by
        // position. 3600 s is 1:00:00 in a track line but 60:00 as the total.
        QTest::newRow("csv: without the full-width columns")
            << "export.CSV"
            << QByteArray("INDEX,GROUP RANGE,GROUP NAME,NAME,DURATION,ENCODING\n0,,,ﾄﾞﾗｲﾌﾞ,,\n1,,,ｶｾﾞ,3600,LP2\n")
            << "ドライブ" << Keeps << "MD LP2" << "60:00" << QStringList{"01 カゼ 1:00:00"};
        // The group row without an index or range leaves no heading. The range 3-9 on a disc of
        // three tracks still puts Side B above track 3.
        QTest::newRow("csv: empty groups and groups past the last track")
            << "titles.csv"
            << Csv({"0,,,,Mix,,,,,,", ",,Empty,,,,,,,,", "1,1-2,Side A,,One,,,,10,SP,", "2,1-2,Side A,,Two,,,,10,SP,",
                    "3,3-9,Side B,,Three,,,,10,SP,"})
            << "Mix" << Keeps << "MD SP" << "0:30"
            << QStringList{"■ Side A", "01 One 0:10", "02 Two 0:10", "■ Side B", "03 Three 0:10"};
        QTest::newRow("csv: LP: goes, <Untitled> is no title")
            << "titles.csv" << Csv({"0,,,,<Untitled>,,,,,,", "1,,,,LP:Long Song,,,,100,LP2,"})
            << Keeps << Keeps << "MD LP2" << "1:40" << QStringList{"01 Long Song 1:40"};
        // The range 1-2 covers both tracks, so the name moves to the subtitle and no heading is
        // written. The full-width group name wins over Tokyo.
        QTest::newRow("csv: one group over the whole disc is the subtitle")
            << "titles.csv" << Csv({"0,,,,Live,,,,,,", "1,1-2,Tokyo,東京,A,,,,5,SP,", "2,1-2,Tokyo,東京,B,,,,5,SP,"})
            << "Live" << "東京" << "MD SP" << "0:10" << QStringList{"01 A 0:05", "02 B 0:05"};

        const QByteArray kana = "\xbb\xcf\xb0 \xbf\xdd\xb8\xde";   // ｻﾏｰ ｿﾝｸﾞ in code page 932
        // The listing counts tracks from 0, the result from 1. The last part of a length rounds
        // it: 03:45:43 becomes 3:46, while 00:10:04 in the next row stays 0:10.
        QTest::newRow("netmdcli listing in code page 932, any name")
            << "deck.lst"
            << Listing("0;\xc5\xc2//1-2;A//",
                       "Group: A\n  Track  0: UnPROT Stereo - 03:45:43 - " + kana + "\n  Track  1: UnPROT Stereo - 00:10:00 - Two\n")
            << "ナツ" << "A" << "MD SP" << "3:56" << QStringList{"01 サマー ソング 3:46", "02 Two 0:10"};
        QTest::newRow("netmdcli listing in UTF-8")
            << "listing.txt"
            << Listing("", "Track  0: TrPROT    LP2 - 00:10:04 - " + QStringLiteral("ｻﾏｰ ｿﾝｸﾞ").toUtf8() + "\n")
            << Keeps << Keeps << "MD LP2" << "0:10" << QStringList{"01 サマー ソング 0:10"};
        // Umi has no length, so the total covers the first track alone and carries a + to say so.
        QTest::newRow("a typed list stays a typed list")
            << "list.txt" << QByteArray("1. Yoake 3:45\n2. Umi\n") << Keeps << Keeps << Keeps << "3:45+"
            << QStringList{"01 Yoake 3:45", "02 Umi"};
        QTest::newRow("a CSV that is no title export is refused")
            << "other.csv" << QByteArray("a,b,c\n1,2,3\n") << "" << "" << "" << "" << QStringList();
    }
    void readers()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, title);
        QFETCH(QString, subTitle);
        QFETCH(QString, source);
        QFETCH(QString, time);
        QFETCH(QStringList, lines);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closing writes out what is still buffered; the reader opens the path by itself and would
        // otherwise see a short file.
        file.close();

        const TrackReading reading = ReadTrackSources({path});
        // A refused file must give exactly one failure that names its path.
        if (lines.isEmpty()) {
            QCOMPARE(reading.Failures.size(), std::size_t(1));
            QCOMPARE(reading.Failures[0].Path, path);
            return;
        }
        // The message can be evaluated even when the check passes, so the condition keeps
        // Failures[0] from being indexed in an empty list.
        QVERIFY2(reading.Ok(), reading.Ok() ? "" : qPrintable(reading.Failures[0].Reason));
        FillOptions options;
        options.Durations = true;
        const ImportedTexts texts = FillTexts(reading.List, options);
        QCOMPARE(Shown(Text(texts, Field_Title)), title);
        QCOMPARE(Shown(Text(texts, Field_SubTitle)), subTitle);
        QCOMPARE(Shown(Text(texts, Field_Source)), source);
        QCOMPARE(Shown(Text(texts, Field_Time)), time);
        QCOMPARE(ContentLines(texts), lines);
    }

    void groupsAsTheUserChooses_data()
    {
        // The enum travels as an int, a type Qt's test tables know without registration, and is
        // cast back in the test.
        QTest::addColumn<int>("use");
        QTest::addColumn<QString>("subTitle");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("headings") << int(GroupUse::Headings) << Keeps
                                  << QStringList{"■ A", "01 One", "02 Two", "■ B", "03 Three"};
        QTest::newRow("subtitle: the names") << int(GroupUse::SubTitle) << "A / B" << QStringList{"01 One", "02 Two", "03 Three"};
        QTest::newRow("none") << int(GroupUse::None) << Keeps << QStringList{"01 One", "02 Two", "03 Three"};
    }
    void groupsAsTheUserChooses()
    {
        QFETCH(int, use);
        QFETCH(QString, subTitle);
        QFETCH(QStringList, lines);
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("t.csv")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A covers tracks 1 to 2 and B the single track 3, written as 3 and not 3-3. With two
        // groups, neither covers the disc, so the automatic subtitle does not get in the way.
        file.write(Csv({"0,,,,D,,,,,,", "1,1-2,A,,One,,,,1,SP,", "2,1-2,A,,Two,,,,1,SP,", "3,3,B,,Three,,,,1,SP,"}));
        file.close();
        const TrackReading reading = ReadTrackSources({file.fileName()});
        QVERIFY(reading.Ok());
        // Durations is left at its default, so the expected lines carry no lengths.
        FillOptions options;
        options.Groups = static_cast<GroupUse>(use);
        const ImportedTexts texts = FillTexts(reading.List, options);
        QCOMPARE(Shown(Text(texts, Field_SubTitle)), subTitle);
        QCOMPARE(ContentLines(texts), lines);
    }

    // The real Hi-MD disc: its folder read through himdcli, and what himdcli printed, saved.
    void hiMdDisc()
    {
        const QString folder = SharedDataPath(QStringLiteral("himd"));
        // Checked before the program is looked for, so recognising the folder is tested on
        // machines without himdcli too.
        QVERIFY(IsHimdFolder(folder));
        const QString himdcli = QStandardPaths::findExecutable(QStringLiteral("himdcli"));
        if (himdcli.isEmpty())
            QSKIP("himdcli (minidisc-utils) is not installed");
        const TrackReading fromFolder = ReadTrackSources({folder});
        QVERIFY2(fromFolder.Ok(), fromFolder.Ok() ? "" : qPrintable(fromFolder.Failures[0].Reason));
        FillOptions options;
        options.Durations = true;
        const ImportedTexts texts = FillTexts(fromFolder.List, options);
        QCOMPARE(Text(texts, Field_Title), std::optional<QString>(QStringLiteral("Travellers Guide")));
        QCOMPARE(Text(texts, Field_Artist), std::optional<QString>(QStringLiteral("Jahzzar")));
        QCOMPARE(Text(texts, Field_Source), std::optional<QString>(QStringLiteral("MD")));
        // The six lengths below add up to it: 7 + 8 + 5 + 7 + 7 + 7 = 41 s.
        QCOMPARE(Text(texts, Field_Time), std::optional<QString>(QStringLiteral("0:41")));
        QCOMPARE(ContentLines(texts), QStringList({"01 Siesta Hi-SP Line In 0:07", "02 Siesta Hi-LP Line In 0:08",
                                                   "03 Siesta LPCM Line In 0:05", "04 Siesta MP3 SonicStage 0:07",
                                                   "05 Siesta ATRAC3 SonicStage 0:07",
                                                   "06 Siesta ATRAC3Plus 192 SonicStage 0:07"}));

        QProcess run;
        run.start(himdcli, {folder, QStringLiteral("tracks")});
        // Waits at most 30 seconds; a program that does not start or finish in that time fails the
        // test here.
        QVERIFY(run.waitForFinished(30000));
        QTemporaryDir dir;
        // The name has no extension, so the listing has to be recognised by its content.
        QFile saved(dir.filePath(QStringLiteral("himd listing")));
        QVERIFY(saved.open(QIODevice::WriteOnly));
        saved.write(run.readAllStandardOutput());
        saved.close();
        const TrackReading fromListing = ReadTrackSources({saved.fileName()});
        QVERIFY(fromListing.Ok());
        // Both ways must give the same track lines. The disc's title and artist are not compared
        // for the listing.
        QCOMPARE(ContentLines(FillTexts(fromListing.List, options)), ContentLines(texts));
    }

    // SniffDiscText gets bytes and no file name, so each row must be decided by content alone. A
    // header without any rows is already enough for a CSV.
    void contentTellsTheKind_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("kind");
        QTest::newRow("csv header") << Csv({}) << int(DiscFileKind::TitlesCsv);
        QTest::newRow("csv with a byte-order mark") << QByteArray("\xef\xbb\xbf") + Csv({}) << int(DiscFileKind::TitlesCsv);
        QTest::newRow("netmdcli listing") << Listing("", "Track  0: UnPROT Stereo - 08:53:32 - mats\n") << int(DiscFileKind::NetmdListing);
        QTest::newRow("himdcli listing") << QByteArray("   1: 0:07 AT3+ A:B (C 0) [uploadable]\n   2: 1:07 LPCM A:D (C 1)\n")
                                         << int(DiscFileKind::HimdListing);
        // Close to a himdcli line, with its number, colon and length, but a title follows where
        // that listing has an encoding. It must not be taken for one.
        QTest::newRow("a typed list with numbers and colons") << QByteArray("1: 3:45 Title\n") << int(DiscFileKind::None);
        QTest::newRow("a typed list") << QByteArray("01 Title 3:45\n02 Other\n") << int(DiscFileKind::None);
    }
    void contentTellsTheKind()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, kind);
        QCOMPARE(int(SniffDiscText(bytes)), kind);
    }
};

// Gives the tests a core application without a GUI, for QProcess. The .moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestDiscFiles)
#include "test_discfiles.moc"
