// The window loads Qt's print module and the print system's library at its first print,
// preview or Print dialog, with the printer's module beside it, and not at its start: the
// objects mapped into this process before and after, what the dynamic linker loads for the
// program and for the module, and what a program without the module does. This test program
// links only what the window links (as-needed), so what it maps at the start is the window's.
#include "app/MainForm.h"
#include "app/Startup.h"
#include "platform/QtPlatform.h"
#include "platform/QtPrintSystem.h"
#include "tests/support/AppFixture.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Set in the copy of this program that runs without the module beside it.
constexpr char AloneVariable[] = "KOVRINA_TEST_PRINT_MODULE_ABSENT";

// The file names of the shared objects mapped into this process.
QStringList MappedObjects()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    QStringList names;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype slash = line.lastIndexOf('/');
        if (slash >= 0)
            names << QString::fromLocal8Bit(line.mid(slash + 1));
    }
    names.removeDuplicates();
    return names;
}

bool HasObject(const QStringList& names, const QString& stem)
{
    return std::any_of(names.begin(), names.end(), [&](const QString& n) { return n.startsWith(stem); });
}

// What the dynamic linker loads for a program or a library, as ldd lists it.
QString LoadedFor(const QString& file)
{
    const QString ldd = QStandardPaths::findExecutable(QStringLiteral("ldd"));
    if (ldd.isEmpty())
        return QString();
    QProcess run;
    run.start(ldd, {file});
    run.waitForFinished(30000);
    return QString::fromLocal8Bit(run.readAllStandardOutput());
}

}  // namespace

class TestPrintModule : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!QFile::exists(QStringLiteral("/proc/self/maps")))
            QSKIP("this system shows no map of a process's objects");
    }

    // First of all, before anything here prints.
    void theWindowStartsWithoutThePrintSystem()
    {
        if (qEnvironmentVariableIsSet(AloneVariable))
            QSKIP("the copy without the module runs one test only");
        AppFixture app;
        app.WriteFile("Kovrina.sty", AppFixture::SmallLibrary());
        QVERIFY(StartUp(QString()));
        QVERIFY(MainWindow());
        MainWindow()->show();
        QCoreApplication::processEvents();
        const QStringList mapped = MappedObjects();
        // The check can see what it looks for: Qt's widgets are there.
        QVERIFY(HasObject(mapped, QStringLiteral("libQt6Widgets.so")));
        QVERIFY2(!HasObject(mapped, QStringLiteral("libQt6PrintSupport.so")), qPrintable(mapped.join(u' ')));
        QVERIFY2(!HasObject(mapped, QStringLiteral("libcups.so")), qPrintable(mapped.join(u' ')));
        QVERIFY(!HasObject(mapped, QStringLiteral("kovrina-print")));
    }

    // The real platform's printer is the module's: a page drawn on it comes out as the PDF
    // that KOVRINA_PRINT_PDF names, and the print system's libraries are loaded by then.
    void theFirstPrintLoadsIt()
    {
        if (qEnvironmentVariableIsSet(AloneVariable))
            QSKIP("the copy without the module runs one test only");
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("page.pdf"));
        qputenv("KOVRINA_PRINT_PDF", pdf.toLocal8Bit());
        QtPlatform platform;
        Printer& printer = platform.DefaultPrinter();
        printer.Surface().DrawLine(0, 0, 1440, 1440);
        const bool ended = printer.EndDoc();
        qunsetenv("KOVRINA_PRINT_PDF");
        QVERIFY2(ended, qPrintable(printer.ErrorText()));
        QFile written(pdf);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.read(5) == "%PDF-");
        // The same printer every time: the module is loaded once.
        QCOMPARE(&platform.DefaultPrinter(), &printer);
        const QStringList mapped = MappedObjects();
        QVERIFY(HasObject(mapped, QStringLiteral("kovrina-print")));
        QVERIFY(HasObject(mapped, QStringLiteral("libQt6PrintSupport.so")));
        QVERIFY(HasObject(mapped, QStringLiteral("libcups.so")));
    }

    // The program itself needs neither; its module brings both.
    void theProgramNeedsNeitherAndTheModuleBoth_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("printing");
        QTest::newRow("Kovrina") << QStringLiteral("Kovrina") << false;
        QTest::newRow("kovrina-print") << QStringLiteral(KV_PRINT_MODULE) << true;
    }
    void theProgramNeedsNeitherAndTheModuleBoth()
    {
        if (qEnvironmentVariableIsSet(AloneVariable))
            QSKIP("the copy without the module runs one test only");
        QFETCH(QString, file);
        QFETCH(bool, printing);
        const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(file);
        QVERIFY2(QFile::exists(path), qPrintable(path));
        const QString loaded = LoadedFor(path);
        if (loaded.isEmpty())
            QSKIP("no ldd here");
        QVERIFY2(loaded.contains(QStringLiteral("libQt6Core.so")), qPrintable(loaded));
        QCOMPARE(loaded.contains(QStringLiteral("libQt6PrintSupport.so")), printing);
        QCOMPARE(loaded.contains(QStringLiteral("libcups.so")), printing);
    }

    // Without its module beside it the program still runs: the Print dialog tells why it cannot
    // print and answers as a cancel, and the printer draws nothing and gives the same reason.
    // A copy of this test program in a folder of its own runs this test.
    void withoutTheModuleThePrinterSaysWhy()
    {
        if (!qEnvironmentVariableIsSet(AloneVariable)) {
            QTemporaryDir folder;
            const QString copy = folder.filePath(QStringLiteral("test_printmodule"));
            QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), copy));
            QVERIFY(!QFile::exists(folder.filePath(QStringLiteral(KV_PRINT_MODULE))));
            QProcess run;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QString::fromLatin1(AloneVariable), QStringLiteral("1"));
            run.setProcessEnvironment(environment);
            run.start(copy, {QStringLiteral("withoutTheModuleThePrinterSaysWhy")});
            QVERIFY(run.waitForFinished(60000));
            const QByteArray output = run.readAllStandardOutput() + run.readAllStandardError();
            QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, output.constData());
            QVERIFY2(output.contains("PASS   : TestPrintModule::withoutTheModuleThePrinterSaysWhy()"), output.constData());
            return;
        }
        AppFixture app;
        const QString reasonStart = QStringLiteral("印刷の部品を読み込めませんでした（");
        CommonDialog dialog;
        dialog.CancelError = true;
        QCOMPARE(ShowLoadedPrintDialog(app.Platform, dialog), Err_DialogCancel);
        QCOMPARE(app.Platform.Messages.size(), 1);
        const MessageCall box = app.Platform.Messages[0];
        QVERIFY2(box.Text.startsWith(reasonStart), qPrintable(box.Text));
        QVERIFY2(box.Text.contains(QStringLiteral(KV_PRINT_MODULE)), qPrintable(box.Text));
        QVERIFY(box.Text.endsWith(QStringLiteral("）．")));
        QCOMPARE(box.Buttons, MsgButtons::Ok);
        QCOMPARE(box.Icon, MsgIcon::Exclamation);
        // With CancelError off a cancel reports nothing, as the dialog's own cancel does.
        dialog.CancelError = false;
        QCOMPARE(ShowLoadedPrintDialog(app.Platform, dialog), 0);
        QCOMPARE(app.Platform.Messages.size(), 2);

        Printer& printer = LoadedDefaultPrinter(app.Platform);
        printer.Surface().DrawLine(0, 0, 1440, 1440);
        QVERIFY(!printer.EndDoc());
        QCOMPARE(printer.ErrorText(), box.Text);
        QVERIFY(!HasObject(MappedObjects(), QStringLiteral("libcups.so")));
    }
};

QTEST_MAIN(TestPrintModule)
#include "test_printmodule.moc"
