#include "platform/ScreenTwips.h"

#include "core/Numbers.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

double LogicalDpiX()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchX() : 96.0;
}

double LogicalDpiY()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : 96.0;
}

}  // namespace

int TwipsToPixelsX(int twips) { return static_cast<int>(RoundHalfEven(twips * LogicalDpiX() / 1440.0)); }
int TwipsToPixelsY(int twips) { return static_cast<int>(RoundHalfEven(twips * LogicalDpiY() / 1440.0)); }
// A window placed from a damaged settings file can lie beyond what twips in 32 bits hold.
int PixelsToTwipsX(int pixels) { return ClampToInt32(RoundHalfEven(pixels * 1440.0 / LogicalDpiX())); }
int PixelsToTwipsY(int pixels) { return ClampToInt32(RoundHalfEven(pixels * 1440.0 / LogicalDpiY())); }
