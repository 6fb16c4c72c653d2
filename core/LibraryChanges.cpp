#include "core/LibraryChanges.h"

LibraryChanges& StyleLibraryChanges()
{
    static LibraryChanges* changes = new LibraryChanges;   // lives to the end of the process
    return *changes;
}

void NoteStyleLibraryChanged()
{
    emit StyleLibraryChanges().Changed();
}
