#pragma once
// The JSON the tool prints: objects keep their keys in the order written (a reader compares a
// dump with the style file it came from, field by field), and an element stays on one line.
#include "core/LabelModel.h"

#include <QByteArray>
#include <QStringEncoder>
#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

// The shortest decimal text that reads back to the same value of its type, as std::to_chars
// gives it, the way the drawing trace writes its numbers.
QByteArray ShortestNumber(std::int64_t value);
QByteArray ShortestNumber(float value);
QByteArray ShortestNumber(double value);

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
    QByteArray Text() const { return text_ + '\n'; }
    // The text so far, which the writer forgets: a large dump is printed in parts as it is
    // written instead of being held whole. Text() then gives only what came after.
    QByteArray TakeText() { return std::exchange(text_, QByteArray()); }

private:
    struct Level {
        bool OneLine = false;
        bool Empty = true;
    };
    void BeforeItem();
    void Open(char bracket, bool oneLine);
    void Close(char bracket);
    void Newline();

    QByteArray text_;
    QStringEncoder encoder_{QStringConverter::Utf8};
    std::vector<Level> levels_;
    bool afterKey_ = false;
};

// The eight texts under their field names.
void WriteTexts(JsonWriter& json, const LabelTexts& texts);
// A style: its names, origin, extras, font and element list (values 0 to 8 as stored).
void WriteStyle(JsonWriter& json, const LabelStyle& style);
