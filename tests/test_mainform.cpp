// The main window: its controls and menus, the change handling, New, the Edit commands,
// Select All and the close handling.
#include "app/MainForm.h"
#include "app/Startup.h"
#include "core/Document.h"
#include "platform/QtPlatform.h"
#include "tests/support/AppFixture.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QClipboard>
#include <QtTest>

namespace {
// Compared whole with the text of the message box in newOnUnsavedDocument, so its full-width
// punctuation has to match the program's wording character for character.
const QString NewQuestion = QStringLiteral("ファイルはまだ保存されていません．よろしいですか？");

// Runs the real startup inside a fixture and keeps the resulting main window. App is declared
// first, so it is built before startup and outlives everything the constructor does. Form is
// borrowed from MainWindow() and is not deleted here; it stays null when StartUp returns false.
// Tests that only need a freshly built window use an AppFixture and a MainForm of their own
// instead, which leaves StartUp out.
struct Started {
    AppFixture App;
    MainForm* Form = nullptr;
    Started()
    {
        // The library has to be on disk before StartUp runs; newDocumentGivesAFreshCopyOfStyleOne
        // relies on slot 1 being filled afterwards.
        App.WriteFile("Kovrina.sty", AppFixture::SmallLibrary());
        if (StartUp(QString()))
            Form = MainWindow();
    }
};
}  // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills the table for its
// namesake, which then runs once per row with a new fixture and window. A failing QVERIFY or
// QCOMPARE returns from the slot at once, so later checks may rely on earlier ones.
class TestMainForm : public QObject {
    Q_OBJECT
private slots:
    void controlsStandAtTheirPlaces_data()
    {
        QTest::addColumn<QString>("name");
        // Left, top, width and height in twips, not two corners. The names are object names,
        // looked up with findChild.
        QTest::addColumn<QRect>("twips");
        QTest::newRow("Label(0)") << "Label(0)" << QRect(120, 120, 855, 255);
        QTest::newRow("Title") << "Title" << QRect(1080, 120, 8415, 330);
        QTest::newRow("SubTitle") << "SubTitle" << QRect(1080, 480, 8415, 330);
        QTest::newRow("Time") << "Time" << QRect(1080, 960, 855, 330);
        QTest::newRow("Label(2)") << "Label(2)" << QRect(120, 960, 855, 255);
        QTest::newRow("Source") << "Source" << QRect(2880, 960, 1215, 345);
        QTest::newRow("Artist") << "Artist" << QRect(4920, 960, 4575, 330);
        // Neighbouring boxes share one pixel column: this one ends at 120 + 3255 = 3375 twips and
        // TextBox(1) starts at 3360, 15 twips earlier. The last box ends at 6600 + 2895 = 9495,
        // level with the right edges of Title and Artist.
        QTest::newRow("TextBox(0)") << "TextBox(0)" << QRect(120, 1560, 3255, 4215);
        QTest::newRow("TextBox(1)") << "TextBox(1)" << QRect(3360, 1560, 3255, 4215);
        QTest::newRow("TextBox(2)") << "TextBox(2)" << QRect(6600, 1560, 2895, 4215);
    }
    void controlsStandAtTheirPlaces()
    {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        Started s;
        QVERIFY(s.Form);
        auto* control = s.Form->findChild<QWidget*>(name);
        // Label(0), for example, becomes 120/15 = 8, 8, 855/15 = 57 and 255/15 = 17. All the rows
        // divide evenly by 15, so the comparison can be exact and the rounding hides no
        // difference.
        QVERIFY(control);
        // 15 twips a pixel at the offscreen screen's 96 dpi.
        const QRect px(qRound(twips.x() / 15.0), qRound(twips.y() / 15.0), qRound(twips.width() / 15.0),
                       qRound(twips.height() / 15.0));
        QCOMPARE(control->geometry(), px);
    }

    // A caption's width may differ from the one listed, since the text must fit in the font
    // actually used. So the centre is compared rather than the rectangle, and the text is measured
    // against the label's real width.
    void captionsKeepTheirCentresAndShowWhole()
    {
        AppFixture app;
        MainForm form;
        // Listed left edges and widths in twips, by index in form.Label; the two arrays must stay
        // in step with each other and with that array.
        const int left[6] = {120, 120, 120, 2040, 4200, 120};
        const int width[6] = {855, 855, 855, 735, 735, 975};
        for (int i = 0; i < 6; ++i) {
            QLabel* label = form.Label[static_cast<std::size_t>(i)];
            // For Label[0] this is (120 + 427.5) / 15 = 36.5, while QRect::center() gives whole
            // pixels: a label covering pixels 8 to 64 reports 36. The tolerance of 1.5 leaves room
            // for that and for a pixel of rounding in the placement.
            const double centre = (left[i] + width[i] / 2.0) / 15.0;
            QVERIFY2(qAbs(label->geometry().center().x() - centre) <= 1.5, qPrintable(label->objectName()));
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), qPrintable(label->objectName()));
        }
    }

    // Checks what the constructor alone puts in the window. Two of these values differ after New:
    // the caption becomes "Kovrina[新規]" and the time 74:00 instead of 74:59.
    void firstOpeningTexts()
    {
        AppFixture app;
        MainForm form;
        QCOMPARE(form.windowTitle(), QStringLiteral("新規"));
        QCOMPARE(form.Time->text(), QStringLiteral("74:59"));
        QCOMPARE(form.Source->currentText(), QStringLiteral("CD"));
        QCOMPARE(form.Source->count(), 4);
        QStringList items;
        for (int i = 0; i < form.Source->count(); ++i)
            items << form.Source->itemText(i);
        QCOMPARE(items, (QStringList{"CD", "MD", "RADIO", "TAPE"}));
        QCOMPARE(form.Label[0]->text(), QStringLiteral("Title"));
        QCOMPARE(form.Label[0]->font().family(), QStringLiteral("ＭＳ Ｐ明朝"));
        QCOMPARE(form.Title->font().family(), QStringLiteral("ＭＳ Ｐゴシック"));
        // 11.25 points is 15 pixels at 96 dpi, and it is exact in binary, so comparing for
        // equality is sound.
        QCOMPARE(form.Title->font().pointSizeF(), 11.25);
        QCOMPARE(form.TextBox[1]->lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(form.TextBox[1]->objectName(), QStringLiteral("TextBox(1)"));
    }

    void menusCarryTheirCaptionsAndShortcuts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        // An empty QKeySequence is a check too: the action must have no shortcut, so giving it one
        // later fails its row.
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::newRow("menu_New") << "menu_New" << "新規作成(&N)" << QKeySequence();
        QTest::newRow("menu_Open") << "menu_Open" << "開く(&O)" << QKeySequence("Ctrl+O");
        QTest::newRow("menu_Overwrite") << "menu_Overwrite" << "上書き保存(&S)" << QKeySequence("Ctrl+S");
        QTest::newRow("menu_Save") << "menu_Save" << "名前を付けて保存(&A)" << QKeySequence();
        QTest::newRow("menu_End") << "menu_End" << "終了(&X)" << QKeySequence();
        QTest::newRow("menu_Undo") << "menu_Undo" << "元に戻す(&U)" << QKeySequence();
        QTest::newRow("menu_Cut") << "menu_Cut" << "切り取り(&X)" << QKeySequence();
        QTest::newRow("menu_Copy") << "menu_Copy" << "コピー(&C)" << QKeySequence();
        QTest::newRow("menu_Paste") << "menu_Paste" << "貼り付け(&V)" << QKeySequence();
        QTest::newRow("menu_Delete") << "menu_Delete" << "削除(&D)" << QKeySequence();
        QTest::newRow("menu_SelectAll") << "menu_SelectAll" << "すべて選択(&A)" << QKeySequence();
        QTest::newRow("menu_Style") << "menu_Style" << "ラベルスタイル(&Y)" << QKeySequence("Ctrl+Y");
        QTest::newRow("menu_Print") << "menu_Print" << "普通紙に印刷" << QKeySequence("Ctrl+P");
        QTest::newRow("menu_LabelPrint") << "menu_LabelPrint" << "シールに印刷" << QKeySequence();
        QTest::newRow("manu_InitPrinter") << "manu_InitPrinter" << "プリンタ設定" << QKeySequence();
        QTest::newRow("menu_HelpShow") << "menu_HelpShow" << "ヘルプ(&H)" << QKeySequence("F1");
        QTest::newRow("menu_VerInfo") << "menu_VerInfo" << "バージョン情報(&I)" << QKeySequence();
    }
    void menusCarryTheirCaptionsAndShortcuts()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QKeySequence, shortcut);
        AppFixture app;
        MainForm form;
        // Matches the whole object name, so renaming an action fails its row here even if its
        // caption is unchanged.
        auto* action = form.findChild<QAction*>(name);
        QVERIFY(action);
        QCOMPARE(action->text(), caption);
        QCOMPARE(action->shortcut(), shortcut);
    }

    // A one-line field held at most 32767 characters: a longer text of a label file was cut
    // when it was opened, and a save then wrote the cut text.
    void lineFieldsHoldALabelFilesWholeText_data()
    {
        QTest::addColumn<int>("field");
        QTest::newRow("Title") << int(Field_Title);
        QTest::newRow("SubTitle") << int(Field_SubTitle);
        QTest::newRow("Time") << int(Field_Time);
        QTest::newRow("Source") << int(Field_Source);
        QTest::newRow("Artist") << int(Field_Artist);
    }
    void lineFieldsHoldALabelFilesWholeText()
    {
        QFETCH(int, field);
        AppFixture app;
        MainForm form;
        // 40000 + 3 = 40003 UTF-16 units, well over 32767. The different ending shows that the
        // tail survives, not just the length.
        const QString text = QString(40000, u'夏') + QStringLiteral("end");
        form.SetFieldText(field, text);
        // Sizes are compared first, so a cut text is reported as two numbers before the long
        // strings are compared.
        QCOMPARE(form.FieldText(field).size(), text.size());
        QCOMPARE(form.FieldText(field), text);
    }

    void menuBarOrder()
    {
        AppFixture app;
        MainForm form;
        QStringList titles;
        for (QAction* a : form.menuBar()->actions())
            titles << a->text();
        QCOMPARE(titles, (QStringList{"ファイル(&F)", "編集(&E)", "印刷(&P)", "ヘルプ(&H)"}));
        QStringList file;
        for (QAction* a : form.menu_File->actions())
            file << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
        // The menu's own entries keep their order; the program's added entries stand before the
        // separator above End, which stays last.
        const QStringList specified = {"menu_New", "menu_Open", "menu_Overwrite", "menu_Save", "menu_End"};
        // Reduces the menu to its specified entries. Names outside the list are dropped, and a
        // separator is kept only after an entry, so leading ones vanish and a run collapses into
        // one. Save, "-", an added entry, "-", End would therefore come out as Save, "-", End.
        QStringList own;
        for (const QString& name : file) {
            if (specified.contains(name) || (name == "-" && !own.isEmpty() && own.back() != "-"))
                own << name;
        }
        QCOMPARE(own, (QStringList{"menu_New", "-", "menu_Open", "menu_Overwrite", "menu_Save", "-", "menu_End"}));
        // Checked on the unfiltered list, because the filtering above would hide an added entry
        // standing between the last separator and End.
        QCOMPARE(file.mid(file.size() - 2), (QStringList{"-", "menu_End"}));
        // indexOf gives -1 for a missing name, so without menu_ImportTracks this comparison fails.
        QVERIFY(file.indexOf("menu_ImportTracks") > file.indexOf("menu_Recent"));
        QVERIFY(file.indexOf("menu_ImportTracks") < file.indexOf("menu_End"));
    }

    void typingInAnyFieldMarksUnsaved_data()
    {
        QTest::addColumn<QString>("field");
        // Source is absent because it is a combo box; choosingFromSourceListMarksUnsaved covers a
        // choice from its list.
        for (const char* name : {"Title", "SubTitle", "Time", "Artist", "TextBox(0)", "TextBox(1)", "TextBox(2)"})
            QTest::newRow(name) << name;
    }
    void typingInAnyFieldMarksUnsaved()
    {
        QFETCH(QString, field);
        Started s;
        // Without this check a document already marked after startup would let the test pass with
        // no typing at all.
        QVERIFY(!CurrentLabel().IsModified());
        auto* widget = s.Form->findChild<QWidget*>(field);
        QVERIFY(widget);
        widget->setFocus();
        TypeText(widget, QStringLiteral("曲名あ"));
        QVERIFY(CurrentLabel().IsModified());
    }

    // The edit control separates lines with a bare line feed, while the document's texts use CR
    // LF. Pressing Return, rather than setting the text, checks the conversion for typed lines;
    // TextBox[0] corresponds to Field_Contents1.
    void typedContentsKeepCrLf()
    {
        Started s;
        TypeText(s.Form->TextBox[0], QStringLiteral("一曲目"));
        QTest::keyClick(s.Form->TextBox[0], Qt::Key_Return);
        TypeText(s.Form->TextBox[0], QStringLiteral("二曲目"));
        QCOMPARE(CurrentLabel().Texts()[Field_Contents1], QStringLiteral("一曲目\r\n二曲目"));
    }

    void choosingFromSourceListMarksUnsaved()
    {
        Started s;
        // Counts from 0 in the order CD, MD, RADIO, TAPE.
        s.Form->Source->setCurrentIndex(3);
        QCOMPARE(s.Form->Source->currentText(), QStringLiteral("TAPE"));
        QVERIFY(CurrentLabel().IsModified());
        QCOMPARE(CurrentLabel().Texts()[Field_Source], QStringLiteral("TAPE"));
    }

    void newOnSavedDocumentAsksNothing()
    {
        Started s;
        s.Form->Artist->setText(QStringLiteral("歌手"));
        s.Form->Title->setText(QStringLiteral("x"));
        // Has to follow the setText calls, since changing a field marks the document unsaved.
        // Clearing the mark here stands for a save.
        CurrentLabel().SetModified(false);
        s.Form->menu_New->trigger();
        QVERIFY(s.App.Platform.Messages.isEmpty());
        QCOMPARE(s.Form->Title->text(), QString());
        // New empties the title but keeps the artist, so a row of labels for one artist needs it
        // typed once.
        QCOMPARE(s.Form->Artist->text(), QStringLiteral("歌手"));
        QVERIFY(!CurrentLabel().IsModified());
    }

    void newOnUnsavedDocument_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("reset");
        QTest::newRow("OK starts a new label") << int(MsgAnswer::Ok) << true;
        QTest::newRow("Cancel keeps every text") << int(MsgAnswer::Cancel) << false;
    }
    void newOnUnsavedDocument()
    {
        QFETCH(int, answer);
        QFETCH(bool, reset);
        Started s;
        s.Form->Title->setText(QStringLiteral("題名"));
        s.Form->Time->setText(QStringLiteral("60:00"));
        s.Form->Source->setEditText(QStringLiteral("RADIO"));
        s.Form->Artist->setText(QStringLiteral("歌手"));
        s.Form->TextBox[2]->setPlainText(QStringLiteral("a\nb"));
        // The answer must be queued before the command is triggered, because the question is asked
        // and answered inside trigger().
        s.App.Platform.Answers = {MsgAnswer(answer)};
        s.Form->menu_New->trigger();
        QCOMPARE(s.App.Platform.Messages.size(), 1);
        const MessageCall& m = s.App.Platform.Messages[0];
        QCOMPARE(m.Text, NewQuestion);
        QCOMPARE(m.Buttons, MsgButtons::OkCancel);
        // Button 2 of OkCancel is Cancel, so the default choice is the one that keeps the unsaved
        // texts.
        QCOMPARE(m.DefaultButton, 2);
        QCOMPARE(m.Icon, MsgIcon::None);
        QCOMPARE(m.Title, QStringLiteral("Kovrina"));
        const LabelTexts t = CurrentLabel().Texts();
        QCOMPARE(t[Field_Artist], QStringLiteral("歌手"));
        if (reset) {
            QCOMPARE(t[Field_Title], QString());
            // Not the 74:59 of a newly built window: New sets its own starting time.
            QCOMPARE(t[Field_Time], QStringLiteral("74:00"));
            QCOMPARE(t[Field_Source], QStringLiteral("CD"));
            QCOMPARE(t[Field_Contents3], QString());
            QVERIFY(!CurrentLabel().IsModified());
        } else {
            QCOMPARE(t[Field_Title], QStringLiteral("題名"));
            QCOMPARE(t[Field_Time], QStringLiteral("60:00"));
            QCOMPARE(t[Field_Source], QStringLiteral("RADIO"));
            // The line feed set in TextBox[2] reads back as CR LF, also when New was cancelled.
            QCOMPARE(t[Field_Contents3], QStringLiteral("a\r\nb"));
            QVERIFY(CurrentLabel().IsModified());
        }
    }

    void newDocumentGivesAFreshCopyOfStyleOne()
    {
        Started s;
        // A copy, so changing its font does not reach the document until SetStyle. The two checks
        // at the end differ: the first shows that New takes the style from slot 1 again, the
        // second that changing the document's style left the library's slot alone.
        LabelStyle changed = CurrentLabel().Style();
        changed.Font.Name = QStringLiteral("changed");
        CurrentLabel().SetStyle(changed);
        NewDocument();
        QCOMPARE(CurrentLabel().Style().Font.Name, QStringLiteral("MS Sans"));
        QCOMPARE(App().Styles.Slots[1].Font.Name, QStringLiteral("MS Sans"));
    }

    void captionFollowsThePath()
    {
        Started s;
        CurrentLabel().SetPath(QStringLiteral("/home/a/disc01.kvt"));
        CurrentLabel().UpdateCaption();
        QCOMPARE(s.Form->windowTitle(), QStringLiteral("Kovrina[disc01.kvt]"));
        // NewDocument refreshes the caption itself; no UpdateCaption call follows it here.
        NewDocument();
        QCOMPARE(s.Form->windowTitle(), QStringLiteral("Kovrina[新規]"));
    }

    // The fixture's platform records keystrokes instead of sending them, so this covers which
    // command sends which one. What a field does with them is tested with the real platform below.
    void editCommandsSendTheirKeystrokes()
    {
        Started s;
        s.Form->menu_Undo->trigger();
        s.Form->menu_Cut->trigger();
        s.Form->menu_Copy->trigger();
        s.Form->menu_Paste->trigger();
        s.Form->menu_Delete->trigger();
        QCOMPARE(s.App.Platform.Keystrokes,
                 (QList<Keystroke>{Keystroke::Undo, Keystroke::Cut, Keystroke::Copy, Keystroke::Paste, Keystroke::Delete}));
    }

    void realKeystrokesReachTheFocusedField()
    {
        // The real platform layer: the keystrokes are queued to the field with the focus and
        // the field does what it does for the key.
        Started s;
        QtPlatform real;
        // Replaces the recording platform for this test. `real` lives in this function, so the
        // fixture's platform is put back at the end, before `real` is destroyed.
        SetPlatform(&real);
        s.Form->activateWindow();
        s.Form->Artist->setText(QStringLiteral("歌手名"));
        // setText has just marked the document; clearing that lets the later check prove that the
        // Delete keystroke marks it.
        CurrentLabel().SetModified(false);
        s.Form->Artist->setFocus();
        // Activation and focus can arrive late, and the keystroke goes to whichever field has the
        // focus, so the test waits for it.
        QVERIFY(QTest::qWaitFor([&] { return QApplication::focusWidget() == s.Form->Artist; }));
        s.Form->Artist->setSelection(0, 2);
        s.Form->menu_Delete->trigger();
        QCOMPARE(s.Form->Artist->text(), QStringLiteral("歌手名"));   // not yet: processed after the command
        QCoreApplication::processEvents();
        QCOMPARE(s.Form->Artist->text(), QStringLiteral("名"));
        QVERIFY(CurrentLabel().IsModified());
        s.Form->menu_Undo->trigger();
        QCoreApplication::processEvents();
        // QLineEdit's setText clears its undo history, so the deletion is the one step to take
        // back, and the full text returns.
        QCOMPARE(s.Form->Artist->text(), QStringLiteral("歌手名"));
        SetPlatform(&s.App.Platform);
    }

    // Alt+E takes the keyboard into the menu bar and out of the field: the field's selection is
    // still what Cut, Copy and Delete act on when the command's keystroke reaches it.
    void editMenuByKeyboardActsOnTheSelection_data()
    {
        QTest::addColumn<QString>("field");
        // The letters are the mnemonics in the Edit menu's captions: (&D), (&X) and (&C). Each row
        // starts from 歌手名 with the first two characters selected, so Delete and Cut leave 名, and
        // Cut and Copy put 歌手 on the clipboard.
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("clipboard");
        QTest::newRow("Delete in Artist") << "Artist" << int(Qt::Key_D) << "名" << "";
        QTest::newRow("Cut in Title") << "Title" << int(Qt::Key_X) << "名" << "歌手";
        QTest::newRow("Copy in Time") << "Time" << int(Qt::Key_C) << "歌手名" << "歌手";
        QTest::newRow("Delete in the Source box") << "Source" << int(Qt::Key_D) << "名" << "";
    }
    void editMenuByKeyboardActsOnTheSelection()
    {
        QFETCH(QString, field);
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(QString, clipboard);
        Started s;
        QtPlatform real;
        SetPlatform(&real);
        s.Form->show();
        s.Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s.Form));
        // Lets the Delete rows show that nothing was copied: their expected clipboard is empty.
        QApplication::clipboard()->clear();
        QWidget* widget = s.Form->findChild<QWidget*>(field);
        auto* edit = qobject_cast<QLineEdit*>(widget);
        // For Source the named widget is the combo box, and the text and selection belong to the
        // line edit inside it. The focus is still checked on the combo box, which is the focus
        // proxy of its line edit.
        if (auto* box = qobject_cast<QComboBox*>(widget))
            edit = box->lineEdit();
        QVERIFY(edit);
        edit->setText(QStringLiteral("歌手名"));
        widget->setFocus();
        QVERIFY(QTest::qWaitFor([&] { return widget->hasFocus(); }));
        edit->setSelection(0, 2);
        QTest::keyClick(edit, Qt::Key_E, Qt::AltModifier);
        QVERIFY(QTest::qWaitFor([&] { return s.Form->menu_Edit->isVisible(); }));
        QTest::keyClick(s.Form->menu_Edit, static_cast<Qt::Key>(key));
        // The command's keystroke is queued for the field, so the focus must be back from the
        // closed menu before the events are processed and the result is read.
        QVERIFY(QTest::qWaitFor([&] { return widget->hasFocus(); }));
        QCoreApplication::processEvents();
        QCOMPARE(edit->text(), text);
        QCOMPARE(QApplication::clipboard()->text(), clipboard);
        SetPlatform(&s.App.Platform);
    }

    // Tab moves through the fields from top left to bottom right, Shift+Tab back, and in a
    // Contents box Tab moves on as well instead of typing a tab between two tracks.
    void tabMovesThroughTheFieldsInReadingOrder()
    {
        Started s;
        s.Form->show();
        s.Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s.Form));
        s.Form->TextBox[0]->setPlainText(QStringLiteral("1. 海"));
        s.Form->Title->setFocus();
        QVERIFY(QTest::qWaitFor([&] { return QApplication::focusWidget() == s.Form->Title; }));
        const QList<QWidget*> fields{s.Form->Title,      s.Form->SubTitle,   s.Form->Time,      s.Form->Source,
                                     s.Form->Artist,     s.Form->TextBox[0], s.Form->TextBox[1], s.Form->TextBox[2]};
        // Names the field that holds the focus, climbing from the focused widget through its
        // parents until one is in the list. This also works when the focus is on a widget inside a
        // field.
        auto field = [&]() -> QString {
            for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
                if (fields.contains(w))
                    return w->objectName();
            return QStringLiteral("<none>");
        };
        QStringList forward{field()};
        // Eight presses from Title give nine names, the last being Title again, which checks the
        // wrap from TextBox(2). The backward walk then starts from Title without setting the focus
        // anew.
        for (int i = 0; i < fields.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            forward << field();
        }
        QCOMPARE(forward, (QStringList{"Title", "SubTitle", "Time", "Source", "Artist", "TextBox(0)", "TextBox(1)",
                                       "TextBox(2)", "Title"}));
        QStringList backward{field()};
        for (int i = 0; i < fields.size(); ++i) {
            // Qt reports Shift+Tab as Key_Backtab, so that is the key to send.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            backward << field();
        }
        QCOMPARE(backward, (QStringList{"Title", "TextBox(2)", "TextBox(1)", "TextBox(0)", "Artist", "Source", "Time",
                                        "SubTitle", "Title"}));
        QCOMPARE(s.Form->TextBox[0]->toPlainText(), QStringLiteral("1. 海"));
        for (QPlainTextEdit* box : s.Form->TextBox)
            QVERIFY2(!box->toPlainText().contains(u'\t'), qPrintable(box->objectName()));
    }

    void selectAllInContents()
    {
        Started s;
        s.Form->activateWindow();
        s.Form->TextBox[1]->setPlainText(QStringLiteral("一\n二\n三"));
        s.Form->TextBox[1]->setFocus();
        // Asks the form for its own focus widget, which does not depend on the form being the
        // active window.
        QVERIFY(QTest::qWaitFor([&] { return s.Form->focusWidget() == s.Form->TextBox[1]; }));
        s.Form->menu_SelectAll->trigger();
        // Three characters and two line breaks, each counted as one paragraph separator in
        // selectedText().
        QCOMPARE(s.Form->TextBox[1]->textCursor().selectedText().size(), 5);
    }

    void selectAllInSourceDoesNothing()
    {
        Started s;
        s.Form->activateWindow();
        // setFocus() without a reason does not select the text as arriving by Tab would, so a
        // selection found below could come only from the command.
        s.Form->Source->setFocus();
        QVERIFY(QTest::qWaitFor([&] { return s.Form->focusWidget() != nullptr; }));
        s.Form->menu_SelectAll->trigger();
        QVERIFY(!s.Form->Source->lineEdit()->hasSelectedText());
    }

    void closeWithCancelKeepsTheWindow()
    {
        Started s;
        s.Form->Title->setText(QStringLiteral("題名"));
        s.App.Platform.Answers = {MsgAnswer::Cancel};
        QCloseEvent close;
        // sendEvent handles the close before it returns, so the event's accepted state can be read
        // on the next line. An ignored event is how the form refuses to close.
        QCoreApplication::sendEvent(s.Form, &close);
        QVERIFY(!close.isAccepted());
        QCOMPARE(s.App.Platform.EndProgramCalls, 0);
        QCOMPARE(s.Form->Title->text(), QStringLiteral("題名"));
    }

    void closeOfSavedDocumentEnds()
    {
        Started s;
        QCloseEvent close;
        QCoreApplication::sendEvent(s.Form, &close);
        QVERIFY(close.isAccepted());
        // The fixture's platform counts the request to end the program, which lets the test carry
        // on and look at the files.
        QCOMPARE(s.App.Platform.EndProgramCalls, 1);
        QVERIFY(QFile::exists(s.App.PathOf("Kovrina.ini")));
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestMainForm)
#include "test_mainform.moc"
