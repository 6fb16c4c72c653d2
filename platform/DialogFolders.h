#pragma once
// The folder each file dialog opens in: the one it was last used in, kept in the settings file
// ([Folders]); at the first use, the user's documents folder, never the program's own folder.
#include <QString>

// The folder the dialog named by key opens in: its last folder while that still exists, else
// the documents folder (the home folder where there is none).
QString DialogFolder(const QString& key);

// Keeps the folder of a file chosen in the dialog named by key. A folder that the settings
// file cannot hold exactly (a name with characters code page 932 lacks) is not kept.
void RememberDialogFolder(const QString& key, const QString& folder);

// The key of a dialog: its kind ("Open", "Save", "Files", "Folder") and the first pattern of
// its filter ("*.kvt;*.kvs" gives "kvt"), so that label files and print files each keep theirs.
QString DialogFolderKey(const QString& kind, const QString& filter);
