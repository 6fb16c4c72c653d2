// The Help command opens the help page beside the program in the desktop's browser; where no
// browser takes it, or where the user chose so, in the program's own help window.
#include "app/HelpCommand.h"
#include "tests/support/ScriptedPlatform.h"

#include <QDir>
#include <QFile>
#include <QtTest>

// Runs the help command against a scripted platform that records what would be opened, then
// compares the recorded lists with what each row of settings expects. A row decides what the
// browser call returns, whether the page exists beside the program and what the settings file
// holds, so all of these must be in place before HelpCommand runs. The last test leaves the
// command aside and follows the choice itself through the settings file, switching it on and off
// again.
class TestHelp : public QObject {
    Q_OBJECT

    static void WritePage(const QString& folder)
    {
        // The file is closed by its destructor on return, so the page is complete on disc before
        // the caller goes on.
        QFile page(folder + QDir::separator() + QStringLiteral("KVHelp.html"));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write("<html><body>Kovrina</body></html>");
    }

private slots:
    void opensThePage_data()
    {
        QTest::addColumn<int>("shellResult");
        QTest::addColumn<bool>("pageThere");
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<bool>("browser");   // asked the desktop's browser
        QTest::addColumn<bool>("window");    // shown in the program's own window
        // The rows treat 42 as the browser having taken the page, and 31 and 2 as a refusal. After
        // a refusal the own window opens only if the page exists.
        QTest::newRow("opened in the browser") << 42 << true << QByteArray() << true << false;
        QTest::newRow("no browser: the program's own window") << 31 << true << QByteArray() << true << true;
        QTest::newRow("missing page: nothing shown") << 2 << false << QByteArray() << true << false;
        QTest::newRow("the user's choice: always the program's window")
            << 42 << true << QByteArray("[Option]\r\nHelpWindow=1\r\n") << false << true;
        QTest::newRow("the choice switched off: the browser")
            << 42 << true << QByteArray("[Option]\r\nHelpWindow=0\r\n") << true << false;
    }
    void opensThePage()
    {
        QFETCH(int, shellResult);
        QFETCH(bool, pageThere);
        QFETCH(QByteArray, settings);
        QFETCH(bool, browser);
        QFETCH(bool, window);
        ScriptedPlatform platform;
        platform.ShellResult = shellResult;
        const QString page = platform.Folder + QDir::separator() + QStringLiteral("KVHelp.html");
        if (pageThere)
            WritePage(platform.Folder);
        // A row with empty settings writes no file, so it tests the command with no choice stored.
        if (!settings.isEmpty()) {
            QFile ini(platform.Folder + QDir::separator() + platform.Name + QStringLiteral(".ini"));
            QVERIFY(ini.open(QIODevice::WriteOnly));
            ini.write(settings);
        }
        HelpCommand();
        // Whole lists are compared, so a page opened twice fails as surely as one not opened.
        QCOMPARE(platform.ShellOpened, browser ? QStringList{page} : QStringList{});
        QCOMPARE(platform.HelpWindows, window ? QStringList{page} : QStringList{});
        QVERIFY(platform.Messages.isEmpty());
        QCOMPARE(platform.EndProgramCalls, 0);
    }

    // The choice is kept in the settings file for the next start, beside what it holds.
    void theChoiceIsKept()
    {
        ScriptedPlatform platform;
        QFile ini(platform.Folder + QDir::separator() + platform.Name + QStringLiteral(".ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[Init]\r\nMain_Left=100\r\n");
        ini.close();
        QVERIFY(!HelpInProgram());
        QVERIFY(SetHelpInProgram(true));
        QVERIFY(HelpInProgram());
        QVERIFY(ini.open(QIODevice::ReadOnly));
        const QByteArray bytes = ini.readAll();
        // The section already there must stay byte for byte at the head of the file, line ends
        // included.
        QVERIFY2(bytes.startsWith("[Init]\r\nMain_Left=100\r\n"), bytes.constData());
        QVERIFY2(bytes.contains("HelpWindow=1"), bytes.constData());
        ini.close();
        QVERIFY(SetHelpInProgram(false));
        QVERIFY(!HelpInProgram());
    }
};

QTEST_MAIN(TestHelp)
#include "test_help.moc"
