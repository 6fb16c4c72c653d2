#include "platform/FormGeometry.h"

#include "platform/FilePlaces.h"
#include "platform/Platform.h"
#include "platform/Profile.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <cstdint>

void PlaceTwips(QWidget* control, int left, int top, int width, int height)
{
    control->setGeometry(TwipsToPixelsX(left), TwipsToPixelsY(top), TwipsToPixelsX(width), TwipsToPixelsY(height));
}

QFont FormFont(const QString& name, double points, bool bold, bool italic)
{
    QFont font(name);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

void FitLabelFont(QLabel* label, const QFont& font)
{
    QFont fitted = font;
    const QString text = label->text();
    // Shrinks in quarter points, 9 to 8.75 to 8.5, and stops at the first fit or at 6 points,
    // where the text may still be too wide. The label's text must be set beforehand, since it is
    // what gets measured.
    for (;;) {
        const QFontMetricsF metrics(fitted);
        // A framed label with no indent of its own indents by half an x.
        const double indent = label->indent() >= 0 ? label->indent()
                              : label->frameWidth() > 0 ? metrics.horizontalAdvance(QLatin1Char('x')) / 2
                                                        : 0.0;
        // The margin counts on both sides, the indent once.
        const double room = label->contentsRect().width() - 2.0 * label->margin() - indent;
        if (metrics.horizontalAdvance(text) <= room || fitted.pointSizeF() <= 6.0)
            break;
        fitted.setPointSizeF(fitted.pointSizeF() - 0.25);
    }
    label->setFont(fitted);
}

void CentreOnScreen(QWidget* window, int widthTwips, int heightTwips)
{
    const QSize screen = Platform().ScreenTwips();
    // A window larger than the screen (a small screen, or a large scale) keeps its top-left
    // corner, where its title bar is, on the screen.
    const int left = std::max(0, (screen.width() - widthTwips) / 2);
    const int top = std::max(0, (screen.height() - heightTwips) / 2);
    window->move(TwipsToPixelsX(left), TwipsToPixelsY(top));
}

QRect PlaceOnScreen(QRect kept, QSize minimum, QSize screen)
{
    const auto fit = [](int value, int least, int most) { return std::max(least, std::min(value, most)); };
    const int width = std::max(minimum.width(), std::min(kept.width(), screen.width()));
    const int height = std::max(minimum.height(), std::min(kept.height(), screen.height()));
    // A window larger than the screen shows its top-left corner, where its title bar is.
    const int left = fit(kept.left(), 0, std::max(0, screen.width() - width));
    const int top = fit(kept.top(), 0, std::max(0, screen.height() - height));
    return QRect(left, top, width, height);
}

namespace {

const QString WindowsSection = QStringLiteral("Windows");

// Keeps the window's place each time it is hidden: closed, cancelled, or stepping aside.
class PlaceKeeper : public QObject {
public:
    PlaceKeeper(QWidget* window, const QString& key) : QObject(window), window_(window), key_(key) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Hide)
            Keep();
        return QObject::eventFilter(watched, event);
    }

private:
    void Keep() const
    {
        const QRect shown = window_->isMaximized() || window_->isFullScreen() ? window_->normalGeometry()
                                                                                : QRect(window_->pos(), window_->size());
        const QList<ProfileEntry> entries = {
            {WindowsSection, key_ + QStringLiteral("_Left"), QString::number(PixelsToTwipsX(shown.left()))},
            {WindowsSection, key_ + QStringLiteral("_Top"), QString::number(PixelsToTwipsY(shown.top()))},
            {WindowsSection, key_ + QStringLiteral("_Width"), QString::number(PixelsToTwipsX(shown.width()))},
            {WindowsSection, key_ + QStringLiteral("_Height"), QString::number(PixelsToTwipsY(shown.height()))},
        };
        // A lost write only means the window opens at its first place next time.
        static_cast<void>(WritePrivateProfileStrings(entries, SettingsFileLocation()));
    }

    QWidget* window_;
    QString key_;
};

}  // namespace

void KeepWindowPlace(QWidget* window, const QString& key)
{
    const QString file = SettingsFileLocation();
    constexpr std::int32_t None = INT32_MIN;
    const auto value = [&](const char* name) {
        return GetPrivateProfileIntA(WindowsSection, key + QLatin1String(name), None, file);
    };
    const int left = value("_Left"), top = value("_Top"), width = value("_Width"), height = value("_Height");
    // Kept whole, and of a place and size a window can have: a damaged or partial entry is
    // passed over before it becomes a rectangle, whose corners would overflow.
    constexpr int Far = 10'000'000;  // about 176 m in twips, beyond any screen
    const auto onAScreen = [&](int at) { return at != None && at > -Far && at < Far; };
    const auto aSize = [&](int extent) { return extent > 0 && extent < Far; };
    if (onAScreen(left) && onAScreen(top) && aSize(width) && aSize(height)) {
        const QRect kept(left, top, width, height);
        const QSize minimum(PixelsToTwipsX(window->minimumWidth()), PixelsToTwipsY(window->minimumHeight()));
        const QRect place = PlaceOnScreen(kept, minimum, Platform().ScreenTwips());
        window->resize(TwipsToPixelsX(place.width()), TwipsToPixelsY(place.height()));
        window->move(TwipsToPixelsX(place.left()), TwipsToPixelsY(place.top()));
    }
    window->installEventFilter(new PlaceKeeper(window, key));
}
