#pragma once
// Where the program's own files are. The settings file and the error log stay beside the
// program whenever that folder takes writes (the build folder, a portable copy); in a
// system-wide install it does not, and they move to the user's own folders, so that the
// calibration survives and the log gets written. Libraries the user may change (the style
// library, the sheet file) are looked for in the user's data folder first.
#include "core/Result.h"

#include <QString>

// The user's folders of the program, from $XDG_CONFIG_HOME, $XDG_STATE_HOME, $XDG_DATA_HOME
// and $XDG_CACHE_HOME, each followed by "/kovrina". A variable that is unset, empty or not an
// absolute path stands for its default under the home folder: ~/.config, ~/.local/state,
// ~/.local/share, ~/.cache. Nothing is made here.
QString UserConfigFolder();
QString UserStateFolder();
QString UserDataFolder();
QString UserCacheFolder();

// Done when a file can be made in the folder now: tried with a real file, since permission
// bits say nothing for root and nothing about a read-only mount. With make, missing folders
// are made first. A failure says why, in the user's language with the system's words.
Result FolderTakesWrites(const QString& folder, bool make);

// Makes the folder and every missing folder above it, each new one open to its owner only
// (the per-user places hold unsaved labels and settings); folders already there stay as they
// are. False when the folder is not there afterwards.
bool MakeOwnFolder(const QString& folder);

// The settings file: program folder + program name + ".ini" when the program folder takes
// writes, else the same name in UserConfigFolder().
QString SettingsFileLocation();
// The same for a program of that name in that folder, without asking the platform layer (the
// command-line tool finds the window program's file so).
QString SettingsFileLocationIn(const QString& programFolder, const QString& programName);
// The error log "Error": in the program folder when it takes writes, else in UserStateFolder().
QString ErrorLogLocation();

// A data file the program reads (the style library "Kovrina.sty", the sheet file): the one in
// UserDataFolder() when there is one, else the one beside the program. When neither exists
// the result is the path beside the program, the last place looked.
QString LocateDataFile(const QString& name);
// The same with the program folder given.
QString LocateDataFileIn(const QString& programFolder, const QString& name);

// The files whose failure to be written is told to the user, once per run each.
enum class OwnFile { Settings, ErrorLog };
// Shows "… could not be written", the path and the reason, unless this run already showed it
// for that file; the program goes on either way.
void ReportUnwritableOnce(OwnFile file, const QString& path, const QString& reason);
// Forgets what was reported (a test starts each case as a fresh run).
void ForgetUnwritableReports();
