// The cost of kovrina-cli itself: converting 1,000 version-4 files and rendering 100 copies to
// one PDF, by the tool (one process each run, start-up included) and by the same procedures
// called in this process. Prints medians in milliseconds.
#include "app/FileCommands.h"
#include "bench/support/BenchFixtures.h"
#include "core/Cp932.h"
#include "core/Document.h"
#include "core/DrawLabel.h"
#include "core/PainterSurface.h"
#include "files/Version4Import.h"
#include "platform/Platform.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// The result table spells out "1,000" and "100" in its row names, so a change to Files or Copies
// needs those texts changed as well.
constexpr int Files = 1000;
constexpr int Copies = 100;
// An odd count, so the median is a run that was really measured: the fourth of seven in order.
constexpr int Runs = 7;

// Answers every box OK and every dialog with a cancel; the measured paths show none.
class BenchPlatform : public PlatformServices {
public:
    // Counts the boxes raised by the procedures called in this process; the tool runs as a
    // separate process and does not add to it.
    int Messages = 0;
    MsgAnswer MessageBox(const QString& text, MsgButtons, int, MsgIcon) override
    {
        ++Messages;
        // Goes to stderr, which keeps the table on stdout free of other text.
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
        return MsgAnswer::Ok;
    }
    int ShowOpen(CommonDialog& d) override { d.FileName.clear(); return 0; }
    int ShowSave(CommonDialog& d) override { d.FileName.clear(); return 0; }
    int ShowPrinter(CommonDialog&) override { return Err_DialogCancel; }
    int ShowFont(CommonDialog&) override { return Err_DialogCancel; }
    // The return type is a reference and there is no printer to refer to, so a call ends the
    // program instead of giving a made-up result.
    Printer& DefaultPrinter() override { std::abort(); }
    QString ProgramFolder() const override { return QCoreApplication::applicationDirPath(); }
    QString ProgramName() const override { return QStringLiteral("bench_cli"); }
    QString ProgramFileName() const override { return QStringLiteral("bench_cli"); }
    QSize ScreenTwips() const override { return QSize(19200, 14400); }
    QString LongDate() const override { return QString(); }
    QString LongTime() const override { return QString(); }
    void OsVersion(int* major, int* minor) const override { *major = 6; *minor = 1; }
    int ShellOpen(const QString&) override { return 0; }
    void SendKeystroke(Keystroke) override {}
    void EndProgram() override { std::abort(); }
};

// Takes a copy, so the caller's list keeps its run order. The list must not be empty; with an even
// count the upper of the two middle values is returned, index 2 of 4.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double TimeMs(const std::function<void()>& job)
{
    QElapsedTimer timer;
    timer.start();
    job();
    // Nanoseconds divided by a million keep the fraction of a millisecond: 1,250,000 ns give 1.25.
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

void RunTool(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the tool start without a display; the rest of the environment is
    // passed on unchanged.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.start(tool, arguments);
    // -1 waits without a limit. The default of 30 seconds could end the wait, and so the timing,
    // before a slow run is done.
    process.waitForFinished(-1);
    if (process.exitCode() != 0)
        std::fprintf(stderr, "kovrina-cli failed: %s\n", process.readAllStandardError().constData());
}

}  // namespace

int main(int argc, char* argv[])
{
    // Must exist before any font or painting work, which needs a running Qt GUI application.
    QGuiApplication application(argc, argv);
    InstallFontSubstitutions();
    // A local of main, so it outlives every job below that may call it.
    BenchPlatform platform;
    SetPlatform(&platform);

    // The tool is looked for beside this program, not on the search path, so both are taken from
    // the same build folder.
    const QString tool = QCoreApplication::applicationDirPath() + QStringLiteral("/kovrina-cli");
    if (!QFile::exists(tool)) {
        std::fprintf(stderr, "build kovrina-cli first: %s\n", qPrintable(tool));
        return 1;
    }
    // The inputs and outputs live here, and the folder is removed with its contents when main
    // returns.
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("in"));
    QDir(dir.path()).mkpath(QStringLiteral("out"));
    QStringList inputs;
    for (int i = 0; i < Files; ++i) {
        // Four digits padded with zeros give label0000.KVS to label0999.KVS. Each file is closed
        // at the end of its pass, before a job reads it.
        const QString path = dir.filePath(QStringLiteral("in/label%1.KVS").arg(i, 4, 10, QLatin1Char('0')));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(Version4Label(i));
        inputs << path;
    }
    const QString label = dir.filePath(QStringLiteral("in/label0000.KVS"));
    const QString pdf = dir.filePath(QStringLiteral("out/copies.pdf"));


    const QString out = dir.filePath(QStringLiteral("out"));
    // Also removes the PDF, which lies in the same folder. It is called outside TimeMs, so the
    // deleting is not part of a figure.
    const auto freshOutput = [&] {
        QDir(out).removeRecursively();
        QDir().mkpath(out);
    };
    // All inputs go into one command line, so a conversion run pays for start-up once, not once
    // per file.
    const QStringList convertArguments = QStringList{"convert"} + inputs + QStringList{"-d", out};
    // The three steps work on the one current label, so their order matters: import, set the new
    // path, save. label0007.KVS is saved as label0007.KVT in the output folder.
    const auto ownConvert = [&] {
        for (const QString& input : inputs) {
            ImportVersion4File(input);
            CurrentLabel().SetPath(out + QStringLiteral("/") + QFileInfo(input).completeBaseName() + ".KVT");
            SaveLabelFile(true);
        }
    };
    const auto ownRender = [&] {
        ImportVersion4File(label);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setFullPage(true);
        // Declared after the printer, so it is destroyed first and finishes the PDF while the
        // printer still exists. Both end inside the job, which puts the finishing into the
        // measured time.
        QPainter painter(&printer);
        for (int copy = 0; copy < Copies; ++copy) {
            // The first page is there once painting begins, so a new one is asked for from the
            // second copy on: 100 copies make 99 calls and 100 pages.
            if (copy > 0)
                printer.newPage();
            PainterSurface surface(painter, printer.resolution(), QColor(Qt::black));
            DrawLabel(CurrentLabel().Texts(), surface, 1.0f, 500, 1000, CurrentLabel().Style(), Mode_PlainPaper);
        }
    };

    // Runs alternate between the tool (one process per run, as a script calls it) and the same
    // procedures in this process, each into an empty folder, so that drift of the machine and
    // of the file system falls on both alike.
    std::vector<double> toolStartTimes, toolConvertTimes, ownConvertTimes, toolRenderTimes, ownRenderTimes;
    for (int run = 0; run < Runs; ++run) {
        freshOutput();
        // Dumping a single small label leaves little work besides starting the process, so this
        // stands for the start-up cost.
        toolStartTimes.push_back(TimeMs([&] { RunTool(tool, {"dump", label}); }));
        freshOutput();
        toolConvertTimes.push_back(TimeMs([&] { RunTool(tool, convertArguments); }));
        freshOutput();
        ownConvertTimes.push_back(TimeMs(ownConvert));
        freshOutput();
        toolRenderTimes.push_back(TimeMs(
            [&] { RunTool(tool, {"render", label, "--copies", QString::number(Copies), "-o", pdf}); }));
        freshOutput();
        ownRenderTimes.push_back(TimeMs(ownRender));
    }
    const double toolStart = Median(toolStartTimes);
    const double toolConvert = Median(toolConvertTimes);
    const double ownConvertMs = Median(ownConvertTimes);
    const double toolRender = Median(toolRenderTimes);
    const double ownRenderMs = Median(ownRenderTimes);

    std::printf("median of %d runs, milliseconds\n", Runs);
    std::printf("%-44s %10s %10s %10s\n", "job", "kovrina-cli", "in-process", "tool cost");
    std::printf("%-44s %10.1f %10s %10s\n", "start-up: dump of one label", toolStart, "-", "-");
    // The last column is the difference of the two medians, not the median of per-run differences:
    // 420.0 and 300.0 would show 120.0. Noise can make it negative when the two are close.
    std::printf("%-44s %10.1f %10.1f %10.1f\n", "convert 1,000 version-4 files", toolConvert, ownConvertMs,
                toolConvert - ownConvertMs);
    std::printf("%-44s %10.1f %10.1f %10.1f\n", "render 100 copies to one PDF", toolRender, ownRenderMs,
                toolRender - ownRenderMs);
    if (platform.Messages > 0)
        std::printf("(%d messages were shown: the figures include failures)\n", platform.Messages);
    return 0;
}
