#pragma once
// Audio files and folders of them, read with TagLib: FLAC, MP3, Ogg Vorbis, Opus, M4A/AAC,
// WAV and whatever else TagLib knows.
#include "tracks/TrackList.h"

// Reads the files, and every file below the folders, as one list: ordered by disc, then
// track number, then file name (numbers in names by their value). The album is the first
// track's that has one; its performer the first album artist, or else the artist when every
// track that names one names the same. A track without a title takes its file's name,
// without a track number in front.
// Files that are not audio are skipped and listed.
TrackReading ReadAudioFiles(const QStringList& paths);

// The files named and every file below the folders named, each once, and the folders that
// could not be listed: what ReadAudioFiles reads.
struct AudioFileList {
    QStringList Files;
    std::vector<TrackReadFailure> Failures;
};
AudioFileList ListAudioFiles(const QStringList& paths);

// ReadAudioFiles over files already listed, telling control of each file. Once control is
// stopped it gives back at once what it has, which is then incomplete.
TrackReading ReadListedAudioFiles(AudioFileList listed, ReadControl* control);

// The length of one audio file, when it is a regular file that TagLib can read.
std::optional<double> AudioFileSeconds(const QString& path);

// The order of file names where runs of digits compare by their value: "2" before "10".
bool NaturalLess(const QString& a, const QString& b);
