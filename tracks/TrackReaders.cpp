#include "tracks/TrackReaders.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

TrackReadersLoad LoadTrackReaders()
{
    // Loaded once; a library loaded is never unloaded: the readers' statics (TagLib's frame
    // factory, libcue's parser) live until the program ends.
    static TrackReadersLoad loaded;
    if (loaded.Entry)
        return loaded;
    loaded.Path = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(KV_TRACKS_MODULE_FILE));
    QLibrary module(loaded.Path);
    using EntryFunction = const TrackReaderEntry* (*)();
    const auto entry = reinterpret_cast<EntryFunction>(module.resolve(TrackReadersEntryName));
    if (!entry) {
        loaded.Reason = QCoreApplication::translate("TrackReaders", "曲目を読む部品を読み込めませんでした（%1）．").arg(module.errorString());
        TrackReadersLoad failed = loaded;
        loaded = {};
        return failed;
    }
    loaded.Entry = entry();
    loaded.Reason.clear();
    return loaded;
}
