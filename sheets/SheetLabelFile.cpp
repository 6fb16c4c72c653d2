#include "sheets/SheetLabelFile.h"

#include "core/Document.h"
#include "files/FileCommands.h"
#include "files/Version4Import.h"
#include "platform/Platform.h"

#include <QFileInfo>
#include <memory>

namespace {

// The label readers write the open document's fields and slot 0 and tell the user through
// message boxes. While one list file is read they get fields of their own, the document and
// slot 0 are put back afterwards, and their first message becomes the reason.
class CapturedMessages : public PlatformServices {
public:
    explicit CapturedMessages(PlatformServices& inner) : inner_(inner) {}
    PlatformServices& Inner() const { return inner_; }
    QString Text;

    MsgAnswer MessageBox(const QString& text, MsgButtons, int, MsgIcon) override
    {
        if (Text.isEmpty())
            Text = text;
        return MsgAnswer::Cancel;
    }
    int ShowOpen(CommonDialog& d) override { return inner_.ShowOpen(d); }
    int ShowSave(CommonDialog& d) override { return inner_.ShowSave(d); }
    int ShowPrinter(CommonDialog& d) override { return inner_.ShowPrinter(d); }
    int ShowFont(CommonDialog& d) override { return inner_.ShowFont(d); }
    Printer& DefaultPrinter() override { return inner_.DefaultPrinter(); }
    QString ProgramFolder() const override { return inner_.ProgramFolder(); }
    QString ProgramName() const override { return inner_.ProgramName(); }
    QString ProgramFileName() const override { return inner_.ProgramFileName(); }
    QSize ScreenTwips() const override { return inner_.ScreenTwips(); }
    QString LongDate() const override { return inner_.LongDate(); }
    QString LongTime() const override { return inner_.LongTime(); }
    void OsVersion(int* major, int* minor) const override { inner_.OsVersion(major, minor); }
    int ShellOpen(const QString& path) override { return inner_.ShellOpen(path); }
    void SendKeystroke(Keystroke key) override { inner_.SendKeystroke(key); }
    void EndProgram() override { inner_.EndProgram(); }

private:
    PlatformServices& inner_;
};

class OpenDocumentKept {
public:
    OpenDocumentKept()
        : fields_(App().Fields), document_(App().Document),
          slot0_(std::make_unique<LabelStyle>(App().Styles.Slots[0])), messages_(Platform())
    {
        App().Fields = &own_;
        SetPlatform(&messages_);
    }
    ~OpenDocumentKept()
    {
        SetPlatform(&messages_.Inner());
        App().Fields = fields_;
        App().Document = document_;
        App().Styles.Slots[0] = *slot0_;
    }
    OpenDocumentKept(const OpenDocumentKept&) = delete;
    OpenDocumentKept& operator=(const OpenDocumentKept&) = delete;

    QString Message() const { return messages_.Text; }

private:
    LabelFields* fields_;
    DocumentState document_;
    std::unique_ptr<LabelStyle> slot0_;
    MemoryLabelFields own_;
    CapturedMessages messages_;
};

}  // namespace

SheetLabelFileRead ReadSheetLabelFile(const QString& path)
{
    SheetLabelFileRead read;
    const QFileInfo info(path);
    if (!info.exists()) {
        read.Reason = QStringLiteral("ファイルが見つかりません．");
        return read;
    }
    if (!info.isFile()) {
        read.Reason = QStringLiteral("ファイルではありません．");
        return read;
    }
    const QString ending = path.right(4).toUpper();
    if (ending != QLatin1String(".KVT") && ending != QLatin1String(".KVS")) {
        read.Reason = QStringLiteral("名前が .KVT でも .KVS でも終わらないので，ラベルファイルとして読みません．");
        return read;
    }
    OpenDocumentKept kept;
    read.Ok = ending == QLatin1String(".KVT") ? LoadLabelFile(path) : ImportVersion4File(path);
    if (read.Ok) {
        read.Texts = CurrentTexts();
        read.Style = App().Styles.Slots[0];
    } else {
        read.Reason = kept.Message().isEmpty() ? QStringLiteral("Kovrinaのファイルではありません．") : kept.Message();
    }
    return read;
}
