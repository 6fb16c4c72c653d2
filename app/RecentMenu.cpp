/*
 * Rebuilds the submenu from scratch at each call, one numbered entry for each path, so a changed
 * list needs only a new call.
 */
#include "app/RecentMenu.h"

#include "app/FileCommands.h"
#include "core/LabelDocument.h"
#include "files/RecentFiles.h"

#include <QAction>
#include <QMenu>

void FillRecentMenu(QMenu* menu)
{
    menu->clear();
    menu->setToolTipsVisible(true);
    const QStringList paths = RecentFiles();
    for (int i = 0; i < paths.size(); ++i) {
        const QString& path = paths[i];
        // An "&" of the name is a character here, not an access key.
        QString name = FileNameOf(path);
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // For i = 0 and the name R&B this gives "&1 R&&B", shown as 1 R&B with 1 as the access
        // key.
        QAction* entry = menu->addAction(QStringLiteral("&%1 ").arg(i + 1) + name);
        entry->setObjectName(QStringLiteral("menu_Recent(%1)").arg(i));
        entry->setToolTip(path);
        QObject::connect(entry, &QAction::triggered, menu, [path] { OpenRecentCommand(path); });
    }
    menu->setEnabled(!paths.isEmpty());
}
