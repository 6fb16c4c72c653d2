#include "cli/CliJson.h"

#include "core/RecordingSurface.h"

#include <QIODevice>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace {

template <typename T>
QByteArray ToChars(T value)
{
    // The longest shortest-form double takes 24 characters and a 64-bit integer at most 20, so the
    // conversion cannot run out of room and its error code is not looked at.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QByteArray(buffer, static_cast<qsizetype>(result.ptr - buffer));
}

// Indexed by field number in WriteTexts, so the order must match that of LabelTexts.
const char* const FieldNames[LabelFieldCount] = {
    "Title", "SubTitle", "Time", "Source", "Artist", "Contents1", "Contents2", "Contents3",
};

}  // namespace

QByteArray ShortestNumber(std::int64_t value) { return ToChars(value); }
QByteArray ShortestNumber(float value) { return ToChars(value); }
QByteArray ShortestNumber(double value) { return ToChars(value); }

void JsonWriter::Grow(qsizetype n)
{
    text_.resize(std::max(2 * text_.size(), used_ + n + 256));
}

void JsonWriter::Append(const char* bytes, qsizetype n)
{
    Done(std::copy_n(bytes, n, Room(n)));
}

QByteArray JsonWriter::TakeText()
{
    text_.truncate(used_);
    used_ = 0;
    return std::exchange(text_, QByteArray());
}

// The most that Separator writes.
qsizetype JsonWriter::SeparatorRoom() const { return 3 + 2 * static_cast<qsizetype>(levels_.size()); }

// What goes before an item, written at out: nothing after a key; else a comma after an
// earlier item, and outside a one-line level a line end and the indent. Returns the end.
char* JsonWriter::Separator(char* out)
{
    if (afterKey_) {
        afterKey_ = false;
        return out;
    }
    if (levels_.empty())
        return out;
    Level& level = levels_.back();
    if (!level.Empty) {
        *out++ = ',';
        if (level.OneLine)
            *out++ = ' ';
    }
    if (!level.OneLine) {
        *out++ = '\n';
        out = std::fill_n(out, 2 * levels_.size(), ' ');
    }
    level.Empty = false;
    return out;
}

void JsonWriter::BeforeItem() { Done(Separator(Room(SeparatorRoom()))); }

void JsonWriter::Open(char bracket, bool oneLine)
{
    char* out = Separator(Room(SeparatorRoom() + 1));
    *out++ = bracket;
    Done(out);
    const bool insideOneLine = !levels_.empty() && levels_.back().OneLine;
    levels_.push_back(Level{oneLine || insideOneLine, true});
}

void JsonWriter::Close(char bracket)
{
    const Level level = levels_.back();
    levels_.pop_back();
    char* out = Room(2 + 2 * static_cast<qsizetype>(levels_.size()));
    if (!level.Empty && !level.OneLine) {
        *out++ = '\n';
        out = std::fill_n(out, 2 * levels_.size(), ' ');
    }
    *out++ = bracket;
    Done(out);
}

void JsonWriter::BeginObject(bool oneLine) { Open('{', oneLine); }
void JsonWriter::EndObject() { Close('}'); }
void JsonWriter::BeginArray(bool oneLine) { Open('[', oneLine); }
void JsonWriter::EndArray() { Close(']'); }

void JsonWriter::Key(const char* key)
{
    // The keys are the program's own names: plain ASCII, with nothing to escape.
    const std::size_t length = std::strlen(key);
    char* out = Separator(Room(SeparatorRoom() + static_cast<qsizetype>(length) + 4));
    *out++ = '"';
    out = std::copy_n(key, length, out);
    out = std::copy_n("\": ", 3, out);
    Done(out);
    afterKey_ = true;
}

void JsonWriter::Value(const QString& text)
{
    // Most texts need no escape and hold no surrogate: they go to UTF-8 straight into the text
    // in one pass, which stops at the first character that needs more.
    char* const start = Separator(Room(SeparatorRoom() + 3 * text.size() + 2));
    char* out = start;
    *out++ = '"';
    for (QChar qc : text) {
        const char16_t c = qc.unicode();
        if (c < 0x80) {
            if (c < 0x20 || c == u'"' || c == u'\\')
                return Escaped(text, start);
            *out++ = static_cast<char>(c);
        } else if (c < 0x800) {
            *out++ = static_cast<char>(0xC0 | (c >> 6));
            *out++ = static_cast<char>(0x80 | (c & 0x3F));
        } else if (QChar::isSurrogate(c)) {
            return Escaped(text, start);
        } else {
            *out++ = static_cast<char>(0xE0 | (c >> 12));
            *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            *out++ = static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    *out++ = '"';
    Done(out);
}

// A text with a character to escape, or with a surrogate, written over what Value began at
// start (after the item's separator).
void JsonWriter::Escaped(const QString& text, char* start)
{
    Done(start);
    const bool plain = std::none_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.unicode() < 0x20 || c == u'"' || c == u'\\';
    });
    // A lone surrogate becomes "?" as toUtf8 has it (a pair is the one character it stands for).
    const QByteArray bytes = plain ? '"' + text.toUtf8() + '"' : JsonString(text).toUtf8();
    Append(bytes.constData(), bytes.size());
}

void JsonWriter::Value(std::int64_t number)
{
    char* out = Separator(Room(SeparatorRoom() + 24));
    Done(std::to_chars(out, out + 24, number).ptr);
}

void JsonWriter::Value(double number)
{
    // JSON has no infinity or NaN; no reader of ours produces them, but a dump must stay JSON.
    if (!std::isfinite(number)) {
        Null();
        return;
    }
    char* out = Separator(Room(SeparatorRoom() + 32));
    Done(std::to_chars(out, out + 32, number).ptr);
}

void JsonWriter::Value(bool flag)
{
    BeforeItem();
    if (flag)
        Append("true", 4);
    else
        Append("false", 5);
}

void JsonWriter::Null()
{
    BeforeItem();
    Append("null", 4);
}

void JsonWriter::WritePart(QIODevice& out)
{
    out.write(text_.constData(), used_);
    // The room stays for the next part.
    used_ = 0;
}

void WriteTexts(JsonWriter& json, const LabelTexts& texts)
{
    json.BeginObject();
    for (int i = 0; i < LabelFieldCount; ++i) {
        json.Key(FieldNames[i]);
        json.Value(texts[i]);
    }
    json.EndObject();
}

void WriteStyle(JsonWriter& json, const LabelStyle& style)
{
    json.BeginObject();
    json.Key("Name");
    json.Value(style.Name);
    json.Key("Comment");
    json.Value(style.Comment);
    json.Key("OriginX");
    json.Value(std::int64_t{style.OriginX});
    json.Key("OriginY");
    json.Value(std::int64_t{style.OriginY});
    json.Key("Extra1");
    json.Value(std::int64_t{style.Extra1});
    json.Key("Extra2");
    json.Value(std::int64_t{style.Extra2});
    json.Key("Font");
    json.BeginObject(true);
    json.Key("Name");
    json.Value(style.Font.Name);
    json.Key("Size");
    json.Value(style.Font.Size);
    json.Key("Bold");
    json.Value(style.Font.Bold);
    json.Key("Italic");
    json.Value(style.Font.Italic);
    json.EndObject();
    json.Key("Elements");
    json.BeginArray();
    const int count = style.ElementCountWithPictures();
    for (int i = 0; i < count; ++i) {
        const StyleElement& element = style.Elements[static_cast<std::size_t>(i)];
        json.BeginObject(true);
        json.Key("Kind");
        json.Value(std::int64_t{element.Kind});
        json.Key("Values");
        json.BeginArray();
        for (int v = 0; v < StoredValueCount; ++v)
            json.Value(element.Values[static_cast<std::size_t>(v)]);
        json.EndArray();
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
}
