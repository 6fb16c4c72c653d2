#pragma once
// The platform layer for tests: message boxes and dialogs are answered from queues that the
// test fills beforehand, and every call is recorded so the test can compare the exact text,
// buttons, default button, icon and title. Nothing here ever shows a window.
#include "core/DrawingSurface.h"
#include "platform/Platform.h"

#include <QList>
#include <QTemporaryDir>
#include <functional>

struct MessageCall {
    QString Text;
    MsgButtons Buttons = MsgButtons::Ok;
    int DefaultButton = 1;
    MsgIcon Icon = MsgIcon::None;
    QString Title;
};

enum class DialogKind { Open, Save, Printer, Font };

struct ChooserCall {
    bool Folder = false;
    QString Title;
    QString Filter;   // files only
};

struct TextQuestion {
    QString Title;
    QString Prompt;
    QString Initial;
};

struct ColourQuestion {
    QString Title;
    Rgb Initial;
};

struct DialogCall {
    DialogKind Kind = DialogKind::Open;
    CommonDialog Settings;   // the dialog object as it was when the dialog was shown
};

// One scripted answer of a dialog: it may change the dialog object (a chosen file name, a
// font, a copy count) and returns 0 or an error number.
using DialogAnswer = std::function<int(CommonDialog&, DialogKind)>;

// One scripted run of a dialog of the program's own, in place of its modal loop: it works the
// dialog as a person would (types, clicks, reads what it shows) and gives what the loop would
// have given (QDialog::Accepted, QDialog::Rejected or a value given to done()).
using DialogRun = std::function<int(QDialog&)>;

class ScriptedPlatform : public PlatformServices {
public:
    // Installs itself as the platform; the previous one is put back on destruction.
    // The program folder is a fresh temporary folder unless the test sets Folder.
    ScriptedPlatform();
    ~ScriptedPlatform() override;

    // --- the script ---
    QList<MsgAnswer> Answers;          // one per message box, in order
    QList<DialogAnswer> DialogAnswers; // one per dialog shown, in order
    Printer* PrinterStandIn = nullptr; // what DefaultPrinter gives
    QList<QStringList> ChooserAnswers; // one per ChooseFiles or ChooseFolder (its first path)
    QList<std::optional<QString>> TextAnswers; // one per AskText; nullopt = cancelled
    QList<std::optional<Rgb>> ColourAnswers;   // one per ChooseColour; nullopt = cancelled
    QList<DialogRun> DialogRuns;       // one per RunDialog, in order; a run may run another dialog

    QString Folder;
    QString Name = QStringLiteral("Kovrina");
    QString FileName = QStringLiteral("Kovrina");
    QSize Screen{19200, 14400};        // 1280 x 960 pixels at 15 twips a pixel
    QString Date = QStringLiteral("2026年12月18日");
    QString Time = QStringLiteral("12:34:56");
    int OsMajor = 6;
    int OsMinor = 1;
    int ShellResult = 42;

    // --- what happened ---
    QList<MessageCall> Messages;
    QList<DialogCall> Dialogs;
    QStringList ShellOpened;
    QStringList HelpWindows;          // pages shown in the program's own help window
    QList<ChooserCall> Choosers;
    QList<TextQuestion> TextQuestions;
    QList<ColourQuestion> ColourQuestions;
    QStringList DialogsRun;           // the class of each dialog run, in order ("TrackForm")
    QList<Keystroke> Keystrokes;
    int EndProgramCalls = 0;
    int Unscripted = 0;               // boxes or dialogs shown with nothing left in the queue, or
                                      // run by a step written for another kind of dialog

    // Ready-made dialog answers.
    static DialogAnswer ChooseFile(const QString& path);   // FileName = path, 0
    static DialogAnswer Cancel();                          // file dialogs: FileName = ""; then
                                                           // Err_DialogCancel when CancelError is on
    static DialogAnswer Fail(int errorNumber);             // reports the error, changes nothing
    static DialogAnswer Accept();                          // keeps what was preset, 0

    // A run for a dialog of one kind: `step` gets it as that kind. Run on any other dialog, it
    // counts as unscripted and gives Rejected.
    template <class Form>
    static DialogRun Work(std::function<int(Form&)> step)
    {
        return [step = std::move(step)](QDialog& dialog) {
            auto* form = dynamic_cast<Form*>(&dialog);
            return form ? step(*form) : WrongDialog;
        };
    }
    // A run that only gives `result`, as a person closing the dialog at once would.
    static DialogRun Close(int result);

    // PlatformServices
    MsgAnswer MessageBox(const QString& text, MsgButtons buttons, int defaultButton, MsgIcon icon) override;
    int ShowOpen(CommonDialog& dialog) override { return ShowDialog(DialogKind::Open, dialog); }
    int ShowSave(CommonDialog& dialog) override { return ShowDialog(DialogKind::Save, dialog); }
    int ShowPrinter(CommonDialog& dialog) override { return ShowDialog(DialogKind::Printer, dialog); }
    int ShowFont(CommonDialog& dialog) override { return ShowDialog(DialogKind::Font, dialog); }
    Printer& DefaultPrinter() override;
    QStringList ChooseFiles(const QString& title, const QString& filter) override;
    QString ChooseFolder(const QString& title) override;
    std::optional<QString> AskText(const QString& title, const QString& prompt, const QString& initial) override;
    std::optional<Rgb> ChooseColour(const QString& title, Rgb initial) override;
    int RunDialog(QDialog& dialog) override;
    QString ProgramFolder() const override { return Folder; }
    QString ProgramName() const override { return Name; }
    QString ProgramFileName() const override { return FileName; }
    QSize ScreenTwips() const override { return Screen; }
    QString LongDate() const override { return Date; }
    QString LongTime() const override { return Time; }
    void OsVersion(int* major, int* minor) const override { *major = OsMajor; *minor = OsMinor; }
    int ShellOpen(const QString& path) override;
    void ShowHelpWindow(const QString& path) override { HelpWindows.append(path); }
    void SendKeystroke(Keystroke key) override { Keystrokes.append(key); }
    void EndProgram() override { ++EndProgramCalls; }

private:
    // What a Work step gives for a dialog of another kind; RunDialog counts it and gives Rejected.
    static constexpr int WrongDialog = -32768;
    int ShowDialog(DialogKind kind, CommonDialog& dialog);
    PlatformServices* previous_ = nullptr;
    QTemporaryDir folder_;
};
