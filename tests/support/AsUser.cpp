/*
 * Prepares what a program needs to run as nobody: files it can reach, a runtime folder it owns and
 * the switch of user itself. Both folders sit in statics, so they last until the process ends.
 */
#include "tests/support/AsUser.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <memory>
#include <unistd.h>

bool RunningAsRoot() { return geteuid() == 0; }

QString ReachableCopy(const QString& folder, const QStringList& names)
{
    static QHash<QString, std::shared_ptr<QTemporaryDir>> copies;
    const QString key = folder + QLatin1Char('\n') + names.join(QLatin1Char('\n'));
    // Only complete copies are stored, so a failed attempt is tried afresh on the next call.
    if (const auto found = copies.find(key); found != copies.end())
        return found.value()->path();
    auto copy = std::make_shared<QTemporaryDir>();
    const QFile::Permissions everyone = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                        QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    // A temporary folder starts out open to its owner alone.
    if (!copy->isValid() || !QFile::setPermissions(copy->path(), everyone))
        return QString();
    for (const QString& name : names) {
        const QString target = QDir(copy->path()).filePath(name);
        if (!QFile::copy(QDir(folder).filePath(name), target) || !QFile::setPermissions(target, everyone))
            return QString();
    }
    copies.insert(key, copy);
    return copy->path();
}

QString NobodysRuntimeFolder()
{
    static QTemporaryDir folder;
    static const bool made = folder.isValid() && chown(QFile::encodeName(folder.path()).constData(), NobodyId, NobodyId) == 0 &&
                             QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return made ? folder.path() : QString();
}

// The group goes first: once the user is nobody, the process may no longer change its group.
bool BecomeNobody() { return setgid(NobodyId) == 0 && setuid(NobodyId) == 0; }
