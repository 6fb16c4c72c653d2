#pragma once
// Which file a name stands for: two names of one file (through a symbolic link, a hard link,
// or written two ways) have one identity. One look at the file, links followed.
#include <QHashFunctions>
#include <QString>

struct FileIdentity {
    quint64 Device = 0;
    quint64 Inode = 0;
    bool Exists = false;

    bool operator==(const FileIdentity& other) const = default;
};

inline size_t qHash(const FileIdentity& id, size_t seed = 0) { return qHashMulti(seed, id.Device, id.Inode, id.Exists); }

// The identity of the file the name stands for; not Exists when there is none.
FileIdentity IdentityOf(const QString& path);
