// Start-up in its order, the settings file both ways, the command line and the exit check.
#include "app/FileCommands.h"
#include "app/MainForm.h"
#include "app/Startup.h"
#include "core/Cp932.h"
#include "core/Document.h"
#include "tests/support/AppFixture.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

namespace {
// Drives start-up, the exit check and the command-line joining against a scripted platform, and
// compares what the program shows, stores and returns. A test that starts the program builds its
// own fixture, writes the library and any settings into it, calls StartUp, then looks at the
// shared state behind App(), CurrentLabel() and MainWindow(). Files must be in place before
// StartUp, and scripted answers queued before the call that asks for them. Messages, dialogs and
// end requests are recorded by the platform, so a test can go on after the program has asked to
// end.
const QString Ini = QStringLiteral("Kovrina.ini");
const QString UnsavedQuestion = QStringLiteral("ファイルはまだ保存されていません．保存しますか？");
}  // namespace

// Qt Test calls a slot once for each row of the slot named like it with _data at the end, so each
// row gets a fresh fixture and its own start-up.
class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void missingLibraryEndsWithItsMessage()
    {
        AppFixture app;
        QVERIFY(!StartUp(QString()));
        QCOMPARE(app.Platform.Messages.size(), 1);
        const MessageCall& m = app.Platform.Messages[0];
        // The message carries the full path, so the expected text is built from the fixture's
        // folder.
        QCOMPARE(m.Text, QStringLiteral("スタイル設定ファイル (") + app.PathOf("Kovrina.sty") +
                             QStringLiteral(") が見つかりません．\r\n終了します．"));
        QCOMPARE(m.Buttons, MsgButtons::Ok);
        QCOMPARE(m.Icon, MsgIcon::None);
        QCOMPARE(m.Title, QStringLiteral("Kovrina"));
        QCOMPARE(app.Platform.EndProgramCalls, 1);
        QVERIFY(!QFile::exists(app.PathOf(Ini)));   // no settings written on this path
    }

    // The library exists here, but its first line is a style and no header comes before it.
    // Start-up answers as for an absent file, with the same message and one end request.
    void libraryWithoutHeaderEndsTheSameWay()
    {
        AppFixture app;
        app.WriteFile("Kovrina.sty", "STYLENAME = One\r\n");
        QVERIFY(!StartUp(QString()));
        QCOMPARE(app.Platform.EndProgramCalls, 1);
        QVERIFY(app.Platform.Messages[0].Text.contains(QStringLiteral("が見つかりません．")));
    }

    // The library's file name follows the program's name: kvcopy looks for kvcopy.sty, where the
    // other tests get Kovrina.sty. The name has to be set before StartUp, which builds the path.
    void messageNamesTheProgramsOwnName()
    {
        AppFixture app;
        app.Platform.Name = QStringLiteral("kvcopy");
        QVERIFY(!StartUp(QString()));
        QVERIFY(app.Platform.Messages[0].Text.contains(app.PathOf("kvcopy.sty")));
    }

    // With no settings file, the window position and the print offsets are all 0, and the first of
    // the library's two styles is taken.
    void firstRunStartsNewLabelOnStyleOne()
    {
        AppFixture app;
        app.WriteFile("Kovrina.sty", AppFixture::SmallLibrary());
        QVERIFY(StartUp(QString()));
        MainForm* form = MainWindow();
        QVERIFY(form && form->isVisible());
        QCOMPARE(form->LeftTwips(), 0);
        QCOMPARE(form->TopTwips(), 0);
        QCOMPARE(App().Offset.X, 0);
        QCOMPARE(App().Offset.Y, 0);
        QCOMPARE(App().Styles.Count, 2);
        QCOMPARE(CurrentLabel().Style().Name, QStringLiteral("One"));
        QCOMPARE(CurrentLabel().Style().ElementCount(), 2);
        // Filling the fields of a new label must not count as an edit, or leaving an untouched
        // label would bring up the unsaved question.
        QVERIFY(!CurrentLabel().IsModified());
        QVERIFY(CurrentLabel().Path().isEmpty());
        QCOMPARE(form->windowTitle(), QStringLiteral("Kovrina[新規]"));
        // The new label sets 74:00. The bare window shows 74:59, as the test with the unreadable
        // label file checks, so this value proves that a new label was started.
        QCOMPARE(form->Time->text(), QStringLiteral("74:00"));
        QVERIFY(app.Platform.Messages.isEmpty());
    }

    void storedSettings_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        // The stand-in's screen is 19200 x 14400 twips.
        QTest::newRow("stored position and offsets")
            << QByteArray("[Init]\r\nMain_Left=1965\r\nMain_Top=1500\r\n[Printer]\r\nLocate_X=-150\r\nLocate_Y=80\r\n")
            << 1965 << 1500 << -150 << 80;
        // Keys absent from the file read as 0, here the top and both offsets.
        QTest::newRow("a fraction reads as its whole part")
            << QByteArray("[Init]\r\nMain_Left=1965.5\r\n") << 1965 << 0 << 0 << 0;
        // The limit is 19200 - 500 = 18700, and 18705 lies just past it. Each axis is judged
        // alone, so the top of 3000 is kept.
        QTest::newRow("left beyond the screen minus 500 goes to 0, top stays")
            << QByteArray("[Init]\r\nMain_Left=18705\r\nMain_Top=3000\r\n") << 0 << 3000 << 0 << 0;
        // Here the limit is 14400 - 500 = 13900, passed by 13905.
        QTest::newRow("top beyond the screen minus 500 goes to 0")
            << QByteArray("[Init]\r\nMain_Left=3000\r\nMain_Top=13905\r\n") << 3000 << 0 << 0 << 0;
        // Only the far side is limited in these rows: -1200 is taken as stored.
        QTest::newRow("a negative left stays") << QByteArray("[Init]\r\nMain_Left=-1200\r\n") << -1200 << 0 << 0 << 0;
        QTest::newRow("garbage reads as 0") << QByteArray("[Init]\r\nMain_Left=left\r\n[Printer]\r\nLocate_X=x9\r\n")
                                            << 0 << 0 << 0 << 0;
    }
    void storedSettings()
    {
        QFETCH(QByteArray, ini);
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(int, x);
        QFETCH(int, y);
        AppFixture app;
        app.WriteFile("Kovrina.sty", AppFixture::SmallLibrary());
        app.WriteFile(Ini, ini);
        QVERIFY(StartUp(QString()));
        // Positions go through whole pixels; at 15 twips a pixel they come back within one.
        QVERIFY2(qAbs(MainWindow()->LeftTwips() - left) < 15, qPrintable(QString::number(MainWindow()->LeftTwips())));
        QVERIFY2(qAbs(MainWindow()->TopTwips() - top) < 15, qPrintable(QString::number(MainWindow()->TopTwips())));
        // Offsets do not go through pixels and must match exactly. The stored 80 is no multiple of
        // 15, so a rounding step would show here.
        QCOMPARE(App().Offset.X, x);
        QCOMPARE(App().Offset.Y, y);
    }

    // The arguments are joined with one blank between them and the result is trimmed at both ends.
    void commandLineText_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << QStringList{} << QString();
        QTest::newRow("one path") << QStringList{"/home/a/disc01.kvt"} << "/home/a/disc01.kvt";
        QTest::newRow("split at a blank is joined again") << QStringList{"/home/a/my", "disc.KVT"} << "/home/a/my disc.KVT";
        // Joining gives "  x.kvt " plus a blank plus an empty argument; trimming takes the blanks
        // from both ends.
        QTest::newRow("trimmed") << QStringList{"  x.kvt ", ""} << "x.kvt";
    }
    void commandLineText()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);
        QCOMPARE(CommandLineText(arguments), expected);
    }

    // None of these texts ends in .kvt, so none is opened as a label. With the quotes kept, the
    // last four characters of the first row are kvt and the closing quote.
    void otherCommandLinesStartANewLabel_data()
    {
        QTest::addColumn<QString>("commandLine");
        QTest::newRow("in double quotes") << "\"/home/a/disc01.kvt\"";
        QTest::newRow("another ending") << "disc01.kvs";
        QTest::newRow("a version-4 ending in capitals") << "disc01.KVS";
    }
    void otherCommandLinesStartANewLabel()
    {
        QFETCH(QString, commandLine);
        AppFixture app;
        app.WriteFile("Kovrina.sty", AppFixture::SmallLibrary());
        QVERIFY(StartUp(commandLine));
        QVERIFY(!CurrentLabel().IsModified());
        QCOMPARE(MainWindow()->windowTitle(), QStringLiteral("Kovrina[新規]"));
    }

    // An existing settings file is updated in place: the remark and the unknown key Mine stay,
    // Main_Left changes on its own line, missing keys go to the end of their section, and the
    // missing [Printer] section is added last.
    void exitOfSavedDocumentWritesAllKeys()
    {
        AppFixture app;
        app.WriteFile("Kovrina.sty", AppFixture::SmallLibrary());
        app.WriteFile(Ini, "; kept\r\n[Init]\r\nMain_Left=1500\r\nMine=1\r\n");
        QVERIFY(StartUp(QString()));
        App().Offset = {-300, 150};
        // 3000 and 1500 twips are 200 and 100 whole pixels at 15 twips each, so they come back
        // exactly and the file can be compared byte for byte.
        MainWindow()->SetLeftTwips(3000);
        MainWindow()->SetTopTwips(1500);
        QVERIFY(ConfirmExit());
        QVERIFY(app.Platform.Messages.isEmpty());
        QCOMPARE(app.ReadFile(Ini), QByteArray("; kept\r\n[Init]\r\nMain_Left=3000\r\nMine=1\r\nVersion=5.0\r\nMain_Top=1500\r\n"
                                               "[Printer]\r\nLocate_X=-300\r\nLocate_Y=150\r\n"));
    }

    // With no file to start from, the keys stand in the order they are written. That order also
    // explains why Version precedes Main_Top in the test above.
    void exitOfNewFileWritesKeysInOrder()
    {
        AppFixture app;
        app.WriteFile("Kovrina.sty", AppFixture::SmallLibrary());
        QVERIFY(StartUp(QString()));
        QVERIFY(ConfirmExit());
        QCOMPARE(app.ReadFile(Ini), QByteArray("[Init]\r\nVersion=5.0\r\nMain_Left=0\r\nMain_Top=0\r\n"
                                               "[Printer]\r\nLocate_X=0\r\nLocate_Y=0\r\n"));
    }

    void exitOfUnsavedDocument_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("mayEnd");
        QTest::addColumn<bool>("settingsWritten");
        // Ending and writing the settings are separate results: after No the program may end, yet
        // the settings file is not created.
        QTest::newRow("No ends without writing settings") << int(MsgAnswer::No) << true << false;
        QTest::newRow("Cancel keeps running") << int(MsgAnswer::Cancel) << false << false;
    }
    void exitOfUnsavedDocument()
    {
        QFETCH(int, answer);
        QFETCH(bool, mayEnd);
        QFETCH(bool, settingsWritten);
        AppFixture app;
        app.WriteFile("Kovrina.sty", AppFixture::SmallLibrary());
        QVERIFY(StartUp(QString()));
        // Setting the text in the window is enough to mark the label as modified, which is what
        // makes ConfirmExit ask.
        MainWindow()->Title->setText(QStringLiteral("題名"));
        QVERIFY(CurrentLabel().IsModified());
        app.Platform.Answers = {MsgAnswer(answer)};
        QCOMPARE(ConfirmExit(), mayEnd);
        QCOMPARE(app.Platform.Messages.size(), 1);
        QCOMPARE(app.Platform.Messages[0].Text, UnsavedQuestion);
        QCOMPARE(app.Platform.Messages[0].Buttons, MsgButtons::YesNoCancel);
        // The third of Yes, No and Cancel: the preset answer is the one that keeps the program
        // running.
        QCOMPARE(app.Platform.Messages[0].DefaultButton, 3);
        QCOMPARE(app.Platform.Messages[0].Icon, MsgIcon::None);
        // No settings file was written by the test, so its mere existence would show that the exit
        // check stored something.
        QCOMPARE(QFile::exists(app.PathOf(Ini)), settingsWritten);
        QCOMPARE(MainWindow()->Title->text(), QStringLiteral("題名"));
    }

    void exitWithYes_data()
    {
        QTest::addColumn<bool>("saveDialogCancelled");
        QTest::newRow("saved through the Save dialog, then ends") << false;
        QTest::newRow("Save dialog cancelled: told, keeps running") << true;
    }
    // Yes leads on to the Save dialog, and the exit is allowed only if that save succeeds. A
    // cancelled dialog brings a second message, leaves the label modified and writes no settings.
    void exitWithYes()
    {
        QFETCH(bool, saveDialogCancelled);
        AppFixture app;
        app.WriteFile("Kovrina.sty", AppFixture::SmallLibrary());
        QVERIFY(StartUp(QString()));
        MainWindow()->Title->setText(QStringLiteral("題名"));
        app.Platform.Answers = {MsgAnswer::Yes};
        app.Platform.DialogAnswers = {saveDialogCancelled ? ScriptedPlatform::Cancel()
                                                          : ScriptedPlatform::ChooseFile(app.PathOf("disc01.KVT"))};
        QCOMPARE(ConfirmExit(), !saveDialogCancelled);
        QCOMPARE(app.Platform.Dialogs.size(), 1);
        QCOMPARE(app.Platform.Dialogs[0].Kind, DialogKind::Save);
        // The new label has no path: its title is offered as the name.
        QCOMPARE(app.Platform.Dialogs[0].Settings.FileName, QStringLiteral("題名.KVT"));
        if (saveDialogCancelled) {
            QCOMPARE(app.Platform.Messages.size(), 2);
            QCOMPARE(app.Platform.Messages[1].Text, QStringLiteral("保存できませんでした"));
            QCOMPARE(app.Platform.Messages[1].Buttons, MsgButtons::Ok);
            QCOMPARE(app.Platform.Messages[1].Icon, MsgIcon::Exclamation);
            QVERIFY(!QFile::exists(app.PathOf(Ini)));
            QVERIFY(CurrentLabel().IsModified());
        } else {
            QCOMPARE(app.Platform.Messages.size(), 1);
            // The length 12 is given because the literal holds a zero byte, at which a plain
            // conversion would stop: 11 characters and the zero. The title follows in code page
            // 932, closed by a zero byte of its own.
            QVERIFY(app.ReadFile("disc01.KVT").startsWith(QByteArray("KOVRINAV500\0", 12) + ToCp932(QStringLiteral("題名")) + '\0'));
            QVERIFY(QFile::exists(app.PathOf(Ini)));
        }
    }

    // A label file is known by the last four characters of its name in any case, here as in
    // Open and the sheet dialog.
    void commandLineLabelOpensUnnamedAndUnsaved_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("lower-case ending") << "disc01.kvt";
        QTest::newRow("mixed-case ending") << "disc01.Kvt";
        QTest::newRow("upper-case ending") << "disc01.KVT";
    }
    void commandLineLabelOpensUnnamedAndUnsaved()
    {
        QFETCH(QString, name);
        AppFixture app;
        app.WriteFile("Kovrina.sty", AppFixture::SmallLibrary());
        // Saved from one run, opened by the next from the command line.
        {
            QVERIFY(StartUp(QString()));
            MainWindow()->Title->setText(QStringLiteral("題名"));
            MainWindow()->TextBox[0]->setPlainText(QStringLiteral("一\n二"));
            app.Platform.DialogAnswers = {ScriptedPlatform::ChooseFile(app.PathOf(name))};
            // The label has no path yet, so saving goes through the dialog, whose answer was
            // queued above.
            QVERIFY(SaveLabelFile(false));
            // Window and program state must both go before the second StartUp, or the first run's
            // label could pass for the loaded one. The fixture stays, and with it the saved file.
            DestroyMainWindow();
            ResetProgramState();
        }
        QVERIFY(StartUp(app.PathOf(name)));
        QCOMPARE(MainWindow()->Title->text(), QStringLiteral("題名"));
        // The window's text box separates lines with \n; the label holds \r\n.
        QCOMPARE(CurrentLabel().Texts()[Field_Contents1], QStringLiteral("一\r\n二"));
        QCOMPARE(CurrentLabel().Style().ElementCount(), 2);
        // A label from the command line gets its contents but not its path, and counts as
        // modified. The window title is therefore that of a new label.
        QVERIFY(CurrentLabel().Path().isEmpty());
        QVERIFY(CurrentLabel().IsModified());
        QCOMPARE(MainWindow()->windowTitle(), QStringLiteral("Kovrina[新規]"));
    }

    // The ending is accepted but the contents are not a label. StartUp still returns true and does
    // not fall back to a new label: the style has no elements, and the window title lacks the
    // program's name.
    void commandLineLabelThatFailsStartsNoNewLabel()
    {
        AppFixture app;
        app.WriteFile("Kovrina.sty", AppFixture::SmallLibrary());
        app.WriteFile("bad.KVT", "not a label");
        QVERIFY(StartUp(app.PathOf("bad.KVT")));
        QCOMPARE(MainWindow()->Time->text(), QStringLiteral("74:59"));   // as the window first opened
        QCOMPARE(CurrentLabel().Style().ElementCount(), 0);
        QCOMPARE(MainWindow()->windowTitle(), QStringLiteral("新規"));
    }

    // Cancel leaves the label modified, so the second call asks again. The queued answers are used
    // in order, one for each question.
    void cancelledExitAsksAgainNextTime()
    {
        AppFixture app;
        app.WriteFile("Kovrina.sty", AppFixture::SmallLibrary());
        QVERIFY(StartUp(QString()));
        MainWindow()->Artist->setText(QStringLiteral("x"));
        app.Platform.Answers = {MsgAnswer::Cancel, MsgAnswer::No};
        QVERIFY(!ConfirmExit());
        QVERIFY(ConfirmExit());
        QCOMPARE(app.Platform.Messages.size(), 2);
    }

    void endCommandEndsOnlyWhenAllowed()
    {
        AppFixture app;
        app.WriteFile("Kovrina.sty", AppFixture::SmallLibrary());
        QVERIFY(StartUp(QString()));
        MainWindow()->Artist->setText(QStringLiteral("x"));
        app.Platform.Answers = {MsgAnswer::Cancel};
        EndCommand();
        QCOMPARE(app.Platform.EndProgramCalls, 0);
        // The count runs on over both calls, so 1 at the end means that only the second one ended
        // the program.
        app.Platform.Answers = {MsgAnswer::No};
        EndCommand();
        QCOMPARE(app.Platform.EndProgramCalls, 1);
    }
};

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
