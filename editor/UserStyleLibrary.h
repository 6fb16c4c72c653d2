#pragma once
// The user's own style library, which the editor writes: Kovrina.sty in the user's data folder
// ($XDG_DATA_HOME/kovrina), which the program reads before the one beside it. It starts as a
// byte copy of the shipped library, so the shipped styles and their comments stay in it.
#include <QString>

struct LabelStyle;

QString UserStyleLibraryPath();

enum class LibraryChange { Write, Remove };

// Writes the style as library style `index` (1-based; one past the last adds it), or removes
// that style, then reads the library again into slots 1 to 99 of App().Styles; slot 0, the
// open label's style, is left alone. Asks before characters code page 932 cannot hold become
// "?". False, after telling the user why, when nothing was written; *written gets the index
// the style now has.
bool ChangeUserLibrary(const LabelStyle& style, int index, LibraryChange change, int* written = nullptr);
