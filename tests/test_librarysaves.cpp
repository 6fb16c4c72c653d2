// Two programs saving one style library: a save finds that the file changed after it was
// read, asks, and never writes over the other program's save unseen. Two GuardedFile objects,
// and two library changes, on one file stand for the two programs.
#include "core/Document.h"
#include "editor/UserStyleLibrary.h"
#include "files/GuardedFile.h"
#include "styles/StyleLibrary.h"
#include "tests/support/AppFixture.h"
#include "tests/support/TestFiles.h"

#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

const QByteArray Mine = "KOVRINA STYLE FILE\r\nSTYLENAME = mine\r\n";
const QByteArray Theirs = "KOVRINA STYLE FILE\r\nSTYLENAME = theirs\r\n";
const QByteArray First = "KOVRINA STYLE FILE\r\nSTYLENAME = first\r\n";

using Step = std::function<void(const QString& path)>;

const QString ChangedQuestion = QStringLiteral(
    "スタイル定義ファイルは，読み込んだあとでほかのプログラム（もう一つの Kovrina など）が保存しています．\r\n%1\r\n"
    "今のファイルにこの変更を加えて保存しますか？ ほかで保存された内容はそのまま残ります．");

QStringList Names(const QString& path)
{
    auto table = std::make_unique<StyleTable>();
    if (!LoadStyleLibrary(path, *table))
        return {QStringLiteral("(no library)")};
    QStringList names;
    for (int i = 1; i <= table->Count; ++i)
        names << table->Slots[static_cast<std::size_t>(i)].Name;
    return names;
}

}  // namespace

class TestLibrarySaves : public QObject {
    Q_OBJECT
private slots:
    // --- the file: what the other program did between this one's read and its write ---
    void writeFindsAnotherSave_data()
    {
        QTest::addColumn<bool>("existsFirst");
        QTest::addColumn<Step>("other");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QByteArray>("left");   // the file after this program's write
        QTest::newRow("nothing in between: written") << true << Step([](const QString&) {}) << true << Mine;
        QTest::newRow("another program's save is found and kept")
            << true << Step([](const QString& path) {
                   GuardedFile other(path);
                   QByteArray bytes;
                   QString reason;
                   other.Read(&bytes, &reason);
                   QCOMPARE(other.Write(Theirs, &reason), GuardedWrite::Written);
               })
            << false << Theirs;
        QTest::newRow("a file made where there was none is found")
            << false << Step([](const QString& path) { WriteBytes(path, Theirs); }) << false << Theirs;
        QTest::newRow("a file removed since is found") << true << Step([](const QString& path) { QFile::remove(path); }) << false
                                                       << QByteArray();
        QTest::newRow("the same bytes written again lose nothing: written")
            << true << Step([](const QString& path) { WriteBytes(path, First); }) << true << Mine;
        QTest::newRow("a save of the same size within the same second is found")
            << true << Step([](const QString& path) {
                   const QDateTime before = QFileInfo(path).lastModified();
                   QFile file(path);
                   QVERIFY(file.open(QIODevice::ReadWrite));
                   file.write(QByteArray(First).replace("first", "FIRST"));
                   QVERIFY(file.setFileTime(before, QFileDevice::FileModificationTime));
               })
            << false << QByteArray(First).replace("first", "FIRST");
    }

    void writeFindsAnotherSave()
    {
        QFETCH(bool, existsFirst);
        QFETCH(Step, other);
        QFETCH(bool, written);
        QFETCH(QByteArray, left);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Kovrina.sty"));
        if (existsFirst)
            WriteBytes(path, First);
        GuardedFile mine(path);
        QByteArray bytes;
        QString reason;
        QCOMPARE(mine.Read(&bytes, &reason), existsFirst ? ReadOutcome::Read : ReadOutcome::Missing);
        other(path);
        QCOMPARE(mine.ChangedSinceRead(), !written);
        QCOMPARE(mine.Write(Mine, &reason), written ? GuardedWrite::Written : GuardedWrite::ChangedSinceRead);
        QCOMPARE(QFile::exists(path), !left.isEmpty());
        if (!left.isEmpty())
            QCOMPARE(ReadBytes(path), left);
        QVERIFY(!QFile::exists(path + QStringLiteral(".lock")));
        // Read again, the file as it now is can be written; and a program's own writes follow
        // one another without a question.
        mine.Read(&bytes, &reason);
        QCOMPARE(mine.Write(Mine, &reason), GuardedWrite::Written);
        QCOMPARE(mine.Write(Theirs, &reason), GuardedWrite::Written);
        QCOMPARE(ReadBytes(path), Theirs);
    }

    // While another program holds the lock (it is between its look and its replace), a write
    // waits for it and then gives up with the reason; the file is untouched.
    void writeWaitsForAnotherWriter()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Kovrina.sty"));
        WriteBytes(path, First);
        GuardedFile mine(path);
        QByteArray bytes;
        QString reason;
        mine.Read(&bytes, &reason);
        QLockFile other(path + QStringLiteral(".lock"));
        QVERIFY(other.tryLock(0));
        QCOMPARE(mine.Write(Mine, &reason), GuardedWrite::Failed);
        QCOMPARE(reason, QStringLiteral("ほかのプログラムがこのファイルを書き込み中です．"));
        QCOMPARE(ReadBytes(path), First);
        other.unlock();
        QCOMPARE(mine.Write(Mine, &reason), GuardedWrite::Written);
    }

    // --- the style library: two programs, each in the middle of a save ---
    void secondSaveAsksAndKeepsTheFirst_data()
    {
        QTest::addColumn<bool>("userLibraryFirst");   // the user's own library is there before
        QTest::addColumn<int>("theirIndex");          // the style the other program saves
        QTest::addColumn<MsgAnswer>("answer");
        QTest::addColumn<QStringList>("names");       // the library's styles afterwards
        QTest::newRow("yes: both saves, from the installed library")
            << false << 2 << MsgAnswer::Ok << QStringList{"One (mine)", "Two (theirs)"};
        QTest::newRow("yes: both saves, in the user's library") << true << 2 << MsgAnswer::Ok << QStringList{"One (mine)", "Two (theirs)"};
        QTest::newRow("no: only the other program's save") << true << 2 << MsgAnswer::Cancel << QStringList{"One", "Two (theirs)"};
        // The other program saved the very style: this one's goes in as a new style, as in
        // one program with two editors of one style.
        QTest::newRow("yes on the same style: theirs stays, mine is added")
            << true << 1 << MsgAnswer::Ok << QStringList{"One (theirs)", "Two", "One (mine)"};
    }

    void secondSaveAsksAndKeepsTheFirst()
    {
        QFETCH(bool, userLibraryFirst);
        QFETCH(int, theirIndex);
        QFETCH(MsgAnswer, answer);
        QFETCH(QStringList, names);
        AppFixture app;
        app.WriteFile(QStringLiteral("Kovrina.sty"), AppFixture::SmallLibrary());
        const QString user = app.UserPath(QStringLiteral("data/kovrina/Kovrina.sty"));
        if (userLibraryFirst) {
            QDir().mkpath(QFileInfo(user).absolutePath());
            WriteBytes(user, AppFixture::SmallLibrary());
        }
        QVERIFY(LoadStyleLibrary(app.PathOf(QStringLiteral("Kovrina.sty")), App().Styles));
        const LabelStyle oneAsOpened = App().Styles.Slots[1];
        const LabelStyle theirsAsOpened = App().Styles.Slots[static_cast<std::size_t>(theirIndex)];
        LabelStyle mine = oneAsOpened;
        mine.Name = QStringLiteral("One (mine)");
        LabelStyle theirs = theirsAsOpened;
        theirs.Name = theirs.Name + QStringLiteral(" (theirs)");

        UserLibraryChange mySave(mine, 1, LibraryChange::Write, &oneAsOpened);
        UserLibraryChange theirSave(theirs, theirIndex, LibraryChange::Write, &theirsAsOpened);
        QVERIFY(mySave.Prepare());
        QVERIFY(theirSave.Prepare());
        int written = 0;
        QVERIFY(theirSave.Commit(&written));
        QCOMPARE(written, theirIndex);
        QVERIFY(app.Platform.Messages.isEmpty());

        app.Platform.Answers = {answer};
        written = -1;
        QCOMPARE(mySave.Commit(&written), answer == MsgAnswer::Ok);
        QCOMPARE(app.Platform.Messages.size(), 1);
        const MessageCall& box = app.Platform.Messages[0];
        QCOMPARE(box.Text, ChangedQuestion.arg(user));
        QCOMPARE(box.Buttons, MsgButtons::OkCancel);
        QCOMPARE(box.DefaultButton, 1);
        QCOMPARE(box.Icon, MsgIcon::Exclamation);
        QCOMPARE(box.Title, QStringLiteral("Kovrina"));
        QCOMPARE(Names(user), names);
        if (answer == MsgAnswer::Ok)
            QCOMPARE(written, static_cast<int>(names.indexOf(QStringLiteral("One (mine)"))) + 1);
        QCOMPARE(app.Platform.Unscripted, 0);
    }

    // One program alone is never asked: its own saves follow one another.
    void oneProgramIsNeverAsked()
    {
        AppFixture app;
        app.WriteFile(QStringLiteral("Kovrina.sty"), AppFixture::SmallLibrary());
        QVERIFY(LoadStyleLibrary(app.PathOf(QStringLiteral("Kovrina.sty")), App().Styles));
        LabelStyle style = App().Styles.Slots[2];
        style.Name = QStringLiteral("Two, once");
        QVERIFY(ChangeUserLibrary(style, 2, LibraryChange::Write));
        style.Name = QStringLiteral("Two, twice");
        QVERIFY(ChangeUserLibrary(style, 2, LibraryChange::Write));
        QVERIFY(app.Platform.Messages.isEmpty());
        QCOMPARE(Names(app.UserPath(QStringLiteral("data/kovrina/Kovrina.sty"))), (QStringList{"One", "Two, twice"}));
    }
};

QTEST_MAIN(TestLibrarySaves)
#include "test_librarysaves.moc"
