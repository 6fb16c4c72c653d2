/*
 * Builds two inputs byte by byte: a label record with fields of fixed width, and a line-based
 * style text grown to a wanted size. Japanese texts go through ToCp932 before they are padded or
 * measured, so widths and sizes count encoded bytes, not characters. Nothing is random or kept
 * between calls, so equal arguments give equal bytes.
 */
#include "bench/support/BenchFixtures.h"

#include "core/Cp932.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>

namespace {

// Exactly width bytes: short text is filled with spaces and long text is cut, so the fields after
// it keep their offsets.
QByteArray Padded(const QByteArray& bytes, int width) { return bytes.leftJustified(width, ' ', true); }

// Low byte first: 3000 in width 2 becomes B8 0B.
void AppendInt(QByteArray& bytes, qint64 value, int width)
{
    for (int i = 0; i < width; ++i)
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace

QByteArray Version4Label(int n)
{
    const int widths[] = {128, 128, 16, 16, 64, 1024, 1024, 1024};
    const QStringList texts = {QStringLiteral("アルバム %1").arg(n), "Live", "74:00", "CD", "山田花子",
                               "1. 始まり\r\n2. 海へ\r\n3. 夜\r\n4. 風", "5. 雨\r\n6. 雪", ""};
    QByteArray bytes = Padded("KOVRINAV400", 12);
    for (int i = 0; i < 8; ++i)
        bytes += Padded(ToCp932(texts[i]), widths[i]);
    AppendInt(bytes, 0, 4);
    AppendInt(bytes, 0, 4);
    bytes += Padded(ToCp932(QStringLiteral("ＭＳ Ｐゴシック")), 64);
    AppendInt(bytes, 9, 2);
    AppendInt(bytes, 0, 2);
    AppendInt(bytes, 0, 2);
    const auto element = [&](const char* kind, std::array<qint16, 5> numbers, const char* text) {
        bytes += kind;
        for (qint16 v : numbers)
            AppendInt(bytes, v, 2);
        bytes += Padded(ToCp932(QString::fromUtf8(text)), 128);
    };
    element("BOX", {0, 0, 3000, 2100, 0}, "");
    element("LIN", {100, 700, 2900, 700, 0}, "");
    element("CIR", {2600, 1400, 200, 0, 360}, "");
    element("TEX", {150, 130, 12, 1, 0}, "[TIT]");
    element("TEX", {150, 470, 8, 0, 0}, "[SUB]");
    element("TEX", {150, 850, 10, 0, 0}, "[ART]");
    element("TEX", {150, 1800, 8, 0, 0}, "SOURCE:[SRC]  TIME:[TIM]");
    element("TEX", {3200, 200, 7, 0, 0}, "[LB1]");
    element("TEX", {4700, 200, 7, 0, 0}, "[LB2]");
    element("TEX", {6200, 200, 7, 0, 0}, "[LB3]");
    element("BOX", {3100, 0, 7800, 2100, 0}, "");
    element("LIN", {4600, 100, 4600, 2000, 0}, "");
    // A zero block as long as one element follows the last one: 3 bytes of kind, 5 numbers of 2
    // bytes and 128 bytes of text make 141.
    bytes += QByteArray(141, '\0');
    return bytes;
}

QByteArray LargeStyleLibrary(qsizetype bytes)
{
    QByteArray text = "KOVRINA STYLE FILE\r\n# a large library for the benchmarks\r\n";
    const QByteArray words = ToCp932(QStringLiteral("曲目の長い説明文がここに続きます　"));
    int style = 0;
    // Starts as if a style were full, so that the first turn opens style 1.
    int element = 256;
    while (text.size() < bytes) {
        if (element == 256) {
            if (style == 99)
                break;
            ++style;
            element = 0;
            text += "STYLENAME = " + ToCp932(QStringLiteral("スタイル%1").arg(style)) + "\r\n";
            text += "COMMENT = " + words.repeated(4) + "\r\n";
            text += "FONTNAME = " + ToCp932(QStringLiteral("ＭＳ Ｐゴシック")) + "\r\nFONTSIZE = 9\r\n";
        }
        // Room for the rest in lines of about equal length: the file reaches its size at the last style.
        const qsizetype left = bytes - text.size();
        // The divisor counts the element lines still to come, this one included, so it is at least
        // 1; at the start it is 98 * 256 + 256 = 25344. A line that overshoots by part of a phrase
        // leaves less for later ones. The 40 also covers a style header that has already used up
        // the room.
        const qsizetype perLine = std::max<qsizetype>(40, left / ((99 - style) * 256 + (256 - element)));
        QByteArray line = "TEX = 3|" + QByteArray::number(100 + element) + "|" + QByteArray::number(200 + element) +
                          "|-1|8|0|0|";
        while (line.size() < perLine)
            line += words;
        text += line + "\r\n";
        ++element;
    }
    return text;
}
