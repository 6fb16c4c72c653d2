// How long one A4 sheet of 32 face labels takes to print to PDF: the shipped sheet file's
// first sheet, the library's disc face style, a label of twenty tracks on every position,
// each run a whole document written to a file. Prints the median of many runs.
//   bench_sheet [--runs N] [--pdf FILE]
// --pdf keeps the last document at FILE, to look at.
// The floor of this figure, the same drawing calls replayed on a bare PDF writer, is measured
// by bench/compare.sh (kovrina-cli sheet against bench_replay_floor, in one run).
#include "core/Document.h"
#include "core/PainterSurface.h"
#include "platform/FormGeometry.h"
#include "sheets/SheetFile.h"
#include "sheets/SheetPages.h"
#include "styles/StyleLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

LabelTexts FaceTexts(int n)
{
    LabelTexts t;
    t[Field_Title] = QStringLiteral("ブルーノート・セッションズ Vol.%1").arg(n);
    t[Field_SubTitle] = QStringLiteral("Live at the Village, 1961");
    t[Field_Time] = QStringLiteral("74:00");
    t[Field_Source] = QStringLiteral("CD");
    t[Field_Artist] = QStringLiteral("山田 太郎 カルテット");
    QStringList tracks;
    for (int i = 1; i <= 20; ++i)
        tracks.append(QStringLiteral("%1. 曲名 %2 Track Title %2").arg(i, 2).arg(i));
    t[Field_Contents1] = tracks.join(QStringLiteral("\r\n"));
    return t;
}

// The library style for the disc face: the one named so, else style 1.
int FaceStyle()
{
    const StyleTable& table = App().Styles;
    for (int i = 1; i <= table.Count; ++i) {
        if (table.Slots[static_cast<std::size_t>(i)].Name.contains(QStringLiteral("面ラベル")))
            return i;
    }
    return 1;
}

bool PrintSheet(const SheetJob& job, const SheetRun& run, const QString& file)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    const QPageSize paper(QSizeF(job.Sheet.PaperWidth / 20.0, job.Sheet.PaperHeight / 20.0), QPageSize::Point);
    printer.setPageLayout(QPageLayout(paper, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    bool ok = true;
    for (qsizetype page = 0; page < run.Pages.size(); ++page) {
        if (page > 0)
            printer.newPage();
        PainterSurface surface(painter, printer.resolution(), QColor(Qt::black));
        ok = DrawSheetPage(job, run.Pages[page], surface).Ok && ok;
    }
    return painter.end() && ok;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    InstallFontSubstitutions();
    int runs = 30;
    QString keep;
    const QStringList args = application.arguments();
    for (qsizetype i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--runs"))
            runs = std::max(1, args[i + 1].toInt());
        else if (args[i] == QLatin1String("--pdf"))
            keep = args[i + 1];
    }

    const SheetFileRead sheets = ReadSheetFile(QStringLiteral(KV_SOURCE_DIR "/data/Kovrina.sht"));
    if (!sheets.Ok || sheets.Sheets.isEmpty() || !LoadStyleLibrary(QStringLiteral(KV_SOURCE_DIR "/data/Kovrina.sty"), App().Styles)) {
        std::fprintf(stderr, "bench_sheet: the shipped sheet file or style library cannot be read\n");
        return 1;
    }
    SheetJob job;
    job.Sheet = sheets.Sheets[0];
    const LabelStyle& style = App().Styles.Slots[static_cast<std::size_t>(FaceStyle())];
    for (qsizetype i = 0; i < job.Sheet.Positions.size(); ++i)
        job.Labels.push_back(SheetLabel{QString::number(i + 1), FaceTexts(static_cast<int>(i + 1)), style, 1});
    const SheetRun run = LayoutSheetJob(job);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("sheet.pdf"));
    bool ok = true;
    for (int i = 0; i < 5; ++i)
        ok = PrintSheet(job, run, file) && ok;
    std::vector<double> ms;
    QElapsedTimer timer;
    for (int i = 0; i < runs; ++i) {
        timer.start();
        ok = PrintSheet(job, run, file) && ok;
        ms.push_back(static_cast<double>(timer.nsecsElapsed()) / 1.0e6);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("sheet to PDF: %lld labels of \"%s\" on \"%s\", %lld page(s), median %.2f ms of %d runs\n",
                static_cast<long long>(job.Labels.size()), style.Name.toUtf8().constData(),
                job.Sheet.Name.toUtf8().constData(), static_cast<long long>(run.Pages.size()), ms[ms.size() / 2], runs);
    if (!ok)
        std::printf("  (a label failed to draw)\n");
    const QString floor = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("bench_replay_floor"));
    if (!QFileInfo(floor).isExecutable())
        std::printf("floor: bench_replay_floor is not built; the comparison with bench/compare.sh is skipped\n");
    else
        std::printf("floor: bash bench/compare.sh prints this sheet beside its replay on a bare PDF writer\n");
    if (!keep.isEmpty()) {
        QFile::remove(keep);
        QFile::copy(file, keep);
    }
    return ok ? 0 : 1;
}
