// The plain-paper and sticker print commands, through the scripted platform and a recording
// printer.
#include "core/Document.h"
#include "core/DrawLabel.h"
#include "printing/PrintCommands.h"
#include "tests/support/LabelBytes.h"
#include "tests/support/OpenLabel.h"
#include "tests/support/RecordingPrinter.h"
#include "tests/support/ScriptedPlatform.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// A small label with every kind of element, each drawn in both modes.
void MakeWorkingStyle()
{
    // Each element's first value, "3", puts it in both modes. The later values are relative to the
    // style's origin, so the box from (0, 0) to (3000, 3000) lands on a sticker at 100 200 3100
    // 3200.
    LabelStyle style;
    style.OriginX = 100;
    style.OriginY = 200;
    SetElement(style, 0, Kind_BOX, {"3", "0", "0", "3000", "3000"});
    SetElement(style, 1, Kind_LIN, {"3", "0", "400", "3000", "400"});
    SetElement(style, 2, Kind_CIR, {"3", "1500", "2000", "300", "0", "360"});
    SetElement(style, 3, Kind_TEX, {"3", "100", "100", "-1", "12", "0", "0", "{TIT}"});
    // Field_Contents1 prints here one line at a time. The 200 after the position is the step
    // between lines: the tests expect them at 1700, 1900 and 2100 on plain paper.
    SetElement(style, 4, Kind_TEX, {"3", "100", "500", "200", "9", "0", "0", "{LB1}"});
    CurrentLabel().SetStyle(style);
}

// The page with every position moved by (dx, dy): what the same label gives at other offsets.
QStringList Shifted(const RecordingSurface& page, int dx, int dy)
{
    QStringList lines;
    // Taken by value, so the recorded page stays as it was and can still be compared unshifted.
    for (SurfaceCall call : page.Calls) {
        switch (call.Op) {
        case SurfaceOp::DrawLine:
        case SurfaceOp::DrawBox:
            // A line or box carries two points. The second is moved here, and the fall-through
            // moves the first.
            call.Int[2] += dx;
            call.Int[3] += dy;
            [[fallthrough]];
        // An arc has one point, its first two numbers; the numbers after it are not positions and
        // must stay the same.
        case SurfaceOp::DrawArc:
            call.Int[0] += dx;
            call.Int[1] += dy;
            break;
        case SurfaceOp::CurrentX: call.Position += dx; break;
        case SurfaceOp::CurrentY: call.Position += dy; break;
        // Calls without a position handled here are kept unchanged, so the result has one line for
        // each recorded call, in the same order. A FillBox would not be moved either, which does
        // not matter for sticker pages, as they have none.
        default: break;
        }
        lines.append(CallLine(call));
    }
    return lines;
}

// Each printed line with the position last set before it: "700 1300 Title".
QStringList PrintedAt(const RecordingSurface& page)
{
    QStringList printed;
    // Both carry over from one printed line to the next, and printing does not advance them. A
    // line whose position was not set anew therefore shows the same place as the one before it.
    double x = 0, y = 0;
    for (const SurfaceCall& call : page.Calls) {
        if (call.Op == SurfaceOp::CurrentX)
            x = call.Position;
        else if (call.Op == SurfaceOp::CurrentY)
            y = call.Position;
        else if (call.Op == SurfaceOp::PrintLine)
            printed.append(QStringLiteral("%1 %2 %3").arg(x).arg(y).arg(call.Text));
    }
    return printed;
}

// Answers the dialog as a user who types a copy count and presses OK. The count is captured by
// value because the answer runs later, inside the print command; the 0 it returns means no error.
DialogAnswer TypeCopies(int copies)
{
    return [copies](CommonDialog& d, DialogKind) {
        d.Copies = static_cast<std::int16_t>(copies);
        return 0;
    };
}

}  // namespace

// Each test scripts the dialog answers, runs a print command and then compares what the platform
// and the printer recorded. Qt Test runs init and cleanup around every data row as well, so no row
// sees the state another one left.
class TestPrintCommands : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        ResetProgramState();
        CurrentLabel().SetModified(false);
        CurrentLabel().SetText(Field_Title, QStringLiteral("夏のドライブ"));
        CurrentLabel().SetText(Field_Contents1, QStringLiteral("海へ\r\n風の街\r\n夜明け"));
        MakeWorkingStyle();
        // SetText marks the label as modified, so the mark is cleared once the label is complete.
        // Without this the tests that expect an unmodified label after printing would fail.
        CurrentLabel().SetModified(false);
        platform_ = std::make_unique<ScriptedPlatform>();
        printer_ = std::make_unique<RecordingPrinter>();
        // A plain pointer: the platform does not own the printer, so printer_ has to outlive its
        // use by platform_.
        platform_->PrinterStandIn = printer_.get();
    }
    void cleanup()
    {
        // The platform goes first, while the printer it points to still exists. init then replaces
        // the old printer when no platform refers to it.
        platform_.reset();
    }

    void dialogIsSetUpForEachCommand_data()
    {
        QTest::addColumn<bool>("sticker");
        QTest::addColumn<int>("copiesShown");
        QTest::newRow("plain paper presets one copy") << false << 1;
        QTest::newRow("sticker leaves the copy count as it was") << true << 7;
    }
    void dialogIsSetUpForEachCommand()
    {
        QFETCH(bool, sticker);
        QFETCH(int, copiesShown);
        // Leftovers from an earlier use of the shared dialog. 7 tells a preset count from an
        // untouched one, and 0x2 is a bit absent from the expected 0x10000C, so flags merely added
        // to the old ones would fail the test.
        ComDia().Copies = 7;
        ComDia().Flags = 0x2;
        platform_->DialogAnswers = {ScriptedPlatform::Accept()};
        sticker ? PrintOpenLabelOnSticker() : PrintOpenLabelOnPlainPaper();
        QCOMPARE(platform_->Dialogs.size(), 1);
        // The settings as they were when the dialog came up. CancelError is on at that moment and
        // must be off again once the command returns.
        const CommonDialog& shown = platform_->Dialogs[0].Settings;
        QCOMPARE(platform_->Dialogs[0].Kind, DialogKind::Printer);
        QCOMPARE(shown.Flags, 0x10000C);
        QVERIFY(shown.PrinterDefault);
        QVERIFY(shown.CancelError);
        QCOMPARE(int(shown.Copies), copiesShown);
        QVERIFY(!ComDia().CancelError);
    }

    void cancelPrintsNothingAndSaysNothing_data()
    {
        QTest::addColumn<bool>("sticker");
        QTest::newRow("plain paper") << false;
        QTest::newRow("sticker") << true;
    }
    void cancelPrintsNothingAndSaysNothing()
    {
        QFETCH(bool, sticker);
        platform_->DialogAnswers = {ScriptedPlatform::Cancel()};
        sticker ? PrintOpenLabelOnSticker() : PrintOpenLabelOnPlainPaper();
        QCOMPARE(printer_->PageCount(), 0);
        QCOMPARE(printer_->EndDocCalls, 0);
        QVERIFY(platform_->Messages.isEmpty());
        QCOMPARE(platform_->EndProgramCalls, 0);
        QVERIFY(!ComDia().CancelError);

        // The common dialog serves the next command as usual.
        platform_->DialogAnswers = {ScriptedPlatform::ChooseFile(QStringLiteral("a.kvt"))};
        // Turned on by hand because the print command has just switched it off.
        ComDia().CancelError = true;
        QCOMPARE(ComDia().ShowOpen(), 0);
        QCOMPARE(ComDia().FileName, QStringLiteral("a.kvt"));
    }

    // A dialog failure other than cancel is one no command handles: the user is told its
    // number and nothing is printed.
    void otherDialogErrorIsPassedOn_data()
    {
        QTest::addColumn<bool>("sticker");
        QTest::newRow("plain paper") << false;
        QTest::newRow("sticker") << true;
    }
    void otherDialogErrorIsPassedOn()
    {
        QFETCH(bool, sticker);
        platform_->DialogAnswers = {ScriptedPlatform::Fail(28663)};
        sticker ? PrintOpenLabelOnSticker() : PrintOpenLabelOnPlainPaper();
        QCOMPARE(printer_->PageCount(), 0);
        QCOMPARE(printer_->EndDocCalls, 0);
        QCOMPARE(platform_->Messages.size(), 1);
        QCOMPARE(platform_->Messages[0].Text,
                 QStringLiteral("予期しないエラーが発生しました（エラー番号 28663）．\r\n終了します．"));
        // Unlike a failed drawing or a printer that does not respond, this error ends the program.
        QCOMPARE(platform_->EndProgramCalls, 1);
        QVERIFY(!ComDia().CancelError);
    }

    void threeCopiesAreThreeWholePages()
    {
        platform_->DialogAnswers = {TypeCopies(3)};
        PrintOpenLabelOnPlainPaper();
        QCOMPARE(printer_->DocumentPages, QList<int>{3});
        QCOMPARE(printer_->PageCount(), 3);
        // Every copy is ended by its own NewPage, the last one too, and the EndDoc after it must
        // not add a fourth, empty page.
        QCOMPARE(printer_->NewPageCalls, 3);
        QCOMPARE(printer_->EndDocCalls, 1);
        for (int page = 0; page < 3; ++page) {
            QCOMPARE(printer_->Lines(page), printer_->Lines(0));
            // The header band and its two lines first, then the whole label.
            QCOMPARE(printer_->Lines(page).first(), QStringLiteral("FillBox 0 0 3400 550 200 200 200"));
            const QStringList printed = PrintedAt(printer_->Pages[page]);
            // Two header lines, the title and the three lines of the contents.
            QCOMPARE(printed.size(), 6);
            QCOMPARE(printed[0], QStringLiteral("25 5 Kovrina  Ver5.00"));
            QVERIFY(printed[1].startsWith(QStringLiteral("580 300 Copyright ")));
            QCOMPARE(printer_->LinesOf(page, QStringLiteral("DrawBox")),
                     QStringList{QStringLiteral("DrawBox 600 1200 3600 4200")});
            QCOMPARE(printer_->LinesOf(page, QStringLiteral("DrawLine")),
                     QStringList{QStringLiteral("DrawLine 600 1600 3600 1600")});
            QCOMPARE(printer_->LinesOf(page, QStringLiteral("DrawArc")).size(), 1);
            // Plain paper adds 500 and 1000 to the style's origin and the element's position. For
            // the title that is 500 + 100 + 100 = 700 across and 1000 + 200 + 100 = 1300 down.
            QCOMPARE(printed.mid(2), (QStringList{QStringLiteral("700 1300 夏のドライブ"),
                                                 QStringLiteral("700 1700 海へ"),
                                                 QStringLiteral("700 1900 風の街"),
                                                 QStringLiteral("700 2100 夜明け")}));
        }
        QVERIFY(platform_->Messages.isEmpty());
        QVERIFY(!CurrentLabel().IsModified());
    }

    void copyCountIsReadOnceAfterTheDialog()
    {
        // The command presets one copy, so a count read before the dialog would give one page here
        // instead of two.
        platform_->DialogAnswers = {TypeCopies(2)};
        PrintOpenLabelOnPlainPaper();
        QCOMPARE(printer_->DocumentPages, QList<int>{2});
    }

    void stickerAfterThreeCopiesTypedIsOnePage()
    {
        platform_->DialogAnswers = {TypeCopies(3), TypeCopies(3)};
        PrintOpenLabelOnPlainPaper();
        PrintOpenLabelOnSticker();
        QCOMPARE(printer_->DocumentPages, (QList<int>{3, 1}));
        QCOMPARE(printer_->NewPageCalls, 3);   // the sticker page is not ended before the document
        // Pages are numbered on across documents: the first print holds 0 to 2, the sticker is
        // page 3.
        const int sticker = printer_->PageCount() - 1;
        QVERIFY(printer_->LinesOf(sticker, QStringLiteral("FillBox")).isEmpty());
        QCOMPARE(PrintedAt(printer_->Pages[sticker]).first(), QStringLiteral("200 300 夏のドライブ"));
        QCOMPARE(ComDia().Copies, 3);   // the sticker command neither set nor read it
    }

    // The calibrated offsets move the whole sticker label by exactly their amount, even
    // beyond what the calibration offers.
    void stickerLabelMovesByTheOffsets_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::newRow("left and down") << -300 << 150;
        // The vertical offset takes the top of the box from 200 to -3900, so a command that
        // clamped positions to the paper would be caught.
        QTest::newRow("beyond the bars") << 2600 << -4100;
    }
    void stickerLabelMovesByTheOffsets()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        platform_->DialogAnswers = {ScriptedPlatform::Accept(), ScriptedPlatform::Accept()};
        PrintOpenLabelOnSticker();
        // Set only after the first print, which serves as the unshifted reference.
        App().Offset = {x, y};
        PrintOpenLabelOnSticker();
        QCOMPARE(printer_->DocumentPages, (QList<int>{1, 1}));
        QCOMPARE(printer_->LinesOf(0, QStringLiteral("DrawBox")),
                 QStringList{QStringLiteral("DrawBox 100 200 3100 3200")});
        QCOMPARE(printer_->Lines(1), Shifted(printer_->Pages[0], x, y));
        // Makes sure the offset had an effect, as the comparison above would also hold for two
        // pages without positions.
        QVERIFY(printer_->Lines(1) != printer_->Lines(0));
    }

    void plainPaperIgnoresTheOffsets()
    {
        platform_->DialogAnswers = {ScriptedPlatform::Accept(), ScriptedPlatform::Accept()};
        PrintOpenLabelOnPlainPaper();
        App().Offset = {-300, 150};
        PrintOpenLabelOnPlainPaper();
        QCOMPARE(printer_->PageCount(), 2);
        QCOMPARE(printer_->Lines(1), printer_->Lines(0));
        // 500 right of and 1000 below the drawing origin, plus the style's origin (100, 200).
        QCOMPARE(printer_->LinesOf(0, QStringLiteral("DrawLine")),
                 QStringList{QStringLiteral("DrawLine 600 1600 3600 1600")});
    }

    void unsavedEditsArePrintedAndStayUnsaved()
    {
        CurrentLabel().SetText(Field_Title, QStringLiteral("未保存の題"));
        // The edit alone sets the mark; the check at the end then shows that printing neither
        // saves nor clears it.
        QVERIFY(CurrentLabel().IsModified());
        platform_->DialogAnswers = {ScriptedPlatform::Accept()};
        PrintOpenLabelOnSticker();
        QCOMPARE(PrintedAt(printer_->Pages[0]).first(), QStringLiteral("200 300 未保存の題"));
        QVERIFY(CurrentLabel().IsModified());
    }

    // A label that cannot be drawn ends the print where it failed, the document is ended so
    // the printer holds no open job, the user is told which element, and the program goes on.
    void drawFailureIsToldAndPrintingStops()
    {
        LabelStyle style = CurrentLabel().Style();
        // Added after the working elements 0 to 4, so those are already on the page when this one
        // fails. The number in the message is this same index, 5.
        SetElement(style, 5, Kind_CIR, {"3", "0", "0", "100", "400", "0"});
        CurrentLabel().SetStyle(style);
        platform_->DialogAnswers = {TypeCopies(3)};
        PrintOpenLabelOnPlainPaper();
        // Three copies were asked for, but the failure on the first page stops the other two.
        QCOMPARE(printer_->DocumentPages, QList<int>{1});
        QCOMPARE(printer_->EndDocCalls, 1);
        QVERIFY(!printer_->DocumentOpen());
        QCOMPARE(platform_->Messages.size(), 1);
        QVERIFY(platform_->Messages[0].Text.startsWith(QStringLiteral("ラベルスタイルの要素 5 を描けませんでした．\r\n")));
        QCOMPARE(printer_->LinesOf(0, QStringLiteral("DrawBox")).size(), 1);   // drawn before the failure
        QCOMPARE(platform_->Messages[0].Icon, MsgIcon::Exclamation);
        QCOMPARE(platform_->EndProgramCalls, 0);
    }

    void printerFailureIsTold_data()
    {
        QTest::addColumn<bool>("sticker");
        QTest::newRow("plain paper") << false;
        QTest::newRow("sticker") << true;
    }
    void printerFailureIsTold()
    {
        QFETCH(bool, sticker);
        // The page itself is drawn without trouble; the failure appears only when the document is
        // ended.
        printer_->FailEndDoc = true;
        platform_->DialogAnswers = {ScriptedPlatform::Accept()};
        sticker ? PrintOpenLabelOnSticker() : PrintOpenLabelOnPlainPaper();
        QCOMPARE(platform_->Messages.size(), 1);
        const MessageCall& box = platform_->Messages[0];
        QCOMPARE(box.Text, QStringLiteral("印刷できませんでした．\r\nプリンタが応答しません．"));
        QCOMPARE(box.Buttons, MsgButtons::Ok);
        QCOMPARE(box.Icon, MsgIcon::Exclamation);
        QCOMPARE(box.Title, QStringLiteral("Kovrina"));
        QCOMPARE(platform_->EndProgramCalls, 0);
        QVERIFY(!CurrentLabel().IsModified());
    }

private:
    std::unique_ptr<ScriptedPlatform> platform_;
    std::unique_ptr<RecordingPrinter> printer_;
};

// The class with Q_OBJECT is defined in this .cpp file, so the generated .moc has to be included
// after it.
QTEST_MAIN(TestPrintCommands)
#include "test_print_commands.moc"
