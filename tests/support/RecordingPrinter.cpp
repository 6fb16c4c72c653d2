#include "tests/support/RecordingPrinter.h"

RecordingPrinter::RecordingPrinter() : surface_(*this) {}

QStringList RecordingPrinter::CallsOf(int page, const QString& prefix) const
{
    QStringList calls;
    if (page < 0 || page >= Pages.size())
        return calls;
    for (const QString& call : Pages[page])
        if (call.startsWith(prefix))
            calls.append(call);
    return calls;
}

void RecordingPrinter::NewPage()
{
    ++NewPageCalls;
    if (open_)
        pageEnded_ = true;
}

bool RecordingPrinter::EndDoc()
{
    ++EndDocCalls;
    if (open_)
        DocumentPages.append(static_cast<int>(Pages.size()) - documentStart_);
    open_ = false;
    pageEnded_ = false;
    if (FailEndDoc) {
        error_ = FailReason;
        return false;
    }
    error_.clear();
    return true;
}

void RecordingPrinter::Record(const QString& call)
{
    if (!open_) {
        open_ = true;
        documentStart_ = static_cast<int>(Pages.size());
        currentX_ = currentY_ = 0;
        fontSize_ = 9;
        Pages.append(QStringList());
    } else if (pageEnded_) {
        pageEnded_ = false;
        Pages.append(QStringList());
    }
    Pages.last().append(call);
}

namespace {
QString Num(double v) { return QString::number(v, 'g', 10); }
}  // namespace

void RecordingPrinter::PageSurface::DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    owner_.Record(QStringLiteral("DrawLine %1 %2 %3 %4").arg(x1).arg(y1).arg(x2).arg(y2));
}

void RecordingPrinter::PageSurface::DrawBox(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    owner_.Record(QStringLiteral("DrawBox %1 %2 %3 %4").arg(x1).arg(y1).arg(x2).arg(y2));
}

void RecordingPrinter::PageSurface::FillBox(float x1, float y1, float x2, float y2, Rgb colour)
{
    owner_.Record(QStringLiteral("FillBox %1 %2 %3 %4 %5,%6,%7")
                      .arg(Num(x1), Num(y1), Num(x2), Num(y2))
                      .arg(colour.Red)
                      .arg(colour.Green)
                      .arg(colour.Blue));
}

void RecordingPrinter::PageSurface::DrawArc(std::int32_t cx, std::int32_t cy, std::int16_t radius, float start, float end)
{
    owner_.Record(QStringLiteral("DrawArc %1 %2 %3 %4 %5").arg(cx).arg(cy).arg(radius).arg(Num(start), Num(end)));
}

void RecordingPrinter::PageSurface::SetCurrentX(double x)
{
    owner_.Record(QStringLiteral("SetCurrentX ") + Num(x));
    owner_.currentX_ = x;
}

void RecordingPrinter::PageSurface::SetCurrentY(double y)
{
    owner_.Record(QStringLiteral("SetCurrentY ") + Num(y));
    owner_.currentY_ = y;
}

void RecordingPrinter::PageSurface::SetFontName(const QString& name)
{
    owner_.Record(QStringLiteral("SetFontName ") + name);
}

void RecordingPrinter::PageSurface::SetFontSize(float points)
{
    owner_.Record(QStringLiteral("SetFontSize ") + Num(points));
    owner_.fontSize_ = points;
}

float RecordingPrinter::PageSurface::FontSize() const
{
    return owner_.fontSize_;
}

void RecordingPrinter::PageSurface::SetFontBold(bool on)
{
    owner_.Record(QStringLiteral("SetFontBold %1").arg(on ? 1 : 0));
}

void RecordingPrinter::PageSurface::SetFontItalic(bool on)
{
    owner_.Record(QStringLiteral("SetFontItalic %1").arg(on ? 1 : 0));
}

// The line lands at the current position, which then moves one em down to the start of the
// next line.
void RecordingPrinter::PageSurface::PrintLine(const QString& text)
{
    owner_.Record(QStringLiteral("PrintLine %1 %2 ").arg(Num(owner_.currentX_), Num(owner_.currentY_)) + text);
    owner_.currentY_ += owner_.fontSize_ * 20.0;
    owner_.currentX_ = 0;
}
