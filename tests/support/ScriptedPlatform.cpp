/*
 * Plays back a test's script: each question is recorded with its arguments, then answered by the
 * front entry of its queue. An empty queue adds one to Unscripted and gives a cancelling answer,
 * so a test that scripts too little goes on and can check the count afterwards. File and folder
 * choosers share one queue, so their answers must stand in the order the program asks.
 */
#include "tests/support/ScriptedPlatform.h"

#include "core/Version.h"

#include <QDialog>

namespace {
// The newest live instance, or null. Through previous_ the instances form a stack, so nested ones
// must be destroyed in reverse order of construction.
PlatformServices* installed = nullptr;
}

ScriptedPlatform::ScriptedPlatform()
{
    Folder = folder_.path();
    previous_ = installed;
    installed = this;
    SetPlatform(this);
    ComDia() = CommonDialog{};
}

ScriptedPlatform::~ScriptedPlatform()
{
    installed = previous_;
    SetPlatform(previous_);
}

MsgAnswer ScriptedPlatform::MessageBox(const QString& text, MsgButtons buttons, int defaultButton, MsgIcon icon)
{
    Messages.append({text, buttons, defaultButton, icon, Version::ProductName});
    if (Answers.isEmpty()) {
        ++Unscripted;
        // A box with only an OK button has no Cancel to give.
        return buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::Cancel;
    }
    return Answers.takeFirst();
}

QStringList ScriptedPlatform::ChooseFiles(const QString& title, const QString& filter)
{
    Choosers.append({false, title, filter});
    if (ChooserAnswers.isEmpty()) {
        ++Unscripted;
        return {};
    }
    return ChooserAnswers.takeFirst();
}

QString ScriptedPlatform::ChooseFolder(const QString& title)
{
    Choosers.append({true, title, QString()});
    if (ChooserAnswers.isEmpty()) {
        ++Unscripted;
        return {};
    }
    const QStringList answer = ChooserAnswers.takeFirst();
    // An empty list is a scripted cancel: it gives an empty path and leaves Unscripted alone.
    return answer.isEmpty() ? QString() : answer.constFirst();
}

std::optional<Rgb> ScriptedPlatform::ChooseColour(const QString& title, Rgb initial)
{
    ColourQuestions.append({title, initial});
    if (ColourAnswers.isEmpty()) {
        ++Unscripted;
        return std::nullopt;
    }
    return ColourAnswers.takeFirst();
}

std::optional<QString> ScriptedPlatform::AskText(const QString& title, const QString& prompt, const QString& initial)
{
    TextQuestions.append({title, prompt, initial});
    if (TextAnswers.isEmpty()) {
        ++Unscripted;
        return std::nullopt;
    }
    return TextAnswers.takeFirst();
}

int ScriptedPlatform::RunDialog(QDialog& dialog)
{
    DialogsRun.append(QString::fromLatin1(dialog.metaObject()->className()));
    if (DialogRuns.isEmpty()) {
        ++Unscripted;
        return QDialog::Rejected;
    }
    // Taken off the queue before it runs, so that a dialog it opens takes the next run.
    const DialogRun run = DialogRuns.takeFirst();
    const int result = run(dialog);
    // The mismatched run is already used up, so the next dialog gets the entry after it.
    if (result == WrongDialog) {
        ++Unscripted;
        return QDialog::Rejected;
    }
    return result;
}

DialogRun ScriptedPlatform::Close(int result)
{
    return [result](QDialog&) { return result; };
}

int ScriptedPlatform::ShowDialog(DialogKind kind, CommonDialog& dialog)
{
    // Copied before the answer runs: a path set by ChooseFile reaches the caller's dialog but not
    // this record.
    Dialogs.append({kind, dialog});
    if (DialogAnswers.isEmpty()) {
        ++Unscripted;
        return Cancel()(dialog, kind);
    }
    return DialogAnswers.takeFirst()(dialog, kind);
}

Printer& ScriptedPlatform::DefaultPrinter()
{
    Q_ASSERT_X(PrinterStandIn, "ScriptedPlatform", "the test set no printer stand-in");
    // The test keeps ownership of the printer; the destructor here does not delete it.
    return *PrinterStandIn;
}

int ScriptedPlatform::ShellOpen(const QString& path)
{
    ShellOpened.append(path);
    return ShellResult;
}

DialogAnswer ScriptedPlatform::ChooseFile(const QString& path)
{
    return [path](CommonDialog& d, DialogKind) { d.FileName = path; return 0; };
}

DialogAnswer ScriptedPlatform::Cancel()
{
    return [](CommonDialog& d, DialogKind kind) {
        if (kind == DialogKind::Open || kind == DialogKind::Save)
            d.FileName.clear();
        // With CancelError off this gives 0, as Accept does, so after Open or Save only the
        // emptied FileName tells the caller of the cancel.
        return d.CancelError ? Err_DialogCancel : 0;
    };
}

DialogAnswer ScriptedPlatform::Fail(int errorNumber)
{
    return [errorNumber](CommonDialog&, DialogKind) { return errorNumber; };
}

DialogAnswer ScriptedPlatform::Accept()
{
    return [](CommonDialog&, DialogKind) { return 0; };
}
