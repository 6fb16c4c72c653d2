// The Save dialog offers a label never saved its title as the name, made fit for a file name;
// each file dialog opens in the folder it was last used in, the documents folder at first.
#include "app/FileCommands.h"
#include "core/LabelDocument.h"
#include "platform/DialogFolders.h"
#include "platform/FileNames.h"
#include "platform/FilePlaces.h"
#include "tests/support/AppFixture.h"

#include <QDir>
#include <QStandardPaths>
#include <QtTest>

class TestSaveName : public QObject {
    Q_OBJECT
private slots:
    void nameFromTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("name");
        QTest::newRow("a plain title is the name") << QStringLiteral("夏のアルバム") << QStringLiteral("夏のアルバム");
        QTest::newRow("a slash would make a folder") << QStringLiteral("AC/DC Live") << QStringLiteral("AC_DC Live");
        QTest::newRow("colon, question mark and quotes") << QStringLiteral("Vol: 1 \"Best\"?") << QStringLiteral("Vol_ 1 _Best__");
        QTest::newRow("backslash, star, angle brackets, bar") << QStringLiteral("a\\b*c<d>e|f") << QStringLiteral("a_b_c_d_e_f");
        QTest::newRow("a line break typed in the title") << QStringLiteral("一行目\r\n二行目") << QStringLiteral("一行目__二行目");
        QTest::newRow("dots and blanks at the ends go") << QStringLiteral("  ...Live...  ") << QStringLiteral("Live");
        QTest::newRow("a title of dots leaves nothing") << QStringLiteral("...") << QString();
        QTest::newRow("an empty title") << QString() << QString();
        QTest::newRow("a long title is cut at 100") << QString(150, QChar(u'曲')) << QString(100, QChar(u'曲'));
        QTest::newRow("never half of a character outside the plane")
            << QString(99, QChar(u'a')) + QStringLiteral("\U0001F3B5") << QString(99, QChar(u'a'));
    }
    void nameFromTitle()
    {
        QFETCH(QString, title);
        QFETCH(QString, name);
        QCOMPARE(FileNameFromTitle(title), name);
    }

    // Save As on a label that has no file yet offers "TITLE.KVT"; one with a file offers that.
    void saveAsOffersTheTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("named");
        QTest::addColumn<QString>("offered");   // <path>: the label's own file
        QTest::newRow("unnamed, with a title") << QStringLiteral("旅/2026: 夏") << false << QStringLiteral("旅_2026_ 夏.KVT");
        QTest::newRow("unnamed, without a title") << QString() << false << QString();
        QTest::newRow("a label with a file keeps it") << QStringLiteral("題名") << true << QStringLiteral("<path>");
    }
    void saveAsOffersTheTitle()
    {
        QFETCH(QString, title);
        QFETCH(bool, named);
        QFETCH(QString, offered);
        AppFixture app;
        const QString path = app.PathOf("disc.KVT");
        CurrentLabel().SetText(Field_Title, title);
        CurrentLabel().SetPath(named ? path : QString());
        app.Platform.DialogAnswers << ScriptedPlatform::Cancel();
        SaveAsCommand();
        QCOMPARE(app.Platform.Dialogs.size(), 1);
        QCOMPARE(app.Platform.Dialogs[0].Settings.FileName, offered == QStringLiteral("<path>") ? path : offered);
    }

    // The settings file keeps a dialog's folder under [Folders]; a folder gone, or none kept,
    // gives the documents folder; a folder the settings file cannot hold is not kept.
    void dialogFolders()
    {
        AppFixture app;
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        const QString firstUse = !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
        const QString key = DialogFolderKey(QStringLiteral("Open"), QStringLiteral("Kovrinaのﾌｧｲﾙ(*.KVT)|*.KVT"));
        QCOMPARE(key, QStringLiteral("Open_kvt"));
        QCOMPARE(DialogFolder(key), firstUse);
        QVERIFY(DialogFolder(key) != app.Platform.Folder);

        const QString albums = home.filePath(QStringLiteral("アルバム"));
        QVERIFY(QDir().mkpath(albums));
        RememberDialogFolder(key, albums);
        QCOMPARE(DialogFolder(key), albums);
        // Each dialog keeps its own.
        QCOMPARE(DialogFolder(DialogFolderKey(QStringLiteral("Save"), QStringLiteral("PDF|*.pdf"))), firstUse);
        // A character code page 932 lacks would come back as "?": such a folder is not kept.
        const QString accented = home.filePath(QStringLiteral("Beyoncé"));
        QVERIFY(QDir().mkpath(accented));
        RememberDialogFolder(key, accented);
        QCOMPARE(DialogFolder(key), albums);
        // A folder removed since is not offered.
        QVERIFY(QDir(albums).removeRecursively());
        QCOMPARE(DialogFolder(key), firstUse);
    }
};

QTEST_MAIN(TestSaveName)
#include "test_savename.moc"
