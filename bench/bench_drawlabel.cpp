// How long one label takes to draw: the largest library style and a style of 256 elements,
// onto the preview picture at 80 % and onto a PDF page; and the library's first style with the
// label's own picture, with a cover of 3000 x 3000 pixels, drawn the first time (decoded and
// scaled) and again. Prints the median of many runs.
//   bench_drawlabel [--runs N] [--pdf FILE] [--png FILE] [--only preview|pdf]
// --pdf also writes one plain-paper page of the largest style to FILE, --png its preview at
// 80 % on a screen of device pixel ratio 2, to look at.
#include "core/Document.h"
#include "core/DrawLabel.h"
#include "core/PainterSurface.h"
#include "core/Picture.h"
#include "core/Preview.h"
#include "styles/StyleLibrary.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

LabelTexts TwentyTracksPerColumn()
{
    LabelTexts t;
    t[Field_Title] = QStringLiteral("ブルーノート・セッションズ Vol.3");
    t[Field_SubTitle] = QStringLiteral("Live at the Village, 1961");
    t[Field_Time] = QStringLiteral("74:00");
    t[Field_Source] = QStringLiteral("CD");
    t[Field_Artist] = QStringLiteral("山田 太郎 カルテット");
    for (int column = 0; column < 3; ++column) {
        QStringList tracks;
        for (int i = 1; i <= 20; ++i)
            tracks.append(QStringLiteral("%1. 曲名 %2 Track Title %2").arg(i, 2).arg(column * 20 + i));
        // Adding the column to Field_Contents1 needs the three contents fields to stay
        // consecutive. The join puts a line break between tracks and none after the last.
        t[Field_Contents1 + column] = tracks.join(QStringLiteral("\r\n"));
    }
    return t;
}

// Sets the kind and only as many values as are passed; the later values keep what they held. The
// caller keeps i below MaxElements and the list no longer than the element's values, as neither is
// checked here.
void SetElement(LabelStyle& style, int i, ElementKind kind, const QStringList& values)
{
    StyleElement& e = style.Elements[static_cast<std::size_t>(i)];
    e.Kind = kind;
    for (qsizetype v = 0; v < values.size(); ++v)
        e.Values[static_cast<std::size_t>(v)] = values[v];
}

// Every slot used: lines, boxes, circles and one text per placeholder kind, round and round.
std::unique_ptr<LabelStyle> FullStyle()
{
    auto style = std::make_unique<LabelStyle>();
    style->Name = QStringLiteral("256");
    static const char* const Texts[] = {"{TIT}", "{SUB}", "{ART}", "{SRC} {TIM}", "{LB1}", "{LB2}", "{LB3}", "曲目"};
    // The elements stand on a grid of 16 columns, 200 twips apart, starting at 100. Element 37 is
    // in column 5 of row 2, so x is 1100 and y is 500.
    for (int i = 0; i < MaxElements; ++i) {
        const QString x = QString::number(100 + (i % 16) * 200);
        const QString y = QString::number(100 + (i / 16) * 200);
        switch (i % 4) {
        case 0: SetElement(*style, i, Kind_LIN, {"3", x, y, QString::number(x.toInt() + 150), y}); break;
        case 1: SetElement(*style, i, Kind_BOX, {"3", x, y, QString::number(x.toInt() + 150), QString::number(y.toInt() + 150)}); break;
        case 2: SetElement(*style, i, Kind_CIR, {"3", x, y, "60", "0", "270"}); break;
        default:
            // Only every fourth element is a text, so the index is divided by 4 before the
            // remainder is taken: elements 3, 7 and 11 get the first three texts, and element 35
            // starts again at {TIT}. With i % 8 only two of the eight would ever be used.
            SetElement(*style, i, Kind_TEX, {"3", x, y, "-1", "7", "0", "0", QString::fromUtf8(Texts[(i / 4) % 8])});
        }
    }
    return style;
}

// Slots are used from 1 to Count, and the search starts from slot 1, so the library must hold at
// least one style; main checks that first. Of equal styles the first wins. The reference points
// into App().Styles and holds only while that table is left alone.
const LabelStyle& LargestLibraryStyle()
{
    const StyleTable& table = App().Styles;
    int best = 1;
    for (int i = 1; i <= table.Count; ++i)
        if (table.Slots[static_cast<std::size_t>(i)].ElementCount() > table.Slots[static_cast<std::size_t>(best)].ElementCount())
            best = i;
    return table.Slots[static_cast<std::size_t>(best)];
}

// Needs at least one run. With an even count it takes the upper of the two middle values: of 200
// sorted times, index 100, the 101st.
double MedianMs(int runs, const std::function<void()>& run)
{
    // Ten calls go untimed, so that work done only on first use stays out of the median.
    for (int i = 0; i < 10; ++i)
        run();
    std::vector<double> ms;
    ms.reserve(static_cast<std::size_t>(runs));
    QElapsedTimer timer;
    for (int i = 0; i < runs; ++i) {
        timer.start();
        run();
        ms.push_back(static_cast<double>(timer.nsecsElapsed()) / 1.0e6);
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

// The widths count bytes of UTF-8, not characters, so a Japanese style name gets less padding than
// a Latin one of the same length.
void Report(const char* what, const LabelStyle& style, double ms)
{
    std::printf("%-34s %-40s %3d elements  median %8.3f ms\n", what, style.Name.toUtf8().constData(),
                style.ElementCount(), ms);
}

void BenchPreview(const LabelTexts& texts, const LabelStyle& style, qreal ratio, int runs)
{
    // The chooser's picture box holds a label of up to 7000 x 5000 twips at 80 %.
    QImage image = NewPreviewImage(QSize(420, 320), ratio, Qt::white);
    bool ok = true;
    // The drawing call stands before "&& ok" on purpose: the other way round, one failure would
    // skip every later drawing and the median would time empty calls.
    const double ms = MedianMs(runs, [&] { ok = DrawPreview(image, Qt::black, Qt::white, texts, 0.8f, style).Ok && ok; });
    Report(ratio > 1 ? "preview 80 %, 2x screen" : "preview 80 %", style, ms);
    if (!ok)
        std::printf("  (the style failed to draw)\n");
}

// A cover as a phone or a shop gives it: 3000 x 3000 pixels of JPEG, shaded so that it does
// not compress to nothing.
QByteArray BigCover()
{
    QImage image(3000, 3000, QImage::Format_RGB32);
    QPainter painter(&image);
    QRadialGradient shade(1200, 1000, 2600);
    shade.setColorAt(0.0, QColor(240, 200, 90));
    shade.setColorAt(0.6, QColor(40, 90, 160));
    shade.setColorAt(1.0, QColor(10, 20, 40));
    painter.fillRect(image.rect(), shade);
    painter.setPen(QPen(QColor(250, 250, 250), 18));
    // The rings climb from the lower left to the upper right and grow: the first is centred at
    // (300, 2400) with radii 120 and 80, the last at (2679, 567) with radii 471 and 275.
    for (int i = 0; i < 40; ++i)
        painter.drawEllipse(QPoint(300 + i * 61, 2400 - i * 47), 120 + i * 9, 80 + i * 5);
    // The painter has to let go of the image before it is encoded.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    return bytes;
}

// The first library style that draws the label's own picture.
const LabelStyle* StyleWithPicture()
{
    // The pointer returned is into App().Styles, so it is not to be deleted and lasts only as long
    // as the table is unchanged.
    const StyleTable& table = App().Styles;
    for (int i = 1; i <= table.Count; ++i) {
        const LabelStyle& style = table.Slots[static_cast<std::size_t>(i)];
        for (int e = 0; e < style.ElementCountWithPictures(); ++e) {
            const StyleElement& element = style.Elements[static_cast<std::size_t>(e)];
            // An empty ninth value marks the label's own picture; picture elements that have a
            // value there are passed over.
            if (IsPictureKind(element.Kind) && element.Values[8].isEmpty())
                return &style;
        }
    }
    return nullptr;
}

void BenchCover(const LabelTexts& texts, const LabelStyle& style, int runs)
{
    const QByteArray cover = BigCover();
    std::printf("cover: %d bytes of JPEG, 3000 x 3000\n", static_cast<int>(cover.size()));
    QImage image = NewPreviewImage(QSize(420, 320), 1.0, Qt::white);
    bool ok = true;
    // Each first drawing is of a picture new to the program: decoded and scaled once.
    const double first = MedianMs(std::max(5, runs / 40), [&] {
        // The Picture is built inside the timed call, from the same bytes each time, so no run can
        // profit from what an earlier Picture object kept.
        const LabelPictures pictures{std::make_shared<const Picture>(cover), QString()};
        ok = DrawPreview(image, Qt::black, Qt::white, texts, 0.8f, style, ScreenDpi, pictures).Ok && ok;
    });
    Report("preview 80 %, 3000 px cover, first", style, first);
    // One Picture serves all these runs. MedianMs's untimed calls take its first drawing, which
    // leaves only redraws in the figure.
    const LabelPictures kept{std::make_shared<const Picture>(cover), QString()};
    const double again = MedianMs(runs, [&] {
        ok = DrawPreview(image, Qt::black, Qt::white, texts, 0.8f, style, ScreenDpi, kept).Ok && ok;
    });
    Report("preview 80 %, 3000 px cover, redraw", style, again);
    if (!ok)
        std::printf("  (the style failed to draw)\n");
}

// The painter stays open over all runs, so the figure covers making the surface and drawing the
// label, but not starting the document or finishing it.
void BenchPdf(const LabelTexts& texts, const LabelStyle& style, const QString& file, int runs)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    QPainter painter(&printer);
    const double ms = MedianMs(runs, [&] {
        PainterSurface surface(painter, printer.resolution(), Qt::black, PrinterLineTwips);
        DrawLabel(texts, surface, 1.0f, 500, 1000, style, Mode_PlainPaper);
    });
    painter.end();
    Report("PDF page (all runs on one page)", style, ms);
}

bool WritePage(const LabelTexts& texts, const LabelStyle& style, const QString& file)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    // Declared after the printer, the painter is destroyed first and ends the document while the
    // printer still exists, on each way out of the function.
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    PainterSurface surface(painter, printer.resolution(), Qt::black, PrinterLineTwips);
    const DrawResult result = DrawLabel(texts, surface, 1.0f, 500, 1000, style, Mode_PlainPaper);
    if (!result.Ok)
        std::printf("%s\n", DrawFailureMessage(result).toUtf8().constData());
    return result.Ok;
}

}  // namespace

int main(int argc, char** argv)
{
    // Must come before QGuiApplication, which picks its platform plugin when constructed.
    // Offscreen lets the program run without a display; a platform the user has set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    InstallFontSubstitutions();

    int runs = 200;
    QString pdfOut;
    QString only;
    QString pngOut;
    const QStringList args = app.arguments();
    // An option that is the last word has no value and is ignored, as are unknown words. The index
    // moves by one, so a value is looked at as an option too: in "--pdf --png x" the PDF file is
    // named "--png" and the picture x.
    for (qsizetype i = 1; i + 1 < args.size(); ++i) {
        // Text that is no number converts to 0 and is raised to 1, so MedianMs never gets an empty
        // set of runs.
        if (args[i] == u"--runs")
            runs = std::max(1, args[i + 1].toInt());
        else if (args[i] == u"--pdf")
            pdfOut = args[i + 1];
        else if (args[i] == u"--png")
            pngOut = args[i + 1];
        else if (args[i] == u"--only")
            only = args[i + 1];
    }

    const QString library = QStringLiteral(KV_SOURCE_DIR "/data/Kovrina.sty");
    // The count is checked as well as the load, since LargestLibraryStyle reads slot 1 without
    // asking.
    if (!LoadStyleLibrary(library, App().Styles) || App().Styles.Count < 1) {
        std::printf("cannot read the style library %s\n", library.toUtf8().constData());
        return 1;
    }
    const LabelTexts texts = TwentyTracksPerColumn();
    const LabelStyle& largest = LargestLibraryStyle();
    const auto full = FullStyle();

    // The files to look at are written before any timing, and --only has no bearing on them.
    if (!pdfOut.isEmpty() && !WritePage(texts, largest, pdfOut))
        return 1;
    if (!pngOut.isEmpty()) {
        QImage image = NewPreviewImage(QSize(420, 320), 2.0, Qt::white);
        if (!DrawPreview(image, Qt::black, Qt::white, texts, 0.8f, largest).Ok || !image.save(pngOut))
            return 1;
    }

    // Holds bench.pdf, which the second style's run writes over, and is removed with its contents
    // when main returns.
    QTemporaryDir dir;
    std::printf("median of %d runs each\n", runs);
    // Each part is skipped only when the other is named, so without --only, or with any other
    // word, both run.
    if (only != u"pdf") {
        if (const LabelStyle* pictured = StyleWithPicture())
            BenchCover(texts, *pictured, runs);
        else
            std::printf("no library style draws the label's picture\n");
    }
    // The cast gives both entries the same pointer type, without which the list's type could not
    // be deduced.
    for (const LabelStyle* style : {&largest, static_cast<const LabelStyle*>(full.get())}) {
        if (only != u"pdf") {
            BenchPreview(texts, *style, 1.0, runs);
            BenchPreview(texts, *style, 2.0, runs);
        }
        if (only != u"preview")
            BenchPdf(texts, *style, dir.filePath(QStringLiteral("bench.pdf")), runs);
    }
    return 0;
}
