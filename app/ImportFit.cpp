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
    DrawMeasuredOnPdfPage(surface, texts, style, Mode_PlainPaper, PageResolution);

    // The row is known by its whole text, in whichever language the program speaks.
    static const QRegularExpression number(QStringLiteral("\\d+"));
    LeftOutTracks left;
    for (const SurfaceCall& call : std::as_const(surface.Calls)) {
        if (call.Op != SurfaceOp::PrintLine)
            continue;
        for (const QRegularExpressionMatch& m : number.globalMatch(call.Text)) {
            const int count = m.captured().toInt();
            if (count > 0 && call.Text == TracksLeftOutText(count)) {
                left.Count += count;
                left.Rows << call.Text;
                break;
            }
        }
    }
    return left;
}
