#include "platform/QtPrintSystem.h"

#include "core/DrawingSurface.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace {

// The printer of a program whose print module is missing or broken: it draws nothing, and the
// end of its document tells why nothing was printed.
class UnloadedPrinter final : public Printer {
public:
    DrawingSurface& Surface() override { return surface_; }
    void NewPage() override {}
    bool EndDoc() override { return false; }
    QString ErrorText() const override { return Reason; }

    QString Reason;

private:
    NullSurface surface_;
};

}  // namespace

PrintSystemLoad LoadPrintSystem()
{
    // Loaded once; a library loaded is never unloaded: the process printer and the print
    // system's connections live until the program ends.
    static PrintSystemLoad loaded;
    if (loaded.Entry)
        return loaded;
    loaded.Path = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(KV_PRINT_MODULE_FILE));
    QLibrary module(loaded.Path);
    using EntryFunction = const PrintSystemEntry* (*)();
    const auto entry = reinterpret_cast<EntryFunction>(module.resolve(PrintSystemEntryName));
    if (!entry) {
        loaded.Reason = QCoreApplication::translate("PrintSystem", "印刷の部品を読み込めませんでした（%1）．").arg(module.errorString());
        PrintSystemLoad failed = loaded;
        loaded = {};
        return failed;
    }
    loaded.Entry = entry();
    loaded.Reason.clear();
    return loaded;
}

int ShowLoadedPrintDialog(PlatformServices& platform, CommonDialog& dialog)
{
    const PrintSystemLoad load = LoadPrintSystem();
    if (load.Entry)
        return load.Entry->ShowPrintDialog(platform, dialog);
    platform.MessageBox(load.Reason, MsgButtons::Ok, 1, MsgIcon::Exclamation);
    return dialog.CancelError ? Err_DialogCancel : 0;
}

Printer& LoadedDefaultPrinter(PlatformServices& platform)
{
    const PrintSystemLoad load = LoadPrintSystem();
    if (load.Entry)
        return load.Entry->DefaultPrinter(platform);
    static UnloadedPrinter unloaded;
    unloaded.Reason = load.Reason;
    return unloaded;
}
