#include "platform/FilePlaces.h"

#include "platform/Platform.h"
#include "platform/SafeReplace.h"
#include "platform/SystemReason.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>

namespace {

const QString ProgramSubfolder = QStringLiteral("kovrina");

// A relative value is not a place at all: the XDG rules say to ignore it, and using it would
// put the settings wherever the program happened to be started from.
QString XdgFolder(const char* variable, const QString& fallbackUnderHome)
{
    const QString value = qEnvironmentVariable(variable);
    const QString base = !value.isEmpty() && QDir::isAbsolutePath(value)
                             ? value
                             : QDir::homePath() + QLatin1Char('/') + fallbackUnderHome;
    // cleanPath drops a trailing slash, so "/a/cfg/" gives "/a/cfg/kovrina".
    return QDir::cleanPath(base) + QLatin1Char('/') + ProgramSubfolder;
}

bool reportedSettings = false;
bool reportedErrorLog = false;

}  // namespace

QString UserConfigFolder() { return XdgFolder("XDG_CONFIG_HOME", QStringLiteral(".config")); }
QString UserStateFolder() { return XdgFolder("XDG_STATE_HOME", QStringLiteral(".local/state")); }
QString UserDataFolder() { return XdgFolder("XDG_DATA_HOME", QStringLiteral(".local/share")); }
QString UserCacheFolder() { return XdgFolder("XDG_CACHE_HOME", QStringLiteral(".cache")); }

bool MakeOwnFolder(const QString& folder)
{
    // Made absolute first, so that climbing from parent to parent ends at the root.
    const QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    if (QFileInfo(path).isDir())
        return true;
    const QString parent = QFileInfo(path).path();
    // The root is its own parent, which stops the recursion. Missing folders are then made from
    // the top down as the calls return.
    if (parent != path && !MakeOwnFolder(parent))
        return false;
    QDir().mkdir(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The folder's presence decides, not the result of mkdir: one that another process made in the
    // meantime counts as success.
    return QFileInfo(path).isDir();
}

Result FolderTakesWrites(const QString& folder, bool make)
{
    if (make)
        MakeOwnFolder(folder);   // what went wrong shows in the trial file below
    const QFileInfo info(folder);
    if (info.exists() && !info.isDir())
        return Result::Failed(QCoreApplication::translate("FilePlaces", "フォルダの代わりにファイルがあります．"));
    QTemporaryFile trial(folder + QStringLiteral("/.kovrina-XXXXXX"));
    if (!trial.open()) {
        // The system's own reason, as every file message gives it; Qt's text is always English.
        return Result::Failed(WithSystemReason(QCoreApplication::translate("FilePlaces", "フォルダに書き込めません．"), errno));
    }
    return Result::Done();
}

QString SettingsFileLocation()
{
    return SettingsFileLocationIn(Platform().ProgramFolder(), Platform().ProgramName());
}

QString SettingsFileLocationIn(const QString& programFolder, const QString& programName)
{
    const QString name = programName + QStringLiteral(".ini");
    const QString beside = programFolder + QDir::separator() + name;
    // A settings file the user may write stays in use in a read-only program folder: it is
    // updated in place.
    if (FolderTakesWrites(programFolder, false) || IsWritableRegularFile(beside))
        return beside;
    return UserConfigFolder() + QLatin1Char('/') + name;
}

QString ErrorLogLocation()
{
    if (FolderTakesWrites(Platform().ProgramFolder(), false))
        return ProgramFolderPath(QStringLiteral("Error"));
    return UserStateFolder() + QStringLiteral("/Error");
}

QString LocateDataFile(const QString& name)
{
    return LocateDataFileIn(Platform().ProgramFolder(), name);
}

QString LocateDataFileIn(const QString& programFolder, const QString& name)
{
    const QString own = UserDataFolder() + QLatin1Char('/') + name;
    // A dangling link or a loop of links is the user's file too: its reader names it and
    // says what is wrong, where passing over it would leave the user wondering.
    if (QFileInfo::exists(own) || QFileInfo(own).isSymLink())
        return own;
    return programFolder + QDir::separator() + name;
}

void ReportUnwritableOnce(OwnFile file, const QString& path, const QString& reason)
{
    // A reference, so that setting it below marks the flag of this kind of file. A later failure
    // with another path or reason stays silent too.
    bool& reported = file == OwnFile::Settings ? reportedSettings : reportedErrorLog;
    if (reported)
        return;
    // Set before the box is shown, so a failure reported while it is open does not bring up a
    // second one.
    reported = true;
    const QString what = file == OwnFile::Settings ? QCoreApplication::translate("FilePlaces", "設定ファイルを保存できませんでした．")
                                                   : QCoreApplication::translate("FilePlaces", "エラーログを書き込めませんでした．");
    Platform().MessageBox(what + QStringLiteral("\r\n") + path + QStringLiteral("\r\n") + reason, MsgButtons::Ok, 1,
                          MsgIcon::Exclamation);
}

void ForgetUnwritableReports()
{
    reportedSettings = false;
    reportedErrorLog = false;
}
