#include "cli/CliPlatform.h"

#include "core/DrawingSurface.h"
#include "platform/FileNames.h"

#include <QCoreApplication>
#include <QFileDevice>
#include <cstdlib>

namespace {

// The tool renders into files of its own and never prints through the platform. Should a
// procedure try, the document is refused rather than sent to a printer nobody chose.
class NoPrinter : public Printer {
public:
    DrawingSurface& Surface() override { return nowhere_; }
    void NewPage() override {}
    bool EndDoc() override { return false; }
    QString ErrorText() const override { return QCoreApplication::translate("CliPlatform", "kovrina-cli からは印刷できません．"); }

private:
    NullSurface nowhere_;
};

}  // namespace

QString UnansweredText()
{
    return QCoreApplication::translate("CliPlatform", "（答える人がいないので，キャンセルしました．）");
}

CliPlatform::CliPlatform(QIODevice* errors) : errors_(errors) {}

void CliPlatform::Tell(const QString& subject, const QString& text)
{
    QString line = QStringLiteral("kovrina-cli: ");
    if (!subject.isEmpty())
        line += ShownPath(subject) + QStringLiteral(": ");
    // One line a message, so that a script can pick the file out of each.
    line += QString(text).replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(QLatin1Char('\n'), QLatin1Char(' ')) +
            QLatin1Char('\n');
    if (errors_)
        errors_->write(line.toUtf8());
}

MsgAnswer CliPlatform::MessageBox(const QString& text, MsgButtons buttons, int, MsgIcon)
{
    if (buttons == MsgButtons::Ok)
        Tell(Subject, text);
    else
        Tell(Subject, text + UnansweredText());
    return buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::Cancel;
}

int CliPlatform::Cancel(CommonDialog& dialog)
{
    dialog.FileName.clear();
    return dialog.CancelError ? Err_DialogCancel : 0;
}

Printer& CliPlatform::DefaultPrinter()
{
    static NoPrinter printer;
    return printer;
}

int CliPlatform::ShellOpen(const QString&)
{
    return 0;   // 32 or less is a failure of the shell
}

void CliPlatform::EndProgram()
{
    // exit() runs no destructors: the error stream is written out here.
    if (auto* file = qobject_cast<QFileDevice*>(errors_))
        file->flush();
    std::exit(1);
}
