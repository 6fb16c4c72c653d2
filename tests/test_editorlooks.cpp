// The style editor's rows for how an element looks: colours chosen through the platform's
// colour dialog, a text box's flow, and picture elements placed, sized, fitted, aligned and
// given a source. Every change is one step to undo, and what is saved is what was set.
#include "core/Document.h"
#include "core/ElementColour.h"
#include "core/LabelDocument.h"
#include "core/Picture.h"
#include "editor/EditorCanvas.h"
#include "editor/StyleEditModel.h"
#include "editor/StyleEditor.h"
#include "styles/StyleLibrary.h"
#include "tests/support/AppFixture.h"
#include "tests/support/StyleElements.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

class TestEditorLooks : public QObject {
    Q_OBJECT
private slots:
    void colourFromThePlatformsDialog_data();
    void colourFromThePlatformsDialog();
    void flowOfATextBox_data();
    void flowOfATextBox();
    void pictureElementIsPlacedFittedAndSaved();
    void pictureFileIsNamedAgainstTheLibrarysFolder_data();
    void pictureFileIsNamedAgainstTheLibrarysFolder();
};

void TestEditorLooks::colourFromThePlatformsDialog_data()
{
    QTest::addColumn<int>("element");
    QTest::addColumn<QString>("value8");       // the text's value 8 before, for the text rows
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("chosen");          // false: the dialog is cancelled
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("initial");      // the colour the dialog starts from
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("a line's colour, from black") << 0 << "" << "LineColour" << true << "線の色" << "#000000" << 5 << "#1E3A8A";
    QTest::newRow("a box's outline") << 1 << "" << "LineColour" << true << "線の色" << "#000000" << 5 << "#1E3A8A";
    QTest::newRow("a box's fill, from white") << 1 << "" << "FillColour" << true << "塗りの色" << "#FFFFFF" << 6 << "#1E3A8A";
    QTest::newRow("a circle's line") << 2 << "" << "LineColour" << true << "線の色" << "#000000" << 6 << "#1E3A8A";
    QTest::newRow("a text's colour goes after its box")
        << 3 << "2000x300w" << "LineColour" << true << "文字の色" << "#000000" << 8 << "2000x300w #1E3A8A";
    QTest::newRow("a text's colour, changed, starts from the old one")
        << 3 << "2000x300 #204080" << "LineColour" << true << "文字の色" << "#204080" << 8 << "2000x300 #1E3A8A";
    QTest::newRow("a cancelled dialog changes nothing") << 1 << "" << "FillColour" << false << "塗りの色" << "#FFFFFF" << 6 << "";
    QTest::newRow("なし takes a text's colour away and keeps its box")
        << 3 << "2000x300t #204080" << "NoLineColour" << false << "" << "" << 8 << "2000x300t";
}

void TestEditorLooks::colourFromThePlatformsDialog()
{
    QFETCH(int, element);
    QFETCH(QString, value8);
    QFETCH(QString, button);
    QFETCH(bool, chosen);
    QFETCH(QString, title);
    QFETCH(QString, initial);
    QFETCH(int, value);
    QFETCH(QString, expected);
    AppFixture app;
    auto style = FourElements();
    if (!value8.isEmpty())
        style->Elements[3].Values[8] = value8;
    StyleEditor editor(*style, 0, CurrentLabel());
    editor.Model().Select({element});
    const QStringList before = Values(editor.Model().Element(element), 9);
    auto* press = editor.findChild<QPushButton*>(button);
    QVERIFY(press);
    QVERIFY(press->isEnabled());
    app.Platform.ColourAnswers = {chosen ? std::optional<Rgb>(Rgb{0x1E, 0x3A, 0x8A}) : std::nullopt};
    press->click();
    QCOMPARE(app.Platform.ColourQuestions.size(), title.isEmpty() ? 0 : 1);
    if (!title.isEmpty()) {
        QCOMPARE(app.Platform.ColourQuestions[0].Title, title);
        QCOMPARE(ColourText(app.Platform.ColourQuestions[0].Initial), initial);
    }
    QCOMPARE(editor.Model().Element(element).Values[static_cast<std::size_t>(value)], expected);
    const bool changed = expected != before[value];
    QCOMPARE(editor.Model().Undo().count(), changed ? 1 : 0);
    if (changed) {
        editor.Model().Undo().undo();
        QCOMPARE(Values(editor.Model().Element(element), 9), before);
    }
    QCOMPARE(app.Platform.Messages.size(), 0);
}

// The flow of a text box is the letter after its numbers; the numbers and the text's colour
// stay as they are.
void TestEditorLooks::flowOfATextBox_data()
{
    QTest::addColumn<QString>("value8");
    QTest::addColumn<int>("choice");    // 0 shrink, 1 wrap, 2 table
    QTest::addColumn<QString>("expected");
    QTest::newRow("a box that shrinks, made to wrap") << "2000x300" << 1 << "2000x300w";
    QTest::newRow("a wrapping box, made a track table") << "2000x300w" << 2 << "2000x300t";
    QTest::newRow("a track table back to one line that shrinks") << "2000x300t" << 0 << "2000x300";
    QTest::newRow("a box of a width alone") << "2676" << 1 << "2676w";
    QTest::newRow("the colour after the box stays") << "2000x300 #204080" << 2 << "2000x300t #204080";
}

void TestEditorLooks::flowOfATextBox()
{
    QFETCH(QString, value8);
    QFETCH(int, choice);
    QFETCH(QString, expected);
    AppFixture app;
    auto style = FourElements();
    style->Elements[3].Values[8] = value8;
    StyleEditor editor(*style, 0, CurrentLabel());
    auto* flow = editor.findChild<QComboBox*>(QStringLiteral("TextFlow"));
    QVERIFY(flow);
    QVERIFY(!flow->isEnabled());
    editor.Model().Select({3});
    QVERIFY(flow->isEnabled());
    QCOMPARE(flow->count(), 3);
    flow->setCurrentIndex(choice);
    QCOMPARE(editor.Model().Element(3).Values[8], expected);
    QCOMPARE(editor.Model().Undo().count(), 1);
    editor.Model().Undo().undo();
    QCOMPARE(editor.Model().Element(3).Values[8], value8);
    QCOMPARE(flow->currentIndex(), value8.contains(u'w') ? 1 : value8.contains(u't') ? 2 : 0);
    // A text without a box has no flow to choose.
    style->Elements[3].Values[8].clear();
    StyleEditor boxless(*style, 0, CurrentLabel());
    boxless.Model().Select({3});
    QVERIFY(!boxless.findChild<QComboBox*>(QStringLiteral("TextFlow"))->isEnabled());
}

// A picture is added behind the drawings (a reader that knows only lines, boxes, circles and
// texts stops at the first picture), placed in millimetres, fitted and aligned from the
// panel, one step each, and saved in the library with all its values.
void TestEditorLooks::pictureElementIsPlacedFittedAndSaved()
{
    AppFixture app;
    app.WriteFile("Kovrina.sty", AppFixture::SmallLibrary());
    QVERIFY(LoadStyleLibrary(app.PathOf(QStringLiteral("Kovrina.sty")), App().Styles));
    const int count = App().Styles.Count;
    StyleEditor editor(*FourElements(), 0, CurrentLabel());
    editor.show();
    QApplication::setActiveWindow(&editor);
    QVERIFY(QTest::qWaitForWindowActive(&editor));
    StyleEditModel& model = editor.Model();
    editor.findChild<QAction*>(QStringLiteral("AddPicture"))->trigger();
    QCOMPARE(model.Count(), 5);
    QCOMPARE(model.Element(4).Kind, Kind_PIC);
    QCOMPARE(model.Selection(), QList<int>{4});
    // A line added afterwards goes before the picture, which stays chosen where it now is.
    editor.findChild<QAction*>(QStringLiteral("AddLine"))->trigger();
    QCOMPARE(model.Element(4).Kind, Kind_LIN);
    QCOMPARE(model.Element(5).Kind, Kind_PIC);
    model.Select({5});
    // And "to the front" of a line leaves it before the picture.
    model.Select({0});
    editor.findChild<QAction*>(QStringLiteral("ToFront"))->trigger();
    QCOMPARE(model.Element(4).Kind, Kind_LIN);
    QCOMPARE(model.Element(5).Kind, Kind_PIC);
    QCOMPARE(model.Selection(), QList<int>{4});
    model.Select({5});
    const int steps = model.Undo().count();

    auto* x2 = editor.findChild<QAbstractSpinBox*>(QStringLiteral("Coordinate3"));
    QVERIFY(x2->isEnabled());
    x2->setFocus();
    x2->selectAll();
    TypeText(x2, QStringLiteral("40"));
    QTest::keyClick(x2, Qt::Key_Return);
    editor.findChild<QComboBox*>(QStringLiteral("PictureFit"))->setCurrentIndex(1);
    editor.findChild<QComboBox*>(QStringLiteral("PictureAlignX"))->setCurrentIndex(2);
    editor.findChild<QComboBox*>(QStringLiteral("PictureAlignY"))->setCurrentIndex(0);
    QCOMPARE(Values(model.Element(5), 9), (QStringList{"3", "300", "300", "2268", "1717", "1", "1", "-1", ""}));
    QCOMPARE(model.Undo().count(), steps + 4);
    // The source typed and saved without leaving the field.
    auto* source = editor.findChild<QLineEdit*>(QStringLiteral("PictureSource"));
    QVERIFY(source->isEnabled());
    source->setFocus();
    TypeText(source, QStringLiteral("logo.png"));
    QVERIFY(editor.windowTitle().endsWith(QStringLiteral(" *")));
    QVERIFY(editor.Save());
    QCOMPARE(model.Element(5).Values[8], QStringLiteral("logo.png"));

    StyleTable library;
    QVERIFY(LoadStyleLibrary(app.UserPath(QStringLiteral("data/kovrina/Kovrina.sty")), library));
    QCOMPARE(library.Count, count + 1);
    const LabelStyle& saved = library.Slots[static_cast<std::size_t>(count + 1)];
    QCOMPARE(saved.ElementCount(), 5);
    QCOMPARE(saved.ElementCountWithPictures(), 6);
    QCOMPARE(Values(saved.Elements[5], 9), (QStringList{"3", "300", "300", "2268", "1717", "1", "1", "-1", "logo.png"}));
    QCOMPARE(app.Platform.Messages.size(), 0);
}

void TestEditorLooks::pictureFileIsNamedAgainstTheLibrarysFolder_data()
{
    QTest::addColumn<QString>("chosen");     // relative to the test's folder, which holds the library
    QTest::addColumn<QString>("expected");   // empty: the whole path
    QTest::newRow("beside the library") << "logo.png" << "logo.png";
    QTest::newRow("in a folder beside it") << "pictures/logo.png" << "pictures/logo.png";
    QTest::newRow("elsewhere: its whole path") << "../elsewhere/logo.png" << "";
}

void TestEditorLooks::pictureFileIsNamedAgainstTheLibrarysFolder()
{
    QFETCH(QString, chosen);
    QFETCH(QString, expected);
    AppFixture app;
    const QString folder = app.PathOf(QStringLiteral("library"));
    QVERIFY(QDir().mkpath(folder));
    SetPictureFolder(folder);
    auto style = FourElements();
    style->Elements[4] = Element(Kind_PIC, {"3", "0", "0", "1000", "1000", "0", "0", "0", ""});
    StyleEditor editor(*style, 0, CurrentLabel());
    editor.Model().Select({4});
    const QString path = QDir::cleanPath(folder + QLatin1Char('/') + chosen);
    app.Platform.DialogAnswers = {ScriptedPlatform::ChooseFile(path), ScriptedPlatform::Cancel()};
    editor.findChild<QPushButton*>(QStringLiteral("ChoosePicture"))->click();
    QCOMPARE(app.Platform.Dialogs.size(), 1);
    QCOMPARE(app.Platform.Dialogs[0].Kind, DialogKind::Open);
    QCOMPARE(app.Platform.Dialogs[0].Settings.Filter, QStringLiteral("画像 (*.jpg;*.jpeg;*.png)|*.jpg;*.jpeg;*.png"));
    QCOMPARE(editor.Model().Element(4).Values[8], expected.isEmpty() ? path : expected);
    QCOMPARE(editor.Model().Undo().count(), 1);
    // A cancelled dialog keeps the source.
    editor.findChild<QPushButton*>(QStringLiteral("ChoosePicture"))->click();
    QCOMPARE(editor.Model().Element(4).Values[8], expected.isEmpty() ? path : expected);
    QCOMPARE(editor.Model().Undo().count(), 1);
    SetPictureFolder(QString());
}

QTEST_MAIN(TestEditorLooks)
#include "test_editorlooks.moc"
