#pragma once
// The measures and small conventions that every part of the program shares, written once.
#include <QString>
#include <cstdint>

constexpr double TwipsPerInch = 1440.0;
constexpr double TwipsPerMm = TwipsPerInch / 25.4;

// A4 paper, 210 x 297 mm, in twips.
constexpr std::int32_t A4WidthTwips = 11906;
constexpr std::int32_t A4HeightTwips = 16838;

// Where a label stands on plain paper and in the previews: right of and below the page header.
constexpr std::int32_t PlainPaperOffsetX = 500;
constexpr std::int32_t PlainPaperOffsetY = 1000;

// The face a style that names none is drawn in, and the main window's fields are shown in.
inline const QString DefaultFontName = QStringLiteral("ＭＳ Ｐゴシック");

// Label files and the renderer keep CR LF line ends; Qt's text boxes hold LF.
inline QString ToLineFeeds(const QString& text) { return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }
inline QString ToCrLf(const QString& text) { return QString(text).replace(QLatin1Char('\n'), QStringLiteral("\r\n")); }
