#pragma once
// The style library: the text file of label templates installed beside the program.
#include <QByteArray>
#include <QString>

struct StyleTable;

// The largest style library read: real ones are some kilobytes.
constexpr qint64 MaxStyleLibraryBytes = 64 * 1024 * 1024;

// Reads the style file into slots 1 to Count of table and sets Count. Returns false, with the
// table untouched, when the file cannot be read or does not start with the header. Keys that
// stand before the first STYLENAME line go to slot 0.
bool LoadStyleLibrary(const QString& path, StyleTable& table);

// Why the library at path cannot be read, for a LoadStyleLibrary that returned false: the
// reason the file cannot be read, or that it does not start with the header.
QString StyleLibraryFailure(const QString& path);

// The same over the bytes of a library already read.
bool ReadStyleLibrary(const QByteArray& bytes, StyleTable& table);
