#include "app/MainCommands.h"

#include "app/MainForm.h"
#include "app/Startup.h"
#include "platform/Platform.h"

#include "files/FileCommands.h"
#if __has_include("styles/StyleForm.h")
#include "styles/StyleForm.h"
#define KV_HAVE_STYLEFORM 1
#endif
#include "printing/InitPrinter.h"
#include "printing/PrintCommands.h"
#if __has_include("app/VerInfo.h")
#include "app/VerInfo.h"
#include "app/HelpCommand.h"
#define KV_HAVE_ABOUT 1
#endif

namespace {
[[maybe_unused]] void NotYet()
{
    Platform().MessageBox(QStringLiteral("この機能はまだ使えません．"), MsgButtons::Ok, 1, MsgIcon::Information);
}
}  // namespace

void InitMainFormDialogs()
{
    InitFileDialogBuffer();
}

void OpenMenuCommand() { OpenCommand(); }
void OverwriteMenuCommand() { OverwriteCommand(); }
void SaveAsMenuCommand() { SaveAsCommand(); }

#ifdef KV_HAVE_STYLEFORM
void StyleMenuCommand() { ShowStyleForm(MainWindow()); }
#else
void StyleMenuCommand() { NotYet(); }
#endif

void PlainPrintMenuCommand() { PlainPaperPrintCommand(); }
void StickerPrintMenuCommand() { StickerPrintCommand(); }
void InitPrinterMenuCommand() { ShowInitPrinter(MainWindow()); }

#ifdef KV_HAVE_ABOUT
void HelpMenuCommand() { HelpCommand(); }
void VerInfoMenuCommand() { ShowVerInfo(MainWindow()); }
#else
void HelpMenuCommand() { NotYet(); }
void VerInfoMenuCommand() { NotYet(); }
#endif
