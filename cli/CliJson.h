#pragma once
// The JSON the tool prints: objects keep their keys in the order written (a reader compares a
// dump with the style file it came from, field by field), and an element stays on one line.
#include "core/LabelModel.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

// The shortest decimal text that reads back to the same value of its type, as std::to_chars
// gives it, the way the drawing trace writes its numbers.
QByteArray ShortestNumber(std::int64_t value);
QByteArray ShortestNumber(float value);
QByteArray ShortestNumber(double value);

class QIODevice;

class JsonWriter {
public:
    // A one-line object or array is written on one line, with everything inside it.
    void BeginObject(bool oneLine = false);
    void EndObject();
    void BeginArray(bool oneLine = false);
    void EndArray();
    void Key(const char* key);
    void Value(const QString& text);
    void Value(std::int64_t number);
    void Value(double number);
    void Value(bool flag);
    void Null();

    // The text so far; complete once every object and array is closed. Ends in a line feed.
    QByteArray Text() const { return text_.first(used_) + '\n'; }
    // The text so far, which the writer forgets: a large dump is printed in parts as it is
    // written instead of being held whole. Text() then gives only what came after.
    QByteArray TakeText();
    // The text so far written to out and forgotten, as TakeText, keeping its room.
    void WritePart(QIODevice& out);

private:
    struct Level {
        bool OneLine = false;
        bool Empty = true;
    };
    // Room for n more bytes after the text, which the caller writes and then ends with Done:
    // one growth check for a whole item instead of one for each of its pieces (a style
    // library's dump is some hundred thousand small items). text_ holds the room too; the
    // text is its first used_ bytes.
    char* Room(qsizetype n)
    {
        if (text_.size() - used_ < n)
            Grow(n);
        return text_.data() + used_;
    }
    void Done(const char* end) { used_ = end - text_.constData(); }
    void Grow(qsizetype n);
    void Append(const char* bytes, qsizetype n);
    void Escaped(const QString& text, char* start);
    qsizetype SeparatorRoom() const;
    char* Separator(char* out);
    void BeforeItem();
    void Open(char bracket, bool oneLine);
    void Close(char bracket);

    QByteArray text_;
    qsizetype used_ = 0;
    std::vector<Level> levels_;
    bool afterKey_ = false;
};

// The eight texts under their field names.
void WriteTexts(JsonWriter& json, const LabelTexts& texts);
// A style: its names, origin, extras, font and element list (values 0 to 8 as stored).
void WriteStyle(JsonWriter& json, const LabelStyle& style);
