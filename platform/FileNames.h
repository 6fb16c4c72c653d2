#pragma once
// File names as the system holds them: bytes, mostly UTF-8. A name that is not valid UTF-8
// (an old Shift-JIS name copied from another system) must still open, so every byte that
// UTF-8 cannot decode is carried in the QString as a lone low surrogate U+DC80..U+DCFF and
// turned back into that byte when the file is opened.
#include <QByteArray>
#include <QString>
#include <QStringList>

// The bytes the system gets for the name.
QByteArray NativePath(const QString& path);

// The name of the bytes; undecodable bytes become U+DC80 + byte, so NativePath gives them back.
QString PathFromNative(QByteArrayView bytes);

// The name as a message shows it: a line feed or another control character, a byte that is
// not UTF-8, a character that turns the writing direction, each escaped ("\n", "\x1B",
// "\x82", "\u202E"), so that one message can never look like two or hide a part of the name.
QString ShownPath(const QString& path);

// The most lines a message lists before it says how many more there are: a box of ten lines
// fits on any screen, with its buttons.
constexpr int MostListedLines = 10;

// The lines of a list in a message, one a line after a line end each: at most most of them,
// then "ほか N 件" for the rest.
QString ListedLines(const QStringList& lines, int most = MostListedLines);

// True when the name holds a character Qt put in place of bytes it could not decode (U+FFFD):
// a name from a dialog or a folder listing that no longer names the file on the disk.
bool HasLostBytes(const QString& path);

// The names in folder that are not UTF-8, as PathFromNative holds them. Qt's own listings
// (the file dialog's among them) leave such names out.
QStringList NamesNotUtf8(const QString& folder);

// A file name made from a label's title, offered by the Save dialog: every character that a
// file name may not hold on any of the systems labels travel to (/ \ : * ? " < > | and control
// characters) becomes "_", blanks and dots at either end go, and a long title is cut at 100
// characters. Empty when nothing is left.
QString FileNameFromTitle(const QString& title);
