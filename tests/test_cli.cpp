// kovrina-cli: each command on small files built here, in process and as the built program.
#include "app/FileCommands.h"
#include "app/Startup.h"
#include "cli/CliCommands.h"
#include "cli/CliJson.h"
#include "core/Cp932.h"
#include "core/Document.h"
#include "core/DrawLabel.h"
#include "core/RecordingSurface.h"
#include "files/LabelRead.h"
#include "files/Version4Import.h"
#include "platform/FileNames.h"
#include "platform/Platform.h"
#include "sheets/SheetLabelFile.h"
#include "tests/support/AppFixture.h"
#include "tests/support/CliRun.h"
#include "tests/support/LabelBytes.h"
#include "tests/support/TestFiles.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>
#include <unistd.h>

namespace {

// Texts, then origin, font, extras and the elements of a style with a line, a box and a text.
const QStringList LabelTextsV5 = {"タイトル", "Sub", "60:00", "MD", "Artist", "a\r\nb", "", "c"};
// The first eight strings are the head of the style: origin, font name, size, bold, italic and the
// two extras. Each element after it takes ten strings, its kind and then nine values, and value 0
// is the mask of the modes that draw it. The box has mask 1 and so is missing in mode 2, while the
// line and the text have mask 3. Tests that need other elements keep mid(0, 8) and append rows of
// ten.
const QStringList LabelStyleV5 = {
    "100", "-200", "ＭＳ Ｐ明朝", "10.5", "True", "False", "7", "-8",
    "1", "3", "0", "0", "1000", "0", "", "", "", "",
    "2", "1", "0", "0", "500", "500", "", "", "", "",
    "4", "3", "10", "20", "-1", "12", "1", "0", "{TIT}/{LB1}", "",
};

// One record of the style part. Kind is the three-letter code of the old format, and the numbers
// and the text go to Version4File::Record in this order. A line has no use for the text, which is
// why the sample gives it the word "ignored".
struct Version4Element {
    QByteArray Kind;
    std::array<qint16, 5> Numbers{};
    QByteArray Text;
};

// A version-4 file: the 3436-byte record of texts, then the style part of fixed-width fields.
QByteArray Version4Label(const QByteArray& signature, const QStringList& texts, qint32 originX, qint32 originY,
                         qint16 fontSize, const QList<Version4Element>& elements)
{
    // The fields lie end to end behind a 12-byte signature, so each offset is the one before plus
    // its width: 12 + 128 = 140, 140 + 128 = 268, and so on to 2412 + 1024 = 3436, the size of the
    // record. A change to one width moves each offset after it.
    const int offsets[] = {12, 140, 268, 284, 300, 364, 1388, 2412};
    const int widths[] = {128, 128, 16, 16, 64, 1024, 1024, 1024};
    Version4File file(signature);
    // QStringList::value gives an empty string past the end of the list, so a caller may pass {}
    // and get eight empty texts.
    for (int i = 0; i < 8; ++i)
        file.Text(offsets[i], widths[i], ToCp932(texts.value(i)));
    file.Header(originX, originY, ToCp932(QStringLiteral("ＭＳ ゴシック")), fontSize, 1, 0);   // bold, not italic
    for (const Version4Element& e : elements)
        file.Record(e.Kind, {e.Numbers[0], e.Numbers[1], e.Numbers[2], e.Numbers[3], e.Numbers[4]}, e.Text);
    return file.End().Bytes;   // a record starting below 0x20 ends the list
}

// A small valid version-4 file with one line and one text element. Only the title can be chosen,
// so a test that converts several files can tell by the title which input an output came from.
// Contents1 holds a line end, which has to come through the import unchanged.
QByteArray SampleVersion4(const QString& title = QStringLiteral("古い盤"))
{
    return Version4Label("KOVRINAV400", {title, "sub", "74:00", "CD", "誰か", "x\r\ny", "", ""}, 50, 60, 9,
                        {{"LIN", {0, 0, 2000, 0, 9}, "ignored"}, {"TEX", {10, 20, 12, 1, 0}, "[TIT] [ART]"}});
}

// Two STYLENAME lines give a Count of 2 but three slots, because the font size before them goes to
// slot 0. A line after a STYLENAME belongs to that style, so the comment and the line are in slot
// 1 and the box is in slot 2. The text is turned into code page 932 for the Japanese name.
const QByteArray Library = ToCp932(
                           "KOVRINA STYLE FILE\r\n"
                           "FONTSIZE = 11\r\n"          // before the first style: slot 0
                           "STYLENAME = 一番\r\n"
                           "COMMENT = first\r\n"
                           "LIN = 3|0|0|1000|0\r\n"
                           "STYLENAME = Two\r\n"
                           "BOX = 2|0|0|300|400\r\n");

// Splits output into lines so that the size of the list is the number of lines. The line end after
// the last line would leave an empty piece, which is dropped: "a\nb\n" gives two lines and empty
// output gives none. Only one piece goes, so a blank line at the end of the output still counts.
QStringList Lines(const QByteArray& bytes)
{
    QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

}  // namespace

// Each private slot is a test, and a slot with a partner ending in _data runs once for each of its
// rows. The tests share nothing but the folder dir_, which init empties before each run.
// RunInProcess calls the tool inside this process. RunProgram and CliProgram start the built
// program, for what depends on the process itself, such as its environment, its exit status and
// Qt's own messages.
class TestCli : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Only puts the name together and creates nothing. A name with a folder in it, such as
    // "in/a.KVS", needs that folder made first with mkpath.
    QString Path(const QString& name) const { return dir_.filePath(name); }

private slots:
    // A text value is written as the UTF-8 of the text, in quotes, escaped where JSON needs it;
    // a lone surrogate, which no file gives but a damaged one might, is "?" as before.
    void jsonTextValues_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("plain ASCII") << QStringLiteral("74:00") << QByteArray("\"74:00\"");
        QTest::newRow("Japanese") << QStringLiteral("夏のアルバム") << QByteArray("\"") + QStringLiteral("夏のアルバム").toUtf8() + "\"";
        // The character lies above U+FFFF, so QString holds it as two surrogates, and the writer
        // must join them into one sequence of four UTF-8 bytes. The expected literal is broken
        // before the b because a hex escape takes as many hex digits as follow, and "\xB5b" would
        // be read as one escape.
        QTest::newRow("outside the plane") << QStringLiteral("a\U0001F3B5b") << QByteArray("\"a\xF0\x9F\x8E\xB5" "b\"");
        QTest::newRow("quote and line end escaped") << QStringLiteral("a\"b\r\n") << QByteArray("\"a\\\"b\\r\\n\"");
        QTest::newRow("lone high surrogate") << QString(QChar(0xD800)) + QStringLiteral("a") << QByteArray("\"?a\"");
        QTest::newRow("lone low surrogate") << QStringLiteral("a") + QString(QChar(0xDC00)) << QByteArray("\"a?\"");
        // A null QString must still give a pair of quotes, not the word null.
        QTest::newRow("empty") << QString() << QByteArray("\"\"");
    }
    void jsonTextValues()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, json);
        JsonWriter writer;
        writer.Value(text);
        QCOMPARE(writer.TakeText(), json);
    }

    // Qt Test calls this before each test function and before each data row. Rows of one test
    // write the same names, and making a link fails when its name is already taken, so leftovers
    // from one row would break the next. removeRecursively deletes the folder itself as well,
    // hence the mkpath at the same path.
    void init()
    {
        QVERIFY(dir_.isValid());
        QDir(dir_.path()).removeRecursively();
        QDir().mkpath(dir_.path());
    }

    // --- dump ---

    void dumpPrintsTheTextsAndTheWorkingStyleOfAVersion5File()
    {
        WriteBytes(Path("disc.kvt"), Version5File(LabelTextsV5, LabelStyleV5));
        const CliRun run = RunInProcess({"dump", Path("disc.kvt")});
        QCOMPARE(run.Status, Exit_Success);
        QVERIFY(run.Err.isEmpty());
        const QJsonObject json = run.Json();
        const QJsonObject texts = json["texts"].toObject();
        const QStringList names = {"Title", "SubTitle", "Time", "Source", "Artist", "Contents1", "Contents2", "Contents3"};
        // The loop below looks up eight known names and would not notice a ninth, so the number of
        // keys is checked first.
        QCOMPARE(texts.keys().size(), 8);
        for (int i = 0; i < 8; ++i)
            QCOMPARE(texts[names[i]].toString(), LabelTextsV5[i]);
        const QJsonObject style = json["style"].toObject();
        QCOMPARE(style["OriginX"].toInt(), 100);
        QCOMPARE(style["OriginY"].toInt(), -200);
        QCOMPARE(style["Extra1"].toInt(), 7);
        QCOMPARE(style["Extra2"].toInt(), -8);
        const QJsonObject font = style["Font"].toObject();
        QCOMPARE(font["Name"].toString(), QStringLiteral("ＭＳ Ｐ明朝"));
        QVERIFY(font["Size"].isDouble());
        QCOMPARE(font["Size"].toDouble(), 10.5);
        QCOMPARE(font["Bold"], QJsonValue(true));
        // Compared as a QJsonValue and not through toBool, which gives false for a missing key and
        // for a string too. This way the key must exist and hold a real boolean.
        QCOMPARE(font["Italic"], QJsonValue(false));
        const QJsonArray elements = style["Elements"].toArray();
        QCOMPARE(elements.size(), 3);
        QCOMPARE(elements[0].toObject()["Kind"].toInt(), 1);
        QCOMPARE(elements[2].toObject()["Kind"].toInt(), 4);
        // Kind is taken out of the ten strings of an element, so the values are counted from the
        // string after it: value 0 is the mask "3", value 7 the text with its field names and
        // value 8 the last string, empty here.
        const QJsonArray values = elements[2].toObject()["Values"].toArray();
        QCOMPARE(values.size(), 9);
        QCOMPARE(values[0].toString(), QStringLiteral("3"));
        QCOMPARE(values[7].toString(), QStringLiteral("{TIT}/{LB1}"));
        QCOMPARE(values[8].toString(), QString());
        // Keys stand in the order a reader compares them with the file.
        const QByteArray& out = run.Out;
        // QJsonObject keeps its keys sorted, so the order in which the tool wrote them is lost
        // once the output is parsed. These checks therefore search the raw bytes for the first
        // place where each quoted key stands.
        QVERIFY(out.indexOf("\"texts\"") < out.indexOf("\"style\""));
        QVERIFY(out.indexOf("\"Name\"") < out.indexOf("\"Comment\""));
        QVERIFY(out.indexOf("\"OriginX\"") < out.indexOf("\"Font\""));
        QVERIFY(out.indexOf("\"Font\"") < out.indexOf("\"Elements\""));
    }

    void dumpImportsAVersion4FileByItsEnding()
    {
        WriteBytes(Path("old.kvs"), SampleVersion4());
        const CliRun run = RunInProcess({"dump", Path("old.kvs")});
        QCOMPARE(run.Status, Exit_Success);
        const QJsonObject json = run.Json();
        QCOMPARE(json["texts"].toObject()["Title"].toString(), QStringLiteral("古い盤"));
        QCOMPARE(json["texts"].toObject()["Contents1"].toString(), QStringLiteral("x\r\ny"));
        const QJsonObject style = json["style"].toObject();
        QCOMPARE(style["OriginX"].toInt(), 50);
        QCOMPARE(style["Font"].toObject()["Name"].toString(), QStringLiteral("ＭＳ ゴシック"));
        const QJsonArray elements = style["Elements"].toArray();
        QCOMPARE(elements.size(), 2);
        const QJsonArray text = elements[1].toObject()["Values"].toArray();
        // The record says 12, and the import writes value 3 as 12 x 20 = 240, since a point is 20
        // twips.
        QCOMPARE(text[3].toString(), QStringLiteral("240"));
        // The field names change from square brackets in the old format to braces in the new one,
        // and the blank between them stays.
        QCOMPARE(text[7].toString(), QStringLiteral("{TIT} {ART}"));
    }

    void unreadableLabelsFailNamingTheFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");   // empty: no file at all
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing file") << "none.KVT" << QByteArray() << "ファイルが見つかりません．";
        // The two signatures are swapped in this row and the next: each file has the ending of one
        // version and the signature of the other. Both must be refused, so neither the ending nor
        // the signature is enough alone.
        QTest::newRow("version-5 name, wrong signature")
            << "other.KVT" << QByteArray("KOVRINAV400 rest", 16) << "Kovrinaのファイルではありません．";
        QTest::newRow("version-4 name, wrong signature")
            << "other.KVS" << Version4Label("KOVRINAV500", {}, 0, 0, 9, {}) << "Kovrinaのファイルではありません．";
        // The bytes are a whole, valid version-5 file. It is refused for its ending alone.
        QTest::newRow("any other ending") << "disc.txt" << Version5File(LabelTextsV5, LabelStyleV5)
                                          << "ラベルファイルとして読みません";
    }

    // Runs dump on each unreadable file. Whatever the reason, standard output stays empty and the
    // error stream holds a single line with the tool's name, the path and the reason, in that
    // order.
    void unreadableLabelsFailNamingTheFile()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        if (!bytes.isEmpty())
            WriteBytes(Path(name), bytes);
        const CliRun run = RunInProcess({"dump", Path(name)});
        QCOMPARE(run.Status, Exit_FileFailed);
        QVERIFY(run.Out.isEmpty());
        const QStringList lines = Lines(run.Err);
        QCOMPARE(lines.size(), 1);   // one reason, told once
        QVERIFY2(lines[0].startsWith(QStringLiteral("kovrina-cli: ") + Path(name) + QStringLiteral(": ")), qPrintable(lines[0]));
        QVERIFY2(lines[0].contains(reason), qPrintable(lines[0]));
    }

    // --- styles ---

    void stylesPrintsSlotZeroToCount()
    {
        WriteBytes(Path("lib.sty"), Library);
        const CliRun run = RunInProcess({"styles", Path("lib.sty")});
        QCOMPARE(run.Status, Exit_Success);
        const QJsonObject json = run.Json();
        QCOMPARE(json["Count"].toInt(), 2);
        const QJsonArray styleSlots = json["Slots"].toArray();
        // Count leaves out slot 0, so the array is one longer than Count: slots 0, 1 and 2 for two
        // styles.
        QCOMPARE(styleSlots.size(), 3);
        QCOMPARE(styleSlots[0].toObject()["Font"].toObject()["Size"].toDouble(), 11.0);
        QCOMPARE(styleSlots[1].toObject()["Name"].toString(), QStringLiteral("一番"));
        QCOMPARE(styleSlots[1].toObject()["Comment"].toString(), QStringLiteral("first"));
        const QJsonArray box = styleSlots[2].toObject()["Elements"].toArray();
        QCOMPARE(box.size(), 1);
        QCOMPARE(box[0].toObject()["Kind"].toInt(), 2);
        // The numbers between the bars become the values in order and the word BOX becomes kind 2,
        // so 2|0|0|300|400 puts 400 at index 4.
        QCOMPARE(box[0].toObject()["Values"].toArray()[4].toString(), QStringLiteral("400"));
    }

    // The first file has a good style line but no header line, and the message must name the
    // header that was expected. The second file does not exist and has to give its own reason, not
    // the one about the header.
    void stylesRefusesAFileWithoutTheHeader()
    {
        WriteBytes(Path("bad.sty"), "STYLENAME = One\r\n");
        CliRun run = RunInProcess({"styles", Path("bad.sty")});
        QCOMPARE(run.Status, Exit_FileFailed);
        QVERIFY(run.Out.isEmpty());
        QVERIFY(run.ErrText().contains(Path("bad.sty")));
        QVERIFY(run.ErrText().contains(QStringLiteral("KOVRINA STYLE FILE")));
        run = RunInProcess({"styles", Path("none.sty")});
        QCOMPARE(run.Status, Exit_FileFailed);
        QVERIFY(run.ErrText().contains(QStringLiteral("ファイルが見つかりません．")));
    }

    // --- convert ---

    void convertWritesWhatSaveWrites()
    {
        // The circled digit is in code page 932 but not in plain JIS X 0208, and converters
        // disagree about the wave dash. A title with both shows a text that changes on its way
        // through the import and the save.
        WriteBytes(Path("old.KVS"), SampleVersion4(QStringLiteral("〜波ダッシュ①")));
        const CliRun run = RunInProcess({"convert", Path("old.KVS"), "-o", Path("new.KVT")});
        QCOMPARE(run.Status, Exit_Success);
        QVERIFY(run.Err.isEmpty());
        const QByteArray converted = ReadBytes(Path("new.KVT"));
        // The length 12 takes the zero byte after the eleven characters into the comparison, so
        // the signature must end there and not run on into the title.
        QVERIFY(converted.startsWith(QByteArray("KOVRINAV500\0", 12)));

        // The same file opened by a program just started on the library beside the tool, and
        // saved by its own Save command: the import is read into library style 1 in both.
        QByteArray saved;
        {
            // The fixture lives only inside this block. The dumps that follow run after it has
            // gone and do not depend on the label opened here.
            AppFixture app;
            QFile library(QCoreApplication::applicationDirPath() + QStringLiteral("/Kovrina.sty"));
            QVERIFY(library.open(QIODevice::ReadOnly));
            // The library has to be in the fixture's folder before StartUp, which loads the
            // styles. The import then reads into style 1, and with another library the two outputs
            // could differ in the values the old format does not have.
            app.WriteFile("Kovrina.sty", library.readAll());
            QVERIFY(StartUp(QString()));
            QVERIFY(ImportVersion4File(Path("old.KVS")));
            // The label was opened from old.KVS. The new path sends the save to a file of its own,
            // and the dump of old.KVS below still finds the input as it was.
            CurrentLabel().SetPath(Path("saved.KVT"));
            QVERIFY(SaveLabelFile(true));
            saved = ReadBytes(Path("saved.KVT"));
        }
        QCOMPARE(converted, saved);
        // Read back, it is the same label.
        const QJsonObject before = RunInProcess({"dump", Path("old.KVS")}).Json();
        QCOMPARE(RunInProcess({"dump", Path("new.KVT")}).Json(), before);
    }

    // The bad file stands between two good ones, so c.KVT in the output proves that the run went
    // on past the failure. The status is still a failure although two files were written, and the
    // error stream has one line, for b.KVS.
    void convertToAFolderGoesOnPastABadLabel()
    {
        QDir().mkpath(Path("in"));
        QDir().mkpath(Path("out"));
        WriteBytes(Path("in/a.KVS"), SampleVersion4());
        WriteBytes(Path("in/b.KVS"), QByteArray("not a label"));
        WriteBytes(Path("in/c.kvt"), Version5File(LabelTextsV5, LabelStyleV5));
        const CliRun run = RunInProcess({"convert", Path("in/a.KVS"), Path("in/b.KVS"), Path("in/c.kvt"), "-d", Path("out")});
        QCOMPARE(run.Status, Exit_FileFailed);
        QVERIFY(run.ErrText().contains(Path("in/b.KVS")));
        QCOMPARE(Lines(run.Err).size(), 1);
        // The listing is sorted by name and includes hidden files, so an unfinished file left in
        // the folder would show. The input c.kvt comes out as c.KVT: the output has the ending in
        // capitals however the input spells it.
        QCOMPARE(QDir(Path("out")).entryList(QDir::Files | QDir::Hidden), (QStringList{"a.KVT", "c.KVT"}));
        // A version-5 file that goes through reading and writing must come out byte for byte the
        // same.
        QCOMPARE(ReadBytes(Path("out/c.KVT")), Version5File(LabelTextsV5, LabelStyleV5));
    }

    // Both inputs map to out/same.KVT, as the folder and the old ending are dropped from the name.
    // The first one is written and the second refused by name, and the title "first" in the output
    // proves that it was not written over.
    void convertRefusesToWriteTwoInputsOverOneOutput()
    {
        QDir().mkpath(Path("x"));
        QDir().mkpath(Path("y"));
        QDir().mkpath(Path("out"));
        WriteBytes(Path("x/same.KVS"), SampleVersion4(QStringLiteral("first")));
        WriteBytes(Path("y/same.kvs"), SampleVersion4(QStringLiteral("second")));
        const CliRun run = RunInProcess({"convert", Path("x/same.KVS"), Path("y/same.kvs"), "-d", Path("out")});
        QCOMPARE(run.Status, Exit_FileFailed);
        QVERIFY(run.ErrText().contains(Path("y/same.kvs")));
        QCOMPARE(RunInProcess({"dump", Path("out/same.KVT")}).Json()["texts"].toObject()["Title"].toString(),
                 QStringLiteral("first"));
    }

    // An output that is another of the inputs was replaced before that input was read (or
    // after it failed to be): "convert disc.KVS disc.KVT -d ." lost disc.KVT.
    void convertNeverReplacesAnotherInput_data()
    {
        QTest::addColumn<QString>("otherInput");
        QTest::addColumn<bool>("otherFirst");
        QTest::newRow("a later input of the output's name") << "out/disc.KVT" << false;
        QTest::newRow("an earlier input that could not be read") << "out/disc.KVT" << true;
        QTest::newRow("a later input linked to the output") << "link.KVT" << false;
        QTest::newRow("a later input that is a second name of the output") << "hard.KVT" << false;
    }

    // The label disc.KVS would be written to out/disc.KVT, which is itself one of the inputs,
    // under its own name or through a link. The command must refuse that label, name it, and leave
    // the bytes of the other input alone, whichever of the two comes first.
    void convertNeverReplacesAnotherInput()
    {
        QFETCH(QString, otherInput);
        QFETCH(bool, otherFirst);
        QDir().mkpath(Path("out"));
        WriteBytes(Path("disc.KVS"), SampleVersion4());
        // When the other input comes first it holds only the signature, so it fails to be read. It
        // must be spared all the same: an input that could not be read is still an input.
        const QByteArray kept = otherFirst ? QByteArray("KOVRINAV500") : Version5File(LabelTextsV5, LabelStyleV5);
        WriteBytes(Path("out/disc.KVT"), kept);
        // A symbolic link has a path of its own, so comparing the paths as given would not show
        // that it leads to the output.
        QVERIFY(QFile::link(Path("out/disc.KVT"), Path("link.KVT")));
        // A hard link goes further: no path resolves to the other, and only the identity of the
        // file shows that both names are the same. It is made with the system call because
        // QFile::link makes symbolic links.
        QCOMPARE(::link(QFile::encodeName(Path("out/disc.KVT")).constData(), QFile::encodeName(Path("hard.KVT")).constData()), 0);
        const QStringList inputs = otherFirst ? QStringList{Path(otherInput), Path("disc.KVS")}
                                              : QStringList{Path("disc.KVS"), Path(otherInput)};
        const CliRun run = RunInProcess(QStringList{"convert"} + inputs + QStringList{"-d", Path("out")});
        QCOMPARE(run.Status, Exit_FileFailed);
        QVERIFY2(run.ErrText().contains(Path("disc.KVS") + QStringLiteral(": ")), run.Err.constData());
        QCOMPARE(ReadBytes(Path("out/disc.KVT")), kept);
        // An input still goes over itself.
        if (!otherFirst) {
            // The rule protects the other inputs only. A label whose output is its own file is
            // converted in place and keeps its bytes, as it was valid version 5 before. The row
            // with the unreadable file is left out, since converting that one would fail.
            QCOMPARE(RunInProcess({"convert", Path("out/disc.KVT"), "-d", Path("out")}).Status, Exit_Success);
            QCOMPARE(ReadBytes(Path("out/disc.KVT")), kept);
        }
    }

    // Before, the check for two inputs on one output compared names that had lost their bytes
    // that are not UTF-8: the second of two such names was refused though it had an output
    // of its own.
    void convertTellsOutputsApartByEveryByteOfTheirNames()
    {
        QDir().mkpath(Path("out"));
        const QByteArray folder = QFile::encodeName(dir_.path());
        const QStringList titles = {"first", "second"};
        // Neither byte is valid UTF-8 by itself, so plain decoding would make the same replacement
        // character of both and the two names would look equal. The files are created with fopen
        // so that the bytes reach the file system as they stand here.
        const QList<QByteArray> names = {"a\x83.KVS", "a\x84.KVS"};
        QStringList inputs;
        for (int i = 0; i < 2; ++i) {
            const QByteArray bytes = SampleVersion4(titles[i]);
            FILE* file = std::fopen((folder + '/' + names[i]).constData(), "wb");
            QVERIFY(file);
            QCOMPARE(std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), file), static_cast<size_t>(bytes.size()));
            std::fclose(file);
            // The test depends on this conversion keeping the two bytes apart in the QString, and
            // on the tool turning them back into the same bytes when it opens the file.
            inputs << PathFromNative(folder + '/' + names[i]);
        }
        const CliRun run = RunInProcess(QStringList{"convert"} + inputs + QStringList{"-d", Path("out")});
        QVERIFY2(run.Err.isEmpty(), run.Err.constData());
        QCOMPARE(run.Status, Exit_Success);
        for (int i = 0; i < 2; ++i) {
            // chopped(4) takes off ".KVS", so "a\x83.KVS" is expected as out/a\x83.KVT. Each
            // output must hold the title of its own input.
            const QString output = PathFromNative(folder + "/out/" + names[i].chopped(4) + ".KVT");
            QCOMPARE(RunInProcess({"dump", output}).Json()["texts"].toObject()["Title"].toString(), titles[i]);
        }
        // QDir could not name them to remove them.
        for (const QByteArray& name : names) {
            QCOMPARE(::unlink((folder + '/' + name).constData()), 0);
            QCOMPARE(::unlink((folder + "/out/" + name.chopped(4) + ".KVT").constData()), 0);
        }
    }

    void convertReplacesAnOutputOnlyWhenTheNewOneIsComplete()
    {
        WriteBytes(Path("old.KVS"), SampleVersion4());
        WriteBytes(Path("new.KVT"), "previous");
        // Readable by the group but not by others, unlike what a new file commonly gets, so the
        // check below notices if the replaced file does not take over the permissions of the old
        // one.
        QVERIFY(QFile::setPermissions(Path("new.KVT"), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        QCOMPARE(RunInProcess({"convert", Path("old.KVS"), "-o", Path("new.KVT")}).Status, Exit_Success);
        QVERIFY(ReadBytes(Path("new.KVT")).startsWith("KOVRINAV500"));
        // On Unix, QFile::permissions also sets bits for the current user, which say what the
        // running process may do. The mask keeps only owner, group and other, the nine bits that
        // were set above.
        const QFile::Permissions modeBits = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                        QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther |
                                        QFile::ExeOther;
        QCOMPARE(QFile::permissions(Path("new.KVT")) & modeBits, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        // No unfinished file stays behind.
        QCOMPARE(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"new.KVT", "old.KVS"}));

        // An input that cannot be read leaves the existing output as it was.
        WriteBytes(Path("bad.KVS"), "junk");
        // The output is by now a complete label from the first run. The failed run must not empty,
        // shorten or remove it.
        const QByteArray before = ReadBytes(Path("new.KVT"));
        QCOMPARE(RunInProcess({"convert", Path("bad.KVS"), "-o", Path("new.KVT")}).Status, Exit_FileFailed);
        QCOMPARE(ReadBytes(Path("new.KVT")), before);
    }

    void convertKeepsTheFiveSingleBytes()
    {
        // Bytes that stand alone and are characters of their own, in a text, the font name and
        // a text element.
        QByteArray bytes;
        // Put together by hand from raw bytes, since a list of QString would need a conversion,
        // the very thing under test. The order is that of any version-5 file: the signature, eight
        // texts, eight strings of the style's head and one text element of ten, each ended by a
        // zero byte.
        for (const QByteArray& s : QList<QByteArray>{"KOVRINAV500", "\x80\xA0\xFD\xFE\xFF", "", "", "", "", "", "", "",
                                                     "0", "0", "\xFF", "9", "False", "False", "0", "0",
                                                     "4", "1", "0", "0", "180", "9", "0", "0", "\x80{TIT}\xA0", ""})
            bytes += s + '\0';
        WriteBytes(Path("odd.KVT"), bytes);
        const CliRun run = RunInProcess({"convert", Path("odd.KVT"), "-o", Path("same.KVT")});
        QVERIFY2(run.Err.isEmpty(), run.Err.constData());
        QCOMPARE(run.Status, Exit_Success);
        // Compared as hex so that a failure shows which byte changed, as most of these bytes do
        // not print.
        QCOMPARE(ReadBytes(Path("same.KVT")).toHex(' '), bytes.toHex(' '));
    }

    void aQuestionOfTheSaveIsAnsweredCancel()
    {
        // A byte pair that code page 932 does not assign reads as a character no file can hold;
        // Save asks before writing "?" for it, and nobody is there to agree.
        QByteArray bytes = SampleVersion4();
        // The title starts at offset 12, behind the signature, and its first character takes two
        // bytes. The pair replaces exactly that character and the rest of the title stays
        // readable.
        bytes[12] = static_cast<char>(0x85);
        bytes[13] = 0x40;
        WriteBytes(Path("odd.KVS"), bytes);
        const CliRun run = RunInProcess({"convert", Path("odd.KVS"), "-o", Path("odd.KVT")});
        // The question counts as refused, so the command fails and no output is made. The one line
        // on the error stream names the output, which is where the save stopped, and ends by
        // saying that the question was cancelled.
        QCOMPARE(run.Status, Exit_FileFailed);
        QVERIFY(!QFile::exists(Path("odd.KVT")));
        const QStringList lines = Lines(run.Err);
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines[0].startsWith(QStringLiteral("kovrina-cli: ") + Path("odd.KVT") + QStringLiteral(": ")));
        QVERIFY(lines[0].endsWith(QStringLiteral("（答える人がいないので，キャンセルしました．）")));
    }

    void convertToAnUnwritablePlaceFailsNamingIt_data()
    {
        QTest::addColumn<QStringList>("output");
        QTest::addColumn<QString>("named");
        QTest::newRow("-o into a missing folder") << QStringList{"-o", "nowhere/new.KVT"} << "nowhere/new.KVT";
        QTest::newRow("-o onto a folder") << QStringList{"-o", "taken.KVT"} << "taken.KVT";
        QTest::newRow("-d that does not exist") << QStringList{"-d", "nowhere"} << "nowhere";
    }

    void convertToAnUnwritablePlaceFailsNamingIt()
    {
        QFETCH(QStringList, output);
        QFETCH(QString, named);
        // A folder with the name of an output file. The row that writes to taken.KVT must fail on
        // it; in the other rows it only stands there.
        QDir().mkpath(Path("taken.KVT"));
        WriteBytes(Path("old.KVS"), SampleVersion4());
        // The option stays as it is, and only the name after it is placed in the test's folder.
        const CliRun run = RunInProcess(QStringList{"convert", Path("old.KVS"), output[0], Path(output[1])});
        QCOMPARE(run.Status, Exit_FileFailed);
        QVERIFY2(run.ErrText().startsWith(QStringLiteral("kovrina-cli: ") + Path(named) + QStringLiteral(": ")),
                 qPrintable(run.ErrText()));
        // Only files are listed, so the folder taken.KVT does not count, and a temporary file left
        // by the failed write would.
        QCOMPARE(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"old.KVS"});
    }

    // --- render ---

    void traceIsWhatThePlainPaperPrintDraws()
    {
        WriteBytes(Path("disc.KVT"), Version5File(LabelTextsV5, LabelStyleV5));
        const CliRun run = RunInProcess({"render", Path("disc.KVT"), "--trace", "--copies", "2"});
        QCOMPARE(run.Status, Exit_Success);
        const QStringList lines = Lines(run.Out);
        QCOMPARE(lines.count(QStringLiteral("NewPage")), 1);
        const qsizetype page = lines.indexOf(QStringLiteral("NewPage"));
        // Two copies have one NewPage between them and none at the end, and what stands before it
        // must equal what stands after it. A copy that started with state left over from the one
        // before would differ here.
        QCOMPARE(lines.mid(0, page), lines.mid(page + 1));

        // The calls of the renderer with the plain-paper print's arguments, one line each.
        LabelTexts texts;
        for (int i = 0; i < LabelFieldCount; ++i)
            texts[i] = LabelTextsV5[i];
        {
            AppFixture app;
            QVERIFY(LoadLabelFile(Path("disc.KVT")));
            RecordingSurface surface;
            // The arguments are the scale and the offsets of the plain-paper print: scale 1, then
            // 500 and 1000 twips. The tool has to arrive at the same numbers without being given
            // any options.
            QVERIFY(DrawLabel(CurrentLabel().Texts(), surface, 1.0f, 500, 1000, CurrentLabel().Style(), Mode_PlainPaper).Ok);
            QCOMPARE(lines.mid(0, page), surface.Lines());
        }
        QVERIFY(lines.contains(QStringLiteral("FillBox 0 0 3400 550 200 200 200")));
        QVERIFY(lines.contains(QStringLiteral("DrawLine 600 800 1600 800")));   // origin (100, -200) + (500, 1000)
        // {TIT} gives the title and {LB1} the first contents text, "a\r\nb". The line end splits
        // the drawn text, so the first printed line stops after the a and the b goes to a line of
        // its own.
        QVERIFY(lines.contains(QStringLiteral("PrintLine \"タイトル/a\"")));
        QVERIFY(lines.contains(QStringLiteral("FontName \"ＭＳ Ｐ明朝\"")));
    }

    // An imported version-4 file leaves value 8 of a text (its box) unset. The window, the
    // sheet dialog and the tool each read it into the style a new label starts with, library
    // style 1, whose box then narrows a long title alike in all three.
    void version4FileDrawsTheSameInTheWindowTheSheetAndTheTool()
    {
        WriteBytes(Path("old.KVS"), SampleVersion4(QStringLiteral("とても長いアルバムのタイトルが枠を越えてしまう盤")));
        // The tool's reading, as it converts the file; drawn below on the surface the window's is.
        QCOMPARE(RunInProcess({"convert", Path("old.KVS"), "-o", Path("new.KVT")}).Status, Exit_Success);
        // The tool's label is read back from the file it wrote, so this also covers what the
        // conversion puts into value 8.
        const LabelFileRead tool = ReadLabelFile(Path("new.KVT"));
        QVERIFY(tool.Ok());

        AppFixture app;
        QFile library(QCoreApplication::applicationDirPath() + QStringLiteral("/Kovrina.sty"));
        QVERIFY(library.open(QIODevice::ReadOnly));
        app.WriteFile("Kovrina.sty", library.readAll());
        QVERIFY(StartUp(QString()));
        OpenPathCommand(Path("old.KVS"));
        QCOMPARE(CurrentLabel().Style().ElementCount(), 2);
        // The title's box is library style 1's: the old format has none.
        QVERIFY(!App().Styles.Slots[1].Elements[1].Values[8].isEmpty());
        QCOMPARE(CurrentLabel().Style().Elements[1].Values[8], App().Styles.Slots[1].Elements[1].Values[8]);
        RecordingSurface window;
        QVERIFY(DrawLabel(CurrentLabel().Texts(), window, 1.0f, 500, 1000, CurrentLabel().Style(), Mode_PlainPaper).Ok);
        RecordingSurface toolLabel;
        QVERIFY(DrawLabel(tool.Texts, toolLabel, 1.0f, 500, 1000, tool.Style, Mode_PlainPaper).Ok);
        QCOMPARE(toolLabel.Lines(), window.Lines());

        // The sheet reader is handed the style to read into. It must be library style 1, as for
        // the window, or the unset value 8 would come from elsewhere and the long title would be
        // drawn at another size.
        const SheetLabelFileRead sheet = ReadSheetLabelFile(Path("old.KVS"), App().Styles.Slots[1]);
        QVERIFY(sheet.Ok);
        RecordingSurface sheetLabel;
        QVERIFY(DrawLabel(sheet.Texts, sheetLabel, 1.0f, 500, 1000, sheet.Style, Mode_PlainPaper).Ok);
        QCOMPARE(sheetLabel.Lines(), window.Lines());
    }

    // A command run in the process puts back the platform it found: the program's (here the
    // test's) still answers afterwards. Before, the tool left none installed behind it.
    void aCommandInTheProcessPutsBackThePlatformItFound_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("a command that works") << QStringList{"dump", "disc.KVT"};
        QTest::newRow("a command that fails and tells why") << QStringList{"dump", "missing.KVT"};
    }
    void aCommandInTheProcessPutsBackThePlatformItFound()
    {
        QFETCH(QStringList, arguments);
        WriteBytes(Path("disc.KVT"), Version5File(LabelTextsV5, LabelStyleV5));
        // The last argument is the file name in both rows. It gets its folder here because the
        // rows are static data without the path of the temporary folder.
        arguments.last() = Path(arguments.last());
        AppFixture app;
        const CliRun run = RunInProcess(arguments);
        // One check for both rows: the command must succeed exactly when its file is disc.KVT, the
        // only one written.
        QCOMPARE(run.Status == Exit_Success, arguments.last().endsWith(QLatin1String("disc.KVT")));
        // Compares addresses, so it must be the same object and not just one of the same kind. The
        // cast turns the fixture's pointer into the type that Platform() gives before the two are
        // compared.
        QCOMPARE(&Platform(), static_cast<PlatformServices*>(&app.Platform));
        QVERIFY(app.Platform.Messages.isEmpty());   // the tool's own messages went to its stream
    }

    void traceInStickerModeHasNoHeaderAndTakesTheOffsets()
    {
        WriteBytes(Path("disc.KVT"), Version5File(LabelTextsV5, LabelStyleV5));
        CliRun run = RunInProcess({"render", Path("disc.KVT"), "--trace", "--mode", "2"});
        QCOMPARE(run.Status, Exit_Success);
        QStringList lines = Lines(run.Out);
        QVERIFY(!run.Out.contains("FillBox"));
        QVERIFY(lines.contains(QStringLiteral("DrawLine 100 -200 1100 -200")));   // sticker offsets 0, 0
        QVERIFY(!run.Out.contains("DrawBox"));                                    // mask 1: plain paper only

        run = RunInProcess({"render", Path("disc.KVT"), "--trace", "--mode", "2", "--offset", "-300,150", "--scale", "0.5"});
        lines = Lines(run.Out);
        // The scale applies to the origin and the element but not to the offset: x is 100 x 0.5 -
        // 300 = -250 and y is -200 x 0.5 + 150 = 50. The line is 1000 long and ends 500 further
        // on, at 250.
        QVERIFY(lines.contains(QStringLiteral("DrawLine -250 50 250 50")));
        QVERIFY(lines.contains(QStringLiteral("FontSize 6")));
        // The second line of the text: one em of the size the trace set exactly, 20 x 6 twips.
        QVERIFY(lines.contains(QStringLiteral("CurrentY 180")));
    }

    void traceEndsWithTheFailure()
    {
        // Three elements: a good line, one that fails and another good line. The trace must hold
        // the first line once and end with the failure, so the third element is not drawn and the
        // other two copies are not started.
        QStringList style = LabelStyleV5.mid(0, 8);
        style += {"1", "3", "0", "0", "1000", "0", "", "", "", ""};
        style += {"3", "3", "0", "0", "100", "400", "0", "", "", ""};   // a start angle beyond 360
        style += {"1", "3", "0", "0", "5", "5", "", "", "", ""};
        WriteBytes(Path("bad.KVT"), Version5File(LabelTextsV5, style));
        const CliRun run = RunInProcess({"render", Path("bad.KVT"), "--trace", "--copies", "3"});
        QCOMPARE(run.Status, Exit_FileFailed);
        const QStringList lines = Lines(run.Out);
        QVERIFY(!lines.contains(QStringLiteral("NewPage")));
        QVERIFY2(lines.last().startsWith(QStringLiteral("Failed 1 ")), qPrintable(lines.last()));
        QCOMPARE(lines.count(QStringLiteral("DrawLine 600 800 1600 800")), 1);
        QVERIFY(run.ErrText().startsWith(QStringLiteral("kovrina-cli: ") + Path("bad.KVT")));

        // No file is left for a label that cannot be drawn.
        QCOMPARE(RunInProcess({"render", Path("bad.KVT"), "-o", Path("bad.pdf")}).Status, Exit_FileFailed);
        QVERIFY(!QFile::exists(Path("bad.pdf")));
    }

    void libraryStyleIsDrawnInPlaceOfTheLabelsOwn()
    {
        WriteBytes(Path("disc.KVT"), Version5File(LabelTextsV5, LabelStyleV5));
        WriteBytes(Path("lib.sty"), Library);
        CliRun run = RunInProcess({"render", Path("disc.KVT"), "--library", Path("lib.sty"), "--style", "2",
                                   "--mode", "2", "--trace"});
        QCOMPARE(run.Status, Exit_Success);
        // The output is the box of style 2 and nothing else. Its mask is 2, so mode 2 draws it;
        // that mode has no header and no offset, and none of the label's own elements may show
        // through.
        QCOMPARE(Lines(run.Out), QStringList{"DrawBox 0 0 300 400"});

        // The library has two styles, so 3 is past its end. The message must name the library and
        // not the label, and nothing may be drawn before the number is checked.
        run = RunInProcess({"render", Path("disc.KVT"), "--library", Path("lib.sty"), "--style", "3", "--trace"});
        QCOMPARE(run.Status, Exit_FileFailed);
        QVERIFY(run.ErrText().contains(Path("lib.sty")));
        QVERIFY(run.Out.isEmpty());
    }

    // A title with a box: the trace measures as the PDF page does, so the size it sets and the
    // shortened text it prints are those the PDF holds. Kana are narrower than an em in the
    // library's proportional face, so a fixed-pitch measure would show other sizes and cuts.
    void traceOfABoxedTitleIsWhatThePdfHolds_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("shortened");
        QTest::newRow("shrunk") << u"千と千尋の神隠しサウンドトラック"_qs << false;
        QTest::newRow("at the floor, shortened") << u"千と千尋の神隠しサウンドトラックとイメージアルバムとボーカル集"_qs << true;
    }

    void traceOfABoxedTitleIsWhatThePdfHolds()
    {
        QFETCH(QString, title);
        QFETCH(bool, shortened);
        QStringList texts = LabelTextsV5;
        texts[0] = title;
        QStringList style = LabelStyleV5.mid(0, 8);
        style[2] = QStringLiteral("ＭＳ Ｐゴシック");
        // The last value is the width of the box, 2676 twips or 133.8 points. The title starts at
        // 12 points and has to be made smaller to fit into it.
        style += {"4", "3", "0", "0", "-1", "12", "1", "0", "{TIT}", "2676"};
        WriteBytes(Path("boxed.KVT"), Version5File(texts, style));
        const CliRun trace = RunProgram({"render", Path("boxed.KVT"), "--trace"});
        QCOMPARE(trace.Status, Exit_Success);
        const QStringList lines = Lines(trace.Out);
        // The header sets two sizes and prints two lines; the title's come next.
        const QStringList sizes = lines.filter(QRegularExpression(u"^FontSize "_qs));
        const QStringList printed = lines.filter(QRegularExpression(u"^PrintLine "_qs));
        QCOMPARE(sizes.size(), 3);
        QCOMPARE(printed.size(), 3);
        // The text after "FontSize ", which is nine characters long. The first two sizes belong to
        // the header, so index 2 is the title's.
        const float size = sizes[2].mid(9).toFloat();
        // The trace prints the text as a quoted JSON string. QJsonDocument reads only arrays and
        // objects at the top, so the string is put in brackets and taken out again as the first
        // entry.
        const QString drawn = QJsonDocument::fromJson(("[" + printed[2].mid(10) + "]").toUtf8()).array()[0].toString();
        QVERIFY2(size < 12.0f && size >= 7.2f, qPrintable(sizes[2]));
        QCOMPARE(drawn.endsWith(u"…"_qs), shortened);
        // The size is reduced first, down to 7.2 points, which is 60 percent of 12, and the text
        // is cut only when that is still too wide. So a shortened title has exactly the floor
        // size, and a title that is whole has a larger one.
        QCOMPARE(shortened, qFuzzyCompare(size, 7.2f));

        QCOMPARE(RunProgram({"render", Path("boxed.KVT"), "-o", Path("boxed.pdf")}).Status, Exit_Success);
        QProcess pdftotext;
        // pdftotext from the system has to be installed for this test. With -bbox it prints each
        // word with its rectangle in points, and "-" sends that to standard output.
        pdftotext.start(u"pdftotext"_qs, {u"-bbox"_qs, Path("boxed.pdf"), u"-"_qs});
        QVERIFY(pdftotext.waitForFinished(30000));
        const QString xml = QString::fromUtf8(pdftotext.readAllStandardOutput());
        static const QRegularExpression word(
            uR"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"_qs);
        // The PDF's words of the title's line, which the text tool splits where the script changes.
        QString line;
        QRectF box;
        // Skips words until one begins with the first character of the title, then joins words
        // while their top edges agree within half a point. The first word of another line ends the
        // loop, so line and box cover the drawn title only.
        for (auto it = word.globalMatch(xml); it.hasNext();) {
            const auto m = it.next();
            const QRectF w(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                           QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
            if (line.isEmpty() && !m.captured(5).startsWith(title.left(1)))
                continue;
            if (!line.isEmpty() && qAbs(w.top() - box.top()) > 0.5)
                break;
            line += m.captured(5);
            box = box.isNull() ? w : box.united(w);
        }
        QCOMPARE(line, drawn);
        // A word's box is one em high; the line stays within the 2676 twips of the box.
        QVERIFY2(qAbs(box.height() - size) < 0.1, qPrintable(QString::number(box.height())));
        // 2676 twips are 133.8 points at 20 to the point. The tenth of a point allows for rounding
        // in the printed coordinates.
        QVERIFY2(box.width() <= 2676 / 20.0 + 0.1, qPrintable(QString::number(box.width())));
        // Not smaller than it needs to be: one twip-step larger would not fit.
        if (!shortened)
            QVERIFY2(box.width() * (size + 0.05) / size > 2676 / 20.0, qPrintable(QString::number(box.width())));
    }

    // A text drawn shortened is told on stderr, one line each, naming the file; the command
    // still writes its output and succeeds. A label whose texts fit says nothing.
    void cutTextsAreToldAndTheCommandSucceeds_data()
    {
        // "@" stands for the label and the output is a bare name. The test puts full paths in
        // their place, as the rows cannot know the folder.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("output");
        QTest::newRow("render --trace") << QStringList{"render", "@", "--trace", "--copies", "2"} << QString();
        QTest::newRow("render to PDF") << QStringList{"render", "@", "-o", "out.pdf"} << u"out.pdf"_qs;
        QTest::newRow("render to PNG") << QStringList{"render", "@", "--dpi", "100", "-o", "out.png"} << u"out.png"_qs;
        QTest::newRow("sheet to PDF, told once for two copies")
            << QStringList{"sheet", "@", "--sheet", "1", "--copies", "2", "-o", "sheet.pdf"} << u"sheet.pdf"_qs;
    }

    void cutTextsAreToldAndTheCommandSucceeds()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, output);
        QStringList texts = LabelTextsV5;
        texts[0] = u"千と千尋の神隠しサウンドトラックとイメージアルバムとボーカル集"_qs;
        texts[4] = u"The Midnight Carnival Orchestra & 星野あかり with the Glass Choir"_qs;
        QStringList style = LabelStyleV5.mid(0, 8);
        style[2] = QStringLiteral("ＭＳ Ｐゴシック");
        style += {"4", "3", "0", "0", "-1", "12", "1", "0", "{TIT}", "2676"};
        style += {"4", "3", "0", "400", "-1", "9", "0", "0", "{ART}", "1500x200w"};
        // The third element prints "Sub", which fits in both rounds. It has to stay out of the
        // messages even while the two elements before it are reported.
        style += {"4", "3", "0", "900", "-1", "9", "0", "0", "{SUB}", "1500x400w"};
        // The first round has texts too long for their boxes and the second short ones, with the
        // same style and arguments. Only the texts differ, so a message in the second round would
        // be a false one.
        for (const bool cut : {true, false}) {
            if (!cut) {
                texts[0] = u"短い"_qs;
                texts[4] = u"Artist"_qs;
            }
            WriteBytes(Path("cut.KVT"), Version5File(texts, style));
            QStringList args = arguments;
            // The anchors make the pattern match an argument that is "@" and nothing else, so no
            // other argument is changed.
            args.replaceInStrings(QRegularExpression(u"^@$"_qs), Path("cut.KVT"));
            // The output name is escaped because its dot would match any character, and anchored
            // so that only the whole argument is replaced. The trace row has no output and skips
            // this: an empty pattern would match empty arguments.
            if (!output.isEmpty())
                args.replaceInStrings(QRegularExpression(u"^"_qs + QRegularExpression::escape(output) + u"$"_qs), Path(output));
            const CliRun run = RunInProcess(args);
            QCOMPARE(run.Status, Exit_Success);
            const QString label = QDir::toNativeSeparators(Path("cut.KVT"));
            // Elements are counted from 0 in the messages. Each cut element is told once for the
            // label, so two copies still give two lines and not four.
            const QStringList told = cut ? QStringList{u"kovrina-cli: "_qs + label + u": 要素 0 の文字が枠に収まらず，短くしました．"_qs,
                                                       u"kovrina-cli: "_qs + label + u": 要素 1 の文字が枠に収まらず，短くしました．"_qs}
                                         : QStringList();
            QCOMPARE(Lines(run.Err), told);
            if (!output.isEmpty())
                QVERIFY(QFileInfo(Path(output)).size() > 0);
        }
    }

    void pdfHasOnePageACopy()
    {
        WriteBytes(Path("disc.KVT"), Version5File(LabelTextsV5, LabelStyleV5));
        QCOMPARE(RunInProcess({"render", Path("disc.KVT"), "--copies", "3", "-o", Path("out.pdf")}).Status, Exit_Success);
        const QByteArray pdf = ReadBytes(Path("out.pdf"));
        QVERIFY(pdf.startsWith("%PDF"));
        // The class after Page keeps out "/Type /Pages", the node that holds the pages together
        // and would otherwise be counted as one more.
        static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
        // Latin-1 turns each byte into one character, so the compressed parts of the PDF cannot
        // upset the search as they might when decoded as UTF-8.
        QCOMPARE(QString::fromLatin1(pdf).count(page), 3);
    }

    void pngIsTheFirstPageAtTheResolution()
    {
        WriteBytes(Path("disc.KVT"), Version5File(LabelTextsV5, LabelStyleV5));
        QCOMPARE(RunInProcess({"render", Path("disc.KVT"), "--dpi", "100", "-o", Path("out.PNG")}).Status, Exit_Success);
        const QImage image(Path("out.PNG"));
        QCOMPARE(image.size(), QSize(827, 1169));   // A4 at 100 dpi
        // The grey header band right of its texts, the line of the style at (600, 800) twips.
        QCOMPARE(QColor(image.pixel(230, 5)), QColor(200, 200, 200));
        bool lineFound = false;
        // 800 twips are 55.6 pixels down, and a thin line may land on either side of that or be
        // smoothed over two rows, so a few rows are searched. Column 80 is 1152 twips, between the
        // ends of the line at 600 and 1600.
        for (int y = 53; y <= 58 && !lineFound; ++y)
            lineFound = qGray(image.pixel(80, y)) < 128;
        QVERIFY(lineFound);
    }

    void svgIsAnA4PageInTwips()
    {
        WriteBytes(Path("disc.KVT"), Version5File(LabelTextsV5, LabelStyleV5));
        QCOMPARE(RunInProcess({"render", Path("disc.KVT"), "-o", Path("out.svg")}).Status, Exit_Success);
        const QByteArray svg = ReadBytes(Path("out.svg"));
        QVERIFY(svg.contains("<svg"));
        // The size in millimetres may carry a small rounding remainder, so digits after ".0" are
        // allowed and any larger difference is not.
        static const QRegularExpression a4(QStringLiteral("width=\"210(\\.0[0-9]*)?mm\" height=\"297(\\.0[0-9]*)?mm\""));
        QVERIFY(QString::fromUtf8(svg).contains(a4));
        // A4 in twips: 210 / 25.4 x 1440 = 11905.5 and 297 / 25.4 x 1440 = 16837.8, both rounded
        // up. With this view box the drawing can use twips directly as its units.
        QVERIFY(svg.contains("viewBox=\"0 0 11906 16838\""));
    }

    void renderToAnUnwritablePlaceFails()
    {
        WriteBytes(Path("disc.KVT"), Version5File(LabelTextsV5, LabelStyleV5));
        const CliRun run = RunInProcess({"render", Path("disc.KVT"), "-o", Path("nowhere/out.pdf")});
        QCOMPARE(run.Status, Exit_FileFailed);
        QVERIFY(run.ErrText().contains(Path("nowhere/out.pdf")));
    }

    // --- the program itself ---

    void programRunsWithoutADisplay()
    {
        WriteBytes(Path("old.KVS"), SampleVersion4());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        // Without WAYLAND_DISPLAY a Wayland client still tries a socket of the default name in
        // this folder, so the folder has to go as well for there to be no display at all.
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        CliProgram program;
        program.Environment = env;
        CliRun run = program.Run({"dump", Path("old.KVS")});
        QCOMPARE(run.Status, Exit_Success);
        QCOMPARE(run.Json()["texts"].toObject()["Title"].toString(), QStringLiteral("古い盤"));
        run = program.Run({"render", Path("old.KVS"), "-o", Path("old.pdf")});
        QCOMPARE(run.Status, Exit_Success);
        QVERIFY(ReadBytes(Path("old.pdf")).startsWith("%PDF"));
        // Only the tool's own messages go to the error stream, none of Qt's.
        QVERIFY2(run.Err.isEmpty(), run.Err.constData());
    }

    // A display that is named but gone (a stale DISPLAY over ssh) is never used: the tool
    // shows no window. A platform the caller names that cannot start ends the tool with its
    // own message and status 1, never with Qt's abort.
    void programRunsWithAStaleDisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("platform");   // QT_QPA_PLATFORM, or empty for none
        QTest::addColumn<int>("status");
        QTest::newRow("--help") << QStringList{"--help"} << "" << 0;
        QTest::newRow("sheets") << QStringList{"sheets"} << "" << 0;
        QTest::newRow("tracks") << QStringList{"tracks", "<list>"} << "" << 0;
        QTest::newRow("render") << QStringList{"render", "<label>", "-o", "<pdf>"} << "" << 0;
        // Help and the track list must work even with a platform that cannot start, so they have
        // to answer without starting it. Only render, which draws, may fail for that reason.
        QTest::newRow("--help with a platform that cannot start") << QStringList{"--help"} << "xcb" << 0;
        QTest::newRow("tracks with a platform that cannot start") << QStringList{"tracks", "<list>"} << "xcb" << 0;
        QTest::newRow("render with a platform that cannot start") << QStringList{"render", "<label>", "-o", "<pdf>"} << "xcb" << 1;
    }
    void programRunsWithAStaleDisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, platform);
        QFETCH(int, status);
        WriteBytes(Path("old.KVS"), SampleVersion4());
        WriteBytes(Path("list.txt"), "1. One 3:00\n2. Two 4:00\n");
        // Replaces the placeholders in each argument in turn. Both input files are written for
        // each row, so a row can use either one.
        for (QString& a : arguments)
            a.replace(QStringLiteral("<label>"), Path("old.KVS")).replace(QStringLiteral("<list>"), Path("list.txt")).replace(QStringLiteral("<pdf>"), Path("stale.pdf"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // A display number no X server of this machine has.
        env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":937"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        if (!platform.isEmpty())
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        CliProgram program;
        program.Environment = env;
        const CliRun run = program.Run(arguments);
        QCOMPARE(run.Status, status);
        if (status == 0) {
            QVERIFY2(run.Err.isEmpty(), run.Err.constData());
        } else {
            // The whole error stream is compared, so a line of Qt's own before or after the
            // message would fail the test too.
            QCOMPARE(run.ErrText(), QStringLiteral("kovrina-cli: 表示の仕組み (xcb) を始められませんでした．QT_QPA_PLATFORM を外すか offscreen にして下さい．\n"));
            QVERIFY(!QFile::exists(Path("stale.pdf")));
        }
    }

    // The statuses are written as numbers and not by the names of the enum, because scripts that
    // call the program see the numbers: 0 for success, 1 for a file that failed and 2 for wrong
    // arguments.
    void programExitStatusesAndStreams()
    {
        CliRun run = RunProgram({"--help"});
        QCOMPARE(run.Status, 0);
        QVERIFY(QString::fromUtf8(run.Out).startsWith(QStringLiteral("使い方：")));
        QVERIFY(run.Err.isEmpty());

        // The label x.KVT does not exist, yet the status is 2 and not 1. The arguments are
        // therefore checked before any file is opened, and the usage text follows the message
        // about the wrong option.
        run = RunProgram({"render", Path("x.KVT"), "--mode", "9", "-o", Path("x.pdf")});
        QCOMPARE(run.Status, 2);
        QVERIFY(run.Out.isEmpty());
        QVERIFY(run.ErrText().contains(QStringLiteral("--mode")));
        QVERIFY(run.ErrText().contains(QStringLiteral("使い方：")));

        run = RunProgram({"dump", Path("none.KVT")});
        QCOMPARE(run.Status, 1);
        QCOMPARE(run.ErrText(), QStringLiteral("kovrina-cli: ") + Path("none.KVT") + QStringLiteral(": ファイルが見つかりません．\n"));
    }
};

// Makes the application object before the tests run, which the in-process tests need, among other
// things to find the library beside the program. The class is declared in a source file, not in a
// header, so the code that moc makes for it has to be included after it.
QTEST_MAIN(TestCli)
#include "test_cli.moc"
