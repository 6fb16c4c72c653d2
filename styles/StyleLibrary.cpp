#include "styles/StyleLibrary.h"

#include "core/KeyValueFile.h"
#include "core/LabelModel.h"
#include "core/Numbers.h"
#include "platform/BoundedRead.h"

#include <QCoreApplication>
#include <QList>
#include <algorithm>
#include <array>

namespace {

const QString HeaderText = QStringLiteral("KOVRINA STYLE FILE");

// A size the fixed-point font size cannot hold (beyond about 9.2e14 points) is clamped to
// its range. A size of 0 or below is stored as read: the renderer already stands in for it
// where a text has no size of its own, and refusing it here would hide a typo's effect
// from the person who edits the file.
// A number may stand after leading blanks, and there tabs count as blanks as well as spaces:
// "FONTSIZE =<TAB>12" is 12, as the trimmed value begins with a tab before its digits.
double FontSizeFrom(const QString& value)
{
    const double points = NumberAtStart(value);
    return std::clamp(points, -MaxFontSizePoints, MaxFontSizePoints);
}

// Every value turns the attribute on except one whose nearest whole number is -1. Numbers
// beyond the signed 32-bit range are clamped to it, so they turn it on.
bool SwitchFrom(const QString& value)
{
    const std::int32_t n = ClampToInt32(NumberAtStart(value));
    return ~n != 0;
}

struct Reader {
    StyleTable& table;
    const KeyValueFile& file;
    int styleCount = 0;
    int elementCounter = 0;
    // Set by a STYLENAME line beyond the 99th style: there is no slot for that style, so it
    // and every line after it are passed over rather than written into style 99.
    bool tableFull = false;
    // The current style's pictures, added behind its other elements when the style ends: a
    // reader that knows no pictures skips their lines, and every other element then stands
    // where it stands for that reader too.
    QList<StyleElement> pictures = {};

    LabelStyle& Current() { return table.Slots[static_cast<std::size_t>(styleCount)]; }

    void Apply()
    {
        if (tableFull)
            return;
        // Compared as Latin-1 names, whose length is known at once: most keys differ in it.
        const QString& key = file.Key();
        if (key == QLatin1String("STYLENAME")) {
            EndStyle();
            if (styleCount >= MaxLibraryStyles) {
                tableFull = true;
                return;
            }
            ++styleCount;
            Current().Name = file.Value(0);
            elementCounter = 0;
        } else if (key == QLatin1String("COMMENT")) {
            Current().Comment = file.Value(0);
        } else if (key == QLatin1String("FONTNAME")) {
            Current().Font.Name = file.Value(0);
        } else if (key == QLatin1String("FONTSIZE")) {
            Current().Font.SetSize(FontSizeFrom(file.Value(0)));
        } else if (key == QLatin1String("FONTBOLD")) {
            Current().Font.Bold = SwitchFrom(file.Value(0));
        } else if (key == QLatin1String("FONTITALIC")) {
            Current().Font.Italic = SwitchFrom(file.Value(0));
        } else if (key == QLatin1String("LIN")) {
            AddElement(Kind_LIN);
        } else if (key == QLatin1String("BOX")) {
            AddElement(Kind_BOX);
        } else if (key == QLatin1String("CIR")) {
            AddElement(Kind_CIR);
        } else if (key == QLatin1String("TEX")) {
            AddElement(Kind_TEX);
        } else if (key == QLatin1String("PART")) {
            AddPart();
        } else if (key == QLatin1String("PIC")) {
            StyleElement picture;
            picture.Kind = Kind_PIC;
            for (int i = 0; i < StoredValueCount; ++i)
                picture.Values[static_cast<std::size_t>(i)] = file.Value(i);
            pictures.append(picture);
        }
    }

    // The pictures that still find room behind the style's other elements.
    void EndStyle()
    {
        for (const StyleElement& picture : pictures) {
            if (elementCounter >= MaxElements)
                break;
            Current().Elements[static_cast<std::size_t>(elementCounter)] = picture;
            ++elementCounter;
        }
        pictures.clear();
    }

    // PART = kind|X1|Y1|X2|Y2: where the style draws that kind of label. A line that names no
    // kind or holds a value that is no whole number is passed over, as any line the library
    // cannot use; the style then draws as a whole.
    void AddPart()
    {
        const std::optional<LabelKind> kind = KindFromKey(file.Value(0));
        if (!kind)
            return;
        std::array<std::int32_t, 4> n{};
        for (std::size_t i = 0; i < n.size(); ++i) {
            const std::optional<double> v = StrictNumber(file.Value(static_cast<int>(i) + 1));
            const std::optional<std::int32_t> whole = v ? RoundToInt32(*v) : std::nullopt;
            if (!whole)
                return;
            n[i] = *whole;
        }
        SetPart(Current().Parts, StylePart{*kind, std::min(n[0], n[2]), std::min(n[1], n[3]), std::max(n[0], n[2]),
                                           std::max(n[1], n[3])});
    }

    // Element lines beyond the 256th of a style are passed over; the style's other keys
    // still apply.
    void AddElement(ElementKind kind)
    {
        if (elementCounter >= MaxElements)
            return;
        StyleElement& e = Current().Elements[static_cast<std::size_t>(elementCounter)];
        e.Kind = kind;
        for (int i = 0; i < StoredValueCount; ++i)
            e.Values[static_cast<std::size_t>(i)] = file.Value(i);
        ++elementCounter;
    }
};

}  // namespace

bool LoadStyleLibrary(const QString& path, StyleTable& table)
{
    // A FIFO, a device or a file beyond the limit is refused, never read without end.
    const FileRead read = ReadBoundedFile(path, MaxStyleLibraryBytes);
    if (!read.Ok())
        return false;
    return ReadStyleLibrary(read.Bytes, table);
}

QString StyleLibraryFailure(const QString& path)
{
    const FileRead read = ReadBoundedFile(path, MaxStyleLibraryBytes);
    if (!read.Ok())
        return read.Reason;
    return QCoreApplication::translate("StyleLibrary", "スタイル定義ファイルではありません（最初の行が「%1」ではありません）．").arg(HeaderText);
}

// A line ends at CR, optionally followed by LF. A lone LF stays inside the line: that is how
// a style text carries a line break; but a library whose header line ends in a lone LF was
// written by an editor that ends its lines so, and there every LF ends a line. A last line
// without a line end is a line like any other. The lines are read one at a time, so a large
// library is held once as bytes and once in the table, never a third time as a list of lines.
bool ReadStyleLibrary(const QByteArray& bytes, StyleTable& table)
{
    KeyValueFile file(bytes, FileText::Cp932, LineFeeds::AsTheHeaderLine);
    if (!file.ReadHeader(HeaderText))
        return false;
    Reader reader{table, file};
    while (file.NextDataLine())
        reader.Apply();
    reader.EndStyle();
    table.Count = static_cast<std::int16_t>(reader.styleCount);
    return true;
}
