#pragma once
// Very short audio files for the track-list tests: WAV and MP3 made here byte by byte, FLAC
// and Ogg Vorbis stored (a few hundred bytes and a few KB of silence), tags written with
// TagLib's own writer.
#include <QByteArray>
#include <QString>

struct AudioTags {
    QString Title;
    QString Artist;
    QString Album;
    QString AlbumArtist;
    QString Track;   // "3" or "3/12"
    QString Disc;
};

// Silence as 16-bit mono PCM at 8000 Hz.
QByteArray WavBytes(double seconds);
// MPEG-1 layer III frames of silence at 32 kbit/s, 44100 Hz: each frame is 1152 samples.
QByteArray Mp3Bytes(int frames);

// Ogg Opus: its two header pages and one page of a single empty packet whose granule
// position gives the length (48 kHz, 312 samples of pre-skip).
QByteArray OpusBytes(double seconds);
// MP4 audio (M4A): the boxes that give it a sound track and its length, no samples.
QByteArray M4aBytes(double seconds);

// A stored file: "silence-1.5s.flac" or "silence-2s.ogg".
QString StoredAudio(const char* name);

// Writes the file (bytes, or a copy of a stored one) and its tags; false when TagLib could
// not save them.
bool MakeAudioFile(const QString& path, const QByteArray& bytes, const AudioTags& tags);
bool CopyAudioFile(const QString& path, const char* stored, const AudioTags& tags);
bool WriteTags(const QString& path, const AudioTags& tags);
