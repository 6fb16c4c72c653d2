/*
 * Isolates a test by resetting the program and pointing the XDG folders into a temporary one. The
 * constructor saves the environment before changing it, and the destructor puts it back after a
 * second reset. Files are written and read by name in the scripted platform's folder.
 */
#include "tests/support/AppFixture.h"

#include "app/Startup.h"
#include "core/Document.h"
#include "platform/FilePlaces.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {
// HOME is saved and restored as well, although the constructor does not redirect it.
const char* const UserVariables[] = {"XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "HOME"};
}

AppFixture::AppFixture()
{
    DestroyMainWindow();
    ResetProgramState();
    ForgetUnwritableReports();
    for (const char* variable : UserVariables)
        savedEnvironment_.append({variable, qEnvironmentVariableIsSet(variable) ? qgetenv(variable) : QByteArray()});
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(UserPath("config")));
    qputenv("XDG_STATE_HOME", QFile::encodeName(UserPath("state")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(UserPath("data")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(UserPath("cache")));
}

AppFixture::~AppFixture()
{
    DestroyMainWindow();
    ResetProgramState();
    ForgetUnwritableReports();
    for (const auto& [variable, value] : savedEnvironment_) {
        // Null marks a variable that was not set, which must be removed again rather than left
        // empty.
        if (value.isNull())
            qunsetenv(variable.constData());
        else
            qputenv(variable.constData(), value);
    }
}

QString AppFixture::UserPath(const QString& relative) const
{
    return UserHome.path() + QLatin1Char('/') + relative;
}

QString AppFixture::PathOf(const QString& name) const
{
    return Platform.Folder + QDir::separator() + name;
}

void AppFixture::WriteFile(const QString& name, const QByteArray& bytes) const
{
    QFile f(PathOf(name));
    // A failed check leaves only this function; the calling test runs on.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

QByteArray AppFixture::ReadFile(const QString& name) const
{
    QFile f(PathOf(name));
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

QByteArray AppFixture::SmallLibrary()
{
    return "KOVRINA STYLE FILE\r\n"
           "STYLENAME = One\r\n"
           "FONTNAME = MS Sans\r\n"
           "FONTSIZE = 10.5\r\n"
           "LIN = 3|0|0|1000|0\r\n"
           "TEX = 3|0|100|-1|0|0|0|{TIT}\r\n"
           "STYLENAME = Two\r\n";
}

void TypeText(QWidget* widget, const QString& text)
{
    // Each UTF-16 unit is its own key click, carried by its text since the key code is unknown.
    for (QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}
