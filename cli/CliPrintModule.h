#pragma once
// The module that holds the print command: a library beside kovrina-cli, built from the same
// sources, that links Qt's print system and widgets so that the tool itself does not. Its file
// name is the build's KV_PRINT_MODULE_FILE.

// The one function it exports:
//   extern "C" int KovrinaCliPrint(CliSession* session)
// which runs the print command on the tool's session. The module carries its own copy of the
// program's libraries, so it installs the session's platform layer in that copy for the run.
inline constexpr char PrintModuleEntry[] = "KovrinaCliPrint";
