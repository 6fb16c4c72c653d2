// The floor of an export: the drawing calls of a --trace replayed on a bare QPdfWriter at the
// resolution the program prints with, with the same font mapping and nothing else of the
// program. What kovrina-cli render costs beyond this is the tool's own.
//   bench_replay_floor TRACE OUT.pdf
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonArray>
#include <QJsonValue>
#include <QPageSize>
#include <QPainter>
#include <QPen>
#include <QPdfWriter>
#include <cmath>
#include <cstdio>

namespace {

// The trace gives positions in twips, 1440 to the inch, so at 1200 dots one twip is 0.8333 pixels
// and 1440 twips are 1200 pixels.
constexpr double Dpi = 1200.0;
constexpr double PixelsPerTwip = Dpi / 1440.0;
constexpr double Pi = 3.14159265358979323846;

// A trace text is a JSON string.
QString TextOf(const QByteArray& rest)
{
    // The brackets turn the bare string into an array, a form the JSON parser takes as a whole
    // document. Text that does not parse comes back as an empty string.
    return QJsonDocument::fromJson("[" + rest + "]").array().at(0).toString();
}

// Carries the state that trace lines build on: position and font are set by some operations and
// used by later text. The position is in twips, the font size in device pixels.
struct Replay {
    QPainter& painter;
    QFont font;
    double x = 0.0;
    double y = 0.0;

    // Lets shapes be drawn with the trace's own numbers. It has to be called again whenever the
    // transform was reset.
    void Twips() { painter.setWorldTransform(QTransform::fromScale(PixelsPerTwip, PixelsPerTwip)); }

    // Takes a line already split at its spaces, with the operation first. A missing number reads
    // as 0, and an operation not listed here does nothing.
    void Line(const QList<QByteArray>& f)
    {
        const QByteArray& op = f[0];
        const auto n = [&](int i) { return f.value(i).toDouble(); };
        if (op == "DrawLine") {
            painter.drawLine(QPointF(n(1), n(2)), QPointF(n(3), n(4)));
        } else if (op == "DrawBox") {
            // The corners may come in either order; normalizing gives the rectangle a positive
            // width and height.
            painter.drawRect(QRectF(QPointF(n(1), n(2)), QPointF(n(3), n(4))).normalized());
        } else if (op == "FillBox") {
            painter.fillRect(QRectF(QPointF(n(1), n(2)), QPointF(n(3), n(4))).normalized(),
                             QColor(f.value(5).toInt(), f.value(6).toInt(), f.value(7).toInt()));
        } else if (op == "DrawArc") {
            const double r = n(3);
            // Angles come in radians and their sign is dropped. Qt wants sixteenths of a degree,
            // so a quarter turn is 1440. An end before the start wraps round: from 270 to 90
            // degrees the span is -180 + 360 = 180. Equal angles mean the full circle, 5760.
            const double a = std::fabs(n(4)), b = std::fabs(n(5));
            double span = b - a;
            if (span < 0.0)
                span += 2.0 * Pi;
            painter.drawArc(QRectF(n(1) - r, n(2) - r, 2 * r, 2 * r), int(std::lround(a * 180 / Pi * 16)),
                            a == b ? 5760 : int(std::lround(span * 180 / Pi * 16)));
        } else if (op == "CurrentX") {
            x = n(1);
        } else if (op == "CurrentY") {
            y = n(1);
        } else if (op == "FontSize") {
            // A point is 20 twips, so 12 points are 240 twips or 200 pixels. Qt refuses a pixel
            // size of 0, hence the lower bound.
            font.setPixelSize(std::max(1, int(std::lround(n(1) * 20.0 * PixelsPerTwip))));
        } else if (op == "FontBold") {
            font.setBold(f.value(1) == "1");
        } else if (op == "FontItalic") {
            font.setItalic(f.value(1) == "1");
        }
    }

    // Handles the operations whose argument is a JSON string. It gets the rest of the line
    // unsplit, because the string may contain spaces.
    void Text(const QByteArray& op, const QByteArray& rest)
    {
        if (op == "FontName") {
            font.setFamily(TextOf(rest));
            return;
        }
        const QString text = TextOf(rest);
        const QFontMetricsF metrics(font, painter.device());
        if (!text.isEmpty()) {
            // The font is already sized in device pixels, so the twip scale is taken off while the
            // text is drawn; it would shrink the letters a second time. The position is the top of
            // the line and drawText wants the baseline, so the ascent is added.
            painter.resetTransform();
            painter.setFont(font);
            painter.drawText(QPointF(x * PixelsPerTwip, y * PixelsPerTwip + metrics.ascent()), text);
            Twips();
        }
        // Moves to the start of the next line, an empty text included. The spacing is turned back
        // into twips: 100 pixels are 120 twips.
        x = 0.0;
        y += metrics.lineSpacing() / PixelsPerTwip;
    }
};

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_replay_floor TRACE OUT.pdf\n");
        return 2;
    }
    QGuiApplication application(argc, argv);
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐ明朝"), QStringLiteral("IPAPMincho"));
    QFont::insertSubstitution(QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic"));
    QFont::insertSubstitution(QStringLiteral("ＭＳ 明朝"), QStringLiteral("IPAMincho"));
    QFile trace(QString::fromLocal8Bit(argv[1]));
    if (!trace.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const QList<QByteArray> lines = trace.readAll().split('\n');
    QPdfWriter writer(QString::fromLocal8Bit(argv[2]));
    // Resolution, page size and margins are set before the painter opens the first page.
    writer.setResolution(int(Dpi));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    // The thinnest line of the device, as the program draws on a printer.
    QPen pen(Qt::black, 0);
    // A cosmetic pen keeps its width whatever the transform, so the twip scale does not change the
    // lines.
    pen.setCosmetic(true);
    painter.setPen(pen);
    Replay replay{painter, QFont()};
    replay.Twips();
    for (const QByteArray& line : lines) {
        // The newline at the end of the trace leaves an empty last piece.
        if (line.isEmpty())
            continue;
        const qsizetype space = line.indexOf(' ');
        // A line without arguments ("NewPage") is its operation whole.
        const QByteArray op = space < 0 ? line : line.left(space);
        if (op == "NewPage") {
            writer.newPage();
            replay.Twips();
        } else if (op == "PrintLine" || op == "FontName") {
            // These two go to Text with the remainder intact; other operations have plain
            // arguments and are split at spaces. A "Failed" line draws nothing.
            replay.Text(op, line.mid(space + 1));
        } else if (op != "Failed") {
            replay.Line(line.split(' '));
        }
    }
    return painter.end() ? 0 : 1;
}
