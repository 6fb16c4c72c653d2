#pragma once
// The help page beside the program: "KVHelp.html", or "KVHelp-en.html" while the program speaks
// English. It opens in the desktop's browser, or in the program's own help window when no
// browser can show it, and always there when the user chose so ([Option] HelpWindow=1).

// A page that is missing shows nothing.
void HelpCommand();

// Whether the help opens in the program's own window; the choice is kept for the next start.
bool HelpInProgram();
bool SetHelpInProgram(bool inProgram);
