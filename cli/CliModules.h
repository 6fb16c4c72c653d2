#pragma once
// The modules of kovrina-cli: libraries beside the tool, built from the same sources, that hold
// the commands whose libraries the tool itself does not link. The print module links Qt's print
// system and widgets; the tracks module (tracks and new) the readers of audio files and CUE
// sheets. Their file names are the build's KV_PRINT_MODULE_FILE and KV_TRACKS_MODULE_FILE.

// The one function each exports:
//   extern "C" int KovrinaCliRun(CliSession* session)
// which runs the session's command. A module carries its own copy of the program's libraries,
// so it installs the session's platform layer in that copy for the run (ModuleRun).
#include "cli/CliCommands.h"

inline constexpr char ModuleEntry[] = "KovrinaCliRun";

// Runs command on the session with the session's platform layer installed in the module.
int ModuleRun(CliSession& session, CliCommandRun command);
