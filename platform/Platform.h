#pragma once
#include <optional>
// The thin layer between the program and the desktop: message boxes, the common dialogs,
// the printer, the shell, keystrokes and the queries the program makes of its system.
// The real one is QtPlatform; tests install a scripted stand-in that answers from a queue
// and records every call, so no test ever waits on a modal window.
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>

class DrawingSurface;
struct Rgb;
class QDialog;
struct CommonDialog;

enum class MsgButtons { Ok, OkCancel, YesNoCancel, YesNo };
enum class MsgIcon { None, Exclamation, Information, Critical };
// Closing a box without a choice answers Cancel.
enum class MsgAnswer { Ok, Cancel, Yes, No };

// Error numbers the common dialogs report.
constexpr int Err_DialogCancel = 32755;        // a cancel while CancelError is on
constexpr int Err_FileNameBufferSmall = 20476;  // the file-name buffer is too small for the name

enum class Keystroke { Undo, Cut, Copy, Paste, Delete };

// The process-wide printer object. The document begins with the first drawing on it;
// NewPage ends the current page, and the next page begins only when something is drawn on
// it, so a document end right after a page end adds no empty page.
class Printer {
public:
    virtual ~Printer() = default;
    virtual DrawingSurface& Surface() = 0;
    virtual void NewPage() = 0;
    // Ends the print document and hands it to the print system; false when that failed,
    // with the reason in ErrorText.
    virtual bool EndDoc() = 0;
    virtual QString ErrorText() const = 0;

    // Where the drawing origin lies on the paper of the printer used now: the top-left corner
    // of its printable area, in twips from the paper's top-left corner. A device without
    // margins has its origin at the paper's corner.
    virtual QPoint PrintableCorner() const { return {}; }
    // True when the document goes to a file that the user names (a PDF), not to a printer.
    virtual bool WritesToFile() const { return false; }
    // The file such a document goes to; empty when none was named yet.
    virtual QString OutputFile() const { return {}; }
    virtual void SetOutputFile(const QString&) {}
    // The print queue the document goes to; empty for a file or no printer. Each printer
    // keeps a calibration of its own by this name.
    virtual QString QueueName() const { return {}; }
    // The paper of the next document, in twips; an empty size for the printer's own. A
    // printer that has no such paper refuses the document before anything is sent. It holds
    // for one document.
    virtual void SetJobPaper(QSize) {}
};

class PlatformServices {
public:
    virtual ~PlatformServices() = default;

    // A modal message box titled with the product name. defaultButton is 1-based.
    virtual MsgAnswer MessageBox(const QString& text, MsgButtons buttons, int defaultButton, MsgIcon icon) = 0;

    // The standard dialogs. Each returns 0, or the error number the dialog reports.
    virtual int ShowOpen(CommonDialog& dialog) = 0;
    virtual int ShowSave(CommonDialog& dialog) = 0;
    virtual int ShowPrinter(CommonDialog& dialog) = 0;
    virtual int ShowFont(CommonDialog& dialog) = 0;

    virtual Printer& DefaultPrinter() = 0;

    // Dialogs beside the common dialog, for the track-list import and the sheet list: several files at once
    // (filter as the common dialog's), or a folder. Nothing chosen, or a platform without a
    // person to ask, gives an empty answer.
    virtual QStringList ChooseFiles(const QString& title, const QString& filter);
    virtual QString ChooseFolder(const QString& title);
    // A one-line text asked of the person (a new name, say), starting from `initial`. Cancelled,
    // or a platform without a person to ask, gives no answer.
    virtual std::optional<QString> AskText(const QString& title, const QString& prompt, const QString& initial);
    // A colour from the desktop's colour dialog, starting at `initial`. Cancelled, or a
    // platform without a person to ask, gives no answer.
    virtual std::optional<Rgb> ChooseColour(const QString& title, Rgb initial);
    // One of the program's own dialogs, run modally; gives what its modal loop gives
    // (QDialog::Accepted, QDialog::Rejected, or the value given to done()). A platform without
    // a person to ask shows nothing and gives Rejected.
    virtual int RunDialog(QDialog& dialog);

    virtual QString ProgramFolder() const = 0;      // no trailing separator
    virtual QString ProgramName() const = 0;        // the executable's name without extension
    virtual QString ProgramFileName() const = 0;    // the executable's name as the platform has it
    virtual QSize ScreenTwips() const = 0;          // the primary screen
    virtual QString LongDate() const = 0;
    virtual QString LongTime() const = 0;
    virtual void OsVersion(int* major, int* minor) const = 0;

    // The desktop's handler for the "open" verb; above 32 means success.
    virtual int ShellOpen(const QString& path) = 0;
    // A help page: in the desktop's browser, unless inProgram, and in the program's own help
    // window (ShowHelpWindow) when no browser takes it. A platform that learns only later that
    // the browser failed opens the window then.
    virtual void ShowHelp(const QString& path, bool inProgram);
    // The program's own window for a help page; a platform without windows shows nothing.
    virtual void ShowHelpWindow(const QString& path);
    // One keystroke to the field that has the focus, processed after the caller returns.
    virtual void SendKeystroke(Keystroke key) = 0;
    // Ends the process at once: no further window events run.
    virtual void EndProgram() = 0;
};

PlatformServices& Platform();
void SetPlatform(PlatformServices* platform);

// A platform installed for as long as this lives; the one installed before comes back after.
// For the command-line tool, whose session brings its own platform, and for each of its
// modules, which carries its own copy of this layer and so of the installed platform.
class PlatformInstalled {
public:
    explicit PlatformInstalled(PlatformServices& platform);
    ~PlatformInstalled();
    PlatformInstalled(const PlatformInstalled&) = delete;
    PlatformInstalled& operator=(const PlatformInstalled&) = delete;

private:
    PlatformServices* previous_;
};

bool FileExists(const QString& path);

// An error that no command handles (a file or print dialog failing in an unexpected way):
// tells the user its number and ends the program.
void ReportUnhandledError(int errorNumber);
// program folder + separator + name
QString ProgramFolderPath(const QString& name);

// The one common-dialog object of the main window. A setting made for one use stays until
// a later use sets it again.
struct CommonDialog {
    // Open and Save As
    QString Filter;             // "description|pattern|description|pattern"
    int FilterIndex = 0;        // 1-based
    QString FileName;           // preset before showing; the chosen path after, empty on cancel
    int Flags = 0;
    QString DefaultExt;         // Save As: the ending given to a name typed without one ("KVT")
    std::uint16_t MaxFileSize = 256;   // the file-name buffer, 16-bit
    bool CancelError = false;   // a cancel reports Err_DialogCancel while on
    // Font
    QString FontName;
    float FontSize = 0;
    bool FontBold = false;
    bool FontItalic = false;
    int Min = 0;
    int Max = 0;
    // Print
    std::int16_t Copies = 1;
    bool PrinterDefault = false;

    int ShowOpen() { return Platform().ShowOpen(*this); }
    int ShowSave() { return Platform().ShowSave(*this); }
    int ShowPrinter() { return Platform().ShowPrinter(*this); }
    int ShowFont() { return Platform().ShowFont(*this); }
};

CommonDialog& ComDia();

// Flags of the dialogs as the program sets them.
constexpr int OFN_OVERWRITEPROMPT = 0x2;
constexpr int PD_NOSELECTION = 0x4;
constexpr int PD_NOPAGENUMS = 0x8;
constexpr int PD_HIDEPRINTTOFILE = 0x100000;
constexpr int CF_SCREENFONTS = 0x1;
constexpr int CF_PRINTERFONTS = 0x2;
constexpr int CF_BOTH = 0x3;
constexpr int CF_LIMITSIZE = 0x2000;
constexpr int CF_WYSIWYG = 0x8000;
constexpr int CF_SCALABLEONLY = 0x20000;
