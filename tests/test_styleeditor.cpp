// The style editor: the editing steps on the model without a window (move, grips, add, delete,
// duplicate, order, undo and redo, refused values), and the window through the scripted
// platform: saving into the per-user library, the unsaved-changes question, a refused value.
#include "app/ExitCheck.h"
#include "app/MainForm.h"
#include "app/Startup.h"
#include "core/Cp932.h"
#include "core/Document.h"
#include "core/DrawLabel.h"
#include "editor/EditorCanvas.h"
#include "editor/StyleEditModel.h"
#include "editor/StyleEditor.h"
#include "editor/UserStyleLibrary.h"
#include "styles/StyleForm.h"
#include "styles/StyleLibrary.h"
#include "tests/support/AppFixture.h"
#include "tests/support/StyleElements.h"
#include "tests/support/EnglishTexts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>
#include <memory>

namespace {

// Reads the library file from the source tree; KV_SOURCE_DIR is a string literal set at compile
// time and joins with the path after it. The file is opened without text translation, so its CR LF
// line ends and CP932 bytes arrive as they are, which the byte comparison in
// saveWritesTheUserLibrary relies on.
QByteArray Shipped()
{
    QFile f(QStringLiteral(KV_SOURCE_DIR "/data/Kovrina.sty"));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

}  // namespace

// Qt Test runs the private slots in the order declared here, and a slot with a partner ending in
// _data once for each row that partner adds. The first tests drive a StyleEditModel alone. The
// others create an AppFixture, whose platform takes scripted answers and records the messages
// shown, and work on a StyleEditor or the windows around it. The fixture is a local of each test,
// so no answers or messages carry over from one to the next.
class TestStyleEditor : public QObject {
    Q_OBJECT
private slots:
    // A new test needs its slot here, under "private slots:", or it is not run at all.
    void moveKeepsWhatIsNoNumber();
    void grips_data();
    void grips();
    void addDeleteDuplicateAndOrder();
    void oneDragIsOneUndoStep();
    void refusedValueKeepsTheStyle();
    void saveWritesTheUserLibrary();
    void saveFindsItsStyleWhereverTheLibraryMovedIt_data();
    void saveFindsItsStyleWhereverTheLibraryMovedIt();
    void deleteRemovesItsOwnStyleOfAChangedLibrary();
    void unsavedQuestion();
    void undoCaptionStaysSoNoCommandHides();
    void programsEndAsksAboutAnOpenEditorFirst();
    void panelRefusesWithTheRenderersMessage();
    void fontFromThePlatformsDialog();
    void speaksEnglishWithTheEnglishCatalogue();
    void renameAsksThroughThePlatform();
    void canvasFollowsTheTextsTypedInTheMainWindow();
    void chooserFollowsTheLibrary_data();
    void chooserFollowsTheLibrary();
    void typedValueIsSavedAndAskedAbout_data();
    void typedValueIsSavedAndAskedAbout();
    void numberIsAppliedWhenComplete_data();
    void numberIsAppliedWhenComplete();
    void typingATextIsOneStep();
    void commandAppliesTheFieldFirst();
    void moveSnapsOntoTheGridLines_data();
    void moveSnapsOntoTheGridLines();
    void textWithoutABoxIsClickedWhereItIsDrawn_data();
    void textWithoutABoxIsClickedWhereItIsDrawn();
    void fitsASmallScreen();
    void commandOpensTheStyleChosen_data();
    void commandOpensTheStyleChosen();
};

// Selects a line and a text and moves both by one call, with one coordinate of the line made
// unreadable. Only values that parse as numbers may be shifted: "1e3x" has to come back letter for
// letter, while the other end of the same line still moves.
void TestStyleEditor::moveKeepsWhatIsNoNumber()
{
    auto style = FourElements();
    style->Elements[0].Values[3] = QStringLiteral("1e3x");
    StyleEditModel model(*style);
    model.Select({0, 3});
    model.MoveSelection(57, -6);
    // The start 0|0 becomes 57|-6. Of the end point only the y can move, 0 - 6 = -6, since its x
    // is the text that is no number.
    QCOMPARE(Values(model.Element(0), 5), (QStringList{"3", "57", "-6", "1e3x", "-6"}));
    // A text moves by its corner; its box is a size, not a place.
    QCOMPARE(Values(model.Element(3), 9), (QStringList{"2", "207", "124", "-1", "12", "1", "0", "{TIT}", "2000x300"}));
    // The box was not selected, so the move must leave it where it stood.
    QCOMPARE(Values(model.Element(1), 5), (QStringList{"3", "100", "100", "600", "400"}));
}

// Each row drags one grip of one element to a point in twips and lists the values expected after
// it. The number of values listed also sets how many of them the test compares.
void TestStyleEditor::grips_data()
{
    QTest::addColumn<int>("element");
    QTest::addColumn<int>("grip");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QStringList>("values");
    QTest::newRow("a line's end point") << 0 << int(Grip::End) << QPoint(800, 300) << QStringList{"3", "0", "0", "800", "300"};
    // The corner is pulled past the opposite one, from 100|100 to 700|50, while 600|400 stays. The
    // two x values then change places so that left remains less than right: 600 and 700, with 50
    // and 400 as top and bottom.
    QTest::newRow("a box's corner, the opposite one stays")
        << 1 << int(Grip::TopLeft) << QPoint(700, 50) << QStringList{"3", "600", "50", "700", "400"};
    // The radius is the distance from the centre 2000|1000 to the pointer: 300 across and 400 down
    // give 500. Centre and angles stay.
    QTest::newRow("a circle's radius") << 2 << int(Grip::Radius) << QPoint(2300, 1400)
                                       << QStringList{"1", "2000", "1000", "500", "0", "360"};
    // The box size is the pointer's place less the text's corner: 1150 - 150 = 1000 wide and 530 -
    // 130 = 400 high. The corner itself does not move.
    QTest::newRow("a text box") << 3 << int(Grip::TextBox) << QPoint(1150, 530)
                                << QStringList{"2", "150", "130", "-1", "12", "1", "0", "{TIT}", "1000x400"};
}

void TestStyleEditor::grips()
{
    QFETCH(int, element);
    QFETCH(int, grip);
    QFETCH(QPoint, to);
    QFETCH(QStringList, values);
    StyleEditModel model(*FourElements());
    // The last argument numbers the gesture, as in oneDragIsOneUndoStep. One drag is one step, so
    // the single undo below must bring back the original values.
    model.DragGrip(element, static_cast<Grip>(grip), to, 1);
    QCOMPARE(Values(model.Element(element), static_cast<int>(values.size())), values);
    model.Undo().undo();
    QCOMPARE(Values(model.Element(element), 9), Values(FourElements()->Elements[static_cast<std::size_t>(element)], 9));
}

// Runs the editing commands one after another on a single model, checking order and selection
// after each, then walks the whole undo stack back and forth. The steps build on each other, so
// changing one shifts the indices expected further down.
void TestStyleEditor::addDeleteDuplicateAndOrder()
{
    StyleEditModel model(*FourElements());
    // A new element goes to the end of the list, which is the front of the drawing order, and
    // becomes the selection. The given point is the centre; the radius 300 and the full turn 0 to
    // 360 are the model's own defaults.
    QVERIFY(model.Add(Kind_CIR, QPoint(50, 60)));
    QCOMPARE(model.Count(), 5);
    QCOMPARE(model.Selection(), QList<int>{4});
    QCOMPARE(Values(model.Element(4), 6), (QStringList{"3", "50", "60", "300", "0", "360"}));
    // Deleting 1 and 3 of five leaves the old elements 0, 2 and 4, closed up without a gap. The
    // circle that was 2 is therefore element 1 now, and slot 3 must be Kind_None because the first
    // empty slot ends the list.
    model.Select({1, 3});
    model.DeleteSelection();
    QCOMPARE(model.Count(), 3);
    QCOMPARE(model.Element(1).Kind, Kind_CIR);
    QCOMPARE(model.Style().Elements[3].Kind, Kind_None);
    model.Select({0});
    QVERIFY(model.DuplicateSelection());
    QCOMPARE(model.Count(), 4);
    // The copy is set 100 twips right of and below its original, so 0|0 to 1000|0 becomes 100|100
    // to 1100|100. It is the copy that is selected afterwards, not the original.
    QCOMPARE(Values(model.Element(3), 5), (QStringList{"3", "100", "100", "1100", "100"}));
    QCOMPARE(model.Selection(), QList<int>{3});
    // The selection follows the element to its new index. All others move up by one, which is why
    // the original line is found at index 1 next.
    model.SendToBack();
    QCOMPARE(Values(model.Element(0), 5), (QStringList{"3", "100", "100", "1100", "100"}));
    QCOMPARE(model.Selection(), QList<int>{0});
    model.Select({1});
    model.BringToFront();
    QCOMPARE(Values(model.Element(3), 5), (QStringList{"3", "0", "0", "1000", "0"}));
    // Every step undone gives the style it started from, every one redone the last.
    const auto last = std::make_unique<LabelStyle>(model.Style());
    // The loops go by canUndo and canRedo rather than by a fixed count, so they still cover the
    // whole stack when steps are added above.
    while (model.Undo().canUndo())
        model.Undo().undo();
    QCOMPARE(model.Count(), 4);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(Values(model.Element(i), 9), Values(FourElements()->Elements[static_cast<std::size_t>(i)], 9));
    while (model.Undo().canRedo())
        model.Undo().redo();
    for (int i = 0; i < 4; ++i)
        QCOMPARE(Values(model.Element(i), 9), Values(last->Elements[static_cast<std::size_t>(i)], 9));
    // The 256th element is the last.
    auto full = std::make_unique<LabelStyle>();
    // Fills all the slots the style has, so that neither a new element nor a copy finds a free
    // one.
    for (auto& e : full->Elements)
        e = Element(Kind_LIN, {"3", "0", "0", "1", "1"});
    StyleEditModel fullModel(*full);
    QVERIFY(!fullModel.Add(Kind_BOX, QPoint()));
    fullModel.Select({0});
    QVERIFY(!fullModel.DuplicateSelection());
    // A refused command must not leave an empty step on the undo stack, or the user would press
    // undo and see nothing happen.
    QCOMPARE(fullModel.Undo().count(), 0);
}

// Moves with the same third argument belong to one gesture and merge into one undo step; a
// different number starts a new one. Without the merge, undoing a drag would take as many steps as
// there were mouse moves.
void TestStyleEditor::oneDragIsOneUndoStep()
{
    StyleEditModel model(*FourElements());
    model.Select({1});
    for (int i = 0; i < 5; ++i)
        model.MoveSelection(10, 20, 7);
    QCOMPARE(model.Undo().count(), 1);
    // Five moves of 10|20 add up to 50|100, so 100|100 to 600|400 becomes 150|200 to 650|500.
    QCOMPARE(Values(model.Element(1), 5), (QStringList{"3", "150", "200", "650", "500"}));
    model.MoveSelection(1, 1, 8);
    QCOMPARE(model.Undo().count(), 2);
    model.Undo().undo();
    model.Undo().undo();
    QCOMPARE(Values(model.Element(1), 5), (QStringList{"3", "100", "100", "600", "400"}));
    // Undoing back to the starting point must also clear the modified state, or the editor would
    // ask about changes that are gone.
    QVERIFY(!model.Modified());
}

// The model refuses what the renderer would refuse, and gives the renderer's own message. The test
// gets that message by putting the same bad value straight into a second style and drawing it, so
// the wording is not repeated here.
void TestStyleEditor::refusedValueKeepsTheStyle()
{
    StyleEditModel model(*FourElements());
    QString why;
    QVERIFY(!model.SetValue(2, 4, QStringLiteral("400"), &why));
    auto broken = FourElements();
    broken->Elements[2].Values[4] = QStringLiteral("400");
    NullSurface surface;
    const DrawResult result = DrawLabel(LabelTexts{}, surface, 1.0f, 0, 0, *broken, Mode_PlainPaper);
    QVERIFY(!result.Ok);
    QCOMPARE(why, DrawFailureMessage(result));
    // The start angle keeps its old value and no undo step is made: a refusal leaves no trace in
    // the model.
    QCOMPARE(model.Element(2).Values[4], QStringLiteral("0"));
    QCOMPARE(model.Undo().count(), 0);
    // The library file separates an element's values with "|", so a text containing one could not
    // be read back as the same element.
    QVERIFY(!model.SetValue(3, 7, QStringLiteral("A|B"), &why));
    QCOMPARE(why, QStringLiteral("「|」は書けません．"));
    QVERIFY(model.SetValue(3, 7, QStringLiteral("{ART}"), &why));
    QCOMPARE(model.Element(3).Values[7], QStringLiteral("{ART}"));
}

// Builds a style from nothing, saves it, and compares the bytes written. It checks that the
// shipped file is carried over unchanged, that the new block is appended, that the loaded library
// grows by one, and that the label open in the program keeps its own style.
void TestStyleEditor::saveWritesTheUserLibrary()
{
    AppFixture app;
    const QByteArray shipped = Shipped();
    app.WriteFile(QStringLiteral("Kovrina.sty"), shipped);
    QVERIFY(LoadStyleLibrary(app.PathOf(QStringLiteral("Kovrina.sty")), App().Styles));
    const int count = App().Styles.Count;
    // Gives the label's style a name that no save would produce, so that the check further down
    // notices if saving replaces it.
    LabelStyle working = CurrentLabel().Style();
    working.Name = QStringLiteral("the open label's style");
    CurrentLabel().SetStyle(working);

    // Index 0 stands for a style that is not in the library yet. The first save gives it a number,
    // so Index() is count + 1 afterwards.
    StyleEditor* editor = OpenStyleEditor(nullptr, 0, false, CurrentLabel());
    StyleEditModel& model = editor->Model();
    auto named = std::make_unique<LabelStyle>(model.Style());
    named->Name = QStringLiteral("私の面ラベル");
    QVERIFY(model.SetStyle(*named, QStringLiteral("name"), nullptr));
    QVERIFY(model.Add(Kind_BOX, QPoint(0, 0)));
    QVERIFY(model.Add(Kind_TEX, QPoint(150, 130)));
    // Element 1 is the text just added, and value 8 its box as width x height in twips. It is set
    // here so that the last line of the file has a known ending.
    QVERIFY(model.SetValue(1, 8, QStringLiteral("2676x400"), nullptr));
    QVERIFY(editor->Save());
    QVERIFY(!model.Modified());
    QCOMPARE(editor->Index(), count + 1);

    QFile written(app.UserPath(QStringLiteral("data/kovrina/Kovrina.sty")));
    QVERIFY(written.open(QIODevice::ReadOnly));
    // Compared as bytes rather than as a loaded library, because a load and save could drop
    // comments or change line ends without a comparison of styles showing it.
    const QByteArray bytes = written.readAll();
    // The shipped library, comments and all, then the new style.
    QVERIFY(bytes.startsWith(shipped));
    QVERIFY(bytes.endsWith("BOX = 3|0|0|1000|600||||\r\nTEX = 3|150|130|-1|0|0|0|" +
                           EncodeCp932(QStringLiteral("テキスト")).Bytes + "|2676x400\r\n"));
    QCOMPARE(App().Styles.Count, count + 1);
    QCOMPARE(App().Styles.Slots[static_cast<std::size_t>(count + 1)].Name, QStringLiteral("私の面ラベル"));
    QCOMPARE(CurrentLabel().Style().Name, QStringLiteral("the open label's style"));

    // Saved again after a change, the style replaces its own block.
    model.Select({0});
    // The box started at x 0, so 57 in the reloaded library shows that the second save took
    // effect, and the unchanged count shows that it did not append another style.
    model.MoveSelection(57, 0);
    QVERIFY(editor->Save());
    QCOMPARE(App().Styles.Count, count + 1);
    QCOMPARE(App().Styles.Slots[static_cast<std::size_t>(count + 1)].Elements[0].Values[1], QStringLiteral("57"));
    QCOMPARE(app.Platform.Messages.size(), 0);
    delete editor;
}

// The library the tests of a changed library open their editor on.
const QByteArray ThreeStyles = "KOVRINA STYLE FILE\r\n"
                               "STYLENAME = One\r\nLIN = 3|0|0|1000|0\r\n"
                               "STYLENAME = Two\r\nBOX = 3|0|0|500|500\r\n"
                               "STYLENAME = Three\r\nLIN = 3|0|0|0|1000\r\n";

// The library can change under an open editor: another editor window or another instance
// deletes, adds or edits a style. A save went by the number the style had when it was opened
// and so replaced whatever style stood there now.
void TestStyleEditor::saveFindsItsStyleWhereverTheLibraryMovedIt_data()
{
    // The editor is opened on style Two, number 2 of ThreeStyles, and the file is swapped for this
    // content before it saves.
    QTest::addColumn<QByteArray>("changed");    // the library when the editor saves
    QTest::addColumn<QStringList>("names");     // the styles after the save
    QTest::newRow("an earlier style deleted") << QByteArray("KOVRINA STYLE FILE\r\n"
                                                          "STYLENAME = Two\r\nBOX = 3|0|0|500|500\r\n"
                                                          "STYLENAME = Three\r\nLIN = 3|0|0|0|1000\r\n")
                                              << QStringList{"Two", "Three"};
    // Box Two is 900|900 here but 500|500 in the open editor. Since the stored block is no longer
    // the one that was opened, the save must not overwrite it: the edited style is appended as a
    // fourth, and two styles then carry the same name.
    QTest::newRow("its own style changed elsewhere") << QByteArray("KOVRINA STYLE FILE\r\n"
                                                                 "STYLENAME = One\r\nLIN = 3|0|0|1000|0\r\n"
                                                                 "STYLENAME = Two\r\nBOX = 3|0|0|900|900\r\n"
                                                                 "STYLENAME = Three\r\nLIN = 3|0|0|0|1000\r\n")
                                                     << QStringList{"One", "Two", "Three", "Two"};
}

// Edits style Two, saves after the file has changed, and reads the user's library back to see
// which block was written. The saved styles follow the changed file, not the list loaded earlier,
// so the editor has to look at the file again when it saves.
void TestStyleEditor::saveFindsItsStyleWhereverTheLibraryMovedIt()
{
    QFETCH(QByteArray, changed);
    QFETCH(QStringList, names);
    AppFixture app;
    app.WriteFile(QStringLiteral("Kovrina.sty"), ThreeStyles);
    QVERIFY(LoadStyleLibrary(app.PathOf(QStringLiteral("Kovrina.sty")), App().Styles));
    const std::unique_ptr<StyleEditor> editor(OpenStyleEditor(nullptr, 2, false, CurrentLabel()));
    // Only the file changes here. App().Styles still holds the three styles loaded above, as it
    // would when another instance wrote the file.
    app.WriteFile(QStringLiteral("Kovrina.sty"), changed);

    editor->Model().Select({0});
    editor->Model().MoveSelection(57, 0);
    QVERIFY(editor->Save());
    const auto library = std::make_unique<StyleTable>();
    QVERIFY(LoadStyleLibrary(app.UserPath(QStringLiteral("data/kovrina/Kovrina.sty")), *library));
    QStringList written;
    // Slots are numbered from 1, the same numbers that OpenStyleEditor and Index() use, so the
    // loop runs up to and including Count.
    for (int i = 1; i <= library->Count; ++i)
        written << library->Slots[static_cast<std::size_t>(i)].Name;
    QCOMPARE(written, names);
    // Every other style is as the library had it; the edited one is where the editor now says.
    QCOMPARE(library->Slots[static_cast<std::size_t>(editor->Index())].Elements[0].Values[1], QStringLiteral("57"));
    // The place in the list of names counts from 0 and the slots from 1, hence the + 1. With One
    // deleted, Three is slot 2.
    const int three = static_cast<int>(names.indexOf(QStringLiteral("Three"))) + 1;
    QCOMPARE(library->Slots[static_cast<std::size_t>(three)].Elements[0].Values[4], QStringLiteral("1000"));
    QCOMPARE(library->Slots[static_cast<std::size_t>(three)].Elements[0].Kind, Kind_LIN);
    // Saved again, it replaces its own block and nothing else.
    editor->Model().MoveSelection(1, 0);
    QVERIFY(editor->Save());
    QVERIFY(LoadStyleLibrary(app.UserPath(QStringLiteral("data/kovrina/Kovrina.sty")), *library));
    QCOMPARE(library->Count, names.size());
    QCOMPARE(library->Slots[static_cast<std::size_t>(editor->Index())].Elements[0].Values[1], QStringLiteral("58"));
    QCOMPARE(app.Platform.Messages.size(), 0);
}

// Deleting has to find the style by its content as saving does. Going by the old number 2 would
// remove Three from the changed library, and Two would survive.
void TestStyleEditor::deleteRemovesItsOwnStyleOfAChangedLibrary()
{
    AppFixture app;
    app.WriteFile(QStringLiteral("Kovrina.sty"), ThreeStyles);
    QVERIFY(LoadStyleLibrary(app.PathOf(QStringLiteral("Kovrina.sty")), App().Styles));
    QPointer<StyleEditor> editor = OpenStyleEditor(nullptr, 2, false, CurrentLabel());
    // Style One deleted elsewhere: Two is now style 1, Three style 2.
    app.WriteFile(QStringLiteral("Kovrina.sty"), "KOVRINA STYLE FILE\r\n"
                                                 "STYLENAME = Two\r\nBOX = 3|0|0|500|500\r\n"
                                                 "STYLENAME = Three\r\nLIN = 3|0|0|0|1000\r\n");
    // Deleting asks for confirmation first, and the script answers it with Ok.
    app.Platform.Answers = {MsgAnswer::Ok};
    QVERIFY(editor->DeleteStyle());
    const auto library = std::make_unique<StyleTable>();
    QVERIFY(LoadStyleLibrary(app.UserPath(QStringLiteral("data/kovrina/Kovrina.sty")), *library));
    QCOMPARE(library->Count, 1);
    QCOMPARE(library->Slots[1].Name, QStringLiteral("Three"));
    QCOMPARE(App().Styles.Count, 1);
    // The editor is deleted by a posted event. A test slot does not return to the event loop by
    // itself, so that event is delivered by hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(editor.isNull());
}

// Closing a changed editor asks once per attempt: Cancel keeps the window open, No closes it and
// throws the changes away. The editor is created with new because the closed window deletes
// itself.
void TestStyleEditor::unsavedQuestion()
{
    AppFixture app;
    auto* editor = new StyleEditor(*FourElements(), 0, CurrentLabel());
    editor->show();
    editor->Model().Select({0});
    editor->Model().MoveSelection(10, 0);
    // The answers are used up in order: Cancel for the first close(), No for the second.
    app.Platform.Answers = {MsgAnswer::Cancel, MsgAnswer::No};
    QVERIFY(!editor->close());
    QCOMPARE(app.Platform.Messages.size(), 1);
    QCOMPARE(app.Platform.Messages[0].Text, QStringLiteral("スタイルへの変更を保存しますか？"));
    QCOMPARE(app.Platform.Messages[0].Buttons, MsgButtons::YesNoCancel);
    QVERIFY(editor->isVisible());
    // A QPointer turns null when its object is destroyed, so it can show the deletion where the
    // plain pointer would be left dangling.
    QPointer<StyleEditor> guard(editor);
    QVERIFY(editor->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(guard.isNull());
    // The fixture starts without a user library, so a file here could only have come from a save
    // that No should have prevented.
    QVERIFY(!QFile::exists(app.UserPath(QStringLiteral("data/kovrina/Kovrina.sty"))));
}

// The step that undo and redo would take is named in their tool tips: a caption that grew with
// it would push the last commands behind the tool bar's overflow arrow.
void TestStyleEditor::undoCaptionStaysSoNoCommandHides()
{
    AppFixture app;
    auto* editor = new StyleEditor(*FourElements(), 0, CurrentLabel());
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    auto* tools = editor->findChild<QToolBar*>(QStringLiteral("EditorTools"));
    auto* view = editor->findChild<QToolBar*>(QStringLiteral("ViewTools"));
    // The actions are found by their fixed captions, which is itself part of the check: with the
    // step's name in the caption neither would be found.
    QAction* undo = nullptr;
    QAction* redo = nullptr;
    for (QAction* a : tools->actions()) {
        if (a->text() == QStringLiteral("元に戻す"))
            undo = a;
        if (a->text() == QStringLiteral("やり直し"))
            redo = a;
    }
    QVERIFY(undo && redo);
    QVERIFY(!undo->isEnabled());
    // Uses a long style name and a long step name, so that a caption which took over the step's
    // name would visibly widen the tool bar.
    auto renamed = std::make_unique<LabelStyle>(editor->Model().Style());
    renamed->Name = QStringLiteral("とても長い名前のスタイル");
    QVERIFY(editor->Model().SetStyle(*renamed, QStringLiteral("スタイルの名前の変更"), nullptr));
    QCOMPARE(undo->text(), QStringLiteral("元に戻す"));
    QVERIFY(undo->isEnabled());
    QVERIFY(undo->toolTip().startsWith(QStringLiteral("元に戻す")));
    QVERIFY(undo->toolTip().size() > undo->text().size());
    // The tool bar lays out its buttons when events are processed. Without this the visibility
    // below would be that of the old layout.
    QCoreApplication::processEvents();
    // A button that does not fit its tool bar is hidden behind the overflow arrow, so the visible
    // button of the DeleteStyle action shows that there was still room.
    QWidget* last = view->widgetForAction(view->findChild<QAction*>(QStringLiteral("DeleteStyle")));
    QVERIFY(last && last->isVisible());
    undo->trigger();
    QCOMPARE(editor->Model().Style().Name, QStringLiteral("four"));
    QCOMPARE(redo->text(), QStringLiteral("やり直し"));
    QVERIFY(redo->isEnabled());
    redo->trigger();
    QCOMPARE(editor->Model().Style().Name, QStringLiteral("とても長い名前のスタイル"));
    delete editor;
}

// Ending the program closes the editor too, so its changes are asked about before the label's.
void TestStyleEditor::programsEndAsksAboutAnOpenEditorFirst()
{
    AppFixture app;
    app.WriteFile(QStringLiteral("Kovrina.sty"), Shipped());
    QVERIFY(StartUp(QString()));
    QPointer<StyleEditor> editor = OpenStyleEditor(MainWindow(), 2, false, CurrentLabel());
    // Unchanged, it asks nothing.
    QVERIFY(ConfirmExit());
    QVERIFY(app.Platform.Messages.isEmpty());

    // The value is read before the move and the result compared with before + 57, so the test does
    // not depend on the coordinates in the shipped library.
    const int before = App().Styles.Slots[2].Elements[0].Values[1].toInt();
    editor->Model().Select({0});
    editor->Model().MoveSelection(57, 0);
    // The label is changed as well, yet the first attempt shows only one message: Cancel on the
    // style's question ends the matter before the label is asked about.
    MainWindow()->Title->setText(QStringLiteral("題"));
    app.Platform.Answers = {MsgAnswer::Cancel};
    QVERIFY(!ConfirmExit());
    QCOMPARE(app.Platform.Messages.size(), 1);
    QCOMPARE(app.Platform.Messages[0].Text, QStringLiteral("スタイルへの変更を保存しますか？"));
    QVERIFY(editor->isVisible());
    QVERIFY(editor->Model().Modified());

    // Yes saves the style, then the label's own question follows.
    app.Platform.Answers = {MsgAnswer::Yes, MsgAnswer::Cancel};
    QVERIFY(!ConfirmExit());
    QCOMPARE(app.Platform.Messages.size(), 3);
    QCOMPARE(app.Platform.Messages[2].Text, QStringLiteral("ファイルはまだ保存されていません．保存しますか？"));
    QVERIFY(!editor->Model().Modified());
    QCOMPARE(App().Styles.Slots[2].Elements[0].Values[1].toInt(), before + 57);
    QVERIFY(QFile::exists(app.UserPath(QStringLiteral("data/kovrina/Kovrina.sty"))));
    delete editor;
}

// Sets a value directly on the spin box rather than by typing. The refusal must show one message
// and put the box back to the model's value, so that the panel does not go on showing an angle the
// style does not have.
void TestStyleEditor::panelRefusesWithTheRenderersMessage()
{
    AppFixture app;
    StyleEditor editor(*FourElements(), 0, CurrentLabel());
    editor.Model().Select({2});
    auto* start = editor.findChild<QSpinBox*>(QStringLiteral("StartAngle"));
    QVERIFY(start);
    QVERIFY(start->isEnabled());
    app.Platform.Answers = {MsgAnswer::Ok};
    start->setValue(400);
    QCOMPARE(app.Platform.Messages.size(), 1);
    QString expected;
    // The model is asked for the same bad value only to obtain its message; as it refuses, nothing
    // changes.
    editor.Model().SetValue(2, 4, QStringLiteral("400"), &expected);
    QCOMPARE(app.Platform.Messages[0].Text, expected);
    QCOMPARE(start->value(), 0);
    QCOMPARE(editor.Model().Element(2).Values[4], QStringLiteral("0"));
}

void TestStyleEditor::fontFromThePlatformsDialog()
{
    AppFixture app;
    StyleEditor editor(*FourElements(), 0, CurrentLabel());
    auto* choose = editor.findChild<QPushButton*>(QStringLiteral("ChooseFont"));
    QVERIFY(choose);
    // The first entry plays the user: it fills in the dialog's settings and returns 0 to accept.
    // The second cancels the second opening.
    app.Platform.DialogAnswers = {[](CommonDialog& d, DialogKind) {
                                      d.FontName = QStringLiteral("ＭＳ Ｐ明朝");
                                      d.FontSize = 11.5f;
                                      d.FontBold = true;
                                      return 0;
                                  },
                                  ScriptedPlatform::Cancel()};
    choose->click();
    QCOMPARE(app.Platform.Dialogs.size(), 1);
    QCOMPARE(app.Platform.Dialogs[0].Kind, DialogKind::Font);
    // The recorded settings are those the dialog was opened with, the style's font before the
    // choice, not what the scripted user entered.
    QCOMPARE(app.Platform.Dialogs[0].Settings.FontName, QStringLiteral("ＭＳ Ｐゴシック"));
    QCOMPARE(editor.Model().Style().Font.Name, QStringLiteral("ＭＳ Ｐ明朝"));
    QCOMPARE(editor.Model().Style().Font.Size, 11.5);
    QVERIFY(editor.Model().Style().Font.Bold);
    // Name, size and weight come from one dialog, so together they are one step to undo.
    QCOMPARE(editor.Model().Undo().count(), 1);
    // A cancelled dialog changes nothing.
    choose->click();
    QCOMPARE(editor.Model().Style().Font.Name, QStringLiteral("ＭＳ Ｐ明朝"));
    QCOMPARE(editor.Model().Undo().count(), 1);
}

// Renaming asks for the name through the platform and then saves the style straight away. The
// library is loaded first for that reason, although the editor here opens a style that is not part
// of it.
void TestStyleEditor::renameAsksThroughThePlatform()
{
    AppFixture app;
    app.WriteFile("Kovrina.sty", AppFixture::SmallLibrary());
    QVERIFY(LoadStyleLibrary(app.PathOf(QStringLiteral("Kovrina.sty")), App().Styles));
    StyleEditor editor(*FourElements(), 0, CurrentLabel());
    auto* rename = editor.findChild<QAction*>(QStringLiteral("RenameStyle"));
    QVERIFY(rename);

    // The empty optional stands for a cancelled question, which must leave both the name and the
    // modified state alone.
    app.Platform.TextAnswers = {std::nullopt, QStringLiteral("私の面ラベル")};
    rename->trigger();
    QCOMPARE(editor.Model().Style().Name, QStringLiteral("four"));
    QVERIFY(!editor.Model().Modified());
    rename->trigger();
    QCOMPARE(editor.Model().Style().Name, QStringLiteral("私の面ラベル"));
    // A rename is saved at once.
    QCOMPARE(editor.windowTitle(), QStringLiteral("スタイルの編集 - 私の面ラベル"));
    QVERIFY(!editor.Model().Modified());

    QCOMPARE(app.Platform.TextQuestions.size(), 2);
    QCOMPARE(app.Platform.TextQuestions[0].Title, QStringLiteral("名前の変更"));
    QCOMPARE(app.Platform.TextQuestions[0].Prompt, QStringLiteral("スタイルの名前"));
    // The question starts from the current name, so a small correction does not mean typing it all
    // again.
    QCOMPARE(app.Platform.TextQuestions[0].Initial, QStringLiteral("four"));
    // Counts questions for which the script held no answer; zero shows that nothing further was
    // asked.
    QCOMPARE(app.Platform.Unscripted, 0);
}

// The canvas draws the label's texts as they are typed, and the sample text where a field is
// emptied again.
void TestStyleEditor::canvasFollowsTheTextsTypedInTheMainWindow()
{
    AppFixture app;
    app.WriteFile(QStringLiteral("Kovrina.sty"), Shipped());
    QVERIFY(StartUp(QString()));
    MainForm* form = MainWindow();
    // The editor is opened for the main window's own document, which connects the two: what is
    // typed in the form reaches the canvas through it.
    QPointer<StyleEditor> editor = OpenStyleEditor(form, 1, false, form->Document());
    auto* canvas = editor->findChild<EditorCanvas*>();
    QVERIFY(canvas);
    QCOMPARE(canvas->Texts()[Field_Title], QStringLiteral("アルバムのタイトル"));
    // Kept as an image because Texts() only shows that the canvas was given the new text, not that
    // it was drawn again.
    const QImage before = canvas->grab().toImage();

    TypeText(form->Title, QStringLiteral("夏の歌"));
    TypeText(form->TextBox[1], QStringLiteral("07 海"));
    QCOMPARE(canvas->Texts()[Field_Title], QStringLiteral("夏の歌"));
    QCOMPARE(canvas->Texts()[Field_Contents2], QStringLiteral("07 海"));
    QVERIFY(canvas->grab().toImage() != before);

    form->Title->clear();
    QCOMPARE(canvas->Texts()[Field_Title], QStringLiteral("アルバムのタイトル"));
    delete editor;
}

// After the editor adds, renames or deletes a style, the chooser lists the library as it is:
// each row gives the style it names, and the style chosen before stays chosen.
void TestStyleEditor::chooserFollowsTheLibrary_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("names");   // rows 1 to Count afterwards
    QTest::newRow("a style added") << "add" << QStringList{"One", "Two", "Three", "Four"};
    QTest::newRow("a style renamed") << "rename" << QStringList{"One", "Deux", "Three"};
    QTest::newRow("a style deleted above the chosen one") << "delete" << QStringList{"Two", "Three"};
}

// Keeps a chooser open with its third style selected while an editor changes the library, then
// compares its rows with the new library. The selection has to follow the style and not the row:
// with One deleted, Three moves from row 3 to row 2 and must still be the current one.
void TestStyleEditor::chooserFollowsTheLibrary()
{
    QFETCH(QString, change);
    QFETCH(QStringList, names);
    AppFixture app;
    app.WriteFile(QStringLiteral("Kovrina.sty"), ThreeStyles);
    QVERIFY(LoadStyleLibrary(app.PathOf(QStringLiteral("Kovrina.sty")), App().Styles));
    QPointer<StyleForm> chooser = PrepareStyleForm(nullptr, CurrentLabel());
    chooser->show();
    chooser->MakerList->setCurrentRow(3);
    QCOMPARE(chooser->WorkingCopy().Name, QStringLiteral("Three"));

    if (change == QLatin1String("add")) {
        QPointer<StyleEditor> editor = OpenStyleEditor(nullptr, 0, false, CurrentLabel());
        // Renaming saves at once, so on a new empty style this one call adds Four to the library
        // without Save().
        QVERIFY(editor->Rename(QStringLiteral("Four")));
        delete editor;
    } else if (change == QLatin1String("rename")) {
        QPointer<StyleEditor> editor = OpenStyleEditor(nullptr, 2, false, CurrentLabel());
        QVERIFY(editor->Rename(QStringLiteral("Deux")));
        delete editor;
    } else {
        QPointer<StyleEditor> editor = OpenStyleEditor(nullptr, 1, false, CurrentLabel());
        app.Platform.Answers = {MsgAnswer::Ok};
        QVERIFY(editor->DeleteStyle());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QStringList listed;
    // Row 0 stands before the library's styles, so the comparison starts at row 1, and row n
    // matches names[n - 1].
    for (int row = 1; row < chooser->MakerList->count(); ++row)
        listed << chooser->MakerList->item(row)->text();
    QCOMPARE(listed, names);
    QCOMPARE(chooser->MakerList->currentItem()->text(), QStringLiteral("Three"));
    QCOMPARE(chooser->WorkingCopy().Name, QStringLiteral("Three"));
    // This walk comes last because it changes the current row, which the checks above still need.
    for (int row = 1; row < chooser->MakerList->count(); ++row) {
        chooser->MakerList->setCurrentRow(row);
        QCOMPARE(chooser->WorkingCopy().Name, names[row - 1]);
    }
    QCOMPARE(app.Platform.Messages.size(), change == QLatin1String("delete") ? 1 : 0);
    delete chooser;
}

// What a row of the typing tests reads back from a style: one of its own keys, or a value of
// an element.
QString Stored(const LabelStyle& style, const QString& what, int element, int value)
{
    if (what == QLatin1String("Name"))
        return style.Name;
    if (what == QLatin1String("Comment"))
        return style.Comment;
    if (what == QLatin1String("FontName"))
        return style.Font.Name;
    if (what == QLatin1String("FontSize"))
        return QString::number(style.Font.Size);
    // Reached only for rows that name an element. The rows for the style's own keys pass -1 as the
    // element, and they have to return above, before it is used as an index.
    return style.Elements[static_cast<std::size_t>(element)].Values[static_cast<std::size_t>(value)];
}

// Types into a field as a person would: the field has the focus, its text is chosen and then
// replaced, key by key. Nothing leaves the field.
void TypeInto(QWidget* field, const QString& text)
{
    // The text is replaced only in a line edit or a spin box, where it can be selected first; in
    // other widgets the typing goes in at the cursor.
    field->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->selectAll();
    else if (auto* box = qobject_cast<QAbstractSpinBox*>(field))
        box->selectAll();
    TypeText(field, text);
}

// The library style of a new style saved by the editor, read back from the user's file.
std::unique_ptr<StyleTable> UserLibrary(const AppFixture& app)
{
    auto library = std::make_unique<StyleTable>();
    // Setting the count to 0 makes a missing or unreadable file fail the callers' comparison of
    // the count, instead of leaving them to read a half-filled table.
    if (!LoadStyleLibrary(app.UserPath(QStringLiteral("data/kovrina/Kovrina.sty")), *library))
        library->Count = 0;
    return library;
}

// A value being typed, not yet applied by Enter or by leaving the field, is part of what
// Ctrl+S saves, makes the caption show the unsaved mark, and is asked about on closing.
void TestStyleEditor::typedValueIsSavedAndAskedAbout_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("select");     // the element chosen first, or -1
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("名前") << "StyleName" << -1 << "私の面ラベル" << "Name" << 0 << "私の面ラベル";
    QTest::newRow("コメント") << "StyleComment" << -1 << "青い紙用" << "Comment" << 0 << "青い紙用";
    QTest::newRow("フォント") << "FontName" << -1 << "IPAGothic" << "FontName" << 0 << "IPAGothic";
    QTest::newRow("大きさ") << "FontSize" << -1 << "11.5" << "FontSize" << 0 << "11.5";
    // Lengths are typed in millimetres and stored in whole twips, 1440 to 25.4 mm: 12.5 mm is
    // 708.66, stored as 709.
    QTest::newRow("a millimetre box") << "Coordinate1" << 1 << "12.5" << "Value" << 1 << "709";
    // Only the height is typed: 10 mm is 566.9, stored as 567, and the width 2000 in the same
    // value has to be kept.
    QTest::newRow("文字枠の高さ") << "BoxHeight" << 3 << "10" << "Value" << 8 << "2000x567";
    QTest::newRow("文字サイズ") << "TextSize" << 3 << "14" << "Value" << 4 << "14";
}

// Runs each row twice, saving once by the action and once by Ctrl+S, with a fresh fixture and
// editor each time. The input keeps the focus throughout, so the pending value can reach the style
// only if saving and closing collect it themselves.
void TestStyleEditor::typedValueIsSavedAndAskedAbout()
{
    QFETCH(QString, field);
    QFETCH(int, select);
    QFETCH(QString, typed);
    QFETCH(QString, what);
    QFETCH(int, value);
    QFETCH(QString, expected);
    for (const bool byShortcut : {false, true}) {
        AppFixture app;
        app.WriteFile("Kovrina.sty", AppFixture::SmallLibrary());
        QVERIFY(LoadStyleLibrary(app.PathOf(QStringLiteral("Kovrina.sty")), App().Styles));
        const int count = App().Styles.Count;
        auto* editor = new StyleEditor(*FourElements(), 0, CurrentLabel());
        const QPointer<StyleEditor> guard(editor);
        editor->show();
        QApplication::setActiveWindow(editor);
        // Keyboard focus exists only in the active window. Without this wait the typing tests
        // would depend on the speed of the window system.
        QVERIFY(QTest::qWaitForWindowActive(editor));
        // The element fields belong to the selected element, so the selection has to come before
        // the check that the field is enabled.
        if (select >= 0)
            editor->Model().Select({select});
        auto* input = editor->findChild<QWidget*>(field);
        QVERIFY(input);
        QVERIFY(input->isEnabled());
        TypeInto(input, typed);
        QVERIFY(input->hasFocus());
        QCOMPARE(editor->windowTitle(), QStringLiteral("スタイルの編集 - four *"));
        // This asks the editor and not the model: a number still being typed is not in the model
        // yet, and the editor has to count it as a change all the same.
        QVERIFY(editor->Modified());

        // Saved while the field still has the focus, by the button or by Ctrl+S.
        if (byShortcut)
            QTest::keyClick(input, Qt::Key_S, Qt::ControlModifier);
        else
            editor->findChild<QAction*>(QStringLiteral("SaveStyle"))->trigger();
        QVERIFY(!editor->Modified());
        const auto library = UserLibrary(app);
        QCOMPARE(library->Count, count + 1);
        QCOMPARE(Stored(library->Slots[static_cast<std::size_t>(count + 1)], what, select, value), expected);
        // The open model must hold the value too. Otherwise the file would be right while the
        // editor went on from the old style.
        QCOMPARE(Stored(editor->Model().Style(), what, select, value), expected);
        QVERIFY(!editor->windowTitle().endsWith(QLatin1Char('*')));
        QCOMPARE(app.Platform.Messages.size(), 0);

        // Typed again and closed without leaving the field (Alt+F4, the close button): asked.
        if (select >= 0)
            editor->Model().Select({select});
        TypeInto(input, QStringLiteral("7"));
        // The first close is cancelled and must leave the typed 7 and the title's mark in place;
        // the second one discards it.
        app.Platform.Answers = {MsgAnswer::Cancel, MsgAnswer::No};
        QVERIFY(!editor->close());
        QCOMPARE(app.Platform.Messages.size(), 1);
        QCOMPARE(app.Platform.Messages[0].Text, QStringLiteral("スタイルへの変更を保存しますか？"));
        QCOMPARE(app.Platform.Messages[0].Buttons, MsgButtons::YesNoCancel);
        QCOMPARE(app.Platform.Messages[0].DefaultButton, 1);
        QCOMPARE(app.Platform.Messages[0].Icon, MsgIcon::Exclamation);
        QCOMPARE(app.Platform.Messages[0].Title, QStringLiteral("Kovrina"));
        QVERIFY(editor->isVisible());
        QVERIFY(editor->windowTitle().endsWith(QStringLiteral(" *")));
        QVERIFY(editor->close());
        QCOMPARE(app.Platform.Messages.size(), 2);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard.isNull());
        // "No" left the library as it was saved.
        QCOMPARE(Stored(UserLibrary(app)->Slots[static_cast<std::size_t>(count + 1)], what, select, value), expected);
    }
}

// A number field applies its value when it is complete, on Enter or on leaving the field:
// typing "400" is one step (or one refusal), never 4, then 40, then 400.
void TestStyleEditor::numberIsAppliedWhenComplete_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("select");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byLeaving");   // the focus leaves the field, rather than Enter
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("messages");
    QTest::newRow("an angle, Enter") << "StartAngle" << 2 << "90" << false << 4 << "90" << 1 << 0;
    QTest::newRow("an angle, leaving the field") << "EndAngle" << 2 << "270" << true << 5 << "270" << 1 << 0;
    // The angle 400 is refused, so the old 0 remains, with no undo step and one message. Checked
    // key by key, 4 and 40 would have been accepted as steps of their own before the refusal.
    QTest::newRow("an angle the renderer refuses is told once, when entered")
        << "StartAngle" << 2 << "400" << false << 4 << "0" << 0 << 1;
    // 25.4 mm is one inch, exactly 1440 twips.
    QTest::newRow("millimetres, Enter") << "Coordinate3" << 1 << "25.4" << false << 3 << "1440" << 1 << 0;
    // 100 mm is 5669.29 twips, stored as 5669.
    QTest::newRow("millimetres, leaving the field") << "Coordinate2" << 0 << "100" << true << 2 << "5669" << 1 << 0;
    QTest::newRow("a text size") << "TextSize" << 3 << "144" << false << 4 << "144" << 1 << 0;
    QTest::newRow("a line pitch") << "LinePitch" << 3 << "300" << false << 3 << "300" << 1 << 0;
}

void TestStyleEditor::numberIsAppliedWhenComplete()
{
    QFETCH(QString, field);
    QFETCH(int, select);
    QFETCH(QString, typed);
    QFETCH(bool, byLeaving);
    QFETCH(int, value);
    QFETCH(QString, expected);
    QFETCH(int, steps);
    QFETCH(int, messages);
    AppFixture app;
    StyleEditor editor(*FourElements(), 0, CurrentLabel());
    editor.show();
    QApplication::setActiveWindow(&editor);
    QVERIFY(QTest::qWaitForWindowActive(&editor));
    editor.Model().Select({select});
    // All nine values are kept, so the check during typing also notices a change to a neighbouring
    // value.
    const QStringList before = Values(editor.Model().Element(select), 9);
    auto* input = editor.findChild<QAbstractSpinBox*>(field);
    QVERIFY(input);
    // Set for all rows, but used only by the one that is refused; the others must show no message.
    app.Platform.Answers = {MsgAnswer::Ok};
    TypeInto(input, typed);
    // Nothing is applied or refused while the number is typed.
    QCOMPARE(app.Platform.Messages.size(), 0);
    QCOMPARE(Values(editor.Model().Element(select), 9), before);
    QCOMPARE(editor.Model().Undo().count(), 0);
    if (byLeaving)
        editor.findChild<QWidget*>(QStringLiteral("EditorCanvas"))->setFocus();
    else
        QTest::keyClick(input, Qt::Key_Return);
    QCOMPARE(editor.Model().Element(select).Values[static_cast<std::size_t>(value)], expected);
    QCOMPARE(editor.Model().Undo().count(), steps);
    QCOMPARE(app.Platform.Messages.size(), messages);
    if (messages > 0) {
        QString why;
        // Asked only after the counts were checked. The call is refused as well, and provides the
        // text the message box should have shown.
        editor.Model().SetValue(select, value, typed, &why);
        QCOMPARE(app.Platform.Messages[0].Text, why);
        QCOMPARE(app.Platform.Messages[0].Buttons, MsgButtons::Ok);
        QCOMPARE(app.Platform.Messages[0].Title, QStringLiteral("Kovrina"));
    }
    // After a refusal nothing may remain pending in the field either, or the editor would ask
    // about a value it has already turned down.
    QVERIFY(!editor.Modified() || steps > 0);
}

// Typing a text, key by key, is one step to undo; the next visit to the field is another.
void TestStyleEditor::typingATextIsOneStep()
{
    AppFixture app;
    StyleEditor editor(*FourElements(), 0, CurrentLabel());
    editor.show();
    QApplication::setActiveWindow(&editor);
    QVERIFY(QTest::qWaitForWindowActive(&editor));
    editor.Model().Select({3});
    auto* text = editor.findChild<QPlainTextEdit*>(QStringLiteral("ElementText"));
    QVERIFY(text);
    text->setFocus();
    // The typing goes behind the existing placeholder, so {TIT} must still be there in front of
    // the new characters.
    text->moveCursor(QTextCursor::End);
    TypeText(text, QStringLiteral("：盤"));
    QCOMPARE(editor.Model().Element(3).Values[7], QStringLiteral("{TIT}：盤"));
    QCOMPARE(editor.Model().Undo().count(), 1);
    // Leaving the field ends the current step. Without this visit to the canvas the "2" would join
    // the characters typed before it.
    editor.findChild<QWidget*>(QStringLiteral("EditorCanvas"))->setFocus();
    text->setFocus();
    text->moveCursor(QTextCursor::End);
    TypeText(text, QStringLiteral("2"));
    QCOMPARE(editor.Model().Undo().count(), 2);
    editor.Model().Undo().undo();
    QCOMPARE(editor.Model().Element(3).Values[7], QStringLiteral("{TIT}：盤"));
    editor.Model().Undo().undo();
    QCOMPARE(editor.Model().Element(3).Values[7], QStringLiteral("{TIT}"));
}

// The tool bar's buttons take no focus: a command pressed while a field is being typed in
// works on the style with the field's value.
void TestStyleEditor::commandAppliesTheFieldFirst()
{
    AppFixture app;
    StyleEditor editor(*FourElements(), 0, CurrentLabel());
    editor.show();
    QApplication::setActiveWindow(&editor);
    QVERIFY(QTest::qWaitForWindowActive(&editor));
    editor.Model().Select({1});
    TypeInto(editor.findChild<QWidget*>(QStringLiteral("Coordinate1")), QStringLiteral("5"));
    // Triggering the action takes no focus from the field, so the command itself has to apply the
    // pending 5 mm before it copies.
    editor.findChild<QAction*>(QStringLiteral("Duplicate"))->trigger();
    QCOMPARE(editor.Model().Count(), 5);
    QCOMPARE(editor.Model().Element(1).Values[1], QStringLiteral("283"));
    // 5 mm is 283.46 twips, stored as 283, and the copy stands 100 further right at 383. A copy
    // made before the field was applied would be at 200.
    QCOMPARE(editor.Model().Element(4).Values[1], QStringLiteral("383"));
    // The field's value and the duplication are two separate steps, so the copy can be undone
    // while the typed value is kept.
    QCOMPARE(editor.Model().Undo().count(), 2);
}

// A drag puts the element's place onto the grid lines that the canvas shows, not in steps of
// the grid from wherever it stood.
void TestStyleEditor::moveSnapsOntoTheGridLines_data()
{
    QTest::addColumn<int>("zoom");      // the Zoom box's entry
    QTest::addColumn<bool>("snap");
    QTest::addColumn<QPoint>("drag");   // twips, a whole number of pixels at the zoom
    QTest::addColumn<QStringList>("values");
    // The box stands at 100|100, between the lines of 1 and 2 mm.
    QTest::newRow("200 %: onto the millimetre lines") << 2 << true << QPoint(60, 15)
                                                      << QStringList{"3", "170", "113", "670", "413"};
    // The pointer asks for 205|295. Lines stand 5 mm = 283.46 twips apart at this zoom, so both
    // values go to 283, and the far corner follows to 783|583.
    QTest::newRow("100 %: onto every fifth millimetre") << 0 << true << QPoint(105, 195)
                                                        << QStringList{"3", "283", "283", "783", "583"};
    QTest::newRow("no snap: where the pointer goes") << 2 << false << QPoint(60, 15)
                                                     << QStringList{"3", "160", "115", "660", "415"};
}

// Drags the box with real mouse events on the canvas, since the snapping depends on the zoom and
// the Snap box of the window. The data gives the drag in twips, and the test turns it into widget
// pixels.
void TestStyleEditor::moveSnapsOntoTheGridLines()
{
    QFETCH(int, zoom);
    QFETCH(bool, snap);
    QFETCH(QPoint, drag);
    QFETCH(QStringList, values);
    AppFixture app;
    // The text out of the way, so that the box's edge is the box's alone.
    auto style = FourElements();
    style->Elements[3].Values[2] = QStringLiteral("3000");
    StyleEditor editor(*style, 0, CurrentLabel());
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    // Zoom and snap are set before the points are worked out, because ToWidget depends on the
    // zoom.
    editor.findChild<QComboBox*>(QStringLiteral("Zoom"))->setCurrentIndex(zoom);
    editor.findChild<QCheckBox*>(QStringLiteral("Snap"))->setChecked(snap);
    auto* canvas = editor.findChild<EditorCanvas*>();
    // The box's left edge, halfway down.
    const QPoint from = canvas->ToWidget(QPointF(100, 250)).toPoint();
    const QPoint to = canvas->ToWidget(QPointF(100, 250) + QPointF(drag)).toPoint();
    // Guards the test data: a drag that is not a whole number of pixels would be rounded on the
    // way and make the expected values wrong.
    QCOMPARE(canvas->ToTwips(to) - canvas->ToTwips(from), QPointF(drag));
    QTest::mousePress(canvas, Qt::LeftButton, {}, from);
    QCOMPARE(editor.Model().Selection(), QList<int>{1});
    // The point in between makes this a drag of two moves, which must still snap from the box's
    // first place and count as one step.
    QTest::mouseMove(canvas, (from + to) / 2);
    QTest::mouseMove(canvas, to);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, to);
    QCOMPARE(Values(editor.Model().Element(1), 5), values);
    QCOMPARE(editor.Model().Undo().count(), 1);
}

// A text without a box is chosen where its letters are drawn: a long title reaches far beyond
// the few characters its placeholder stands for, a short one not so far.
void TestStyleEditor::textWithoutABoxIsClickedWhereItIsDrawn_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("dx");        // twips right of the text's corner, half a line down
    QTest::addColumn<bool>("chosen");
    const QString longTitle = QStringLiteral("とても長いアルバムのタイトルです");
    // At 12 points a full-width character takes up to 240 twips, so the 16 characters reach at
    // most 3840. The click at 3400 is aimed at the end of the title, the one at 4400 lies past it.
    QTest::newRow("a long title, on its last characters") << longTitle << 3400 << true;
    QTest::newRow("a long title, beyond its end") << longTitle << 4400 << false;
    QTest::newRow("a short title, on it") << QStringLiteral("夏") << 120 << true;
    QTest::newRow("a short title, where a placeholder's estimate would reach") << QStringLiteral("夏") << 900 << false;
}

// Takes the text's box away, gives the canvas a title and clicks at one distance from the corner.
// The area that reacts has to come from the text as drawn, because the element itself stores only
// {TIT}.
void TestStyleEditor::textWithoutABoxIsClickedWhereItIsDrawn()
{
    QFETCH(QString, title);
    QFETCH(int, dx);
    QFETCH(bool, chosen);
    AppFixture app;
    auto style = FourElements();
    style->Elements[3].Values[0] = QStringLiteral("3");
    // The empty value 8 is what makes this a text without a box; with 2000x300 still there the
    // clickable area would not depend on the title.
    style->Elements[3].Values[8].clear();
    StyleEditor editor(*style, 0, CurrentLabel());
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    auto* canvas = editor.findChild<EditorCanvas*>();
    LabelTexts texts = canvas->Texts();
    texts[Field_Title] = title;
    canvas->SetTexts(texts);
    // 12 points: a line 240 twips high from the corner at 150|130.
    const QRectF drawn = canvas->ShownBounds(3);
    QCOMPARE(drawn.topLeft(), QPointF(150, 130));
    QVERIFY(drawn.height() >= 200 && drawn.height() <= 400);
    // 250 is the corner's 130 plus half of the 240 twip line, so only the distance to the right
    // decides the result.
    QTest::mouseClick(canvas, Qt::LeftButton, {}, canvas->ToWidget(QPointF(150 + dx, 250)).toPoint());
    QCOMPARE(editor.Model().Selection(), chosen ? QList<int>{3} : QList<int>{});
}

void TestStyleEditor::commandOpensTheStyleChosen_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("asNew");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("index");     // of the editor opened; -1 for none
    QTest::addColumn<QString>("name");
    // The number expected is the style's own when it is edited, and 0 when the editor holds a new
    // style, copied or empty, that has no place in the library yet.
    QTest::newRow("OK on a style edits that style") << 2 << false << true << 2 << "Two";
    QTest::newRow("a new style from a chosen one is its copy") << 2 << true << true << 0 << "Two のコピー";
    QTest::newRow("the first row is a new empty style") << 0 << false << true << 0 << "";
    QTest::newRow("Cancel opens no editor") << 3 << false << false << -1 << "";
}

// Runs the command with a scripted user in its chooser dialog, then looks for the editor that it
// opened. The script only records what the dialog shows, and the comparisons follow after the
// command has returned.
void TestStyleEditor::commandOpensTheStyleChosen()
{
    QFETCH(int, row);
    QFETCH(bool, asNew);
    QFETCH(bool, ok);
    QFETCH(int, index);
    QFETCH(QString, name);
    AppFixture app;
    app.WriteFile(QStringLiteral("Kovrina.sty"), ThreeStyles);
    QVERIFY(LoadStyleLibrary(app.PathOf(QStringLiteral("Kovrina.sty")), App().Styles));
    QString title;
    QStringList rows;
    int firstChosen = -1;
    // The captures are by reference, which works because the dialog is run and finished inside
    // StyleEditorCommand below, while these locals still exist.
    app.Platform.DialogRuns << [&](QDialog& chooser) {
        title = chooser.windowTitle();
        auto* list = chooser.findChild<QListWidget*>();
        auto* copy = chooser.findChild<QCheckBox*>();
        auto* buttons = chooser.findChild<QDialogButtonBox*>();
        if (!list || !copy || !buttons)
            return int(QDialog::Rejected);
        for (int i = 0; i < list->count(); ++i)
            rows << list->item(i)->text();
        firstChosen = list->currentRow();
        list->setCurrentRow(row);
        copy->setChecked(asNew);
        buttons->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        return chooser.result();
    };
    StyleEditorCommand(nullptr, CurrentLabel());
    QCOMPARE(app.Platform.DialogsRun, QStringList{"QDialog"});
    QCOMPARE(title, QStringLiteral("スタイルの編集"));
    QCOMPARE(rows, (QStringList{"（新しい空のスタイル）", "1: One", "2: Two", "3: Three"}));
    // The chooser starts on the first library style, not on the row for a new empty one.
    QCOMPARE(firstChosen, 1);
    std::vector<std::unique_ptr<StyleEditor>> opened;
    // With no parent given, the opened editor is a top-level window and can be found here. The
    // unique_ptr takes it over at once, so it is deleted even if a comparison below ends the test
    // early.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* editor = qobject_cast<StyleEditor*>(window))
            opened.emplace_back(editor);
    }
    QCOMPARE(opened.size(), std::size_t(index < 0 ? 0 : 1));
    if (index < 0)
        return;
    QCOMPARE(opened[0]->Index(), index);
    QCOMPARE(opened[0]->Model().Style().Name, name);
    // The styles of ThreeStyles hold one element each, so an edited style and a copy both have 1,
    // and the empty style 0.
    QCOMPARE(opened[0]->Model().Style().ElementCount(), row == 0 ? 0 : 1);
    QCOMPARE(app.Platform.Unscripted, 0);
}

// The editor opens within its screen, and on a 1024 x 768 screen (less a title bar and a task
// bar) every row of its properties, 文字枠の高さ and the rows after it included, can be scrolled
// to; the canvas's scroll bars stay inside the window. It used to be at least 780 px high.
void TestStyleEditor::fitsASmallScreen()
{
    AppFixture app;
    StyleEditor editor(*FourElements(), 0, CurrentLabel());
    const QSize screen = editor.screen()->availableGeometry().size();
    QVERIFY(editor.width() <= screen.width());
    QVERIFY(editor.height() <= screen.height());
    editor.resize(1024, 700);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    // A window does not become smaller than its minimum size, so getting exactly this size proves
    // that the layout allows it.
    QCOMPARE(editor.size(), QSize(1024, 700));
    editor.Model().Select({3});
    auto* panel = editor.findChild<QScrollArea*>(QStringLiteral("PanelScroll"));
    QVERIFY(panel);
    for (const char* name : {"BoxHeight", "TextFlow", "PictureSource"}) {
        auto* row = editor.findChild<QWidget*>(QLatin1String(name));
        QVERIFY2(row, name);
        panel->ensureWidgetVisible(row);
        // Lets the scrolling and any layout it causes finish before the positions are measured.
        QCoreApplication::processEvents();
        const QRect shown(row->mapTo(panel->viewport(), QPoint(0, 0)), row->size());
        // The rectangle is mapped to the viewport and not to the scrolled content, so a row that
        // is only partly scrolled into view fails.
        QVERIFY2(panel->viewport()->rect().contains(shown), name);
        QVERIFY2(editor.rect().contains(QRect(row->mapTo(&editor, QPoint(0, 0)), row->size())), name);
    }
    auto* canvas = editor.findChild<QScrollArea*>(QStringLiteral("CanvasScroll"));
    QVERIFY(canvas);
    for (QScrollBar* bar : {canvas->horizontalScrollBar(), canvas->verticalScrollBar()}) {
        QVERIFY(bar->isVisible());
        QVERIFY(editor.rect().contains(QRect(bar->mapTo(&editor, QPoint(0, 0)), bar->size())));
    }
}

QTEST_MAIN(TestStyleEditor)
#include "test_styleeditor.moc"

void TestStyleEditor::speaksEnglishWithTheEnglishCatalogue()
{
    AppFixture app;
    app.WriteFile("Kovrina.sty", AppFixture::SmallLibrary());
    QVERIFY(LoadStyleLibrary(app.PathOf(QStringLiteral("Kovrina.sty")), App().Styles));
    // The catalogue is set up before the editor is built, so the captions and title made in its
    // constructor already come out in English.
    const EnglishTexts english;
    QVERIFY(english.Loaded);
    StyleEditor editor(*FourElements(), 0, CurrentLabel());
    QCOMPARE(editor.windowTitle(), QStringLiteral("Edit Style - four"));
    const auto* save = editor.findChild<QAction*>(QStringLiteral("SaveStyle"));
    QVERIFY(save);
    QCOMPARE(save->text(), QStringLiteral("Save"));
    editor.Model().Select({0});
    editor.Model().MoveSelection(10, 0);
    QCOMPARE(editor.windowTitle(), QStringLiteral("Edit Style - four *"));
    app.Platform.Answers = {MsgAnswer::Cancel};
    // Calls the question directly without closing the window. Cancel returns false, which tells
    // the caller to keep the editor open.
    QVERIFY(!editor.ConfirmClose());
    QCOMPARE(app.Platform.Messages.size(), 1);
    QCOMPARE(app.Platform.Messages[0].Text, QStringLiteral("Save the changes to the style?"));
    QCOMPARE(app.Platform.Messages[0].Buttons, MsgButtons::YesNoCancel);
    QCOMPARE(app.Platform.Messages[0].Title, QStringLiteral("Kovrina"));
    // A copy made from a library style is named in the language it was made in.
    QPointer<StyleEditor> copy = OpenStyleEditor(nullptr, 1, true, CurrentLabel());
    QCOMPARE(copy->windowTitle(), QStringLiteral("Edit Style - Copy of One"));
    QVERIFY(copy->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(copy.isNull());
}
