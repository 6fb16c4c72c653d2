#include "printing/PagePicture.h"

#include "core/CutMarks.h"
#include "core/PainterSurface.h"
#include "core/Units.h"
#include "platform/ScreenTwips.h"

#include <QPainter>
#include <cmath>

namespace {

constexpr int Margin = 6;   // pixels of the control's grey round the paper
// The kept picture's pixels at most: a page at 400 % on a screen of two device pixels a pixel
// would take a quarter of a gigabyte; past this it is kept at fewer device pixels instead.
constexpr double MaxKeptPixels = 24.0 * 1024 * 1024;

// Pixels of the screen a twip at 100 %: the paper's true size at the screen's dots per inch.
// Measured over a hundred inches, so that the rounding to whole pixels is lost.
double TruePixelsPerTwip()
{
    constexpr int HundredInches = 144000;
    return TwipsToPixelsX(HundredInches) / double(HundredInches);
}

}  // namespace

PagePicture::PagePicture(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PagePicture"));
    // Qt no longer clears the background, so paintEvent has to cover the whole control.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PagePicture::SetZoom(double factor)
{
    factor = factor > 0 ? factor : 0;
    if (factor == zoom_)
        return;
    zoom_ = factor;
    // A view that gives the control the room it asks for redraws it by that resize; a control
    // not shown gets its resize only when it is, so it is drawn at once.
    const QSize was = size();
    emit ZoomedSizeChanged();
    if (draw_ && (size() == was || !isVisible()))
        ShowPage(paperTwips_, draw_, origin_);
}

double PagePicture::ShownPercent() const { return 100.0 * scale_ / TruePixelsPerTwip(); }

QSize PagePicture::ZoomedSize() const
{
    if (zoom_ <= 0 || paperTwips_.isEmpty())
        return {};
    const double scale = zoom_ * TruePixelsPerTwip();
    return QSize(static_cast<int>(std::ceil(paperTwips_.width() * scale)) + 2 * Margin,
                 static_cast<int>(std::ceil(paperTwips_.height() * scale)) + 2 * Margin);
}

DrawResult PagePicture::ShowPage(QSize paperTwips, const PageDrawing& draw, QPoint originTwips)
{
    const bool newPaper = paperTwips != paperTwips_;
    paperTwips_ = paperTwips;
    origin_ = originTwips;
    draw_ = draw;
    if (newPaper && zoom_ > 0)
        emit ZoomedSizeChanged();
    qreal ratio = devicePixelRatioF() > 0 ? devicePixelRatioF() : 1.0;
    const double pixels = double(width()) * height() * ratio * ratio;
    if (pixels > MaxKeptPixels)
        ratio *= std::sqrt(MaxKeptPixels / pixels);
    picture_ = QImage(QSize(static_cast<int>(std::ceil(width() * ratio)), static_cast<int>(std::ceil(height() * ratio))),
                      QImage::Format_ARGB32_Premultiplied);
    picture_.setDevicePixelRatio(ratio);
    picture_.fill(QColor(128, 128, 128));
    DrawResult result;
    if (paperTwips.width() <= 0 || paperTwips.height() <= 0 || width() <= 2 * Margin || height() <= 2 * Margin) {
        update();
        return result;
    }
    // Pixels of the control a twip: the whole paper fits inside the margin, or the zoom's.
    const double scale = zoom_ > 0 ? zoom_ * TruePixelsPerTwip()
                                   : std::min((width() - 2.0 * Margin) / paperTwips.width(), (height() - 2.0 * Margin) / paperTwips.height());
    scale_ = scale;
    const QSizeF paper(paperTwips.width() * scale, paperTwips.height() * scale);
    paper_ = QRectF(QPointF((width() - paper.width()) / 2.0, (height() - paper.height()) / 2.0), paper);
    QPainter painter(&picture_);
    painter.fillRect(paper_, Qt::white);
    painter.setClipRect(paper_);
    painter.translate(paper_.topLeft() + QPointF(originTwips) * scale);
    {
        // The thinnest line of the device, as on a printer page.
        PainterSurface surface(painter, scale * TwipsPerInch, QColor(Qt::black));
        if (draw)
            result = draw(surface);
    }
    // The picture is for the screen only: the printer's page is drawn by the same call, and
    // gets no mark.
    painter.resetTransform();
    painter.translate(paper_.topLeft() + QPointF(originTwips) * scale);
    MarkCutTexts(painter, result.Cuts, scale);
    update();
    return result;
}

void PagePicture::resizeEvent(QResizeEvent*)
{
    if (draw_)
        ShowPage(paperTwips_, draw_, origin_);
}

void PagePicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (picture_.isNull()) {
        painter.fillRect(rect(), QColor(128, 128, 128));
    } else {
        // A picture kept at fewer device pixels than the screen's is stretched to the control.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(QPointF(0, 0), picture_.deviceIndependentSize()), picture_);
    }
}

QImage PageImage(QSize paperTwips, const PageDrawing& draw, double dpi, DrawResult* result)
{
    // A4 at 96 dpi: 793.7 x 1122.5 becomes 794 x 1123 pixels.
    QImage image(qRound(paperTwips.width() * dpi / TwipsPerInch), qRound(paperTwips.height() * dpi / TwipsPerInch),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterSurface surface(painter, dpi, QColor(Qt::black));
    // Called unchecked, unlike in ShowPage: an empty draw throws std::bad_function_call.
    const DrawResult drawn = draw(surface);
    if (result)
        *result = drawn;
    return image;
}
