/*
 * Builds small audio files for the tests and tags them with TagLib. The byte builders assemble
 * whole containers in memory, with lengths and checksums worked out here, so a test can choose the
 * playing time. Files reach the disk either from such bytes or as a copy of a stored track, and
 * both ways end in WriteTags, which opens the finished file by its path. RIFF and Ogg numbers are
 * little-endian, MP4 numbers big-endian.
 */
#include "tests/support/AudioFixtures.h"

#include <QFile>
#include <QtEndian>
#include <fileref.h>
#include <tpropertymap.h>

namespace {

// The lowest byte goes first: 8000 in four bytes is 40 1F 00 00 in hexadecimal.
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
    // Whole samples are counted before doubling, so the size stays even: 1.5 seconds give 12000
    // samples and 24000 bytes.
    const quint32 data = static_cast<quint32>(seconds * rate) * 2;
    QByteArray out("RIFF");
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data chunk's header make 36.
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
    // A frame holds 1152 samples, about 26 ms, so 100 frames play for about 2.6 seconds.
    for (int i = 0; i < frames; ++i)
        out += frame;
    return out;
}

namespace {

// Ogg's checksum starts at 0, takes the highest bit first and has no final inversion, so the usual
// CRC-32 of zip files would not match.
quint32 OggCrc(const QByteArray& page)
{
    quint32 crc = 0;
    for (char c : page) {
        crc ^= static_cast<quint32>(static_cast<unsigned char>(c)) << 24;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

QByteArray OggPage(const QByteArray& packet, char type, quint64 granule, quint32 sequence)
{
    QByteArray page("OggS");
    page += '\0';
    page += type;
    AppendLE(page, static_cast<quint32>(granule), 4);
    AppendLE(page, static_cast<quint32>(granule >> 32), 4);
    AppendLE(page, 0x4B56, 4);   // stream serial number
    AppendLE(page, sequence, 4);
    AppendLE(page, 0, 4);        // the checksum, filled in below
    // The packet is listed in pieces of 255 bytes, and a piece below 255 ends it. A packet of 255
    // bytes therefore needs two entries, 255 and 0, which is why the loop still runs at 0. The
    // count is one byte, so a packet must stay below 65025 bytes.
    page += static_cast<char>(packet.size() / 255 + 1);
    for (qsizetype left = packet.size(); left >= 0; left -= 255)
        page += static_cast<char>(left >= 255 ? 255 : left);
    page += packet;
    const quint32 crc = OggCrc(page);
    // The checksum covers the page with its own field at zero, so it is written last. The field
    // stands at offset 22, after 4 + 1 + 1 + 8 + 4 + 4 bytes.
    for (int i = 0; i < 4; ++i)
        page[22 + i] = static_cast<char>((crc >> (8 * i)) & 0xFF);
    return page;
}

void AppendBE(QByteArray& out, quint32 value)
{
    for (int i = 3; i >= 0; --i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// The size counts the 8 bytes of the header as well. The type must have four characters, as
// exactly four are read. Inner boxes are built first, so the outer sizes include them.
QByteArray Box(const char* type, const QByteArray& body)
{
    QByteArray box;
    AppendBE(box, static_cast<quint32>(8 + body.size()));
    box += QByteArray(type, 4);
    box += body;
    return box;
}

}  // namespace

QByteArray OpusBytes(double seconds)
{
    QByteArray head("OpusHead");
    head += '\1';                   // version
    head += '\1';                   // mono
    AppendLE(head, 312, 2);          // pre-skip
    AppendLE(head, 48000, 4);        // the input's rate
    AppendLE(head, 0, 2);            // gain
    head += '\0';                   // channel mapping
    QByteArray tags("OpusTags");
    // The length of the maker's text comes before it; the 0 after it means no comments yet.
    AppendLE(tags, 4, 4);
    tags += "test";
    AppendLE(tags, 0, 4);
    // The end position counts 48000 samples a second and includes the pre-skip: 2 seconds give
    // 96312. The playing time comes from this number, not from the amount of audio in the page.
    const quint64 end = 312 + static_cast<quint64>(seconds * 48000);
    return OggPage(head, 0x02, 0, 0) + OggPage(tags, 0x00, 0, 1) +
           OggPage(QByteArray("\xF8", 1), 0x04, end, 2);   // one frame of nothing, end of stream
}

QByteArray M4aBytes(double seconds)
{
    QByteArray ftypBody("M4A ");
    AppendBE(ftypBody, 0);
    ftypBody += "M4A isom";
    QByteArray mdhd;
    AppendBE(mdhd, 0);                                   // version 0, no flags
    AppendBE(mdhd, 0);                                   // created
    AppendBE(mdhd, 0);                                   // modified
    AppendBE(mdhd, 1000);                                // units a second
    // With 1000 units a second this is the length in milliseconds: 2.5 seconds give 2500.
    AppendBE(mdhd, static_cast<quint32>(seconds * 1000));
    AppendBE(mdhd, 0x55C40000);                          // language "und", quality 0
    QByteArray hdlr;
    AppendBE(hdlr, 0);
    AppendBE(hdlr, 0);
    // This handler type marks the track as sound.
    hdlr += "soun";
    hdlr += QByteArray(12, '\0');
    hdlr += '\0';                                       // an empty name
    const QByteArray mdia = Box("mdia", Box("mdhd", mdhd) + Box("hdlr", hdlr));
    return Box("ftyp", ftypBody) + Box("moov", Box("trak", mdia));
}

QString StoredAudio(const char* name)
{
    return QStringLiteral(KV_SOURCE_DIR "/tests/data/tracks/") + QString::fromLatin1(name);
}

bool WriteTags(const QString& path, const AudioTags& tags)
{
    // The encoded name is held in a variable so that the pointer given to TagLib stays valid.
    const QByteArray name = QFile::encodeName(path);
    TagLib::FileRef file(name.constData());
    if (file.isNull())
        return false;
    TagLib::PropertyMap properties;
    auto put = [&](const char* key, const QString& value) {
        // An empty field adds no key, rather than a tag with empty text.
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
    // The bytes must be on disk before TagLib opens the same path for itself.
    out.close();
    return WriteTags(path, tags);
}

bool CopyAudioFile(const QString& path, const char* stored, const AudioTags& tags)
{
    // QFile::copy does not overwrite, so an earlier file at the path has to go first.
    QFile::remove(path);
    if (!QFile::copy(StoredAudio(stored), path))
        return false;
    // The copy takes over the permissions of the stored file; if that is read-only, the tags could
    // not be saved.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return WriteTags(path, tags);
}
