#include "cli/CliJson.h"

#include "core/RecordingSurface.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

template <typename T>
QByteArray ToChars(T value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QByteArray(buffer, static_cast<qsizetype>(result.ptr - buffer));
}

const char* const FieldNames[LabelFieldCount] = {
    "Title", "SubTitle", "Time", "Source", "Artist", "Contents1", "Contents2", "Contents3",
};

}  // namespace

QByteArray ShortestNumber(std::int64_t value) { return ToChars(value); }
QByteArray ShortestNumber(float value) { return ToChars(value); }
QByteArray ShortestNumber(double value) { return ToChars(value); }

void JsonWriter::Newline()
{
    text_ += '\n';
    text_.append(2 * static_cast<qsizetype>(levels_.size()), ' ');
}

void JsonWriter::BeforeItem()
{
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (levels_.empty())
        return;
    Level& level = levels_.back();
    if (!level.Empty)
        text_ += level.OneLine ? ", " : ",";
    if (!level.OneLine)
        Newline();
    level.Empty = false;
}

void JsonWriter::Open(char bracket, bool oneLine)
{
    BeforeItem();
    text_ += bracket;
    const bool insideOneLine = !levels_.empty() && levels_.back().OneLine;
    levels_.push_back(Level{oneLine || insideOneLine, true});
}

void JsonWriter::Close(char bracket)
{
    const Level level = levels_.back();
    levels_.pop_back();
    if (!level.Empty && !level.OneLine)
        Newline();
    text_ += bracket;
}

void JsonWriter::BeginObject(bool oneLine) { Open('{', oneLine); }
void JsonWriter::EndObject() { Close('}'); }
void JsonWriter::BeginArray(bool oneLine) { Open('[', oneLine); }
void JsonWriter::EndArray() { Close(']'); }

void JsonWriter::Key(const char* key)
{
    BeforeItem();
    // The keys are the program's own names: plain ASCII, with nothing to escape.
    text_ += '"';
    text_ += key;
    text_ += "\": ";
    afterKey_ = true;
}

void JsonWriter::Value(const QString& text)
{
    BeforeItem();
    // Most texts need no escape; they go to UTF-8 in one step, without a copy in between.
    const bool plain = std::none_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.unicode() < 0x20 || c == u'"' || c == u'\\';
    });
    if (!plain) {
        text_ += JsonString(text).toUtf8();
        return;
    }
    // A lone surrogate becomes "?" as toUtf8 has it (the encoder would write U+FFFD).
    if (std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSurrogate(); })) {
        text_ += '"';
        text_ += text.toUtf8();
        text_ += '"';
        return;
    }
    // Written straight into the text: a label's hundreds of values make no copies of their own.
    const qsizetype start = text_.size();
    text_.resize(start + 3 * text.size() + 2);
    char* out = text_.data() + start;
    *out++ = '"';
    out = encoder_.appendToBuffer(out, text);
    *out++ = '"';
    text_.truncate(out - text_.constData());
}

void JsonWriter::Value(std::int64_t number)
{
    BeforeItem();
    text_ += ShortestNumber(number);
}

void JsonWriter::Value(double number)
{
    BeforeItem();
    // JSON has no infinity or NaN; no reader of ours produces them, but a dump must stay JSON.
    text_ += std::isfinite(number) ? ShortestNumber(number) : QByteArray("null");
}

void JsonWriter::Value(bool flag)
{
    BeforeItem();
    text_ += flag ? "true" : "false";
}

void JsonWriter::Null()
{
    BeforeItem();
    text_ += "null";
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
