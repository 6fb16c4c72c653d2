/*
 * Turns the first page of a print file into an 8-bit grey image and finds marks in it by scanning
 * its rows from the top. ReadPage chooses the converter by the file's content and stamps the
 * resolution on the image; the finders need that stamp to turn pixels into millimetres. A finder
 * returns nullopt when nothing on the page fits.
 */
#include "tests/support/PageImage.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <vector>

namespace {

constexpr int Black = 100;   // darker than this is ink

// Stays clear of ink (below 100) and of white paper (255), so soft edges between 100 and 149 count
// as neither.
bool IsGrey(int v) { return v >= 150 && v <= 230; }

double ToMm(const QImage& page, double pixels)
{
    return pixels * 1000.0 / page.dotsPerMeterX();
}

bool Run(const QString& program, const QStringList& arguments, QString* error)
{
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty()) {
        *error = program + QStringLiteral(" is not installed");
        return false;
    }
    QProcess process;
    process.start(path, arguments);
    // waitForFinished is also false when the program could not be started, not just after a
    // minute's wait.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *error = program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(process.readAllStandardError());
        return false;
    }
    return true;
}

}  // namespace

QImage ReadPage(const QString& path, int dpi, QString* error)
{
    QTemporaryDir work;
    const QString out = work.filePath(QStringLiteral("page.pgm"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read ") + path;
        return {};
    }
    // The first five bytes decide, not the file's name; whatever is not a PDF goes to Ghostscript.
    const bool pdf = file.read(5) == "%PDF-";
    file.close();
    const QString resolution = QString::number(dpi);
    // Both converters must end up writing the file named by out: pdftoppm adds ".pgm" to the name
    // "page" itself, and -singlefile keeps it from adding a page number.
    const bool ok = pdf ? Run(QStringLiteral("pdftoppm"),
                              {QStringLiteral("-gray"), QStringLiteral("-r"), resolution, QStringLiteral("-f"),
                               QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                               QStringLiteral("-singlefile"), path, work.filePath(QStringLiteral("page"))},
                              error)
                        : Run(QStringLiteral("gs"),
                              {QStringLiteral("-q"), QStringLiteral("-dSAFER"), QStringLiteral("-dBATCH"),
                               QStringLiteral("-dNOPAUSE"), QStringLiteral("-sDEVICE=pgmraw"),
                               QStringLiteral("-r") + resolution, QStringLiteral("-dFirstPage=1"),
                               QStringLiteral("-dLastPage=1"), QStringLiteral("-sOutputFile=") + out, path},
                              error);
    if (!ok)
        return {};
    QImage page(out);
    if (page.isNull()) {
        *error = QStringLiteral("no page image from ") + path;
        return {};
    }
    page = page.convertToFormat(QImage::Format_Grayscale8);
    // QImage keeps its resolution as whole dots per metre: 300 dpi gives 300 / 0.0254 = 11811.
    const int dotsPerMeter = qRound(dpi / 0.0254);
    page.setDotsPerMeterX(dotsPerMeter);
    page.setDotsPerMeterY(dotsPerMeter);
    return page;
}

std::optional<QPointF> GreyCornerMm(const QImage& page)
{
    // The band's top row is the first row with grey in it, its left edge the leftmost grey
    // pixel of that row.
    for (int y = 0; y < page.height(); ++y) {
        const uchar* row = page.constScanLine(y);
        for (int x = 0; x < page.width(); ++x)
            if (IsGrey(row[x]))
                return QPointF(ToMm(page, x), ToMm(page, y));
    }
    return std::nullopt;
}

std::optional<QPointF> LineStartMm(const QImage& page, double minMm)
{
    const int minPixels = qRound(minMm * page.dotsPerMeterX() / 1000.0);
    for (int y = 0; y < page.height(); ++y) {
        const uchar* row = page.constScanLine(y);
        int run = 0;
        // Goes one step past the last column, so that a line touching the right edge is also ended
        // and measured.
        for (int x = 0; x <= page.width(); ++x) {
            if (x < page.width() && row[x] < Black) {
                ++run;
                continue;
            }
            // x is the first pixel after the run: ink in columns 10 to 49 ends at x = 50 with run
            // = 40, which gives 10 as the left end.
            if (run >= minPixels)
                return QPointF(ToMm(page, x - run), ToMm(page, y));
            run = 0;
        }
    }
    return std::nullopt;
}

std::optional<QPointF> CrossMm(const QImage& page)
{
    // At 300 dpi these are 24 and 94 pixels. The upper limit keeps longer lines, such as box
    // edges, from being taken for an arm.
    const int low = qRound(2.0 * page.dotsPerMeterX() / 1000.0);
    const int high = qRound(8.0 * page.dotsPerMeterX() / 1000.0);
    std::optional<int> armY;
    std::optional<int> armX;
    // For each column, the length of the ink run that reaches down to the current row; this lets
    // one pass over the page find both arms.
    std::vector<int> down(static_cast<std::size_t>(page.width()), 0);
    // The extra row after the last has no pixels and counts as blank, which ends vertical runs
    // that touch the bottom edge.
    for (int y = 0; y <= page.height() && !(armX && armY); ++y) {
        const uchar* row = y < page.height() ? page.constScanLine(y) : nullptr;
        int run = 0;
        for (int x = 0; x <= page.width(); ++x) {
            const bool ink = row && x < page.width() && row[x] < Black;
            if (ink) {
                ++run;
            } else {
                if (!armY && run >= low && run <= high)
                    armY = y;
                run = 0;
            }
            if (x < page.width()) {
                int& column = down[static_cast<std::size_t>(x)];
                if (ink) {
                    ++column;
                } else {
                    // A vertical arm is known only at the first blank pixel below it, so the
                    // search usually goes on past the row that gave armY.
                    if (!armX && column >= low && column <= high)
                        armX = x;
                    column = 0;
                }
            }
        }
    }
    if (!armX || !armY)
        return std::nullopt;
    return QPointF(ToMm(page, *armX), ToMm(page, *armY));
}
