#pragma once
// The album's picture for the label, found where the track list came from: embedded in the
// audio files' tags (ID3v2, FLAC, Ogg Vorbis and Opus, MP4), or an image beside them named
// cover, folder or front.
#include "tracks/TrackList.h"

// The picture embedded in one audio file: the front cover when it has several, else the
// first. Bytes are empty when it has none or TagLib cannot read the file, or when stop is set.
QByteArray EmbeddedPicture(const QString& audioPath, const std::atomic<bool>* stop = nullptr);

// cover.*, folder.* or front.* (JPEG or PNG, names in any case) in the folder, in that order.
QStringList FolderPictureFiles(const QString& folder);

// For the sources of a track import (audio files, folders of them, CUE sheets): the first
// usable picture embedded in their audio files, else the first of their folders' pictures.
// Files in notAudio, which a reading of the same sources found to be no audio, are not opened
// again. A stop gives nothing.
FoundPicture FindCoverPicture(const QStringList& sources, const QStringList& notAudio = {},
                              const std::atomic<bool>* stop = nullptr);
