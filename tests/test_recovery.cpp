// The journal of unsaved work: written a while after the last edit, gone when the label no
// longer needs it, one per running instance, and offered back at the next start.
#include "app/ExitCheck.h"
#include "app/FileCommands.h"
#include "app/MainForm.h"
#include "app/Recovery.h"
#include "app/Startup.h"
#include "core/Document.h"
#include "files/LabelFile.h"
#include "files/LabelRead.h"
#include "files/RecoveryJournal.h"
#include "platform/FilePlaces.h"
#include "platform/InstanceLock.h"
#include "platform/QtPlatform.h"
#include "styles/StyleForm.h"
#include "tests/support/AppFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>
#include <unistd.h>

namespace {

// Tests the journal from both ends: an instance that writes, refreshes and removes it as the label
// changes, and a start that finds what a killed instance left. The first kind begins with Started,
// types into the form and waits with Eventually, because the journal is handled from the event
// loop. The second kind calls LeaveJournal before StartUp, so the files are in UserStateFolder()
// when it looks. A journal is a pair with one base name: the .KVT holds the label, the .lock shows
// whether its instance lives and carries a note of the typed texts and the document's path. The
// delays are shared by the whole program, so whoever changes them sets 2000 and 10000 again.
const QString RestoreQuestion = QStringLiteral("保存されていないラベルが残っています．復元しますか？");
// The question about a left label with a title names it.
QString QuestionAbout(const QString& title)
{
    return QStringLiteral("保存されていないラベル「") + title + QStringLiteral("」が残っています．復元しますか？");
}

QStringList StateFiles()
{
    // The pattern matches the .KVT and the .lock alike: an instance with a journal counts as two
    // files, one that has only its lock as one. A folder that does not exist yet gives an empty
    // list.
    return QDir(UserStateFolder()).entryList({QStringLiteral("Recovery-*")}, QDir::Files, QDir::Name);
}

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray Bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs the program's event loop as QApplication::exec does, for a round of 10 ms: the journal
// looks at the saved state when the loop has run out of work, which QTest::qWait's
// processing of events never lets it do.
void RunEventLoop()
{
    QEventLoop loop;
    // Set before exec(), which returns only once something quits the loop.
    QTimer::singleShot(10, &loop, &QEventLoop::quit);
    loop.exec();
}

// Rounds of the event loop until the condition holds; false after ten seconds without.
template <typename Condition>
bool Eventually(Condition condition)
{
    QElapsedTimer waited;
    waited.start();
    // Tested before the first round, so a condition that already holds costs no wait, and then
    // again after each round.
    while (!condition()) {
        if (waited.elapsed() > 10000)
            return false;
        RunEventLoop();
    }
    return true;
}

// A program that has started on the small library, with a new label in its window.
struct Started {
    AppFixture App;
    // Stays null when StartUp returns false, so each test checks it before touching the window.
    MainForm* Form = nullptr;
    explicit Started(int afterEdit = 50)
    {
        App.WriteFile("Kovrina.sty", AppFixture::SmallLibrary());
        // Set before StartUp, so that the short wait already applies to whatever starting sets
        // going. The second number is the longest time that a run of edits can hold the journal
        // back.
        SetRecoveryDelays(afterEdit, 10000);
        if (StartUp(QString()))
            Form = MainWindow();
    }
    ~Started() { SetRecoveryDelays(2000, 10000); }
};

LabelTexts SomeTexts(const QString& title)
{
    LabelTexts texts;
    texts[Field_Title] = title;
    // The fields carry Japanese text, a line break and a time, and Contents2 stays unset, so a
    // restore that mixed up or skipped a field would show.
    texts[Field_SubTitle] = QStringLiteral("副題");
    texts[Field_Time] = QStringLiteral("60:12");
    texts[Field_Source] = QStringLiteral("TAPE");
    texts[Field_Artist] = QStringLiteral("山田花子");
    texts[Field_Contents1] = QStringLiteral("01 夜明け\r\n02 風のうた");
    texts[Field_Contents3] = QStringLiteral("ボーナス");
    return texts;
}

// A journal as an instance leaves it when it is killed: written, its lock let go.
QString LeaveJournal(const LabelTexts& texts, const QString& documentPath)
{
    LabelStyle style;
    style.OriginX = 321;
    style.Font.SetSize(12.5);
    RecoveryJournal journal(UserStateFolder());
    if (!journal.Write(texts, style, documentPath))
        return QString();
    return journal.Path();
}

}  // namespace

class TestRecovery : public QObject {
    Q_OBJECT
private slots:
    void journalFollowsTheLastEditAndIsWhatSaveWrites()
    {
        // Two seconds, not the usual 50 ms, so that the typing and the check for an empty folder
        // are done well before the first journal is due.
        Started s(2000);
        QVERIFY(s.Form);
        TypeText(s.Form->Title, QStringLiteral("夏のアルバム"));
        TypeText(s.Form->TextBox[1], QStringLiteral("二曲目"));
        // Not on a keystroke: only once the wait after the last edit is over.
        QVERIFY(StateFiles().isEmpty());
        QVERIFY(Eventually([&] { return !RecoveryJournalPath().isEmpty(); }));
        const QString journal = RecoveryJournalPath();
        QCOMPARE(QFileInfo(journal).absolutePath(), UserStateFolder());
        // Unsaved text is private to its owner: neither the group nor others may read the journal.
        QCOMPARE(QFileInfo(journal).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions{});
        // Read before the save below, because a saved label no longer needs its journal and the
        // file goes.
        const QByteArray written = Bytes(journal);

        // What a save of the same label writes, byte for byte, and it reads as a label.
        const QString saved = s.App.UserPath("disc.KVT");
        s.App.Platform.DialogAnswers = {ScriptedPlatform::ChooseFile(saved)};
        SaveAsCommand();
        QCOMPARE(written, Bytes(saved));
        const LabelFileRead read = ReadLabelFileBytes(written);
        QVERIFY(read.Ok());
        QCOMPARE(read.Texts[Field_Title], QStringLiteral("夏のアルバム"));
        // The text boxes count from 0 and the contents fields from 1, so TextBox[1] is Contents2.
        QCOMPARE(read.Texts[Field_Contents2], QStringLiteral("二曲目"));
        QVERIFY(s.App.Platform.Messages.isEmpty());
    }

    void aRunOfEditsIsHeldBackNoLongerThanTheLongestWait()
    {
        Started s;
        QVERIFY(s.Form);
        // An edit every 20 ms and a wait of 200 ms after each: only the longest wait writes.
        SetRecoveryDelays(200, 300);
        QElapsedTimer typing;
        typing.start();
        int edits = 0;
        // Each pass types one character and runs two rounds of 10 ms, so the 200 ms wait starts
        // again long before it is over. The limit of ten seconds ends the loop if no journal ever
        // comes, which the check after it reports.
        while (RecoveryJournalPath().isEmpty() && typing.elapsed() < 10000) {
            TypeText(s.Form->TextBox[0], QStringLiteral("あ"));
            ++edits;
            RunEventLoop();
            RunEventLoop();
        }
        QVERIFY(!RecoveryJournalPath().isEmpty());
        const LabelFileRead read = ReadLabelFile(RecoveryJournalPath());
        QVERIFY(read.Ok());
        QVERIFY(read.Texts[Field_Contents1].startsWith(QStringLiteral("あ")));
        // The journal is a snapshot from some moment during the typing, so it holds at least one
        // character and at most one per edit.
        QVERIFY(read.Texts[Field_Contents1].size() <= edits);
    }

    void journalGoesWhenNoLongerNeeded_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("lockGoes");
        QTest::newRow("saved by Overwrite") << "overwrite" << false;
        QTest::newRow("a new label in its place") << "new" << false;
        QTest::newRow("a file opened in its place") << "open" << false;
        QTest::newRow("exit check: Yes and a save") << "exit yes" << true;
        QTest::newRow("exit check: No throws the label away") << "exit no" << true;
    }
    void journalGoesWhenNoLongerNeeded()
    {
        QFETCH(QString, how);
        QFETCH(bool, lockGoes);
        Started s;
        QVERIFY(s.Form);
        const QString other = s.App.UserPath("other.KVT");
        {
            QFile f(other);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(LabelFileBytes(SomeTexts(QStringLiteral("別")), CurrentLabel().Style()));
        }
        TypeText(s.Form->Artist, QStringLiteral("歌手"));
        QVERIFY(Eventually([&] { return !RecoveryJournalPath().isEmpty(); }));
        const QString journal = RecoveryJournalPath();
        QVERIFY(QFile::exists(journal));

        const QString saved = s.App.UserPath("disc.KVT");
        if (how == "overwrite") {
            s.App.Platform.DialogAnswers = {ScriptedPlatform::ChooseFile(saved)};
            OverwriteCommand();
        } else if (how == "new") {
            s.App.Platform.Answers = {MsgAnswer::Ok};
            s.Form->NewCommand();
        } else if (how == "open") {
            s.App.Platform.Answers = {MsgAnswer::Ok};
            s.App.Platform.DialogAnswers = {ScriptedPlatform::ChooseFile(other)};
            OpenCommand();
            QCOMPARE(s.Form->Title->text(), QStringLiteral("別"));
        } else if (how == "exit yes") {
            s.App.Platform.Answers = {MsgAnswer::Yes};
            s.App.Platform.DialogAnswers = {ScriptedPlatform::ChooseFile(saved)};
            QVERIFY(ConfirmExit());
        } else {
            s.App.Platform.Answers = {MsgAnswer::No};
            QVERIFY(ConfirmExit());
        }
        if (!how.startsWith("exit"))
            QVERIFY(!CurrentLabel().IsModified());
        QVERIFY(Eventually([&] { return !QFile::exists(journal); }));
        QCOMPARE(StateFiles().isEmpty(), lockGoes);
        QVERIFY(RecoveryJournalPath().isEmpty());
    }

    // The event loop ended without the exit check (the session quit the application).
    void theLoopEndingWithoutTheExitCheck_data()
    {
        QTest::addColumn<bool>("saved");
        QTest::newRow("a saved label leaves nothing") << true;
        QTest::newRow("an unsaved label leaves its journal") << false;
    }
    void theLoopEndingWithoutTheExitCheck()
    {
        QFETCH(bool, saved);
        Started s;
        QVERIFY(s.Form);
        TypeText(s.Form->Title, QStringLiteral("題"));
        QVERIFY(Eventually([&] { return !RecoveryJournalPath().isEmpty(); }));
        const QString journal = RecoveryJournalPath();
        if (saved) {
            s.App.Platform.DialogAnswers = {ScriptedPlatform::ChooseFile(s.App.UserPath("disc.KVT"))};
            SaveAsCommand();
        }
        // Checked right after the call with no round of the event loop between, so the removal has
        // to be complete when this returns.
        LeaveRecoveryJournal();
        QCOMPARE(StateFiles().isEmpty(), saved);
        QCOMPARE(QFile::exists(journal), !saved);
        // Nothing follows the label any more.
        TypeText(s.Form->Title, QStringLiteral("名"));
        // Ten rounds are about 100 ms, twice the wait after an edit, so a journal still following
        // the label would have been written by then.
        for (int round = 0; round < 10; ++round)
            RunEventLoop();
        // The unsaved label keeps its pair of files, and the edit made after leaving adds none and
        // brings none back.
        QCOMPARE(StateFiles().size(), saved ? 0 : 2);
    }

    void journalStaysWhileTheLabelIsUnsaved()
    {
        Started s;
        QVERIFY(s.Form);
        TypeText(s.Form->Title, QStringLiteral("題"));
        QVERIFY(Eventually([&] { return !RecoveryJournalPath().isEmpty(); }));
        const QString journal = RecoveryJournalPath();
        // Cancel in the exit check, and a Save As that was cancelled, keep it.
        s.App.Platform.Answers = {MsgAnswer::Cancel};
        // Cancel makes ConfirmExit return false: the program goes on, and so must the protection
        // of the label.
        QVERIFY(!ConfirmExit());
        s.App.Platform.DialogAnswers = {ScriptedPlatform::Cancel()};
        SaveAsCommand();
        TypeText(s.Form->Title, QStringLiteral("名"));
        // The new character follows the first, so the title becomes both together. The journal is
        // refreshed under the same path, not written beside the old one.
        QVERIFY(Eventually([&] { return ReadLabelFile(journal).Texts[Field_Title] == QStringLiteral("題名"); }));
        QCOMPARE(RecoveryJournalPath(), journal);
        // Checked again because the file has been rewritten since, and a replacement must not be
        // more readable than the first.
        QCOMPARE(QFileInfo(journal).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions{});
    }

    void aNewWorkingStyleIsAnEditToo()
    {
        Started s;
        QVERIFY(s.Form);
        TypeText(s.Form->Title, QStringLiteral("題"));
        QVERIFY(Eventually([&] { return !RecoveryJournalPath().isEmpty(); }));
        const QString journal = RecoveryJournalPath();
        QCOMPARE(ReadLabelFile(journal).Style.ElementCount(), 2);
        // The chooser takes style 2 of the small library, which has no elements.
        s.App.Platform.DialogRuns << ScriptedPlatform::Work<StyleForm>([](StyleForm& chooser) {
            chooser.MakerList->setCurrentRow(2);
            QTest::mouseClick(chooser.Ok_Key, Qt::LeftButton);
            return chooser.result();
        });
        s.Form->menu_Style->trigger();
        QCOMPARE(s.App.Platform.DialogsRun, QStringList{"StyleForm"});
        QCOMPARE(CurrentLabel().Style().ElementCount(), 0);
        QVERIFY(Eventually([&] { return ReadLabelFile(journal).Style.ElementCount() == 0; }));
    }

    void twoInstancesKeepJournalsOfTheirOwn()
    {
        AppFixture app;
        LabelStyle style;
        auto first = std::make_unique<RecoveryJournal>(UserStateFolder());
        RecoveryJournal second(UserStateFolder());
        QVERIFY(first->Write(SomeTexts(QStringLiteral("一枚目")), style, QString()));
        QVERIFY(second.Write(SomeTexts(QStringLiteral("二枚目")), style, QString()));
        QVERIFY(first->Path() != second.Path());
        QCOMPARE(ReadLabelFile(first->Path()).Texts[Field_Title], QStringLiteral("一枚目"));
        QCOMPARE(ReadLabelFile(second.Path()).Texts[Field_Title], QStringLiteral("二枚目"));
        // Both run: neither is offered.
        QVERIFY(FindLeftJournals(UserStateFolder()).empty());
        // The first is killed: its journal, and only it, is left.
        const QString left = first->Path();
        first.reset();
        std::vector<LeftJournal> found = FindLeftJournals(UserStateFolder());
        QCOMPARE(found.size(), std::size_t(1));
        QCOMPARE(found[0].Path, left);
        // While one instance considers it, a third does not see it.
        QVERIFY(FindLeftJournals(UserStateFolder()).empty());
    }

    void startUpOffersALeftJournal_data()
    {
        QTest::addColumn<QString>("documentPath");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("newLabelsTexts");
        QTest::newRow("a new label") << QString() << "Kovrina[新規]" << false;
        QTest::newRow("a label opened from a file keeps its file") << "/home/a/disc01.KVT" << "Kovrina[disc01.KVT]" << false;
        // Its texts are those of a new label, its style is not: still a label never saved.
        QTest::newRow("the texts of a new label") << QString() << "Kovrina[新規]" << true;
    }
    void startUpOffersALeftJournal()
    {
        QFETCH(QString, documentPath);
        QFETCH(QString, caption);
        QFETCH(bool, newLabelsTexts);
        AppFixture app;
        app.WriteFile("Kovrina.sty", AppFixture::SmallLibrary());
        LabelTexts texts = SomeTexts(QStringLiteral("消えたラベル"));
        if (newLabelsTexts) {
            texts = LabelTexts{};
            texts[Field_Time] = QStringLiteral("74:00");
            texts[Field_Source] = QStringLiteral("CD");
        }
        const QString left = LeaveJournal(texts, documentPath);
        QVERIFY(!left.isEmpty());
        app.Platform.Answers = {MsgAnswer::Yes};
        QVERIFY(StartUp(QString()));
        QCOMPARE(app.Platform.Messages.size(), 1);
        const MessageCall& m = app.Platform.Messages[0];
        QCOMPARE(m.Text, newLabelsTexts ? RestoreQuestion : QuestionAbout(QStringLiteral("消えたラベル")));
        QCOMPARE(m.Buttons, MsgButtons::YesNo);
        QCOMPARE(m.DefaultButton, 1);
        QCOMPARE(m.Icon, MsgIcon::None);
        QCOMPARE(m.Title, QStringLiteral("Kovrina"));

        MainForm* form = MainWindow();
        for (int field = 0; field < LabelFieldCount; ++field)
            QCOMPARE(form->FieldText(field), texts[field]);
        QCOMPARE(CurrentLabel().Style().OriginX, 321);
        QCOMPARE(CurrentLabel().Style().Font.Size, 12.5);
        QVERIFY(CurrentLabel().IsModified());
        QCOMPARE(CurrentLabel().Path(), documentPath);
        QCOMPARE(form->windowTitle(), caption);
        // The journal is this instance's now: it is not offered again, and it goes when the
        // label is thrown away.
        QCOMPARE(RecoveryJournalPath(), left);
        QVERIFY(FindLeftJournals(UserStateFolder()).empty());
        app.Platform.Answers = {MsgAnswer::No};
        QVERIFY(ConfirmExit());
        QCOMPARE(app.Platform.Messages.last().Text, QStringLiteral("ファイルはまだ保存されていません．保存しますか？"));
        QVERIFY(StateFiles().isEmpty());
    }

    void charactersALabelFileCannotHoldComeBack_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("the texts as typed, not the journal's question marks") << "none";
        // The note beside the lock is written first; a journal that no longer matches it is
        // what the label holds.
        QTest::newRow("a journal that does not match the typed texts wins") << "journal replaced";
        // The note is rewritten in place: one cut short by a crash is no note at all.
        QTest::newRow("a note cut short leaves the journal's texts and no file") << "note cut";
        // A note larger than the journal's texts could make was not written by the program:
        // it is not read (the whole of it once was, up to 256 MB).
        QTest::newRow("a note grown beyond what its journal needs is not read") << "note grown";
        // A field may hold a text of any length, and so may the note.
        QTest::newRow("a long label's texts as typed") << "long";
    }
    void charactersALabelFileCannotHoldComeBack()
    {
        QFETCH(QString, change);
        AppFixture app;
        app.WriteFile("Kovrina.sty", AppFixture::SmallLibrary());
        LabelTexts typed = SomeTexts(QStringLiteral("Café 🎵"));
        if (change == "long")
            typed[Field_Contents2] = QString(40000, u'曲');
        const QString left = LeaveJournal(typed, QStringLiteral("/home/a/disc01.KVT"));
        QVERIFY(!left.isEmpty());
        // The journal itself is an ordinary label file, with "?" where code page 932 has no code.
        const LabelTexts journalTexts = ReadLabelFile(left).Texts;
        QVERIFY(journalTexts[Field_Title] != typed[Field_Title]);
        QVERIFY(journalTexts[Field_Title].startsWith(QStringLiteral("Caf?")));
        LabelTexts expected = typed;
        QString expectedPath = QStringLiteral("/home/a/disc01.KVT");
        if (change == "note cut") {
            QString lock = left;
            lock.replace(QStringLiteral(".KVT"), QStringLiteral(".lock"));
            QFile f(lock);
            QVERIFY(f.resize(f.size() / 2));
            expected = journalTexts;
            expectedPath.clear();
        } else if (change == "note grown") {
            QString lock = left;
            lock.replace(QStringLiteral(".KVT"), QStringLiteral(".lock"));
            QFile f(lock);
            QVERIFY(f.resize(4 * QFileInfo(left).size() + 64 * 1024 + 1));
            expected = journalTexts;
            expectedPath.clear();
        } else if (change == "journal replaced") {
            expected = SomeTexts(QStringLiteral("後から"));
            QFile f(left);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(LabelFileBytes(expected, LabelStyle{}));
        }
        app.Platform.Answers = {MsgAnswer::Yes};
        QVERIFY(StartUp(QString()));
        QCOMPARE(app.Platform.Messages.size(), 1);
        for (int field = 0; field < LabelFieldCount; ++field)
            QCOMPARE(MainWindow()->FieldText(field), expected[field]);
        QCOMPARE(CurrentLabel().Path(), expectedPath);
        QVERIFY(CurrentLabel().IsModified());
    }

    void questionNamesTheLabel_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("question");
        QTest::newRow("its title") << QStringLiteral("夏の録音") << QuestionAbout(QStringLiteral("夏の録音"));
        // Titles are held to 40 characters: of these 60 the first 39 stay and an ellipsis takes
        // the last place.
        QTest::newRow("a long title is cut")
            << QString(60, QChar(u'曲')) << QuestionAbout(QString(39, QChar(u'曲')) + QChar(0x2026));
        // Each run of blanks, tabs and line ends becomes one blank and those at both ends go,
        // which keeps the question on one line.
        QTest::newRow("blanks and line ends run together") << QStringLiteral(" A\t\r\nB ") << QuestionAbout(QStringLiteral("A B"));
        QTest::newRow("no title") << QString() << RestoreQuestion;
    }
    void questionNamesTheLabel()
    {
        QFETCH(QString, title);
        QFETCH(QString, question);
        AppFixture app;
        app.WriteFile("Kovrina.sty", AppFixture::SmallLibrary());
        QVERIFY(!LeaveJournal(SomeTexts(title), QString()).isEmpty());
        // The answer plays no part here; it only lets StartUp get past the question.
        app.Platform.Answers = {MsgAnswer::No};
        QVERIFY(StartUp(QString()));
        QCOMPARE(app.Platform.Messages.size(), 1);
        QCOMPARE(app.Platform.Messages[0].Text, question);
    }

    void startUpAnswered_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("kept");
        QTest::newRow("No removes the journal") << int(MsgAnswer::No) << false;
        QTest::newRow("closed without an answer keeps it for the next start") << int(MsgAnswer::Cancel) << true;
    }
    void startUpAnswered()
    {
        QFETCH(int, answer);
        QFETCH(bool, kept);
        AppFixture app;
        app.WriteFile("Kovrina.sty", AppFixture::SmallLibrary());
        const QString left = LeaveJournal(SomeTexts(QStringLiteral("消えたラベル")), QString());
        app.Platform.Answers = {MsgAnswer(answer)};
        QVERIFY(StartUp(QString()));
        QCOMPARE(app.Platform.Messages.size(), 1);
        QCOMPARE(app.Platform.Messages[0].Text, QuestionAbout(QStringLiteral("消えたラベル")));
        QCOMPARE(MainWindow()->Title->text(), QString());
        QVERIFY(!CurrentLabel().IsModified());
        QCOMPARE(MainWindow()->windowTitle(), QStringLiteral("Kovrina[新規]"));
        QCOMPARE(QFile::exists(left), kept);
        QCOMPARE(StateFiles().size(), kept ? 2 : 0);
    }

    // Each row but the first leaves something in the state folder that looks like a journal yet
    // must not lead to a question.
    void startUpAsksNothing_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::newRow("no journal") << "none";
        QTest::newRow("the journal of an instance that runs") << "alive";
        QTest::newRow("a label named on the command line") << "command line";
        QTest::newRow("a lock left without a journal, which goes") << "lock only";
        // Only a file of the state folder's own is a journal or a lock: what a link points at
        // is someone's other file, which a restored journal would be written over.
        QTest::newRow("a journal that is a link to a label elsewhere") << "journal link";
        QTest::newRow("a lock that is a link to a file elsewhere") << "lock link";
        QTest::newRow("the journal of another user") << "another user";
    }
    void startUpAsksNothing()
    {
        QFETCH(QString, situation);
        AppFixture app;
        app.WriteFile("Kovrina.sty", AppFixture::SmallLibrary());
        QString commandLine;
        QString left;
        // Declared outside the branch below so that the lock is held until the test ends, all
        // through StartUp.
        InstanceLock alive;
        if (situation != "none")
            left = LeaveJournal(SomeTexts(QStringLiteral("消えたラベル")), QString());
        if (situation == "alive") {
            QString lock = left;
            lock.replace(QStringLiteral(".KVT"), QStringLiteral(".lock"));
            // Holding the lock is what marks an instance as running; the journal beside it is then
            // left to its owner.
            QVERIFY(alive.Take(lock));
        } else if (situation == "command line") {
            // A label asked for by name has precedence. The left journal is neither offered nor
            // removed, so a later start can still offer it.
            commandLine = app.PathOf("given.KVT");
            app.WriteFile("given.KVT", LabelFileBytes(SomeTexts(QStringLiteral("指定")), LabelStyle{}));
        } else if (situation == "lock only") {
            QVERIFY(QFile::remove(left));
        } else if (situation == "another user") {
            if (::geteuid() != 0)
                QSKIP("only root can give a file to another user");
            QString lock = left;
            lock.replace(QStringLiteral(".KVT"), QStringLiteral(".lock"));
            // Both files change hands, so the journal and its lock agree on the foreign owner.
            for (const QString& path : {left, lock})
                QCOMPARE(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
        }
        const QByteArray elsewhere = LabelFileBytes(SomeTexts(QStringLiteral("別の所")), LabelStyle{});
        if (situation.endsWith("link")) {
            app.WriteFile("elsewhere.KVT", elsewhere);
            QString link = left;
            if (situation == "lock link")
                link.replace(QStringLiteral(".KVT"), QStringLiteral(".lock"));
            // The real file has to go first, because QFile::link does not replace an existing one.
            QVERIFY(QFile::remove(link));
            QVERIFY(QFile::link(app.PathOf("elsewhere.KVT"), link));
            // Queued although no question is expected: if one came, Yes would restore the linked
            // label, and the checks on the messages and on the other file would show it.
            app.Platform.Answers = {MsgAnswer::Yes};
            SetRecoveryDelays(50, 10000);
        }
        QVERIFY(StartUp(commandLine));
        // Set back before the checks, since a failing one leaves the test at once. The edit below
        // may thus take two seconds to reach a journal, well within the ten that Eventually
        // allows.
        SetRecoveryDelays(2000, 10000);
        QVERIFY(app.Platform.Messages.isEmpty());
        if (situation.endsWith("link")) {
            TypeText(MainWindow()->Title, QStringLiteral("新しい"));
            QVERIFY(Eventually([&] {
                return !RecoveryJournalPath().isEmpty() &&
                       ReadLabelFile(RecoveryJournalPath()).Texts[Field_Title].endsWith(QStringLiteral("新しい"));
            }));
            // Compared only after this instance has written a journal of its own, the moment at
            // which a followed link would have changed the other file.
            QCOMPARE(Bytes(app.PathOf("elsewhere.KVT")), elsewhere);
        }
        if (situation == "command line")
            QCOMPARE(MainWindow()->Title->text(), QStringLiteral("指定"));
        // An empty folder shows two things: the orphaned lock was cleared, and a new instance
        // makes no files of its own before it has a label to keep.
        if (situation == "lock only")
            QVERIFY(StateFiles().isEmpty());
        else if (situation != "none")
            QVERIFY(QFile::exists(left));
    }

    // The real box of the question: Yes and No, Yes the default; Esc and the close box answer
    // neither, so a journal is not removed by a key pressed in passing.
    void theRealYesNoBox_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("answer");
        // Cancel is the answer that startUpAnswered shows to keep the journal.
        QTest::newRow("Esc answers neither") << int(Qt::Key_Escape) << int(MsgAnswer::Cancel);
        QTest::newRow("Return takes the default, Yes") << int(Qt::Key_Return) << int(MsgAnswer::Yes);
        QTest::newRow("the access key of No") << int(Qt::Key_N) << int(MsgAnswer::No);
    }
    void theRealYesNoBox()
    {
        QFETCH(int, key);
        QFETCH(int, answer);
        AppFixture app;
        QtPlatform real;
        SetPlatform(&real);
        QStringList shown;
        QString title;
        // Queued first because MessageBox does not return until the box closes; the box's own
        // event loop runs this.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            title = box->windowTitle();
            // Lists each button that the user can see as the hexadecimal value of its standard
            // button, with a star after the default. A button that the box holds but hides is left
            // out.
            for (QAbstractButton* b : box->buttons())
                if (b->isVisibleTo(box))
                    shown << QString::number(box->standardButton(b), 16) + (b == static_cast<QAbstractButton*>(box->defaultButton()) ? "*" : "");
            QTest::keyClick(box, Qt::Key(key));
        });
        const MsgAnswer got = real.MessageBox(RestoreQuestion, MsgButtons::YesNo, 1, MsgIcon::None);
        // Put back before the checks: a failing one returns at once, and the program would be left
        // with a pointer to the local platform.
        SetPlatform(&app.Platform);
        QCOMPARE(title, QStringLiteral("Kovrina"));
        QCOMPARE(shown, (QStringList{QString::number(QMessageBox::Yes, 16) + "*", QString::number(QMessageBox::No, 16)}));
        QCOMPARE(int(got), answer);
    }

    void aLabelNamedOnTheCommandLineIsKeptBeforeItsFirstEdit()
    {
        // It counts as unsaved from the start: its journal comes without an edit.
        AppFixture app;
        app.WriteFile("Kovrina.sty", AppFixture::SmallLibrary());
        app.WriteFile("given.KVT", LabelFileBytes(SomeTexts(QStringLiteral("指定")), LabelStyle{}));
        // Set before StartUp, as no edit follows that would start the wait.
        SetRecoveryDelays(50, 10000);
        QVERIFY(StartUp(app.PathOf("given.KVT")));
        SetRecoveryDelays(2000, 10000);
        QVERIFY(Eventually([&] { return !RecoveryJournalPath().isEmpty(); }));
        QCOMPARE(ReadLabelFile(RecoveryJournalPath()).Texts[Field_Title], QStringLiteral("指定"));
    }

    void anUnwritableStateFolderLeavesTypingAlone()
    {
        Started s;
        QVERIFY(s.Form);
        // The state folder's place is taken by a file: no journal can be made there.
        const QString folder = UserStateFolder();
        QVERIFY(QDir().mkpath(QFileInfo(folder).absolutePath()));
        {
            QFile blocker(folder);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        TypeText(s.Form->TextBox[0], QStringLiteral("一曲目"));
        for (int round = 0; round < 30; ++round)
            RunEventLoop();
        TypeText(s.Form->TextBox[0], QStringLiteral("と二曲目"));
        for (int round = 0; round < 30; ++round)
            RunEventLoop();
        QCOMPARE(s.Form->TextBox[0]->toPlainText(), QStringLiteral("一曲目と二曲目"));
        QVERIFY(CurrentLabel().IsModified());
        QVERIFY(s.App.Platform.Messages.isEmpty());
        QVERIFY(RecoveryJournalPath().isEmpty());
        // Once the place can take files, the next edit writes the journal.
        QVERIFY(QFile::remove(folder));
        TypeText(s.Form->TextBox[0], QStringLiteral("！"));
        QVERIFY(Eventually([&] { return !RecoveryJournalPath().isEmpty(); }));
        QCOMPARE(ReadLabelFile(RecoveryJournalPath()).Texts[Field_Contents1], QStringLiteral("一曲目と二曲目！"));
    }
};

QTEST_MAIN(TestRecovery)
#include "test_recovery.moc"
