#pragma once
// The decoding table of code page 932, made from the system's converter when the program is
// built. 0xFFFF marks a byte or pair that is no character of its own: a lead byte alone, an
// unassigned pair, or one of the bytes the converter reports as errors.

constexpr int Cp932LeadBytes = 60;  // 0x81 to 0x9F and 0xE0 to 0xFC
constexpr int Cp932FirstTrail = 0x40;
constexpr int Cp932LastTrail = 0xFC;
constexpr int Cp932TrailBytes = Cp932LastTrail - Cp932FirstTrail + 1;
constexpr char16_t Cp932NoCharacter = 0xFFFF;

extern const char16_t Cp932SingleBytes[256];
extern const char16_t Cp932Pairs[Cp932LeadBytes][Cp932TrailBytes];

// The row of Cp932Pairs for a lead byte, or -1 for a byte that leads no pair.
constexpr int Cp932LeadRow(unsigned char b)
{
    return b >= 0x81 && b <= 0x9F ? b - 0x81 : b >= 0xE0 && b <= 0xFC ? b - 0xE0 + 31 : -1;
}

// True when every byte and pair without an entry is one the converter rejects: bad bytes then
// decode from the table alone, each to U+FFFD, exactly as the converter taken a character at a
// time would have them.
extern const bool Cp932TableDecidesAll;
