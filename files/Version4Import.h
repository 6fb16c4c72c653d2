#pragma once
// Label files of the previous major version ("*.KVS"): read, never written.
#include <QString>
#include <cstdint>

// A version-4 file is a 3436-byte record of space-padded texts, then the style part: origin,
// font and 141-byte element records up to a record whose first byte is below 0x20.
constexpr int Version4RecordSize = 3436;
constexpr int Version4StyleHeaderSize = 78;
constexpr int Version4ElementSize = 141;
inline const QString Version4Signature = QStringLiteral("KOVRINAV400");

struct LabelStyle;

// Reads the style part of the file at path into style: origin, font and the element list.
// False, with the style as it was, when the file cannot be read.
bool ReadVersion4StylePart(const QString& path, LabelStyle& style);
