// The language: Japanese unless the settings file says Language=en, whatever the locale; in
// English the program's texts come from the English catalogue and Qt's own texts stay as Qt
// writes them; the Help menu stores the choice for the next start.
#include "app/HelpCommand.h"
#include "app/MainForm.h"
#include "app/Startup.h"
#include "core/Document.h"
#include "platform/FilePlaces.h"
#include "platform/QtPlatform.h"
#include "platform/Translations.h"
#include "tests/support/AppFixture.h"

#include <QFile>
#include <QLineEdit>
#include <QTextDocumentFragment>
#include <QMenuBar>
#include <QtTest>

namespace {

bool HoldsJapanese(const QString& text)
{
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x3000 && u <= 0x30FF) || (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0xFF00 && u <= 0xFFEF))
            return true;
    }
    return false;
}

// The access key of a caption: the letter after a lone "&" ("&&" is an ampersand).
QChar AccessKey(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] == u'&') {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return {};
}

// What is wrong with the entries of one menu (or the menu bar): two entries sharing an access
// key, and captions that still hold Japanese, apart from those meant to be read in it.
QStringList MenuFaults(const QString& where, const QList<QAction*>& actions)
{
    static const QStringList ReadInJapanese = {QStringLiteral("menu_Language"), QStringLiteral("menu_LanguageJapanese")};
    QStringList faults;
    QHash<QChar, QString> keys;
    for (QAction* a : actions) {
        if (a->isSeparator())
            continue;
        if (HoldsJapanese(a->text()) && !ReadInJapanese.contains(a->objectName()))
            faults << QStringLiteral("%1: \"%2\" holds Japanese").arg(where, a->text());
        const QChar key = AccessKey(a->text());
        if (key.isNull())
            continue;
        if (keys.contains(key))
            faults << QStringLiteral("%1: \"%2\" and \"%3\" share the key %4").arg(where, keys[key], a->text(), key);
        keys.insert(key, a->text());
    }
    return faults;
}

// Every menu of a window: the menu bar, each menu on it and each menu below those.
QStringList WindowMenuFaults(QWidget* window)
{
    QStringList faults;
    if (auto* main = qobject_cast<QMainWindow*>(window))
        faults << MenuFaults(window->objectName() + QStringLiteral(" menu bar"), main->menuBar()->actions());
    for (QMenu* menu : window->findChildren<QMenu*>()) {
        // Menus fill themselves as they open (the recent files).
        emit menu->aboutToShow();
        faults << MenuFaults(menu->objectName(), menu->actions());
    }
    return faults;
}

}  // namespace

class TestLanguage : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { PrepareApplication(UiLanguage::Japanese); }

    void settingChoosesTheLanguage_data()
    {
        QTest::addColumn<QByteArray>("settings");   // empty: no file
        QTest::addColumn<bool>("english");
        QTest::newRow("no settings file: Japanese") << QByteArray() << false;
        QTest::newRow("no key: Japanese") << QByteArray("[Init]\r\nMain_Left=15\r\n") << false;
        QTest::newRow("en: English") << QByteArray("[Init]\r\nMain_Left=15\r\n[Option]\r\nLanguage=en\r\n") << true;
        QTest::newRow("section and key in any case") << QByteArray("[option]\r\nlanguage=en\r\n") << true;
        QTest::newRow("ja: Japanese") << QByteArray("[Option]\r\nLanguage=ja\r\n") << false;
        QTest::newRow("another language: Japanese") << QByteArray("[Option]\r\nLanguage=fr\r\n") << false;
        QTest::newRow("empty value: Japanese") << QByteArray("[Option]\r\nLanguage=\r\n") << false;
        QTest::newRow("key of another section: Japanese") << QByteArray("[Init]\r\nLanguage=en\r\n") << false;
    }
    void settingChoosesTheLanguage()
    {
        QFETCH(QByteArray, settings);
        QFETCH(bool, english);
        AppFixture app;
        if (!settings.isEmpty())
            app.WriteFile("Kovrina.ini", settings);
        QCOMPARE(LanguageSetting(SettingsFileLocation()), english ? UiLanguage::English : UiLanguage::Japanese);
    }

    // What the program does at start, with Language=en: the window's menus, its message boxes
    // and Qt's own buttons in English.
    void startsInEnglish()
    {
        AppFixture app;
        app.WriteFile("Kovrina.sty", AppFixture::SmallLibrary());
        app.WriteFile("Kovrina.ini", "[Option]\r\nLanguage=en\r\n");
        QCOMPARE(InstallLanguage(LanguageSetting(SettingsFileLocation())), UiLanguage::English);
        PrepareApplication(LanguageSetting(SettingsFileLocation()));
        QCOMPARE(CurrentLanguage(), UiLanguage::English);
        QVERIFY(StartUp(QString()));
        MainForm* form = MainWindow();
        QStringList titles;
        for (QAction* a : form->menuBar()->actions())
            titles << a->text();
        QCOMPARE(titles, QStringList({"&File", "&Edit", "&Print", "&Help"}));
        QCOMPARE(form->menu_Save->text(), QStringLiteral("Save &As..."));
        QCOMPARE(form->menu_HelpShow->text(), QStringLiteral("Kovrina &Help"));
        QCOMPARE(form->menu_VerInfo->text(), QStringLiteral("&About Kovrina"));
        QVERIFY(form->menu_LanguageEnglish->isChecked());
        QVERIFY(!form->menu_LanguageJapanese->isChecked());
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));

        form->Title->setText(QStringLiteral("Summer"));
        app.Platform.Answers = {MsgAnswer::Cancel};
        form->menu_New->trigger();
        QCOMPARE(app.Platform.Messages.size(), 1);
        QCOMPARE(app.Platform.Messages[0].Text, QStringLiteral("The file has not been saved yet. Discard the changes?"));
        QCOMPARE(app.Platform.Messages[0].Buttons, MsgButtons::OkCancel);
        QCOMPARE(form->Title->text(), QStringLiteral("Summer"));
    }

    // The system's locale chooses nothing: without the key the texts are the program's own,
    // and Qt's are Japanese.
    void withoutTheKeyJapaneseWhateverTheLocale()
    {
        AppFixture app;
        app.WriteFile("Kovrina.sty", AppFixture::SmallLibrary());
        PrepareApplication(LanguageSetting(SettingsFileLocation()));
        QCOMPARE(CurrentLanguage(), UiLanguage::Japanese);
        QVERIFY(StartUp(QString()));
        QCOMPARE(MainWindow()->menu_File->title(), QStringLiteral("ファイル(&F)"));
        QVERIFY(MainWindow()->menu_LanguageJapanese->isChecked());
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("キャンセル"));
        qInfo("system locale: %s", qPrintable(QLocale::system().name()));
    }

    // The test command runs the suite under LANG=C and under en_US.UTF-8: this says that Qt
    // sees the locale it is run under, so the second run means something.
    void qtSeesTheLocaleOfTheEnvironment()
    {
        QByteArray locale = qgetenv("LC_ALL");
        if (locale.isEmpty())
            locale = qgetenv("LANG");
        if (locale.isEmpty() || locale == "C" || locale == "POSIX")
            QCOMPARE(QLocale::system().name(), QStringLiteral("C"));
        else
            QCOMPARE(QLocale::system().name(), QString::fromLatin1(locale.left(locale.indexOf('.'))));
    }

    void choosingALanguageStoresItForTheNextStart_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("message");
        QTest::newRow("English") << true << QByteArray("[Init]\r\nMain_Left=15\r\n[Option]\r\nLanguage=en\r\n")
                                 << QStringLiteral("次に起動したときから英語で表示します．\r\n"
                                                   "Kovrina will be in English the next time it starts.");
        QTest::newRow("Japanese") << false << QByteArray("[Init]\r\nMain_Left=15\r\n[Option]\r\nLanguage=ja\r\n")
                                  << QStringLiteral("次に起動したときから日本語で表示します．\r\n"
                                                    "Kovrina will be in Japanese the next time it starts.");
    }
    void choosingALanguageStoresItForTheNextStart()
    {
        QFETCH(bool, english);
        QFETCH(QByteArray, stored);
        QFETCH(QString, message);
        AppFixture app;
        app.WriteFile("Kovrina.sty", AppFixture::SmallLibrary());
        app.WriteFile("Kovrina.ini", "[Init]\r\nMain_Left=15\r\n");
        QVERIFY(StartUp(QString()));
        MainForm* form = MainWindow();
        (english ? form->menu_LanguageEnglish : form->menu_LanguageJapanese)->trigger();
        QCOMPARE(app.ReadFile("Kovrina.ini"), stored);
        QCOMPARE(app.Platform.Messages.size(), 1);
        QCOMPARE(app.Platform.Messages[0].Text, message);
        QCOMPARE(app.Platform.Messages[0].Buttons, MsgButtons::Ok);
        QCOMPARE(app.Platform.Messages[0].Title, QStringLiteral("Kovrina"));
        // Nothing changes before the next start.
        QCOMPARE(CurrentLanguage(), UiLanguage::Japanese);
        QCOMPARE(form->menu_File->title(), QStringLiteral("ファイル(&F)"));
        QCOMPARE(form->menu_LanguageEnglish->isChecked(), english);
        QCOMPARE(form->menu_LanguageJapanese->isChecked(), !english);
    }

    void theLanguageEntryComesLastInTheHelpMenu()
    {
        AppFixture app;
        app.WriteFile("Kovrina.sty", AppFixture::SmallLibrary());
        QVERIFY(StartUp(QString()));
        QStringList names;
        for (QAction* a : MainWindow()->menu_Help->actions())
            names << a->objectName();
        QCOMPARE(names, QStringList({"menu_HelpShow", "menu_HelpWindow", "menu_Border6", "menu_VerInfo", "menu_BorderLanguage", "menu_Language"}));
        QCOMPARE(MainWindow()->menu_Language->title(), QStringLiteral("言語 / Language(&L)"));
        QCOMPARE(MainWindow()->menu_LanguageJapanese->text(), QStringLiteral("日本語(&J)"));
        QCOMPARE(MainWindow()->menu_LanguageEnglish->text(), QStringLiteral("&English"));
    }

    void helpInEnglishOpensTheEnglishPage()
    {
        AppFixture app;
        QCOMPARE(InstallLanguage(UiLanguage::English), UiLanguage::English);
        HelpCommand();
        QCOMPARE(app.Platform.ShellOpened, QStringList{app.PathOf("KVHelp-en.html")});
    }

    // Every menu of the English windows: each has its own access keys, and no caption is left
    // in Japanese but those meant to be read in it.
    void englishMenusHaveTheirOwnKeys()
    {
        AppFixture app;
        app.WriteFile("Kovrina.sty", AppFixture::SmallLibrary());
        app.WriteFile("Kovrina.ini", "[Recent]\r\nFile1=/labels/one.KVT\r\nFile2=/labels/two.KVT\r\n");
        PrepareApplication(UiLanguage::English);
        QVERIFY(StartUp(QString()));
        const QStringList faults = WindowMenuFaults(MainWindow());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // In Japanese too, no menu has two entries of one access key (the entries the program was
    // first given without a key keep having none).
    void japaneseMenusHaveTheirOwnKeys()
    {
        AppFixture app;
        app.WriteFile("Kovrina.sty", AppFixture::SmallLibrary());
        PrepareApplication(UiLanguage::Japanese);
        QVERIFY(StartUp(QString()));
        QStringList faults = WindowMenuFaults(MainWindow());
        // Captions in Japanese are this language's own.
        faults.removeIf([](const QString& fault) { return fault.endsWith(QStringLiteral("holds Japanese")); });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The help page of each language names every entry of the main window's menus as the menu
    // shows it (without its access key and "..."), so that the help is as complete as the menus.
    void helpPagesNameEveryMenuEntry_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("page");
        QTest::newRow("Japanese") << false << QStringLiteral(KV_SOURCE_DIR "/data/KVHelp.html");
        QTest::newRow("English") << true << QStringLiteral(KV_SOURCE_DIR "/data/KVHelp-en.html");
    }
    void helpPagesNameEveryMenuEntry()
    {
        QFETCH(bool, english);
        QFETCH(QString, page);
        QFile file(page);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QTextDocumentFragment::fromHtml(QString::fromUtf8(file.readAll())).toPlainText();
        AppFixture app;
        app.WriteFile("Kovrina.sty", AppFixture::SmallLibrary());
        PrepareApplication(english ? UiLanguage::English : UiLanguage::Japanese);
        QVERIFY(StartUp(QString()));
        QStringList missing;
        for (QMenu* menu : MainWindow()->findChildren<QMenu*>()) {
            // The recent files are the user's, not the program's.
            if (menu->objectName() == QStringLiteral("menu_Recent"))
                continue;
            for (QAction* a : menu->actions()) {
                if (a->isSeparator())
                    continue;
                QString caption = a->text();
                caption.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
                caption.remove(QStringLiteral("...")).remove(QLatin1Char('&'));
                if (!text.contains(caption.trimmed()))
                    missing << QStringLiteral("%1: \"%2\"").arg(menu->objectName(), caption.trimmed());
            }
        }
        QVERIFY2(missing.isEmpty(), qPrintable(page + QStringLiteral(" does not describe these menu entries:\n") +
                                               missing.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestLanguage)
#include "test_language.moc"
