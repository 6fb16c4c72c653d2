#pragma once
// The style library (App().Styles) can change while the program runs: the style editor adds,
// rewrites, renames and deletes styles. Windows that list its styles (the chooser, the style
// editor) follow it through this signal; whoever changes the library says so when done.
#include <QObject>

class LibraryChanges : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    // Slots 1 to Count hold the library as it is now: a list shown from it is stale.
    void Changed();
};

LibraryChanges& StyleLibraryChanges();
void NoteStyleLibraryChanged();
