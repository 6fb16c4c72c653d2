/*
 * Finds the tracks a label would leave out by drawing it onto a recording surface instead of a
 * printer. TracksLeftOut adds up counts from the recorded text lines, then checks the cuts the
 * drawing reported for boxes that print no count.
 */
#include "app/ImportFit.h"

#include "core/MeasuredDrawing.h"
#include "core/TrackTable.h"

#include <QRegularExpression>

namespace {

// A printer page's resolution: texts measure as they print.
constexpr int PageResolution = 1200;

}  // namespace

LeftOutTracks TracksLeftOut(const LabelTexts& texts, const LabelStyle& style)
{
    RecordingSurface surface;
    const DrawResult drawn = DrawMeasuredOnPdfPage(surface, texts, style, Mode_PlainPaper, PageResolution);

    // The row is known by its whole text, in whichever language the program speaks.
    static const QRegularExpression number(QStringLiteral("\\d+"));
    LeftOutTracks left;
    for (const SurfaceCall& call : std::as_const(surface.Calls)) {
        if (call.Op != SurfaceOp::PrintLine)
            continue;
        // Each number in the line is tried as the count, and the whole text must match: "…ほか 12 曲"
        // adds 12, a title with a 12 in it adds nothing. A number too large for int becomes 0 and
        // is skipped.
        for (const QRegularExpressionMatch& m : number.globalMatch(call.Text)) {
            const int count = m.captured().toInt();
            if (count > 0 && call.Text == TracksLeftOutText(count)) {
                left.Count += count;
                left.Rows << call.Text;
                break;
            }
        }
    }
    static const QRegularExpression contents(QStringLiteral("\\{LB[123]\\}"));
    for (const CutText& cut : drawn.Cuts) {
        if (cut.LinesLeftOut && cut.Element >= 0 && static_cast<std::size_t>(cut.Element) < style.Elements.size() &&
            style.Elements[static_cast<std::size_t>(cut.Element)].Values[7].contains(contents))
            left.Uncounted = true;
    }
    return left;
}
