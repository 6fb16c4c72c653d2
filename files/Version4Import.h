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

// The Open command's import: reads the file (ReadVersion4File), then fills the eight fields
// and slot 0 from it. False, with the message "Kovrinaのファイルではありません．", when the
// signature is wrong; false with a message of its own when the file cannot be read. Path,
// Saved and the caption stay.
bool ImportVersion4File(const QString& path);

// Reads the style part of the file at path into slot 0: origin, font and the element list.
void ReadVersion4StylePart(const QString& path);
