// The Open, Overwrite and Save As commands through the scripted platform: what each case
// leaves behind, every message, the dialogs' settings and their failures.
#include "app/FileCommands.h"
#include "core/Cp932.h"
#include "core/Document.h"
#include "files/LabelFile.h"
#include "files/Version4Import.h"
#include "platform/Translations.h"
#include "tests/support/AppFixture.h"
#include "tests/support/LabelBytes.h"

#include <QDir>
#include <QtTest>
#include <csignal>
#include <sys/resource.h>

namespace {

// The wording is spelled out here instead of being taken from the program, so a changed message
// shows up as a failed comparison. Line breaks inside the messages are \r\n.
const QString OpenQuestion = QStringLiteral("ファイルはまだ保存されていません．読み込んでもよろしいですか？");
const QString NewVersionQuestion = QStringLiteral("新バージョン形式で保存します");
const QString BufferMessage = QStringLiteral("FileName バッファを変更しました．\r\nファイル名をもう一度指定して下さい．");
const QString NotVersion4 = QStringLiteral("Kovrinaのファイルではありません．");

// Cases build one before they touch CurrentLabel() or ComDia(), which are reached through global
// functions and not through the fixture. Its app member supplies the scripted platform and the
// folder the test files go into.
struct LabelFixture {
    AppFixture app;
};

// A version-5 file in short form: the signature, the title, then the remaining strings. The title
// starts at offset 12, behind eleven signature characters and their zero byte. Loading it must
// give one style element, where FillWindow leaves 20, so the element count alone tells which label
// stands in the window.
const QByteArray GoodVersion5 = Stored({"KOVRINAV500", "From file", "", "", "", "", "", "", "",
                                        "0", "0", "F", "9", "False", "False", "0", "0",
                                        "1", "3", "0", "0", "10", "0", "", "", "", ""});

// Builds a version-4 file around a signature given by the caller, so a good and a bad file differ
// in nothing but those first bytes. The signature has to fit into Version4RecordSize, since the
// padding is computed as the difference.
QByteArray Version4(const QByteArray& signature)
{
    QByteArray file = signature + QByteArray(Version4RecordSize - signature.size(), ' ');
    // The title goes in at offset 12, right behind a 12-byte signature such as "KOVRINAV400 ".
    // Seven bytes replace seven spaces, which keeps the record at its fixed length and the parts
    // behind it in place.
    file.replace(12, 7, "From v4");
    return file + QByteArray(78, '\0') + QByteArray("BOX") + QByteArray(138, '\0') + QByteArray(141, '\0');
}

// The label that stands in the window before a command: other texts, a style of 20 elements.
void FillWindow(const QString& path, bool saved)
{
    for (int i = 0; i < LabelFieldCount; ++i)
        CurrentLabel().SetText(i, QStringLiteral("before"));
    LabelStyle style;
    for (int i = 0; i < 20; ++i) {
        style.Elements[i].Kind = Kind_LIN;
        style.Elements[i].Values[0] = QStringLiteral("3");
    }
    CurrentLabel().SetStyle(style);
    // Path and caption are separate state: setting the path does not by itself settle what the
    // caption shows, so both are brought in line here before a command runs.
    CurrentLabel().SetPath(path);
    CurrentLabel().UpdateCaption();
    // The flag is set last, so it ends as the caller asked whatever the setters above did to it.
    CurrentLabel().SetModified(!(saved));
}

// Keeps the order of the calls, so one comparison with a list checks how many messages came, in
// which order and with which words.
QStringList TextsOf(const QList<MessageCall>& calls)
{
    QStringList texts;
    for (const MessageCall& m : calls)
        texts << m.Text;
    return texts;
}

// The data rows carry answers as plain integers. They come from the constants Ok and Cancel below,
// which makes this cast the exact reverse of the one there.
QList<MsgAnswer> AnswersOf(const QList<int>& answers)
{
    QList<MsgAnswer> out;
    for (int a : answers)
        out << static_cast<MsgAnswer>(a);
    return out;
}

const int Ok = int(MsgAnswer::Ok);
const int Cancel = int(MsgAnswer::Cancel);

// What a label file written from the window now holds.
QByteArray ExpectedFile()
{
    // Computed from the window at the moment of the call, so it belongs after the command, when
    // the label in memory is the one that should be on disk.
    return TextPartBytes(CurrentLabel().Texts()) + StylePartBytes(CurrentLabel().Style());
}

}  // namespace

// Qt Test runs each slot once for every row of the slot with the same name and the ending _data. A
// case queues the answers to message boxes and dialogs first, because a command runs to its end
// without returning to the test, and afterwards reads the recorded Messages and Dialogs.
class TestFileCommands : public QObject {
    Q_OBJECT
private slots:
    // Names in the rows are files of the program folder; "<cancel>" cancels the dialog,
    // "<none>" means no dialog is shown, "<old>" the document's path before the command.
    void open_data()
    {
        // The values of a row must follow in the order of these columns and have their types. A
        // plain string literal in a row is stored as a QString, which is why the text columns can
        // be filled without a conversion.
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("savedAfter");

        const QString before = QStringLiteral("before");
        QTest::newRow("cancel in the unsaved-changes question")
            << false << QList<int>{Cancel} << "<none>" << QStringList{OpenQuestion} << before << "<old>" << "<old>" << false;
        // Cancelling the dialog is not without effect: the path is emptied and the label counts as
        // unsaved afterwards, although it was saved before. The caption keeps the old name.
        QTest::newRow("a saved document is not asked; dialog cancelled")
            << true << QList<int>{} << "<cancel>" << QStringList{} << before << "" << "<old>" << false;
        QTest::newRow("open dialog cancelled after the question")
            << false << QList<int>{Ok} << "<cancel>" << QStringList{OpenQuestion} << before << "" << "<old>" << false;
        // The chosen name becomes the path even though nothing can be loaded from it, while the
        // caption stays with the old name. Compare the wrong signature below, where the caption
        // moves along too.
        QTest::newRow("the named file does not exist")
            << true << QList<int>{} << "missing.KVT" << QStringList{} << before << "missing.KVT" << "<old>" << false;
        QTest::newRow(".KVT with the right signature")
            << true << QList<int>{} << "good.KVT" << QStringList{} << "From file" << "good.KVT" << "good.KVT" << true;
        QTest::newRow(".kvt in lower case is a label file too")
            << true << QList<int>{} << "lower.kvt" << QStringList{} << "From file" << "lower.kvt" << "lower.kvt" << true;
        // The file exists, so path and caption take its name, but the texts and the style of the
        // old label remain and the label counts as unsaved.
        QTest::newRow(".KVT with a wrong signature: no message")
            << true << QList<int>{} << "bad.KVT" << QStringList{} << before << "bad.KVT" << "bad.KVT" << false;
        QTest::newRow(".KVS with the right signature")
            << true << QList<int>{} << "good.KVS" << QStringList{} << "From v4" << "good.KVS" << "good.KVS" << true;
        QTest::newRow(".kvs in lower case is imported")
            << true << QList<int>{} << "lower.kvs" << QStringList{} << "From v4" << "lower.kvs" << "lower.kvs" << true;
        // Unlike a bad .KVT, a bad .KVS is announced. What is left behind is the same in both
        // cases: the new name with the old contents, unsaved.
        QTest::newRow(".KVS with a wrong signature")
            << true << QList<int>{} << "bad.KVS" << QStringList{NotVersion4} << before << "bad.KVS" << "bad.KVS" << false;
        // The file holds the same valid bytes as good.KVT, so this row shows that the ending
        // decides on the reader before the contents are looked at.
        QTest::newRow("any other ending reads nothing")
            << true << QList<int>{} << "other.txt" << QStringList{} << before << "other.txt" << "other.txt" << false;
        QTest::newRow("spaces around the name are removed")
            << true << QList<int>{} << "  good.KVT " << QStringList{} << "From file" << "good.KVT" << "good.KVT" << true;
        // The message contains the full path, which is not known until the fixture has made its
        // folder. The row therefore holds a placeholder that open() expands.
        QTest::newRow("a folder named like a label file is reported")
            << true << QList<int>{} << "folder.KVT" << QStringList{"<read folder.KVT>"} << before << "folder.KVT"
            << "folder.KVT" << false;
    }
    void open()
    {
        QFETCH(bool, saved);
        QFETCH(QList<int>, answers);
        QFETCH(QString, chosen);
        QFETCH(QStringList, messages);
        QFETCH(QString, title);
        QFETCH(QString, path);
        QFETCH(QString, caption);
        QFETCH(bool, savedAfter);

        LabelFixture f;
        f.app.WriteFile("good.KVT", GoodVersion5);
        f.app.WriteFile("lower.kvt", GoodVersion5);
        // A version-4 signature under the version-5 ending, so it is the signature check that has
        // to turn the file down.
        f.app.WriteFile("bad.KVT", "KOVRINAV400");
        f.app.WriteFile("good.KVS", Version4("KOVRINAV400 "));
        f.app.WriteFile("lower.kvs", Version4("KOVRINAV400 "));
        // Complete version-4 layout with nothing wrong except the signature.
        f.app.WriteFile("bad.KVS", Version4("KOVRINAV500 "));
        f.app.WriteFile("other.txt", GoodVersion5);
        QDir(f.app.Platform.Folder).mkdir("folder.KVT");
        // No file is written under this name. It serves as the document's path alone, so a path or
        // caption that still shows it was left untouched by the command.
        const QString oldPath = f.app.PathOf("old.KVT");
        FillWindow(oldPath, saved);

        f.app.Platform.Answers = AnswersOf(answers);
        if (chosen == QStringLiteral("<cancel>"))
            f.app.Platform.DialogAnswers << ScriptedPlatform::Cancel();
        else if (chosen != QStringLiteral("<none>"))
            f.app.Platform.DialogAnswers << ScriptedPlatform::ChooseFile(
                QString(chosen).replace(chosen.trimmed(), f.app.PathOf(chosen.trimmed())));
        OpenCommand();

        QCOMPARE(f.app.Platform.Dialogs.size(), chosen == QStringLiteral("<none>") ? 0 : 1);
        // Expands the placeholder: "<read " is six characters long, so mid(6) of "<read
        // folder.KVT>" gives "folder.KVT>", and chopped(1) takes off the closing bracket.
        for (QString& m : messages) {
            if (m.startsWith(QStringLiteral("<read ")))
                m = QStringLiteral("ファイルを読み込めませんでした．\r\n") + f.app.PathOf(m.mid(6).chopped(1)) +
                    QStringLiteral("\r\nファイルではなくフォルダです．");
        }
        QCOMPARE(TextsOf(f.app.Platform.Messages), messages);
        QCOMPARE(CurrentLabel().Text(Field_Title), title);
        // The style is checked together with the title, so a load that replaced the texts but not
        // the elements, or the reverse, fails here.
        QCOMPARE(CurrentLabel().Style().ElementCount(), title == QStringLiteral("before") ? 20 : 1);
        // "<old>" means the path of before, an empty string means that the document has no path,
        // and anything else is a name in the program folder.
        const QString expectedPath = path == QStringLiteral("<old>") ? oldPath : path.isEmpty() ? QString() : f.app.PathOf(path);
        QCOMPARE(CurrentLabel().Path(), expectedPath);
        QCOMPARE(CurrentLabel().Caption(), QStringLiteral("Kovrina[") + (caption == QStringLiteral("<old>") ? QStringLiteral("old.KVT") : caption) + u']');
        QCOMPARE(CurrentLabel().IsModified(), !savedAfter);
    }

    void openQuestionAndDialogSettings()
    {
        LabelFixture f;
        FillWindow(QString(), false);
        // The dialog settings are shared between calls, so leftovers are planted here. Open has to
        // put the filter index back to 1, while the file name and the flags go through to the
        // dialog unchanged.
        ComDia().FileName = QStringLiteral("left by the last dialog");
        ComDia().Flags = 77;
        ComDia().FilterIndex = 3;
        f.app.Platform.Answers << MsgAnswer::Ok;
        f.app.Platform.DialogAnswers << ScriptedPlatform::Cancel();
        OpenCommand();
        const MessageCall& q = f.app.Platform.Messages.at(0);
        QCOMPARE(q.Text, OpenQuestion);
        QCOMPARE(q.Buttons, MsgButtons::OkCancel);
        // The second button of an OK/Cancel box is Cancel, so pressing Enter without reading keeps
        // the unsaved label.
        QCOMPARE(q.DefaultButton, 2);
        QCOMPARE(q.Icon, MsgIcon::None);
        QCOMPARE(q.Title, QStringLiteral("Kovrina"));
        const DialogCall& d = f.app.Platform.Dialogs.at(0);
        QCOMPARE(d.Kind, DialogKind::Open);
        QCOMPARE(d.Settings.Filter, QStringLiteral("KovrinaVer5のﾌｧｲﾙ(*.KVT)|*.KVT|KovrinaVer4のﾌｧｲﾙ(*.KVS)|*.KVS"));
        QCOMPARE(d.Settings.FilterIndex, 1);
        QCOMPARE(d.Settings.FileName, QStringLiteral("left by the last dialog"));
        QCOMPARE(d.Settings.Flags, 77);
        // Twice the length of the program folder's path plus 1024: a path of 30 characters gives
        // 1084.
        QCOMPARE(int(d.Settings.MaxFileSize), 2 * int(f.app.Platform.Folder.size()) + 1024);
        QVERIFY(!d.Settings.CancelError);
    }

    // LoadLabelFile replaces the contents and leaves path and saved state to its caller. The path
    // stays empty, the caption built from it is that of a new label, and the label counts as
    // unsaved although it began as saved and the load succeeded.
    void loadSetsTheCaptionFromPathAsItIs()
    {
        LabelFixture f;
        f.app.WriteFile("good.KVT", GoodVersion5);
        FillWindow(QString(), true);
        QVERIFY(LoadLabelFile(f.app.PathOf("good.KVT")));
        QCOMPARE(CurrentLabel().Caption(), QStringLiteral("Kovrina[新規]"));
        QVERIFY(CurrentLabel().Path().isEmpty());
        QVERIFY(CurrentLabel().IsModified());
    }

    void bufferSizes()
    {
        LabelFixture f;
        // The folder need not exist, since nothing is written in this case and the length of the
        // name is all that counts.
        f.app.Platform.Folder = QStringLiteral("/a/b");   // 4 characters: n = 8
        InitFileDialogBuffer();
        QCOMPARE(int(ComDia().MaxFileSize), 8 + 256);
        FillWindow(QString(), true);
        // The Save dialog keeps the size set last.
        f.app.Platform.DialogAnswers << ScriptedPlatform::Cancel();
        // Save As does not compute a size of its own as Open does, so the 264 set by
        // InitFileDialogBuffer must arrive in the dialog.
        SaveAsCommand();
        QCOMPARE(int(f.app.Platform.Dialogs.at(0).Settings.MaxFileSize), 8 + 256);
    }

    void bufferTooSmallTwice_data()
    {
        QTest::addColumn<bool>("open");
        QTest::newRow("Open dialog") << true;
        QTest::newRow("Save dialog") << false;
    }
    // When the dialog reports that its name buffer is too small, the user is told, the buffer
    // grows by 1024 and the dialog comes up again. Two failures before a success show that this
    // repeats and that the growth adds up.
    void bufferTooSmallTwice()
    {
        QFETCH(bool, open);
        LabelFixture f;
        f.app.WriteFile("good.KVT", GoodVersion5);
        FillWindow(QString(), true);
        // Has to run before the next line, which reads the size from ComDia() in the Save case.
        InitFileDialogBuffer();
        // With a folder path of 30 characters Open starts at 60 + 1024 = 1084 and goes on with
        // 2108 and 3132. Save starts at 60 + 256 = 316 and goes on with 1340 and 2364.
        const int start = open ? 2 * int(f.app.Platform.Folder.size()) + 1024 : ComDia().MaxFileSize;
        f.app.Platform.DialogAnswers << ScriptedPlatform::Fail(Err_FileNameBufferSmall)
                                     << ScriptedPlatform::Fail(Err_FileNameBufferSmall)
                                     << ScriptedPlatform::ChooseFile(f.app.PathOf(open ? "good.KVT" : "new.KVT"));
        if (open)
            OpenCommand();
        else
            SaveAsCommand();
        QCOMPARE(f.app.Platform.Dialogs.size(), 3);
        // The recorded calls differ in size, so each holds the settings as they were when that
        // dialog was shown.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(int(f.app.Platform.Dialogs[i].Settings.MaxFileSize), start + 1024 * i);
        // The grown size stays in the shared settings after the command, where a later Save dialog
        // picks it up.
        QCOMPARE(int(ComDia().MaxFileSize), start + 2048);
        QCOMPARE(TextsOf(f.app.Platform.Messages), (QStringList{BufferMessage, BufferMessage}));
        QCOMPARE(f.app.Platform.Messages[0].Buttons, MsgButtons::Ok);
        QVERIFY(!CurrentLabel().IsModified());
        if (open)
            QCOMPARE(CurrentLabel().Text(Field_Title), QStringLiteral("From file"));
        else
            QVERIFY(QFile::exists(f.app.PathOf("new.KVT")));
    }

    void unexpectedDialogError_data()
    {
        QTest::addColumn<bool>("open");
        QTest::addColumn<int>("error");
        QTest::newRow("Open dialog") << true << 28663;
        // A negative number must come out with its sign, both in the message and in the log.
        QTest::newRow("Save dialog, a negative number") << false << -5;
    }
    void unexpectedDialogError()
    {
        QFETCH(bool, open);
        QFETCH(int, error);
        LabelFixture f;
        FillWindow(QString(), false);
        f.app.Platform.Answers << MsgAnswer::Ok;   // the unsaved-changes question of Open
        f.app.Platform.DialogAnswers << ScriptedPlatform::Fail(error);
        // These functions are called directly instead of the commands because they return whether
        // the work was done, and after such an error that has to be false.
        if (open)
            QVERIFY(!OpenLabelFile());
        else
            QVERIFY(!SaveLabelFile(false));
        QCOMPARE(f.app.Platform.Dialogs.size(), 1);
        // The scripted platform counts the request to end the program and returns, so the code
        // behind it runs on. That is why the label and the folder are still checked below.
        QCOMPARE(f.app.Platform.EndProgramCalls, 1);
        // The last message is taken because in the Open row the question about unsaved changes
        // comes before it.
        const MessageCall& last = f.app.Platform.Messages.last();
        QCOMPARE(last.Text, QStringLiteral("予期しないエラーが発生しました（エラー番号 %1）．\r\n終了します．").arg(error));
        // The log is stored in code page 932 and has to be decoded before its Japanese text can be
        // compared.
        const QString log = DecodeCp932(f.app.ReadFile("Error"));
        QVERIFY2(log.contains(QStringLiteral("エラー番号：%1\r\n").arg(error)), qPrintable(log));
        QCOMPARE(CurrentLabel().Text(Field_Title), QStringLiteral("before"));
        QVERIFY(CurrentLabel().IsModified());
        QCOMPARE(QDir(f.app.Platform.Folder).entryList(QDir::Files), QStringList{"Error"});   // nothing saved
    }

    void save_data()
    {
        QTest::addColumn<QString>("before");     // the document's path before
        QTest::addColumn<bool>("overwrite");     // Overwrite, else Save As
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QString>("dialog");     // "<none>", "<cancel>", "<preset>" (keep it) or a name
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("preset");     // the name the Save dialog proposes
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("saved");

        QTest::newRow("Overwrite of a new document asks for a name")
            << "" << true << QList<int>{} << "new.KVT" << QStringList{} << "" << "new.KVT" << "new.KVT" << true;
        QTest::newRow("Overwrite of a version-5 path writes at once")
            << "d.kvt" << true << QList<int>{} << "<none>" << QStringList{} << "" << "d.kvt" << "d.kvt" << true;
        // The proposed name is the old path with its last four characters replaced: old.KVS
        // becomes old.KVT. The old file is thus not the target.
        QTest::newRow("Overwrite of a version-4 path asks, then proposes .KVT")
            << "old.KVS" << true << QList<int>{Ok} << "<preset>" << QStringList{NewVersionQuestion} << "old.KVT"
            << "old.KVT" << "old.KVT" << true;
        // Cancel stops before the dialog, so the version-4 path stays. That differs from
        // cancelling the Save dialog, which empties the path.
        QTest::newRow("Cancel in the new-version question")
            << "old.KVS" << true << QList<int>{Cancel} << "<none>" << QStringList{NewVersionQuestion} << "" << ""
            << "old.KVS" << false;
        // The four characters are cut without looking for a dot: a path ending in "/disc" becomes
        // one ending in "/.KVT". The question appears for Save As as well, since the path does not
        // end in .KVT.
        QTest::newRow("the last four characters go whatever they are")
            << "disc" << false << QList<int>{Ok} << "<preset>" << QStringList{NewVersionQuestion} << ".KVT" << ".KVT"
            << ".KVT" << true;
        QTest::newRow("Save As of a version-5 path still asks, with the path preset")
            << "d.kvt" << false << QList<int>{} << "<preset>" << QStringList{} << "d.kvt" << "d.kvt" << "d.kvt" << true;
        QTest::newRow("Save As to another name")
            << "d.kvt" << false << QList<int>{} << "e.KVT" << QStringList{} << "d.kvt" << "e.KVT" << "e.KVT" << true;
        // The path is already given up when the dialog is cancelled, although the caption goes on
        // showing the old name.
        QTest::newRow("Save dialog cancelled leaves no path")
            << "d.kvt" << false << QList<int>{} << "<cancel>" << QStringList{} << "d.kvt" << "" << "" << false;
        QTest::newRow("Save dialog cancelled after the new-version question")
            << "old.KVS" << true << QList<int>{Ok} << "<cancel>" << QStringList{NewVersionQuestion} << "old.KVT" << ""
            << "" << false;
        // A .KVT that Open could not read keeps its name as the document's path: Overwrite
        // does not replace it unasked, the Save dialog (which asks before replacing) comes up.
        QTest::newRow("Overwrite over a file that is no label shows the Save dialog")
            << "other.kvt" << true << QList<int>{} << "<preset>" << QStringList{} << "other.kvt" << "other.kvt"
            << "other.kvt" << true;
        QTest::newRow("that dialog cancelled leaves the file as it was")
            << "other.kvt" << true << QList<int>{} << "<cancel>" << QStringList{} << "other.kvt" << "" << "" << false;
    }
    void save()
    {
        QFETCH(QString, before);
        QFETCH(bool, overwrite);
        QFETCH(QList<int>, answers);
        QFETCH(QString, dialog);
        QFETCH(QStringList, messages);
        QFETCH(QString, preset);
        QFETCH(QString, written);
        QFETCH(QString, path);
        QFETCH(bool, saved);

        LabelFixture f;
        // The length is given because the text contains a zero byte, at which a plain literal
        // would end: 11 signature characters, the zero and 9 more make 21. The signature is what
        // lets Overwrite replace this file without the dialog, unlike other.kvt.
        const QByteArray oldBytes("KOVRINAV500\0old bytes", 21);
        const QByteArray otherBytes("not a label");
        f.app.WriteFile("d.kvt", oldBytes);
        f.app.WriteFile("other.kvt", otherBytes);
        const QString beforePath = before.isEmpty() ? QString() : f.app.PathOf(before);
        FillWindow(beforePath, false);
        const QString captionBefore = CurrentLabel().Caption();
        // Unusual values that the Save dialog is expected to pass on as they are. They are looked
        // for again in the recorded settings below.
        ComDia().FilterIndex = 3;
        ComDia().MaxFileSize = 999;
        f.app.Platform.Answers = AnswersOf(answers);
        if (dialog == QStringLiteral("<cancel>"))
            f.app.Platform.DialogAnswers << ScriptedPlatform::Cancel();
        else if (dialog == QStringLiteral("<preset>"))
            f.app.Platform.DialogAnswers << ScriptedPlatform::Accept();
        else if (dialog != QStringLiteral("<none>"))
            f.app.Platform.DialogAnswers << ScriptedPlatform::ChooseFile(f.app.PathOf(dialog));
        if (overwrite)
            OverwriteCommand();
        else
            SaveAsCommand();

        QCOMPARE(f.app.Platform.Unscripted, 0);
        QCOMPARE(TextsOf(f.app.Platform.Messages), messages);
        if (!messages.isEmpty()) {
            QCOMPARE(f.app.Platform.Messages[0].Buttons, MsgButtons::OkCancel);
            // Here the first button is the default, so Enter goes on with the save. The question
            // before discarding an unsaved label defaults to the second.
            QCOMPARE(f.app.Platform.Messages[0].DefaultButton, 1);
        }
        QCOMPARE(f.app.Platform.Dialogs.size(), dialog == QStringLiteral("<none>") ? 0 : 1);
        if (!f.app.Platform.Dialogs.isEmpty()) {
            const CommonDialog& d = f.app.Platform.Dialogs[0].Settings;
            QCOMPARE(f.app.Platform.Dialogs[0].Kind, DialogKind::Save);
            // A label never saved is offered its title as the name.
            QCOMPARE(d.FileName, preset.isEmpty() ? QStringLiteral("before.KVT") : f.app.PathOf(preset));
            QCOMPARE(d.Filter, QStringLiteral("Kovrinaのﾌｧｲﾙ(*.KVT)|*.KVT"));
            QCOMPARE(d.Flags, OFN_OVERWRITEPROMPT);
            QCOMPARE(d.DefaultExt, QStringLiteral("KVT"));
            QCOMPARE(d.FilterIndex, 3);
            QCOMPARE(int(d.MaxFileSize), 999);
        }
        // Hidden files are listed too, so a temporary file with a leading dot left behind by a
        // save would make the lists differ.
        QStringList files = QDir(f.app.Platform.Folder).entryList(QDir::Files | QDir::Hidden);
        QStringList expectedFiles{"d.kvt", "other.kvt"};
        if (!written.isEmpty() && !expectedFiles.contains(written))
            expectedFiles << written;
        // A saved file goes first in the recent files, which live in the settings file.
        if (saved)
            expectedFiles << QStringLiteral("Kovrina.ini");
        // Both lists are sorted by the same rule, because QDir orders names without regard to
        // case, and QStringList::sort() puts "Kovrina.ini" before "d.kvt".
        files.sort();
        expectedFiles.sort();
        QCOMPARE(files, expectedFiles);
        // Whichever of the two existing files was not the target must still hold its old bytes.
        if (written != QStringLiteral("d.kvt"))
            QCOMPARE(f.app.ReadFile("d.kvt"), oldBytes);
        if (written != QStringLiteral("other.kvt"))
            QCOMPARE(f.app.ReadFile("other.kvt"), otherBytes);
        if (!written.isEmpty())
            QCOMPARE(f.app.ReadFile(written), ExpectedFile());
        QCOMPARE(CurrentLabel().Path(), path.isEmpty() ? QString() : f.app.PathOf(path));
        // The caption follows a completed save, not the path: after a cancelled dialog the path is
        // empty and the caption is still the earlier one.
        QCOMPARE(CurrentLabel().Caption(), written.isEmpty() ? captionBefore : QStringLiteral("Kovrina[") + written + u']');
        QCOMPARE(CurrentLabel().IsModified(), !saved);
    }

    // A save that cannot be completed tells where and why, leaves what was at the path as it
    // was and leaves the document unsaved. The name just chosen stays the document's path.
    void failedWrite_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("reason");
        // A plain file used as a folder and a folder that is absent lead to the same reason, since
        // in both cases there is no folder to save into.
        QTest::newRow("the folder is a file") << "afile/x.KVT" << "保存先のフォルダがありません．";
        QTest::newRow("the folder does not exist") << "nofolder/x.KVT" << "保存先のフォルダがありません．";
        QTest::newRow("the target is a folder") << "folder.KVT" << "同じ名前のフォルダがあります．";
    }
    void failedWrite()
    {
        QFETCH(QString, target);
        QFETCH(QString, reason);
        LabelFixture f;
        f.app.WriteFile("afile", "not a folder");
        QDir(f.app.Platform.Folder).mkdir("folder.KVT");
        FillWindow(QString(), false);
        const QString path = f.app.PathOf(target);
        f.app.Platform.DialogAnswers << ScriptedPlatform::ChooseFile(path);
        SaveAsCommand();
        QCOMPARE(TextsOf(f.app.Platform.Messages),
                 QStringList{QStringLiteral("ファイルを保存できませんでした．\r\n") + path + QStringLiteral("\r\n") + reason});
        QCOMPARE(f.app.Platform.Messages[0].Icon, MsgIcon::Exclamation);
        QVERIFY(CurrentLabel().IsModified());
        // Path and caption part here: the path is the name just chosen, while the caption still
        // says that the label is new, because it moves on only when a save succeeds.
        QCOMPARE(CurrentLabel().Path(), path);
        QCOMPARE(CurrentLabel().Caption(), QStringLiteral("Kovrina[新規]"));
        QCOMPARE(f.app.ReadFile("afile"), QByteArray("not a folder"));
        QVERIFY(QFileInfo(f.app.PathOf("folder.KVT")).isDir());
        // The folder in the way must still be empty, which also rules out a temporary file left
        // inside it.
        QCOMPARE(QDir(f.app.PathOf("folder.KVT")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{});
    }

    // The file system refuses the bytes halfway (a file-size limit, which binds root too):
    // the old file stays byte for byte and no temporary file is left behind.
    void writeRefusedHalfwayKeepsTheOldFile()
    {
        LabelFixture f;
        FillWindow(QString(), false);
        LabelStyle style = CurrentLabel().Style();
        // Each element gets 4 times 35, that is 140 characters, so thirty elements already pass
        // the limit of 4096 bytes set below. A file below the limit would be written without an
        // error and the case would test nothing.
        for (int i = 0; i < MaxElements; ++i) {
            style.Elements[i].Kind = Kind_TEX;
            style.Elements[i].Values[7] = QStringLiteral("a long text to make the file large ").repeated(4);
        }
        CurrentLabel().SetStyle(style);
        // The file on disk has to carry the version-5 signature, as Overwrite would otherwise
        // bring up the Save dialog, for which no answer is queued.
        const QByteArray oldBytes = GoodVersion5;
        f.app.WriteFile("old.KVT", oldBytes);
        CurrentLabel().SetPath(f.app.PathOf("old.KVT"));

        rlimit saved{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit small = saved;
        // Lowering the soft limit alone keeps the hard one, so the process may raise it again
        // afterwards without special rights.
        small.rlim_cur = 4096;
        // Writing past the limit raises SIGXFSZ, which ends the process by default. With the
        // signal ignored the write fails with an error instead, and that is what the program has
        // to handle. It must be ignored before the limit takes effect.
        auto previous = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        OverwriteCommand();
        // Limit and signal are restored before the first check on the result, because a failing
        // QCOMPARE returns from the function at once and the limit holds for the whole process.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previous);

        QCOMPARE(f.app.Platform.Messages.size(), 1);
        // Only the beginning is compared. The reason behind the path depends on what the system
        // reports.
        QVERIFY2(f.app.Platform.Messages[0].Text.startsWith(QStringLiteral("ファイルを保存できませんでした．\r\n") +
                                                             CurrentLabel().Path() + QStringLiteral("\r\n")),
                 qPrintable(f.app.Platform.Messages[0].Text));
        QCOMPARE(f.app.ReadFile("old.KVT"), oldBytes);
        QVERIFY(CurrentLabel().IsModified());
        QCOMPARE(QDir(f.app.Platform.Folder).entryList(QDir::Files | QDir::Hidden), QStringList{"old.KVT"});
        // Once the limit is gone the same command succeeds.
        OverwriteCommand();
        QVERIFY(!CurrentLabel().IsModified());
        QCOMPARE(f.app.ReadFile("old.KVT"), ExpectedFile());
    }

    void unstorableCharacters_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("fontName");
        QTest::addColumn<QString>("named");   // empty: no question
        QTest::addColumn<QByteArray>("stored");   // how the title is stored
        QTest::newRow("accented letter") << QStringLiteral("café") << "F" << QStringLiteral("é (U+00E9)") << QByteArray("caf?");
        // Each character is named once, those of the title before those of the font name, so "éé"
        // and "Ærial" give two entries. In the file every occurrence is replaced, hence two
        // question marks.
        QTest::newRow("each character once, the style's too")
            << QStringLiteral("éé") << QStringLiteral("Ærial") << QStringLiteral("é (U+00E9)，Æ (U+00C6)") << QByteArray("??");
        // This character takes two 16-bit units in a QString but counts as one: one entry in the
        // message and one "?" in the file.
        QTest::newRow("a character beyond 16 bits")
            << QStringLiteral("a😀") << "F" << QStringLiteral("😀 (U+1F600)") << QByteArray("a?");
        // Strings in the file end at a zero byte, so a zero inside the title would cut it to "a".
        // It is named by its number alone, as it has nothing to show.
        QTest::newRow("a zero character would end the string early")
            << QString::fromLatin1("a\0b", 3) << "F" << QStringLiteral("(U+0000)") << QByteArray("a?b");
        // These three have a stored form, the bytes 81 60, 81 7C and 5C, so the file is written
        // without asking.
        QTest::newRow("look-alikes need no question")
            << QStringLiteral("〜−¥") << "F" << QString() << QByteArray::fromHex("8160817c5c");
    }
    void unstorableCharacters()
    {
        QFETCH(QString, title);
        QFETCH(QString, fontName);
        QFETCH(QString, named);
        QFETCH(QByteArray, stored);
        // Both answers are tried on every row that leads to a question, each with a fresh fixture,
        // so the file saved after OK cannot hide what Cancel did.
        for (const MsgAnswer answer : {MsgAnswer::Cancel, MsgAnswer::Ok}) {
            LabelFixture f;
            f.app.WriteFile("u.KVT", QByteArray("KOVRINAV500\0old bytes", 21));
            FillWindow(f.app.PathOf("u.KVT"), false);
            CurrentLabel().SetText(Field_Title, title);
            LabelStyle style = CurrentLabel().Style();
            style.Font.Name = fontName;
            CurrentLabel().SetStyle(style);
            f.app.Platform.Answers << answer;
            OverwriteCommand();
            // Without a question the answer plays no part, so the first pass is enough. The file
            // must have been written although Cancel was waiting in the queue.
            if (named.isEmpty()) {
                QVERIFY(f.app.Platform.Messages.isEmpty());
                // The title starts at offset 12. One byte more than its length is read, so the
                // terminator is compared too and a title that runs on is noticed.
                QCOMPARE(f.app.ReadFile("u.KVT").mid(12, stored.size() + 1), stored + '\0');
                return;
            }
            QCOMPARE(f.app.Platform.Messages.size(), 1);
            const MessageCall& q = f.app.Platform.Messages[0];
            QCOMPARE(q.Text, QStringLiteral("次の文字はファイルに保存できません：\r\n") + named +
                                 QStringLiteral("\r\n「?」に置き換えて保存しますか？"));
            QCOMPARE(q.Buttons, MsgButtons::OkCancel);
            // Enter chooses Cancel here, so characters are not replaced without a deliberate OK.
            QCOMPARE(q.DefaultButton, 2);
            QCOMPARE(q.Icon, MsgIcon::Exclamation);
            const QByteArray bytes = f.app.ReadFile("u.KVT");
            if (answer == MsgAnswer::Cancel) {
                QCOMPARE(bytes, QByteArray("KOVRINAV500\0old bytes", 21));
                QVERIFY(CurrentLabel().IsModified());
            } else {
                QCOMPARE(bytes.mid(12, stored.size() + 1), stored + '\0');
                QVERIFY(!bytes.contains("\xFC\xFC"));
                QVERIFY(!CurrentLabel().IsModified());
            }
        }
    }

    // With the English catalogue loaded the commands speak English, each message whole as the
    // catalogue gives it, and the boxes keep their buttons, default and title.
    void messagesInEnglish()
    {
        QCOMPARE(InstallLanguage(UiLanguage::English), UiLanguage::English);
        // The language holds for the whole process and the other cases compare Japanese texts. The
        // guard puts it back even when a failed check leaves the function early.
        const auto japaneseAgain = qScopeGuard([] { InstallLanguage(UiLanguage::Japanese); });
        LabelFixture f;
        f.app.WriteFile("u.KVT", QByteArray("KOVRINAV500\0old bytes", 21));
        f.app.WriteFile("bad.KVS", Version4("KOVRINAV500 "));
        FillWindow(QString(), false);
        QCOMPARE(CurrentLabel().Caption(), QStringLiteral("Kovrina[Untitled]"));
        FillWindow(f.app.PathOf("u.KVT"), false);
        CurrentLabel().SetText(Field_Title, QStringLiteral("éÆ"));
        // The first answer goes to the question about the characters, the second to the one about
        // the unsaved label. The refused save leaves the label unsaved, which is why opening asks
        // at all.
        f.app.Platform.Answers << MsgAnswer::Cancel << MsgAnswer::Ok;
        OverwriteCommand();
        // This command is given the path, so no file dialog is scripted.
        OpenPathCommand(f.app.PathOf("bad.KVS"));
        // The list of characters is joined with ", " in English, where the Japanese message uses a
        // full-width comma.
        QCOMPARE(TextsOf(f.app.Platform.Messages),
                 (QStringList{QStringLiteral("These characters cannot be saved in the file:\r\n"
                                             "é (U+00E9), Æ (U+00C6)\r\nSave them as \"?\" instead?"),
                              QStringLiteral("The file has not been saved yet. Open another one anyway?"),
                              QStringLiteral("This is not a Kovrina file.")}));
        QCOMPARE(f.app.Platform.Messages[0].Buttons, MsgButtons::OkCancel);
        QCOMPARE(f.app.Platform.Messages[0].DefaultButton, 2);
        QCOMPARE(f.app.Platform.Messages[2].Icon, MsgIcon::None);
        QCOMPARE(f.app.Platform.Messages[2].Title, QStringLiteral("Kovrina"));
        QCOMPARE(f.app.ReadFile("u.KVT"), QByteArray("KOVRINAV500\0old bytes", 21));
    }
};

// Supplies main(). The .moc include under it is needed because a class with Q_OBJECT is declared
// in a .cpp file.
QTEST_MAIN(TestFileCommands)
#include "test_filecommands.moc"
