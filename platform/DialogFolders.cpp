/*
 * Lets each file dialog open in the folder it was last used in. DialogFolderKey makes a key from
 * the dialog's kind and filter, RememberDialogFolder writes the folder under that key, and
 * DialogFolder reads it back. Both sides share one section of the settings file, so a folder is
 * found again only under the very key it was kept with.
 */
#include "platform/DialogFolders.h"

#include "core/Cp932.h"
#include "platform/FilePlaces.h"
#include "platform/Profile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {
const QString FoldersSection = QStringLiteral("Folders");
}

QString DialogFolder(const QString& key)
{
    const QString kept = GetPrivateProfileStringA(FoldersSection, key, QString(), SettingsFileLocation());
    if (!kept.isEmpty() && QFileInfo(kept).isDir())
        return kept;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

void RememberDialogFolder(const QString& key, const QString& folder)
{
    if (folder.isEmpty())
        return;
    // Two checks are needed: Unmappable lists characters without a code, and the decoding catches
    // one that comes back as a different character.
    const Cp932Encoding encoded = EncodeCp932(folder);
    if (!encoded.Unmappable.isEmpty() || DecodeCp932(encoded.Bytes) != folder)
        return;
    // A lost write only means the dialog opens elsewhere next time: nothing to tell.
    static_cast<void>(WritePrivateProfileStrings({{FoldersSection, key, folder}}, SettingsFileLocation()));
}

QString DialogFolderKey(const QString& kind, const QString& filter)
{
    // "Label files|*.kvt;*.kvs|All|*.*": the first pattern after the first bar.
    const QString pattern = filter.section(QLatin1Char('|'), 1, 1).section(QLatin1Char(';'), 0, 0);
    QString ending = pattern.section(QLatin1Char('.'), -1).toLower();
    // For "Open" and "*.kvt" the key is "Open_kvt"; "*.*" leaves only a star, which goes here, so
    // the kind stands alone.
    ending.remove(QRegularExpression(QStringLiteral("[^a-z0-9]")));
    return ending.isEmpty() ? kind : kind + QLatin1Char('_') + ending;
}
