// The Help command opens the help page beside the program and looks at no answer.
#include "app/HelpCommand.h"
#include "tests/support/ScriptedPlatform.h"

#include <QDir>
#include <QtTest>

class TestHelp : public QObject {
    Q_OBJECT
private slots:
    void opensThePageInTheProgramFolder_data()
    {
        QTest::addColumn<int>("shellResult");
        // Only the shell's answer differs between the rows. With 42, 2 and 31 alike the page is
        // asked for, no message appears and the program is not ended.
        QTest::newRow("opened") << 42;
        QTest::newRow("missing page: nothing shown") << 2;
        QTest::newRow("no handler: nothing shown") << 31;
    }
    void opensThePageInTheProgramFolder()
    {
        QFETCH(int, shellResult);
        ScriptedPlatform platform;
        platform.Folder = QStringLiteral("/opt/kovrina/lib");
        platform.ShellResult = shellResult;
        HelpCommand();
        // Comparing the whole list also proves that the page was opened exactly once, with the
        // folder taken from the platform.
        QCOMPARE(platform.ShellOpened, QStringList{QStringLiteral("/opt/kovrina/lib") + QDir::separator() + "KVHelp.html"});
        QVERIFY(platform.Messages.isEmpty());
        QCOMPARE(platform.EndProgramCalls, 0);
    }
};

QTEST_MAIN(TestHelp)
#include "test_help.moc"
