// kovrina-cli's language: the program's setting, --lang over it, Japanese without either
// whatever the locale; data (JSON, traces, exit statuses) the same in both languages.
#include "cli/CliCommands.h"
#include "core/Cp932.h"
#include "tests/support/CliRun.h"
#include "tests/support/LabelBytes.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A label with a line and a circle whose start angle lies beyond 360 degrees: drawing stops
// at element 1 after the line.
const QByteArray BrokenLabel = Stored({"KOVRINAV500", "Title", "", "", "", "", "", "", "",
                                       "0", "0", "F", "9", "False", "False", "0", "0",
                                       "1", "3", "0", "0", "1000", "0", "", "", "", "",
                                       "3", "3", "0", "0", "100", "400", "0", "", "", ""});

const QByteArray Library = "KOVRINA STYLE FILE\r\nSTYLENAME = One\r\nLIN = 3|0|0|1000|0\r\n";

}  // namespace

// Run() starts the copied program as a separate process for every case, with the settings file,
// the locale and the options that the case gives. initTestCase() has to fill the folder first; the
// input files it writes stay unchanged afterwards, and only Kovrina.ini is replaced from run to
// run.
class TestCliLanguage : public QObject {
    Q_OBJECT

    // The tool in a folder of its own, as installed: its settings file and the catalogue beside
    // it, so that a setting written here is the one it reads and no other test sees it.
    QTemporaryDir dir_;
    QString Path(const QString& name) const { return dir_.filePath(name); }

    void WriteFile(const QString& name, const QByteArray& bytes) { WriteBytes(Path(name), bytes); }

    // settings: the settings file's bytes; empty for no file at all.
    CliRun Run(const QStringList& arguments, const QByteArray& settings, const QString& lang = QStringLiteral("C"))
    {
        // The folder outlives each case, so the previous case's settings go first; otherwise an
        // empty settings argument would still run with the old language. The result is not
        // checked, as there is no file to remove before the first one is written.
        QFile::remove(Path("Kovrina.ini"));
        if (!settings.isEmpty())
            WriteFile("Kovrina.ini", settings);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LANG"), lang);
        env.insert(QStringLiteral("LANGUAGE"), lang);
        // LC_ALL outranks the other locale variables and LC_MESSAGES outranks LANG for messages,
        // so a value inherited from the caller would hide the locale chosen above.
        env.remove(QStringLiteral("LC_ALL"));
        env.remove(QStringLiteral("LC_MESSAGES"));
        // Points configuration and data lookups into the test's folder, so that files of the user
        // running the tests do not take part.
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), Path("config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), Path("data"));
        CliProgram program;
        program.Path = Path("kovrina-cli");
        program.Environment = env;
        return program.Run(arguments);
    }

private slots:
    // When a check here fails Qt Test runs none of the test functions, so each of them can count
    // on the program, its catalogue, its modules and the input files being in place.
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        QVERIFY(QFile::copy(QStringLiteral(KV_BINARY_DIR "/bin/kovrina-cli"), Path("kovrina-cli")));
        QVERIFY(QFile::copy(QStringLiteral(KV_BINARY_DIR "/bin/kovrina_en.qm"), Path("kovrina_en.qm")));
        for (const char* module : {"kovrina-cli-draw.so", "kovrina-cli-print.so", "kovrina-cli-tracks.so", "kovrina-cli-lookup.so"})
            QVERIFY(QFile::copy(QStringLiteral(KV_BINARY_DIR "/bin/") + QLatin1String(module), Path(QLatin1String(module))));
        // Its mark is KOVRINAV400, where BrokenLabel has KOVRINAV500, so dump refuses it with one
        // fixed message that exists in both languages.
        WriteFile("other.KVT", "KOVRINAV400 rest");
        WriteFile("broken.KVT", BrokenLabel);
        WriteFile("library.sty", Library);
        WriteFile("tracks.txt", "First song 3:45\nSecond song 4:10\n");
    }

    void messageFollowsTheSettingAndLang_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QStringList>("lang");   // the --lang option and its value, if any
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("english");

        const QByteArray english = "[Init]\r\nVersion=5\r\n[Option]\r\nLanguage=en\r\n";
        const QByteArray japanese = "[Option]\r\nLanguage=ja\r\n";
        // The value en is present, but under another key of the same section, so this must count
        // as no setting.
        const QByteArray noKey = "[Printer]\r\nLocate_X=10\r\n[Option]\r\nOther=en\r\n";
        // In every row the locale is no help towards the expected language: en_US where Japanese
        // is expected, C where English is. A program that followed the locale would therefore
        // fail.
        QTest::newRow("no settings file: Japanese in an English locale")
            << QByteArray() << QStringList{} << "en_US.UTF-8" << false;
        QTest::newRow("no Language key: Japanese in an English locale")
            << noKey << QStringList{} << "en_US.UTF-8" << false;
        QTest::newRow("Language=en") << english << QStringList{} << "C" << true;
        QTest::newRow("Language=ja") << japanese << QStringList{} << "en_US.UTF-8" << false;
        QTest::newRow("--lang en without a setting") << QByteArray() << QStringList{"--lang", "en"} << "C" << true;
        QTest::newRow("--lang=en over Language=ja") << japanese << QStringList{"--lang=en"} << "C" << true;
        QTest::newRow("--lang ja over Language=en") << english << QStringList{"--lang", "ja"} << "en_US.UTF-8" << false;
        QTest::newRow("an unknown value of the key is Japanese")
            << QByteArray("[Option]\r\nLanguage=fr\r\n") << QStringList{} << "en_US.UTF-8" << false;
    }
    void messageFollowsTheSettingAndLang()
    {
        QFETCH(QByteArray, settings);
        QFETCH(QStringList, lang);
        QFETCH(QString, locale);
        QFETCH(bool, english);
        // --lang goes before the command or after it.
        for (const bool before : {true, false}) {
            // For --lang en the two orders are --lang en dump FILE and dump FILE --lang en. Rows
            // without the option run the same command twice.
            const QStringList arguments = before ? lang + QStringList{"dump", Path("other.KVT")}
                                                 : QStringList{"dump", Path("other.KVT")} + lang;
            const CliRun run = Run(arguments, settings, locale);
            QCOMPARE(run.Status, Exit_FileFailed);
            QCOMPARE(run.Out, QByteArray());
            const QString reason = english ? QStringLiteral("This is not a Kovrina file.")
                                           : QStringLiteral("Kovrinaのファイルではありません．");
            // The whole of stderr is compared, so a usage text after the message would fail: a
            // file that cannot be read is no usage error.
            QCOMPARE(QString::fromUtf8(run.Err), QStringLiteral("kovrina-cli: ") + Path("other.KVT") + QStringLiteral(": ") + reason + u'\n');
        }
    }

    void badLangIsAUsageError_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QString>("message");
        // No file of this name is written. Exit_Usage instead of Exit_FileFailed shows that the
        // option is judged before the file is opened.
        const QString file = QStringLiteral("x.KVT");
        QTest::newRow("unknown value, told in Japanese")
            << QStringList{"--lang", "fr", "dump", file} << QByteArray()
            << QStringLiteral("kovrina-cli: --lang の値「fr」は使えません（en または ja）．\n\n使い方：\n");
        // The refused value cannot choose the language of its own refusal, so the setting does.
        QTest::newRow("unknown value, told in the setting's English")
            << QStringList{"dump", file, "--lang=english"} << QByteArray("[Option]\r\nLanguage=en\r\n")
            << QStringLiteral("kovrina-cli: The value \"english\" of --lang cannot be used (en or ja).\n\nUsage:\n");
        QTest::newRow("no value") << QStringList{"dump", file, "--lang"} << QByteArray()
                                  << QStringLiteral("kovrina-cli: --lang の値がありません．\n\n使い方：\n");
        // Both values are the same and usable, and still the repetition is refused; the message
        // stays Japanese although each --lang asked for English.
        QTest::newRow("given twice") << QStringList{"--lang", "en", "dump", file, "--lang", "en"} << QByteArray()
                                     << QStringLiteral("kovrina-cli: --lang が二度指定されています．\n\n使い方：\n");
    }
    void badLangIsAUsageError()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, settings);
        QFETCH(QString, message);
        const CliRun run = Run(arguments, settings);
        QCOMPARE(run.Status, Exit_Usage);
        // Compares up to the heading of the usage text, which shows that error and usage are in
        // the same language without repeating the usage here.
        QVERIFY2(QString::fromUtf8(run.Err).startsWith(message), run.Err.constData());
    }

    void usageInEnglish()
    {
        const CliRun english = Run({"--help", "--lang", "en"}, QByteArray());
        QCOMPARE(english.Status, Exit_Success);
        const QString text = QString::fromUtf8(english.Out);
        QVERIFY2(text.startsWith(QStringLiteral("Usage:\n  kovrina-cli dump LABEL-FILE\n")), english.Out.constData());
        QVERIFY(text.contains(QStringLiteral("\n  --lang en|ja  Language of the messages and of this text.")));
        // Not a character of the Japanese usage is left in the English one.
        for (const QChar c : text)
            QVERIFY2(c.unicode() < 0x80, qPrintable(text));

        // Here the English comes from the setting, not from --lang, and the usage goes to stderr
        // after the error and an empty line. It has to equal the help text to the last character.
        const CliRun usageError = Run({"dump"}, QByteArray("[Option]\r\nLanguage=en\r\n"));
        QCOMPARE(usageError.Status, Exit_Usage);
        QCOMPARE(QString::fromUtf8(usageError.Err), QStringLiteral("kovrina-cli: Give one file.\n\n") + text);
    }

    // What a script reads is data: the same bytes and the same status in either language; only
    // the message differs. A trace's failure line keeps its reason in Japanese.
    void dataIsTheSameInBothLanguages_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("japanese");   // the messages, with <dir> for the folder
        QTest::addColumn<QString>("english");
        QTest::newRow("dump") << QStringList{"dump", "broken.KVT"} << Exit_Success << QString() << QString();
        QTest::newRow("styles") << QStringList{"styles", "library.sty"} << Exit_Success << QString() << QString();
        QTest::newRow("sheets") << QStringList{"sheets", QStringLiteral(KV_SOURCE_DIR "/data/Kovrina.sht")} << Exit_Success
                                << QString() << QString();
        QTest::newRow("tracks") << QStringList{"tracks", "tracks.txt"} << Exit_Success << QString() << QString();
        // Only this row fails. Elements count from 0, so the circle after the line is element 1,
        // and its angle 400 exceeds the limit of 360.
        QTest::newRow("trace of a style that cannot be drawn")
            << QStringList{"render", "broken.KVT", "--trace"} << Exit_FileFailed
            << QStringLiteral("kovrina-cli: <dir>/broken.KVT: ラベルスタイルの要素 1 を描けませんでした． "
                              "値 4 (\"400\") の開始角が -360 から 360 度の範囲を外れています．\n")
            << QStringLiteral("kovrina-cli: <dir>/broken.KVT: Element 1 of the label style could not be drawn. "
                              "The start angle of value 4 (\"400\") is outside the range -360 to 360 degrees.\n");
    }
    void dataIsTheSameInBothLanguages()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, japanese);
        QFETCH(QString, english);
        // Names with a dot are taken as files and placed in the folder: broken.KVT becomes a full
        // path, while dump and --trace stay as they are. A path that is already absolute is left
        // alone.
        for (QString& a : arguments) {
            if (a.contains(u'.') && !QDir::isAbsolutePath(a))
                a = Path(a);
        }
        const CliRun ja = Run(arguments + QStringList{"--lang", "ja"}, QByteArray());
        const CliRun en = Run(arguments + QStringList{"--lang", "en"}, QByteArray());
        QCOMPARE(ja.Status, status);
        QCOMPARE(en.Status, status);
        // Without this, two empty outputs would pass the comparison below.
        QVERIFY(!ja.Out.isEmpty());
        QCOMPARE(en.Out, ja.Out);
        QCOMPARE(QString::fromUtf8(ja.Err), QString(japanese).replace(QStringLiteral("<dir>"), dir_.path()));
        QCOMPARE(QString::fromUtf8(en.Err), QString(english).replace(QStringLiteral("<dir>"), dir_.path()));
        // The trace's last line is Japanese in the English run too, because en.Out was just found
        // equal to ja.Out.
        if (status == Exit_FileFailed)
            QVERIFY2(ja.Out.endsWith("Failed 1 値 4 (\"400\") の開始角が -360 から 360 度の範囲を外れています．\n"),
                     ja.Out.right(200).constData());
    }
};

QTEST_GUILESS_MAIN(TestCliLanguage)
#include "test_cli_language.moc"
