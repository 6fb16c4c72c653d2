#pragma once
// The platform layer of the command-line tool: the real system queries, but nothing that
// waits for a person. A message box becomes a line on the error stream naming the file being
// worked on; a question is answered Cancel, since nobody read it; a dialog is cancelled.
#include "platform/SystemPlatform.h"

class QIODevice;

// What the tool adds to a question nobody was there to answer.
QString UnansweredText();

class CliPlatform : public SystemPlatform {
public:
    explicit CliPlatform(QIODevice* errors);

    // The file the next messages are about; empty for none.
    QString Subject;
    // Writes "kovrina-cli: SUBJECT: TEXT" to the error stream.
    void Tell(const QString& subject, const QString& text);

    // The tool places no window, so it has no screen to measure: what a screen of 1024 x 768
    // pixels would give.
    QSize ScreenTwips() const override { return QSize(15360, 11520); }
    MsgAnswer MessageBox(const QString& text, MsgButtons buttons, int defaultButton, MsgIcon icon) override;
    int ShowOpen(CommonDialog& dialog) override { return Cancel(dialog); }
    int ShowSave(CommonDialog& dialog) override { return Cancel(dialog); }
    int ShowPrinter(CommonDialog& dialog) override { return Cancel(dialog); }
    int ShowFont(CommonDialog& dialog) override { return Cancel(dialog); }
    Printer& DefaultPrinter() override;
    QStringList ChooseFiles(const QString&, const QString&) override { return {}; }
    QString ChooseFolder(const QString&) override { return {}; }
    QString ProgramName() const override { return QStringLiteral("kovrina-cli"); }
    // There is no desktop to hand a page to and no field to type into.
    int ShellOpen(const QString& path) override;
    void SendKeystroke(Keystroke) override {}
    // An error no command handles ends the tool with status 1, after its message.
    void EndProgram() override;

private:
    int Cancel(CommonDialog& dialog);
    QIODevice* errors_;
};
