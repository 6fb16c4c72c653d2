/*
 * Lays out forms measured in twips, converting to pixels only when a widget is placed, and shrinks
 * a label's font until its text fits.
 */
#include "platform/FormGeometry.h"

#include "platform/Platform.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QWidget>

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
    // A window wider than the screen gets a negative left and overhangs both sides equally.
    const int left = (screen.width() - widthTwips) / 2;
    const int top = (screen.height() - heightTwips) / 2;
    window->move(TwipsToPixelsX(left), TwipsToPixelsY(top));
}
