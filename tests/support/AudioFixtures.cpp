#include "tests/support/AudioFixtures.h"

#include <QFile>
#include <QtEndian>
#include <fileref.h>
#include <tpropertymap.h>

namespace {

void AppendLE(QByteArray& out, quint32 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

TagLib::String Utf8(const QString& text)
{
    return TagLib::String(text.toUtf8().toStdString(), TagLib::String::UTF8);
}

}  // namespace

QByteArray WavBytes(double seconds)
{
    const quint32 rate = 8000;
    const quint32 data = static_cast<quint32>(seconds * rate) * 2;
    QByteArray out("RIFF");
    AppendLE(out, 36 + data, 4);
    out += "WAVEfmt ";
    AppendLE(out, 16, 4);
    AppendLE(out, 1, 2);          // PCM
    AppendLE(out, 1, 2);          // mono
    AppendLE(out, rate, 4);
    AppendLE(out, rate * 2, 4);   // bytes a second
    AppendLE(out, 2, 2);          // bytes a sample frame
    AppendLE(out, 16, 2);
    out += "data";
    AppendLE(out, data, 4);
    out += QByteArray(static_cast<qsizetype>(data), '\0');
    return out;
}

QByteArray Mp3Bytes(int frames)
{
    // Sync, MPEG-1, layer III, no CRC; 32 kbit/s, 44100 Hz, no padding; mono. A frame is
    // 144 * 32000 / 44100 = 104 bytes; its side information of zeros is silence.
    const QByteArray header("\xFF\xFB\x10\xC0", 4);
    QByteArray frame = header + QByteArray(104 - 4, '\0');
    QByteArray out;
    for (int i = 0; i < frames; ++i)
        out += frame;
    return out;
}

QString StoredAudio(const char* name)
{
    return QStringLiteral(KV_SOURCE_DIR "/tests/data/tracks/") + QString::fromLatin1(name);
}

bool WriteTags(const QString& path, const AudioTags& tags)
{
    const QByteArray name = QFile::encodeName(path);
    TagLib::FileRef file(name.constData());
    if (file.isNull())
        return false;
    TagLib::PropertyMap properties;
    auto put = [&](const char* key, const QString& value) {
        if (!value.isEmpty())
            properties.insert(key, TagLib::StringList(Utf8(value)));
    };
    put("TITLE", tags.Title);
    put("ARTIST", tags.Artist);
    put("ALBUM", tags.Album);
    put("ALBUMARTIST", tags.AlbumArtist);
    put("TRACKNUMBER", tags.Track);
    put("DISCNUMBER", tags.Disc);
    file.file()->setProperties(properties);
    return file.save();
}

bool MakeAudioFile(const QString& path, const QByteArray& bytes, const AudioTags& tags)
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size())
        return false;
    out.close();
    return WriteTags(path, tags);
}

bool CopyAudioFile(const QString& path, const char* stored, const AudioTags& tags)
{
    QFile::remove(path);
    if (!QFile::copy(StoredAudio(stored), path))
        return false;
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return WriteTags(path, tags);
}
