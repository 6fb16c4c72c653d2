#include "app/ImportFit.h"

#include "core/DrawLabel.h"
#include "core/PainterSurface.h"
#include "core/RecordingSurface.h"
#include "core/TrackTable.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QRegularExpression>

namespace {

// A printer page's resolution: texts measure as they print.
constexpr int PageResolution = 1200;

}  // namespace

LeftOutTracks TracksLeftOut(const LabelTexts& texts, const LabelStyle& style)
{
    QBuffer nowhere;
    QPdfWriter page(&nowhere);
    page.setResolution(PageResolution);
    RecordingSurface surface;
    surface.MeasureRule = DeviceTextMeasure(&page, page.resolution());
    DrawLabel(texts, surface, 1.0f, 0, 0, style, Mode_PlainPaper);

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
