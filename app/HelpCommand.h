#pragma once
// The help page "KVHelp.html" beside the program, opened with the desktop's handler.

// A page that cannot be opened (missing, nothing to open it with) shows nothing: the shell's
// answer is not looked at.
void HelpCommand();
