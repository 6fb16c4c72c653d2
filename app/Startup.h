#pragma once
// The program's life: start-up, the settings file and the exit check.
#include <QString>
#include <QStringList>
#include <cstdint>

class MainForm;

// The main window, created by the first TransferSettings(255); null before.
MainForm* MainWindow();
// Destroys the main window (tests start each case afresh).
void DestroyMainWindow();

// 255 reads the settings file (creating and placing the main window), anything else writes it.
void TransferSettings(std::int16_t mode);
QString SettingsFilePath();

// The command-line text: the arguments joined by single blanks, then trimmed.
QString CommandLineText(const QStringList& arguments);

// Start-up in its order. False when the program must end (no style library).
bool StartUp(const QString& commandLine);

// True when the program may end now: offers to save unsaved work and writes the settings.
bool ConfirmExit();

// The End command.
void EndCommand();
