// Broken and hostile inputs, one row each, with what the user gets: the readers refuse or
// read what is there, never crash, and a failed save leaves the old file and the document
// as they were and says why. docs/bad-inputs.md tables the same cases.
#include "app/FileCommands.h"
#include "app/MainForm.h"
#include "app/Startup.h"
#include "core/Cp932.h"
#include "core/Document.h"
#include "files/FileBytes.h"
#include "files/LabelFile.h"
#include "files/Version4Import.h"
#include "platform/FileNames.h"
#include "platform/Profile.h"
#include "platform/QtPlatform.h"
#include "platform/SafeReplace.h"
#include "platform/SystemReason.h"
#include "styles/StyleLibrary.h"
#include "tests/support/AppFixture.h"
#include "tests/support/LabelBytes.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <QRandomGenerator>
#include <QtEndian>
#include <QtTest>
#include <cerrno>
#include <csignal>
#include <memory>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray Garbage(int size, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random.bounded(256));
    return bytes;
}

// A version-5 file: the signature, the eight texts and the style part as given.
QByteArray LabelFileBytes(const QList<QByteArray>& texts, const QByteArray& stylePart)
{
    QByteArray out = "KOVRINAV500";
    out += '\0';
    for (int i = 0; i < LabelFieldCount; ++i) {
        out += i < texts.size() ? texts[i] : QByteArray();
        out += '\0';
    }
    return out + stylePart;
}

// A version-4 record with the signature and a title, then the style part header.
QByteArray Version4Bytes(const QByteArray& title, bool withHeader)
{
    Version4File file;
    file.Text(12, 128, title);
    if (withHeader)
        file.Header(100, 200, "Font", 10);
    return file.Bytes;
}

QByteArray Version4Element(const char* kind)
{
    return Version4Record(kind, {10, 20, 30, 40, 50});
}

// Limits the size of any file this process writes, as a full disk does, while it lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &old_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit old_{};
    void (*previous_)(int) = nullptr;
};

// The process acts as another user while it lives (for root, whom permission bits do not
// hold back).
class EffectiveUser {
public:
    explicit EffectiveUser(uid_t user) : old_(geteuid()) { QCOMPARE(seteuid(user), 0); }
    ~EffectiveUser()
    {
        if (seteuid(old_) != 0)
            qFatal("cannot become user %u again", static_cast<unsigned>(old_));
    }
    EffectiveUser(const EffectiveUser&) = delete;
    EffectiveUser& operator=(const EffectiveUser&) = delete;

private:
    uid_t old_;
};

// Ends the test program should a read never return (a FIFO that waits for a writer,
// /dev/zero read to its end): a hang becomes a failure, not a stuck suite.
class Deadline {
public:
    explicit Deadline(unsigned seconds) { alarm(seconds); }
    ~Deadline() { alarm(0); }
};

// What stands at name in place of a file: a FIFO, or a link to a device.
enum class Special { Fifo, LinkToZero, LinkToUrandom, LinkToNull };

void MakeSpecial(const QString& path, Special kind)
{
    const QByteArray native = NativePath(path);
    switch (kind) {
    case Special::Fifo: QCOMPARE(mkfifo(native.constData(), 0644), 0); break;
    case Special::LinkToZero: QCOMPARE(symlink("/dev/zero", native.constData()), 0); break;
    case Special::LinkToUrandom: QCOMPARE(symlink("/dev/urandom", native.constData()), 0); break;
    case Special::LinkToNull: QCOMPARE(symlink("/dev/null", native.constData()), 0); break;
    }
}

void AddSpecialRows()
{
    QTest::addColumn<Special>("kind");
    QTest::newRow("a FIFO") << Special::Fifo;
    QTest::newRow("a link to /dev/zero") << Special::LinkToZero;
    QTest::newRow("a link to /dev/urandom") << Special::LinkToUrandom;
    QTest::newRow("a link to /dev/null") << Special::LinkToNull;
}

bool IsSymLink(const QString& path)
{
    struct stat info {};
    return lstat(NativePath(path).constData(), &info) == 0 && S_ISLNK(info.st_mode);
}

QStringList FilesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

}  // namespace

class TestBadInputs : public QObject {
    Q_OBJECT
private slots:
    void styleLibraries_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("read");
        QTest::addColumn<int>("count");

        const QByteArray header = "KOVRINA STYLE FILE\r\n";
        QTest::newRow("empty file is refused") << QByteArray() << false << 0;
        QTest::newRow("binary file is refused") << Garbage(5000, 1) << false << 0;
        QTest::newRow("header alone reads no style") << header << true << 0;
        QTest::newRow("binary after the header reads no style") << header + Garbage(20000, 2).replace('S', 'x') << true << 0;
        QTest::newRow("cut inside a double-byte character keeps the styles before")
            << header + "STYLENAME = A\r\nLIN = 3|0|0|1|1\r\nSTYLENAME = \x82" << true << 2;
        QTest::newRow("cut inside a line keeps what the line holds")
            << header + "STYLENAME = A\r\nTEX = 3|10|2" << true << 1;
        QByteArray many = header;
        for (int s = 0; s < 120; ++s) {
            many += "STYLENAME = S" + QByteArray::number(s) + "\r\n";
            for (int e = 0; e < 300; ++e)
                many += "LIN = 3|0|0|" + QByteArray::number(e) + "|0\r\n";
        }
        QTest::newRow("oversized: 120 styles of 300 elements keep 99 of 256") << many << true << 99;
    }
    void styleLibraries()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, read);
        QFETCH(int, count);
        AppFixture app;
        app.WriteFile("Kovrina.sty", bytes);
        const auto table = std::make_unique<StyleTable>();
        QCOMPARE(LoadStyleLibrary(app.PathOf("Kovrina.sty"), *table), read);
        QCOMPARE(table->Count, count);
        if (count == 99) {
            QCOMPARE(table->Slots[99].Name, QStringLiteral("S98"));
            QCOMPARE(table->Slots[1].ElementCount(), MaxElements);
        }
        if (count == 2)
            QCOMPARE(table->Slots[2].Name, QString(QChar(QChar::ReplacementCharacter)));
    }

    void styleLibraryMissingOrAFolder()
    {
        AppFixture app;
        const auto table = std::make_unique<StyleTable>();
        QVERIFY(!LoadStyleLibrary(app.PathOf("Kovrina.sty"), *table));
        QVERIFY(QDir(app.Platform.Folder).mkdir("Kovrina.sty"));
        QVERIFY(!LoadStyleLibrary(app.PathOf("Kovrina.sty"), *table));
        QCOMPARE(table->Count, 0);
    }

    void labelFileWithoutItsSignatureChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("other signature") << Stored({"KOVRINAV400", "x"});
        QTest::newRow("signature without its zero byte") << QByteArray("KOVRINAV500");
        QTest::newRow("version-4 file named .KVT") << Version4Bytes("T", true);
        QTest::newRow("binary") << Garbage(3000, 3);
    }
    void labelFileWithoutItsSignatureChangesNothing()
    {
        QFETCH(QByteArray, bytes);
        AppFixture app;
        CurrentLabel().SetText(Field_Title, QStringLiteral("mine"));
        LabelStyle mine;
        mine.OriginX = 77;
        CurrentLabel().SetStyle(mine);
        app.WriteFile("a.KVT", bytes);
        QVERIFY(!LoadLabelFile(app.PathOf("a.KVT")));
        QCOMPARE(CurrentLabel().Texts()[Field_Title], QStringLiteral("mine"));
        QCOMPARE(CurrentLabel().Style().OriginX, 77);
        QVERIFY(app.Platform.Messages.isEmpty());
    }

    // Every cut of a good file: each text reads whole or, from the string the cut falls in
    // onward, empty; the load never fails once the signature is there.
    void labelFileCutAtEveryByte()
    {
        AppFixture app;
        const QList<QByteArray> texts = {"Title", ToCp932(QStringLiteral("副題")), "60:00", "MD", "Artist",
                                         "1. a\r\n2. b", "", ToCp932(QStringLiteral("ｱｲｳ"))};
        const QByteArray whole =
            LabelFileBytes(texts, Stored({"10", "20", "Font", "10.5", "True", "False", "0", "0", "4", "3", "1", "2",
                                           "-1", "9", "0", "0", "{TIT}", ""}));
        for (qsizetype cut = 0; cut <= whole.size(); ++cut) {
            app.WriteFile("cut.KVT", whole.left(cut));
            const bool read = LoadLabelFile(app.PathOf("cut.KVT"));
            QCOMPARE(read, cut >= 12);
            if (!read)
                continue;
            bool ended = false;
            for (int i = 0; i < LabelFieldCount; ++i) {
                const QString expected = DecodeCp932(texts[i]);
                const QString got = CurrentLabel().Texts()[i];
                QVERIFY2(got == expected || (got.isEmpty() && (ended = true)), qPrintable(QString::number(cut)));
                QVERIFY(!ended || got.isEmpty());
            }
            QVERIFY(CurrentLabel().Style().ElementCount() <= 1);
        }
        QVERIFY(app.Platform.Messages.isEmpty());
    }

    void labelFileWithAbsurdNumbers()
    {
        AppFixture app;
        app.WriteFile("n.KVT", LabelFileBytes({}, Stored({"1e12", "-99999999999", "Font", "1e300", "nan", "-0",
                                                           "2147483648", "-inf", "70000", "x"})));
        QVERIFY(LoadLabelFile(app.PathOf("n.KVT")));
        const LabelStyle& style = CurrentLabel().Style();
        QCOMPARE(style.OriginX, 1);   // numbers carry no exponent: "1e12" is 1
        QCOMPARE(style.OriginY, std::numeric_limits<std::int32_t>::min());
        QVERIFY(std::isfinite(style.Font.Size));
        QVERIFY(!style.Font.Bold);
        QCOMPARE(style.Extra1, std::numeric_limits<std::int32_t>::max());
        QCOMPARE(style.Elements[0].Kind, std::int16_t{32767});
        QCOMPARE(style.ElementCount(), 0);
    }

    void labelFileWithMoreThan256Elements()
    {
        AppFixture app;
        QList<QByteArray> part = {"0", "0", "Font", "9", "False", "False", "0", "0"};
        for (int e = 0; e < 300; ++e)
            part += QList<QByteArray>{"1", "3", "0", "0", QByteArray::number(e), "0", "", "", "", ""};
        app.WriteFile("big.KVT", LabelFileBytes({"T"}, Stored(part)));
        QVERIFY(LoadLabelFile(app.PathOf("big.KVT")));
        QCOMPARE(CurrentLabel().Style().ElementCount(), MaxElements);
        QCOMPARE(CurrentLabel().Style().Elements[255].Values[3], QStringLiteral("255"));
        QCOMPARE(CurrentLabel().Texts()[Field_Title], QStringLiteral("T"));
    }

    // Bad bytes read as U+FFFD in their place; saving then asks before they become "?", and a
    // Cancel leaves the old file as it was.
    void labelFileWithInvalidCp932Bytes()
    {
        AppFixture app;
        const QByteArray old = LabelFileBytes({"a\x81\x20" "b", "\x82"}, Stored({"0"}));
        app.WriteFile("bad.KVT", old);
        QVERIFY(LoadLabelFile(app.PathOf("bad.KVT")));
        QCOMPARE(CurrentLabel().Texts()[Field_Title], QStringLiteral("a\uFFFD b"));   // the blank after the bad lead byte stays
        QCOMPARE(CurrentLabel().Texts()[Field_SubTitle], QStringLiteral("\uFFFD"));
        CurrentLabel().SetPath(app.PathOf("bad.KVT"));
        CurrentLabel().SetModified(true);
        app.Platform.Answers = {MsgAnswer::Cancel};
        OverwriteCommand();
        QCOMPARE(app.Platform.Messages.size(), 1);
        QCOMPARE(app.Platform.Messages[0].Text, QStringLiteral("次の文字はファイルに保存できません：\r\n\uFFFD (U+FFFD)\r\n"
                                                               "「?」に置き換えて保存しますか？"));
        QCOMPARE(app.ReadFile("bad.KVT"), old);
        QVERIFY(CurrentLabel().IsModified());
    }

    void labelFileThatIsAFolder()
    {
        AppFixture app;
        QVERIFY(QDir(app.Platform.Folder).mkdir("dir.KVT"));
        QVERIFY(!LoadLabelFile(app.PathOf("dir.KVT")));
        QCOMPARE(app.Platform.Messages.size(), 1);
        QCOMPARE(app.Platform.Messages[0].Text, QStringLiteral("ファイルを読み込めませんでした．\r\n") + app.PathOf("dir.KVT") +
                                                    QStringLiteral("\r\nファイルではなくフォルダです．"));
    }

    void version4Files_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("imported");
        QTest::addColumn<int>("elements");
        QTest::addColumn<QString>("message");

        const QString notOurs = QStringLiteral("Kovrinaのファイルではありません．");
        QTest::newRow("empty file") << QByteArray() << false << 0 << notOurs;
        QTest::newRow("shorter than the signature") << QByteArray("KOVRINA") << false << 0 << notOurs;
        QTest::newRow("shorter than a record") << Version4Bytes("Title", false).left(200) << true << 0 << QString();
        QTest::newRow("record without a style part") << Version4Bytes("Title", false) << true << 0 << QString();
        QTest::newRow("header cut short") << Version4Bytes("Title", true).left(Version4RecordSize + 30) << true << 0 << QString();
        QTest::newRow("elements without an end mark") << Version4Bytes("Title", true) + Version4Element("LIN") + Version4Element("BOX")
                                                      << true << 2 << QString();
        QTest::newRow("element record cut short") << Version4Bytes("Title", true) + Version4Element("CIR").left(6) << true << 1
                                                  << QString();
        QByteArray many = Version4Bytes("Title", true);
        for (int e = 0; e < 300; ++e)
            many += Version4Element("TEX");
        QTest::newRow("300 element records keep 256") << many << true << MaxElements << QString();
        QTest::newRow("binary behind a good record") << Version4Bytes("Title", true) + Garbage(4000, 4).replace('\0', 'L')
                                                     << true << -1 << QString();
    }
    void version4Files()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, imported);
        QFETCH(int, elements);
        QFETCH(QString, message);
        AppFixture app;
        CurrentLabel().SetText(Field_Title, QStringLiteral("mine"));
        app.WriteFile("old.KVS", bytes);
        QCOMPARE(ImportVersion4File(app.PathOf("old.KVS")), imported);
        QCOMPARE(CurrentLabel().Texts()[Field_Title], imported ? QStringLiteral("Title") : QStringLiteral("mine"));
        if (elements >= 0)
            QCOMPARE(CurrentLabel().Style().ElementCount(), elements);
        QCOMPARE(app.Platform.Messages.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty())
            QCOMPARE(app.Platform.Messages[0].Text, message);
    }

    // Garbage in the settings file: start-up reads what it can, exit writes its keys and keeps
    // every byte it does not own.
    void settingsFileWithGarbage()
    {
        AppFixture app;
        app.WriteFile("Kovrina.sty", AppFixture::SmallLibrary());
        const QByteArray garbage = Garbage(2000, 5).replace('[', '(').replace('\n', ' ');
        app.WriteFile("Kovrina.ini", garbage + "\r\n[Printer]\r\nLocate_X=abc\r\nLocate_Y=99999999999\r\n"
                                               "[Init]\r\nMain_Left=-2147483648\r\nMain_Top=\x82\r\n");
        QVERIFY(StartUp(QString()));
        QCOMPARE(App().Offset.X, 0);
        QCOMPARE(App().Offset.Y, std::numeric_limits<std::int32_t>::max());
        QCOMPARE(MainWindow()->TopTwips(), 0);
        QCOMPARE(MainWindow()->LeftTwips(), std::numeric_limits<std::int32_t>::min());   // used unchanged
        CurrentLabel().SetModified(false);
        QVERIFY(ConfirmExit());
        const QByteArray after = app.ReadFile("Kovrina.ini");
        QVERIFY(after.startsWith(garbage));
        const QString ini = app.PathOf("Kovrina.ini");
        QCOMPARE(GetPrivateProfileIntA(QStringLiteral("Printer"), QStringLiteral("Locate_Y"), 0, ini),
                 std::numeric_limits<std::int32_t>::max());
        QCOMPARE(GetPrivateProfileIntA(QStringLiteral("Init"), QStringLiteral("Main_Top"), 1, ini), 0);
    }

    void unstorableTextsAreAskedAbout_data()
    {
        QTest::addColumn<MsgAnswer>("answer");
        QTest::addColumn<bool>("written");
        QTest::newRow("OK writes ? in their place") << MsgAnswer::Ok << true;
        QTest::newRow("Cancel keeps the old file") << MsgAnswer::Cancel << false;
    }
    void unstorableTextsAreAskedAbout()
    {
        QFETCH(MsgAnswer, answer);
        QFETCH(bool, written);
        AppFixture app;
        // A label of ours is there: Overwrite replaces it without the Save dialog.
        const QByteArray old("KOVRINAV500\0old", 15);
        app.WriteFile("l.KVT", old);
        CurrentLabel().SetText(Field_Title, QStringLiteral("Caf\u00E9 \U0001F600 〜"));
        CurrentLabel().SetPath(app.PathOf("l.KVT"));
        app.Platform.Answers = {answer};
        OverwriteCommand();
        QCOMPARE(app.Platform.Messages.size(), 1);
        QCOMPARE(app.Platform.Messages[0].Text, QStringLiteral("次の文字はファイルに保存できません：\r\n\u00E9 (U+00E9)，"
                                                               "\U0001F600 (U+1F600)\r\n「?」に置き換えて保存しますか？"));
        QCOMPARE(CurrentLabel().IsModified(), !written);
        if (!written) {
            QCOMPARE(app.ReadFile("l.KVT"), old);
            return;
        }
        QVERIFY(LoadLabelFile(app.PathOf("l.KVT")));
        QCOMPARE(CurrentLabel().Texts()[Field_Title], QStringLiteral("Caf? ? ～"));
    }

    // Write failures made without permission bits (tests may run as root): the old file stays
    // byte for byte, the document stays unsaved, and the message says what went wrong.
    void failedSaveKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("sizeLimit");
        QTest::newRow("a folder in place of the file") << QStringLiteral("dir.KVT") << QStringLiteral("同じ名前のフォルダがあります．") << 0;
        QTest::newRow("a path under a regular file") << QStringLiteral("old.KVT/new.KVT") << QStringLiteral("保存先のフォルダがありません．")
                                                     << 0;
        QTest::newRow("a full disk") << QStringLiteral("old.KVT") << WithSystemReason(QStringLiteral("書き込みに失敗しました．"), EFBIG) << 40;
    }
    void failedSaveKeepsTheOldFile()
    {
        QFETCH(QString, target);
        QFETCH(QString, reason);
        QFETCH(int, sizeLimit);
        AppFixture app;
        const QByteArray old = LabelFileBytes({"old title"}, Stored({"0"}));
        app.WriteFile("old.KVT", old);
        QVERIFY(QDir(app.Platform.Folder).mkdir("dir.KVT"));
        const QStringList before = FilesIn(app.Platform.Folder);
        CurrentLabel().SetText(Field_Title, QString(200, u'x'));
        CurrentLabel().SetPath(app.PathOf(target));
        {
            std::optional<FileSizeLimit> limit;
            if (sizeLimit > 0)
                limit.emplace(static_cast<rlim_t>(sizeLimit));
            OverwriteCommand();
        }
        QVERIFY(CurrentLabel().IsModified());
        QCOMPARE(app.ReadFile("old.KVT"), old);
        QCOMPARE(FilesIn(app.Platform.Folder), before);   // no temporary file left behind
        QCOMPARE(app.Platform.Messages.size(), 1);
        const MessageCall& m = app.Platform.Messages[0];
        QVERIFY2(m.Text.startsWith(QStringLiteral("ファイルを保存できませんでした．\r\n") + app.PathOf(target) + QStringLiteral("\r\n")),
                 qPrintable(m.Text));
        if (!reason.isEmpty())
            QVERIFY2(m.Text.endsWith(reason), qPrintable(m.Text));
        QCOMPARE(m.Icon, MsgIcon::Exclamation);
        // The label is still there to be saved elsewhere.
        QCOMPARE(CurrentLabel().Texts()[Field_Title], QString(200, u'x'));
    }

    // A batch looks its output folder up for its first output only. A folder that goes, turns
    // into a file or stops taking files after that gives every later output the reason a
    // single output gets; once it is back, the batch writes into it again.
    void batchOutputsAfterTheirFolderChanged_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("reason");
        QTest::newRow("the folder removed") << "removed" << QStringLiteral("保存先のフォルダがありません．");
        QTest::newRow("a file in the folder's place") << "file" << QStringLiteral("保存先のフォルダがありません．");
        QTest::newRow("the folder made read-only") << "read-only"
                                                   << WithSystemReason(QStringLiteral("ファイルを作れませんでした．"), EACCES);
    }
    void batchOutputsAfterTheirFolderChanged()
    {
        QFETCH(QString, change);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("out"));
        QVERIFY(QDir().mkdir(folder));
        // Permission bits do not hold root back: the batch then writes as the user nobody.
        std::optional<EffectiveUser> nobody;
        if (change == QLatin1String("read-only") && geteuid() == 0) {
            QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeGroup |
                                                   QFile::ExeOther));
            QCOMPARE(chown(NativePath(folder).constData(), 65534, 65534), 0);
            nobody.emplace(65534);
        }
        OutputBatch batch;
        const Result first = ReplaceFileContents(folder + "/1.KVT", "one", WhenFolderLocked::Fail, &batch);
        QVERIFY2(first, qPrintable(first.Reason()));

        const QFile::Permissions writable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        if (change == QLatin1String("read-only")) {
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        } else {
            QVERIFY(QDir(folder).removeRecursively());
            if (change == QLatin1String("file"))
                QVERIFY(QFile(folder).open(QIODevice::WriteOnly));
        }
        const Result single = ReplaceFileContents(folder + "/3.KVT", "three");
        QVERIFY(!single);
        QCOMPARE(single.Reason(), reason);
        for (const char* name : {"/2.KVT", "/3.KVT"}) {
            const Result batched = ReplaceFileContents(folder + name, "two", WhenFolderLocked::Fail, &batch);
            QVERIFY(!batched);
            QCOMPARE(batched.Reason(), single.Reason());
        }

        if (change == QLatin1String("read-only")) {
            QVERIFY(QFile::setPermissions(folder, writable));
        } else {
            QVERIFY(QFile::remove(folder) || change == QLatin1String("removed"));
            QVERIFY(QDir().mkdir(folder));
        }
        const Result again = ReplaceFileContents(folder + "/2.KVT", "two", WhenFolderLocked::Fail, &batch);
        QVERIFY2(again, qPrintable(again.Reason()));
        batch.SyncFolders();
        nobody.reset();
        QCOMPARE(FilesIn(folder), change == QLatin1String("read-only") ? (QStringList{"1.KVT", "2.KVT"}) : QStringList{"2.KVT"});
        QFile two(folder + "/2.KVT");
        QVERIFY(two.open(QIODevice::ReadOnly));
        QCOMPARE(two.readAll(), QByteArray("two"));
    }

    // Each reader of outside bytes refuses what is not a regular file, at once: before, a FIFO
    // waited for a writer forever and /dev/zero was read until memory ran out.
    void labelFileThatIsNoRegularFile_data() { AddSpecialRows(); }
    void labelFileThatIsNoRegularFile()
    {
        QFETCH(Special, kind);
        AppFixture app;
        CurrentLabel().SetText(Field_Title, QStringLiteral("mine"));
        MakeSpecial(app.PathOf("x.KVT"), kind);
        MakeSpecial(app.PathOf("x.KVS"), kind);
        const Deadline deadline(10);
        QVERIFY(!LoadLabelFile(app.PathOf("x.KVT")));
        QVERIFY(!ImportVersion4File(app.PathOf("x.KVS")));
        QCOMPARE(app.Platform.Messages.size(), 2);
        QCOMPARE(app.Platform.Messages[0].Text, QStringLiteral("ファイルを読み込めませんでした．\r\n") + app.PathOf("x.KVT") +
                                                    QStringLiteral("\r\n通常のファイルではありません．"));
        QVERIFY(app.Platform.Messages[1].Text.endsWith(QStringLiteral("通常のファイルではありません．")));
        QCOMPARE(CurrentLabel().Texts()[Field_Title], QStringLiteral("mine"));
    }

    void styleLibraryAndSettingsThatAreNoRegularFile_data() { AddSpecialRows(); }
    void styleLibraryAndSettingsThatAreNoRegularFile()
    {
        QFETCH(Special, kind);
        AppFixture app;
        MakeSpecial(app.PathOf("Kovrina.sty"), kind);
        MakeSpecial(app.PathOf("Kovrina.ini"), kind);
        const Deadline deadline(10);
        const auto table = std::make_unique<StyleTable>();
        QVERIFY(!LoadStyleLibrary(app.PathOf("Kovrina.sty"), *table));
        QCOMPARE(table->Count, 0);
        QCOMPARE(GetPrivateProfileIntA(QStringLiteral("Init"), QStringLiteral("Main_Left"), 7, app.PathOf("Kovrina.ini")), 7);
        // Nor is it replaced by a plain file: the link or the FIFO stays what it was.
        QVERIFY(!WritePrivateProfileStringA(QStringLiteral("Init"), QStringLiteral("Main_Left"), QStringLiteral("1"),
                                            app.PathOf("Kovrina.ini")));
        QCOMPARE(IsSymLink(app.PathOf("Kovrina.ini")), kind != Special::Fifo);
    }

    // At start-up: a settings file that is no regular file is named and its values read 0; a
    // style library that is none is named, then the usual not-found message ends the program.
    // Before, the window stayed black for ever.
    void startUpWithFilesThatAreNoRegularFiles()
    {
        AppFixture app;
        app.WriteFile("Kovrina.sty", AppFixture::SmallLibrary());
        MakeSpecial(app.PathOf("Kovrina.ini"), Special::Fifo);
        {
            const Deadline deadline(10);
            QVERIFY(StartUp(QString()));
        }
        QCOMPARE(app.Platform.Messages.size(), 1);
        QCOMPARE(app.Platform.Messages[0].Text, QStringLiteral("ファイルを読み込めませんでした．\r\n") + app.PathOf("Kovrina.ini") +
                                                    QStringLiteral("\r\n通常のファイルではありません．"));
        QCOMPARE(app.Platform.Messages[0].Icon, MsgIcon::Exclamation);
        QCOMPARE(MainWindow()->LeftTwips(), 0);
        // Leaving does not replace the FIFO, and says why the settings were not kept.
        CurrentLabel().SetModified(false);
        QVERIFY(ConfirmExit());
        QVERIFY2(app.Platform.Messages.last().Text.endsWith(QStringLiteral("通常のファイルではありません．")),
                 qPrintable(app.Platform.Messages.last().Text));
        struct stat info {};
        QVERIFY(stat(NativePath(app.PathOf("Kovrina.ini")).constData(), &info) == 0 && S_ISFIFO(info.st_mode));
        DestroyMainWindow();

        QVERIFY(QFile::remove(app.PathOf("Kovrina.sty")));
        MakeSpecial(app.PathOf("Kovrina.sty"), Special::LinkToZero);
        app.Platform.Messages.clear();
        {
            const Deadline deadline(10);
            QVERIFY(!StartUp(QString()));
        }
        QCOMPARE(app.Platform.Messages.size(), 3);
        QCOMPARE(app.Platform.Messages[1].Text, QStringLiteral("ファイルを読み込めませんでした．\r\n") + app.PathOf("Kovrina.sty") +
                                                    QStringLiteral("\r\n通常のファイルではありません．"));
        QVERIFY(app.Platform.Messages[2].Text.endsWith(QStringLiteral("が見つかりません．\r\n終了します．")));
        QCOMPARE(app.Platform.EndProgramCalls, 1);
    }

    // A Shift-JIS name reaches the window as the dialog lists it, with U+FFFD for the bytes
    // that are not UTF-8, and that name finds no file: the Open command says so and asks for
    // a new name, where it used to show nothing. A name carried as its bytes opens.
    void openingANameThatIsNotUtf8()
    {
        AppFixture app;
        const QString bytesName = app.PathOf(PathFromNative("\x83\x89\x83\x78\x83\x8B.KVT"));
        {
            ReplacingFile file(bytesName);
            QVERIFY(file.Begin());
            file.write(LabelFileBytes({"sjis"}, QByteArray()));
            QVERIFY(file.Commit());
        }
        const QString listed = app.PathOf(QString::fromUtf8("\x83\x89\x83\x78\x83\x8B.KVT"));
        QVERIFY(listed.contains(QChar(QChar::ReplacementCharacter)));
        app.Platform.DialogAnswers = {ScriptedPlatform::ChooseFile(listed)};
        QVERIFY(!OpenLabelFile());
        QCOMPARE(app.Platform.Messages.size(), 1);
        QCOMPARE(app.Platform.Messages[0].Text, QStringLiteral("ファイルを開けませんでした．\r\n") + listed +
                                                    QStringLiteral("\r\nファイル名に UTF-8 でない文字が含まれているため，"
                                                                   "このファイルを開けません．ファイル名を付け直してから開いて下さい．"));
        app.Platform.DialogAnswers = {ScriptedPlatform::ChooseFile(bytesName)};
        QVERIFY(OpenLabelFile());
        QCOMPARE(CurrentLabel().Texts()[Field_Title], QStringLiteral("sjis"));

        // Qt's dialog lists no such name; the real Open dialog names it below its list.
        app.WriteFile("good.KVT", "x");
        QCOMPARE(NamesNotUtf8(app.Platform.Folder), QStringList{PathFromNative("\x83\x89\x83\x78\x83\x8B.KVT")});
        QString note;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&note] {
            auto* box = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!box)
                return;   // not up yet
            if (auto* label = box->findChild<QLabel*>(QStringLiteral("NamesNotUtf8")); label && !label->isHidden())
                note = label->text();
            box->reject();
        });
        poll.start(10);
        QtPlatform real;
        CommonDialog dialog;
        dialog.FileName = app.PathOf("good.KVT");
        real.ShowOpen(dialog);
        QCOMPARE(note, QStringLiteral("名前が UTF-8 でないため一覧に表示できないファイルがあります：\\x83\\x89\\x83x\\x83\\x8B.KVT\n"
                                      "これらを開くには，ファイル名を付け直して下さい．"));
        QCOMPARE(::unlink(NativePath(bytesName).constData()), 0);   // QDir could not name it to remove it
    }

    // No real label file is near 64 MB: a larger one is refused before it is read.
    void labelFileBeyond64MegabytesIsRefused()
    {
        AppFixture app;
        app.WriteFile("big.KVT", LabelFileBytes({"big"}, QByteArray()));
        QVERIFY(QFile::resize(app.PathOf("big.KVT"), MaxLabelFileBytes + 1));
        QVERIFY(!LoadLabelFile(app.PathOf("big.KVT")));
        QCOMPARE(app.Platform.Messages.size(), 1);
        QCOMPARE(app.Platform.Messages[0].Text, QStringLiteral("ファイルを読み込めませんでした．\r\n") + app.PathOf("big.KVT") +
                                                    QStringLiteral("\r\nファイルが大きすぎます．"));
        QVERIFY(CurrentLabel().Texts()[Field_Title].isEmpty());
        // At the limit it is still a label file.
        QVERIFY(QFile::resize(app.PathOf("big.KVT"), MaxLabelFileBytes));
        QVERIFY(LoadLabelFile(app.PathOf("big.KVT")));
        QCOMPARE(CurrentLabel().Texts()[Field_Title], QStringLiteral("big"));
    }

    // A save through a symbolic link writes the link's target and keeps the link; a device
    // or a link to one is refused, where before it was replaced by a plain file.
    void saveWritesThroughALinkAndRefusesADevice()
    {
        AppFixture app;
        QVERIFY(QDir(app.Platform.Folder).mkdir("real"));
        app.WriteFile("real/disc.KVT", QByteArray("KOVRINAV500\0old", 15));
        QVERIFY(QFile::link(QStringLiteral("real/disc.KVT"), app.PathOf("link.KVT")));
        CurrentLabel().SetText(Field_Title, QStringLiteral("new"));
        CurrentLabel().SetPath(app.PathOf("link.KVT"));
        OverwriteCommand();
        QVERIFY(!CurrentLabel().IsModified());
        QVERIFY(IsSymLink(app.PathOf("link.KVT")));
        QVERIFY(LoadLabelFile(app.PathOf("real/disc.KVT")));
        QCOMPARE(CurrentLabel().Texts()[Field_Title], QStringLiteral("new"));
        QCOMPARE(FilesIn(app.PathOf("real")), QStringList{"disc.KVT"});

        MakeSpecial(app.PathOf("null.KVT"), Special::LinkToNull);
        CurrentLabel().SetPath(app.PathOf("null.KVT"));
        CurrentLabel().SetModified(true);
        OverwriteCommand();
        QVERIFY(CurrentLabel().IsModified());
        QVERIFY(IsSymLink(app.PathOf("null.KVT")));
        QCOMPARE(app.Platform.Messages.size(), 1);
        QCOMPARE(app.Platform.Messages[0].Text, QStringLiteral("ファイルを保存できませんでした．\r\n") + app.PathOf("null.KVT") +
                                                    QStringLiteral("\r\n通常のファイルではないので，書き込みません．"));
    }

    // The replacing file takes a hidden name beside the target first: for a long target that
    // name grew past the 255 bytes a name may have, and every save over such a file failed.
    void replacingAFileOfALongName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("229 bytes") << QString(75, u'夏') + QStringLiteral(".KVT");
        QTest::newRow("250 bytes") << QString(82, u'夏') + QStringLiteral(".KVT");
        QTest::newRow("255 bytes, ASCII") << QString(251, u'a') + QStringLiteral(".KVT");
        QTest::newRow("255 bytes, a character across the cut") << QStringLiteral("ab") + QString(83, u'夏') + QStringLiteral(".KVT");
    }
    void replacingAFileOfALongName()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        for (const QByteArray& bytes : {QByteArray("first"), QByteArray("second")}) {
            const Result written = ReplaceWholeFile(path, bytes);
            QVERIFY2(written, qPrintable(written.Reason()));
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), bytes);
        }
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{name});
    }

    // A file its owner made read-only was replaced all the same: the folder allowed the
    // rename that puts the new file in place. As root the work runs as the user nobody, for
    // whom permission bits count.
    void readOnlyFileIsNotReplaced()
    {
        QTemporaryDir dir;
        const bool root = ::geteuid() == 0;
        const QString kept = dir.filePath(QStringLiteral("kept.KVT"));
        const QString open = dir.filePath(QStringLiteral("open.KVT"));
        for (const QString& path : {kept, open}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("old");
        }
        QVERIFY(QFile::setPermissions(kept, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        if (root) {
            for (const QString& path : {dir.path(), kept, open})
                QCOMPARE(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
        }
        const pid_t child = fork();
        if (child == 0) {
            if (root && (::setgid(65534) != 0 || ::setuid(65534) != 0))
                _exit(3);
            const Result refused = ReplaceWholeFile(kept, "new");
            if (refused || refused.Reason() != QStringLiteral("書き込みが禁止されたファイルなので，置き換えません．"))
                _exit(1);
            _exit(ReplaceWholeFile(open, "new") ? 0 : 2);
        }
        int status = -1;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
        QFile keptFile(kept);
        QVERIFY(keptFile.open(QIODevice::ReadOnly));
        QCOMPARE(keptFile.readAll(), QByteArray("old"));
        QFile openFile(open);
        QVERIFY(openFile.open(QIODevice::ReadOnly));
        QCOMPARE(openFile.readAll(), QByteArray("new"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), (QStringList{"kept.KVT", "open.KVT"}));
    }

    // A nameless file takes its name through its entry in /proc: where /proc is not mounted
    // (a chroot), every save, conversion and export failed. The work runs in a child with a
    // mount namespace of its own that hides /proc, which needs root.
    void savesWhereProcIsNotMounted()
    {
        QTemporaryDir dir;
        const QString fresh = dir.filePath(QStringLiteral("new.KVT"));
        const QString old = dir.filePath(QStringLiteral("old.KVT"));
        {
            QFile file(old);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("old");
        }
        int pipe[2];
        QCOMPARE(::pipe(pipe), 0);
        const pid_t child = fork();
        if (child == 0) {
            ::close(pipe[0]);
            char hidden = ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                                  ::umount2("/proc", MNT_DETACH) == 0 && ::access("/proc/self/fd", F_OK) != 0
                              ? 1 : 0;
            if (::write(pipe[1], &hidden, 1) != 1 || !hidden)
                _exit(3);
            if (!ReplaceWholeFile(fresh, "fresh"))
                _exit(1);
            _exit(ReplaceWholeFile(old, "new") ? 0 : 2);
        }
        ::close(pipe[1]);
        char hidden = 0;
        const bool told = ::read(pipe[0], &hidden, 1) == 1;
        ::close(pipe[0]);
        int status = -1;
        QCOMPARE(waitpid(child, &status, 0), child);
        if (!told || !hidden)
            QSKIP("/proc cannot be hidden here (that needs root)");
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
        for (const auto& [path, bytes] : {std::pair{fresh, QByteArray("fresh")}, std::pair{old, QByteArray("new")}}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), bytes);
        }
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), (QStringList{"new.KVT", "old.KVT"}));
    }

    void failedSaveAtExitKeepsTheProgramOpen()
    {
        AppFixture app;
        QVERIFY(QDir(app.Platform.Folder).mkdir("dir.KVT"));
        CurrentLabel().SetText(Field_Title, QStringLiteral("keep me"));
        app.Platform.Answers = {MsgAnswer::Yes};
        app.Platform.DialogAnswers = {ScriptedPlatform::ChooseFile(app.PathOf("dir.KVT"))};
        QVERIFY(!ConfirmExit());
        QCOMPARE(app.Platform.Messages.size(), 3);
        QVERIFY(app.Platform.Messages[1].Text.endsWith(QStringLiteral("同じ名前のフォルダがあります．")));
        QCOMPARE(app.Platform.Messages[2].Text, QStringLiteral("保存できませんでした"));
        QCOMPARE(app.Platform.EndProgramCalls, 0);
        QCOMPARE(CurrentLabel().Texts()[Field_Title], QStringLiteral("keep me"));
        QVERIFY(CurrentLabel().IsModified());
    }
};

QTEST_MAIN(TestBadInputs)
#include "test_badinputs.moc"
