// The label's picture through the window: the menu's commands, the clipboard, a drop, the
// colours of the cover as one step, and the picture kept by Save, Open and the journal.
#include "app/FileCommands.h"
#include "app/MainForm.h"
#include "app/PictureCommands.h"
#include "core/ElementColour.h"
#include "core/LabelDocument.h"
#include "core/PictureBytes.h"
#include "files/LabelRead.h"
#include "files/RecoveryJournal.h"
#include "tests/support/AppFixture.h"
#include "printing/PageView.h"
#include "printing/PrintPreviewForm.h"
#include "tests/support/PictureFixtures.h"
#include "tests/support/RecordingPrinter.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QtTest>

namespace {

// Tests address these elements by index, so the order matters: box at 0, text at 1, picture at 2.
// A new value is built on each call, so a test can call it again to compare a changed label with
// the untouched values.
LabelStyle BoxAndText()
{
    LabelStyle style;
    style.Elements[0].Kind = Kind_BOX;
    style.Elements[0].Values = {"3", "0", "0", "2976", "2098"};
    style.Elements[1].Kind = Kind_TEX;
    style.Elements[1].Values = {"3", "150", "130", "-1", "12", "1", "0", "{TIT}", "2676x300"};
    // Gives the page a place for the label's picture; dropOnThePreview counts the DrawImage lines
    // that appear once the label has one.
    style.Elements[2].Kind = Kind_PIC;
    style.Elements[2].Values = {"3", "0", "0", "1400", "2098", "0", "0", "0", ""};
    return style;
}

}  // namespace

// Every test builds its own AppFixture, whose platform answers dialogs from a queue filled
// beforehand and records the messages shown. An answer must therefore be queued before the command
// that needs it, and message counts start from zero in each test or data row.
class TestPictureCommands : public QObject {
    Q_OBJECT

private slots:
    void chooseFromAFile_data();
    void chooseFromAFile();
    void pasteFromTheClipboard_data();
    void pasteFromTheClipboard();
    void dropOnTheWindow();
    void dropOnThePreview_data();
    void dropOnThePreview();
    void removeThePicture();
    void coverColoursAreOneStep();
    void coverColoursWithoutAPicture();
    void saveOpenAndJournalKeepTheBytes();
};

// A file that cannot be used is named with its reason, and the label keeps the picture it had.
void TestPictureCommands::chooseFromAFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");   // empty: taken
    const QByteArray jpeg = RealCoverBytes();
    QTest::newRow("the real cover") << jpeg << QString();
    // Only the end is cut off, so the bytes still begin as a JPEG and the refusal is for damage,
    // not for the wrong type as in the next row.
    QTest::newRow("a damaged cover")
        << jpeg.first(jpeg.size() - 5000) << u"画像「cover.jpg」を使えません．\r\n画像が壊れています（途中で切れています）．"_qs;
    QTest::newRow("a text named .jpg") << QByteArray("hello") << u"画像「cover.jpg」を使えません．\r\nJPEG または PNG の画像ではありません．"_qs;
    // The real cover stays at the front and zeros pad it to 16 x 1024 x 1024 + 1 = 16777217 bytes,
    // the number the message quotes. It is one byte over the limit, so a limit set even slightly
    // higher would fail the row.
    QByteArray big = jpeg;
    big.resize(MaxPictureBytes + 1, '\0');
    QTest::newRow("16 MB and one byte")
        << big << u"画像「cover.jpg」を使えません．\r\n画像が大きすぎます（16777217 バイト）．ラベルに入れられる画像は 16 MB までです．"_qs;
}

// The label starts with a small red PNG, so a refusal shows as that picture still in place and a
// success as the file's bytes having replaced it.
void TestPictureCommands::chooseFromAFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    AppFixture app;
    LabelDocument label;
    const QByteArray before = PngBytes(4, 4, Qt::red);
    label.SetPicture(before);
    // Cleared after the first picture is set, so a modified flag seen at the end can only come
    // from the command.
    label.SetModified(false);
    app.WriteFile(QStringLiteral("cover.jpg"), bytes);
    app.Platform.DialogAnswers << ScriptedPlatform::ChooseFile(app.PathOf(QStringLiteral("cover.jpg")));
    ChoosePictureCommand(label);
    QCOMPARE(app.Platform.Dialogs.size(), 1);
    QCOMPARE(app.Platform.Dialogs[0].Settings.Filter, u"画像 (*.jpg;*.jpeg;*.png)|*.jpg;*.jpeg;*.png"_qs);
    if (message.isEmpty()) {
        QVERIFY(app.Platform.Messages.isEmpty());
        // Compared byte for byte: the file is kept as it was read, not decoded and encoded again.
        QCOMPARE(label.Picture(), bytes);
        QVERIFY(label.IsModified());
    } else {
        QCOMPARE(app.Platform.Messages.size(), 1);
        QCOMPARE(app.Platform.Messages[0].Text, message);
        QCOMPARE(label.Picture(), before);
        QVERIFY(!label.IsModified());
    }
}

void TestPictureCommands::pasteFromTheClipboard_data()
{
    QTest::addColumn<QString>("format");   // "file" for a copied file, "image" for pixels only
    QTest::addColumn<bool>("sameBytes");
    QTest::newRow("JPEG bytes as the other program gave them") << u"image/jpeg"_qs << true;
    QTest::newRow("a copied picture file") << u"file"_qs << true;
    // Pixels carry no encoded file that could be kept, so the label's bytes must differ from the
    // JPEG while the picture keeps its size.
    QTest::newRow("pixels only: kept as a PNG") << u"image"_qs << false;
}

// Puts the same cover on the clipboard in one of three forms and pastes it, then pastes plain text
// into a second label to see the refusal.
void TestPictureCommands::pasteFromTheClipboard()
{
    QFETCH(QString, format);
    QFETCH(bool, sameBytes);
    AppFixture app;
    LabelDocument label;
    const QByteArray jpeg = RealCoverBytes();
    app.WriteFile(QStringLiteral("front.jpg"), jpeg);
    // Allocated with new and not deleted here, because the clipboard takes ownership in
    // setMimeData.
    auto* mime = new QMimeData;
    if (format == u"file")
        mime->setUrls({QUrl::fromLocalFile(app.PathOf(QStringLiteral("front.jpg")))});
    else if (format == u"image")
        mime->setImageData(QImage::fromData(jpeg));
    else
        mime->setData(format, jpeg);
    QApplication::clipboard()->setMimeData(mime);
    PastePictureCommand(label);
    QVERIFY(app.Platform.Messages.isEmpty());
    // An equality in both directions: the pixels-only row fails if the bytes turn out the same,
    // just as the other rows fail if they differ.
    QCOMPARE(label.Picture() == jpeg, sameBytes);
    const PictureCheck check = CheckPicture(label.Picture());
    QCOMPARE(check.Pixels, QSize(494, 500));
    QCOMPARE(check.Type, sameBytes ? PictureType::Jpeg : PictureType::Png);

    QApplication::clipboard()->setText(QStringLiteral("just words"));
    // A new label, since the first already has a picture; an empty picture afterwards shows that
    // nothing was taken from the text.
    LabelDocument other;
    PastePictureCommand(other);
    QCOMPARE(app.Platform.Messages.size(), 1);
    QCOMPARE(app.Platform.Messages[0].Text, u"クリップボードに画像がありません．"_qs);
    QVERIFY(other.Picture().isEmpty());
}

// The extension is in capitals, so this also holds the window to taking picture names whatever
// their case.
void TestPictureCommands::dropOnTheWindow()
{
    AppFixture app;
    MainForm form;
    const QByteArray png = PngBytes(30, 20, Qt::blue);
    app.WriteFile(QStringLiteral("Scan.PNG"), png);
    form.DropFiles({app.PathOf(QStringLiteral("Scan.PNG"))});
    QCOMPARE(form.Document().Picture(), png);
    QVERIFY(app.Platform.Messages.isEmpty());
}

// A picture file dropped on the print preview is taken as a drop on the window takes it: the
// same checks and messages, the label's picture, and the page shown follows it.
void TestPictureCommands::dropOnThePreview_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("taken");     // the preview takes the drag at all
    QTest::addColumn<bool>("used");      // the label has the picture afterwards
    QTest::newRow("a PNG becomes the label's picture") << u"Scan.PNG"_qs << PngBytes(30, 20, Qt::blue) << true << true;
    QTest::newRow("a real JPEG cover") << u"front.jpg"_qs << RealCoverBytes() << true << true;
    QTest::newRow("a damaged JPEG: the window's message, the label as it was")
        << u"cover.jpg"_qs << RealCoverBytes().left(400) << true << false;
    // The bytes are a good PNG, so only the name can be the reason for refusing the drag.
    QTest::newRow("not a picture by its name: not taken") << u"notes.txt"_qs << PngBytes(30, 20, Qt::blue) << false << false;
}

// The work queued below runs inside the preview when the menu command opens it. It drops the file
// there and leaves its findings in the locals it captures by reference, which are checked once the
// command returns. The same file is then dropped on a second window to compare the outcome.
void TestPictureCommands::dropOnThePreview()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, taken);
    QFETCH(bool, used);
    AppFixture app;
    RecordingPrinter printer;
    app.Platform.PrinterStandIn = &printer;
    MainForm form;
    form.Document().SetStyle(BoxAndText());
    form.Document().SetModified(false);
    app.WriteFile(name, bytes);
    const QString path = app.PathOf(name);

    if (taken && !used)
        app.Platform.Answers << MsgAnswer::Ok << MsgAnswer::Ok;   // the preview's, then the window's
    bool accepted = false;
    QStringList drawnBefore;
    QStringList drawnAfter;
    app.Platform.DialogRuns << ScriptedPlatform::Work<PrintPreviewForm>([&](PrintPreviewForm& preview) {
        // Draws the current page onto a recording surface and returns the calls as text. The page
        // is asked for anew each time, so the second call sees what the drop changed.
        const auto lines = [&] {
            RecordingSurface surface;
            preview.CurrentPage()(surface);
            return surface.Lines();
        };
        drawnBefore = lines();
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(path)});
        const QPoint at = preview.PageArea->geometry().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&preview, &enter);
        accepted = preview.acceptDrops() && enter.isAccepted();
        // As in a real drag, a drop follows only an accepted enter; for notes.txt no drop is sent.
        if (accepted) {
            QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&preview, &drop);
            // The picture is taken once the drop has returned.
            QCoreApplication::processEvents();
        }
        drawnAfter = lines();
        return int(QDialog::Rejected);
    });
    form.menu_PrintPreview_Click();
    // An empty queue proves that the work really ran. Without this the notes.txt row would pass on
    // the initial values alone: not accepted and nothing drawn.
    QCOMPARE(app.Platform.DialogRuns.size(), 0);
    QCOMPARE(app.Platform.Unscripted, 0);
    QCOMPARE(accepted, taken);
    QCOMPARE(form.Document().Picture(), used ? bytes : QByteArray());
    QCOMPARE(form.Document().IsModified(), used);
    const bool drawsPicture = drawnAfter.filter(QStringLiteral("DrawImage")).size() == 1;
    QCOMPARE(drawsPicture, used);
    QVERIFY(drawnBefore.filter(QStringLiteral("DrawImage")).isEmpty());
    // A drop on the window gives the same message, word for word.
    const QList<MessageCall> preview = app.Platform.Messages;
    // No message is due when the picture was used (true, true) or the drag was never taken (false,
    // false); only the damaged JPEG (true, false) must give one.
    QCOMPARE(preview.isEmpty(), taken == used);
    if (taken) {
        MainForm other;
        other.DropFiles({path});
        QCOMPARE(app.Platform.Unscripted, 0);
        QCOMPARE(other.Document().Picture(), form.Document().Picture());
        // The platform's list keeps growing, so the second window's messages follow the preview's:
        // with one from the preview there are two in all, and entry 1 is compared with entry 0.
        QCOMPARE(app.Platform.Messages.size(), 2 * preview.size());
        for (int i = 0; i < preview.size(); ++i)
            QCOMPARE(app.Platform.Messages[preview.size() + i].Text, preview[i].Text);
    }
}

void TestPictureCommands::removeThePicture()
{
    AppFixture app;
    LabelDocument label;
    label.SetPicture(PngBytes(4, 4, Qt::red));
    // Created after the picture is set, so the one signal counted is that of the removal.
    QSignalSpy changed(&label, &LabelDocument::PictureChanged);
    RemovePictureCommand(label);
    QVERIFY(label.Picture().isEmpty());
    QCOMPARE(changed.size(), 1);
}

// Takes colours from the cover, undoes them, then takes them again and changes the style by hand
// to see the undo withdrawn.
void TestPictureCommands::coverColoursAreOneStep()
{
    AppFixture app;
    LabelDocument label;
    label.SetStyle(BoxAndText());
    // A cover of one colour leaves no choice for the box: its fill must be exactly (0, 0, 128).
    label.SetPicture(PngBytes(40, 40, QColor(0, 0, 128)));
    QSignalSpy styleChanged(&label, &LabelDocument::StyleChanged);
    CoverColoursCommand(label);
    // Two elements change but one signal is sent, which is what makes it a single step; the undo
    // below adds the second.
    QCOMPARE(styleChanged.size(), 1);
    QCOMPARE(FillColourOf(label.Style().Elements[0]), (Rgb{0, 0, 128}));
    const std::optional<Rgb> text = LineColourOf(label.Style().Elements[1]);
    QVERIFY(text);
    // The text's colour is not fixed here, only that it stands out enough against the new fill.
    QVERIFY(ContrastRatio(*text, Rgb{0, 0, 128}) >= 4.5);
    // The value that holds the text's box must still give the same size after the colouring.
    QCOMPARE(TextBoxPart(label.Style().Elements[1].Values[8]), u"2676x300"_qs);
    QVERIFY(CanUndoCoverColours(label));
    UndoCoverColours(label);
    QCOMPARE(styleChanged.size(), 2);
    QCOMPARE(label.Style().Elements[0].Values, BoxAndText().Elements[0].Values);
    QCOMPARE(label.Style().Elements[1].Values, BoxAndText().Elements[1].Values);
    QVERIFY(!CanUndoCoverColours(label));

    // Another change of the style ends the step: undo would take that back too.
    CoverColoursCommand(label);
    LabelStyle changed = label.Style();
    // Even a change that touches no colour ends the step.
    changed.OriginX = 100;
    label.SetStyle(changed);
    QVERIFY(!CanUndoCoverColours(label));
}

void TestPictureCommands::coverColoursWithoutAPicture()
{
    AppFixture app;
    LabelDocument label;
    label.SetStyle(BoxAndText());
    CoverColoursCommand(label);
    QCOMPARE(app.Platform.Messages.size(), 1);
    QCOMPARE(app.Platform.Messages[0].Text, u"ラベルにジャケット画像がありません．"_qs);
    // Besides the message, the box must keep its values, so a missing picture leaves its colours
    // alone.
    QCOMPARE(label.Style().Elements[0].Values, BoxAndText().Elements[0].Values);
}

void TestPictureCommands::saveOpenAndJournalKeepTheBytes()
{
    AppFixture app;
    const QByteArray jpeg = RealCoverBytes();
    // A reference to the application's current label: the save and load calls below are given no
    // label and work on this one.
    LabelDocument& label = CurrentLabel();
    label.SetStyle(BoxAndText());
    label.SetText(Field_Title, QStringLiteral("夏のアルバム"));
    label.SetPicture(jpeg);
    const QString path = app.PathOf(QStringLiteral("disc.KVT"));
    app.Platform.DialogAnswers << ScriptedPlatform::ChooseFile(path);
    QVERIFY(SaveLabelFile(false));
    const QByteArray saved = app.ReadFile(QStringLiteral("disc.KVT"));
    QCOMPARE(ReadLabelFileBytes(saved).Picture, jpeg);

    // Emptied first, so the picture found after loading can only have come from the file.
    label.SetPicture(QByteArray());
    QVERIFY(LoadLabelFile(path));
    QCOMPARE(label.Picture(), jpeg);

    RecoveryJournal journal(app.UserPath(QStringLiteral("state")));
    // Written from the label as it was reopened, so matching the saved file also requires the load
    // to have restored the texts and style, not just the picture.
    QVERIFY(journal.Write(label.Texts(), label.Style(), label.Picture(), label.Path()));
    QFile written(journal.Path());
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray journalBytes = written.readAll();
    QCOMPARE(journalBytes, saved);
    QCOMPARE(ReadLabelFileBytes(journalBytes).Picture, jpeg);
}

// Supplies main with the application object that the clipboard and the forms need; the moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestPictureCommands)
#include "test_picturecommands.moc"
