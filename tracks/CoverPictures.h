#pragma once
// The album's picture for the label, found where the track list came from: embedded in the
// audio files' tags (ID3v2, FLAC, Ogg Vorbis and Opus, MP4), or an image beside them named
// cover, folder or front.
#include <QByteArray>
#include <QString>
#include <QStringList>

struct FoundPicture {
    QByteArray Bytes;   // the JPEG or PNG as stored; empty when none was found
    QString Source;     // the file it came from
    // Pictures that were there and could not be used (damaged, too large, no image), one line
    // each with the file's name and the reason.
    QStringList Problems;

    bool Found() const { return !Bytes.isEmpty(); }
};

// The picture embedded in one audio file: the front cover when it has several, else the
// first. Bytes are empty when it has none or TagLib cannot read the file.
QByteArray EmbeddedPicture(const QString& audioPath);

// cover.*, folder.* or front.* (JPEG or PNG, names in any case) in the folder, in that order.
QStringList FolderPictureFiles(const QString& folder);

// For the sources of a track import (audio files, folders of them, CUE sheets): the first
// usable picture embedded in their audio files, else the first of their folders' pictures.
FoundPicture FindCoverPicture(const QStringList& sources);
