/*
 * Reads a picture element's values strictly, finds its picture, fits it to the box and hands both
 * to the surface; a second part tracks the colour that other elements draw in. Values are read in
 * index order and the first bad one ends the element, its reason travelling back in the outcome.
 * The picture is looked up only after all numbers pass, so a broken element fails even when it has
 * no picture to show.
 */
#include "core/DrawPicture.h"

#include "core/Numbers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace {

constexpr int MaxShownValueLength = 40;

const QString& ValueText(const StyleElement& element, int index) { return element.Values[static_cast<std::size_t>(index)]; }

// The same strict reading, and the same words, as the other elements' values.
class PictureValues {
public:
    explicit PictureValues(const StyleElement& element) : element_(element) {}
    // Starts as success and turns to failure only in Fail, so it can be returned at any point.
    ElementOutcome Outcome;

    std::optional<double> Number(int index)
    {
        const std::optional<double> v = StrictNumber(ValueText(element_, index));
        if (!v)
            Fail(index, QT_TRANSLATE_NOOP("DrawLabel", "値 %1 (\"%2\") が数値ではありません．"));
        return v;
    }

    std::optional<std::int32_t> Placed(int index, float scale, std::int32_t origin)
    {
        const std::optional<double> v = Number(index);
        if (!v)
            return std::nullopt;
        const auto r = RoundToInt32(*v * static_cast<double>(scale) + static_cast<double>(origin));
        if (!r)
            Fail(index, QT_TRANSLATE_NOOP("DrawLabel", "値 %1 (\"%2\") の位置がページの座標の範囲を外れています．"));
        return r;
    }

    // The value is rounded before the range test, and the rounded number is what the caller gets.
    std::optional<int> Choice(int index, int low, int high, const char* what)
    {
        const std::optional<double> v = Number(index);
        if (!v)
            return std::nullopt;
        const auto r = RoundToInt32(*v);
        if (!r || *r < low || *r > high) {
            Fail(index, what);
            return std::nullopt;
        }
        return *r;
    }

    void Fail(int index, const char* what)
    {
        QString value = ValueText(element_, index);
        if (value.size() > MaxShownValueLength)
            value = value.left(MaxShownValueLength) + QStringLiteral("…");
        const QString number = QString::number(index);
        Outcome.Ok = false;
        // Both texts go into one arg call: a value that itself contains "%1" is then shown as
        // written, not filled in again.
        Outcome.Reason = QString::fromUtf8(what).arg(number, value);
        Outcome.ShownReason = QCoreApplication::translate("DrawLabel", what).arg(number, value);
    }

private:
    const StyleElement& element_;
};

int Sign(int v) { return (v > 0) - (v < 0); }

}  // namespace

// Cover takes the larger of the two scales, contain the smaller. For a 1000 by 500 box and a 200
// by 200 picture these are 5 and 2.5: a centred cover is 1000 high with its top at -250, a contain
// aligned right is 500 wide with its left at 500.
PicturePlacement PlacePicture(const std::array<std::int32_t, 4>& box, QSize pixels, PictureFit fit, int alignX,
                              int alignY)
{
    PicturePlacement at;
    at.Fit = fit;
    at.Box = {std::min(box[0], box[2]), std::min(box[1], box[3]), std::max(box[0], box[2]), std::max(box[1], box[3])};
    // Widened before subtracting, because corners at opposite ends of the 32-bit range lie further
    // apart than an int32 holds.
    const double w = static_cast<double>(at.Box[2]) - at.Box[0];
    const double h = static_cast<double>(at.Box[3]) - at.Box[1];
    if (pixels.isEmpty() || w <= 0.0 || h <= 0.0) {
        at.Frame = at.Box;
        return at;
    }
    const double sx = w / pixels.width();
    const double sy = h / pixels.height();
    const double s = fit == PictureFit::Cover ? std::max(sx, sy) : std::min(sx, sy);
    const double fw = pixels.width() * s;
    const double fh = pixels.height() * s;
    // What is left over (contain) or cut off (cover) goes to the side the alignment leaves.
    const double left = at.Box[0] + (w - fw) * (Sign(alignX) + 1) / 2.0;
    const double top = at.Box[1] + (h - fh) * (Sign(alignY) + 1) / 2.0;
    // A cover frame can reach past the 32-bit range, where the bare cast would be undefined.
    auto round = [](double v) { return static_cast<std::int32_t>(std::clamp(std::round(v), -2147483648.0, 2147483647.0)); };
    at.Frame = {round(left), round(top), round(left + fw), round(top + fh)};
    return at;
}

SharedPicture PictureOfElement(const StyleElement& element, const LabelPictures& pictures)
{
    const QString& source = ValueText(element, 8);
    if (source.isEmpty())
        return pictures.Label;
    // Without a folder, a relative name would be resolved against the working directory; an
    // absolute one needs no folder.
    if (pictures.Folder.isEmpty() && QFileInfo(source).isRelative())
        return nullptr;
    return PictureFromFile(QDir(pictures.Folder).absoluteFilePath(source));
}

ElementOutcome DrawPictureElement(const StyleElement& element, DrawingSurface& surface, float scale,
                                  std::int32_t originX, std::int32_t originY, const LabelPictures& pictures)
{
    PictureValues in(element);
    std::array<std::int32_t, 4> box{};
    for (int i = 0; i < 4; ++i) {
        // Even steps are X and odd ones Y, so values 1 to 4 land as X1 Y1 X2 Y2.
        const auto v = in.Placed(i + 1, scale, i % 2 == 0 ? originX : originY);
        if (!v)
            return in.Outcome;
        box[static_cast<std::size_t>(i)] = *v;
    }
    const auto fit = in.Choice(5, 0, 1, QT_TRANSLATE_NOOP("DrawLabel", "値 %1 (\"%2\") は画像の合わせ方です．0（切り取って埋める）か 1（全体を入れる）を書いてください．"));
    if (!fit)
        return in.Outcome;
    const auto alignX = in.Choice(6, -1, 1, QT_TRANSLATE_NOOP("DrawLabel", "値 %1 (\"%2\") は画像の位置です．-1，0，1 のどれかを書いてください．"));
    if (!alignX)
        return in.Outcome;
    const auto alignY = in.Choice(7, -1, 1, QT_TRANSLATE_NOOP("DrawLabel", "値 %1 (\"%2\") は画像の位置です．-1，0，1 のどれかを書いてください．"));
    if (!alignY)
        return in.Outcome;
    const SharedPicture picture = PictureOfElement(element, pictures);
    // The outcome is still a success here, so the label goes on with its next element.
    if (!picture)
        return in.Outcome;
    const QSize pixels = picture->Pixels();
    if (pixels.isEmpty())
        return in.Outcome;
    surface.DrawImage(PlacePicture(box, pixels, *fit == 1 ? PictureFit::Contain : PictureFit::Cover, *alignX, *alignY),
                      *picture);
    return in.Outcome;
}

// Also runs when DrawLabel returns early on a failed element, so the colour does not leak into the
// next label.
ElementColours::~ElementColours()
{
    if (current_)
        surface_.SetColour(std::nullopt);
}

void ElementColours::Use(std::optional<Rgb> colour)
{
    // Starting from no colour, this relies on the surface being in its own colour at construction.
    if (colour == current_)
        return;
    current_ = colour;
    surface_.SetColour(colour);
}
