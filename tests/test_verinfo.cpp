// The About box: what its load fills in, and the keys that close it.
#include "app/VerInfo.h"
#include "core/Version.h"
#include "platform/FormGeometry.h"
#include "tests/support/ScriptedPlatform.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// Runs the two version-text functions on table rows, then builds a real VerInfo against a
// ScriptedPlatform and reads its widgets. The platform object comes first in each box test, with
// folder and file name set where they matter, because the texts are checked straight after
// construction, before any show. Only the key test shows the box, since closing can be seen only
// on a visible one.
class TestVerInfo : public QObject {
    Q_OBJECT
private slots:
    void versionTexts_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("revision");
        QTest::addColumn<QString>("shortText");
        QTest::addColumn<QString>("fullText");
        QTest::newRow("minor 0 shows two digits") << 5 << 0 << 170 << "5.00" << "5.00.170";
        QTest::newRow("a one-digit revision is zero-filled") << 5 << 0 << 7 << "5.00" << "5.00.07";
        QTest::newRow("two-digit minor as it is") << 5 << 12 << 3 << "5.12" << "5.12.03";
    }
    void versionTexts()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, revision);
        QFETCH(QString, shortText);
        QFETCH(QString, fullText);
        QCOMPARE(ShortVersionText(major, minor), shortText);
        // The full text is built on the short one, so an error in the short text fails here as
        // well: 5, 0 and 7 give "5.00", then "5.00.07".
        QCOMPARE(FullVersionText(ShortVersionText(major, minor), revision), fullText);
    }

    void loadFillsTheTexts()
    {
        ScriptedPlatform platform;
        platform.Folder = QStringLiteral("/opt/kovrina/lib");
        platform.FileName = QStringLiteral("Kovrina");
        // Folder and FileName must be set by now: building the box already fills the title and
        // labels from them.
        VerInfo box;
        QCOMPARE(box.windowTitle(), QStringLiteral("Kovrina [バージョン情報]"));
        QCOMPARE(box.label[4]->text(), QStringLiteral("Kovrina"));
        QCOMPARE(box.Ver->text(), QStringLiteral("5.00"));
        QCOMPARE(box.Version->text(), QStringLiteral("5.00.170"));
        QCOMPARE(box.Author->text(), Version::CopyrightHolder);
        QCOMPARE(box.Copyright->text(), Version::CopyrightHolder);
        QCOMPARE(box.MailAdd->text(), Version::MailAddress);
        QVERIFY(box.MailAdd->isReadOnly());
        QVERIFY(!box.MailAdd->hasFrame());
        // The program file as the platform names it: no ".exe" is added on a system without one.
        QCOMPARE(box.EXEName->text(), QStringLiteral("Kovrina"));
        QCOMPARE(box.Directory->text(), QStringLiteral("/opt/kovrina/lib"));
        QCOMPARE(box.EXE_Info->title(), QStringLiteral("アプリケーションの詳細情報"));
        QCOMPARE(box.Directory->parentWidget(), box.EXE_Info);
        QCOMPARE(box.Ok_Key->text(), QStringLiteral("Ok(&O)"));
        QVERIFY(!box.Image->pixmap().isNull());
        QCOMPARE(box.Image->pixmap().size(), QSize(32, 32));
        QCOMPARE(box.Ver->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    }

    void centredOnTheScreen()
    {
        ScriptedPlatform platform;   // 19200 x 14400 twips
        VerInfo box;
        // The halving is done in twips, in whole numbers, before the change to pixels: left is
        // 6870 and top is 11385 / 2 = 5692.
        QCOMPARE(box.pos(), QPoint(TwipsToPixelsX((19200 - 5460) / 2), TwipsToPixelsY((14400 - 3015) / 2)));
        QCOMPARE(box.size(), QSize(TwipsToPixelsX(5460), TwipsToPixelsY(3015)));
    }

    void keysClose_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter presses Ok") << int(Qt::Key_Return);
        QTest::newRow("Esc closes") << int(Qt::Key_Escape);
    }
    void keysClose()
    {
        QFETCH(int, key);
        ScriptedPlatform platform;
        VerInfo box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QVERIFY(box.isVisible());
        // The key goes to the box itself, not to Ok_Key, so the Enter row also needs the box to
        // pass the key on to its button.
        QTest::keyClick(&box, Qt::Key(key));
        QVERIFY(!box.isVisible());
    }
};

QTEST_MAIN(TestVerInfo)
#include "test_verinfo.moc"
