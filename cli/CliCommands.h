#pragma once
// The commands of kovrina-cli. Each reads its files into a fresh program state with the
// program's own procedures and reports on the two streams it is given.
#include "core/LabelModel.h"

#include <QStringList>

class QIODevice;
struct CliSession;

// Exit statuses.
constexpr int Exit_Success = 0;
constexpr int Exit_FileFailed = 1;   // a file could not be read, was not what it should be, or could not be written
constexpr int Exit_Usage = 2;

// render, sheet, print, tracks and new need libraries no other command uses: Qt's GUI and SVG
// libraries for drawing, Qt's print system and widgets, and the readers of audio files and CUE
// sheets. The tool runs them from modules of their own beside it, loaded only when one of them
// runs (RunFromModule, and the drawing module's own start), so that every other command starts
// without those libraries.
using CliCommandRun = int (*)(CliSession& session);

// What new leaves for the drawing module to do once it has run: the label it wrote, when a
// text of it may not fit its box (core/TextFitBound.h). Telling what was cut means measuring
// the texts, which takes Qt's GUI library; a label whose texts surely fit never loads it.
struct CliFollowUp {
    QString LabelFile;   // empty: nothing is left to do
    LabelTexts Texts;
    LabelStyle Style;
};

// Runs one command line (without the program's name); render, sheet, print, tracks and new
// through modular.
// Installs its own platform layer and label fields for the run and leaves none installed
// afterwards. What a command leaves to do afterwards goes into followUp, when given.
int RunCommandLine(const QStringList& arguments, QIODevice& out, QIODevice& err, CliCommandRun modular,
                   CliFollowUp* followUp = nullptr);
// The same with every command run in this process; defined with them all (kvcliinprocess).
int RunCli(const QStringList& arguments, QIODevice& out, QIODevice& err);
// Loads the module of the session's command from beside the program and runs the command in it.
int RunFromModule(CliSession& session);
// The follow-up's warnings on err, one line for each text of the label that did not fit, as
// render tells them. In the drawing module only, with a GUI application running.
void WarnCutTextsOf(const CliFollowUp& followUp, QIODevice& err);
