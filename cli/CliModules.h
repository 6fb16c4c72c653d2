#pragma once
// The modules of kovrina-cli: libraries beside the tool, built from the same sources, that hold
// the commands whose libraries the tool itself does not link. The print module links Qt's print
// system and widgets; the tracks module (tracks and new) the readers of audio files and CUE
// sheets; the lookup module (lookup, and the look-ups of tracks --lookup and new --release)
// Qt's network module, which the tracks module loads only for a command line that looks
// something up. Their file names are the build's KV_PRINT_MODULE_FILE, KV_TRACKS_MODULE_FILE and
// KV_LOOKUP_MODULE_FILE.

// The function each exports:
//   extern "C" int KovrinaCliRun(CliSession* session)
// which runs the session's command (the lookup module also exports its look-ups, CliLookup.h).
// The session is handed over with its platform layer. A module carries its own copy of the
// program's libraries, whose readers, writers and printing tell and ask through the platform
// layer's one door: the module installs the session's platform in its copy for the run
// (ModuleRun), and the one before comes back after it.
#include "cli/CliCommands.h"

#include <QtGlobal>

inline constexpr char ModuleEntry[] = "KovrinaCliRun";

// The function name exports from the module file beside the program, the module loaded and
// kept until the tool ends. Null, with the module and the reason told, when it cannot be had.
QFunctionPointer ModuleFunction(CliSession& session, const char* file, const char* name);

// Runs command on the session with the session's platform layer installed in the module.
int ModuleRun(CliSession& session, CliCommandRun command);
