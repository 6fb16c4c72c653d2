#pragma once
// The system's code page 932 converter, as every decoder of the program and its table maker
// use it: its error flag stays set once raised, and resetState() does not clear it with ICU,
// so the count of bad characters tells whether the last piece was bad.
#include <QStringDecoder>

class CountingDecoder : public QStringDecoder {
public:
    CountingDecoder() : QStringDecoder("windows-31j", QStringConverter::Flag::Stateless) {}
    qsizetype InvalidCount() const { return state.invalidChars; }
};
