#pragma once
// The help page beside the program, opened with the desktop's handler: "KVHelp.html", or
// "KVHelp-en.html" while the program speaks English.

// A page that cannot be opened (missing, nothing to open it with) shows nothing: the shell's
// answer is not looked at.
void HelpCommand();
