// The recent files: newest first, at most eight, stored in [Recent] of the settings file in
// code page 932 or percent-encoded, and the File menu's submenu that opens them.
#include "app/FileCommands.h"
#include "app/MainForm.h"
#include "app/OwnFiles.h"
#include "app/Startup.h"
#include "core/Cp932.h"
#include "core/Document.h"
#include "files/LabelFile.h"
#include "files/RecentFiles.h"
#include "tests/support/AppFixture.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QThread>
#include <QtTest>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The whole text is compared, so a change in the program's wording fails the rows where the label
// is unsaved.
const QString OpenQuestion = QStringLiteral("ファイルはまだ保存されていません．読み込んでもよろしいですか？");

// Each test builds its own fixture, so each starts with its own settings folder and an empty list.
// Open and SaveAs run the real commands with the file dialog answered from a script.
struct RecentFixture {
    AppFixture app;
    RecentFixture()
    {
        // With the label marked as saved, Open can replace it without the question about unsaved
        // work, for which no answer is scripted.
        CurrentLabel().SetModified(false);
    }

    // A version-5 label file whose title is the given text.
    QString Label(const QString& name, const QString& title)
    {
        LabelTexts texts;
        texts[Field_Title] = title;
        // The text part must come before the style part; together they are the complete file, here
        // with a default style.
        app.WriteFile(name, TextPartBytes(texts) + StylePartBytes(LabelStyle{}));
        return app.PathOf(name);
    }
    void Open(const QString& path)
    {
        // The answer is queued first because the dialog comes up, and is answered, inside the
        // command.
        app.Platform.DialogAnswers << ScriptedPlatform::ChooseFile(path);
        OpenCommand();
    }
    void SaveAs(const QString& path)
    {
        app.Platform.DialogAnswers << ScriptedPlatform::ChooseFile(path);
        SaveAsCommand();
    }
};

}  // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills the rows for the
// slot of the same name, which then runs once a row and takes its values with QFETCH.
class TestRecentFiles : public QObject {
    Q_OBJECT
private slots:
    void openedAndSavedFilesComeFirst()
    {
        RecentFixture f;
        const QString a = f.Label("a.KVT", "A");
        const QString b = f.Label("b.KVT", "B");
        f.Open(a);
        f.Open(b);
        // Saving under a new name lists the new file as well: after a and b are opened, the order
        // is c, b, a.
        f.SaveAs(f.app.PathOf("c.KVT"));
        QCOMPARE(RecentFiles(), (QStringList{f.app.PathOf("c.KVT"), b, a}));
        f.Open(a);   // again: moves to the front, no second entry
        QCOMPARE(RecentFiles(), (QStringList{a, f.app.PathOf("c.KVT"), b}));
        QCOMPARE(f.app.Platform.Messages.size(), 0);
        QCOMPARE(f.app.Platform.Unscripted, 0);
    }

    void failedOpensAndCancelledSavesAreNotListed()
    {
        RecentFixture f;
        // The ending is right and only the contents are wrong, so it is the failed read that keeps
        // the file off the list.
        f.app.WriteFile("junk.KVT", "not a label");
        f.Open(f.app.PathOf("junk.KVT"));
        f.app.Platform.DialogAnswers << ScriptedPlatform::Cancel();
        SaveAsCommand();
        QCOMPARE(f.app.Platform.Unscripted, 0);
        QCOMPARE(RecentFiles(), QStringList{});
    }

    void keepsTheNewestEight()
    {
        RecentFixture f;
        QStringList noted;
        for (int i = 0; i < 10; ++i) {
            // Prepending builds the expected order, 9 down to 0. The first eight are 9 to 2, so 1
            // and 0 must have dropped out. The test creates none of these files: noting a path
            // does not need the file to be there.
            noted.prepend(QStringLiteral("/labels/%1.KVT").arg(i));
            NoteRecentFile(noted.front());
        }
        QCOMPARE(RecentFiles(), noted.first(8));
        const QByteArray ini = f.app.ReadFile("Kovrina.ini");
        QVERIFY(ini.startsWith("[Recent]\r\nFile1=/labels/9.KVT\r\n"));
        // Keys count from the newest, so File8 holds the oldest path kept, 9 - 7 = 2.
        QVERIFY(ini.contains("File8=/labels/2.KVT\r\n"));
        QVERIFY(!ini.contains("File9"));
        QVERIFY(!ini.contains("/labels/1.KVT"));
    }

    void storedForm_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("stored");   // the bytes after "File1="

        // A path that code page 932 can hold exactly is stored as plain bytes, without a URL
        // scheme.
        QTest::newRow("Japanese in code page 932")
            << QStringLiteral("/ラベル/夏.KVT") << QByteArray("/\x83\x89\x83\x78\x83\x8b/\x89\xc4.KVT");
        QTest::newRow("a percent sign stays as it is") << QStringLiteral("/a/100%.KVT") << QByteArray("/a/100%.KVT");
        // One character that code page 932 lacks turns the whole path into a file URL; the letter
        // becomes its two UTF-8 bytes, C3 A9.
        QTest::newRow("an accented letter is percent-encoded UTF-8")
            << QStringLiteral("/a/café.KVT") << QByteArray("file:///a/caf%C3%A9.KVT");
        // Stored as the look-alike, the path would read back with a different character and so
        // name a different file.
        QTest::newRow("a wave dash is not stored as its look-alike")
            << QStringLiteral("/a/1〜2.KVT") << QByteArray("file:///a/1%E3%80%9C2.KVT");
        // QString holds this character as two surrogates. They must be joined into one four-byte
        // UTF-8 sequence, not encoded one by one.
        QTest::newRow("a character beyond 16 bits")
            << QStringLiteral("/a/\U0001F3B5.KVT") << QByteArray("file:///a/%F0%9F%8E%B5.KVT");
        // Written raw, the line break would end the File1 line in the middle of the path.
        QTest::newRow("a line break in a name") << QStringLiteral("/a/x\ny.KVT") << QByteArray("file:///a/x%0Ay.KVT");
        QTest::newRow("a blank at the end, which the reader would trim")
            << QStringLiteral("/a/x.KVT ") << QByteArray("file:///a/x.KVT%20");
    }
    void storedForm()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, stored);
        RecentFixture f;
        NoteRecentFile(path);
        // The whole file is compared: all eight keys are written, the unused ones with empty
        // values.
        QCOMPARE(f.app.ReadFile("Kovrina.ini"), QByteArray("[Recent]\r\nFile1=") + stored +
                                                     "\r\nFile2=\r\nFile3=\r\nFile4=\r\nFile5=\r\nFile6=\r\nFile7=\r\nFile8=\r\n");
        // The way back: the path returns unchanged, and the seven empty keys give no entries.
        QCOMPARE(RecentFiles(), QStringList{path});
    }

    // Two windows noting files at the same moment: the list was read before the settings
    // lock and written under it, so the file the other window noted in between was lost.
    void aFileNotedByAnotherWindowMeanwhileStays()
    {
        RecentFixture f;
        const QString a = QStringLiteral("/labels/a.KVT");
        const QString b = QStringLiteral("/labels/b.KVT");
        const QString c = QStringLiteral("/labels/c.KVT");
        NoteRecentFile(a);
        // The other window holds the settings folder's lock while it writes.
        const int folder = ::open(QFile::encodeName(f.app.Platform.Folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(folder >= 0);
        // A flock lock belongs to the open file description, which parent and child share after
        // fork. The child closing its copy therefore does not release it; the parent's LOCK_UN
        // does.
        QCOMPARE(::flock(folder, LOCK_EX), 0);
        const pid_t child = fork();
        if (child == 0) {
            ::close(folder);
            NoteRecentFile(b);
            // _exit ends the child here, without exit handlers and without returning into the test
            // run, which belongs to the parent alone.
            _exit(0);
        }
        QThread::msleep(300);   // the child has read the list by now and waits for the lock
        // This plays the other window's write under the lock: c now stands before a, which the
        // child could not know from a list read earlier.
        f.app.WriteFile("Kovrina.ini", "[Recent]\r\nFile1=/labels/c.KVT\r\nFile2=/labels/a.KVT\r\n");
        ::flock(folder, LOCK_UN);
        ::close(folder);
        int status = -1;
        // The child writes only after the lock is released, so the list may be checked only once
        // it has ended.
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        // Read again under the lock, the list is c, a and b goes in front. A list read before the
        // lock would give b, a and lose c.
        QCOMPARE(RecentFiles(), (QStringList{b, c, a}));
    }

    void listSharesTheSettingsFileWithTheCalibration()
    {
        RecentFixture f;
        f.app.WriteFile("Kovrina.ini", "[Init]\r\nMain_Left=15\r\n[Printer]\r\nLocate_X=-30\r\n");
        NoteRecentFile(QStringLiteral("/labels/a.KVT"));
        TransferSettings(255);
        QCOMPARE(App().Offset.X, -30);
        // The new section goes after the existing ones, whose lines and order stay byte for byte.
        QVERIFY(f.app.ReadFile("Kovrina.ini").startsWith("[Init]\r\nMain_Left=15\r\n[Printer]\r\nLocate_X=-30\r\n[Recent]\r\n"));
    }

    void missingFileIsReportedAndDropped()
    {
        RecentFixture f;
        const QString a = f.Label("a.KVT", "A");
        // Only the path is made up; no file is written there.
        const QString gone = f.app.PathOf("gone.KVT");
        NoteRecentFile(gone);
        NoteRecentFile(a);
        CurrentLabel().SetText(Field_Title, QStringLiteral("typed"));   // unsaved: still no question for a missing file
        OpenRecentCommand(gone);
        QCOMPARE(f.app.Platform.Messages.size(), 1);
        const MessageCall& m = f.app.Platform.Messages[0];
        QCOMPARE(m.Text, QStringLiteral("ファイルが見つかりません．\r\n") + gone +
                             QStringLiteral("\r\n最近使ったファイルの一覧から削除しました．"));
        QCOMPARE(m.Buttons, MsgButtons::Ok);
        QCOMPARE(m.Icon, MsgIcon::Exclamation);
        // Only the missing entry goes; the rest of the list stays.
        QCOMPARE(RecentFiles(), QStringList{a});
        QCOMPARE(CurrentLabel().Texts()[Field_Title], QStringLiteral("typed"));
        QVERIFY(CurrentLabel().Path().isEmpty());
    }

    // An entry that is no label file any more is refused as Open refuses it, before the
    // question and before anything changes: path, texts and the saved state stay.
    void anEntryThatIsNoLabelFileIsRefused_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a FIFO") << "fifo" << "通常のファイルではありません．";
        QTest::newRow("a device") << "/dev/null" << "通常のファイルではありません．";
        QTest::newRow("a folder") << "folder" << "ファイルではなくフォルダです．";
        QTest::newRow("a file of another ending") << "other" << "ラベルファイルではありません．";
    }
    void anEntryThatIsNoLabelFileIsRefused()
    {
        QFETCH(QString, what);
        QFETCH(QString, reason);
        RecentFixture f;
        // The device row gives its path directly and matches no branch below. It lacks the .KVT
        // ending, yet the expected reason is the file type, so the type is judged before the
        // ending.
        QString path = what;
        if (what == u"fifo") {
            path = f.app.PathOf("pipe.KVT");
            // A blocking open of a FIFO for reading waits for a writer, so the type has to be
            // checked before the file is opened, or this row would hang. The .KVT ending leaves
            // the type as the only ground for refusal.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (what == u"folder") {
            path = f.app.PathOf("folder.KVT");
            QVERIFY(QDir().mkpath(path));
        } else if (what == u"other") {
            // The contents are a valid label, so only the ending can be the reason.
            path = f.Label("label.txt", "A");
        }
        NoteRecentFile(path);
        const QString open = f.Label("open.KVT", "Open");
        // Gives the label a path and a caption of its own, so the checks below can tell that the
        // refused entry replaced neither.
        OpenPathCommand(open);
        CurrentLabel().SetText(Field_Title, QStringLiteral("typed"));
        OpenRecentCommand(path);
        QCOMPARE(f.app.Platform.Messages.size(), 1);
        QCOMPARE(f.app.Platform.Messages[0].Text, QStringLiteral("ファイルを読み込めませんでした．\r\n%1\r\n%2").arg(path, reason));
        QCOMPARE(f.app.Platform.Messages[0].Icon, MsgIcon::Exclamation);
        QCOMPARE(CurrentLabel().Path(), open);
        QCOMPARE(CurrentLabel().Texts()[Field_Title], QStringLiteral("typed"));
        QVERIFY(CurrentLabel().IsModified());
        QCOMPARE(CurrentLabel().Caption(), QStringLiteral("Kovrina[open.KVT]"));
    }

    void choosingGoesThroughTheOpenQuestion_data()
    {
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QList<MsgAnswer>>("answers");
        QTest::addColumn<bool>("opened");
        QTest::newRow("a saved document opens at once") << true << QList<MsgAnswer>{} << true;
        QTest::newRow("unsaved: OK in the question opens") << false << QList<MsgAnswer>{MsgAnswer::Ok} << true;
        QTest::newRow("unsaved: Cancel keeps everything") << false << QList<MsgAnswer>{MsgAnswer::Cancel} << false;
    }
    void choosingGoesThroughTheOpenQuestion()
    {
        QFETCH(bool, saved);
        QFETCH(QList<MsgAnswer>, answers);
        QFETCH(bool, opened);
        RecentFixture f;
        const QString a = f.Label("a.KVT", "From a");
        const QString b = f.Label("b.KVT", "From b");
        NoteRecentFile(a);
        NoteRecentFile(b);
        CurrentLabel().SetText(Field_Title, QStringLiteral("typed"));
        // Must follow SetText, which itself leaves the label modified; otherwise the saved row
        // would meet the question too.
        CurrentLabel().SetModified(!(saved));
        f.app.Platform.Answers = answers;

        OpenRecentCommand(a);
        QCOMPARE(f.app.Platform.Messages.size(), saved ? 0 : 1);
        if (!saved) {
            QCOMPARE(f.app.Platform.Messages[0].Text, OpenQuestion);
            // Buttons count from 1, so the second one is the default.
            QCOMPARE(f.app.Platform.Messages[0].DefaultButton, 2);
        }
        QCOMPARE(f.app.Platform.Dialogs.size(), 0);   // no Open dialog in between
        QCOMPARE(CurrentLabel().Texts()[Field_Title], opened ? QStringLiteral("From a") : QStringLiteral("typed"));
        QCOMPARE(CurrentLabel().Path(), opened ? a : QString());
        QCOMPARE(CurrentLabel().IsModified(), opened ? false : !saved);
        QCOMPARE(CurrentLabel().Caption(), opened ? QStringLiteral("Kovrina[a.KVT]") : QStringLiteral("新規"));
        // The list was b, a. Opening a moves it to the front; a cancelled question leaves the
        // order alone.
        QCOMPARE(RecentFiles(), opened ? (QStringList{a, b}) : (QStringList{b, a}));
    }

    void submenuShowsNamesWithPathsAsTips()
    {
        RecentFixture f;
        MainForm form;
        // The menu is never shown here, so the signal that fills the submenu is sent by hand.
        emit form.menu_File->aboutToShow();
        QVERIFY(!form.menu_Recent->isEnabled());
        QCOMPARE(form.menu_Recent->actions().size(), 0);

        // The ampersand matters: in a menu text a single one marks an access key, so the name must
        // appear there as "a&&b.KVT", while the tip keeps the path as it is.
        const QString a = f.Label("a&b.KVT", "From a&b");
        const QString b = f.Label("b.KVT", "From b");
        NoteRecentFile(a);
        NoteRecentFile(b);
        emit form.menu_File->aboutToShow();
        QVERIFY(form.menu_Recent->isEnabled());
        QCOMPARE(form.menu_Recent->menuAction()->text(), QStringLiteral("最近使ったファイル(&R)"));
        const QList<QAction*> entries = form.menu_Recent->actions();
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries[0]->text(), QStringLiteral("&1 b.KVT"));
        QCOMPARE(entries[0]->toolTip(), b);
        QCOMPARE(entries[1]->text(), QStringLiteral("&2 a&&b.KVT"));
        QCOMPARE(entries[1]->toolTip(), a);

        // Without this, triggering the entry could bring up the question about unsaved work.
        CurrentLabel().SetModified(false);
        entries[1]->trigger();
        QCOMPARE(form.Title->text(), QStringLiteral("From a&b"));
        QCOMPARE(CurrentLabel().Path(), a);
        emit form.menu_File->aboutToShow();   // filled afresh: the opened file is first now
        QCOMPARE(form.menu_Recent->actions()[0]->toolTip(), a);
    }
};

// Makes the QApplication that MainForm and its menus need, then runs the tests.
QTEST_MAIN(TestRecentFiles)
#include "test_recentfiles.moc"
