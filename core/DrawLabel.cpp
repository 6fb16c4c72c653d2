#include "core/DrawLabel.h"

#include "core/DrawPicture.h"
#include "core/ElementColour.h"
#include "core/Numbers.h"
#include "core/Placeholders.h"
#include "core/TextBox.h"
#include "core/TextLayout.h"
#include "core/Version.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace {

// The single-precision number nearest to 3.1415 / 180: 360 degrees give 6.2830, just under
// two pi, so a style's 0-to-360 circle ends where it starts and is drawn whole.
constexpr float DegreesToRadians = 0.017452778f;

constexpr int MaxShownValueLength = 40;

// A value as the user sees it in a message: long texts are cut, so a stray paragraph in a
// style file cannot blow up the message box.
QString ShownValue(const QString& text)
{
    if (text.size() <= MaxShownValueLength)
        return text;
    return text.left(MaxShownValueLength) + QStringLiteral("…");
}

// Reads the values of one element strictly: a value that is no number or does not fit its
// width stops the drawing, with the reason kept for the user.
class ValueReader {
public:
    explicit ValueReader(const StyleElement& element) : element_(element) {}

    const QString& Reason() const { return reason_; }
    const QString& ShownReason() const { return shown_; }

    std::optional<double> Number(int index)
    {
        const std::optional<double> v = StrictNumber(Text(index));
        if (!v)
            Fail(index, QT_TRANSLATE_NOOP("DrawLabel", "値 %1 (\"%2\") が数値ではありません．"));
        return v;
    }

    std::optional<std::int32_t> Int32(int index)
    {
        const std::optional<double> v = Number(index);
        if (!v)
            return std::nullopt;
        const std::optional<std::int32_t> r = RoundToInt32(*v);
        if (!r)
            Fail(index, QT_TRANSLATE_NOOP("DrawLabel", "値 %1 (\"%2\") が -2147483648 から 2147483647 の範囲を外れています．"));
        return r;
    }

    std::optional<std::int16_t> Int16(int index)
    {
        const std::optional<double> v = Number(index);
        if (!v)
            return std::nullopt;
        const std::optional<std::int16_t> r = RoundToInt16(*v);
        if (!r)
            Fail(index, QT_TRANSLATE_NOOP("DrawLabel", "値 %1 (\"%2\") が -32768 から 32767 の範囲を外れています．"));
        return r;
    }

    // A style coordinate scaled and moved by the origin, as a page position.
    std::optional<std::int32_t> Placed(int index, float scale, std::int32_t origin)
    {
        const std::optional<double> v = Number(index);
        if (!v)
            return std::nullopt;
        const std::optional<std::int32_t> r =
            RoundToInt32(*v * static_cast<double>(scale) + static_cast<double>(origin));
        if (!r)
            Fail(index, QT_TRANSLATE_NOOP("DrawLabel", "値 %1 (\"%2\") の位置がページの座標の範囲を外れています．"));
        return r;
    }

    std::optional<std::int16_t> Radius(int index, float scale)
    {
        const std::optional<double> v = Number(index);
        if (!v)
            return std::nullopt;
        const std::optional<std::int16_t> r = RoundToInt16(*v * static_cast<double>(scale));
        if (!r)
            Fail(index, QT_TRANSLATE_NOOP("DrawLabel", "値 %1 (\"%2\") の半径が -32768 から 32767 の範囲を外れています．"));
        return r;
    }

    // The arc operation takes angles within -2pi..2pi; the end angle is reduced by the
    // caller, the start angle must already lie there.
    std::optional<std::int16_t> StartAngle(int index)
    {
        const std::optional<std::int16_t> a = Int16(index);
        if (!a)
            return std::nullopt;
        if (*a < -360 || *a > 360) {
            Fail(index, QT_TRANSLATE_NOOP("DrawLabel", "値 %1 (\"%2\") の開始角が -360 から 360 度の範囲を外れています．"));
            return std::nullopt;
        }
        return a;
    }

    // The reason is kept twice: as the source text, which traces carry whatever the user's
    // language, and in the user's language for messages.
    void Fail(const char* what)
    {
        reason_ = QString::fromUtf8(what);
        shown_ = QCoreApplication::translate("DrawLabel", what);
    }

    // what holds the value's number as %1, the value as %2 and, when given, extra as %3.
    void Fail(int index, const char* what, const QString& extra = QString())
    {
        const QString number = QString::number(index);
        const QString value = ShownValue(Text(index));
        const QString source = QString::fromUtf8(what);
        const QString shown = QCoreApplication::translate("DrawLabel", what);
        reason_ = extra.isNull() ? source.arg(number, value) : source.arg(number, value, extra);
        shown_ = extra.isNull() ? shown.arg(number, value) : shown.arg(number, value, extra);
    }

    const QString& Text(int index) const { return element_.Values[static_cast<std::size_t>(index)]; }

private:

    const StyleElement& element_;
    QString reason_;
    QString shown_;
};

struct Origin {
    std::int32_t X = 0;
    std::int32_t Y = 0;
};

void DrawPageHeader(DrawingSurface& surface, float scale)
{
    surface.FillBox(0.0f, 0.0f, 3400.0f * scale, 550.0f * scale, Rgb{200, 200, 200});
    surface.SetCurrentX(25.0f * scale);
    surface.SetCurrentY(5.0f * scale);
    surface.SetFontSize(12.0f * scale);
    surface.SetFontBold(true);
    surface.SetFontItalic(false);
    surface.SetFontName(QStringLiteral("ＭＳ Ｐゴシック"));
    surface.PrintLine(Version::ProductName + QStringLiteral("  Ver") + QString::number(Version::Major) +
                      QStringLiteral(".") + QString::number(Version::Minor).rightJustified(2, u'0'));
    surface.SetFontBold(false);
    surface.SetCurrentX(580.0f * scale);
    surface.SetCurrentY(300.0f * scale);
    surface.SetFontSize(9.0f * scale);
    surface.PrintLine(QStringLiteral("Copyright ") + Version::CopyrightHolder + QStringLiteral(" ") +
                      Version::CopyrightYears);
}

bool DrawLineOrBox(const StyleElement& element, ValueReader& in, DrawingSurface& surface, float scale,
                   Origin o)
{
    const auto x1 = in.Placed(1, scale, o.X);
    if (!x1) return false;
    const auto y1 = in.Placed(2, scale, o.Y);
    if (!y1) return false;
    const auto x2 = in.Placed(3, scale, o.X);
    if (!x2) return false;
    const auto y2 = in.Placed(4, scale, o.Y);
    if (!y2) return false;
    if (element.Kind == Kind_LIN) {
        surface.DrawLine(*x1, *y1, *x2, *y2);
    } else {
        if (const std::optional<Rgb> fill = FillColourOf(element))
            surface.FillBox(static_cast<float>(*x1), static_cast<float>(*y1), static_cast<float>(*x2), static_cast<float>(*y2), *fill);
        surface.DrawBox(*x1, *y1, *x2, *y2);
    }
    return true;
}

bool DrawCircle(ValueReader& in, DrawingSurface& surface, float scale, Origin o)
{
    const auto cx = in.Placed(1, scale, o.X);
    if (!cx) return false;
    const auto cy = in.Placed(2, scale, o.Y);
    if (!cy) return false;
    const auto radius = in.Radius(3, scale);
    if (!radius) return false;
    const auto start = in.StartAngle(4);
    if (!start) return false;
    const auto end = in.Int16(5);
    if (!end) return false;
    // The remainder keeps the sign of the value: -450 gives -90, which keeps its radius line.
    const int reducedEnd = *end % 360;
    surface.DrawArc(*cx, *cy, *radius, static_cast<float>(*start) * DegreesToRadians,
                    static_cast<float>(reducedEnd) * DegreesToRadians);
    return true;
}

bool SwitchOn(std::int16_t value, bool styleDefault)
{
    if (value == -1)
        return false;
    if (value == 1)
        return true;
    return styleDefault;
}

// The wrapping forms of a box: each piece at its row and its place along it.
bool DrawLaidText(ValueReader& in, DrawingSurface& surface, float scale, std::int32_t x, std::int32_t y,
                  std::int32_t pitch, const LaidText& laid)
{
    double step = 0.0;
    if (laid.Rows > 1) {
        if (pitch >= 0) {
            step = static_cast<double>(pitch) * static_cast<double>(scale) * laid.Size / laid.Own;
        } else {
            const std::optional<std::int32_t> em = RoundToInt32(20.0f * surface.FontSize());
            if (!em) {
                in.Fail(QT_TRANSLATE_NOOP("DrawLabel", "文字の大きさから行の間隔を決められません．"));
                return false;
            }
            step = static_cast<double>(*em);
        }
    }
    for (const LaidPiece& piece : laid.Pieces) {
        surface.SetCurrentX(static_cast<double>(x) + piece.Dx);
        surface.SetCurrentY(static_cast<double>(y) + piece.Row * step);
        surface.PrintLine(piece.Text);
    }
    return true;
}

CutText CutBox(int element, std::int32_t x, std::int32_t y, float scale, const TextBox& box, double rowsHeight)
{
    const double width = box.Width * static_cast<double>(scale);
    const double height = box.Height > 0.0 ? box.Height * static_cast<double>(scale) : rowsHeight;
    return CutText{element, static_cast<double>(x), static_cast<double>(y), x + width, y + height};
}

bool DrawText(ValueReader& in, DrawingSurface& surface, float scale, Origin o, const LabelStyle& style,
              const LabelTexts& texts, PlaceholderScanner& scanner, int element, std::vector<CutText>& cuts)
{
    const auto x = in.Placed(1, scale, o.X);
    if (!x) return false;
    const auto y = in.Placed(2, scale, o.Y);
    if (!y) return false;
    const auto pitch = in.Int32(3);
    if (!pitch) return false;
    const auto size = in.Int16(4);
    if (!size) return false;
    const auto bold = in.Int16(5);
    if (!bold) return false;
    const auto italic = in.Int16(6);
    if (!italic) return false;

    QString output;
    if (!scanner.Expand(in.Text(7), texts, output)) {
        in.Fail(7, QT_TRANSLATE_NOOP("DrawLabel", "値 %1 (\"%2\") は差し込みを広げると %3 文字を超えます．"),
                QString::number(MaxExpandedLength));
        return false;
    }

    double points = *size > 0 ? static_cast<double>(*size) : RoundHalfEven(style.Font.Size);
    const bool isBold = SwitchOn(*bold, style.Font.Bold);
    const bool isItalic = SwitchOn(*italic, style.Font.Italic);
    QStringList lines = CutLines(output);
    // Without a box in value 8 the text is printed as it comes, however far it runs.
    double pitchShare = 1.0;
    const std::optional<TextBox> box = ReadTextBox(TextBoxPart(in.Text(8)));
    if (box && box->Flow != TextFlow::Shrink) {
        const TextFont font{style.Font.Name, 0.0f, isBold, isItalic};
        const LaidText laid = LayOutText(lines, points, font, scale, *pitch, *box, surface);
        surface.SetFontSize(static_cast<float>(laid.Points) * scale);
        surface.SetFontName(style.Font.Name);
        surface.SetFontBold(isBold);
        surface.SetFontItalic(isItalic);
        if (laid.Cut) {
            cuts.push_back(CutBox(element, *x, *y, scale, *box, 0.0));
            cuts.back().LinesLeftOut = laid.RowsLeftOut;
        }
        return DrawLaidText(in, surface, scale, *x, *y, *pitch, laid);
    }
    if (box) {
        const TextFont font{style.Font.Name, 0.0f, isBold, isItalic};
        FittedText fitted = FitTextBox(lines, points, font, scale, *pitch, *box, surface);
        const qsizetype given = lines.size();
        points = fitted.Points;
        pitchShare = fitted.PitchShare;
        lines = std::move(fitted.Lines);
        if (fitted.Cut) {
            const double em = 20.0 * points * static_cast<double>(scale);
            cuts.push_back(CutBox(element, *x, *y, scale, *box, em * static_cast<double>(lines.size())));
            cuts.back().LinesLeftOut = lines.size() < given;
        }
    }
    surface.SetFontSize(static_cast<float>(points) * scale);
    surface.SetFontName(style.Font.Name);
    surface.SetFontBold(isBold);
    surface.SetFontItalic(isItalic);

    double step = 0.0;
    for (qsizetype k = 0; k < lines.size(); ++k) {
        if (k == 0) {
            surface.SetCurrentX(*x);
            surface.SetCurrentY(*y);
        } else {
            if (k == 1) {
                if (*pitch >= 0) {
                    step = static_cast<double>(*pitch) * static_cast<double>(scale) * pitchShare;
                } else {
                    // One em of the font as the surface really set it, which already holds
                    // the scale.
                    const std::optional<std::int32_t> em = RoundToInt32(20.0f * surface.FontSize());
                    if (!em) {
                        in.Fail(QT_TRANSLATE_NOOP("DrawLabel", "文字の大きさから行の間隔を決められません．"));
                        return false;
                    }
                    step = static_cast<double>(*em);
                }
            }
            surface.SetCurrentX(*x);
            surface.SetCurrentY(static_cast<double>(*y) + static_cast<double>(k) * step);
        }
        surface.PrintLine(lines[k]);
    }
    return true;
}

DrawResult Failed(int element, const ValueReader& in) { return DrawResult{false, element, in.Reason(), in.ShownReason(), {}}; }

}  // namespace

DrawResult DrawLabel(const LabelTexts& texts, DrawingSurface& surface, float scale, std::int32_t offsetX,
                     std::int32_t offsetY, const LabelStyle& style, PrintMode mode, const LabelPictures& pictures)
{
    if ((mode & 1) == 1)
        DrawPageHeader(surface, scale);

    // An origin beyond the page's coordinates would place every element wrongly: nothing of
    // the label is drawn then (the header, which the origin does not move, stays).
    const auto ox = RoundToInt32(static_cast<double>(style.OriginX) * static_cast<double>(scale) +
                                 static_cast<double>(offsetX));
    const auto oy = RoundToInt32(static_cast<double>(style.OriginY) * static_cast<double>(scale) +
                                 static_cast<double>(offsetY));
    if (!ox || !oy) {
        const char* what = QT_TRANSLATE_NOOP("DrawLabel", "ラベルの原点 (%1, %2) がページの座標の範囲を外れています．");
        const QString x = QString::number(style.OriginX);
        const QString y = QString::number(style.OriginY);
        return DrawResult{false, -1, QString::fromUtf8(what).arg(x, y), QCoreApplication::translate("DrawLabel", what).arg(x, y), {}};
    }
    const Origin origin{*ox, *oy};

    PlaceholderScanner scanner;
    std::vector<CutText> cuts;
    ElementColours colours(surface);
    bool inPictures = false;
    for (int i = 0; i < MaxElements; ++i) {
        const StyleElement& element = style.Elements[static_cast<std::size_t>(i)];
        // The pictures follow the other elements; a line or text after them would be lost to
        // every reader that stops at the first picture, so it ends the list here too.
        inPictures = inPictures || IsPictureKind(element.Kind);
        if (!(inPictures ? IsPictureKind(element.Kind) : IsDrawingKind(element.Kind)))
            break;
        ValueReader in(element);
        // A mask that is no number cannot say whether the element belongs to this mode:
        // that is a broken element, not a hidden one.
        const auto mask = in.Int32(0);
        if (!mask)
            return Failed(i, in);
        if ((static_cast<std::int32_t>(mode) & ~*mask) != 0)
            continue;
        if (inPictures) {
            const ElementOutcome drawn = DrawPictureElement(element, surface, scale, origin.X, origin.Y, pictures);
            if (!drawn.Ok)
                return DrawResult{false, i, drawn.Reason, drawn.ShownReason, std::move(cuts)};
            continue;
        }
        colours.Use(LineColourOf(element));
        bool ok = false;
        switch (element.Kind) {
        case Kind_LIN:
        case Kind_BOX: ok = DrawLineOrBox(element, in, surface, scale, origin); break;
        case Kind_CIR: ok = DrawCircle(in, surface, scale, origin); break;
        case Kind_TEX: ok = DrawText(in, surface, scale, origin, style, texts, scanner, i, cuts); break;
        default: break;
        }
        if (!ok) {
            DrawResult failed = Failed(i, in);
            failed.Cuts = std::move(cuts);
            return failed;
        }
    }
    DrawResult done;
    done.Cuts = std::move(cuts);
    return done;
}

QString DrawFailureMessage(const DrawResult& result)
{
    if (result.Element >= 0)
        return QCoreApplication::translate("DrawLabel", "ラベルスタイルの要素 %1 を描けませんでした．\r\n%2")
            .arg(QString::number(result.Element), result.ShownReason);
    return QCoreApplication::translate("DrawLabel", "ラベルスタイルを描けませんでした．\r\n%1").arg(result.ShownReason);
}

QString CutTextsMessage(const DrawResult& result)
{
    if (result.Cuts.empty())
        return QString();
    return QCoreApplication::translate("DrawLabel", "%1 か所の文字が枠に収まっていません").arg(result.Cuts.size());
}

QStringList CutTextLines(const DrawResult& result)
{
    QStringList lines;
    for (const CutText& cut : result.Cuts)
        lines << QCoreApplication::translate("DrawLabel", "要素 %1 の文字が枠に収まらず，短くしました．").arg(cut.Element);
    return lines;
}
