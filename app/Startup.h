#pragma once
// The program's start: the main window, the settings, the style library, then the label
// named on the command line or a new one.
#include "app/ExitCheck.h"
#include "app/Settings.h"

#include <QString>
#include <QStringList>

class MainForm;

// The main window, created by StartUp; null before.
MainForm* MainWindow();
// Destroys the main window (tests start each case afresh).
void DestroyMainWindow();

// The command-line text: the arguments joined by single blanks, then trimmed.
QString CommandLineText(const QStringList& arguments);

// Start-up in its order. False when the program must end (no style library).
bool StartUp(const QString& commandLine);
