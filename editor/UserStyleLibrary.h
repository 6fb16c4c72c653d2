#pragma once
// The user's own style library, which the editor writes: Kovrina.sty in the user's data folder
// ($XDG_DATA_HOME/kovrina), which the program reads before the one beside it. It starts as a
// byte copy of the shipped library, so the shipped styles and their comments stay in it.
#include <QString>

#include <memory>

struct LabelStyle;
struct StyleTable;

QString UserStyleLibraryPath();

enum class LibraryChange { Write, Remove };

// Writes the style as library style `index` (1-based; one past the last adds it), or removes
// that style, then reads the library again into slots 1 to 99 of App().Styles and says so
// (NoteStyleLibraryChanged); the open label's style is left alone. Asks before characters code page 932 cannot hold become
// "?". False, after telling the user why, when nothing was written; *written gets the index
// the style now has.
// asOpened: the library style as the editor took it. The library may have changed since (a
// style deleted in another editor window or another instance, or this one edited there):
// the style is looked for where it stands now, and when it is nowhere as it was, a write adds
// it as a new style and a removal leaves the library alone, so no other style is replaced.
// Where a style the editor took as asOpened stands in the table now: at index when it is still
// there, else the first slot that holds it as it was; 0 when it is nowhere.
int WhereStyleStands(const StyleTable& table, int index, const LabelStyle& asOpened);

bool ChangeUserLibrary(const LabelStyle& style, int index, LibraryChange change, int* written = nullptr,
                       const LabelStyle* asOpened = nullptr);

// ChangeUserLibrary in its two steps, as a save goes: Prepare reads the library and makes its
// new bytes, Commit writes them while the file still holds what Prepare read. When another
// program (a second Kovrina) saved the library in between, Commit asks whether to make the
// change again on the library as it is now, which keeps that save, and writes nothing when the
// user says no. The style and asOpened must outlive the change.
class UserLibraryChange {
public:
    UserLibraryChange(const LabelStyle& style, int index, LibraryChange change, const LabelStyle* asOpened);
    ~UserLibraryChange();
    UserLibraryChange(const UserLibraryChange&) = delete;
    UserLibraryChange& operator=(const UserLibraryChange&) = delete;

    // False, after telling the user why, when there is nothing that could be written.
    bool Prepare();
    // False, after telling the user why or after the user's no, when nothing was written.
    bool Commit(int* written);

private:
    struct Parts;
    std::unique_ptr<Parts> d_;
};
