#pragma once
// Leaving the program: the End command and the main window's close both ask the exit check.

// True when the program may end now: offers to save unsaved work and writes the settings.
bool ConfirmExit();

// The End command.
void EndCommand();
