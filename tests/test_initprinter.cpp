// The calibration dialog: its bars, value labels, the test page and how it closes.
#include "core/Document.h"
#include "printing/InitPrinter.h"
#include "tests/support/RecordingPrinter.h"
#include "tests/support/ScriptedPlatform.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

class TestInitPrinter : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // QTest calls this before each test function and again for each data row, so offsets set
        // by one row don't reach the next.
        ResetProgramState();
        platform_ = std::make_unique<ScriptedPlatform>();
        printer_ = std::make_unique<RecordingPrinter>();
        // The platform gets a bare pointer and printer_ keeps the ownership, so the printer has to
        // live as long as the platform may use it.
        platform_->PrinterStandIn = printer_.get();
    }
    // The platform goes first, while the printer it points to still exists. The printer itself
    // stays until the next init replaces it.
    void cleanup() { platform_.reset(); }

    void controlsCarryTheirNames()
    {
        InitPrinter dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("プリンタの設定"));
        const char* names[] = {"Frame", "Label(0)", "Label(1)", "Label(2)", "LocX", "LocX_Text",
                               "LocY", "LocY_Text", "Print_Key", "OK_Key"};
        // The lookup goes by object name, and passing the name as the message tells which control
        // is missing.
        for (const char* name : names)
            QVERIFY2(dialog.findChild<QWidget*>(QLatin1String(name)), name);
        QCOMPARE(dialog.Frame->title(), QStringLiteral("印刷位置の調節"));
        QCOMPARE(dialog.Print_Key->text(), QStringLiteral("十字線を印刷"));
        QCOMPARE(dialog.OK_Key->text(), QStringLiteral("OK(&O)"));
        QVERIFY(dialog.OK_Key->isDefault());
        const Qt::WindowFlags flags = dialog.windowFlags();
        // With neither hint set the title bar asks for no close, minimize or maximize button,
        // which leaves OK as the visible way out.
        QVERIFY(!(flags & Qt::WindowCloseButtonHint));
        QVERIFY(!(flags & Qt::WindowMinMaxButtonsHint));
    }

    void barsOfferTwoThousandEitherWay()
    {
        InitPrinter dialog;
        for (QScrollBar* bar : {dialog.LocX, dialog.LocY}) {
            QCOMPARE(bar->orientation(), Qt::Horizontal);
            QCOMPARE(bar->minimum(), -2000);
            QCOMPARE(bar->maximum(), 2000);
            QCOMPARE(bar->singleStep(), 1);
            QCOMPARE(bar->pageStep(), 10);
        }
        // At the limit a further step changes nothing: 2000 + 1 stays 2000.
        dialog.LocX->setValue(2000);
        dialog.LocX->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(dialog.LocX->value(), 2000);
        // A page step that would overshoot stops at the limit instead of being refused: -1995 - 10
        // would be -2005, and the bar ends at -2000. The offset and the label must show the
        // limited value too.
        dialog.LocY->setValue(-1995);
        dialog.LocY->triggerAction(QAbstractSlider::SliderPageStepSub);
        QCOMPARE(dialog.LocY->value(), -2000);
        QCOMPARE(App().Offset.Y, -2000);
        QCOMPARE(dialog.LocY_Text->text(), QStringLiteral("-2000"));
    }

    // A move writes the offset at once, before OK, and the label shows the plain number.
    void movingABarSetsTheOffsetAtOnce_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("expected");
        // The actions are those a scroll bar performs for its arrows and trough. The starts of 95
        // and -95 make the page steps pass into three digits, 105 and -105, so the label is also
        // checked with a longer number and a sign.
        QTest::newRow("arrow adds 1") << int(QAbstractSlider::SliderSingleStepAdd) << 0 << 1;
        QTest::newRow("arrow takes 1 below zero") << int(QAbstractSlider::SliderSingleStepSub) << 0 << -1;
        QTest::newRow("trough adds 10") << int(QAbstractSlider::SliderPageStepAdd) << 95 << 105;
        QTest::newRow("trough takes 10") << int(QAbstractSlider::SliderPageStepSub) << -95 << -105;
    }
    void movingABarSetsTheOffsetAtOnce()
    {
        QFETCH(int, action);
        QFETCH(int, start);
        QFETCH(int, expected);
        // Both axes start from the same value, so one action and one expected result serve both
        // bars. It is set before the dialog exists because the bars are filled during
        // construction.
        App().Offset = {start, start};
        InitPrinter dialog;
        dialog.LocX->triggerAction(QAbstractSlider::SliderAction(action));
        dialog.LocY->triggerAction(QAbstractSlider::SliderAction(action));
        QCOMPARE(App().Offset.X, expected);
        QCOMPARE(App().Offset.Y, expected);
        QCOMPARE(dialog.LocX_Text->text(), QString::number(expected));
        QCOMPARE(dialog.LocY_Text->text(), QString::number(expected));
    }

    void loadShowsTheStoredOffsets()
    {
        {
            // After the reset in init the stored offset is zero, and the labels must say so
            // although no bar has moved yet.
            InitPrinter dialog;
            QCOMPARE(dialog.LocX_Text->text(), QStringLiteral("0"));
            QCOMPARE(dialog.LocY_Text->text(), QStringLiteral("0"));
        }
        App().Offset = {-150, 80};
        InitPrinter dialog;
        QCOMPARE(dialog.LocX->value(), -150);
        QCOMPARE(dialog.LocY->value(), 80);
        QCOMPARE(dialog.LocX_Text->text(), QStringLiteral("-150"));
        QCOMPARE(dialog.LocY_Text->text(), QStringLiteral("80"));
    }

    void reopeningShowsTheValuesLastSet()
    {
        {
            // This dialog is destroyed without OK being pressed. The values survive because each
            // move has already written them to the shared offset.
            InitPrinter dialog;
            dialog.LocX->setValue(321);
            dialog.LocY->setValue(-45);
        }
        InitPrinter again;
        QCOMPARE(again.LocX->value(), 321);
        QCOMPARE(again.LocY_Text->text(), QStringLiteral("-45"));
    }

    // A hand-edited settings file can hold more than the bars can show: the offset becomes the
    // nearest value the bar holds, so that what the dialog shows is what the sticker print uses.
    void offsetBeyondTheBarsIsClampedAtLoad()
    {
        // Both values lie outside the bars, one on each side, so both limits are tried. The stored
        // offset must change during construction alone, with no bar touched.
        App().Offset = {5000, -70000};
        InitPrinter dialog;
        QCOMPARE(dialog.LocX->value(), 2000);
        QCOMPARE(dialog.LocY->value(), -2000);
        QCOMPARE(App().Offset.X, 2000);
        QCOMPARE(App().Offset.Y, -2000);
        QCOMPARE(dialog.LocX_Text->text(), QStringLiteral("2000"));
        QCOMPARE(dialog.LocY_Text->text(), QStringLiteral("-2000"));
    }

    void testPageCrossMovesWithTheOffsets_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        // Positions are in twips, 1440 to the inch, so 10 mm is about 567. The cross has arms of
        // 100 twips on each side of that point. With the offsets -150 and 80 its centre moves to
        // (417, 647), the horizontal arm runs from x 317 to 517 and the vertical one from y 547 to
        // 747.
        QTest::newRow("no offset: cross at 10 mm") << 0 << 0;
        QTest::newRow("left and down") << -150 << 80;
        QTest::newRow("bar limits") << 2000 << -2000;
    }
    void testPageCrossMovesWithTheOffsets()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        App().Offset = {x, y};
        InitPrinter dialog;
        QTest::mouseClick(dialog.Print_Key, Qt::LeftButton);

        // The list holds a page count for each finished document, so this asks for exactly one
        // document of one page.
        QCOMPARE(printer_->DocumentPages, QList<int>{1});
        QCOMPARE(printer_->NewPageCalls, 0);
        QVERIFY(!printer_->DocumentOpen());
        // The second line follows the first on the next line: only X is set again.
        const QStringList expected = {
            QStringLiteral("FontName \"ＭＳ Ｐゴシック\""),
            QStringLiteral("FontSize 8"),
            QStringLiteral("DrawLine %1 %2 %3 %2").arg(467 + x).arg(567 + y).arg(667 + x),
            QStringLiteral("DrawLine %1 %2 %1 %3").arg(567 + x).arg(467 + y).arg(667 + y),
            QStringLiteral("CurrentX 500"),
            QStringLiteral("CurrentY 800"),
            QStringLiteral("PrintLine \"この十字線が，用紙の左上から横方向へ10mm，\""),
            QStringLiteral("CurrentX 500"),
            QStringLiteral("PrintLine \"縦方向へ10mmの位置にくるように調節して下さい．\""),
        };
        // The recorded page also holds the rulers, whose number of lines isn't fixed here. Only
        // the head, with font and cross, and the tail, with the text, are therefore compared in
        // order. The text stays at (500, 800) whatever the offsets are.
        const QStringList lines = printer_->Lines(0);
        QVERIFY(lines.size() > expected.size());
        QCOMPARE(lines.mid(0, 4), expected.mid(0, 4));
        QCOMPARE(lines.mid(lines.size() - 5), expected.mid(4));
        // Between them the two rulers of 100 mm (5669 twips) from (10 mm, 30 mm), moving with
        // the offsets as the cross does.
        QVERIFY(lines.contains(QStringLiteral("DrawLine %1 %2 %3 %2").arg(567 + x).arg(1701 + y).arg(6236 + x)));
        // The far ends come from adding the length to the start: 567 + 5669 = 6236 across and 1701
        // + 5669 = 7370 down.
        QVERIFY(lines.contains(QStringLiteral("DrawLine %1 %2 %1 %3").arg(567 + x).arg(1701 + y).arg(7370 + y)));
        QVERIFY(platform_->Messages.isEmpty());
        QVERIFY(platform_->Dialogs.isEmpty());
    }

    void testPageCrossAtTheCornerWithZeroOffsets()
    {
        InitPrinter dialog;
        // The handler is called directly, so this doesn't depend on the mouse or on the dialog
        // being shown.
        dialog.Print_Key_Click();
        // The arms cross at (567, 567): 10 mm from both edges.
        const QStringList lines = printer_->LinesOf(0, QStringLiteral("DrawLine"));
        // LinesOf leaves only the drawing commands, and the cross comes before the rulers, so the
        // first two are its arms.
        QCOMPARE(lines.mid(0, 2), (QStringList{QStringLiteral("DrawLine 467 567 667 567"),
                                               QStringLiteral("DrawLine 567 467 567 667")}));
    }

    void testPagePrinterFailureIsTold()
    {
        // The failure is set to come at the end of the document, after the page has been drawn. It
        // must reach the user as a single message that carries the printer's reason.
        printer_->FailEndDoc = true;
        InitPrinter dialog;
        dialog.Print_Key_Click();
        QCOMPARE(platform_->Messages.size(), 1);
        QCOMPARE(platform_->Messages[0].Text,
                 QStringLiteral("印刷できませんでした．\r\nプリンタが応答しません．"));
        QCOMPARE(platform_->Messages[0].Icon, MsgIcon::Exclamation);
        QCOMPARE(platform_->Messages[0].Title, QStringLiteral("Kovrina"));
    }

    // A printer that writes to a file gets its file from the Save dialog first, with the file
    // it wrote last filled in and the overwrite question on; a cancel prints nothing.
    void testPageToAFileAsksForTheFile_data()
    {
        QTest::addColumn<QString>("last");
        QTest::addColumn<bool>("cancel");
        QTest::newRow("no file named yet, cancel") << QString() << true;
        QTest::newRow("the file printed last, cancel") << QStringLiteral("/tmp/label.pdf") << true;
        QTest::newRow("the file printed last, chosen again") << QStringLiteral("/tmp/label.pdf") << false;
    }
    void testPageToAFileAsksForTheFile()
    {
        QFETCH(QString, last);
        QFETCH(bool, cancel);
        printer_->ToFile = true;
        printer_->File = last;
        const QString chosen = QStringLiteral("/tmp/cross.pdf");
        // The answer has to be queued before the click, because the Save dialog is asked for
        // within the handler.
        platform_->DialogAnswers = {cancel ? ScriptedPlatform::Cancel() : ScriptedPlatform::ChooseFile(chosen)};
        InitPrinter dialog;
        dialog.Print_Key_Click();

        QCOMPARE(platform_->Dialogs.size(), 1);
        const DialogCall& asked = platform_->Dialogs[0];
        QCOMPARE(asked.Kind, DialogKind::Save);
        // With no earlier file the name offered is empty, and the dialog is still shown.
        QCOMPARE(asked.Settings.FileName, last);
        QCOMPARE(asked.Settings.Filter, QStringLiteral("PDF ファイル (*.pdf)|*.pdf"));
        QVERIFY(asked.Settings.Flags & OFN_OVERWRITEPROMPT);
        QVERIFY(asked.Settings.CancelError);
        // The common dialog object is shared, so the cancel setting used for this call must be off
        // again afterwards, whether a file was chosen or not.
        QVERIFY(!ComDia().CancelError);
        QVERIFY(platform_->Messages.isEmpty());
        if (cancel) {
            // A cancel comes before any printing: no page is begun, no document is ended and the
            // remembered file keeps its name. It isn't an error either, so no message is shown.
            QCOMPARE(printer_->PageCount(), 0);
            QCOMPARE(printer_->EndDocCalls, 0);
            QCOMPARE(printer_->File, last);
        } else {
            QCOMPARE(printer_->File, chosen);
            QCOMPARE(printer_->DocumentPages, QList<int>{1});
        }
    }

    void okClosesAndKeepsTheBars()
    {
        InitPrinter dialog;
        dialog.show();
        // This move sets the offset to 12. The 999 written next doesn't move the bar, so only OK's
        // own reading of the bars can bring 12 back.
        dialog.LocX->setValue(12);
        App().Offset.X = 999;   // whatever happened meanwhile, OK takes the bars once more
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        QTest::mouseClick(dialog.OK_Key, Qt::LeftButton);
        QCOMPARE(accepted.size(), 1);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(App().Offset.X, 12);
    }

    void enterClosesEscDoesNothing_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Enter is OK") << int(Qt::Key_Return) << true;
        QTest::newRow("keypad Enter is OK") << int(Qt::Key_Enter) << true;
        QTest::newRow("Esc does nothing") << int(Qt::Key_Escape) << false;
    }
    void enterClosesEscDoesNothing()
    {
        QFETCH(int, key);
        QFETCH(bool, closes);
        InitPrinter dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.LocX->setFocus();
        QTest::keyClick(&dialog, Qt::Key(key));
        QCOMPARE(dialog.isVisible(), !closes);
        // Rejected is also the result of a dialog that hasn't been closed, so for Esc it is the
        // visibility check above that shows nothing happened.
        QCOMPARE(dialog.result(), closes ? int(QDialog::Accepted) : int(QDialog::Rejected));
    }

    // Without a mouse: Tab reaches both bars, the arrow keys move a bar by one twip the way
    // they point, Page Up takes ten and Page Down adds ten, and Enter still closes through OK.
    void barsAreWorkedFromTheKeyboard()
    {
        InitPrinter dialog;
        dialog.show();
        dialog.activateWindow();
        // QApplication::focusWidget gives null while no window of the program is active, so the
        // loop below can't start before this.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QList<QWidget*> reached;
        for (int i = 0; i < 4; ++i) {
            // The widget is noted before Tab is pressed, so the one that has the focus at the
            // start counts as reached.
            reached << QApplication::focusWidget();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QVERIFY(reached.contains(dialog.LocX));
        QVERIFY(reached.contains(dialog.LocY));
        dialog.LocX->setFocus();
        QTest::keyClick(dialog.LocX, Qt::Key_Left);
        QTest::keyClick(dialog.LocX, Qt::Key_Left);
        QTest::keyClick(dialog.LocX, Qt::Key_PageUp);
        // Two single steps and one page step down from zero: 0 - 1 - 1 - 10 = -12.
        QCOMPARE(App().Offset.X, -12);
        QCOMPARE(dialog.LocX_Text->text(), QStringLiteral("-12"));
        // Tab must lead straight from the horizontal offset's bar to the vertical one's.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), dialog.LocY);
        QTest::keyClick(dialog.LocY, Qt::Key_PageDown);
        QTest::keyClick(dialog.LocY, Qt::Key_Right);
        // A page step and a single step up from zero: 10 + 1 = 11.
        QCOMPARE(App().Offset.Y, 11);
        QTest::keyClick(dialog.LocY, Qt::Key_End);
        QCOMPARE(App().Offset.Y, InitPrinter::MaxOffset);
        // The key is sent to the bar, which must let it through to the default button for the
        // dialog to close.
        QTest::keyClick(dialog.LocY, Qt::Key_Return);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // The desktop's close button closes the dialog as OK does, with the offsets as set.
    void closeRequestClosesAsOk()
    {
        InitPrinter dialog;
        dialog.show();
        QTest::keyClick(dialog.LocX, Qt::Key_Right);
        QTest::keyClick(dialog.LocY, Qt::Key_Left);
        QVERIFY(dialog.close());
        QVERIFY(!dialog.isVisible());
        // A plain QDialog ends as rejected when its window is closed, so Accepted shows that the
        // dialog handles the close request itself.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(App().Offset.X, 1);
        QCOMPARE(App().Offset.Y, -1);
    }

    // The bar the arrow keys move is drawn framed in the highlight colour; the other is not.
    void theFocusedBarIsFramed()
    {
        InitPrinter dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.LocX->setFocus();
        // The focus may arrive only after events have been processed, so this waits for it before
        // a picture is taken.
        QTRY_VERIFY(dialog.LocX->hasFocus());
        const QColor highlight = dialog.palette().color(QPalette::Highlight);
        // Renders the bar and looks at one pixel, the second from the left at half height, where
        // the frame must show in exactly the highlight colour.
        const auto framed = [&](QWidget* bar) {
            const QImage image = bar->grab().toImage();
            return image.pixelColor(1, image.height() / 2) == highlight;
        };
        QVERIFY(framed(dialog.LocX));
        QVERIFY(!framed(dialog.LocY));
        dialog.LocY->setFocus();
        QTRY_VERIFY(dialog.LocY->hasFocus());
        QVERIFY(framed(dialog.LocY));
        // The bar that lost the focus must have been drawn again without its frame.
        QVERIFY(!framed(dialog.LocX));
    }

private:
    std::unique_ptr<ScriptedPlatform> platform_;
    std::unique_ptr<RecordingPrinter> printer_;
};

// The macro supplies main with the application object that widgets need. The moc output is
// included below because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestInitPrinter)
#include "test_initprinter.moc"
