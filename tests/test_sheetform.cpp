// The sheet dialog and the print preview, driven through the scripted platform: the list of
// labels, the start position, the pages shown against the pages printed, the remembered next
// position, and the Print menu's new entries.
#include "app/MainForm.h"
#include "core/Cp932.h"
#include "core/Document.h"
#include "platform/Profile.h"
#include "printing/PagePicture.h"
#include "core/LabelDocument.h"
#include "printing/PrintPreviewForm.h"
#include "sheets/SheetForm.h"
#include "sheets/SheetPicture.h"
#include "sheets/SheetPrint.h"
#include "tests/support/AppFixture.h"
#include "tests/support/EnglishTexts.h"
#include "tests/support/RecordingPrinter.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QUrl>
#include <QtTest>
#include <memory>

namespace {

// Builds the bytes of a label file: the header and a NUL, eight label texts, eight style fields,
// then the elements, ten strings to an element. Each string is encoded in code page 932 and closed
// by one NUL, so an empty string still takes up its place as a single zero byte. A wrong number of
// strings here would shift the fields after it.
QByteArray Version5File(const QString& title, const QStringList& elements)
{
    QByteArray bytes = "KOVRINAV500";
    // The header literal reaches the byte array without its closing zero, so the NUL that ends the
    // header has to be added by hand.
    bytes += '\0';
    const QStringList texts = {title, "", "74:00", "MD", "", "", "", ""};
    // The font name stands third among the style fields. It is full-width text, which is why the
    // strings go through ToCp932 and are not appended as they are.
    const QStringList style = QStringList{"0", "0", "ＭＳ Ｐゴシック", "9", "False", "False", "0", "0"} + elements;
    for (const QString& s : texts + style) {
        bytes += ToCp932(s);
        bytes += '\0';
    }
    return bytes;
}

// A line from the label's corner on stickers, and the title.
const QStringList CornerElements = {"1", "2", "0", "0", "10", "0", "", "", "", "",
                                    "4", "2", "0", "0", "0", "9", "0", "0", "{TIT}", ""};
// An element that loads but cannot be drawn. AddFile therefore accepts bad.KVT and the trouble
// shows up when the label is drawn, which is what the test of stopping before the printer dialog
// needs.
const QStringList BadElements = {"3", "2", "0", "0", "10", "400", "0", "", "", ""};

// Two sheets: four positions in a row, and a sheet of two grids.
QList<SheetStock> Sheets()
{
    // A LABELS line reads columns, rows, left, top, width, height, step across, step down. On
    // "Four", position 3 has its left edge at 100 + 2 x 2000 = 4100 and its top at 200. Numbering
    // runs on through the LABELS lines of a sheet, so "Grids" has position 1 from its first line
    // and positions 2 and 3, at tops 1000 and 1200, from its second.
    return ParseSheetFile("KOVRINA SHEET FILE\r\n"
                          "SHEETNAME = Four\r\n"
                          "COMMENT = four in a row\r\n"
                          "PAPER = 8000|2000\r\n"
                          "LABELS = 4|1|100|200|1800|1000|2000|0\r\n"
                          "SHEETNAME = Grids\r\n"
                          "LABELS = 1|1|0|0|500|500|0|0\r\n"
                          "LABELS = 1|2|0|1000|500|100|0|200\r\n")
        .Sheets;
}

// A printer whose printable area begins in from the paper's corner.
class MarginPrinter : public RecordingPrinter {
public:
    // Starts at (0, 0); a test sets it before printing to move the printable area in from the
    // paper's corner.
    QPoint Corner;
    QPoint PrintableCorner() const override { return Corner; }
};

// What a sheet dialog test needs: the scripted application, a printer that records its calls, the
// open label's style and the form. The order of the members matters: they are destroyed from the
// last to the first, so the form goes before the style and the printer it works with.
struct Dialog {
    AppFixture Fixture;
    RecordingPrinter Printer;
    std::unique_ptr<LabelStyle> OpenStyle = std::make_unique<LabelStyle>();
    std::unique_ptr<SheetForm> Form;

    Dialog()
    {
        // Printing in the test ends up in the member Printer, where the recorded pages can be read
        // back.
        Fixture.Platform.PrinterStandIn = &Printer;
        Fixture.WriteFile("a.KVT", Version5File("A", CornerElements));
        Fixture.WriteFile("b.KVT", Version5File("B", CornerElements));
        Fixture.WriteFile("bad.KVT", Version5File("Bad", BadElements));
        OpenStyle->Elements[0].Kind = Kind_BOX;
        // A box from (0, 0) to (50, 60), measured from the label's corner. At position 1 of
        // "Four", whose corner is (100, 200), it is recorded as "DrawBox 100 200 150 260", so the
        // recorded numbers tell which position a label took.
        OpenStyle->Elements[0].Values = {"2", "0", "0", "50", "60"};
    }
    // The settings file lies in the fixture's folder. Remembered sheets, positions and styles last
    // from one Open to the next within a test.
    QString Settings() const { return Fixture.PathOf("Kovrina.ini"); }
    // Opens the dialog on the open label. Settings and library styles a test wants the dialog to
    // start with have to be in place before this call, since the sheet, the start position and the
    // style list are checked straight after it.
    SheetForm& Open(const QList<SheetStock>& sheets = Sheets())
    {
        SheetFormInputs inputs;
        inputs.OpenName = QStringLiteral("（開いているラベル）Open");
        inputs.OpenTexts[Field_Title] = QStringLiteral("Open");
        // The form gets a plain pointer, and OpenStyle keeps the ownership. A test may change the
        // style before Open but must not replace the object while the form lives.
        inputs.OpenStyle = OpenStyle.get();
        inputs.Library = &App().Styles;
        inputs.SettingsFile = Settings();
        // A second Open destroys the form of the first one, so a reference returned earlier must
        // not be used after it. The new form is constructed before the old one is released.
        Form = std::make_unique<SheetForm>(inputs, sheets);
        return *Form;
    }
    // Reads the rows as the user sees them, the name followed by " × " and the count, so one
    // comparison covers order, names and counts. Form must be set first.
    QStringList ListTexts() const
    {
        QStringList texts;
        for (int i = 0; i < Form->LabelList->count(); ++i)
            texts << Form->LabelList->item(i)->text();
        return texts;
    }
};

// Runs a page's drawing on a recording surface and gives its calls as text. A previewed page and a
// printed one can then be compared line by line, with no picture involved.
QStringList PageLines(const PageDrawing& draw)
{
    RecordingSurface surface;
    draw(surface);
    return surface.Lines();
}

// A sheet of upright faces with spines beside them, and a library of a landscape face and a
// portrait face, each with a spine laid out below it.
QList<SheetStock> UprightSheets()
{
    // Faces 200 wide and 300 high start at lefts 300 and 900; spines 30 wide and 600 high start at
    // lefts 550 and 1150. The spines stand upright on the sheet, while the library's spine part
    // lies flat, 600 by 30, so a spine has to be turned to fit.
    return ParseSheetFile("KOVRINA SHEET FILE\r\n"
                          "SHEETNAME = Upright\r\n"
                          "PAPER = 8000|4000\r\n"
                          "LABELS = 2|1|300|100|200|300|600|0|FACE|\r\n"
                          "LABELS = 2|1|550|100|30|600|600|0|SPINE|\r\n")
        .Sheets;
}
// Puts two styles in the application's library, to be called before the dialog is opened. The
// boxes drawn by the elements have the same corners as the parts they belong to, so the recorded
// boxes show where a part landed and whether it was turned.
void UprightLibrary()
{
    StyleTable& lib = App().Styles;
    // Library styles are used from slot 1 on. The dialog's style list has "each label's own style"
    // in row 0, so row n of that list is slot n here.
    lib.Count = 2;
    lib.Slots[1].Name = QStringLiteral("Landscape");
    lib.Slots[1].Parts = {StylePart{LabelKind::Face, 0, 0, 300, 200}};
    lib.Slots[1].Elements[0].Kind = Kind_BOX;
    lib.Slots[1].Elements[0].Values = {"2", "0", "0", "300", "200"};
    lib.Slots[2].Name = QStringLiteral("Portrait");
    // A part is given by its kind and two corners. The face is 200 by 300 and the spine, from (0,
    // 400) to (600, 430), is 600 by 30.
    lib.Slots[2].Parts = {StylePart{LabelKind::Face, 0, 0, 200, 300}, StylePart{LabelKind::Spine, 0, 400, 600, 430}};
    lib.Slots[2].Elements[0].Kind = Kind_BOX;
    lib.Slots[2].Elements[0].Values = {"2", "0", "0", "200", "300"};
    lib.Slots[2].Elements[1].Kind = Kind_BOX;
    lib.Slots[2].Elements[1].Values = {"2", "0", "400", "600", "430"};
}

}  // namespace

// Lets a test data column carry a PrintOffset through addColumn and QFETCH. The macro has to stand
// at global scope, outside the unnamed namespace, and ahead of its first use.
Q_DECLARE_METATYPE(PrintOffset)

class TestSheetForm : public QObject {
    Q_OBJECT
private slots:
    // The state of a dialog with nothing remembered: one row for the open label with a count of 1,
    // the first sheet, position 1 and a single page.
    void opensWithTheOpenLabelAndTheFirstSheet()
    {
        Dialog d;
        SheetForm& form = d.Open();
        QCOMPARE(form.windowTitle(), QStringLiteral("シートに印刷"));
        QVERIFY(form.isModal());
        QCOMPARE(d.ListTexts(), QStringList{"（開いているラベル）Open × 1"});
        QCOMPARE(form.SheetList->count(), 2);
        QCOMPARE(form.SheetList->currentIndex(), 0);
        QCOMPARE(form.SheetComment->text(), QStringLiteral("four in a row"));
        QCOMPARE(form.Start(), 1);
        QCOMPARE(form.StyleChoice->itemText(0), QStringLiteral("各ラベルのスタイル"));
        QCOMPARE(form.OutlineCheck->text(), QStringLiteral("枠も印刷(&O)"));
        QCOMPARE(form.Run().Pages.size(), 1);
        QCOMPARE(PageLines(form.PageDrawingOf(0)), QStringList{"DrawBox 100 200 150 260"});
        QCOMPARE(form.PageLabel->text(), QStringLiteral("1 / 1 ページ"));
    }

    void remembersTheSheetAndItsNextPosition()
    {
        Dialog d;
        // Sheets are remembered by a number that starts at 1, while the list's index starts at 0:
        // sheet 2 is index 1. Both values are written before Open, because the dialog takes them
        // up as it opens.
        QVERIFY(RememberSheet(d.Settings(), 2));
        QVERIFY(RememberNextPosition(d.Settings(), 2, Sheets()[1], 3));
        SheetForm& form = d.Open();
        QCOMPARE(form.SheetList->currentIndex(), 1);
        QCOMPARE(form.Start(), 3);
        // With the start at 3, the positions before it count as used, and the start itself has a
        // state of its own.
        QCOMPARE(form.Picture->StateOf(1), SheetPicture::State::Used);
        QCOMPARE(form.Picture->StateOf(2), SheetPicture::State::Used);
        QCOMPARE(form.Picture->StateOf(3), SheetPicture::State::Start);
        // Another sheet has its own position; a renamed sheet starts at 1.
        form.SheetListClick(0);
        QCOMPARE(form.Start(), 1);
        // The renamed sheet keeps number 2, so the number alone would find the stored 3. The name
        // stored beside it no longer matches, and the start falls back to 1.
        SheetStock renamed = Sheets()[1];
        renamed.Name = QStringLiteral("Other");
        QCOMPARE(RememberedStart(d.Settings(), 2, renamed), 1);
        // Asking with the other name did not wipe the entry: under its old name the sheet still
        // gets 3.
        QCOMPARE(RememberedStart(d.Settings(), 2, Sheets()[1]), 3);
    }

    void clickOnThePictureChoosesTheStart()
    {
        Dialog d;
        SheetForm& form = d.Open();
        // The click is aimed at a place inside the picture widget, so the form is shown first to
        // give the picture its real size.
        form.show();
        QTest::mouseClick(form.Picture, Qt::LeftButton, {}, form.Picture->CentreOf(3));
        QCOMPARE(form.Start(), 3);
        QCOMPARE(form.StartLabel->text(), QStringLiteral("開始位置：3（クリックで変更．灰色は使用済み）"));
        // Position 3 starts at 100 + 2 x 2000 = 4100, and the box 50 wide ends at 4150. The page
        // follows the new start at once, without a further call.
        QCOMPARE(PageLines(form.PageDrawingOf(0)), QStringList{"DrawBox 4100 200 4150 260"});
        // The point (1, 1) lies outside the positions, and a click there leaves the start as it
        // was.
        QTest::mouseClick(form.Picture, Qt::LeftButton, {}, QPoint(1, 1));
        QCOMPARE(form.Start(), 3);
    }

    void keyboardChoosesTheStartToo()
    {
        Dialog d;
        SheetForm& form = d.Open();
        form.show();
        form.activateWindow();
        // Keyboard focus needs an active window. Without the wait, the Tab below could arrive
        // before the window system has activated the form, and focusWidget would not give the
        // picture.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.SheetList->setFocus();
        // One Tab from the sheet list must reach the picture, so this also fixes the tab order: a
        // control put between the two breaks the test.
        QTest::keyClick(form.SheetList, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form.Picture);
        QTest::keyClick(form.Picture, Qt::Key_Right);
        QTest::keyClick(form.Picture, Qt::Key_Right);
        QCOMPARE(form.Start(), 3);
        QCOMPARE(PageLines(form.PageDrawingOf(0)), QStringList{"DrawBox 4100 200 4150 260"});
        // One row: nothing above or below.
        QTest::keyClick(form.Picture, Qt::Key_Up);
        QTest::keyClick(form.Picture, Qt::Key_Down);
        QCOMPARE(form.Start(), 3);
        QTest::keyClick(form.Picture, Qt::Key_Left);
        QCOMPARE(form.Start(), 2);
        QTest::keyClick(form.Picture, Qt::Key_End);
        QCOMPARE(form.Start(), 4);
        // Right at the last position stays there and does not wrap round to 1; Left at the first
        // position, tried below, stays in the same way.
        QTest::keyClick(form.Picture, Qt::Key_Right);
        QCOMPARE(form.Start(), 4);
        QTest::keyClick(form.Picture, Qt::Key_Home);
        QTest::keyClick(form.Picture, Qt::Key_Left);
        QCOMPARE(form.Start(), 1);
        QCOMPARE(form.StartLabel->text(), QStringLiteral("開始位置：1（クリックで変更．灰色は使用済み）"));
        // The sheet of two grids: Down goes to the grid below, Up back.
        form.SheetList->setCurrentIndex(1);
        form.SheetListClick(1);
        // Choosing a sheet looks up that sheet's own start. Nothing is remembered for this one, so
        // the position reached on the other sheet is dropped.
        QCOMPARE(form.Start(), 1);
        QTest::keyClick(form.Picture, Qt::Key_Down);
        QCOMPARE(form.Start(), 2);
        // Two presses from position 2: the first reaches 3, the last position, and the second
        // finds nothing below and changes nothing. The two presses of Up afterwards go from 3
        // through 2 to 1, across the border between the grids.
        QTest::keyClick(form.Picture, Qt::Key_Down);
        QTest::keyClick(form.Picture, Qt::Key_Down);
        QCOMPARE(form.Start(), 3);
        QTest::keyClick(form.Picture, Qt::Key_Up);
        QTest::keyClick(form.Picture, Qt::Key_Up);
        QCOMPARE(form.Start(), 1);
    }

    void listIsBuiltWithAddRemoveMoveAndCounts()
    {
        Dialog d;
        SheetForm& form = d.Open();
        // Three answers for three presses of Add. The last one is an empty list, as when the
        // chooser is cancelled, and must add no row and give no message.
        d.Fixture.Platform.ChooserAnswers << QStringList{d.Fixture.PathOf("a.KVT")} << QStringList{d.Fixture.PathOf("b.KVT")}
                                          << QStringList{};
        form.AddKeyClick();
        form.AddKeyClick();
        form.AddKeyClick();
        QCOMPARE(d.Fixture.Platform.Choosers.size(), 3);
        QVERIFY(!d.Fixture.Platform.Choosers[0].Folder);
        QCOMPARE(d.Fixture.Platform.Choosers[0].Title, QStringLiteral("印刷するラベルの追加"));
        QCOMPARE(d.Fixture.Platform.Choosers[0].Filter, QStringLiteral("Kovrinaのﾌｧｲﾙ(*.KVT;*.KVS)|*.KVT;*.KVS"));
        // Adding goes through the chooser that can return several files, and not through the
        // ordinary file dialog, whose record stays empty.
        QCOMPARE(d.Fixture.Platform.Dialogs.size(), 0);
        QCOMPARE(d.Fixture.Platform.Unscripted, 0);
        QCOMPARE(d.ListTexts(), (QStringList{"（開いているラベル）Open × 1", "a.KVT × 1", "b.KVT × 1"}));
        // The row added last becomes the current one. The count and the move that follow therefore
        // act on b.KVT.
        QCOMPARE(form.LabelList->currentRow(), 2);
        form.CountBox->setValue(3);
        // Moves the current row up by one. The count goes with the label, and the selection goes
        // with the row.
        form.MoveKeyClick(-1);
        QCOMPARE(d.ListTexts(), (QStringList{"（開いているラベル）Open × 1", "b.KVT × 3", "a.KVT × 1"}));
        form.LabelList->setCurrentRow(0);
        QCOMPARE(form.CountBox->value(), 1);
        QVERIFY(!form.Up_Key->isEnabled());
        // The open label's row can be removed like the others; the dialog does not insist on
        // printing it.
        form.RemoveKeyClick();
        QCOMPARE(d.ListTexts(), (QStringList{"b.KVT × 3", "a.KVT × 1"}));
        // Four positions: b three times, then a; a page each sheet.
        QCOMPARE(form.Run().Pages.size(), 1);
        // The filter leaves the titles in drawing order and drops the line that each of these
        // labels draws from its corner.
        QCOMPARE(PageLines(form.PageDrawingOf(0)).filter("PrintLine"),
                 (QStringList{"PrintLine \"B\"", "PrintLine \"B\"", "PrintLine \"B\"", "PrintLine \"A\""}));
        QCOMPARE(d.Fixture.Platform.Messages.size(), 0);
    }

    // One choice of several files adds them all, in the order chosen; one that cannot be read
    // is named and the others are still added.
    void addTakesSeveralFilesAtOnce()
    {
        Dialog d;
        SheetForm& form = d.Open();
        // The missing file stands in the middle on purpose: a.KVT after it shows that a failed
        // file does not end the loop over the chosen ones.
        d.Fixture.Platform.ChooserAnswers << QStringList{d.Fixture.PathOf("b.KVT"), d.Fixture.PathOf("none.KVT"),
                                                         d.Fixture.PathOf("a.KVT")};
        form.AddKeyClick();
        QCOMPARE(d.Fixture.Platform.Choosers.size(), 1);
        QCOMPARE(d.ListTexts(), (QStringList{"（開いているラベル）Open × 1", "b.KVT × 1", "a.KVT × 1"}));
        // The current row is the last file that was really added: row 2 for a.KVT, with the
        // missing file taking no row.
        QCOMPARE(form.LabelList->currentRow(), 2);
        QCOMPARE(d.Fixture.Platform.Messages.size(), 1);
        QCOMPARE(d.Fixture.Platform.Messages[0].Text,
                 QStringLiteral("「%1」を加えられませんでした．\r\nファイルが見つかりません．").arg(d.Fixture.PathOf("none.KVT")));
        QCOMPARE(PageLines(form.PageDrawingOf(0)).filter("PrintLine"), (QStringList{"PrintLine \"B\"", "PrintLine \"A\""}));
    }

    // Guards the link between the count box and the list in both directions. When a list change
    // chooses another row, the box must show that row's count without writing its old number into
    // it.
    void countBoxAndButtonsFollowTheRowAListChangeChooses()
    {
        Dialog d;
        SheetForm& form = d.Open();
        // Sets the open label to 3 while it is the current row, so that a count carried over to a
        // newly added row would be noticed.
        form.CountBox->setValue(3);
        QVERIFY(form.AddFile(d.Fixture.PathOf("a.KVT")));
        QCOMPARE(form.LabelList->currentRow(), 1);
        QCOMPARE(form.CountBox->value(), 1);
        QVERIFY(form.Up_Key->isEnabled());
        QVERIFY(!form.Down_Key->isEnabled());
        // From 1 to 2 on the new row alone; the open label keeps its 3.
        form.CountBox->stepUp();
        QCOMPARE(d.ListTexts(), (QStringList{"（開いているラベル）Open × 3", "a.KVT × 2"}));
        form.MoveKeyClick(-1);
        QCOMPARE(form.CountBox->value(), 2);
        QVERIFY(!form.Up_Key->isEnabled());
        QVERIFY(form.Down_Key->isEnabled());
        // After the move, a.KVT is row 0 and is the one removed. The open label becomes the
        // current row, the box returns to its 3, and with a single row left there is no way down.
        form.RemoveKeyClick();
        QCOMPARE(d.ListTexts(), QStringList{"（開いているラベル）Open × 3"});
        QCOMPARE(form.CountBox->value(), 3);
        QVERIFY(!form.Down_Key->isEnabled());
    }

    // Qt Test calls this before the test of the same name and runs that test once for each row
    // given here.
    void aFileThatCannotBeReadIsNamedAndNotAdded_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");   // the name as the message gives it
        QTest::newRow("a plain name") << "none.KVT" << "none.KVT";
        // A line feed in the name is escaped, so one message never looks like two.
        QTest::newRow("a line feed in the name is escaped") << "two\nlines.KVT" << "two\\nlines.KVT";
    }
    void aFileThatCannotBeReadIsNamedAndNotAdded()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        Dialog d;
        SheetForm& form = d.Open();
        const QString path = d.Fixture.PathOf(name);
        // AddFile answers false and shows the message itself. A caller that added a box of its own
        // would tell the user twice.
        QVERIFY(!form.AddFile(path));
        QCOMPARE(d.Fixture.Platform.Messages.size(), 1);
        QCOMPARE(d.Fixture.Platform.Messages[0].Text,
                 QStringLiteral("「%1」を加えられませんでした．\r\nファイルが見つかりません．").arg(d.Fixture.PathOf(shown)));
        QCOMPARE(d.Fixture.Platform.Messages[0].Title, QStringLiteral("Kovrina"));
        QCOMPARE(d.ListTexts().size(), 1);
    }

    void droppedFilesAreAdded()
    {
        Dialog d;
        SheetForm& form = d.Open();
        form.show();
        QMimeData data;
        // Two files in one drop, one of them a text file. The label is added and the other name
        // makes no row.
        data.setUrls({QUrl::fromLocalFile(d.Fixture.PathOf("a.KVT")), QUrl::fromLocalFile(d.Fixture.PathOf("notes.txt"))});
        // Item views receive their drag and drop events on the viewport, so events sent to the
        // list widget itself would not take the path a real drop takes.
        QWidget* target = form.LabelList->viewport();
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        // A widget that does not accept the enter event is not offered the drop in real use. Both
        // events are sent by hand here, so the acceptance needs a check of its own.
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &drop);
        QCOMPARE(d.ListTexts(), (QStringList{"（開いているラベル）Open × 1", "a.KVT × 1"}));
    }

    // Follows a job that spills onto a second sheet: the printer must record the same lines the
    // preview gave, page for page, and the settings must hold where the next job begins.
    void printedPagesAreThePreviewedPages()
    {
        Dialog d;
        SheetForm& form = d.Open();
        QVERIFY(form.AddFile(d.Fixture.PathOf("a.KVT")));
        QVERIFY(form.AddFile(d.Fixture.PathOf("b.KVT")));
        // Applies to b.KVT, the row added last. Four labels are to be placed from position 3 on a
        // sheet of four, which leaves two of them for a second page.
        form.CountBox->setValue(2);
        form.OutlineCheck->setChecked(true);
        form.PictureClick(3);
        QCOMPARE(form.Run().Pages.size(), 2);
        form.PageKeyClick(1);
        QCOMPARE(form.PageShown(), 1);
        QCOMPARE(form.PageLabel->text(), QStringLiteral("2 / 2 ページ"));
        // Both pages are taken down before printing, so the printer's record is measured against
        // what the user saw when pressing Print.
        const QStringList first = PageLines(form.PageDrawingOf(0));
        const QStringList second = PageLines(form.PageDrawingOf(1));

        d.Fixture.Platform.DialogAnswers << ScriptedPlatform::Accept();
        form.PrintKeyClick();
        QCOMPARE(d.Fixture.Platform.Dialogs.size(), 1);
        QCOMPARE(d.Fixture.Platform.Dialogs[0].Kind, DialogKind::Printer);
        // One document of two pages, and not two documents of one page.
        QCOMPARE(d.Printer.DocumentPages, QList<int>{2});
        QCOMPARE(d.Printer.Lines(0), first);
        QCOMPARE(d.Printer.Lines(1), second);
        QCOMPARE(first.filter("DrawBox").size(), 3);   // two outlines and the open label's box
        QCOMPARE(second.filter("PrintLine"), (QStringList{"PrintLine \"B\"", "PrintLine \"B\""}));
        QCOMPARE(form.result(), int(QDialog::Accepted));
        // The open label at 3, a at 4, b twice on the next sheet: the next print starts at 3.
        QCOMPARE(GetPrivateProfileIntA("Sheet", "Next1", 0, d.Settings()), 3);
        QCOMPARE(GetPrivateProfileIntA("Sheet", "Sheet", 0, d.Settings()), 1);
        // The name is stored beside the position under the sheet's number. It is what tells a
        // renamed or exchanged sheet from the one that was printed.
        QCOMPARE(GetPrivateProfileStringA("Sheet", "Name1", QString(), d.Settings()), QStringLiteral("Four"));
    }

    // Positions are measured on the paper and drawn through the printer's calibration, the
    // one the cross gives: on a printer whose printable area begins at (30, 50), the cross
    // lands at 10 mm with offsets of (-30, -50), and so does every position.
    void positionsAreMeasuredOnThePaper_data()
    {
        QTest::addColumn<PrintOffset>("calibration");
        QTest::addColumn<QString>("printed");
        // The printed line is the sheet's place with the offsets added: 100 - 30 = 70 and 200 - 50
        // = 150 for one corner, 150 - 30 = 120 and 260 - 50 = 210 for the other. Counted from a
        // printable corner at (30, 50), 70 and 150 are 100 and 200 on the paper again.
        QTest::newRow("calibrated with the cross: on the paper's place") << PrintOffset{-30, -50} << QStringLiteral("DrawBox 70 150 120 210");
        QTest::newRow("not calibrated: from the printable corner") << PrintOffset{} << QStringLiteral("DrawBox 100 200 150 260");
    }
    void positionsAreMeasuredOnThePaper()
    {
        QFETCH(PrintOffset, calibration);
        QFETCH(QString, printed);
        Dialog d;
        MarginPrinter printer;
        printer.Corner = QPoint(30, 50);
        // Takes the place of the printer that Dialog's constructor set, and so has to come after
        // it.
        d.Fixture.Platform.PrinterStandIn = &printer;
        SheetForm& form = d.Open();
        // Set with the dialog already open: the calibration is taken up when printing, not stored
        // in the form at its opening.
        App().Offset = calibration;
        d.Fixture.Platform.DialogAnswers << ScriptedPlatform::Accept();
        form.PrintKeyClick();
        // The preview gives the place on the paper, so it is the same with and without
        // calibration. The offsets come in on the way to the printer.
        QCOMPARE(PageLines(form.PageDrawingOf(0)), QStringList{"DrawBox 100 200 150 260"});
        QCOMPARE(printer.Lines(0), QStringList{printed});
    }

    // Nothing is written before the printer dialog has been accepted: the settings file does not
    // even come into being, so the next opening starts from the same position.
    void cancelPrintsAndRemembersNothing()
    {
        Dialog d;
        SheetForm& form = d.Open();
        d.Fixture.Platform.DialogAnswers << ScriptedPlatform::Cancel();
        form.PrintKeyClick();
        QCOMPARE(d.Printer.PageCount(), 0);
        QCOMPARE(d.Printer.EndDocCalls, 0);
        QVERIFY(!QFile::exists(d.Settings()));
        QCOMPARE(d.Fixture.Platform.Messages.size(), 0);
    }

    void aListFileGoneBeforePrintingStopsEverything()
    {
        Dialog d;
        SheetForm& form = d.Open();
        QVERIFY(form.AddFile(d.Fixture.PathOf("a.KVT")));
        // The label was read once when it was added. Printing reads the listed files again, which
        // is how a file removed in between is noticed.
        QVERIFY(QFile::remove(d.Fixture.PathOf("a.KVT")));
        form.PrintKeyClick();
        // The files are read before the printer dialog opens, so the user is not asked for a
        // printer for a job that cannot run, and no part of it is printed.
        QCOMPARE(d.Fixture.Platform.Dialogs.size(), 0);
        QCOMPARE(d.Printer.PageCount(), 0);
        QCOMPARE(d.Fixture.Platform.Messages.size(), 1);
        QCOMPARE(d.Fixture.Platform.Messages[0].Text,
                 QStringLiteral("「%1」を読み込めませんでした．何も印刷していません．\r\nファイルが見つかりません．")
                     .arg(d.Fixture.PathOf("a.KVT")));
    }

    // The file can be read, so the row is accepted. The labels are tried out before the printer
    // dialog, and one that fails stops the whole job, the good open label included.
    void aStyleThatCannotBeDrawnStopsBeforeTheDialog()
    {
        Dialog d;
        SheetForm& form = d.Open();
        QVERIFY(form.AddFile(d.Fixture.PathOf("bad.KVT")));
        form.PrintKeyClick();
        QCOMPARE(d.Fixture.Platform.Dialogs.size(), 0);
        QCOMPARE(d.Printer.PageCount(), 0);
        QCOMPARE(d.Fixture.Platform.Messages.size(), 1);
        // Elements are counted from 0 in the message. The comparison stops before the end of the
        // sentence, so the reason that follows may change without breaking the test.
        QVERIFY(d.Fixture.Platform.Messages[0].Text.startsWith(
            QStringLiteral("ラベル「bad.KVT」を描けませんでした．何も印刷していません．\r\nラベルスタイルの要素 0 を")));
        QCOMPARE(d.Fixture.Platform.Messages[0].Icon, MsgIcon::Exclamation);
    }

    void aLabelWhoseStyleDoesNotFitTakesTheFittingStyle()
    {
        Dialog d;
        UprightLibrary();
        // The open label is on the landscape style, as a label file brings it: without parts.
        *d.OpenStyle = App().Styles.Slots[1];
        // Without parts the style does not say for itself that it is a landscape face. The dialog
        // still has to find that it does not fit the upright faces of this sheet.
        d.OpenStyle->Parts.clear();
        SheetForm& form = d.Open(UprightSheets());
        QCOMPARE(form.PlanNote->text(),
                 QStringLiteral("「（開いているラベル）Open」のスタイルはこのシートに合わないため，スタイル「Portrait」で印刷します．"));
        // The face lands at (300, 100) and ends at (500, 400). The spine position is 30 wide from
        // 550, so the drawing is turned about its upper right corner, 550 + 30 = 580 and 100;
        // within the turn the 600 by 30 part is drawn as if it lay flat, from 580 to 1180.
        QCOMPARE(PageLines(form.PageDrawingOf(0)),
                 QStringList({"DrawBox 300 100 500 400", "Turn 580 100", "DrawBox 580 100 1180 130", "EndTurn"}));
        // The user may still choose any style: the landscape face for all is refused, and said so.
        form.StyleChoice->setCurrentIndex(1);
        // A style the user picked is not exchanged for a fitting one, as a label's own is. A face
        // of 300 by 200 on stickers of 200 by 300 blocks printing, and the note gives the reason.
        QVERIFY(form.PlanNote->text().contains(QStringLiteral("縦横が逆です")));
        QVERIFY(!form.Print_Key->isEnabled());
        form.StyleChoice->setCurrentIndex(2);
        QCOMPARE(form.PlanNote->text(), QString());
        QVERIFY(form.Print_Key->isEnabled());
    }

    void aStyleLargerThanItsStickersIsAskedAbout()
    {
        Dialog d;
        UprightLibrary();
        // Faces of 150 x 250: the portrait face of 200 x 300 runs over them.
        QList<SheetStock> sheets = UprightSheets();
        // Shrinks the faces in this test's own copy of the sheets and leaves the spines alone. A
        // size that is too large with the right orientation brings a question, unlike the
        // orientation mistake, which disables Print.
        for (SheetPosition& p : sheets[0].Positions) {
            if (p.Kind == LabelKind::Face)
                p.Width = 150, p.Height = 250;
        }
        SheetForm& form = d.Open(sheets);
        form.StyleChoice->setCurrentIndex(2);
        QCOMPARE(form.PlanNote->text(), QStringLiteral("このスタイルはシールより大きく，隣のシールにはみ出します．"));
        // Answering No must end the job before the printer dialog, as the count of dialogs below
        // shows.
        d.Fixture.Platform.Answers << MsgAnswer::No;
        form.PrintKeyClick();
        QCOMPARE(d.Fixture.Platform.Messages.size(), 1);
        QCOMPARE(d.Fixture.Platform.Messages[0].Text,
                 QStringLiteral("このスタイルはシールより大きく，隣のシールにはみ出します．\r\nこのまま印刷しますか？"));
        QCOMPARE(d.Fixture.Platform.Messages[0].Buttons, MsgButtons::YesNo);
        // The second button, No, is the default, so pressing Enter without reading does not waste
        // a sheet of stickers.
        QCOMPARE(d.Fixture.Platform.Messages[0].DefaultButton, 2);
        QCOMPARE(d.Fixture.Platform.Dialogs.size(), 0);
        // The earlier No is not remembered and the question comes again. With Yes the job goes on
        // to the printer dialog and prints its one page.
        d.Fixture.Platform.Answers << MsgAnswer::Yes;
        d.Fixture.Platform.DialogAnswers << ScriptedPlatform::Accept();
        form.PrintKeyClick();
        QCOMPARE(d.Fixture.Platform.Dialogs.size(), 1);
        QCOMPARE(d.Printer.DocumentPages, QList<int>{1});
    }

    void remembersTheStyleChosenForAll()
    {
        Dialog d;
        UprightLibrary();
        {
            // The reference lives in its own block, because the Open after the block destroys the
            // form it refers to.
            SheetForm& form = d.Open(UprightSheets());
            QCOMPARE(form.StyleChoice->currentIndex(), 0);
            form.StyleChoice->setCurrentIndex(2);
            d.Fixture.Platform.DialogAnswers << ScriptedPlatform::Accept();
            form.PrintKeyClick();
            QCOMPARE(form.result(), int(QDialog::Accepted));
        }
        QCOMPARE(d.Open(UprightSheets()).StyleChoice->currentIndex(), 2);
        // The job points at the library's slot itself and not at a copy, so the library has to
        // outlive the dialog.
        QCOMPARE(d.Form->Job().StyleForAll, &App().Styles.Slots[2]);
        // A library whose style 2 is another style now gives each label's own.
        App().Styles.Slots[2].Name = QStringLiteral("Renamed");
        // Slot 2 still exists, so its number alone would select it again. The name is compared as
        // well, and a different one sends the choice back to row 0.
        QCOMPARE(d.Open(UprightSheets()).StyleChoice->currentIndex(), 0);
    }

    void oneLibraryStyleForAll()
    {
        Dialog d;
        // The library is filled before Open, since the style list is built from it.
        App().Styles.Count = 1;
        App().Styles.Slots[1].Name = QStringLiteral("Lib");
        App().Styles.Slots[1].Elements[0].Kind = Kind_LIN;
        App().Styles.Slots[1].Elements[0].Values = {"2", "0", "0", "7", "0"};
        SheetForm& form = d.Open();
        QCOMPARE(form.StyleChoice->itemText(1), QStringLiteral("Lib"));
        form.StyleChoice->setCurrentIndex(1);
        QCOMPARE(form.Job().StyleForAll, &App().Styles.Slots[1]);
        // The line runs from (0, 0) to (7, 0) in the label, which at position 1 becomes (100, 200)
        // to (107, 200). The box of the open label's own style is gone: the chosen style replaces
        // it and is not drawn on top.
        QCOMPARE(PageLines(form.PageDrawingOf(0)), QStringList{"DrawLine 100 200 107 200"});
    }

    void sheetFileThatCannotBeReadIsNamed()
    {
        Dialog d;
        // No sheet file has been written yet, so reading it fails. The form that is returned is
        // dropped at once; the message is what is tested.
        MakeSheetForm(nullptr, SheetFormInputs{});
        QCOMPARE(d.Fixture.Platform.Messages.size(), 1);
        QCOMPARE(d.Fixture.Platform.Messages[0].Text,
                 QStringLiteral("シート定義ファイル (%1) を読み込めませんでした．\r\nファイルが見つかりません．").arg(d.Fixture.PathOf("Kovrina.sht")));
        // Now the file exists, but its PAPER line comes before a sheet has been named. That brings
        // two more messages, one for the line and one for a file without sheets, and the total
        // goes from 1 to 3.
        d.Fixture.WriteFile("Kovrina.sht", "KOVRINA SHEET FILE\r\nPAPER = A4\r\n");
        MakeSheetForm(nullptr, SheetFormInputs{});
        QCOMPARE(d.Fixture.Platform.Messages.size(), 3);
        QVERIFY(d.Fixture.Platform.Messages[1].Text.contains(QStringLiteral("2 行目：PAPER が最初の SHEETNAME より前にあります．")));
        QCOMPARE(d.Fixture.Platform.Messages[2].Text,
                 QStringLiteral("シート定義ファイル (%1) にシートがありません．").arg(d.Fixture.PathOf("Kovrina.sht")));
    }

    // A broken sheet file is told in a box the first time it is met in a run; every opening
    // then shows the reason in the dialog, in place of the sheet's picture, and prints nothing.
    void aBrokenSheetFileIsToldOnceThenShownInTheDialog_data()
    {
        QTest::addColumn<QByteArray>("bytes");   // empty: no file at all
        QTest::addColumn<QString>("reason");     // the box's text after the file's name
        QTest::newRow("a missing file") << QByteArray() << "を読み込めませんでした．\r\nファイルが見つかりません．";
        QTest::newRow("a file without the header line")
            << QByteArray("SHEETNAME = A\r\n") << "を読み込めませんでした．\r\nシート定義ファイルではありません（最初の行が「KOVRINA SHEET FILE」ではありません）．";
        QTest::newRow("a file without sheets") << QByteArray("KOVRINA SHEET FILE\r\n") << "にシートがありません．";
    }
    void aBrokenSheetFileIsToldOnceThenShownInTheDialog()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        Dialog d;
        // An empty value stands for a missing file, so nothing is written in that case; an empty
        // file would be a different one.
        if (!bytes.isEmpty())
            d.Fixture.WriteFile("Kovrina.sht", bytes);
        const QString box = QStringLiteral("シート定義ファイル (%1) ").arg(d.Fixture.PathOf("Kovrina.sht")) + reason;
        // Opens three times on the same broken file. The number of messages must stay at 1 after
        // the first opening, while the note in the dialog has to be there at each opening.
        for (int opening = 1; opening <= 3; ++opening) {
            std::unique_ptr<SheetForm> form = MakeSheetForm(nullptr, SheetFormInputs{});
            QCOMPARE(d.Fixture.Platform.Messages.size(), 1);
            QCOMPARE(d.Fixture.Platform.Messages[0].Text, box);
            QCOMPARE(d.Fixture.Platform.Messages[0].Icon, MsgIcon::Exclamation);
            // The note is the text of the box with plain line feeds in place of the carriage
            // return pairs, as a label widget breaks its lines.
            QCOMPARE(form->SheetFileNote->text(), QString(box).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
            QVERIFY(!form->SheetFileNote->isHidden());
            // The reason takes the picture's place, so the two are not shown together. The sheet
            // list and the Print button are disabled as well, since there is no sheet to choose or
            // print on.
            QVERIFY(form->Picture->isHidden());
            QVERIFY(!form->SheetList->isEnabled());
            QVERIFY(!form->Print_Key->isEnabled());
        }
        // Mended, the file gives its sheets and no note.
        d.Fixture.WriteFile("Kovrina.sht", "KOVRINA SHEET FILE\r\nSHEETNAME = Four\r\nPAPER = 8000|2000\r\nLABELS = 4|1|100|200|1800|1000|2000|0\r\n");
        // The sheet file is read anew at each opening, so a mended file works without starting the
        // program again.
        std::unique_ptr<SheetForm> form = MakeSheetForm(nullptr, SheetFormInputs{});
        QCOMPARE(d.Fixture.Platform.Messages.size(), 1);
        QVERIFY(form->SheetFileNote->isHidden());
        QVERIFY(!form->Picture->isHidden());
        QCOMPARE(form->SheetList->count(), 1);
    }

    // Lines passed over are told once too; the dialog then lists them with its notes.
    void sheetFileLinesLeftOutAreToldOnceThenNoted()
    {
        Dialog d;
        d.Fixture.WriteFile("Kovrina.sht", "KOVRINA SHEET FILE\r\nSHEETNAME = Four\r\nPAPER = 8000|2000\r\nWIDTH = 1\r\n"
                                           "LABELS = 4|1|100|200|1800|1000|2000|0\r\n");
        const QString box = QStringLiteral("シート定義ファイル (%1) に読めない行がありました．その行は使いません．\r\n"
                                           "4 行目：「WIDTH」というキーはありません．")
                                .arg(d.Fixture.PathOf("Kovrina.sht"));
        for (int opening = 1; opening <= 2; ++opening) {
            std::unique_ptr<SheetForm> form = MakeSheetForm(nullptr, SheetFormInputs{});
            QCOMPARE(d.Fixture.Platform.Messages.size(), 1);
            QCOMPARE(d.Fixture.Platform.Messages[0].Text, box);
            // The dialog's own notes on the plan may follow in the same label, so just the
            // beginning is compared.
            QVERIFY(form->PlanNote->text().startsWith(QString(box).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))));
            QVERIFY(form->SheetFileNote->isHidden());
            // Unlike a file without sheets, this one leaves a usable sheet, so printing stays
            // possible.
            QVERIFY(form->Print_Key->isEnabled());
        }
    }

    void speaksEnglishWithTheEnglishCatalogue()
    {
        Dialog d;
        // The catalogue has to be in place before the form is built, because the window and button
        // texts are set then. The object needs a name so that it lives to the end of the test.
        const EnglishTexts english;
        QVERIFY(english.Loaded);
        SheetForm& form = d.Open();
        QCOMPARE(form.windowTitle(), QStringLiteral("Print on Sheets"));
        QCOMPARE(form.OutlineCheck->text(), QStringLiteral("Print the &outlines too"));
        QCOMPARE(form.StartLabel->text(), QStringLiteral("Start position: 1 (click to change; grey ones are used)"));
        QCOMPARE(form.PageLabel->text(), QStringLiteral("Page 1 of 1"));
        // The sheet file's reading messages, then the dialog's own.
        d.Fixture.WriteFile("Kovrina.sht", "KOVRINA SHEET FILE\r\nPAPER = A4\r\nWIDTH = 1\r\n");
        MakeSheetForm(nullptr, SheetFormInputs{});
        const QString path = d.Fixture.PathOf("Kovrina.sht");
        // The two lines that cannot be read share one message, and the lack of sheets makes the
        // second.
        QCOMPARE(d.Fixture.Platform.Messages.size(), 2);
        QCOMPARE(d.Fixture.Platform.Messages[0].Text,
                 QStringLiteral("Some lines of the sheet file (%1) could not be read. They are not used.\r\n"
                                "Line 2: PAPER comes before the first SHEETNAME.\r\n"
                                "Line 3: There is no key called \"WIDTH\".")
                     .arg(path));
        QCOMPARE(d.Fixture.Platform.Messages[1].Text, QStringLiteral("The sheet file (%1) holds no sheets.").arg(path));
        QCOMPARE(d.Fixture.Platform.Messages[1].Title, QStringLiteral("Kovrina"));
    }

    // The preview of the Part's print commands draws with the commands' own page calls.
    void previewShowsWhatEachCommandPrints_data()
    {
        QTest::addColumn<bool>("sticker");
        QTest::newRow("plain paper") << false;
        QTest::newRow("sticker sheet") << true;
    }
    void previewShowsWhatEachCommandPrints()
    {
        QFETCH(bool, sticker);
        Dialog d;
        LabelTexts texts;
        texts[Field_Title] = QStringLiteral("題名");
        auto style = std::make_unique<LabelStyle>();
        style->Elements[0].Kind = Kind_TEX;
        // The leading 3 lets the text appear on plain paper and on the sticker sheet alike, so one
        // style serves both rows. After it come left 10 and top 20.
        style->Elements[0].Values = {"3", "10", "20", "-1", "9", "0", "0", "{TIT}"};
        // The calibration of the printer used now, which the print after the dialog uses too.
        App().Offset = PrintOffset{-300, 150};
        // The preview gets its calibration as an argument, while printing goes by App().Offset.
        // The two must agree here, or the pages compared below would differ.
        PrintPreviewForm form(texts, *style, PrintOffset{-300, 150});
        QCOMPARE(form.windowTitle(), QStringLiteral("印刷プレビュー"));
        (sticker ? form.Sticker_Option : form.PlainPaper_Option)->setChecked(true);
        QVERIFY(form.LastDrawn().Ok);
        const QStringList shown = PageLines(form.CurrentPage());
        // On the sticker sheet the calibration is added to the text's left: 10 - 300 = -290. On
        // plain paper the label is moved in by 500 and the calibration is left out: 10 + 500 =
        // 510.
        QCOMPARE(shown.contains(QStringLiteral("CurrentX -290")), sticker);
        QCOMPARE(shown.contains(QStringLiteral("CurrentX 510")), !sticker);
        d.Fixture.Platform.DialogAnswers << ScriptedPlatform::Accept();
        form.PrintKeyClick();
        QCOMPARE(d.Printer.DocumentPages, QList<int>{1});
        // The recorded page must equal the lines taken before Print was pressed, which holds as
        // long as preview and print share their page call.
        QCOMPARE(d.Printer.Lines(0), shown);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        // The picture shows that page on white paper.
        QVERIFY(!form.Page->Kept().isNull());
    }

    // Open on the label itself, the preview follows its texts and style while it is open.
    void previewFollowsTheLabel()
    {
        Dialog d;
        LabelStyle style;
        style.Elements[0].Kind = Kind_TEX;
        style.Elements[0].Values = {"3", "10", "20", "-1", "9", "0", "0", "{TIT}"};
        CurrentLabel().SetStyle(style);
        CurrentLabel().SetText(Field_Title, QStringLiteral("前"));
        // This form is given the label itself and not a set of texts and a style, and that is what
        // lets it follow later changes.
        PrintPreviewForm form(CurrentLabel(), PrintOffset{});
        QVERIFY(PageLines(form.CurrentPage()).contains(QStringLiteral("PrintLine \"前\"")));
        CurrentLabel().SetText(Field_Title, QStringLiteral("後の題"));
        // The page is asked for again after the change. A drawing kept from before need not show
        // the new title.
        QStringList shown = PageLines(form.CurrentPage());
        QVERIFY(shown.contains(QStringLiteral("PrintLine \"後の題\"")));
        QVERIFY(!shown.contains(QStringLiteral("PrintLine \"前\"")));
        // Values[1] is the text's left. On plain paper, which the form shows unless told
        // otherwise, 700 becomes 700 + 500 = 1200.
        style.Elements[0].Values[1] = QStringLiteral("700");
        CurrentLabel().SetStyle(style);
        shown = PageLines(form.CurrentPage());
        QVERIFY(shown.contains(QStringLiteral("CurrentX 1200")));
        QVERIFY(form.LastDrawn().Ok);
    }

    // Given the label, the sheet dialog's row of the open label follows it: its name, and what
    // the pages draw for it.
    void openLabelRowFollowsTheLabel()
    {
        Dialog d;
        CurrentLabel().SetStyle(*d.OpenStyle);
        CurrentLabel().SetText(Field_Title, QStringLiteral("Open"));
        SheetFormInputs inputs;
        inputs.OpenName = OpenLabelName(CurrentLabel().Text(Field_Title));
        inputs.OpenTexts = CurrentLabel().Texts();
        inputs.OpenStyle = &CurrentLabel().Style();
        // Giving the label as well as its name, texts and style is what makes the row live.
        // Dialog::Open leaves this out, and its row keeps the name it was given.
        inputs.Open = &CurrentLabel();
        inputs.Library = &App().Styles;
        inputs.SettingsFile = d.Settings();
        // Put into d.Form so that ListTexts reads the rows of this form.
        d.Form = std::make_unique<SheetForm>(inputs, Sheets());
        QCOMPARE(d.ListTexts(), QStringList{"（開いているラベル）Open × 1"});
        LabelStyle titled;
        titled.Elements[0].Kind = Kind_TEX;
        titled.Elements[0].Values = {"3", "10", "20", "-1", "9", "0", "0", "{TIT}"};
        CurrentLabel().SetStyle(titled);
        // Nothing is called on the form after these changes: the row's text and the page must
        // follow from the label's own change.
        CurrentLabel().SetText(Field_Title, QStringLiteral("新しい題"));
        QCOMPARE(d.ListTexts(), QStringList{"（開いているラベル）新しい題 × 1"});
        QVERIFY(PageLines(d.Form->PageDrawingOf(0)).contains(QStringLiteral("PrintLine \"新しい題\"")));
        CurrentLabel().SetText(Field_Title, QString());
        // With an empty title the prefix for the open label remains, so the row can still be told
        // from the files.
        QCOMPARE(d.ListTexts(), QStringList{"（開いているラベル） × 1"});
    }

    // The preview shows the page where the printer used now puts it: the header band begins
    // at the corner of that printer's printable area, not at the paper's.
    void previewDrawsFromThePrintersCorner()
    {
        Dialog d;
        LabelTexts texts;
        auto style = std::make_unique<LabelStyle>();
        // Builds a new preview at each call, so that it meets the printer's corner as it is then.
        // It searches the kept picture for the first pixel in the header band's grey, row by row
        // from the top, and turns it into a place on the paper.
        const auto headerCorner = [&] {
            PrintPreviewForm form(texts, *style, PrintOffset{});
            form.resize(600, 800);
            form.PlainPaper_Option->setChecked(true);
            form.OptionClick();
            const QImage& kept = form.Page->Kept();
            const QRectF paper = form.Page->PaperRect();
            for (int y = 0; y < kept.height(); ++y)
                for (int x = 0; x < kept.width(); ++x)
                    if (kept.pixelColor(x, y) == QColor(200, 200, 200))
                        return QPointF((x - paper.left()) / paper.width() * A4PaperTwips.width(),
                                       (y - paper.top()) / paper.height() * A4PaperTwips.height());
            return QPointF(-1, -1);
        };
        const QPointF atPaper = headerCorner();
        // One inch across and half an inch down, at 1440 twips to the inch. The two values differ,
        // so an exchange of x and y would show.
        d.Printer.Corner = QPoint(1440, 720);
        const QPointF atCorner = headerCorner();
        // A pixel of the picture is some 40 twips.
        QVERIFY2(qAbs(atPaper.x()) < 60 && qAbs(atPaper.y()) < 60, qPrintable(QStringLiteral("%1 %2").arg(atPaper.x()).arg(atPaper.y())));
        // The tolerance of 60 is about one and a half pixels of the picture, enough for rounding
        // and far less than the distance from the paper's corner.
        QVERIFY2(qAbs(atCorner.x() - 1440) < 60 && qAbs(atCorner.y() - 720) < 60,
                 qPrintable(QStringLiteral("%1 %2").arg(atCorner.x()).arg(atCorner.y())));
    }

    // A style that cannot be drawn does not keep the preview from opening. LastDrawn reports the
    // failure, and the reason, with the element counted from 0, stands in the text beside the
    // page.
    void previewTellsWhyAPageCannotBeDrawn()
    {
        Dialog d;
        auto style = std::make_unique<LabelStyle>();
        style->Elements[0].Kind = Kind_CIR;
        style->Elements[0].Values = {"3", "0", "0", "10", "400", "0"};
        PrintPreviewForm form(LabelTexts{}, *style, PrintOffset{});
        QVERIFY(!form.LastDrawn().Ok);
        QVERIFY(form.PageInfo->text().contains(QStringLiteral("ラベルスタイルの要素 0 を描けませんでした．")));
    }

    // The preview frames a text that did not fit in red and counts it; the page the print
    // draws from the same call has no mark.
    void previewMarksCutTextsThatThePrintDoesNot()
    {
        Dialog d;
        auto style = std::make_unique<LabelStyle>();
        style->Font.Name = QStringLiteral("ＭＳ Ｐゴシック");
        style->Elements[0].Kind = Kind_TEX;
        // The last value gives the text a frame, and the long title does not fit into it, which
        // makes exactly one cut.
        style->Elements[0].Values = {"3", "0", "0", "-1", "12", "1", "0", "{TIT}", "1500x300w"};
        LabelTexts texts;
        texts[Field_Title] = QStringLiteral("千と千尋の神隠しサウンドトラックとイメージアルバムとボーカル集");
        PrintPreviewForm form(texts, *style, PrintOffset{});
        QCOMPARE(form.LastDrawn().Cuts.size(), std::size_t(1));
        QVERIFY2(form.PageInfo->text().endsWith(QStringLiteral("\n1 か所の文字が枠に収まっていません")), qPrintable(form.PageInfo->text()));
        // Counts the pixels that are clearly red. The limits leave room for the blended edges of a
        // drawn line, and black text, grey bands and white paper fall outside them.
        auto reds = [](const QImage& image) {
            int n = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    n += c.red() > 180 && c.green() < 90 && c.blue() < 90;
                }
            return n;
        };
        QVERIFY(reds(form.Page->Kept()) > 0);
        // Draws the same page straight through the page call, without the preview form. No red
        // here means that the marks are put on by the preview and do not belong to the page.
        const QImage printed = PageImage(A4PaperTwips, [&](DrawingSurface& page) { return DrawPlainPaperPage(texts, *style, page); }, 96);
        QCOMPARE(reds(printed), 0);
    }

    void sheetPreviewCountsTheCutTextsOfItsPage()
    {
        Dialog d;
        d.OpenStyle->Elements[0].Kind = Kind_TEX;
        // The frame is 600 by 240 in this case, too small for the title set below.
        d.OpenStyle->Elements[0].Values = {"2", "0", "0", "-1", "12", "1", "0", "{TIT}", "600x240w"};
        d.OpenStyle->Font.Name = QStringLiteral("ＭＳ Ｐゴシック");
        SheetFormInputs inputs;
        inputs.OpenName = QStringLiteral("（開いているラベル）Open");
        inputs.OpenTexts[Field_Title] = QStringLiteral("Marlow & the Quiet Engines");
        inputs.OpenStyle = d.OpenStyle.get();
        inputs.Library = &App().Styles;
        inputs.SettingsFile = d.Settings();
        // A form of its own in place of d.Form, because Dialog::Open would use the title "Open".
        // It is declared after d and is therefore destroyed first, while the style it points to
        // still exists.
        SheetForm form(inputs, Sheets());
        // The count follows the page number in the same label, and just the page shown is counted.
        QCOMPARE(form.PageLabel->text(), QStringLiteral("1 / 1 ページ　1 か所の文字が枠に収まっていません"));
    }

    void printMenuHasTheNewEntriesLast()
    {
        AppFixture app;
        MainForm form;
        // The menu is compared as a whole, separators included, so an entry added, moved or
        // removed has to be entered in the list below too.
        QStringList entries;
        QStringList keys;
        for (QAction* a : form.menu_Prints->actions()) {
            entries << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
            // The letter after "&" is the entry's access key. Entries without one are passed over,
            // and capitals make "t" and "T" count as the same key.
            const qsizetype amp = a->text().indexOf(QLatin1Char('&'));
            if (amp >= 0)
                keys << a->text().mid(amp + 1, 1).toUpper();
        }
        QCOMPARE(entries, (QStringList{"menu_Style", "-", "menu_Print", "menu_LabelPrint", "-", "manu_InitPrinter", "-",
                                       "menu_PrintPreview", "menu_SheetPrint", "-", "menu_StyleEditor"}));
        QCOMPARE(form.menu_PrintPreview->text(), QStringLiteral("印刷プレビュー(&V)..."));
        QCOMPARE(form.menu_SheetPrint->text(), QStringLiteral("シートに印刷(&T)"));
        // A set drops repeated letters, so equal sizes mean that no two entries of this menu share
        // an access key.
        QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());
    }
};

// Supplies main with an application object, which the widgets need before they can be created. The
// moc file is included after it because the class with Q_OBJECT is defined in this source and not
// in a header.
QTEST_MAIN(TestSheetForm)
#include "test_sheetform.moc"
