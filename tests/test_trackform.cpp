// The track-list import in the window: the File menu's entry, the dialog through the scripted
// platform, what OK and Cancel leave, undo in the fields, and files dropped on the window.
#include "app/MainForm.h"
#include "app/Startup.h"
#include "app/Settings.h"
#include "app/TrackForm.h"
#include "core/DrawLabel.h"
#include "core/PainterSurface.h"
#include "core/RecordingSurface.h"
#include "core/Cp932.h"
#include "core/Document.h"
#include "core/MeasuredDrawing.h"
#include "platform/QtPlatform.h"
#include "files/LabelFile.h"
#include "tests/support/AppFixture.h"
#include "tests/support/AudioFixtures.h"
#include "tests/support/EnglishTexts.h"
#include "tests/support/PictureFixtures.h"
#include "tests/support/StartedWindow.h"
#include "tests/support/StyleElements.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPdfWriter>
#include <QBuffer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QUrl>
#include <QtTest>
#include <optional>

namespace {

using Started = StartedWindow;

// What the dialog showed when its modal loop would have begun, and the answer given.
struct DialogSeen {
    // Counts the runs instead of using a flag, so a test can tell a dialog that never opened (0)
    // from one that opened twice.
    int Shown = 0;
    QString Title;
    QString Artist;
    QString Time;
    // One entry for each box of Contents_Text, in order. The box gives its lines parted by \n,
    // while the window's fields use \r\n, so the same tracks compare differently in the two
    // places.
    QStringList Contents;
    QString Message;
    bool OkEnabled = false;
};

// Answers the dialog with OK or Cancel after an optional step, and remembers what it showed.
void Answer(ScriptedPlatform& platform, DialogSeen& seen, int answer, std::function<void(TrackForm&)> step = {})
{
    // The work is queued here and runs later, when the code under test opens the dialog. It holds
    // seen by reference, so the caller's DialogSeen must outlive that run; answer and step are
    // copied into it.
    platform.DialogRuns << ScriptedPlatform::Work<TrackForm>([&seen, answer, step](TrackForm& form) {
        // The step comes before the reading, so seen describes the dialog as the step left it,
        // with its clicks and ticks already applied.
        if (step)
            step(form);
        ++seen.Shown;
        seen.Title = form.Title_Text->text();
        seen.Artist = form.Artist_Text->text();
        seen.Time = form.Time_Text->text();
        // The list is appended to, unlike the other members, which are overwritten. Clearing it
        // keeps a second run on the same DialogSeen from adding to the boxes of the first.
        seen.Contents.clear();
        for (QPlainTextEdit* box : form.Contents_Text)
            seen.Contents << box->toPlainText();
        seen.Message = form.Message_Text->text();
        seen.OkEnabled = form.Ok_Key->isEnabled();
        // This value stands for the user's closing click. The tests pass QDialog::Accepted or
        // QDialog::Rejected.
        return answer;
    });
}

// A Shift-JIS sheet of four tracks; the audio file it names is not there.
QByteArray JapaneseSheet()
{
    // The starts 0:00, 3:00, 7:30 and 10:00 give the first three tracks the lengths 3:00, 4:30 and
    // 2:30. The fourth has no following start and no audio file to measure, so its length stays
    // unknown. Track 2 has a performer other than the disc's, and track 4 is written in half-width
    // kana.
    return ToCp932(QStringLiteral("PERFORMER \"山田花子\"\r\nTITLE \"夏の終わりに\"\r\nFILE \"album.flac\" WAVE\r\n"
                                  "  TRACK 01 AUDIO\r\n    TITLE \"夜明け\"\r\n    INDEX 01 00:00:00\r\n"
                                  "  TRACK 02 AUDIO\r\n    TITLE \"風のうた\"\r\n    PERFORMER \"鈴木一郎\"\r\n    INDEX 01 03:00:00\r\n"
                                  "  TRACK 03 AUDIO\r\n    TITLE \"海\"\r\n    INDEX 01 07:30:00\r\n"
                                  "  TRACK 04 AUDIO\r\n    TITLE \"ｻﾖﾅﾗ\"\r\n    INDEX 01 10:00:00\r\n"));
}

// Finds the widget that a key press for the field has to go to. A field without a case of its own
// is taken for a contents box, so the caller must pass a valid field number.
QWidget* FieldWidget(MainForm& form, int field)
{
    switch (field) {
    case Field_Title: return form.Title;
    case Field_SubTitle: return form.SubTitle;
    case Field_Time: return form.Time;
    case Field_Source: return form.Source;   // it has the focus and passes keys to its line
    case Field_Artist: return form.Artist;
    // Relies on the contents fields being numbered in a row: Field_Contents2 minus Field_Contents1
    // is 1, which picks the second box.
    default: return form.TextBox[static_cast<std::size_t>(field - Field_Contents1)];
    }
}

// Builds the data a file manager would offer in a drag. The caller owns the returned object and
// must delete it after the last event that uses it.
QMimeData* FileDrag(const QStringList& paths)
{
    auto* mime = new QMimeData;
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls << QUrl::fromLocalFile(path);
    mime->setUrls(urls);
    return mime;
}

}  // namespace

// Each test slot builds its own fixture, so no label or setting is handed from one test to
// another. Most of them start the window and script the dialog through Answer before triggering
// it; others build a TrackForm directly and drive its controls without a modal loop. A slot ending
// in _data supplies the rows for the slot of the same name.
class TestTrackForm : public QObject {
    Q_OBJECT
private slots:
    void entryStandsBeforeTheSeparatorAboveEnd()
    {
        Started s;
        QVERIFY(s.Form);
        const QList<QAction*> actions = s.Form->menu_File->actions();
        QStringList names;
        for (QAction* a : actions)
            names << a->objectName();
        // The menu's own entries keep their order, and the new one stands before the separator
        // above End, behind a separator of its own.
        qsizetype last = -1;
        for (const char* own : {"menu_New", "menu_Border1", "menu_Open", "menu_Overwrite", "menu_Save", "menu_Border2", "menu_End"}) {
            const qsizetype at = names.indexOf(QLatin1String(own));
            // One comparison covers both presence and order. A missing entry gives -1, which is
            // not above last even at the first name, because last starts at -1 too.
            QVERIFY2(at > last, own);
            last = at;
        }
        const qsizetype at = names.indexOf(QStringLiteral("menu_ImportTracks"));
        QVERIFY(at < names.indexOf(QStringLiteral("menu_Border2")));
        // This also guards the index below: a missing entry gives -1 and would pass the check
        // before this one, but fails here, and the test ends before actions[at - 1] is read.
        QVERIFY(at > names.indexOf(QStringLiteral("menu_Save")));
        QVERIFY(actions[at - 1]->isSeparator());
        QCOMPARE(s.Form->menu_ImportTracks->text(), QStringLiteral("曲目の読み込み(&I)..."));
        QCOMPARE(s.Form->menu_ImportTracks->shortcut(), QKeySequence(QStringLiteral("Ctrl+I")));
        // A fresh access key: no other entry of the menu uses I.
        for (QAction* a : actions) {
            if (a != s.Form->menu_ImportTracks)
                QVERIFY2(!a->text().contains(QStringLiteral("(&I)")), qPrintable(a->text()));
        }
    }

    void ctrlIFromAFieldOpensTheDialog()
    {
        Started s;
        DialogSeen seen;
        // The answer has to be queued before the key is pressed, because the dialog runs and
        // closes inside the key's handling.
        Answer(s.App.Platform, seen, QDialog::Rejected);
        s.Form->activateWindow();
        // A shortcut belongs to the active window, and the field can take the real focus only
        // there, so the test waits for both before it types.
        QVERIFY(QTest::qWaitForWindowActive(s.Form));
        s.Form->TextBox[2]->setFocus();
        QVERIFY(QTest::qWaitFor([&] { return s.Form->focusWidget() == s.Form->TextBox[2]; }));
        // The key is sent to the text box and not to the menu. A count of exactly 1 afterwards
        // shows that the box did not swallow it and that the shortcut fired once.
        QTest::keyClick(s.Form->TextBox[2], Qt::Key_I, Qt::ControlModifier);
        QCOMPARE(seen.Shown, 1);
        QVERIFY(!seen.OkEnabled);   // nothing read yet
    }

    void okSetsTheFieldsAsOneEditThatOneUndoTakesBack()
    {
        Started s;
        s.App.WriteFile("disc.cue", JapaneseSheet());
        s.Form->SetFieldText(Field_Title, QStringLiteral("古いタイトル"));
        s.Form->SetFieldText(Field_SubTitle, QStringLiteral("副題"));
        s.Form->SetFieldText(Field_Contents1, QStringLiteral("古い一\r\n古い二"));
        // Clears the mark after the fields are prepared, so that IsModified further down can be
        // true only because of the import.
        CurrentLabel().SetModified(false);
        const QStringList before = WindowFields(*s.Form);
        // The outer list has one entry for a chooser that opens, and the inner list holds the
        // paths picked in it. Here one chooser returns one file.
        s.App.Platform.ChooserAnswers = {{s.App.PathOf("disc.cue")}};
        DialogSeen seen;
        // The file is read first and the box ticked afterwards, so the preview must be built again
        // from tracks already read when an option changes.
        Answer(s.App.Platform, seen, QDialog::Accepted, [](TrackForm& form) {
            form.File_Key->click();
            form.Durations_Check->setChecked(true);
        });
        s.Form->menu_ImportTracks->trigger();

        QCOMPARE(seen.Shown, 1);
        QCOMPARE(s.App.Platform.Choosers.size(), 1);
        QCOMPARE(s.App.Platform.Choosers[0].Title, QStringLiteral("曲目の読み込み"));
        QVERIFY(!s.App.Platform.Choosers[0].Folder);
        QVERIFY(s.App.Platform.Choosers[0].Filter.contains(QStringLiteral("*.cue")));
        // The dialog showed, field by field, what OK then set.
        QCOMPARE(seen.Title, QStringLiteral("夏の終わりに"));
        // Four tracks over three boxes go 2, 1, 1. Track 2 carries its performer because it
        // differs from the disc's; track 1 shows none.
        QCOMPARE(seen.Contents[0], QStringLiteral("01 夜明け 3:00\n02 風のうた / 鈴木一郎 4:30"));
        // The known lengths 3:00, 4:30 and 2:30 add up to 10:00, and the plus marks the fourth
        // track, whose length is unknown. SubTitle and Source keep what they held, since a track
        // list says nothing about them. The last track shows no length at all.
        QCOMPARE(WindowFields(*s.Form), QStringList({"夏の終わりに", "副題", "10:00+", "CD", "山田花子",
                                               "01 夜明け 3:00\r\n02 風のうた / 鈴木一郎 4:30",
                                               "03 海 2:30", "04 ｻﾖﾅﾗ"}));
        QVERIFY(CurrentLabel().IsModified());
        QVERIFY(s.App.Platform.Messages.isEmpty());

        // One Ctrl+Z, here in Title, takes back every text the import set, and only once.
        QTest::keyClick(s.Form->Title, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(WindowFields(*s.Form), before);
        // The document is checked besides the widgets, so an undo that repaired just the display
        // would fail. Contents 2 was empty before the import.
        QCOMPARE(CurrentLabel().Texts()[Field_Contents2], QString());
        // Nothing is left to undo, so the import was a single step and the SetFieldText calls that
        // prepared the fields left no step of their own.
        QVERIFY(!CurrentLabel().CanUndoTexts());
    }

    // Whichever field has the focus, the undo right after an import is the import's: a field
    // the import did not touch (SubTitle, Source) included, and the Edit menu's entry too.
    void oneUndoInAnyFieldTakesTheWholeImportBack_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<bool>("menu");
        // The names stand in the order of the field numbers, because the loop below uses the same
        // number as the index here and as the row's value.
        const char* const names[LabelFieldCount] = {"Title", "SubTitle", "Time", "Source", "Artist",
                                                    "Contents 1", "Contents 2", "Contents 3"};
        for (int field = 0; field < LabelFieldCount; ++field)
            QTest::newRow(qPrintable(QStringLiteral("Ctrl+Z in %1").arg(QLatin1String(names[field])))) << field << false;
        // The cast is needed because Qt Test checks a row's value against the column's type, and
        // the column is declared as int.
        QTest::newRow("元に戻す with the focus in Contents 2") << int(Field_Contents2) << true;
        QTest::newRow("元に戻す with the focus in Source") << int(Field_Source) << true;
    }
    void oneUndoInAnyFieldTakesTheWholeImportBack()
    {
        QFETCH(int, field);
        QFETCH(bool, menu);
        Started s;
        s.App.WriteFile("disc.cue", JapaneseSheet());
        // The fields that the import will overwrite get old texts here, apart from Time, so the
        // undo has something to restore in them and an emptied field is not mistaken for a
        // restored one.
        s.Form->SetFieldText(Field_Title, QStringLiteral("前のアルバム"));
        s.Form->SetFieldText(Field_Artist, QStringLiteral("前の歌手"));
        s.Form->SetFieldText(Field_Contents1, QStringLiteral("前の一\r\n前の二"));
        s.Form->SetFieldText(Field_Contents2, QStringLiteral("前の三"));
        s.Form->SetFieldText(Field_Contents3, QStringLiteral("前の四"));
        const QStringList before = WindowFields(*s.Form);
        s.App.Platform.ChooserAnswers = {{s.App.PathOf("disc.cue")}};
        DialogSeen seen;
        Answer(s.App.Platform, seen, QDialog::Accepted, [](TrackForm& form) { form.File_Key->click(); });
        s.Form->menu_ImportTracks->trigger();
        QCOMPARE(s.Form->FieldText(Field_Title), QStringLiteral("夏の終わりに"));
        // The durations box was not ticked this time, so the line has no length behind the title.
        // The check makes sure the import really happened before its undo is tested.
        QCOMPARE(s.Form->FieldText(Field_Contents2), QStringLiteral("03 海"));

        QWidget* widget = FieldWidget(*s.Form, field);
        if (menu) {
            // The real platform: the entry's keystroke reaches the field with the focus.
            QtPlatform real;
            // The menu's undo goes through the platform, so the scripted one is exchanged for the
            // real one just for this step. The import before it needed the scripted one to answer
            // the chooser and the dialog.
            SetPlatform(&real);
            s.Form->activateWindow();
            widget->setFocus();
            // Asks for the application's focus, not the form's. The form remembers a focus widget
            // even while it is inactive, and a keystroke meant for the focused field would then
            // not arrive.
            QVERIFY(QTest::qWaitFor([&] { return QApplication::focusWidget() == widget; }));
            s.Form->menu_Undo->trigger();
            // Lets events that are still queued arrive before the scripted platform returns and
            // the fields are compared.
            QCoreApplication::processEvents();
            SetPlatform(&s.App.Platform);
        } else {
            // The key is handed straight to the widget, so this branch does not have to wait for
            // the window to be active.
            QTest::keyClick(widget, Qt::Key_Z, Qt::ControlModifier);
        }
        QCOMPARE(WindowFields(*s.Form), before);
        // The window's texts and the document's are separate copies to check. The list from
        // WindowFields is in field order, so position i is field i.
        for (int i = 0; i < LabelFieldCount; ++i)
            QCOMPARE(CurrentLabel().Text(i), before[i]);
    }

    // Typing after an import is undone first, in its own field only; the import stays.
    void typingAfterAnImportKeepsItsOwnUndo()
    {
        Started s;
        s.App.WriteFile("disc.cue", JapaneseSheet());
        s.Form->SetFieldText(Field_Title, QStringLiteral("前のアルバム"));
        s.App.Platform.ChooserAnswers = {{s.App.PathOf("disc.cue")}};
        DialogSeen seen;
        Answer(s.App.Platform, seen, QDialog::Accepted, [](TrackForm& form) { form.File_Key->click(); });
        s.Form->menu_ImportTracks->trigger();
        const QStringList imported = WindowFields(*s.Form);
        s.Form->Artist->setFocus();
        // Moves the cursor to the end without selecting. If the text were selected when the field
        // got the focus, the typed X would replace it instead of following it.
        s.Form->Artist->end(false);
        QTest::keyClicks(s.Form->Artist, "X");
        QCOMPARE(s.Form->FieldText(Field_Artist), QStringLiteral("山田花子X"));
        // Two steps are waiting now, the typed X over the import. This undo must take the newer
        // one and stop, which leaves the fields equal to imported and not to the texts before it.
        QTest::keyClick(s.Form->Artist, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(WindowFields(*s.Form), imported);
        QCOMPARE(CurrentLabel().Text(Field_Title), QStringLiteral("夏の終わりに"));
    }

    void cancelChangesNothing()
    {
        Started s;
        s.App.WriteFile("disc.cue", JapaneseSheet());
        CurrentLabel().SetModified(false);
        const QStringList before = WindowFields(*s.Form);
        DialogSeen seen;
        Answer(s.App.Platform, seen, QDialog::Rejected);
        // Calling DropFiles directly runs the dialog before the call returns, so seen can be
        // checked on the next line without waiting.
        s.Form->DropFiles({s.App.PathOf("disc.cue")});
        QCOMPARE(seen.Shown, 1);
        // Shows that the sheet had been read and offered. Without this, a dialog that never read
        // the file would also leave the window unchanged and pass.
        QCOMPARE(seen.Artist, QStringLiteral("山田花子"));
        QCOMPARE(WindowFields(*s.Form), before);
        QVERIFY(!CurrentLabel().IsModified());
    }

    void filesThatCannotBeReadAreNamedWithTheReason()
    {
        Started s;
        s.App.WriteFile("bad.cue", "this is no sheet\r\n");
        s.App.WriteFile("list.txt", ToCp932(QStringLiteral("1. 一\r\n2. 二\r\n")));
        const QStringList before = WindowFields(*s.Form);
        DialogSeen seen;
        Answer(s.App.Platform, seen, QDialog::Rejected);
        // One file that exists but is no sheet, one that does not exist, and one good list. The
        // two failures differ in their reason, and the good file comes last, so reading must go on
        // past them.
        s.Form->DropFiles({s.App.PathOf("bad.cue"), s.App.PathOf("none.flac"), s.App.PathOf("list.txt")});

        QCOMPARE(s.App.Platform.Messages.size(), 1);
        const MessageCall& box = s.App.Platform.Messages[0];
        // Both failures share one box, in the order the files were given. The lines are parted by
        // \r\n and the last one has none behind it.
        QCOMPARE(box.Text, QStringLiteral("次のファイルを読み込めませんでした．\r\n") + s.App.PathOf("bad.cue") +
                               QStringLiteral("：CUE シートとして読めませんでした．\r\n") + s.App.PathOf("none.flac") +
                               QStringLiteral("：ファイルが見つかりません．"));
        QCOMPARE(box.Buttons, MsgButtons::Ok);
        QCOMPARE(box.Icon, MsgIcon::Exclamation);
        QCOMPARE(box.Title, QStringLiteral("Kovrina"));
        // What could be read is still offered; the window is untouched until OK.
        QCOMPARE(seen.Contents[0], QStringLiteral("01 一"));
        // One readable file is enough to enable OK, even though two others failed.
        QVERIFY(seen.OkEnabled);
        QCOMPARE(WindowFields(*s.Form), before);
    }

    // A sheet that holds a NUL is refused whole, with its line, never read up to the NUL.
    void aSheetWithANulIsRefusedAtItsLine()
    {
        Started s;
        // The @ stands in for the NUL, which cannot be written in the literal itself because
        // QByteArray would take it for the end of the text. It opens the fourth line, after FILE,
        // TRACK 01 and INDEX, and that is the line the message has to name.
        s.App.WriteFile("nul.cue", QByteArray("FILE \"a.wav\" WAVE\r\n  TRACK 01 AUDIO\r\n    INDEX 01 00:00:00\r\n"
                                              "@  TRACK 02 AUDIO\r\n    INDEX 01 01:00:00\r\n")
                                       .replace('@', QByteArray(1, '\0')));
        s.App.WriteFile("list.txt", ToCp932(QStringLiteral("1. 一\r\n")));
        const QStringList before = WindowFields(*s.Form);
        DialogSeen seen;
        Answer(s.App.Platform, seen, QDialog::Rejected);
        s.Form->DropFiles({s.App.PathOf("nul.cue"), s.App.PathOf("list.txt")});

        QCOMPARE(s.App.Platform.Messages.size(), 1);
        const MessageCall& box = s.App.Platform.Messages[0];
        QCOMPARE(box.Text, QStringLiteral("次のファイルを読み込めませんでした．\r\n") + s.App.PathOf("nul.cue") +
                               QStringLiteral("：4 行目に NUL（値が 0 のバイト）があります．CUE シートは文字だけのファイルです．"));
        QCOMPARE(box.Buttons, MsgButtons::Ok);
        QCOMPARE(box.Icon, MsgIcon::Exclamation);
        QCOMPARE(box.Title, QStringLiteral("Kovrina"));
        // Track 1 comes from the text list. Had the sheet been read up to the NUL, its own
        // complete first track would be here as well.
        QCOMPARE(seen.Contents[0], QStringLiteral("01 一"));
        QCOMPARE(WindowFields(*s.Form), before);
    }

    // The caption, the chooser's filter and a message, in each language.
    void speaksTheLanguageLoaded_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("message");
        // The filter is a run of pairs, a description and its patterns, parted by bars. The first
        // pair joins the patterns of the three that follow it. In the message, %1 becomes the file
        // that is no sheet and %2 the missing one.
        QTest::newRow("Japanese")
            << false << QStringLiteral("曲目の読み込み")
            << QStringLiteral("曲目のファイル (CUE シート，音声，テキスト)|*.cue;*.flac;*.mp3;*.ogg;*.oga;*.opus;*.m4a;*.mp4;*.aac;*.wav;*.txt|"
                              "CUE シート (*.cue)|*.cue|"
                              "音声ファイル|*.flac;*.mp3;*.ogg;*.oga;*.opus;*.m4a;*.mp4;*.aac;*.wav|"
                              "テキスト (*.txt)|*.txt|"
                              "すべてのファイル (*)|*")
            << QStringLiteral("次のファイルを読み込めませんでした．\r\n%1：CUE シートとして読めませんでした．\r\n%2：ファイルが見つかりません．");
        // The descriptions are English; the patterns are the same in every language.
        QTest::newRow("English")
            << true << QStringLiteral("Import Track List")
            << QStringLiteral("Track lists (CUE sheets, audio, text)|*.cue;*.flac;*.mp3;*.ogg;*.oga;*.opus;*.m4a;*.mp4;*.aac;*.wav;*.txt|"
                              "CUE sheets (*.cue)|*.cue|"
                              "Audio files|*.flac;*.mp3;*.ogg;*.oga;*.opus;*.m4a;*.mp4;*.aac;*.wav|"
                              "Text (*.txt)|*.txt|"
                              "All files (*)|*")
            << QStringLiteral("These files could not be read:\r\n%1: It could not be read as a CUE sheet.\r\n%2: The file was not found.");
    }

    void speaksTheLanguageLoaded()
    {
        QFETCH(bool, english);
        QFETCH(QString, caption);
        QFETCH(QString, filter);
        QFETCH(QString, message);
        AppFixture app;
        app.WriteFile("bad.cue", "this is no sheet\r\n");
        // Optional, so that the Japanese row never loads the English texts, and declared outside
        // the if so that they stay alive until the test ends.
        std::optional<EnglishTexts> texts;
        if (english) {
            texts.emplace();
            QVERIFY(texts->Loaded);
        }
        // Built after the language is settled, because the caption is checked at once, with no
        // call in between that could change it.
        TrackForm form(nullptr);
        QCOMPARE(form.windowTitle(), caption);
        const QString bad = app.PathOf("bad.cue");
        const QString none = app.PathOf("none.flac");
        app.Platform.ChooserAnswers = {{bad, none}};
        form.File_Key->click();
        QCOMPARE(app.Platform.Choosers.size(), 1);
        QCOMPARE(app.Platform.Choosers[0].Title, caption);
        QCOMPARE(app.Platform.Choosers[0].Filter, filter);
        QCOMPARE(app.Platform.Messages.size(), 1);
        // Both paths are put in by one call. With two chained calls, a path that itself held a %2
        // would be taken for the next marker.
        QCOMPARE(app.Platform.Messages[0].Text, message.arg(bad, none));
        QCOMPARE(app.Platform.Messages[0].Title, QStringLiteral("Kovrina"));
    }

    // A failure of hundreds of files still gives a box that fits on the screen: ten names,
    // then how many more. A name from outside is shown escaped.
    void manyFailuresListTenNames()
    {
        AppFixture app;
        QStringList paths;
        // The number is padded to three digits, so the names run from none000.cue to none299.cue.
        for (int i = 0; i < 300; ++i)
            paths << app.PathOf(QStringLiteral("none%1.cue").arg(i, 3, 10, QLatin1Char('0')));
        // Placed first so that it is among the ten names shown. A raw line break in it would split
        // its row of the message in two; the box must show a backslash and an n instead.
        paths.insert(0, app.PathOf(QStringLiteral("a\nb.cue")));
        TrackForm form(nullptr);
        app.Platform.ChooserAnswers = {paths};
        form.File_Key->click();
        QCOMPARE(app.Platform.Messages.size(), 1);
        QString expected = QStringLiteral("次のファイルを読み込めませんでした．\r\n") + app.PathOf(QStringLiteral("a\\nb.cue")) +
                           QStringLiteral("：ファイルが見つかりません．");
        // The escaped name is the first of the ten, so nine more follow. Because of the insertion
        // at the front, paths[1] to paths[9] are none000.cue to none008.cue.
        for (int i = 0; i < 9; ++i)
            expected += QStringLiteral("\r\n%1：ファイルが見つかりません．").arg(paths[i + 1]);
        // There are 301 files, the 300 of the loop and the inserted one. Ten are named, which
        // leaves 291.
        expected += QStringLiteral("\r\nほか 291 件");
        QCOMPARE(app.Platform.Messages[0].Text, expected);
    }

    void folderSkipsWhatIsNotAudioAndSaysHowMany()
    {
        Started s;
        const QString folder = s.App.PathOf("album");
        QDir().mkpath(folder);
        QVERIFY(MakeAudioFile(folder + "/1.wav", WavBytes(1.0), {QStringLiteral("夜明け"), QStringLiteral("山田花子"), QStringLiteral("夏"), QString(), "1", ""}));
        QVERIFY(CopyAudioFile(folder + "/2.flac", "silence-1.5s.flac", {QStringLiteral("海"), QStringLiteral("山田花子"), QStringLiteral("夏"), QString(), "2", ""}));
        // Two bytes are too few to be a picture. The file therefore counts in two ways: as the one
        // file skipped for not being audio, and as a cover that cannot be used.
        s.App.WriteFile("album/cover.jpg", "\xFF\xD8");
        s.App.Platform.ChooserAnswers = {{folder}};
        DialogSeen seen;
        Answer(s.App.Platform, seen, QDialog::Accepted, [](TrackForm& form) { form.Folder_Key->click(); });
        s.Form->menu_ImportTracks->trigger();
        QVERIFY(s.App.Platform.Choosers[0].Folder);
        // The cover that is no picture is told too, and the label keeps its own picture.
        QCOMPARE(seen.Message, QStringLiteral("2 曲　音声ファイルでない 1 個のファイルを飛ばしました．\n"
                                              "使えない画像：cover.jpg: JPEG または PNG の画像ではありません．"));
        // The label had no picture to begin with, so an empty one here means that the broken cover
        // was not taken over.
        QVERIFY(CurrentLabel().Picture().isEmpty());
        QCOMPARE(s.Form->FieldText(Field_Title), QStringLiteral("夏"));
        QCOMPARE(s.Form->FieldText(Field_Artist), QStringLiteral("山田花子"));
        // The files last 1.0 and 1.5 seconds, which makes 2.5 in all, shown as 0:03. Both lengths
        // are known, so no plus follows.
        QCOMPARE(s.Form->FieldText(Field_Time), QStringLiteral("0:03"));
        // Two tracks over three boxes go one to a box, so the second track lands in Contents 2.
        QCOMPARE(s.Form->FieldText(Field_Contents2), QStringLiteral("02 海"));
    }

    // The picture found beside the files is shown with a box that keeps it: kept, it becomes
    // the label's picture in the import's one step; not kept, the label keeps its own.
    void theFoundPictureIsShownAndKeptOrNot_data()
    {
        QTest::addColumn<bool>("keep");
        QTest::newRow("kept, as the box starts") << true;
        QTest::newRow("the box unticked") << false;
    }
    void theFoundPictureIsShownAndKeptOrNot()
    {
        QFETCH(bool, keep);
        Started s;
        const QString folder = s.App.PathOf("album");
        QDir().mkpath(folder);
        QVERIFY(CopyAudioFile(folder + "/01.flac", "silence-1.5s.flac", {u"夜明け"_qs, u"山田花子"_qs, u"夏"_qs, QString(), "1", ""}));
        QVERIFY(QFile::copy(RealCoverPath(), folder + "/cover.jpg"));
        // A picture that differs from the cover in the folder, so the comparison after the import
        // can tell which of the two the label holds.
        const QByteArray own = PngBytes(40, 40, Qt::red);
        CurrentLabel().SetPicture(own);
        s.Form->SetFieldText(Field_Title, u"前のアルバム"_qs);
        const QStringList before = WindowFields(*s.Form);
        bool shown = false;
        bool boxShown = false;
        bool ticked = false;
        QString tip;
        DialogSeen seen1;
        Answer(s.App.Platform, seen1, QDialog::Accepted, [&](TrackForm& form) {
            shown = form.Cover_Picture->isVisibleTo(&form) && !form.Cover_Picture->pixmap().isNull();
            QVERIFY(!form.KeepPicture_Check->isVisibleTo(&form));   // nothing found yet
            // Hands over the folder directly, without the chooser, so no chooser answer has to be
            // scripted for this test.
            form.ReadSources({folder});
            // The test asks whether the picture would be seen if the form were, since isVisible is
            // false for the children of a form that is not on the screen. The null check rules out
            // a label that is shown but empty.
            shown = form.Cover_Picture->isVisibleTo(&form) && !form.Cover_Picture->pixmap().isNull();
            boxShown = form.KeepPicture_Check->isVisibleTo(&form);
            ticked = form.KeepPicture_Check->isChecked();
            tip = form.Cover_Picture->toolTip();
            // Set after the starting state was noted above, so ticked tells what the form chose by
            // itself and not what this row asks for.
            form.KeepPicture_Check->setChecked(keep);
        });
        s.Form->menu_ImportTracks->trigger();
        QVERIFY(shown);
        QVERIFY(boxShown);
        QVERIFY(ticked);
        QCOMPARE(tip, folder + "/cover.jpg");
        QCOMPARE(s.Form->FieldText(Field_Title), u"夏"_qs);
        // The bytes are compared, not the pixels: a cover that is kept goes into the label exactly
        // as its file holds it, without being encoded again.
        QCOMPARE(CurrentLabel().Picture(), keep ? RealCoverBytes() : own);
        // One undo takes the texts and the picture back together.
        QTest::keyClick(s.Form->Title, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(WindowFields(*s.Form), before);
        // Holds for both rows. With the box unticked, the undo must leave the picture alone while
        // it takes back the texts.
        QCOMPARE(CurrentLabel().Picture(), own);
    }

    // Files without a picture beside them offer none, and the label keeps its own.
    void noPictureFoundOffersNone()
    {
        Started s;
        QVERIFY(CopyAudioFile(s.App.PathOf("01.flac"), "silence-1.5s.flac", {u"海"_qs, {}, u"夏"_qs, {}, "1", {}}));
        const QByteArray own = PngBytes(40, 40, Qt::blue);
        CurrentLabel().SetPicture(own);
        // Starts as true so that the test fails if the step never runs and nothing sets it.
        bool offered = true;
        DialogSeen seen2;
        Answer(s.App.Platform, seen2, QDialog::Accepted, [&](TrackForm& form) {
            form.ReadSources({s.App.PathOf("01.flac")});
            offered = form.Cover_Picture->isVisibleTo(&form) || form.KeepPicture_Check->isVisibleTo(&form);
        });
        s.Form->menu_ImportTracks->trigger();
        QVERIFY(!offered);
        // The title shows that the import was applied, so the unchanged picture below is not just
        // the result of an import that did nothing.
        QCOMPARE(s.Form->FieldText(Field_Title), u"夏"_qs);
        QCOMPARE(CurrentLabel().Picture(), own);
    }

    // 曲の長さを付ける starts as the last import that was applied left it, in this run and the next.
    void durationsAreRememberedAcrossRuns_data()
    {
        QTest::addColumn<bool>("tick");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("next");
        QTest::addColumn<QString>("stored");
        QTest::newRow("ticked and applied") << true << int(QDialog::Accepted) << true << u"1"_qs;
        // Cancel stores nothing, so the next dialog starts unticked and the setting reads as
        // empty.
        QTest::newRow("ticked and cancelled") << true << int(QDialog::Rejected) << false << QString();
        // Applying without a change stores nothing either. A "0" is written when it has to replace
        // a stored "1", as the end of the test shows.
        QTest::newRow("left as it starts") << false << int(QDialog::Accepted) << false << QString();
    }
    void durationsAreRememberedAcrossRuns()
    {
        QFETCH(bool, tick);
        QFETCH(int, answer);
        QFETCH(bool, next);
        QFETCH(QString, stored);
        // Held in an optional so that the first window can be destroyed in the middle of the test,
        // before the second one is started.
        std::optional<Started> run(std::in_place);
        bool startedTicked = true;
        DialogSeen seen3;
        Answer(run->App.Platform, seen3, answer, [&](TrackForm& form) {
            startedTicked = form.Durations_Check->isChecked();
            // The pasted line gives the form a track to import. Its length of 1:00 is what makes
            // the tick visible in the result: "01 一 1:00" with it, "01 一" without.
            form.PasteBox->insertPlainText(u"1. 一 1:00"_qs);
            form.Durations_Check->setChecked(tick);
        });
        run->Form->menu_ImportTracks->trigger();
        QVERIFY(!startedTicked);   // a first run starts it off
        QCOMPARE(OptionSetting(u"TrackDurations"_qs), stored);
        // After Cancel the field was not written, so there is no text to compare in that row.
        if (answer == QDialog::Accepted)
            QCOMPARE(run->Form->FieldText(Field_Contents1), tick ? u"01 一 1:00"_qs : u"01 一"_qs);
        // Starts as the opposite of the expected value, so a dialog that never opens fails the
        // comparison instead of passing by luck.
        bool ticked = !next;
        DialogSeen seen4;
        // Answered with Cancel, so that looking at the box does not change the setting that the
        // later steps depend on.
        Answer(run->App.Platform, seen4, QDialog::Rejected, [&](TrackForm& form) { ticked = form.Durations_Check->isChecked(); });
        run->Form->menu_ImportTracks->trigger();
        QCOMPARE(ticked, next);

        // The next run reads the settings file of this one.
        const QByteArray settings = run->App.ReadFile("Kovrina.ini");
        // The settings were copied out first, because the fixture that holds the file goes away
        // with the window.
        run.reset();
        Started again;
        // The file is put in place after the window has started, so the test relies on the setting
        // being read from it when the dialog opens.
        again.App.WriteFile("Kovrina.ini", settings);
        ticked = !next;
        DialogSeen seen5;
        Answer(again.App.Platform, seen5, QDialog::Rejected, [&](TrackForm& form) { ticked = form.Durations_Check->isChecked(); });
        again.Form->menu_ImportTracks->trigger();
        QCOMPARE(ticked, next);

        // Unticked and applied later, it starts off again.
        if (next) {
            // Runs just for the row that stored a tick, since unticking means a change only there.
            DialogSeen seen6;
            Answer(again.App.Platform, seen6, QDialog::Accepted, [&](TrackForm& form) {
                form.PasteBox->insertPlainText(u"1. 一 1:00"_qs);
                form.Durations_Check->setChecked(false);
            });
            again.Form->menu_ImportTracks->trigger();
            QCOMPARE(OptionSetting(u"TrackDurations"_qs), u"0"_qs);
        }
    }

    // More tracks than the label's track tables have rows for: the dialog says how many are
    // left out, as many as the printed label leaves out; a list that fits says nothing.
    void tracksBeyondTheLabelAreTold_data()
    {
        QTest::addColumn<int>("tracks");
        // The test takes more than 60 tracks as the case that overflows and anything else as the
        // case that fits, so a new row must respect that limit.
        QTest::newRow("70 tracks on the face, spine and card") << 70;
        QTest::newRow("12 tracks fit") << 12;
    }
    void tracksBeyondTheLabelAreTold()
    {
        QFETCH(int, tracks);
        AppFixture app;
        QFile shipped(QStringLiteral(KV_SOURCE_DIR "/data/Kovrina.sty"));
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        // The style has to be in the fixture's folder before StartUp runs, so that the label
        // starts with the real track tables and not with a substitute.
        app.WriteFile("Kovrina.sty", shipped.readAll());
        QVERIFY(StartUp(QString()));
        MainForm* form = MainWindow();
        QStringList list;
        // Both %1 markers take the track's number and %2 the seconds: track 61 becomes "61. 曲 61
        // 3:01". The remainder by 60 keeps the seconds valid beyond track 59.
        for (int i = 1; i <= tracks; ++i)
            list << QStringLiteral("%1. 曲 %1 3:%2").arg(i).arg(i % 60, 2, 10, QLatin1Char('0'));
        DialogSeen seen;
        Answer(app.Platform, seen, QDialog::Accepted, [&](TrackForm& f) {
            f.PasteBox->insertPlainText(list.join(u'\n'));
            f.Durations_Check->setChecked(true);
        });
        form->menu_ImportTracks->trigger();

        // What the label prints: each track's number that it shows, as a page measures it.
        QBuffer nowhere;
        // Nothing is drawn on this page. It serves as the device that text is measured with, so
        // that rows fit or overflow as they would in print, and the buffer is there because the
        // writer needs somewhere to write.
        QPdfWriter page(&nowhere);
        page.setResolution(1200);
        RecordingSurface surface;
        surface.MeasureRule = DeviceTextMeasure(&page, page.resolution());
        DrawLabel(CurrentLabel().Texts(), surface, 1.0f, 0, 0, CurrentLabel().Style(), Mode_PlainPaper);
        // A set, because a track can be printed on more than one part of the label and must still
        // count once.
        QSet<int> printed;
        for (const SurfaceCall& call : surface.Calls) {
            bool number = false;
            const int n = call.Text.toInt(&number);
            // Picks the track numbers out of everything drawn. They are printed with two digits,
            // so a lone 7 is not counted while 07 is; a length such as 3:07 is no integer and
            // fails the conversion.
            if (call.Op == SurfaceOp::PrintLine && number && call.Text.size() == 2 && n >= 1 && n <= tracks)
                printed << n;
        }
        // Worked out from what was drawn, not from the dialog, so the count in the message is
        // checked against an independent one.
        const int left = tracks - static_cast<int>(printed.size());
        const QString line = QStringLiteral("%1 曲のうち %2 曲はラベルのスタイルに入りません（「").arg(tracks).arg(left);
        if (tracks > 60) {
            QVERIFY2(left > 0, qPrintable(QString::number(printed.size())));
            // The message can hold other notes above this one, so the last line is taken for the
            // warning.
            const QStringList lines = seen.Message.split(u'\n');
            QVERIFY2(lines.last().startsWith(line), qPrintable(seen.Message));
            // The rows named are the label's own, each "…ほか N 曲", adding up to what it leaves out.
            static const QRegularExpression row(QStringLiteral("「…ほか (\\d+) 曲」"));
            // Several tables may each leave out some tracks. Their counts are added, and the sum
            // must match the tracks that were printed nowhere.
            int named = 0;
            for (const QRegularExpressionMatch& m : row.globalMatch(lines.last()))
                named += m.captured(1).toInt();
            QCOMPARE(named, left);
        } else {
            QCOMPARE(left, 0);
            QVERIFY2(!seen.Message.contains(QStringLiteral("入りません（「")), qPrintable(seen.Message));
        }
    }

    // A "WxH" or "WxHw" box, as older styles hold the track list in, prints no row that counts
    // what it leaves out: the dialog still tells that some tracks will not be printed, without a
    // count. A box that only shortens lines, or that leaves out lines of another text, says nothing.
    void tracksBeyondAnOlderBoxAreTold_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("cut");    // the renderer reports the box cut
        QTest::addColumn<bool>("told");
        QTest::newRow("Contents 1 in a box three lines high") << u"{LB1}"_qs << u"4000x600"_qs << true << true;
        QTest::newRow("Contents 1 in a wrapping box three rows high") << u"{LB1}"_qs << u"4000x600w"_qs << true << true;
        QTest::newRow("Contents 1 in a wrapping box that holds it") << u"{LB1}"_qs << u"4000x8000w"_qs << false << false;
        QTest::newRow("Contents 1 in a box that holds it") << u"{LB1}"_qs << u"4000x8000"_qs << false << false;
        // These last two rows part cut from told: the renderer reports a cut in both, but no track
        // is lost. Here lines are shortened and still printed; in the next row the lines left out
        // belong to Source.
        QTest::newRow("Contents 1 in a narrow box with no height") << u"{LB1}"_qs << u"400"_qs << true << false;
        QTest::newRow("Source in a box one line high") << u"{SRC}"_qs << u"4000x200"_qs << true << false;
    }
    void tracksBeyondAnOlderBoxAreTold()
    {
        QFETCH(QString, text);
        QFETCH(QString, box);
        QFETCH(bool, cut);
        QFETCH(bool, told);
        AppFixture app;
        LabelStyle style;
        style.Name = QStringLiteral("older");
        // The style has this single element, so a cut that the renderer reports can come only from
        // the text and box of the row.
        style.Elements[0] = Element(Kind_TEX, {"1", "100", "100", "-1", "10", "0", "0", text, box});
        LabelTexts texts;
        // Three lines, so that the box one line high in the last row really has to leave some out.
        texts[Field_Source] = QStringLiteral("録音 一\r\n録音 二\r\n録音 三");
        QStringList list;
        for (int i = 1; i <= 24; ++i)
            list << QStringLiteral("%1. とても長い曲の名前 %1 3:%2").arg(i).arg(i % 60, 2, 10, QLatin1Char('0'));
        TrackForm form(nullptr);
        // The label comes before the tracks, because the message weighs the imported texts against
        // this style. Source is not part of a track list and can be known only from the texts
        // given here.
        form.SetLabel(texts, style);
        form.PasteBox->insertPlainText(list.join(u'\n'));

        // The 24 tracks share the three columns: eight lines in Contents 1.
        QCOMPARE(form.Contents_Text[0]->toPlainText().count(u'\n'), 7);
        // What is told depends on what was cut, as the label prints.
        RecordingSurface surface;
        // Draws the label as it would be after OK, with the form's texts laid over the label's
        // own, so Source is still there to be cut.
        const DrawResult drawn = DrawMeasuredOnPdfPage(surface, WithImported(texts, form.Texts()), style, Mode_PlainPaper, 1200);
        QCOMPARE(drawn.Cuts.size(), std::size_t(cut ? 1 : 0));
        const QString warning = QStringLiteral("一部の曲はラベルのスタイルに入らず，印刷されません．");
        // Compares whole lines, so the warning must stand by itself and may have other notes
        // around it.
        QCOMPARE(form.Message_Text->text().split(u'\n').contains(warning), told);
        QVERIFY2(!form.Message_Text->text().contains(QStringLiteral("入りません（「")), qPrintable(form.Message_Text->text()));
    }

    void pastedListAndTheCheckBoxesShapeThePreview()
    {
        Started s;
        DialogSeen seen;
        Answer(s.App.Platform, seen, QDialog::Accepted, [](TrackForm& form) {
            // The number matters only while columns are filled one after another, so it stays
            // disabled until that box is ticked, even though its starting value of 20 can already
            // be read.
            QVERIFY(!form.PerColumn_Spin->isEnabled());
            QCOMPARE(form.PerColumn_Spin->value(), 20);
            form.PasteBox->insertPlainText(QStringLiteral("1. 一 1:00\n2. 二 2:00\n3. 三\n4. 四"));
            form.FillColumns_Check->setChecked(true);
            QVERIFY(form.PerColumn_Spin->isEnabled());
            // Three to a column puts tracks 1 to 3 in the first box and track 4 in the second, and
            // leaves the third empty. The even split would have been 2, 1, 1.
            form.PerColumn_Spin->setValue(3);
        });
        s.Form->menu_ImportTracks->trigger();
        QCOMPARE(seen.Contents, QStringList({"01 一\n02 二\n03 三", "04 四", ""}));
        // 1:00 and 2:00 make 3:00, and the plus stands for tracks 3 and 4, which were pasted
        // without a length. The lengths count in the total although the lines do not show them.
        QCOMPARE(seen.Time, QStringLiteral("3:00+"));
        // A typed list names no album: Title and Artist stay.
        QVERIFY(seen.Title.isEmpty());
        QCOMPARE(s.Form->FieldText(Field_Title), QString());
        QCOMPARE(s.Form->FieldText(Field_Contents1), QStringLiteral("01 一\r\n02 二\r\n03 三"));
        QCOMPARE(s.Form->FieldText(Field_Time), QStringLiteral("3:00+"));
    }

    // Unknown lengths are counted in words; the "+" stays only while the box is ticked, and a
    // total beyond a disc is named with the mode that holds it.
    void unknownLengthsAndDiscSizesAreExplained()
    {
        Started s;
        DialogSeen seen;
        QString notesWithPlus;
        QString notesWithout;
        bool enabled = false;
        Answer(s.App.Platform, seen, QDialog::Accepted, [&](TrackForm& form) {
            // The two known lengths add up to 80:03, three seconds more than an 80-minute disc
            // holds, and the other two tracks have none. One list therefore brings out both notes.
            form.PasteBox->insertPlainText(QStringLiteral("1. 一 40:00\n2. 二 40:03\n3. 三\n4. 四"));
            // Read while the list has unknown lengths, since the box has something to mark only
            // then.
            enabled = form.MarkUnknown_Check->isEnabled();
            notesWithPlus = form.Message_Text->text();
            QCOMPARE(form.Time_Text->text(), QStringLiteral("80:03+"));
            // Changing the box must rebuild the time and the notes at once. The notes before and
            // after it are kept apart, because seen holds just the final state.
            form.MarkUnknown_Check->setChecked(false);
            notesWithout = form.Message_Text->text();
        });
        s.Form->menu_ImportTracks->trigger();
        QVERIFY(enabled);
        QVERIFY2(notesWithPlus.contains(QStringLiteral("長さの分からない曲が 2 曲あります\n時間の「+」は")), qPrintable(notesWithPlus));
        QVERIFY2(notesWithPlus.contains(QStringLiteral("80分のMDに入りません（LP2 なら入ります）")), qPrintable(notesWithPlus));
        QVERIFY2(notesWithout.contains(QStringLiteral("時間はその曲の長さを足さずに数えた値です．")), qPrintable(notesWithout));
        QCOMPARE(seen.Time, QStringLiteral("80:03"));
        QCOMPARE(s.Form->FieldText(Field_Time), QStringLiteral("80:03"));
    }

    // A field that OK empties shows nothing; only a field that OK leaves as it is says so.
    void anEmptiedFieldDoesNotSayItStaysAsItIs()
    {
        Started s;
        s.Form->SetFieldText(Field_Title, QStringLiteral("古いタイトル"));
        // An old third column that the new, shorter list does not reach. OK has to empty it, or
        // the label would show tracks of two different lists.
        s.Form->SetFieldText(Field_Contents3, QStringLiteral("16 古い曲"));
        QStringList shown;
        DialogSeen seen;
        Answer(s.App.Platform, seen, QDialog::Accepted, [&shown](TrackForm& form) {
            form.PasteBox->insertPlainText(QStringLiteral("1. 一 1:00\n2. 二 2:00"));
            // With 20 to a column, both tracks fit in the first box, so the second and third are
            // ones that OK will empty.
            form.FillColumns_Check->setChecked(true);
            // Gives what a person would see in the box: its text or, if there is none, its
            // placeholder. Comparing the text alone could not tell an emptied field from one that
            // stays.
            const auto seenText = [](const QString& text, const QString& placeholder) {
                return text.isEmpty() ? placeholder : text;
            };
            shown << seenText(form.Title_Text->text(), form.Title_Text->placeholderText());
            for (QPlainTextEdit* box : form.Contents_Text)
                shown << seenText(box->toPlainText(), box->placeholderText());
        });
        s.Form->menu_ImportTracks->trigger();
        // Title has no text and says that it stays, because a pasted list names no album. The two
        // empty columns say nothing, because OK does change them.
        QCOMPARE(shown, QStringList({"（そのまま）", "01 一\n02 二", "", ""}));
        QCOMPARE(s.Form->FieldText(Field_Title), QStringLiteral("古いタイトル"));
        QCOMPARE(s.Form->FieldText(Field_Contents3), QString());
    }

    void droppedLabelFileOpensAsTheOpenCommandDoes()
    {
        Started s;
        LabelTexts texts;
        texts[Field_Title] = QStringLiteral("落としたラベル");
        texts[Field_Time] = QStringLiteral("60:00");
        s.App.WriteFile("disc.kvt", LabelFileBytes(texts, App().Styles.Slots[1]));
        // An unsaved edit, which makes the drop ask before it replaces the label.
        s.Form->SetFieldText(Field_Title, QStringLiteral("未保存"));
        DialogSeen seen;
        // Queued although the dialog must not open: if a label file were taken for a track list,
        // this would run and raise the count that is checked at the end.
        Answer(s.App.Platform, seen, QDialog::Accepted);

        s.App.Platform.Answers = {MsgAnswer::Cancel};
        s.Form->DropFiles({s.App.PathOf("disc.kvt")});
        QCOMPARE(s.App.Platform.Messages.size(), 1);
        QCOMPARE(s.App.Platform.Messages[0].Text, QStringLiteral("ファイルはまだ保存されていません．読み込んでもよろしいですか？"));
        QCOMPARE(s.App.Platform.Messages[0].Buttons, MsgButtons::OkCancel);
        // The second of the two buttons, Cancel, is the default, so pressing Enter by habit does
        // not throw the unsaved label away.
        QCOMPARE(s.App.Platform.Messages[0].DefaultButton, 2);
        QCOMPARE(s.Form->FieldText(Field_Title), QStringLiteral("未保存"));

        // The same drop is made again, now with the other answer, which shows that the refusal
        // left the window ready for another try.
        s.App.Platform.Answers = {MsgAnswer::Ok};
        s.Form->DropFiles({s.App.PathOf("disc.kvt")});
        QCOMPARE(s.Form->FieldText(Field_Title), QStringLiteral("落としたラベル"));
        QCOMPARE(s.Form->FieldText(Field_Time), QStringLiteral("60:00"));
        QCOMPARE(CurrentLabel().Path(), s.App.PathOf("disc.kvt"));
        // The label now equals its file, so it counts as unmodified even though the fields have
        // just changed.
        QVERIFY(!CurrentLabel().IsModified());
        QCOMPARE(s.Form->windowTitle(), QStringLiteral("Kovrina[disc.kvt]"));
        QCOMPARE(seen.Shown, 0);
    }

    void fileDroppedOnAFieldGoesToTheWindowNotIntoTheText()
    {
        Started s;
        s.App.WriteFile("disc.cue", JapaneseSheet());
        DialogSeen seen;
        Answer(s.App.Platform, seen, QDialog::Rejected);
        // The events only borrow the data, so the test keeps it and must hold it until both have
        // been handled.
        std::unique_ptr<QMimeData> mime(FileDrag({s.App.PathOf("disc.cue")}));
        // The path is offered as text too. A text field accepts plain text by itself and would
        // insert the path, so the drag must be recognised by its files first.
        mime->setText(s.App.PathOf("disc.cue"));
        // A text box that scrolls receives drags on its viewport, so the events have to go there
        // to take the way a real drop takes.
        QWidget* viewport = s.Form->TextBox[1]->viewport();
        const QPoint at(20, 20);
        // The enter event comes first, as in a real drag, where a target that does not accept it
        // is never sent the drop.
        QDragEnterEvent enter(at, Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(at), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &drop);
        QVERIFY(drop.isAccepted());
        // The dialog comes once the drop has returned.
        QCOMPARE(seen.Shown, 0);
        // The event loop has to run before the dialog can open, so the test waits for it instead
        // of checking at once.
        QVERIFY(QTest::qWaitFor([&] { return seen.Shown == 1; }));
        QCOMPARE(seen.Title, QStringLiteral("夏の終わりに"));
        // Contents 2 is the box the file was dropped on. It is still empty, so the path was not
        // inserted, and the cancelled dialog added nothing either.
        QCOMPARE(s.Form->FieldText(Field_Contents2), QString());
    }
};

// Supplies main with a QApplication, which the widgets need, and runs the slots. The moc output is
// included after it because the class with Q_OBJECT is defined in a source file and not in a
// header.
QTEST_MAIN(TestTrackForm)
#include "test_trackform.moc"
