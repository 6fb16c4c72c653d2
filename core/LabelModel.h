#pragma once
// The records of one label: its texts, its style and the style table.
#include "core/LabelParts.h"
#include "core/Units.h"

#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

// A boolean that is stored or returned as a number: -1 for true, 0 for false.
using VbBool = std::int16_t;
constexpr VbBool VbTrue = -1;
constexpr VbBool VbFalse = 0;
inline VbBool ToVbBool(bool b) { return b ? VbTrue : VbFalse; }

// The eight texts in their canonical order (label files and the renderer use this order).
enum LabelField : int {
    Field_Title = 0,
    Field_SubTitle,
    Field_Time,
    Field_Source,
    Field_Artist,
    Field_Contents1,
    Field_Contents2,
    Field_Contents3,
    LabelFieldCount
};

// The eight texts of a label; the open label keeps its own in a LabelDocument.
struct LabelTexts {
    std::array<QString, LabelFieldCount> Text;
    const QString& operator[](int i) const { return Text[static_cast<std::size_t>(i)]; }
    QString& operator[](int i) { return Text[static_cast<std::size_t>(i)]; }
};

enum ElementKind : std::int16_t {
    Kind_None = 0,
    Kind_LIN = 1,
    Kind_BOX = 2,
    Kind_CIR = 3,
    Kind_TEX = 4,
    // A picture. Pictures come after every element of kinds 1 to 4, so a reader that knows only
    // those kinds ends the list at the first picture and draws everything else.
    Kind_PIC = 5,
};

constexpr int ElementValueCount = 11;   // values 0 to 10; only 0 to 8 are ever set
constexpr int StoredValueCount = 9;
constexpr int MaxElements = 256;
constexpr int StyleSlotCount = 100;      // slot 0 is the working style, 1 to 99 the library
constexpr int MaxLibraryStyles = 99;

inline bool IsDrawingKind(int kind) { return kind >= Kind_LIN && kind <= Kind_TEX; }
inline bool IsPictureKind(int kind) { return kind == Kind_PIC; }

struct StyleElement {
    std::int16_t Kind = Kind_None;
    std::array<QString, ElementValueCount> Values;
};

// The 256 elements of a style, read and written as an array of them is. A library style uses a
// few dozen and the table holds 100 styles, so room for a run of 16 elements is made when one
// of them is first written; an element never written reads as an empty one. As in an array, a
// reference to an element stays valid as long as the style does, assignments included.
class StyleElements {
public:
    StyleElements() = default;
    StyleElements(const StyleElements& other);
    StyleElements(StyleElements&& other) noexcept = default;
    StyleElements& operator=(const StyleElements& other);
    StyleElements& operator=(StyleElements&& other) noexcept;
    ~StyleElements() = default;

    const StyleElement& operator[](std::size_t i) const;
    StyleElement& operator[](std::size_t i);
    static constexpr std::size_t size() { return MaxElements; }

    template <typename Owner, typename Element> class Walk {
    public:
        Walk(Owner* owner, std::size_t i) : owner_(owner), i_(i) {}
        Element& operator*() const { return (*owner_)[i_]; }
        Walk& operator++() { ++i_; return *this; }
        bool operator==(const Walk& other) const { return i_ == other.i_; }

    private:
        Owner* owner_;
        std::size_t i_;
    };
    Walk<const StyleElements, const StyleElement> begin() const { return {this, 0}; }
    Walk<const StyleElements, const StyleElement> end() const { return {this, size()}; }
    Walk<StyleElements, StyleElement> begin() { return {this, 0}; }
    Walk<StyleElements, StyleElement> end() { return {this, size()}; }

private:
    static constexpr std::size_t RunLength = 16;
    static_assert(MaxElements % RunLength == 0, "the elements come in whole runs");
    using Run = std::array<StyleElement, RunLength>;
    std::array<std::unique_ptr<Run>, MaxElements / RunLength> runs_;
};

// The largest font size in points: the size is fixed point with four decimals in a 64-bit
// integer of ten-thousandths. Readers take a larger number as this one rather than overflowing.
constexpr double MaxFontSizePoints = 922337203685477.0;

// The font of a style. Size is points in fixed point with four places after the point:
// set it through SetSize so that it always holds such a value.
struct StyleFont {
    // A style that no file gave a font has this one.
    QString Name = DefaultFontName;
    double Size = 9.0;
    bool Bold = false;
    bool Italic = false;
    void SetSize(double points);
};

// A font size as label files store it and the style chooser shows it: 9.75 is "9.75", 12 is
// "12", at most four decimals, no trailing zeros; beyond MaxFontSizePoints it is that limit.
QString SizeText(double points);

struct LabelStyle {
    QString Name;
    QString Comment;
    std::int32_t OriginX = 0;
    std::int32_t OriginY = 0;
    std::int32_t Extra1 = 0;
    std::int32_t Extra2 = 0;
    StyleFont Font;
    StyleElements Elements;
    // Where each kind of label lies in the style, from the library's PART lines. Label files
    // do not keep them: a label's own style finds its parts again in the library style it is
    // a copy of, and one without parts is one whole label.
    QList<StylePart> Parts;

    // Elements 0, 1, 2 ... up to, not including, the first whose kind is not 1 to 4; at most 256.
    int ElementCount() const;
    // ElementCount and the pictures right after those elements: everything Kovrina draws.
    int ElementCountWithPictures() const;
};

struct StyleTable {
    std::array<LabelStyle, StyleSlotCount> Slots;
    std::int16_t Count = 0;
};

using PrintMode = std::int16_t;
constexpr PrintMode Mode_PlainPaper = 1;   // plain paper and the preview; the page header is drawn
constexpr PrintMode Mode_Sticker = 2;      // sticker sheets; no page header

struct PrintOffset {
    std::int32_t X = 0;
    std::int32_t Y = 0;
};
